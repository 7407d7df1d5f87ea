#pragma once
// Every timed step of a round lives here, in whole model milliseconds. Steps due at
// the same time run in the order they were set, so a seed plus timed inputs replays.
#include <cstdint>
#include <functional>
#include <queue>
#include <vector>

namespace tovik::play {

class Scheduler {
 public:
  using Task = std::function<void()>;

  std::int64_t now() const { return now_; }
  // Runs `task` at now() + delayMs (a negative delay counts as 0).
  void after(std::int64_t delayMs, Task task);
  // Runs every step due up to now() + ms, steps set meanwhile included, then stands at
  // that time.
  void advance(std::int64_t ms);
  // Jumps to the next due step and runs every step of that moment; false when none.
  bool runNextMoment();
  std::size_t pending() const { return queue_.size(); }
  // The time of the next due step, or -1 when none is set.
  std::int64_t nextAt() const { return queue_.empty() ? -1 : queue_.top().at; }
  // Drops every step not yet run (the scene's cancel-all).
  void cancelAll();

 private:
  struct Entry {
    std::int64_t at;
    std::uint64_t seq;
    Task task;
  };
  struct Later {
    bool operator()(const Entry& a, const Entry& b) const {
      return a.at != b.at ? a.at > b.at : a.seq > b.seq;
    }
  };
  std::priority_queue<Entry, std::vector<Entry>, Later> queue_;
  std::int64_t now_ = 0;
  std::uint64_t seq_ = 0;
};

}  // namespace tovik::play
