/*
 * Toggles one rectangle between a barely drawn alpha and zero, while a single timer id, zero when
 * no release is planned, ties the release to the latest activation.
 */
#include "shell/touch_blocker.hpp"

namespace tovik::shell {

namespace {
constexpr double kActiveAlpha = 0.01;  // drawn, so it takes touches, yet unseen
}

TouchBlocker::TouchBlocker(engine::App& app, engine::Group& pantalla) : app_(app) {
  auto& d = app.display();
  rect_ = d.newRect(pantalla, d.contentCenterX(), d.contentCenterY(), d.contentWidth(), d.contentHeight());
  rect_->name = "touch blocker";
  rect_->setFillColor(0, 0, 0);
  rect_->addTouchListener([this](const engine::TouchEvent& event) {
    return active_ && event.phase == engine::TouchPhase::Began;
  });
  activate();
}

void TouchBlocker::cancelRelease() {
  if (releaseTimer_) app_.engineTimers().cancel(releaseTimer_);
  releaseTimer_ = 0;
}

void TouchBlocker::activate() {
  cancelRelease();
  active_ = true;
  rect_->alpha = kActiveAlpha;
}

void TouchBlocker::activateFor(double ms) {
  // Cancels the earlier plan first; without that, activateFor(500) followed by activateFor(2000)
  // would release after 500 ms.
  activate();
  releaseTimer_ = app_.engineTimers().performWithDelay(
      ms, [this] {
        // This timer has just fired; with its id zeroed, release() finds nothing to cancel.
        releaseTimer_ = 0;
        release();
      },
      1, lifetime_);
}

void TouchBlocker::release() {
  cancelRelease();
  active_ = false;
  rect_->alpha = 0;  // fully transparent objects take no touches
}

}  // namespace tovik::shell
