// The video stand-in reports start, view and end in order: skipped or closed by the back
// key it is incomplete, played out it is complete, the call to action ends it.
#include <gtest/gtest.h>

#include "engine/platform/rewarded_video.hpp"
#include "engine/ui/button.hpp"
#include "support/test_app.hpp"

namespace tovik::engine {
namespace {

using tovik::testing::EngineTest;
using tovik::testing::TestApp;

// "S" start, "S!" failed start, "V+" / "V-" view complete or not, "E+" / "E-" end with or without the action.
std::string code(const VideoEvent& e) {
  switch (e.type) {
    case VideoEventType::Start: return e.isError ? "S!" : "S";
    case VideoEventType::View: return e.completed ? "V+" : "V-";
    case VideoEventType::End: return e.callToAction ? "E+" : "E-";
  }
  return "?";
}

class PlatformVideo : public EngineTest {
 protected:
  PlatformVideo() {
    video.init("app-id", [this](const VideoEvent& e) { heard.push_back(code(e)); });
  }
  void tapNamed(const std::string& name) {
    auto object = ui.findByName(name);
    ASSERT_TRUE(object) << name;
    auto at = TestApp::read(*object);
    ui.tap(at.x, at.y);
  }
  SystemLayer layer{ui.app()};
  VideoStandIn video{layer, 3000};
  std::vector<std::string> heard;
};

TEST_F(PlatformVideo, EachWayOfEndingReportsItsEvents) {
  struct Case {
    const char* name;
    double watchMs;
    const char* press;  // a button name, or "back"
    std::vector<std::string> events;
  } cases[] = {
      {"skipped", 1000, "video-skip", {"S", "V-", "E-"}},
      {"back key", 1000, "back", {"S", "V-", "E-"}},
      {"action mid-way", 1000, "video-action", {"S", "V-", "E+"}},
      {"watched, closed", 3500, "video-skip", {"S", "V+", "E-"}},
      {"watched, action", 3500, "video-action", {"S", "V+", "E+"}},
  };
  for (auto& c : cases) {
    heard.clear();
    video.show(true);
    EXPECT_TRUE(heard.empty()) << c.name;  // nothing inside the call
    ui.advance(c.watchMs);
    if (std::string(c.press) == "back") {
      ui.back();
    } else {
      tapNamed(c.press);
    }
    ui.frames(2);
    EXPECT_EQ(heard, c.events) << c.name;
    EXPECT_FALSE(video.showing()) << c.name;
    EXPECT_FALSE(ui.findByName("video")) << c.name;
  }
}

TEST_F(PlatformVideo, GamePauseDoesNotStopItAndASecondShowFails) {
  video.show(true);
  video.show(true);
  ui.app().tweens().pauseAll();
  ui.app().tweens().cancelAll();
  ui.advance(3500);
  EXPECT_EQ(heard, (std::vector<std::string>{"S", "S!", "V+"}));
  EXPECT_EQ(std::dynamic_pointer_cast<Button>(ui.findByName("video-skip"))->label(), "Close");
}

TEST_F(PlatformVideo, TheBackKeyIsLeftAloneWhenNotAllowed) {
  int backs = 0;
  ui.input().addKeyListener([&](const KeyEvent& k) { return k.keyName == "back" && k.phase == KeyPhase::Up && ++backs; });
  video.show(false);
  ui.frames(1);
  ui.back();
  ui.frames(1);
  EXPECT_TRUE(video.showing());
  EXPECT_EQ(backs, 1);
}

TEST(PlatformScriptedVideo, PlaysTheScriptedOutcomes) {
  ScriptedRewardedVideo video;
  std::vector<std::string> heard;
  std::string response;
  video.init("id", [&](const VideoEvent& e) {
    heard.push_back(code(e));
    if (e.isError) response = e.response;
  });
  video.script({{.startError = true, .response = "no fill"}, {.completed = false, .callToAction = true}});
  video.show();
  video.show();
  video.show();  // the last outcome again
  EXPECT_EQ(heard, (std::vector<std::string>{"S!", "S", "V-", "E+", "S", "V-", "E+"}));
  EXPECT_EQ(response, "no fill");
  EXPECT_EQ(video.shows(), 3);
}

}  // namespace
}  // namespace tovik::engine
