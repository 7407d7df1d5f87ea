#include "engine/audio/chunk_loader.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

namespace tovik::engine {

namespace {
void freeChunk(Mix_Chunk* chunk) {
  if (chunk) Mix_FreeChunk(chunk);
}
}  // namespace

// SDL keeps the error text of a thread it did not start (a broken file's) until that
// thread cleans up its own storage.
ChunkLoader::ChunkLoader()
    : decoder_(decode, [](Decoded& decoded) { freeChunk(decoded.chunk); }, [] { SDL_TLSCleanup(); }) {}

ChunkLoader::~ChunkLoader() {
  for (auto& [id, decoded] : taken_) freeChunk(decoded.chunk);
}

// The error text is read on the thread that decoded.
ChunkLoader::Decoded ChunkLoader::decode(const std::string& path) {
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  return {chunk, chunk ? "" : Mix_GetError()};
}

void ChunkLoader::request(int id, std::string path) {
  forget(id);
  decoder_.request(id, std::move(path));
}

Mix_Chunk* ChunkLoader::take(int id, std::string* error) {
  auto found = taken_.find(id);
  if (found == taken_.end()) {
    Decoded decoded;
    std::string path;
    switch (decoder_.take(id, decoded, &path)) {
      case BackgroundDecoder<int, Decoded>::Taken::NotAsked: return nullptr;
      case BackgroundDecoder<int, Decoded>::Taken::Queued: decoded = decode(path); break;
      default: break;
    }
    found = taken_.emplace(id, std::move(decoded)).first;
  }
  if (!found->second.chunk && error) *error = found->second.error;
  return found->second.chunk;
}

void ChunkLoader::forget(int id) {
  // A chunk being decoded is waited for, then freed.
  Decoded decoded;
  if (decoder_.take(id, decoded) == BackgroundDecoder<int, Decoded>::Taken::Done) freeChunk(decoded.chunk);
  if (auto found = taken_.find(id); found != taken_.end()) {
    freeChunk(found->second.chunk);
    taken_.erase(found);
  }
}

}  // namespace tovik::engine
