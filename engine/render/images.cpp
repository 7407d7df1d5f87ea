#include "engine/render/images.hpp"

#include <SDL_image.h>

#include <filesystem>

#include "engine/log.hpp"

namespace tovik::engine {

ImageLibrary::ImageLibrary(std::string resourceDir, std::string documentsDir)
    : resourceDir_(std::move(resourceDir)), documentsDir_(std::move(documentsDir)) {}

ImageLibrary::~ImageLibrary() {
  for (auto& [path, surface] : loaded_) SDL_FreeSurface(surface);
}

std::optional<std::string> ImageLibrary::resolve(const std::string& path, ImageFolder folder) const {
  std::filesystem::path relative(path);
  // Names may come from the network (friends' pictures): they never leave the folder.
  if (path.empty() || relative.is_absolute()) return std::nullopt;
  for (const auto& part : relative) {
    if (part == "..") return std::nullopt;
  }
  const std::string& base = folder == ImageFolder::Documents ? documentsDir_ : resourceDir_;
  return (std::filesystem::path(base) / relative).string();
}

SDL_Surface* ImageLibrary::surface(const std::string& path, ImageFolder folder) {
  auto full = resolve(path, folder);
  if (!full) {
    log::once("image-path:" + path, "image path \"" + path + "\" is refused: it leaves its folder");
    return nullptr;
  }
  if (auto it = loaded_.find(*full); it != loaded_.end()) {
    // Downloads land in the documents folder while the game runs: a missing file there
    // is looked for again (resources never appear later).
    if (it->second || folder != ImageFolder::Documents || !std::filesystem::exists(*full)) return it->second;
    loaded_.erase(it);
  }
  SDL_Surface* loaded = nullptr;
  if (std::filesystem::exists(*full)) {
    loaded = IMG_Load(full->c_str());
    if (!loaded) log::once("image:" + *full, "image " + *full + " cannot be read (" + IMG_GetError() + "); drawing a placeholder");
  } else {
    log::once("image:" + *full, "image " + *full + " is missing; drawing a placeholder");
  }
  loaded_[*full] = loaded;
  return loaded;
}

void ImageLibrary::forget(const std::string& path, ImageFolder folder) {
  auto full = resolve(path, folder);
  if (!full) return;
  if (auto it = loaded_.find(*full); it != loaded_.end()) {
    SDL_FreeSurface(it->second);
    loaded_.erase(it);
    ++generation_;
  }
}

std::string baseName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace tovik::engine
