// The decoder behind pictures and sounds decoded ahead: order of work, several threads.
#include "engine/core/background_decoder.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace {
using tovik::engine::BackgroundDecoder;

// Decodes hold until let through, so the test decides what is under way.
struct Gate {
  std::mutex m;
  std::condition_variable cv;
  int open = 0, waiting = 0;
  std::vector<std::string> order;
  std::string pass(const std::string& file) {
    std::unique_lock lock(m);
    order.push_back(file);
    ++waiting;
    cv.notify_all();
    cv.wait(lock, [&] { return open > 0; });
    --open, --waiting;
    return "decoded " + file;
  }
  // False when fewer than n decodes are under way after a few seconds.
  bool waitFor(int n) {
    std::unique_lock lock(m);
    return cv.wait_for(lock, std::chrono::seconds(5), [&] { return waiting >= n; });
  }
  // False when fewer than n decodes have started after a few seconds.
  bool waitForStarted(std::size_t n) {
    std::unique_lock lock(m);
    return cv.wait_for(lock, std::chrono::seconds(5), [&] { return order.size() >= n; });
  }
  void let(int n) {
    std::lock_guard lock(m);
    open += n;
    cv.notify_all();
  }
};
// Lets every decode through as a test ends, so a failed check never leaves the
// decoder's threads waiting when it joins them.
struct OpenAtEnd {
  Gate& gate;
  ~OpenAtEnd() { gate.let(1000); }
};

using Decoder = BackgroundDecoder<int, std::string>;

TEST(BackgroundDecoder, AFileWantedNowGoesBeforeThoseQueuedForLater) {
  Gate gate;
  Decoder decoder([&](const std::string& f) { return gate.pass(f); }, [](std::string&) {});
  OpenAtEnd opener{gate};
  decoder.request(1, "a");
  ASSERT_TRUE(gate.waitFor(1));  // "a" under way
  decoder.request(2, "b");
  decoder.request(3, "c");
  decoder.request(4, "d", true);
  EXPECT_FALSE(decoder.request(3, "c", true)) << "asked already: moved up, not queued twice";
  gate.let(4);
  // Taking a file still queued would take it away from the decoder: all four started first.
  ASSERT_TRUE(gate.waitForStarted(4));
  std::string out;
  for (int key : {1, 2, 3, 4}) EXPECT_EQ(decoder.take(key, out), Decoder::Taken::Done);
  EXPECT_EQ(gate.order, (std::vector<std::string>{"a", "c", "d", "b"}));
}

TEST(BackgroundDecoder, SeveralThreadsDecodeSideBySideAndEachResultIsTakenOnce) {
  Gate gate;
  Decoder decoder([&](const std::string& f) { return gate.pass(f); }, [](std::string&) {}, {}, 3);
  OpenAtEnd opener{gate};
  for (int key = 0; key < 5; ++key) decoder.request(key, "f" + std::to_string(key));
  ASSERT_TRUE(gate.waitFor(3)) << "three under way at once";
  std::string out;
  std::string file;
  EXPECT_EQ(decoder.take(4, out, &file, false), Decoder::Taken::Queued);
  EXPECT_EQ(file, "f4");
  EXPECT_EQ(decoder.take(0, out, nullptr, false), Decoder::Taken::Decoding);
  gate.let(4);
  ASSERT_TRUE(gate.waitForStarted(4));  // f3 under way, not left queued for take() to take away
  for (int key = 0; key < 4; ++key) {
    ASSERT_EQ(decoder.take(key, out), Decoder::Taken::Done);
    EXPECT_EQ(out, "decoded f" + std::to_string(key));
  }
  EXPECT_EQ(decoder.take(0, out), Decoder::Taken::NotAsked);
  EXPECT_EQ(gate.order.size(), 4u) << "the file taken while queued is not decoded";
}

// A frame keeping the last screen waits for decodes up to its own deadline, never longer,
// and is let go as soon as they are done.
TEST(BackgroundDecoder, AWaitEndsWhenTheDecodeIsDoneOrTheDeadlinePasses) {
  using Clock = std::chrono::steady_clock;
  Gate gate;
  Decoder decoder([&](const std::string& f) { return gate.pass(f); }, [](std::string&) {});
  OpenAtEnd opener{gate};
  EXPECT_TRUE(decoder.waitDone(7, Clock::now())) << "not asked: nothing to wait for";
  decoder.request(1, "a");
  decoder.request(2, "b");
  ASSERT_TRUE(gate.waitFor(1));
  EXPECT_FALSE(decoder.waitDone(1, Clock::now() + std::chrono::milliseconds(20))) << "under way";
  EXPECT_FALSE(decoder.waitDone(2, Clock::now())) << "queued";
  gate.let(1);
  EXPECT_TRUE(decoder.waitDone(1, Clock::now() + std::chrono::seconds(5)));
  EXPECT_TRUE(decoder.done(1));
  std::string out;
  EXPECT_EQ(decoder.take(1, out), Decoder::Taken::Done);
  EXPECT_TRUE(decoder.waitDone(1, Clock::now())) << "taken: nothing left to wait for";
}
}  // namespace
