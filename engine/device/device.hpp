#pragma once
// What the game asks of the device: its platform, display, language, clock, the one
// random source and the quit request. App lifecycle events come from the window loop.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/random.hpp"

namespace tovik::engine {

// The language preference from locale values as LC_ALL, LC_MESSAGES, LANG give them
// (the first set and non-empty wins): "en" when it starts with en, else its language
// code ("es_ES.UTF-8" -> "es"); "C", "POSIX" or nothing -> "en".
std::string languageFromLocale(const char* lcAll, const char* lcMessages, const char* lang);
// The same from the process environment.
std::string systemLanguage();

struct DeviceInfo {
  std::string platform = "linux";
  int displayWidth = 320;  // pixels
  int displayHeight = 480;
  double density = 1.0;
  std::uint64_t seed = 0x853c49e6748fea9bULL;
  std::string language{};  // empty: the system's preference
};

class Device {
 public:
  using Clock = std::function<std::int64_t()>;  // epoch seconds

  explicit Device(DeviceInfo info, Clock clock = {});

  const std::string& platformName() const { return info_.platform; }
  int displayWidth() const { return info_.displayWidth; }
  int displayHeight() const { return info_.displayHeight; }
  double density() const { return info_.density; }
  const std::string& language() const { return info_.language; }

  std::int64_t epochSeconds() const { return clock_(); }
  // Tests and replays set the wall clock.
  void setClock(Clock clock);

  Random& random() { return random_; }

  // The app asks to end; the window loop reads the flag, the callback learns at once.
  void requestQuit();
  bool quitRequested() const { return quit_; }
  void onQuit(std::function<void()> callback) { onQuit_ = std::move(callback); }

 private:
  DeviceInfo info_;
  Clock clock_;
  Random random_;
  bool quit_ = false;
  std::function<void()> onQuit_;
};

std::int64_t systemEpochSeconds();

}  // namespace tovik::engine
