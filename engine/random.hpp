#pragma once
// The game's one random source: PCG32 (O'Neill) with rejection sampling, so a seed
// gives the same draws on every compiler and standard library. Game code takes it
// by reference; tests and `--seed` fix the seed.
#include <cstdint>

namespace tovik {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x853c49e6748fea9bULL, std::uint64_t stream = 0xda3e39cb94b95bdbULL) {
    reseed(seed, stream);
  }
  void reseed(std::uint64_t seed, std::uint64_t stream = 0xda3e39cb94b95bdbULL) {
    state_ = 0;
    inc_ = (stream << 1u) | 1u;
    next();
    state_ += seed;
    next();
  }
  std::uint32_t next() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = std::uint32_t(((old >> 18u) ^ old) >> 27u);
    auto rot = std::uint32_t(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
  }
  // Uniform in [0, bound), bound > 0, without modulo bias.
  std::uint32_t below(std::uint32_t bound) {
    std::uint32_t threshold = (-bound) % bound;
    for (;;) {
      std::uint32_t r = next();
      if (r >= threshold) return r % bound;
    }
  }
  // Uniform whole number in [lo, hi], like the engine's random(lo, hi); hi >= lo.
  int range(int lo, int hi) { return lo + int(below(std::uint32_t(hi - lo + 1))); }
  // Uniform in [0, 1).
  double unit() { return double(next()) / 4294967296.0; }

 private:
  std::uint64_t state_ = 0;
  std::uint64_t inc_ = 0;
};

}  // namespace tovik
