/*
 * Feeds the steps into the App from a frame hook, which runs before the frame's input is
 * delivered. One index walks the time-ordered steps, while a drag is also kept in a list that
 * moves it each frame until its time is up.
 */
#include "engine/app/script_player.hpp"

#include <algorithm>

#include "engine/log.hpp"

namespace tovik::engine {

namespace {
// Scripted touches use their own ids, apart from the mouse's.
constexpr int kScriptTouchId = 100;
}

ScriptPlayer::ScriptPlayer(App& app, std::vector<ScriptStep> steps) : app_(app), steps_(std::move(steps)) {
  // The hook holds this, so the player must stay at one address; runMain builds it in place.
  app_.onFrame([this](double now) { onFrame(now); }, lifetime_);
}

void ScriptPlayer::onFrame(double nowMs) {
  // Drags under way move first, so a new step at the same time sees them finished.
  for (auto& drag : drags_) {
    // The share of the drag done: begun at 1000 for 500 ms, it is 0.5 at 1250, and a late frame at
    // 1600 is held to 1, ending exactly on x2, y2. A zero duration avoids the division.
    double f = drag.durationMs <= 0 ? 1 : std::clamp((nowMs - drag.atMs) / drag.durationMs, 0.0, 1.0);
    double x = drag.x1 + (drag.x2 - drag.x1) * f, y = drag.y1 + (drag.y2 - drag.y1) * f;
    app_.injectTouch(f >= 1 ? TouchPhase::Ended : TouchPhase::Moved, x, y, kScriptTouchId + drag.line);
  }
  std::erase_if(drags_, [&](const ScriptStep& d) { return d.durationMs <= 0 || nowMs >= d.atMs + d.durationMs; });
  // The small allowance lets a step run in a frame whose clock is a rounding error short of its
  // time.
  while (next_ < steps_.size() && steps_[next_].atMs <= nowMs + 1e-6) {
    const ScriptStep& step = steps_[next_++];
    switch (step.kind) {
      case ScriptStep::Kind::Tap:
        app_.injectTouch(TouchPhase::Began, step.x1, step.y1, kScriptTouchId + step.line);
        app_.injectTouch(TouchPhase::Ended, step.x1, step.y1, kScriptTouchId + step.line);
        break;
      case ScriptStep::Kind::Drag:
        app_.injectTouch(TouchPhase::Began, step.x1, step.y1, kScriptTouchId + step.line);
        // The loop over drags_ has already run, so even a drag of zero length ends a frame after
        // it began.
        drags_.push_back(step);
        break;
      case ScriptStep::Kind::Key:
        app_.injectKey(step.text, KeyPhase::Down);
        app_.injectKey(step.text, KeyPhase::Up);
        break;
      case ScriptStep::Kind::Shake:
        app_.injectAccelerometer({0, 0, -1, true});
        break;
      case ScriptStep::Kind::Type:
        app_.injectText(step.text);
        break;
      case ScriptStep::Kind::Screenshot:
        if (!app_.screenshot(step.text)) ok_ = false;
        break;
      case ScriptStep::Kind::Quit:
        // Steps after a quit are not played in this frame, even when they are due.
        app_.requestQuit();
        return;
    }
  }
}

}  // namespace tovik::engine
