// The modal dialog: button places by count, one listener call after the dialog is gone,
// stacking, closing without a listener, and buttons that work under the touch blocker.
#include <gtest/gtest.h>

#include "app_shell_fixture.hpp"

namespace tovik::testing {
namespace {

// Reaches dialog buttons by name, numbered from 1, and presses them at the place where they are
// drawn, so that a press goes through the same touch handling as a real one.
class DialogoTest : public AppShellTest {
 protected:
  std::shared_ptr<engine::DisplayObject> button(int index) { return ui.findByName("dialog button " + std::to_string(index)); }
  void press(int index) {
    auto b = button(index);
    ASSERT_TRUE(b);
    // A button's own x and y are relative to its group; read gives the place on screen that a tap
    // needs.
    auto seen = TestApp::read(*b);
    ui.tap(seen.x, seen.y);
  }
  void settle() { ui.advance(500); }  // past the pop-in
};

TEST_F(DialogoTest, ButtonsSitByHowManyThereAre) {
  struct Case {
    std::string b2, b3;
    std::vector<double> ys;
  };
  blocker->release();
  // One button stands at 258. With two or three the first moves up to 228 and the others follow 36
  // units apart: 264, then 300.
  for (const Case& c : {Case{"", "", {258}}, Case{"B", "", {228, 264}}, Case{"B", "C", {228, 264, 300}}}) {
    SCOPED_TRACE(c.ys.size());
    master.aviso("Title", "Text", "A", c.b2, c.b3);
    settle();
    for (std::size_t i = 0; i < c.ys.size(); ++i) {
      auto b = button(int(i) + 1);
      ASSERT_TRUE(b);
      EXPECT_NEAR(TestApp::read(*b).y, c.ys[i], 0.01);
      EXPECT_NEAR(TestApp::read(*b).x, 246, 0.01);
    }
    // The index after the last one must find nothing: an empty label makes no button at all.
    EXPECT_FALSE(button(int(c.ys.size()) + 1));
    EXPECT_TRUE(master.aviso());
    EXPECT_FALSE(master.dialogoabierto);
  }
}

TEST_F(DialogoTest, PressCallsTheListenerOnceAfterTheDialogIsGone) {
  blocker->release();
  std::vector<shell::DialogResult> results;
  // Starts at a value the layer cannot plausibly hold, so the 0 expected later can only have been
  // written by the listener.
  std::size_t objectsAtCall = 99;
  master.aviso("T", "X", "uno", "dos", "", [&](const shell::DialogResult& r) {
    results.push_back(r);
    // Counted inside the listener, because the order is the point: the dialog is already off its
    // layer when the listener runs.
    objectsAtCall = dialogLayer->numChildren();
  });
  EXPECT_TRUE(master.dialogoabierto);
  settle();
  press(2);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].index, 2);
  EXPECT_EQ(results[0].action, "clicked");
  EXPECT_EQ(objectsAtCall, 0u);
  EXPECT_FALSE(master.dialogoabierto);
}

TEST_F(DialogoTest, StackedDialogsVanishTogetherAndOnlyThePressedOneHears) {
  blocker->release();
  int first = 0, second = 0;
  master.aviso("1", "first", "ok", "", "", [&](const shell::DialogResult&) { ++first; });
  master.aviso("2", "second", "ok", "", "", [&](const shell::DialogResult&) { ++second; });
  settle();
  // The top dialog's button is the one found last in draw order.
  auto buttons = ui.display().findAll([](const engine::DisplayObject& o) { return o.name == "dialog button 1"; });
  ASSERT_EQ(buttons.size(), 2u);
  auto seen = TestApp::read(*buttons.back());
  ui.tap(seen.x, seen.y);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(dialogLayer->numChildren(), 0u);
}

TEST_F(DialogoTest, CloseWithoutTitleCallsNoListener) {
  int calls = 0;
  master.aviso("T", "X", "ok", "", "", [&](const shell::DialogResult&) { ++calls; });
  // Called with no title, aviso closes the open dialog and returns true. It comes before the
  // pop-in has finished, and the wait after it shows that nothing fires or reappears late.
  EXPECT_TRUE(master.aviso());
  settle();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(dialogLayer->numChildren(), 0u);
  EXPECT_FALSE(master.dialogoabierto);
}

TEST_F(DialogoTest, ButtonsWorkWhileTheBlockerIsActiveAndTheDimTakesEverything) {
  int sceneTouches = 0;
  auto& d = ui.display();
  auto scene = d.newRect(*master.pantalla, 160, 240, 320, 480);
  scene->toBack();
  // Returning true marks the touch as handled. The comma first adds to the count, so a touch that
  // leaks through both the dim and the blocker is noticed.
  scene->addTouchListener([&](const engine::TouchEvent&) { return ++sceneTouches, true; });
  // The pop-in wait takes 500 ms of these 1000, so the blocker is still active when the two taps
  // come.
  blocker->activateFor(1000);
  int calls = 0;
  master.aviso("T", "X", "ok", "", "", [&](const shell::DialogResult&) { ++calls; });
  settle();
  ui.tap(20, 20);  // on the dim, away from the button
  press(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(sceneTouches, 0);
}

}  // namespace
}  // namespace tovik::testing
