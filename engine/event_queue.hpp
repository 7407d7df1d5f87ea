#pragma once
// Work handed to the event thread from elsewhere (HTTP workers, the audio callback).
// The frame loop drains it once at the start of every frame, so replies arrive
// "in the next frame" and game code never runs off the event thread.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/time/handler_timing.hpp"

namespace tovik::engine {

class EventQueue {
 public:
  void post(std::function<void()> work) {
    {
      std::lock_guard lock(mutex_);
      pending_.push_back(std::move(work));
    }
    posted_.notify_all();
  }
  // Runs what was posted before the call; work posted while draining waits a frame.
  std::size_t drain() {
    std::vector<std::function<void()>> batch;
    {
      std::lock_guard lock(mutex_);
      batch.swap(pending_);
    }
    for (auto& work : batch) timing::call(work);
    return batch.size();
  }
  bool empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
  }
  // Blocks until work is waiting or `deadline` passes; true when work is waiting. Lets a
  // caller that holds virtual time still sleep until a reply is posted instead of polling.
  bool waitForWork(std::chrono::steady_clock::time_point deadline) const {
    std::unique_lock lock(mutex_);
    return posted_.wait_until(lock, deadline, [this] { return !pending_.empty(); });
  }

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable posted_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace tovik::engine
