#pragma once
// Image files by the names the game uses, from the resource folder or the documents
// folder. Each file is read once; a missing or unreadable one is logged once and the
// renderer draws a placeholder in its place until (documents folder only) it appears.
#include <SDL.h>

#include <map>
#include <optional>
#include <string>

#include "engine/display/shapes.hpp"

namespace tovik::engine {

class ImageLibrary {
 public:
  ImageLibrary(std::string resourceDir, std::string documentsDir);
  ~ImageLibrary();
  ImageLibrary(const ImageLibrary&) = delete;
  ImageLibrary& operator=(const ImageLibrary&) = delete;

  void setDocumentsDir(std::string dir) { documentsDir_ = std::move(dir); }
  // Full path of a game path, or nothing for a path that would leave its folder.
  std::optional<std::string> resolve(const std::string& path, ImageFolder folder) const;
  // Null when missing; the library keeps ownership.
  SDL_Surface* surface(const std::string& path, ImageFolder folder);
  // A file that appeared since (a download finished) is read on the next look.
  void forget(const std::string& path, ImageFolder folder);
  // Changes whenever a file is forgotten, so texture caches know to start over.
  unsigned generation() const { return generation_; }

 private:
  std::string resourceDir_, documentsDir_;
  std::map<std::string, SDL_Surface*> loaded_;  // by resolved path; null = missing
  unsigned generation_ = 0;
};

// "monedasHD/coin 3.png" -> "coin 3.png": the text a placeholder shows.
std::string baseName(const std::string& path);

}  // namespace tovik::engine
