// Naming the handler a slow frame spent its time in (what frame_bench lists).
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/app/app.hpp"
#include "support/test_app.hpp"

namespace tovik::engine {
namespace {

// The timer lambda is written in this function so that the recorded handler name contains
// slowTimerOf. Its 6 ms sleep is twice the 3 ms threshold set below, while the empty handler it
// posts stays under it.
void slowTimerOf(App& app) {
  app.tweens().performWithDelay(10, [&app] {
    std::this_thread::sleep_for(std::chrono::milliseconds(6));
    app.events().post([] {});  // quick: under the threshold
  });
}

TEST(HandlerTiming, ASlowHandlerIsNamedByTheFunctionItWasMadeInAndTheFramePartItRanIn) {
  tovik::testing::TestApp ui;
  App& app = ui.app();
  slowTimerOf(app);
  app.frame();
  EXPECT_TRUE(app.lastSlowHandlers().empty()) << "timing is off unless a benchmark turns it on";

  timing::setThreshold(3);
  // The destructor turns timing off again even when the ASSERT below leaves the test early, so
  // later tests in the process do not inherit the threshold.
  struct Off {
    ~Off() { timing::setThreshold(-1); }
  } off;
  slowTimerOf(app);
  app.frame();
  const auto& slow = app.lastSlowHandlers();
  ASSERT_EQ(slow.size(), 1u);
  EXPECT_NE(slow[0].what.find("slowTimerOf"), std::string::npos) << slow[0].what;
  // sleep_for waits at least the time asked, so 6 is a firm lower bound.
  EXPECT_GE(slow[0].ms, 6);
  EXPECT_EQ(slow[0].depth, 0);
  EXPECT_GE(app.lastFrameParts().timers, 6);
  EXPECT_LT(app.lastFrameParts().replies, 3);
  EXPECT_GE(app.lastFrameCostMs(), app.lastFrameParts().timers);
  app.frame();
  EXPECT_TRUE(app.lastSlowHandlers().empty()) << "each frame names its own";
}

}  // namespace
}  // namespace tovik::engine
