// Scroll views keep the content inside its range: a drag past an end stops there
// without bounce and springs back with it; coasting slows and stops; insets move the ends.
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "support/test_app.hpp"

namespace tovik::engine {
namespace {

using tovik::testing::EngineTest;

class UiScrollView : public EngineTest {
 protected:
  // A 200-high view at (60, 100) over a 600-high content.
  std::shared_ptr<ScrollView> make(ScrollViewOptions options) {
    options.left = 60, options.top = 100, options.width = 200, options.height = 200;
    auto view = ScrollView::create(ui.app(), ui.display().stage(), options);
    auto block = ui.display().newRect(view->content(), 100, 300, 200, 600);
    block->fill = {0.5f, 0.5f, 0.5f, 1};
    return view;
  }
  void dragBy(double dx, double dy) {
    ui.press(160, 200);
    ui.frames(1);
    for (int i = 1; i <= 4; ++i) {
      ui.moveTo(160 + dx * i / 4, 200 + dy * i / 4);
      ui.frames(1);
    }
    ui.release(160 + dx, 200 + dy);
    ui.frames(1);
  }
};

TEST_F(UiScrollView, RangeFollowsContentAndInsets) {
  struct Case {
    double top, bottom;
    double min, max;
  } cases[] = {
      {0, 0, -400, 0},      // 600 of content in 200 of view
      {30, 0, -400, 30},    // free space above the content
      {0, 60, -460, 0},     // and below it
      {0, -155, -245, 0},   // a negative inset ends the range short of the content
      {0, -500, 0, 0},      // never past the start
  };
  for (auto& c : cases) {
    auto view = make({.verticalScrollDisabled = false, .topPadding = c.top, .bottomPadding = c.bottom});
    EXPECT_DOUBLE_EQ(view->rangeY().min, c.min) << c.top << "/" << c.bottom;
    EXPECT_DOUBLE_EQ(view->rangeY().max, c.max) << c.top << "/" << c.bottom;
    view->removeSelf();
  }
}

TEST_F(UiScrollView, HorizontalViewsScrollAcrossOnly) {
  struct Case {
    double right;
    double min;
  } cases[] = {{0, -390}, {-140, -250}, {100, -490}};
  for (auto& c : cases) {
    auto view = ScrollView::create(ui.app(), ui.display().stage(),
                                   {.left = 0, .top = 100, .width = 390, .height = 200, .verticalScrollDisabled = true,
                                    .friction = 0.9, .isBounceEnabled = false, .rightPadding = c.right});
    ui.display().newRect(view->content(), 390, 100, 780, 200);
    EXPECT_DOUBLE_EQ(view->rangeX().min, c.min) << c.right;
    dragBy(-2000, 300);
    EXPECT_DOUBLE_EQ(view->contentPosition().x, c.min) << c.right;
    EXPECT_DOUBLE_EQ(view->contentPosition().y, 0) << c.right;
    view->removeSelf();
  }
}

TEST_F(UiScrollView, WithoutBounceADragStopsAtTheEnds) {
  struct Case {
    double dy, y;
  } cases[] = {{120, 0}, {-1000, -400}};
  for (auto& c : cases) {
    auto view = make({.friction = 0.9, .isBounceEnabled = false});
    dragBy(0, c.dy);
    ui.advance(2000);
    EXPECT_DOUBLE_EQ(view->contentPosition().y, c.y) << c.dy;
    EXPECT_DOUBLE_EQ(view->contentPosition().x, 0);  // horizontal follows nothing: no width to scroll
    view->removeSelf();
  }
}

TEST_F(UiScrollView, WithBounceItSpringsBackInsideTheRange) {
  auto view = make({});
  dragBy(0, 120);
  EXPECT_GT(view->contentPosition().y, 0);  // pulled past the top
  ui.advance(1000);
  EXPECT_DOUBLE_EQ(view->contentPosition().y, 0);
  EXPECT_FALSE(view->moving());
}

TEST_F(UiScrollView, CoastingSlowsAndStopsWithinTheRange) {
  auto view = make({.friction = 0.9, .isBounceEnabled = false});
  dragBy(0, -100);
  double released = view->contentPosition().y;
  ui.advance(3000);
  EXPECT_LT(view->contentPosition().y, released);  // went on after the release
  EXPECT_GE(view->contentPosition().y, -400);
  EXPECT_FALSE(view->moving());
}

TEST_F(UiScrollView, ScrollToPositionArrivesClampedAndCallsBackOnce) {
  int done = 0;
  std::vector<ScrollEvent> events;
  auto view = make({.listener = [&](const ScrollEvent& e) { events.push_back(e); }});
  view->scrollToPosition(std::nullopt, -250, 1000, [&] { ++done; });
  ui.advance(500);
  EXPECT_GT(view->contentPosition().y, -250);
  ui.app().tweens().cancelAll();  // the game's cancel leaves it running
  ui.advance(600);
  EXPECT_DOUBLE_EQ(view->contentPosition().y, -250);
  EXPECT_EQ(done, 1);
  view->scrollToPosition(std::nullopt, -9000, 0);
  EXPECT_DOUBLE_EQ(view->contentPosition().y, -400);
  ASSERT_FALSE(events.empty());
}

TEST_F(UiScrollView, ADragThatStartsOnAButtonScrollsInstead) {
  auto view = make({.isBounceEnabled = false});
  int acted = 0;
  Button::create(ui.app(), view->content(), {.width = 100, .height = 60, .x = 100, .y = 100,
                                             .onRelease = [&](const ButtonEvent&) { ++acted; }});
  dragBy(0, -80);
  EXPECT_EQ(acted, 0);
  EXPECT_LT(view->contentPosition().y, -60);
  ui.advance(2000);
  view->scrollToPosition(std::nullopt, 0, 0);
  ui.tap(160, 200);  // a tap without travel still presses it
  EXPECT_EQ(acted, 1);
}

}  // namespace
}  // namespace tovik::engine
