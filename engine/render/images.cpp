#include "engine/render/images.hpp"

#include <SDL_image.h>

#include <filesystem>

#include "engine/log.hpp"

namespace tovik::engine {

ImageLibrary::ImageLibrary(std::string resourceDir, std::string documentsDir)
    : resourceDir_(std::move(resourceDir)), documentsDir_(std::move(documentsDir)) {}

ImageLibrary::~ImageLibrary() {
  for (auto& [key, entry] : loaded_) SDL_FreeSurface(entry.surface);
}

void ImageLibrary::setDocumentsDir(std::string dir) {
  if (dir == documentsDir_) return;
  documentsDir_ = std::move(dir);
  std::erase_if(loaded_, [](auto& item) {
    if (item.first.first != ImageFolder::Documents) return false;
    SDL_FreeSurface(item.second.surface);
    return true;
  });
  ++generation_;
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
  auto key = std::make_pair(folder, path);
  if (auto it = loaded_.find(key); it != loaded_.end()) {
    if (it->second.surface) return it->second.surface;
    // Downloads land in the documents folder while the game runs: a missing file there
    // is looked for again (resources never appear later). A released one is read again.
    bool missing = !it->second.size;
    if (missing && (folder != ImageFolder::Documents || !std::filesystem::exists(*full))) return nullptr;
  }
  SDL_Surface* loaded = nullptr;
  if (std::filesystem::exists(*full)) {
    loaded = IMG_Load(full->c_str());
    if (!loaded) log::once("image:" + *full, "image " + *full + " cannot be read (" + IMG_GetError() + "); drawing a placeholder");
  } else {
    log::once("image:" + *full, "image " + *full + " is missing; drawing a placeholder");
  }
  Entry& entry = loaded_[key];
  entry.surface = loaded;
  entry.size = loaded ? std::optional<ImageSize>(ImageSize{loaded->w, loaded->h}) : std::nullopt;
  return loaded;
}

std::optional<ImageSize> ImageLibrary::size(const std::string& path, ImageFolder folder) {
  if (auto it = loaded_.find({folder, path}); it != loaded_.end() && it->second.size) return it->second.size;
  if (!surface(path, folder)) return std::nullopt;
  auto known = loaded_[{folder, path}].size;
  release(path, folder);  // only the size was asked for; drawing reads the file again
  return known;
}

void ImageLibrary::release(const std::string& path, ImageFolder folder) {
  if (auto it = loaded_.find({folder, path}); it != loaded_.end()) {
    SDL_FreeSurface(it->second.surface);
    it->second.surface = nullptr;
  }
}

void ImageLibrary::forget(const std::string& path, ImageFolder folder) {
  if (auto it = loaded_.find({folder, path}); it != loaded_.end()) {
    SDL_FreeSurface(it->second.surface);
    loaded_.erase(it);
    ++generation_;
  }
}

std::size_t ImageLibrary::decodedBytes() const {
  std::size_t bytes = 0;
  for (auto& [key, entry] : loaded_) {
    if (entry.surface) bytes += std::size_t(entry.surface->pitch) * entry.surface->h;
  }
  return bytes;
}

std::string baseName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace tovik::engine
