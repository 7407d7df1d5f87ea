#pragma once
// The touch blocker: a rectangle over the whole content area at the top of `pantalla`.
// While active it answers the began phase of every touch as handled, so nothing below
// starts a touch; moved, ended and cancelled phases pass on. Its release runs on the
// engine's own timers, which the game's cancel and pause never reach.
#include <memory>

#include "engine/app/app.hpp"
#include "engine/core/lifetime.hpp"
#include "engine/display/display.hpp"

namespace tovik::shell {

class TouchBlocker {
 public:
  // Created active, on top of `pantalla`.
  TouchBlocker(engine::App& app, engine::Group& pantalla);

  // Active until release() or the next activateFor()'s timer.
  void activate();
  // Active now, released after `ms`; a later activate supersedes the planned release.
  void activateFor(double ms);
  void release();
  bool active() const { return active_; }
  const std::shared_ptr<engine::Rect>& rect() const { return rect_; }

 private:
  void cancelRelease();
  engine::App& app_;
  std::shared_ptr<engine::Rect> rect_;
  bool active_ = false;
  engine::TweenId releaseTimer_ = 0;
  engine::Lifetime lifetime_;
};

}  // namespace tovik::shell
