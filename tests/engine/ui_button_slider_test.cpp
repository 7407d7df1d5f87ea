// Buttons act on the ended phase (also after a blocked began) and grow while pressed;
// sliders map the track to 0..100 and clamp beyond its ends.
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "support/test_app.hpp"

namespace tovik::engine {
namespace {

using tovik::testing::EngineTest;

// The callbacks set in make() reach the counters through this. gtest builds a new fixture for each
// test, so the counts start from zero there, but they add up over several buttons within one test.
class UiButton : public EngineTest {
 protected:
  std::shared_ptr<Button> make() {
    return Button::create(ui.app(), ui.display().stage(),
                          {.id = "jugar", .width = 100, .height = 40, .label = "Jugar", .x = 160, .y = 240,
                           .onPress = [this](const ButtonEvent&) { ++presses; },
                           .onRelease = [this](const ButtonEvent& e) { releases.push_back(e.id); }});
  }
  int presses = 0;
  std::vector<std::string> releases;
};

TEST_F(UiButton, GrowsWhilePressedAndActsOnceOnEnded) {
  auto button = make();
  ui.press(160, 240);
  // Input is handled during a frame, so the pressed state can be checked only after one has run.
  ui.frames(1);
  EXPECT_TRUE(button->pressed());
  EXPECT_DOUBLE_EQ(button->xScale, 1.1);
  EXPECT_TRUE(releases.empty());
  ui.release(160, 240);
  ui.frames(1);
  EXPECT_DOUBLE_EQ(button->xScale, 1.0);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, std::vector<std::string>{"jugar"});
  EXPECT_EQ(button->label(), "Jugar");
}

TEST_F(UiButton, ShowsThePressedPictureOnlyWhilePressed) {
  auto button = Button::create(ui.app(), ui.display().stage(),
                               {.defaultFile = "btnplay.png", .overFile = "btnplay2.png", .width = 40, .height = 40,
                                .x = 100, .y = 100});
  // Tells whether the picture with this path is visible. It also returns false when no child has
  // that path, so a false result means something only because the same path is expected to be
  // shown at another step.
  auto shown = [&](const char* path) {
    for (auto& child : button->children()) {
      auto image = std::dynamic_pointer_cast<Image>(child);
      if (image && image->path() == path) return image->isVisible;
    }
    return false;
  };
  EXPECT_TRUE(shown("btnplay.png"));
  EXPECT_FALSE(shown("btnplay2.png"));
  ui.press(100, 100);
  ui.frames(1);
  EXPECT_FALSE(shown("btnplay.png"));
  EXPECT_TRUE(shown("btnplay2.png"));
  ui.release(100, 100);
  ui.frames(1);
  EXPECT_TRUE(shown("btnplay.png"));
  EXPECT_FALSE(shown("btnplay2.png"));
}

TEST_F(UiButton, ActsOnEndedWhenABlockerSwallowedTheBegan) {
  auto button = make();
  auto blocker = ui.display().newRect(ui.display().stage(), 160, 240, 320, 480);
  // Created after the button and covering it, so it gets the touch first. It claims just the began
  // phase; the ended phase falls through to the button, which gives a release without a press.
  blocker->addTouchListener([](const TouchEvent& e) { return e.phase == TouchPhase::Began; });
  ui.tap(160, 240);
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(releases.size(), 1u);
  EXPECT_FALSE(button->pressed());
}

TEST_F(UiButton, ReleaseOutsideOrDisabledDoesNotAct) {
  struct Case {
    const char* name;
    bool enabled;
    // The button is 100 wide at x = 160, so 300 lies well outside it. The disabled case stays at
    // 160, which leaves the disabled state as the sole reason not to act.
    double endX;
  } cases[] = {{"dragged off", true, 300}, {"disabled", false, 160}};
  for (auto& c : cases) {
    releases.clear();
    auto button = make();
    button->setEnabled(c.enabled);
    ui.press(160, 240);
    ui.frames(1);
    ui.moveTo(c.endX, 240);
    ui.frames(1);
    // Checked before the release: dragging off already ends the pressed state.
    EXPECT_FALSE(button->pressed()) << c.name;
    ui.release(c.endX, 240);
    ui.frames(1);
    EXPECT_TRUE(releases.empty()) << c.name;
    EXPECT_DOUBLE_EQ(button->xScale, 1.0) << c.name;
    // Takes this button off the stage so that it cannot catch the next case's touches at the same
    // place.
    button->removeSelf();
  }
}

class UiSlider : public EngineTest {};

TEST_F(UiSlider, TrackPositionsMapToValuesAndClamp) {
  struct Case {
    bool vertical;
    double x, y;
    // Vertical values grow upwards: y = 155 is 95 above the bottom at 250, so 95, while y = 100
    // would give 150 and is clamped to 100. Horizontal ones grow to the right: x = 125 is 75 past
    // the left end at 50.
    int value;
  } cases[] = {
      // vertical, 100 long, centred at (100, 200): top 150, bottom 250
      {true, 100, 150, 100}, {true, 100, 250, 0},  {true, 100, 200, 50},
      {true, 100, 100, 100}, {true, 100, 400, 0},  {true, 100, 155, 95},
      // horizontal, 100 long, centred at (100, 200): left 50, right 150
      {false, 50, 200, 0},   {false, 150, 200, 100}, {false, 0, 200, 0}, {false, 125, 200, 75},
  };
  for (auto& c : cases) {
    // The listener holds this by reference, so the slider is removed before the iteration ends.
    std::vector<SliderEvent> heard;
    auto slider = Slider::create(ui.app(), ui.display().stage(),
                                 {.id = "1", .x = 100, .y = 200, .length = 100, .vertical = c.vertical, .value = 30,
                                  .listener = [&](const SliderEvent& e) { heard.push_back(e); }});
    ui.press(100, 200);  // the middle of the track
    ui.frames(1);
    ui.moveTo(c.x, c.y);  // focus keeps the drag even off the track
    ui.frames(1);
    ui.release(c.x, c.y);
    ui.frames(1);
    EXPECT_EQ(slider->value(), c.value) << c.vertical << " " << c.x << "," << c.y;
    // One event for each of press, move and release, even in the case where the move stays at the
    // middle and the value does not change. Asserted, since back() on an empty vector is
    // undefined.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard.back().phase, SliderPhase::Ended);
    EXPECT_EQ(heard.back().value, c.value);
    EXPECT_EQ(heard.back().id, "1");
    slider->removeSelf();
  }
}

TEST_F(UiSlider, SetValueClampsWithoutCallingTheListener) {
  int calls = 0;
  auto slider = Slider::create(ui.app(), ui.display().stage(),
                               {.length = 86, .vertical = true, .listener = [&](const SliderEvent&) { ++calls; }});
  // The track length of 86 plays no part: values run from 0 to 100 whatever the length, so 250
  // becomes 100 and -5 becomes 0.
  for (auto [in, out] : std::vector<std::pair<int, int>>{{-5, 0}, {0, 0}, {42, 42}, {100, 100}, {250, 100}}) {
    slider->setValue(in);
    EXPECT_EQ(slider->value(), out);
  }
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace tovik::engine
