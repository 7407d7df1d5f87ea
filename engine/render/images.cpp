#include "engine/render/images.hpp"

#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/core/pixel_memory.hpp"
#include "engine/log.hpp"

namespace tovik::engine {

namespace {
// A decoded file in the layout the renderer draws from, done where it was decoded (on a
// decoding thread, for preloads) rather than on the drawing thread at its first frame.
// PNG files decode as RGBA bytes; those are reordered here, several times faster than a
// general conversion. Pictures with a colour key or palette stay as they are.
SDL_Surface* inDrawingLayout(SDL_Surface* decoded) {
  if (!decoded || SDL_HasColorKey(decoded) || decoded->format->palette) return decoded;
  const Uint32 layout = opaquePixels(decoded) ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
  if (decoded->format->format == layout) return decoded;
  SDL_Surface* out = nullptr;
  if (decoded->format->format == SDL_PIXELFORMAT_ABGR8888 && !SDL_MUSTLOCK(decoded)) {
    out = SDL_CreateRGBSurfaceWithFormat(0, decoded->w, decoded->h, 32, layout);
    // RGB888's unused byte is left 0, as SDL's own conversion leaves it.
    const Uint32 keep = layout == SDL_PIXELFORMAT_ARGB8888 ? 0xFF00FF00u : 0x0000FF00u;
    for (int y = 0; out && y < decoded->h; ++y) {
      auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(decoded->pixels) + y * decoded->pitch);
      auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
      for (int x = 0; x < decoded->w; ++x) {
        Uint32 p = from[x];
        to[x] = (p & keep) | (p & 0xFF) << 16 | (p >> 16 & 0xFF);
      }
    }
  } else {
    out = SDL_ConvertSurfaceFormat(decoded, layout, 0);
  }
  if (!out) return decoded;  // the renderer converts it then
  SDL_FreeSurface(decoded);
  return out;
}
}  // namespace

bool opaquePixels(SDL_Surface* surface) {
  if (SDL_HasColorKey(surface)) return false;
  const SDL_PixelFormat* f = surface->format;
  if (!f->Amask) return !f->palette;
  if (f->BytesPerPixel != 4) return false;
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] & f->Amask) != f->Amask) return false;
    }
  }
  return true;
}

void returnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

ImageLibrary::ImageLibrary(std::string resourceDir, std::string documentsDir)
    : resourceDir_(std::move(resourceDir)), documentsDir_(std::move(documentsDir)) {
#ifdef __GLIBC__
  // Decoded pictures and their textures are large and short-lived: given back to the
  // system when freed, instead of glibc raising its threshold and keeping them in its
  // heaps (one per decoding thread), where a process's size only grows.
  static const bool once = mallopt(M_MMAP_THRESHOLD, 1 << 20) != 0;
  (void)once;
#endif
  pixel_memory::install();
}

ImageLibrary::~ImageLibrary() {
  ahead_.reset();
  for (auto& [key, entry] : loaded_) SDL_FreeSurface(entry.surface);
}

std::vector<std::pair<std::string, ImageFolder>> ImageLibrary::decodeAhead(
    const std::vector<std::pair<std::string, ImageFolder>>& files, bool now) {
  std::vector<std::pair<std::string, ImageFolder>> queued;
  for (const auto& [path, folder] : files) {
    Key key{folder, path};
    auto full = toDecode(key);
    if (!full) continue;
    if (!ahead_) {
      ahead_ = std::make_unique<BackgroundDecoder<Key, SDL_Surface*>>(
          [](const std::string& file) { return inDrawingLayout(IMG_Load(file.c_str())); },
          [](SDL_Surface*& surface) { SDL_FreeSurface(surface); },
          [] { SDL_TLSCleanup(); },  // SDL's error text of a file that did not decode
          kAheadThreads);
    }
    if (ahead_->request(key, std::move(*full), now)) queued.emplace_back(path, folder);
  }
  return queued;
}

bool ImageLibrary::takeAhead(const Key& key, bool wait) {
  if (!ahead_) return true;
  SDL_Surface* decoded = nullptr;
  auto taken = ahead_->take(key, decoded, nullptr, wait);
  if (taken == BackgroundDecoder<Key, SDL_Surface*>::Taken::Decoding) return false;
  if (decoded) keep(key, decoded);  // else not asked, still queued (the caller decodes it), or unreadable
  return true;
}

