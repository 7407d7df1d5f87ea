#pragma once
// The one virtual clock, in milliseconds. The window back end moves it by real elapsed
// time; headless runs and tests move it by whole frames.
namespace tovik::engine {

class VirtualClock {
 public:
  double nowMs() const { return nowMs_; }
  void advanceTo(double ms) {
    if (ms > nowMs_) nowMs_ = ms;
  }

 private:
  double nowMs_ = 0;
};

inline constexpr double kFramesPerSecond = 30;
inline constexpr double kFrameMs = 1000.0 / kFramesPerSecond;

}  // namespace tovik::engine
