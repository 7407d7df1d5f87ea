#pragma once
// Colours are 0..1 floats, as the game writes them (setFillColor(1, 0.8, 0)).
#include <cstdint>
#include <string_view>

namespace tovik::engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

// FNV-1a: a stable hash, so a missing file gets the same placeholder colour every run.
constexpr std::uint32_t fnv1a(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (char c : text) {
    hash ^= std::uint8_t(c);
    hash *= 16777619u;
  }
  return hash;
}

// A mid-bright colour from a name, so placeholders stay readable with white text.
constexpr Color colorForName(std::string_view name) {
  std::uint32_t h = fnv1a(name);
  auto channel = [](std::uint32_t bits) { return 0.25f + 0.5f * float(bits & 0xffu) / 255.0f; };
  return Color{channel(h), channel(h >> 8), channel(h >> 16), 1.0f};
}

}  // namespace tovik::engine
