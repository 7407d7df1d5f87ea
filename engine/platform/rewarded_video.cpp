/*
 * Plays a pretend rewarded video as an overlay and reports its course to one listener; a scripted
 * variant reports prepared outcomes directly from show. In the overlay version, show builds the
 * screen and posts the start event, a frame hook moves the bar and reports a full view, and the
 * buttons or the back key end it through finish. A set overlay_ means that a video is playing, and
 * viewReported_ keeps the view event to one per video.
 */
#include "engine/platform/rewarded_video.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/ui/button.hpp"

namespace tovik::engine {

VideoStandIn::~VideoStandIn() {
  if (overlay_) overlay_->removeSelf();
}

void VideoStandIn::init(const std::string& appId, VideoListener listener) {
  appId_ = appId;
  listener_ = std::move(listener);
  log::info("video: stand-in ready" + std::string(appId.empty() ? " (no app id set)" : ""));
}

void VideoStandIn::emit(const VideoEvent& event) {
  if (listener_) listener_(event);
}

void VideoStandIn::show(bool backKeyCloses) {
  App& app = layer_.app();
  // The service answers later, never inside the call.
  if (!listener_) {
    log::warn("video: shown before init");
    return;
  }
  if (overlay_) {
    // The refusal leaves the running video untouched; the listener gets a start error between that
    // video's own events.
    app.events().post(lifetime_.guard([this] { emit({VideoEventType::Start, true, "a video is already playing"}); }));
    return;
  }
  build(backKeyCloses);
  app.events().post(lifetime_.guard([this] { emit({VideoEventType::Start}); }));
}

void VideoStandIn::build(bool backKeyCloses) {
  App& app = layer_.app();
  Display& display = layer_.display();
  double w = display.contentWidth(), h = display.contentHeight();
  overlay_ = display.newGroup(layer_.group());
  overlay_->name = "video";
  addTouchBlocker(display, *overlay_, {0, 0, 0, 1});
  display.newText(*overlay_, {.text = "Rewarded video", .font = system_look::boldFont, .fontSize = 18,
                              .x = w / 2, .y = h / 2 - 20, .align = TextAlign::Center, .color = {1, 1, 1, 1}});
  auto track = display.newRect(*overlay_, w / 2, h / 2 + 20, w * 0.7, 6);
  track->fill = {0.3f, 0.3f, 0.3f, 1};
  // The bar starts at the track's left edge, 0.5 - 0.7 / 2 = 0.15 of the width, and anchorX 0
  // makes it grow to the right only.
  progress_ = display.newRect(*overlay_, w * 0.15, h / 2 + 20, 0, 6);
  progress_->anchorX = 0;
  progress_->fill = {1, 0.8f, 0, 1};
  skipButton_ = Button::create(app, *overlay_, {.id = "video-skip", .width = 80, .height = 30, .label = "Skip",
                                              .font = system_look::font, .fontSize = 12,
                                              .fillColor = {0.25f, 0.25f, 0.25f, 1}, .x = w - 50, .y = 30,
                                              .onRelease = [this](const ButtonEvent&) { skip(); }});
  skipButton_->name = "video-skip";
  auto action = Button::create(app, *overlay_, {.id = "video-action", .width = 160, .height = 40,
                                                .label = "Download", .font = system_look::boldFont,
                                                .fontSize = 14, .fillColor = {0.1f, 0.6f, 0.2f, 1}, .x = w / 2,
                                                .y = h - 60, .onRelease = [this](const ButtonEvent&) { callToAction(); }});
  action->name = "video-action";
  startMs_ = app.nowMs();
  viewReported_ = false;
  // The hook holds the overlay weakly, as a strong pointer would keep it alive. Testing it comes
  // first because finish also resets progress_ and skipButton_, which the hook uses.
  std::weak_ptr<Group> weak = overlay_;
  app.onFrame([this, weak](double now) {
    if (!weak.lock()) return;
    // With playMs_ at 5000, 2500 ms give 0.5 and half the track; the clamp holds the bar at full
    // length afterwards.
    double t = std::clamp((now - startMs_) / playMs_, 0.0, 1.0);
    progress_->width = layer_.display().contentWidth() * 0.7 * t;
    if (t >= 1 && !viewReported_) {
      viewReported_ = true;
      skipButton_->setLabel("Close");
      emit({VideoEventType::View, false, {}, true});
    }
  }, Owner(overlay_));
  if (backKeyCloses) {
    app.input().addKeyListener([this](const KeyEvent& key) {
      if (key.keyName != "back") return false;
      // Both phases of the back key are taken, but only the release closes the video, so one press
      // acts once.
      if (key.phase == KeyPhase::Up) skip();
      return true;
    }, Owner(overlay_));
  }
}

void VideoStandIn::skip() {
  if (!overlay_) return;
  // Leaving early reports an incomplete view before the end event. After a full play the hook has
  // already reported the view, so only the end follows.
  if (!viewReported_) {
    viewReported_ = true;
    emit({VideoEventType::View, false, {}, false});
  }
  finish(false);
}

void VideoStandIn::callToAction() {
  if (!overlay_) return;
  if (!viewReported_) {
    viewReported_ = true;
    emit({VideoEventType::View, false, {}, false});
  }
  finish(true);
}

void VideoStandIn::finish(bool taken) {
  if (overlay_) overlay_->removeSelf();
  // The state is cleared before the end event goes out, so a listener that calls show from it
  // starts a new video instead of getting the "already playing" error.
  overlay_.reset();
  progress_.reset();
  skipButton_.reset();
  emit({VideoEventType::End, false, {}, false, taken});
}

void ScriptedRewardedVideo::init(const std::string& appId, VideoListener listener) {
  appId_ = appId;
  listener_ = std::move(listener);
}

void ScriptedRewardedVideo::show(bool) {
  ++shows_;
  if (!listener_ || outcomes_.empty()) return;
  // The index stops at the last outcome: with two scripted, three shows use 0, 1 and 1. The
  // outcome is copied and next_ moved on before the listener runs, so it may call script or show
  // itself.
  VideoOutcome o = outcomes_[std::min(next_, outcomes_.size() - 1)];
  ++next_;
  if (o.startError) {
    listener_({VideoEventType::Start, true, o.response});
    return;
  }
  listener_({VideoEventType::Start});
  listener_({VideoEventType::View, false, {}, o.completed});
  listener_({VideoEventType::End, false, {}, false, o.callToAction});
}

}  // namespace tovik::engine
