/*
 * Drives a Scheduler by hand through advance and runNextMoment, then reads back the order the
 * steps ran in and the time a step saw while running.
 */
#include <gtest/gtest.h>

#include <string>

#include "play/model/scheduler.hpp"

namespace tovik::play {
namespace {

TEST(Scheduler, RunsByTimeThenBySettingOrderIncludingStepsSetWhileRunning) {
  Scheduler s;
  std::string log;
  s.after(20, [&] { log += "b"; });
  s.after(10, [&] {
    log += "a";
    s.after(10, [&] { log += "c"; });  // due at 20, set after "b": runs after it
    s.after(0, [&] { log += "a2"; });  // due now: still within this advance
  });
  s.after(20, [&] { log += "d"; });
  // Stops one unit before 20, so only the step due at 10 and the zero-delay one it set have run.
  s.advance(19);
  EXPECT_EQ(log, "aa2");
  EXPECT_EQ(s.now(), 19);
  s.advance(1);
  EXPECT_EQ(log, "aa2bdc");
  EXPECT_EQ(s.pending(), 0u);
}

TEST(Scheduler, StepsSeeTheirOwnTimeAndCancelAllDropsTheRest) {
  Scheduler s;
  std::int64_t seen = -1;
  s.after(35, [&] { seen = s.now(); });
  s.after(50, [&] { seen = 999; });
  EXPECT_TRUE(s.runNextMoment());
  EXPECT_EQ(seen, 35);
  s.cancelAll();
  s.advance(100);
  EXPECT_EQ(seen, 35);
  EXPECT_FALSE(s.runNextMoment());
}

}  // namespace
}  // namespace tovik::play
