#pragma once
// Decodes sound files into mixer chunks on one worker thread, in the order asked, so
// loading a long piece of music costs the caller nothing. A chunk asked for before the
// worker reached it is decoded at once on the caller's thread; one being decoded is
// waited for. Needs the mixer open for as long as it lives.
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>

struct Mix_Chunk;

namespace tovik::engine {

class ChunkLoader {
 public:
  ChunkLoader();
  ~ChunkLoader();
  ChunkLoader(const ChunkLoader&) = delete;
  ChunkLoader& operator=(const ChunkLoader&) = delete;

  void request(int id, std::string path);
  // The decoded chunk, or null when the file does not decode (`error` then says why).
  Mix_Chunk* take(int id, std::string* error = nullptr);
  // Frees the chunk, or drops the request.
  void forget(int id);

 private:
  enum class State { Queued, Decoding, Ready };
  struct Job {
    std::string path;
    State state = State::Queued;
    Mix_Chunk* chunk = nullptr;
    std::string error{};
  };
  static void decode(Job& job, std::unique_lock<std::mutex>& lock);
  void work();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<int> queue_;
  std::map<int, Job> jobs_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace tovik::engine