std::optional<std::string> ImageLibrary::toDecode(const Key& key) const {
  if (auto it = loaded_.find(key); it != loaded_.end() && (it->second.surface || !it->second.size))
    return std::nullopt;  // decoded, or known missing
  auto full = resolve(key.second, key.first);
  if (!full || !std::filesystem::exists(*full)) return std::nullopt;
  return full;
}

void ImageLibrary::keep(const Key& key, SDL_Surface* surface) {
  Entry& entry = loaded_[key];
  if (entry.surface) SDL_FreeSurface(entry.surface);
  entry.surface = surface;
  entry.size = ImageSize{surface->w, surface->h};
}

void ImageLibrary::setDocumentsDir(std::string dir) {
  if (dir == documentsDir_) return;
  documentsDir_ = std::move(dir);
  ahead_.reset();  // what it decoded of the old folder is not wanted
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
  takeAhead(key);
  if (auto it = loaded_.find(key); it != loaded_.end()) {
    if (it->second.surface) return it->second.surface;
    // Downloads land in the documents folder while the game runs: a missing file there
    // is looked for again (resources never appear later). A released one is read again.
    bool missing = !it->second.size;
    if (missing && (folder != ImageFolder::Documents || !std::filesystem::exists(*full))) return nullptr;
  }
  SDL_Surface* loaded = nullptr;
  if (std::filesystem::exists(*full)) {
    loaded = inDrawingLayout(IMG_Load(full->c_str()));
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

void ImageLibrary::preload(const std::vector<std::pair<std::string, ImageFolder>>& files) {
  struct Job {
    std::pair<ImageFolder, std::string> key;
    std::string file;
    SDL_Surface* surface = nullptr;
  };
  std::vector<Job> jobs;
  std::vector<Key> decodingAhead;  // waited for once this thread's own decodes are done
  for (const auto& [path, folder] : files) {
    auto key = std::make_pair(folder, path);
    if (!takeAhead(key, false)) {
      decodingAhead.push_back(std::move(key));
      continue;
    }
    auto full = toDecode(key);
    if (!full) continue;
    if (std::none_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.key == key; })) jobs.push_back({key, *full});
  }
  if (jobs.size() < 2) {  // one file decodes as fast where it is asked for
    for (auto& key : decodingAhead) takeAhead(key);
    return;
  }
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next++) < jobs.size();) jobs[i].surface = inDrawingLayout(IMG_Load(jobs[i].file.c_str()));
  };
  static const unsigned cores = std::max(1u, std::thread::hardware_concurrency());  // read from /sys each time
  // A scene's first board shows up to eight large sheets at once. The pixels of all of
  // them are held either way; more threads only decode them side by side.
  constexpr std::size_t kMostHelpers = 7;
  const std::size_t helpers = std::min<std::size_t>({jobs.size() - 1, kMostHelpers, cores - 1});
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
  work();
  for (auto& t : threads) t.join();
  for (auto& key : decodingAhead) takeAhead(key);
  for (auto& job : jobs) {
    if (job.surface) keep(job.key, job.surface);  // else surface() reads it again and says why
  }
}

void ImageLibrary::release(const std::string& path, ImageFolder folder) {
  takeAhead({folder, path});
  if (auto it = loaded_.find({folder, path}); it != loaded_.end()) {
    SDL_FreeSurface(it->second.surface);
    it->second.surface = nullptr;
  }
}

void ImageLibrary::forget(const std::string& path, ImageFolder folder) {
  takeAhead({folder, path});
  if (auto it = loaded_.find({folder, path}); it != loaded_.end()) {
    SDL_FreeSurface(it->second.surface);
    loaded_.erase(it);
    ++generation_;
  }
}

bool ImageLibrary::decoded(const std::string& path, ImageFolder folder) const {
  Key key{folder, path};
  return (ahead_ && ahead_->done(key)) || !toDecode(key);
}

bool ImageLibrary::awaitDecoded(const std::vector<std::pair<std::string, ImageFolder>>& files,
                                std::chrono::steady_clock::time_point until) const {
  if (!ahead_) return true;
  return std::all_of(files.begin(), files.end(),
                     [&](const auto& file) { return ahead_->waitDone(Key{file.second, file.first}, until); });
}

std::size_t ImageLibrary::decodedBytes() const {
  std::size_t bytes = 0;
  for (auto& [key, entry] : loaded_) {
    if (entry.surface) bytes += std::size_t(entry.surface->pitch) * entry.surface->h;
  }
  if (ahead_) {
    ahead_->forEachDone([&](SDL_Surface* surface) {
      if (surface) bytes += std::size_t(surface->pitch) * surface->h;
    });
  }
  return bytes;
}

std::string baseName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace tovik::engine
