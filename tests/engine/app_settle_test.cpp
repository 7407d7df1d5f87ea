#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/test_app.hpp"

namespace {

// A reply that takes real time to come still lands in the frame that was waiting for
// it, so headless runs see the network at the same virtual moment every time.
TEST(AppSettle, HeadlessFrameWaitsForOutsideWorkInFlight) {
  tovik::testing::TestApp ui;
  auto& app = ui.app();
  std::atomic<bool> inFlight{true};
  double arrivedAt = -1;
  app.waitWhileBusy([&] { return inFlight.load(); });
  std::thread worker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    app.events().post([&] { arrivedAt = app.nowMs(); });
    inFlight = false;
  });
  double before = app.nowMs();
  app.frame();
  worker.join();
  EXPECT_GT(arrivedAt, before);
  EXPECT_LT(arrivedAt - before, 34.0);  // the first frame, not a later one
}

TEST(AppSettle, NothingInFlightNeverWaits) {
  tovik::testing::TestApp ui;
  int checks = 0;
  ui.app().waitWhileBusy([&] {
    ++checks;
    return false;
  });
  ui.advance(1000);
  EXPECT_GE(checks, 30);
}

}  // namespace
