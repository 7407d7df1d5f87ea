// The activity indicator stays above later scenes, takes every touch while shown and
// spins on the engine's own clock.
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/activity_indicator.hpp"
#include "support/test_app.hpp"

namespace tovik::engine {
namespace {

using tovik::testing::EngineTest;

class UiActivityIndicator : public EngineTest {};

TEST_F(UiActivityIndicator, BlocksTouchesUntilHidden) {
  SystemLayer layer(ui.app());
  ActivityIndicator spinner(layer);
  int touches = 0;
  spinner.show();
  spinner.show();  // a second show changes nothing
  auto scene = ui.display().newRect(ui.display().stage(), 160, 240, 320, 480);
  scene->addTouchListener([&](const TouchEvent&) { return ++touches, true; });
  ui.frames(1);  // the layer goes back on top at the end of the frame
  ui.tap(160, 240);
  EXPECT_EQ(touches, 0);
  EXPECT_EQ(ui.display().findAll([](const DisplayObject& o) { return o.name == "activity-indicator"; }).size(), 1u);
  spinner.hide();
  ui.tap(160, 240);
  EXPECT_EQ(touches, 2);
  EXPECT_FALSE(spinner.showing());
}

TEST_F(UiActivityIndicator, SpinsThroughTheGamesPause) {
  SystemLayer layer(ui.app());
  ActivityIndicator spinner(layer);
  spinner.show();
  ui.app().tweens().pauseAll();
  auto wheel = std::static_pointer_cast<Group>(ui.findByName("activity-indicator"))->children().back();
  std::set<double> angles;
  for (int i = 0; i < 12; ++i) {
    ui.advance(90);
    angles.insert(wheel->rotation);
  }
  EXPECT_GT(angles.size(), 6u);
}

}  // namespace
}  // namespace tovik::engine
