#pragma once
// Decodes files on threads of its own (one by default, taking them one after another),
// in the order asked, so the thread that asks never waits for a decode it does not need
// yet. Each result is taken
// once: a file still queued leaves the queue, for the taker to decode where it is; one
// being decoded is waited for. Results nobody took are freed with the decoder.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tovik::engine {

template <class Key, class Result>
class BackgroundDecoder {
 public:
  enum class Taken { NotAsked, Queued, Decoding, Done };

  // `decode` runs on the decoder's threads, `free` on whichever lets an untaken result go;
  // `atExit` runs on each of the decoder's threads as it ends.
  BackgroundDecoder(std::function<Result(const std::string&)> decode, std::function<void(Result&)> free,
                    std::function<void()> atExit = {}, unsigned threads = 1)
      : decode_(std::move(decode)), free_(std::move(free)) {
    for (unsigned i = 0; i < std::max(1u, threads); ++i) {
      workers_.emplace_back([this, atExit] {
        work();
        if (atExit) atExit();
      });
    }
  }
  ~BackgroundDecoder() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    for (auto& worker : workers_) worker.join();
    for (auto& [key, job] : jobs_) {
      if (job.state == State::Done) free_(job.result);
    }
  }
  BackgroundDecoder(const BackgroundDecoder&) = delete;
  BackgroundDecoder& operator=(const BackgroundDecoder&) = delete;

  // False when the key is asked for already and not taken yet. `first`: before the files
  // queued already (one wanted now rather than soon).
  bool request(const Key& key, std::string file, bool first = false) {
    {
      std::lock_guard lock(mutex_);
      auto [job, added] = jobs_.try_emplace(key, Job{std::move(file)});
      if (!added) {
        // Asked again, now in a hurry: moved to the front if nobody has started on it.
        if (first && job->second.state == State::Queued) {
          std::erase(queue_, key);
          queue_.push_front(key);
        }
        return false;
      }
      if (first) queue_.push_front(key);
      else queue_.push_back(key);
    }
    changed_.notify_all();
    return true;
  }

  // Done: `out` holds the result, now the caller's. Queued: the request is dropped and
  // `file` (when given) says what to decode. Decoding: only without `wait`; the request
  // stays.
  Taken take(const Key& key, Result& out, std::string* file = nullptr, bool wait = true) {
    std::unique_lock lock(mutex_);
    auto found = jobs_.find(key);
    if (found == jobs_.end()) return Taken::NotAsked;
    Job& job = found->second;
    if (job.state == State::Queued) {
      if (file) *file = std::move(job.file);
      jobs_.erase(found);  // its key left in the queue is skipped
      return Taken::Queued;
    }
    if (job.state == State::Decoding && !wait) return Taken::Decoding;
    changed_.wait(lock, [&job] { return job.state == State::Done; });
    out = std::move(job.result);
    jobs_.erase(found);
    return Taken::Done;
  }

  // The key's result is there to take without waiting.
  bool done(const Key& key) const {
    std::lock_guard lock(mutex_);
    auto found = jobs_.find(key);
    return found != jobs_.end() && found->second.state == State::Done;
  }
  // Waits until the key's result is there to take or `until` passes; false when it is
  // still queued or being decoded then. A key not asked for has nothing to wait for.
  bool waitDone(const Key& key, std::chrono::steady_clock::time_point until) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_until(lock, until, [&] {
      auto found = jobs_.find(key);
      return found == jobs_.end() || found->second.state == State::Done;
    });
  }
  // Calls `f` with each finished result nobody took yet.
  template <class F>
  void forEachDone(F&& f) const {
    std::lock_guard lock(mutex_);
    for (auto& [key, job] : jobs_) {
      if (job.state == State::Done) f(job.result);
    }
  }

 private:
  enum class State { Queued, Decoding, Done };
  struct Job {
    std::string file;
    State state = State::Queued;
    Result result{};
  };

  void work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      const Key key = std::move(queue_.front());
      queue_.pop_front();
      auto found = jobs_.find(key);
      if (found == jobs_.end() || found->second.state != State::Queued) continue;
      // The map's nodes stay put while others come and go; a decoding job is never erased.
      Job& job = found->second;
      job.state = State::Decoding;
      const std::string file = job.file;
      lock.unlock();
      Result result = decode_(file);
      lock.lock();
      job.result = std::move(result);
      job.state = State::Done;
      changed_.notify_all();
    }
  }

  std::function<Result(const std::string&)> decode_;
  std::function<void(Result&)> free_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::deque<Key> queue_;
  std::map<Key, Job> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;  // last: started once everything they use is made
};

}  // namespace tovik::engine
