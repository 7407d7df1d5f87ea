#include "engine/audio/chunk_loader.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

namespace tovik::engine {

// SDL keeps the error text of a thread it did not start (a broken file's) until that
// thread cleans up its own storage.
ChunkLoader::ChunkLoader()
    : worker_([this] {
        work();
        SDL_TLSCleanup();
      }) {}

ChunkLoader::~ChunkLoader() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  worker_.join();
  for (auto& [id, job] : jobs_)
    if (job.chunk) Mix_FreeChunk(job.chunk);
}

void ChunkLoader::request(int id, std::string path) {
  {
    std::lock_guard lock(mutex_);
    jobs_[id] = Job{std::move(path)};
    queue_.push_back(id);
  }
  changed_.notify_all();
}

// Decodes with the lock released; the job may be forgotten meanwhile, so it is found
// again by the caller afterwards.
void ChunkLoader::decode(Job& job, std::unique_lock<std::mutex>& lock) {
  job.state = State::Decoding;
  const std::string path = job.path;
  lock.unlock();
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  const std::string error = chunk ? "" : Mix_GetError();
  lock.lock();
  job.chunk = chunk;
  job.error = error;
  job.state = State::Ready;
}

void ChunkLoader::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    const int id = queue_.front();
    queue_.pop_front();
    auto found = jobs_.find(id);
    if (found == jobs_.end() || found->second.state != State::Queued) continue;
    // The map's nodes stay put while others are added; a forgotten job is only marked.
    decode(found->second, lock);
    changed_.notify_all();
  }
}

Mix_Chunk* ChunkLoader::take(int id, std::string* error) {
  std::unique_lock lock(mutex_);
  auto found = jobs_.find(id);
  if (found == jobs_.end()) return nullptr;
  Job& job = found->second;
  if (job.state == State::Queued) decode(job, lock);
  changed_.wait(lock, [&job] { return job.state == State::Ready; });
  if (!job.chunk && error) *error = job.error;
  return job.chunk;
}

void ChunkLoader::forget(int id) {
  std::unique_lock lock(mutex_);
  auto found = jobs_.find(id);
  if (found == jobs_.end()) return;
  // A chunk being decoded is waited for, so that nobody writes into a freed job.
  changed_.wait(lock, [&job = found->second] { return job.state != State::Decoding; });
  if (found->second.chunk) Mix_FreeChunk(found->second.chunk);
  jobs_.erase(found);
}

}  // namespace tovik::engine
