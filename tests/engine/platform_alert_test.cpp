// The drawn system alert: one answer per alert, above every scene, nothing below reacts.
#include <gtest/gtest.h>

#include "engine/platform/alert.hpp"
#include "support/test_app.hpp"

namespace tovik::engine {
namespace {

using tovik::testing::EngineTest;
using tovik::testing::TestApp;

// Puts drawn alerts through real taps in a running app, and scripted alerts through direct presses
// with no app at all. An answer comes back through the callback given to show, so the tests
// collect results there and then check that nothing more arrives. Here layer must stay declared
// before alerts, which is built on it.
class PlatformAlert : public EngineTest {
 protected:
  // Indexes count from 1, matching both the button's name and the index in its answer. A failed
  // ASSERT_TRUE leaves only this helper, so the calling test carries on and must check the outcome
  // itself.
  void tapButton(int index) {
    auto button = ui.findByName("alert-button-" + std::to_string(index));
    ASSERT_TRUE(button);
    auto at = TestApp::read(*button);
    ui.tap(at.x, at.y);
  }
  SystemLayer layer{ui.app()};
  DrawnAlerts alerts{layer};
};

TEST_F(PlatformAlert, EachButtonAnswersWithItsIndexOnce) {
  for (int pressed : {1, 2, 3}) {
    std::vector<AlertResult> heard;
    alerts.show("Salir", "¿Seguro?", {"Sí", "No", "Quizás"}, [&](const AlertResult& r) { heard.push_back(r); });
    ui.frames(1);
    tapButton(pressed);
    ASSERT_EQ(heard.size(), 1u) << pressed;
    EXPECT_EQ(heard[0].index, pressed);
    EXPECT_EQ(heard[0].action, "clicked");
    EXPECT_EQ(alerts.openCount(), 0u);
    EXPECT_FALSE(ui.findByName("alert"));
    ui.tap(160, 240);  // where the alert was: nothing left to answer
    EXPECT_EQ(heard.size(), 1u);
  }
}

TEST_F(PlatformAlert, StaysAboveLaterScenesAndBlocksThem) {
  int sceneTouches = 0;
  int answers = 0;
  alerts.show("Error!", "Tuvimos un error", {"OK"}, [&](const AlertResult&) { ++answers; });
  auto scene = ui.display().newGroup();  // a scene made after the alert
  auto cover = ui.display().newRect(*scene, 160, 240, 320, 480);
  cover->addTouchListener([&](const TouchEvent&) { return ++sceneTouches, true; });
  ui.frames(1);
  auto& stage = ui.display().stage();
  // The stage's last child is the topmost one, so the alert's layer has to be last even though the
  // scene was added after it.
  EXPECT_EQ(stage.child(stage.numChildren() - 1).get(), &layer.group());
  ui.tap(10, 10);  // outside the panel: the dim takes it
  EXPECT_EQ(sceneTouches, 0);
  tapButton(1);
  EXPECT_EQ(answers, 1);
  ui.tap(10, 10);
  EXPECT_EQ(sceneTouches, 2);  // began and ended reach the scene again
}

TEST_F(PlatformAlert, ButtonListIsKeptToWhatFits) {
  struct Case {
    std::vector<std::string> in;
    std::vector<std::string> out;
  } cases[] = {{{}, {"OK"}}, {{"A"}, {"A"}}, {{"A", "B", "C", "D"}, {"A", "B", "C"}}};
  for (auto& c : cases) EXPECT_EQ(alertButtons(c.in), c.out);
}

TEST_F(PlatformAlert, DismissClosesWithoutAnswering) {
  int answers = 0;
  AlertId id = alerts.show("t", "m", {"OK"}, [&](const AlertResult&) { ++answers; });
  // Dismissing goes by the id that show returned, and the callback must stay silent: zero answers,
  // not a cancel result.
  alerts.dismiss(id);
  ui.frames(1);
  EXPECT_FALSE(ui.findByName("alert-button-1"));
  EXPECT_EQ(answers, 0);
}

TEST(PlatformScriptedAlerts, PressAnswersTheNewestOpenAlertOnce) {
  ScriptedAlerts alerts;
  std::vector<int> heard;
  // The offsets tell the alerts apart in one list: button 2 of the second gives 20 + 2 = 22, then
  // button 1 of the first gives 10 + 1 = 11. The third press finds none open and returns false.
  alerts.show("first", "", {"OK"}, [&](const AlertResult& r) { heard.push_back(10 + r.index); });
  alerts.show("second", "", {"Sí", "No"}, [&](const AlertResult& r) { heard.push_back(20 + r.index); });
  EXPECT_TRUE(alerts.press(2));
  EXPECT_TRUE(alerts.press(1));
  EXPECT_FALSE(alerts.press(1));
  EXPECT_EQ(heard, (std::vector<int>{22, 11}));
  // Answered alerts stay in shown(), oldest first, so index 1 is still the second alert.
  ASSERT_EQ(alerts.shown().size(), 2u);
  EXPECT_EQ(alerts.shown()[1].buttons, (std::vector<std::string>{"Sí", "No"}));
}

}  // namespace
}  // namespace tovik::engine
