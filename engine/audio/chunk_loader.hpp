#pragma once
// Decodes sound files into mixer chunks on one worker thread, in the order asked, so
// loading a long piece of music costs the caller nothing. A chunk asked for before the
// worker reached it is decoded at once on the caller's thread; one being decoded is
// waited for. Needs the mixer open for as long as it lives.
#include <map>
#include <string>

#include "engine/core/background_decoder.hpp"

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
  struct Decoded {
    Mix_Chunk* chunk = nullptr;
    std::string error{};
  };
  static Decoded decode(const std::string& path);

  std::map<int, Decoded> taken_;  // kept for every later play until forgotten
  BackgroundDecoder<int, Decoded> decoder_;
};

}  // namespace tovik::engine
