#pragma once
// Image files by the names the game uses, from the resource folder or the documents
// folder. A file is decoded when first needed and its pixels let go once the renderer
// holds them as a texture; its size is kept, so asking again costs no decode. A missing or unreadable file is logged once and the
// renderer draws a placeholder in its place until (documents folder only) it appears.
// Decoded pixels come in the layout the renderer draws from (ARGB8888, or RGB888 when
// no pixel is see-through), put so by whichever thread decoded them.
#include <SDL.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/background_decoder.hpp"
#include "engine/display/shapes.hpp"

namespace tovik::engine {

struct ImageSize {
  int width = 0, height = 0;
};

class ImageLibrary {
 public:
  ImageLibrary(std::string resourceDir, std::string documentsDir);
  ~ImageLibrary();
  ImageLibrary(const ImageLibrary&) = delete;
  ImageLibrary& operator=(const ImageLibrary&) = delete;

  void setDocumentsDir(std::string dir);
  // Full path of a game path, or nothing for a path that would leave its folder.
  std::optional<std::string> resolve(const std::string& path, ImageFolder folder) const;
  // Null when missing; the library keeps ownership until release().
  SDL_Surface* surface(const std::string& path, ImageFolder folder);
  // The file's pixel size without keeping its pixels; nothing when missing.
  std::optional<ImageSize> size(const std::string& path, ImageFolder folder);
  // Decodes the files not decoded yet on several threads at once, so a screen showing
  // many new pictures waits for the slowest file rather than for all of them in turn.
  // Missing and unreadable files are left to surface() to report.
  void preload(const std::vector<std::pair<std::string, ImageFolder>>& files);
  // Starts decoding the files on a few threads of the library's own, in the order asked,
  // for pictures likely to show soon (in the tree but hidden, or faded out until a tween
  // brings them in). `now`: pictures a frame waits for, put before those queued already.
  // Whoever asks for one first takes its pixels, waiting only for the rest of a decode
  // under way. A file asked for again while queued is not queued twice.
  // Returns the files queued now (not those decoded, missing or queued already).
  std::vector<std::pair<std::string, ImageFolder>> decodeAhead(
      const std::vector<std::pair<std::string, ImageFolder>>& files, bool now = false);
  // The file can be drawn without decoding it on this thread: decoded (here or ahead),
  // missing or refused.
  bool decoded(const std::string& path, ImageFolder folder) const;
  // Waits until the files decoding ahead are decoded, or `until` passes; true when none
  // is still decoding or queued.
  bool awaitDecoded(const std::vector<std::pair<std::string, ImageFolder>>& files,
                    std::chrono::steady_clock::time_point until) const;
  // Frees the decoded pixels (the size stays known).
  void release(const std::string& path, ImageFolder folder);
  // A file that appeared since (a download finished) is read on the next look.
  void forget(const std::string& path, ImageFolder folder);
  // Changes whenever a file is forgotten or the documents folder moves, so texture
  // caches know to start over.
  unsigned generation() const { return generation_; }
  // Bytes of decoded pixels held now.
  std::size_t decodedBytes() const;

 private:
  using Key = std::pair<ImageFolder, std::string>;
  struct Entry {
    SDL_Surface* surface = nullptr;
    std::optional<ImageSize> size;  // empty: missing or unreadable
  };
  // A file decoded ahead moves into loaded_ (after the rest of its decode, when under
  // way and `wait`); a queued one leaves the queue, for the caller to decode. False
  // when it is still being decoded (not waited for).
  bool takeAhead(const Key& key, bool wait = true);
  // The full path of a file still to decode; nothing when decoded, known missing or absent.
  std::optional<std::string> toDecode(const Key& key) const;
  // Holds a decoded surface in place of any held before.
  void keep(const Key& key, SDL_Surface* surface);
  std::string resourceDir_, documentsDir_;
  std::map<Key, Entry> loaded_;
  std::unique_ptr<BackgroundDecoder<Key, SDL_Surface*>> ahead_;  // made when first needed
  // A scene's first frame may wait for several large files at once.
  static constexpr unsigned kAheadThreads = 6;
  unsigned generation_ = 0;
};

// No pixel lets what is behind it show.
bool opaquePixels(SDL_Surface* surface);

// Hands the free pages inside the heap back to the system. Pictures under the heap's
// threshold for pages of their own, and the many small blocks around them, leave holes
// that freeing alone never returns: a process that showed many pictures once stays that
// large. Costs about a millisecond; worth it after a large release, not every frame.
void returnFreedMemory();

// "monedasHD/coin 3.png" -> "coin 3.png": the text a placeholder shows.
std::string baseName(const std::string& path);

}  // namespace tovik::engine
