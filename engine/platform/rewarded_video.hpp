#pragma once
// The rewarded-video advertising service. After init (the app's id on the service and
// one listener for every video) each show reports, in this order: a start event (with
// an error and the service's response text when the video cannot play), a view event
// (whether the whole video was watched) and an end event (whether its call to action
// was taken). A failed start reports nothing more.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime.hpp"
#include "engine/ui/system_layer.hpp"

namespace tovik::engine {

class Button;

enum class VideoEventType { Start, View, End };

struct VideoEvent {
  VideoEventType type = VideoEventType::Start;
  bool isError = false;      // Start
  std::string response{};    // Start with an error: the service's text (may be empty)
  bool completed = false;    // View
  bool callToAction = false; // End
};
using VideoListener = std::function<void(const VideoEvent&)>;

class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  virtual void init(const std::string& appId, VideoListener listener) = 0;
  // Returns at once; the events follow. The back key may close the video when allowed.
  virtual void show(bool backKeyCloses = true) = 0;
  virtual bool showing() const = 0;
};

// The desktop stand-in: an overlay on the system layer that "plays" for a few seconds
// with a progress bar, a skip button and a call-to-action button; once played, skip
// becomes close. Its clock is the engine's own, so the game's pause does not stop it.
class VideoStandIn : public RewardedVideo {
 public:
  explicit VideoStandIn(SystemLayer& layer, double playMs = 5000) : layer_(layer), playMs_(playMs) {}
  ~VideoStandIn() override;
  void init(const std::string& appId, VideoListener listener) override;
  void show(bool backKeyCloses = true) override;
  bool showing() const override { return bool(overlay_); }

 private:
  void build(bool backKeyCloses);
  void skip();
  void callToAction();
  void finish(bool callToAction);
  void emit(const VideoEvent& event);

  SystemLayer& layer_;
  double playMs_;
  std::string appId_;
  VideoListener listener_;
  std::shared_ptr<Group> overlay_;
  std::shared_ptr<Rect> progress_;
  std::shared_ptr<Button> skipButton_;
  Lifetime lifetime_;  // posted events die with the stand-in
  double startMs_ = 0;
  bool viewReported_ = false;
};

// Test double: each show plays the next scripted outcome (or the last one again).
struct VideoOutcome {
  bool startError = false;
  std::string response{};
  bool completed = true;
  bool callToAction = false;
};

class ScriptedRewardedVideo : public RewardedVideo {
 public:
  void script(std::vector<VideoOutcome> outcomes) { outcomes_ = std::move(outcomes), next_ = 0; }
  void init(const std::string& appId, VideoListener listener) override;
  void show(bool backKeyCloses = true) override;
  bool showing() const override { return false; }
  const std::string& appId() const { return appId_; }
  int shows() const { return shows_; }

 private:
  std::vector<VideoOutcome> outcomes_{VideoOutcome{}};
  std::size_t next_ = 0;
  std::string appId_;
  VideoListener listener_;
  int shows_ = 0;
};

}  // namespace tovik::engine
