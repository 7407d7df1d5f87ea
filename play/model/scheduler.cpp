/*
 * Runs callbacks in order of due time against a clock that moves only through advance, which
 * runNextMoment also uses.
 */
#include "play/model/scheduler.hpp"

namespace tovik::play {

void Scheduler::after(std::int64_t delayMs, Task task) {
  queue_.push(Entry{now_ + (delayMs < 0 ? 0 : delayMs), seq_++, std::move(task)});
}

void Scheduler::advance(std::int64_t ms) {
  const std::int64_t end = now_ + (ms < 0 ? 0 : ms);
  while (!queue_.empty() && queue_.top().at <= end) {
    // Copied and popped before it runs, because the task may itself add steps or clear the queue.
    Entry e = queue_.top();
    queue_.pop();
    // Steps the task sets count from its own due time, not from the end of the advance.
    now_ = e.at;
    e.task();
  }
  now_ = end;
}

bool Scheduler::runNextMoment() {
  if (queue_.empty()) return false;
  const std::int64_t at = queue_.top().at;
  advance(at - now_);
  return true;
}

void Scheduler::cancelAll() {
  queue_ = {};
}

}  // namespace tovik::play
