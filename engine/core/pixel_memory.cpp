#include "engine/core/pixel_memory.hpp"

#include <SDL.h>
#include <pthread.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <list>
#include <mutex>
#include <unordered_map>

namespace tovik::engine::pixel_memory {

namespace {
// Smaller blocks are left to the C library: its heap reuses them well.
constexpr std::size_t kSmallest = 256 * 1024;
// Free blocks kept at most: about two screens' worth of pictures.
constexpr std::size_t kBudget = 6u << 20;
// A block not asked for again within this many frames is given back.
constexpr std::uint64_t kKeptFrames = 120;

struct Free {
  void* block;
  std::size_t capacity;
  std::uint64_t since;  // the frame it was freed in
};

struct Pool {
  std::mutex m;
  std::unordered_map<void*, std::size_t> live;  // our blocks in use, by their capacity
  std::list<Free> free;                         // newest first
  std::size_t freeBytes = 0;
  std::uint64_t frame = 0;
};

Pool& pool() {
  static Pool* p = new Pool;  // never destroyed: SDL may free blocks while the process ends
  return *p;
}

// Moves the oldest free block to `into`, to be freed once the lock is let go.
void dropOldest(Pool& p, std::list<Free>& into) {
  p.freeBytes -= p.free.back().capacity;
  into.splice(into.begin(), p.free, std::prev(p.free.end()));
}

void* allocate(std::size_t size) {
  if (size < kSmallest) return std::malloc(size);
  Pool& p = pool();
  {
    std::lock_guard lock(p.m);
    // The smallest free block that holds it without wasting more than a quarter.
    auto best = p.free.end();
    for (auto it = p.free.begin(); it != p.free.end(); ++it) {
      if (it->capacity >= size && it->capacity <= size + size / 4 &&
          (best == p.free.end() || it->capacity < best->capacity))
        best = it;
    }
    if (best != p.free.end()) {
      void* block = best->block;
      p.live.emplace(block, best->capacity);
      p.freeBytes -= best->capacity;
      p.free.erase(best);
      return block;
    }
  }
  void* block = std::malloc(size);
  if (block) {
    std::lock_guard lock(p.m);
    p.live.emplace(block, size);
  }
  return block;
}

void release(void* block) {
  if (!block) return;
  Pool& p = pool();
  std::unique_lock lock(p.m);
  auto it = p.live.find(block);
  if (it == p.live.end()) {
    lock.unlock();
    std::free(block);
    return;
  }
  const std::size_t capacity = it->second;
  p.live.erase(it);
  if (capacity > kBudget) {
    lock.unlock();
    std::free(block);
    return;
  }
  // The oldest free blocks make room.
  std::list<Free> dropped;
  while (p.freeBytes + capacity > kBudget) dropOldest(p, dropped);
  p.free.push_front({block, capacity, p.frame});
  p.freeBytes += capacity;
  lock.unlock();
  for (auto& old : dropped) std::free(old.block);
}

void* SDLCALL sdlMalloc(std::size_t size) { return allocate(size); }

void* SDLCALL sdlCalloc(std::size_t count, std::size_t size) {
  if (size && count > SIZE_MAX / size) return nullptr;
  const std::size_t bytes = count * size;
  if (bytes < kSmallest) return std::calloc(count, size);
  void* block = allocate(bytes);
  if (block) std::memset(block, 0, bytes);
  return block;
}

void* SDLCALL sdlRealloc(void* block, std::size_t size) {
  if (!block) return allocate(size);
  std::size_t capacity = 0;
  {
    Pool& p = pool();
    std::lock_guard lock(p.m);
    auto it = p.live.find(block);
    if (it != p.live.end()) capacity = it->second;
  }
  if (!capacity) return std::realloc(block, size);  // not one of ours
  if (size <= capacity && size >= capacity / 2) return block;
  void* moved = allocate(size);
  if (!moved) return nullptr;
  std::memcpy(moved, block, std::min(size, capacity));
  release(block);
  return moved;
}

void SDLCALL sdlFree(void* block) { release(block); }
}  // namespace

void install() {
  static const bool once = [] {
    // A forked child (a crash test, a helper process) must not find the pool locked by
    // a decoding thread it has not got.
    pthread_atfork([] { pool().m.lock(); }, [] { pool().m.unlock(); }, [] { pool().m.unlock(); });
    return SDL_SetMemoryFunctions(sdlMalloc, sdlCalloc, sdlRealloc, sdlFree) == 0;
  }();
  (void)once;
}

std::size_t pooledBytes() {
  Pool& p = pool();
  std::lock_guard lock(p.m);
  return p.freeBytes;
}

void frameEnded() {
  Pool& p = pool();
  std::list<Free> old;
  {
    std::lock_guard lock(p.m);
    ++p.frame;
    // Newest first: the old ones are at the back.
    while (!p.free.empty() && p.free.back().since + kKeptFrames < p.frame) dropOldest(p, old);
  }
  for (auto& f : old) std::free(f.block);
}

}  // namespace tovik::engine::pixel_memory
