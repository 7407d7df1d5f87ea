// Pixel loops shared out among threads by bands of rows: every row once, each thread's
// scratch its own, small loops left on the caller.
#include "engine/render/row_bands.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {
using tovik::engine::RowBands;

TEST(RowBands, EveryRowIsWorkedOnceAndNoTwoBandsAtOnceShareASlot) {
  RowBands bands(3);
  ASSERT_EQ(bands.slots(), 4u);
  const std::thread::id caller = std::this_thread::get_id();
  // Loops one after another, as a frame's are, of sizes that split unevenly.
  for (int rows : {2, 7, 97, 960, 961}) {
    SCOPED_TRACE(rows);
    std::vector<std::atomic<int>> worked(static_cast<std::size_t>(rows));
    std::vector<std::atomic<int>> inSlot(bands.slots());
    std::atomic<bool> shared{false}, callerElsewhere{false}, outside{false};
    bands.run(rows, RowBands::kWorthSplitting, [&](int first, int last, unsigned slot) {
      if (first < 0 || last > rows || first >= last || slot >= bands.slots()) {
        outside = true;
        return;
      }
      if ((slot == 0) != (std::this_thread::get_id() == caller)) callerElsewhere = true;
      if (inSlot[slot].fetch_add(1) != 0) shared = true;
      for (int y = first; y < last; ++y) worked[std::size_t(y)].fetch_add(1);
      std::this_thread::yield();
      inSlot[slot].fetch_sub(1);
    });
    ASSERT_FALSE(outside);
    EXPECT_FALSE(shared);
    EXPECT_FALSE(callerElsewhere);
    for (int y = 0; y < rows; ++y) ASSERT_EQ(worked[std::size_t(y)].load(), 1) << "row " << y;
  }
}

TEST(RowBands, SmallLoopsAndSingleRowsRunWholeOnTheCaller) {
  RowBands bands(3);
  const std::thread::id caller = std::this_thread::get_id();
  struct Case {
    int rows;
    std::size_t pixels;
  };
  for (Case c : {Case{500, RowBands::kWorthSplitting - 1}, Case{1, 1u << 20}}) {
    std::vector<std::pair<int, int>> calls;
    bool elsewhere = false;
    bands.run(c.rows, c.pixels, [&](int first, int last, unsigned slot) {
      calls.emplace_back(first, last);
      elsewhere = elsewhere || slot != 0 || std::this_thread::get_id() != caller;
    });
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{0, c.rows}}));
    EXPECT_FALSE(elsewhere);
  }
  // Without helpers every loop is the caller's.
  RowBands alone(0);
  int calls = 0;
  alone.run(960, 1u << 20, [&](int first, int last, unsigned slot) {
    calls += first == 0 && last == 960 && slot == 0;
  });
  EXPECT_EQ(calls, 1);
}

}  // namespace
