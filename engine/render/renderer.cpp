#include "engine/render/renderer.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <span>

#include "engine/core/pixel_memory.hpp"
#include "engine/log.hpp"
#include "engine/render/blend.hpp"
#include "engine/render/fonts.hpp"
#include "engine/render/images.hpp"
#include "engine/render/mask_levels.hpp"

namespace tovik::engine {

namespace {
// The pixel layouts our own blender reads and writes.
bool ourLayout(Uint32 format) { return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888; }

constexpr int kArcSegments = 8;
constexpr int kQuad[6] = {0, 1, 2, 2, 1, 3};
// Beyond this many pixels SDL's whole-pixel coordinates overflow.
constexpr double kFarthestPixel = 1 << 24;

Color mix(Color a, Color b, double f) {
  auto lerp = [f](float p, float q) { return float(p + (q - p) * f); };
  return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The outline of a rounded rectangle, clockwise from the top-left arc; with `arcs`, each
// corner has its arc's points even where the radius is 0 (a stroke's inner edge).
std::vector<Point> outline(double l, double t, double w, double h, double radius, bool arcs) {
  radius = std::clamp(radius, 0.0, std::min(w, h) / 2);
  std::vector<Point> points;
  const Point centres[4] = {{l + radius, t + radius}, {l + w - radius, t + radius}, {l + w - radius, t + h - radius},
                            {l + radius, t + h - radius}};
  for (int corner = 0; corner < 4; ++corner) {
    double start = std::numbers::pi * (1 + corner * 0.5);
    int steps = arcs ? kArcSegments : 0;
    for (int s = 0; s <= steps; ++s) {
      double angle = start + (std::numbers::pi / 2) * (steps ? double(s) / steps : 0);
      points.push_back({centres[corner].x + radius * std::cos(angle), centres[corner].y + radius * std::sin(angle)});
    }
  }
  return points;
}

// Textures are told apart by a number of their own: a new one may reuse a freed one's address.
std::uint64_t serialOf(SDL_Texture* texture) {
  return std::uint64_t(reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture)));
}

// Positions to one number, to 1/256 of a pixel: what tells two frames' steps apart.
std::uint64_t hashed(std::span<const double> values) {
  std::uint64_t h = 14695981039346656037ull;
  for (double v : values) {
    h ^= std::uint64_t(std::llround(std::clamp(v, -1e12, 1e12) * 256));
    h *= 1099511628211ull;
  }
  return h;
}
std::uint64_t hashed(std::initializer_list<double> values) { return hashed(std::span(values.begin(), values.size())); }

SDL_FRect toFloat(const SDL_Rect& r) { return {float(r.x), float(r.y), float(r.w), float(r.h)}; }

double area(const SDL_Rect& r) { return double(r.w) * r.h; }

// The whole pixels [from, to) of a span in doubles, cut to [lo, hi).
std::pair<int, int> cut(double from, double to, int lo, int hi) {
  return {int(std::clamp(std::floor(from), double(lo), double(hi))), int(std::clamp(std::ceil(to), double(lo), double(hi)))};
}

// One piece of a cut copy along one axis: texels [src, src + srcLength) over pixels
// [dst, dst + dstLength).
struct Span {
  int src, srcLength, dst, dstLength;
};

// Along one axis: texels [s0, s0 + n) stretched over [d0, d0 + length) pixels, cut to the
// visible pixels [v0, v1) in pieces that never reach past them. SDL cuts a stretched copy
// to its clip rectangle in whole texels (a magnified picture jumps by a texel) or, past the
// target's edge, stretches it whole into a scratch surface first; so the whole texels go
// in one piece, and a texel cut by an edge is drawn flat over its visible part.
int spans(int s0, int n, double d0, double length, int v0, int v1, Span out[3]) {
  double k = length / n;  // pixels per texel
  auto at = [&](int u) { return std::lround(std::clamp(d0 + (u - s0) * k, -kFarthestPixel, kFarthestPixel)); };
  int first = int(std::clamp(std::floor(s0 + (v0 - d0) / k), double(s0), double(s0 + n - 1)));
  int last = int(std::clamp(std::ceil(s0 + (v1 - d0) / k), double(first + 1), double(s0 + n)));
  int lo = first, hi = last;
  while (lo < hi && at(lo) < v0) ++lo;
  while (hi > lo && at(hi) > v1) --hi;
  int count = 0;
  auto flat = [&](int u, long a, long b) {
    a = std::max<long>(a, v0), b = std::min<long>(b, v1);
    if (b > a && count < 3) out[count++] = {u, 1, int(a), int(b - a)};
  };
  if (lo < hi) {
    if (lo > first) flat(first, v0, at(lo));
    out[count++] = {lo, hi - lo, int(at(lo)), int(at(hi) - at(lo))};
    if (hi < last) flat(last - 1, at(hi), v1);
  } else {
    for (int u = first; u < last; ++u) flat(u, at(u), at(u + 1));
  }
  return count;
}

bool finite(const Affine& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) && std::isfinite(m.tx) &&
         std::isfinite(m.ty);
}

std::string describe(const DisplayObject& object) {
  if (!object.name.empty()) return "\"" + object.name + "\"";
  switch (object.kind()) {
    case ObjectKind::Image: return "image " + static_cast<const Image&>(object).path();
    case ObjectKind::Sprite: return "sprite " + static_cast<const Sprite&>(object).sheet().path;
    case ObjectKind::Text: return "text \"" + static_cast<const Text&>(object).text().substr(0, 24) + "\"";
    case ObjectKind::Rect: return "a rectangle";
    case ObjectKind::Group: return "a group";
  }
  return "an object";
}
}  // namespace

void Renderer::Picture::release() {
  if (texture) SDL_DestroyTexture(texture);
  for (SDL_Texture* copy : mirrored) {
    if (copy) SDL_DestroyTexture(copy);
  }
  for (auto& [key, copy] : stretched) {
    if (copy.texture) SDL_DestroyTexture(copy.texture);
  }
  *this = Picture{};
}

std::size_t Renderer::Picture::bytes() const {
  if (!texture) return 0;
  std::size_t copies = 1 + std::count_if(mirrored.begin(), mirrored.end(), [](SDL_Texture* t) { return t != nullptr; });
  std::size_t total = copies * std::size_t(w) * std::size_t(h) * 4;
  for (auto& [key, copy] : stretched) {
    if (copy.texture) total += std::size_t(key.toW) * std::size_t(key.toH) * 4;
  }
  return total;
}

template <class Key>
Renderer::Picture* Renderer::PictureCache<Key>::find(const Key& key, std::uint64_t frame) {
  auto it = pictures.find(key);
  if (it == pictures.end()) return nullptr;
  it->second.lastDraw = frame;
  return &it->second;
}

template <class Key>
Renderer::Picture& Renderer::PictureCache<Key>::add(const Key& key, Picture picture, std::uint64_t frame) {
  picture.lastDraw = frame;
  auto [added, fresh] = pictures.insert_or_assign(key, picture);
  for (std::size_t held = bytes(); held > budget && pictures.size() > 1;) {
    auto oldest = pictures.end();
    for (auto it = pictures.begin(); it != pictures.end(); ++it) {
      if (it != added && (oldest == pictures.end() || it->second.lastDraw < oldest->second.lastDraw)) oldest = it;
    }
    held -= oldest->second.bytes();
    oldest->second.release();
    pictures.erase(oldest);
  }
  return added->second;
}

template <class Key>
void Renderer::PictureCache<Key>::dropUndrawnSince(std::uint64_t frame) {
  for (auto it = pictures.begin(); it != pictures.end();) {
    if (it->second.lastDraw >= frame) {
      ++it;
      continue;
    }
    it->second.release();
    it = pictures.erase(it);
  }
}

template <class Key>
void Renderer::PictureCache<Key>::clear() {
  for (auto& [key, picture] : pictures) picture.release();
  pictures.clear();
}

template <class Key>
std::size_t Renderer::PictureCache<Key>::bytes() const {
  std::size_t total = 0;
  for (auto& [key, picture] : pictures) total += picture.bytes();
  return total;
}

Renderer::Renderer(SDL_Renderer* renderer, std::shared_ptr<ImageLibrary> images, std::shared_ptr<FontLibrary> fonts,
                   Uint32 targetFormat)
    : renderer_(renderer), targetFormat_(targetFormat), images_(std::move(images)), fonts_(std::move(fonts)) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
  for (auto& [key, picture] : imagePictures_) picture.release();
  for (auto& [key, text] : texts_) text.picture.release();
  if (maskUpload_) SDL_DestroyTexture(maskUpload_);
}

SDL_Color Renderer::vertexColor(Color c, double alpha) const {
  auto byte = [](double v) { return Uint8(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)};
}

std::size_t Renderer::textureBytes() const {
  std::size_t total = placeholders_.bytes() + shapes_.bytes() + fills_.bytes() + masked_.bytes() + letGo_.bytes();
  for (auto& [key, picture] : imagePictures_) total += picture.bytes();
  for (auto& [key, text] : texts_) total += text.picture.bytes();
  return total;
}

namespace {
// Every picture file and every text in the tree (only what would be drawn, when
// `shownOnly`), with no recursion however deep the tree.
template <class OnPicture, class OnText>
void visit(const DisplayObject& root, bool shownOnly, OnPicture&& picture, OnText&& text) {
  std::vector<const DisplayObject*> pending{&root};
  while (!pending.empty()) {
    const DisplayObject* object = pending.back();
    pending.pop_back();
    if (shownOnly && (!object->isVisible || object->removed() || !(object->alpha > 0))) continue;
    switch (object->kind()) {
      case ObjectKind::Image: {
        auto& image = static_cast<const Image&>(*object);
        picture(image.path(), image.folder());
        break;
      }
      case ObjectKind::Sprite: {
        auto& sprite = static_cast<const Sprite&>(*object);
        picture(sprite.sheet().path, sprite.sheet().folder);
        break;
      }
      case ObjectKind::Text: text(*object); break;
      case ObjectKind::Group:
        for (auto& child : static_cast<const Group&>(*object).children()) pending.push_back(child.get());
        break;
      case ObjectKind::Rect: break;
    }
  }
}
}  // namespace

void Renderer::releaseUnused(const DisplayObject& root) {
  pixel_memory::frameEnded();
  // Marks what the tree uses (hidden objects too: they may show again), then lets go of
  // the rest.
  for (auto& [key, picture] : imagePictures_) picture.inUse = false;
  std::vector<const DisplayObject*> texts;
  std::vector<const std::string*> placeholderPaths;
  std::vector<std::pair<std::string, ImageFolder>> inTree;
  const bool trackHidden = !decodingAhead_.empty() || !hiddenLetGo_.empty();
  auto mark = [&](const std::string& path, ImageFolder folder) {
    if (trackHidden) inTree.emplace_back(path, folder);
    if (auto it = imagePictures_.find({folder, path}); it != imagePictures_.end()) {
      it->second.inUse = true;
      if (!it->second.texture) placeholderPaths.push_back(&path);
    }
  };
  visit(root, false, mark, [&](const DisplayObject& text) { texts.push_back(&text); });
  std::sort(texts.begin(), texts.end());
  // A picture undrawn for long that no shown object uses (a hand shown once at the start
  // of a round, power-up sheets after the round) is not kept for hidden objects.
  const bool anyStale = std::any_of(imagePictures_.begin(), imagePictures_.end(), [&](auto& item) {
    return item.second.inUse && item.second.texture && item.second.lastDraw + kHiddenKeptFrames < frame_;
  });
  if (anyStale) {
    std::vector<Picture*> shown;
    visit(
        root, true,
        [&](const std::string& path, ImageFolder folder) {
          if (auto it = imagePictures_.find({folder, path}); it != imagePictures_.end()) shown.push_back(&it->second);
        },
        [](const DisplayObject&) {});
    for (const auto& [path, folder] : filesFadingIn()) {
      if (auto it = imagePictures_.find({folder, path}); it != imagePictures_.end()) shown.push_back(&it->second);
    }
    for (auto& [key, picture] : imagePictures_) {
      if (picture.inUse && picture.texture && picture.lastDraw + kHiddenKeptFrames < frame_ &&
          std::find(shown.begin(), shown.end(), &picture) == shown.end()) {
        picture.inUse = false;
        std::pair<std::string, ImageFolder> file{key.second, key.first};
        if (std::find(hiddenLetGo_.begin(), hiddenLetGo_.end(), file) == hiddenLetGo_.end()) hiddenLetGo_.push_back(file);
      }
    }
  }
  if (trackHidden) {
    std::sort(inTree.begin(), inTree.end());
    auto gone = [&](const std::pair<std::string, ImageFolder>& file) {
      return !std::binary_search(inTree.begin(), inTree.end(), file);
    };
    std::erase_if(decodingAhead_, [&](const auto& asked) {
      if (!gone(asked.first)) return false;
      images_->release(asked.first.first, asked.first.second);
      return true;
    });
    std::erase_if(hiddenLetGo_, gone);
  }
  auto usedPlaceholder = [&](const std::string& path) {
    return std::any_of(placeholderPaths.begin(), placeholderPaths.end(), [&](const std::string* p) { return *p == path; });
  };
  std::erase_if(recentlyLetGo_, [&](const auto& item) { return item.second + kReturnWithinFrames < frame_; });
  for (auto it = imagePictures_.begin(); it != imagePictures_.end();) {
    Picture& picture = it->second;
    if (picture.inUse) {
      ++it;
      continue;
    }
    const bool stale = picture.lastDraw + kHiddenKeptFrames < frame_;  // let go on purpose
    if (picture.texture && !stale && returning_.contains(it->first) && picture.bytes() <= kLetGoBudget / 4) {
      // Only the picture itself waits; its prepared copies are made again if needed.
      Picture kept;
      std::swap(kept.texture, picture.texture);
      kept.w = picture.w, kept.h = picture.h, kept.opaque = picture.opaque;
      letGo_.add(it->first, kept, frame_);
    } else if (picture.texture) {
      recentlyLetGo_[it->first] = frame_;
    }
    picture.release();
    it = imagePictures_.erase(it);
  }
  if (frame_ > kLetGoKeptFrames) letGo_.dropUndrawnSince(frame_ - kLetGoKeptFrames);
  // A masked copy goes with its picture.
  for (auto it = masked_.pictures.begin(); it != masked_.pictures.end();) {
    if (imagePictures_.contains(it->first.image)) {
      ++it;
      continue;
    }
    it->second.release();
    it = masked_.pictures.erase(it);
  }
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (!it->second.owner.expired() && std::binary_search(texts.begin(), texts.end(), it->first)) {
      ++it;
      continue;
    }
    it->second.picture.release();
    it = texts_.erase(it);
  }
  auto& placeholders = placeholders_.pictures;
  for (auto it = placeholders.begin(); it != placeholders.end();) {
    if (usedPlaceholder(std::get<0>(it->first))) {
      ++it;
      continue;
    }
    it->second.release();
    it = placeholders.erase(it);
  }
  if (frame_ > kMadeKeptFrames) {
    shapes_.dropUndrawnSince(frame_ - kMadeKeptFrames);
    fills_.dropUndrawnSince(frame_ - kMadeKeptFrames);
    placeholders_.dropUndrawnSince(frame_ - kMadeKeptFrames);
  }
  // After a large release (a scene's pictures, a screen-sized copy) the freed pages go
  // back to the system.
  constexpr std::size_t kWorthReturning = 1u << 20;
  const std::size_t held = textureBytes() + images_->decodedBytes();
  heldSinceReturn_ = std::max(heldSinceReturn_, held);
  if (heldSinceReturn_ - held >= kWorthReturning) {
    returnFreedMemory();
    heldSinceReturn_ = held;
  }
}

void Renderer::clearScreen() {
  // In black, whatever colour the last fill set.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void Renderer::record(StepKind kind, std::uint64_t texture, const SDL_Rect& source, SDL_FRect box, std::uint64_t shape,
                      SDL_Color c, Uint8 mode) {
  // The whole pixels it may touch, and one more each side for how SDL rounds its edges.
  auto [x0, x1] = cut(double(box.x) - 1, double(box.x) + box.w + 1, wholeClip_.x, wholeClip_.x + wholeClip_.w);
  auto [y0, y1] = cut(double(box.y) - 1, double(box.y) + box.h + 1, wholeClip_.y, wholeClip_.y + wholeClip_.h);
  if (x1 <= x0 || y1 <= y0) return;
  steps_.push_back({kind, texture, {source.x, source.y, source.w, source.h}, {x0, y0, x1 - x0, y1 - y0}, shape, c.r, c.g,
                    c.b, c.a, mode});
}

void Renderer::noteCover(const SDL_Rect& drawn) {
  SDL_Rect covered{};
  if (masksOpen_ == 0 && SDL_IntersectRect(&drawn, &frameArea_, &covered) && SDL_RectEquals(&covered, &frameArea_)) {
    hiddenBelow_ = steps_.size();
  }
}

void Renderer::dropHidden() {
  const std::size_t k = hiddenBelow_;
  if (k == 0) return;
  steps_.erase(steps_.begin(), steps_.begin() + std::ptrdiff_t(k));
  for (auto it = drawn_.begin(); it != drawn_.end();) {
    Drawn& d = it->second;
    if (d.last <= k) {
      it = drawn_.erase(it);
      continue;
    }
    d.first = d.first > k ? d.first - k : 0;
    d.last -= k;
    ++it;
  }
}

std::vector<SDL_Rect> Renderer::changedParts(const SDL_Rect& content) {
  const bool comparable = last_.pixels == pixels_ && last_.w == pixels_->w && last_.h == pixels_->h &&
                          SDL_RectEquals(&last_.content, &content);
  if (!comparable) return {content};
  // The steps both frames have, in the same order: each of this frame's steps is paired
  // with the first unpaired same step of the last frame, and the longest run of pairs
  // whose old places rise is what stays. A pixel only such steps touch is the same.
  auto hashOf = [](const Step& step) {
    return hashed({double(step.kind), double(step.texture), double(step.box.x), double(step.box.y), double(step.box.w),
                   double(step.box.h), double(step.source[0]), double(step.source[1])}) ^
           step.shape ^ (std::uint64_t(step.r) << 24 | step.g << 16 | step.b << 8 | step.a);
  };
  std::vector<std::pair<std::uint64_t, int>> olds;
  olds.reserve(lastSteps_.size());
  for (std::size_t i = 0; i < lastSteps_.size(); ++i) olds.emplace_back(hashOf(lastSteps_[i]), int(i));
  std::sort(olds.begin(), olds.end());
  std::vector<bool> paired(lastSteps_.size(), false), keptOld(lastSteps_.size(), false), keptNew(steps_.size(), false);
  std::vector<int> oldOf(steps_.size(), -1);
  for (std::size_t j = 0; j < steps_.size(); ++j) {
    const std::uint64_t h = hashOf(steps_[j]);
    for (auto it = std::lower_bound(olds.begin(), olds.end(), std::make_pair(h, -1)); it != olds.end() && it->first == h; ++it) {
      if (!paired[std::size_t(it->second)] && lastSteps_[std::size_t(it->second)] == steps_[j]) {
        paired[std::size_t(it->second)] = true;
        oldOf[j] = it->second;
        break;
      }
    }
  }
  // The longest rising run of old places, by patience: tails[k] ends the best run of k + 1.
  std::vector<int> tails, before(steps_.size(), -1);
  for (std::size_t j = 0; j < steps_.size(); ++j) {
    if (oldOf[j] < 0) continue;
    auto at = std::lower_bound(tails.begin(), tails.end(), oldOf[j], [&](int t, int o) { return oldOf[std::size_t(t)] < o; });
    if (at != tails.begin()) before[j] = *(at - 1);
    if (at == tails.end()) {
      tails.push_back(int(j));
    } else {
      *at = int(j);
    }
  }
  for (int j = tails.empty() ? -1 : tails.back(); j >= 0; j = before[std::size_t(j)]) {
    keptNew[std::size_t(j)] = true;
    keptOld[std::size_t(oldOf[std::size_t(j)])] = true;
  }
  std::vector<SDL_Rect> changed;
  for (std::size_t i = 0; i < lastSteps_.size(); ++i) {
    if (!keptOld[i]) changed.push_back(lastSteps_[i].box);
  }
  for (std::size_t j = 0; j < steps_.size(); ++j) {
    if (!keptNew[j]) changed.push_back(steps_[j].box);
  }
  // Into a few rectangles: boxes join where together they waste little, and the closest
  // pairs join until few are left.
  constexpr double kWaste = 64 * 64;
  constexpr std::size_t kMostParts = 6;
  std::vector<SDL_Rect> parts;
  for (const SDL_Rect& box : changed) {
    SDL_Rect joined = box;
    for (bool again = true; again;) {
      again = false;
      for (auto it = parts.begin(); it != parts.end(); ++it) {
        SDL_Rect both{};
        SDL_UnionRect(&joined, &*it, &both);
        if (SDL_HasIntersection(&joined, &*it) || area(both) <= area(joined) + area(*it) + kWaste) {
          joined = both;
          parts.erase(it);
          again = true;
          break;
        }
      }
    }
    parts.push_back(joined);
  }
  while (parts.size() > kMostParts) {
    std::size_t bestA = 0, bestB = 1;
    double least = 1e300;
    for (std::size_t a = 0; a < parts.size(); ++a) {
      for (std::size_t b = a + 1; b < parts.size(); ++b) {
        SDL_Rect both{};
        SDL_UnionRect(&parts[a], &parts[b], &both);
        if (double grown = area(both) - area(parts[a]) - area(parts[b]); grown < least) least = grown, bestA = a, bestB = b;
      }
    }
    SDL_UnionRect(&parts[bestA], &parts[bestB], &parts[bestA]);
    parts.erase(parts.begin() + std::ptrdiff_t(bestB));
  }
  double covered = 0;
  for (SDL_Rect& part : parts) {
    SDL_IntersectRect(&part, &content, &part);
    covered += area(part);
  }
  // Most of the screen changed: drawn whole, letterbox bars and all, in one pass.
  if (covered > 0.6 * area(content)) return {content};
  std::erase_if(parts, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
  wholeFrame_ = false;
  return parts;
}

void Renderer::draw(const DisplayObject& root, const ContentArea& area, SDL_Surface* pixels) {
  ++frame_;
  bool direct = software_ && pixels && !SDL_MUSTLOCK(pixels) && pixels->format->BytesPerPixel == 4 &&
                ourLayout(pixels->format->format);
  pixels_ = direct ? pixels : nullptr;
  followImages();
  pixelScale_ = area.scale;
  SDL_GetRendererOutputSize(renderer_, &target_.w, &target_.h);
  SDL_RenderSetClipRect(renderer_, nullptr);
  copiedPixels_ = 0;
  SDL_Rect content{int(std::lround(area.offsetX)), int(std::lround(area.offsetY)),
                   int(std::lround(area.width * area.scale)), int(std::lround(area.height * area.scale))};
  SDL_Rect visible{};
  const bool shown = SDL_IntersectRect(&content, &target_, &visible);
  const Paint paint{Affine::translate(area.offsetX, area.offsetY) * Affine::scale(area.scale, area.scale), 1};
  std::vector<SDL_Rect> parts;
  wholeFrame_ = true;
  if (shown) {
    preloadNew(root);
    if (pixels_) {
      steps_.clear();
      drawn_.clear();
      clip_ = wholeClip_ = frameArea_ = visible;
      hiddenBelow_ = 0;
      recording_ = true;
      drawObject(root, paint);
      recording_ = false;
      dropHidden();
      parts = changedParts(visible);
    } else {
      parts = {visible};
    }
  }
  fromBase_ = false;
  // The first steps that stayed the same the last few frames, and those that stayed so
  // for seconds: a base made of the first alone is soon broken by what moves now and
  // then, and each new base costs a frame drawn whole.
  std::size_t steady = 0, settled = 0;
  if (pixels_ && shown) {
    std::size_t same = 0;
    if (last_.pixels == pixels_) {
      while (same < steps_.size() && same < lastSteps_.size() && steps_[same] == lastSteps_[same]) ++same;
    }
    std::rotate(samePrefix_.rbegin(), samePrefix_.rbegin() + 1, samePrefix_.rend());
    samePrefix_[0] = same;
    constexpr std::size_t kSteadyFrames = 3;
    steady = cleanCut(*std::min_element(samePrefix_.begin(), samePrefix_.begin() + kSteadyFrames), visible);
    settled = cleanCut(*std::min_element(samePrefix_.begin(), samePrefix_.end()), visible);
  }
  const bool baseHolds = pixels_ && shown && baseFits(visible);
  // A new base when there is none to start from (of the settled steps when they are
  // worth one), or when more steps have settled (not every frame: each costs a copy of
  // the screen).
  constexpr std::uint64_t kBaseKeptFrames = 30;
  // A frame drawn whole anyway grows the base on the old one for the cost of a copy: by
  // the steps steady a few frames.
  const bool grows = baseHolds && wholeFrame_ && !parts.empty() && steady > base_.steps.size();
  const std::size_t cut = grows || (!baseHolds && settled == 0) ? steady : settled;
  const bool remake = baseHolds ? grows || (settled > base_.steps.size() && base_.made + kBaseKeptFrames < frame_) : cut > 0;
  if (remake) {
    makeBase(root, paint, visible, cut, baseHolds);
    wholeFrame_ = true;
    parts.clear();
  }
  if (wholeFrame_ && !remake) clearScreen();
  const bool fromBase = baseHolds && !remake;
  fromBase_ = fromBase && !parts.empty();
  if (fromBase) below_ = base_.steps.size();
  for (const SDL_Rect& part : parts) {
    if (fromBase) {
      restoreFromBase(part);
    } else if (!wholeFrame_) {
      // Cleared by hand: SDL_FillRect would keep to the clip SDL last left on the surface.
      SDL_RenderFlush(renderer_);
      const Uint32 black = SDL_MapRGBA(pixels_->format, 0, 0, 0, 255);
      inBands(part.y, part.y + part.h, part.w, [&](int first, int last, RowScratch&) {
        for (int y = first; y < last; ++y) std::fill_n(screenRow(y) + part.x, part.w, black);
      });
    }
    wholeClip_ = visible;
    clip_ = part;
    SDL_RenderSetClipRect(renderer_, &clip_);
    drawObject(root, paint);
  }
  below_ = 0;
  if (shown) {
    // Decoded for pictures that did not draw after all (cut away by a mask): not kept.
    for (const auto& file : preloaded_) {
      if (holds({file.second, file.first})) continue;
      images_->release(file.first, file.second);
      cutAway_.push_back(file);
    }
    preloaded_.clear();
  }
  if (pixels_) {
    std::swap(lastSteps_, steps_);
    last_ = {pixels_, pixels_->w, pixels_->h, visible};
  } else {
    lastSteps_.clear();
    last_ = {};
    base_ = {};
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  for (auto& [key, picture] : imagePictures_) forgetStretches(picture);
  for (auto& [key, text] : texts_) forgetStretches(text.picture);
  for (auto& [key, picture] : shapes_.pictures) forgetStretches(picture);
  for (auto& [key, picture] : masked_.pictures) forgetStretches(picture);
  for (auto& [key, picture] : placeholders_.pictures) forgetStretches(picture);
  std::erase_if(coverages_, [&](const auto& entry) { return entry.second.lastUsed + kCoverageKeptFrames < frame_; });
  std::erase_if(turnedEdges_, [&](const auto& entry) { return entry.second.lastUsed + kCoverageKeptFrames < frame_; });
  pixels_ = nullptr;
}

void Renderer::followImages() {
  if (images_->generation() == imageGeneration_) return;
  imageGeneration_ = images_->generation();
  for (auto& [key, picture] : imagePictures_) picture.release();
  imagePictures_.clear();
  letGo_.clear();
  recentlyLetGo_.clear();
  returning_.clear();
  masked_.clear();
  coverages_.clear();
}

bool Renderer::readyToDraw(const DisplayObject& root, std::chrono::steady_clock::time_point until, bool late) {
  // Before it makes textures: the frame that draws would throw them away.
  followImages();
  using File = std::pair<std::string, ImageFolder>;
  std::vector<File> waiting, decoded;  // new on screen: still to decode; decoded, with no texture yet
  visit(
      root, true,
      [&](const std::string& path, ImageFolder folder) {
        File file{path, folder};
        auto listed = [&](const std::vector<File>& files) {
          return std::find(files.begin(), files.end(), file) != files.end();
        };
        if (holds({folder, path}) || listed(cutAway_) || listed(waiting) || listed(decoded)) return;
        (images_->decoded(path, folder) ? decoded : waiting).push_back(std::move(file));
      },
      [](const DisplayObject&) {});
  // Tracked like pictures decoded for hidden objects: let go if they never draw.
  for (auto& file : images_->decodeAhead(waiting, true)) decodingAhead_.emplace_back(std::move(file), frame_);
  // Mask pictures too: a masked group's first frame would read its mask.
  const std::size_t pictures = waiting.size();
  masksReady(root, waiting);
  // The pictures are ready: the new texts are made while there is time, and the frame
  // keeps the screen for those left (a few frames at most: the app draws past that).
  auto texts = [&] { return textsReady(root, until); };
  if (waiting.empty() && (!late || decoded.empty())) return texts();
  if (waiting.empty()) {
    // A few small textures are made as fast in the frame that draws them.
    std::size_t bytes = 0;
    for (const auto& [path, folder] : decoded) {
      if (SDL_Surface* surface = images_->surface(path, folder)) bytes += std::size_t(surface->pitch) * surface->h;
    }
    if (bytes <= kTexturesWhereDrawn) return texts();
  }
  // The last screen stays: until `until` this thread waits for the decodes and makes the
  // textures of what is decoded, so that work is spread over the frames kept rather than
  // left to the one that draws.
  images_->awaitDecoded(waiting, until);
  waiting.resize(pictures);  // masks have no texture to make
  for (const auto& list : {decoded, waiting}) {
    for (const auto& [path, folder] : list) {
      if (std::chrono::steady_clock::now() >= until) return false;
      if (images_->decoded(path, folder)) imagePicture(path, folder);
    }
  }
  return false;
}

void Renderer::preloadNew(const DisplayObject& root) {
  // The pictures this frame shows for the first time, decoded together.
  std::vector<std::pair<std::string, ImageFolder>> wanted;
  auto want = [&](const std::string& path, ImageFolder folder) {
    if (!holds({folder, path})) wanted.emplace_back(path, folder);
  };
  visit(root, true, want, [](const DisplayObject&) {});
  decodeHiddenAhead(root, wanted);
  // What was cut away before and is still wanted stays out; the rest is forgotten.
  std::erase_if(cutAway_, [&](const auto& file) { return std::find(wanted.begin(), wanted.end(), file) == wanted.end(); });
  std::erase_if(wanted, [&](const auto& file) { return std::find(cutAway_.begin(), cutAway_.end(), file) != cutAway_.end(); });
  if (wanted.size() < 2) return;
  images_->preload(wanted);
  preloaded_ = std::move(wanted);
}

std::vector<std::pair<std::string, ImageFolder>> Renderer::filesFadingIn() const {
  std::vector<std::pair<std::string, ImageFolder>> files;
  for (const auto& weak : fadingIn_) {
    if (auto object = weak.lock(); object && !object->removed()) {
      visit(*object, false, [&](const std::string& path, ImageFolder folder) { files.emplace_back(path, folder); },
            [](const DisplayObject&) {});
    }
  }
  return files;
}

void Renderer::decodeHiddenAhead(const DisplayObject& root,
                                 const std::vector<std::pair<std::string, ImageFolder>>& shownNew) {
  using File = std::pair<std::string, ImageFolder>;
  auto listed = [](const std::vector<File>& files, const File& file) {
    return std::find(files.begin(), files.end(), file) != files.end();
  };
  // About to fade in: readied again however long it waited hidden before.
  const std::vector<File> coming = filesFadingIn();
  std::erase_if(hiddenLetGo_, [&](const File& file) { return listed(coming, file); });
  // Drawn since, or decoded ahead for nothing: a picture that stays hidden that long is
  // not held for it.
  std::erase_if(decodingAhead_, [&](const auto& asked) {
    const auto& [file, frame] = asked;
    if (holds({file.second, file.first})) return true;
    if (frame + kHiddenKeptFrames >= frame_ || listed(coming, file)) return false;
    images_->release(file.first, file.second);
    hiddenLetGo_.push_back(file);
    return true;
  });
  if (decodingAhead_.size() >= kMostAhead || images_->decodedBytes() >= kAheadBudget) return;
  std::vector<File> hidden;
  auto consider = [&](const std::string& path, ImageFolder folder) {
    File file{path, folder};
    if (decodingAhead_.size() + hidden.size() >= kMostAhead || holds({folder, path}) || listed(shownNew, file) ||
        listed(hidden, file) || listed(hiddenLetGo_, file) ||
        std::any_of(decodingAhead_.begin(), decodingAhead_.end(), [&](const auto& a) { return a.first == file; }))
      return;
    hidden.push_back(std::move(file));
  };
  for (const auto& [path, folder] : coming) consider(path, folder);  // these first: they show soonest
  visit(root, false, consider, [](const DisplayObject&) {});
  if (hidden.empty()) return;
  for (auto& file : images_->decodeAhead(hidden)) decodingAhead_.emplace_back(std::move(file), frame_);
}

bool Renderer::drawable(const DisplayObject& object, const Paint& paint) const {
  bool sized = std::isfinite(object.width) && std::isfinite(object.height) && object.width >= 0 && object.height >= 0;
  if (sized && finite(paint.toPixels) && std::isfinite(paint.alpha)) return true;
  log::once("draw-size:" + describe(object), "not drawing " + describe(object) + ": its size or scale is " +
                                                 (sized ? "not a number" : "negative or not a number"));
  return false;
}

void Renderer::drawObject(const DisplayObject& object, const Paint& parent) {
  if (!object.isVisible || object.removed() || !(object.alpha > 0)) return;
  if (recording_) {
    const std::size_t first = steps_.size();
    drawPainted(object, parent);
    if (steps_.size() == first) return;
    SDL_Rect box = steps_[first].box;
    for (std::size_t i = first + 1; i < steps_.size(); ++i) SDL_UnionRect(&box, &steps_[i].box, &box);
    const bool leaf = object.kind() != ObjectKind::Group || (static_cast<const Group&>(object).mask &&
                                                             !static_cast<const Group&>(object).mask->picture.empty());
    drawn_[&object] = {box, first, steps_.size(), leaf};
    return;
  }
  if (pixels_) {
    // What drew nothing here, or only steps another pass draws, is passed over.
    auto it = drawn_.find(&object);
    if (it == drawn_.end()) return;
    const Drawn& d = it->second;
    if (d.last <= below_ || d.first >= upTo_ || !SDL_HasIntersection(&d.box, &clip_)) return;
  }
  drawPainted(object, parent);
}

std::size_t Renderer::cleanCut(std::size_t most, const SDL_Rect& content) const {
  // Steps inside a leaf's run cannot start or end a base: a masked group blends what
  // lies under it, a box and its outline are one object.
  std::vector<int> inside(steps_.size() + 1, 0);
  for (const auto& [object, d] : drawn_) {
    if (d.leaf && d.last - d.first >= 2) ++inside[d.first + 1], --inside[d.last];
  }
  std::size_t best = 0;
  int depth = 0;
  for (std::size_t k = 0; k <= std::min(most, steps_.size()); ++k) {
    depth += inside[k];
    if (k > 0 && depth == 0) best = k;
  }
  // Worth a copy of the screen only when the steps it saves cover more than a screen.
  double saved = 0;
  for (std::size_t k = 0; k < best; ++k) saved += area(steps_[k].box);
  return saved >= area(content) ? best : 0;
}

bool Renderer::baseFits(const SDL_Rect& content) const {
  if (base_.steps.empty() || base_.screen.pixels != pixels_ || base_.screen.w != pixels_->w || base_.screen.h != pixels_->h ||
      !SDL_RectEquals(&base_.screen.content, &content) || base_.steps.size() > steps_.size() ||
      !std::equal(base_.steps.begin(), base_.steps.end(), steps_.begin()))
    return false;
  // Still a clean cut: no leaf runs across it this frame.
  const std::size_t k = base_.steps.size();
  return std::none_of(drawn_.begin(), drawn_.end(),
                      [&](const auto& entry) { return entry.second.leaf && entry.second.first < k && k < entry.second.last; });
}

void Renderer::makeBase(const DisplayObject& root, const Paint& paint, const SDL_Rect& visible, std::size_t first,
                        bool onOld) {
  wholeClip_ = clip_ = visible;
  SDL_RenderSetClipRect(renderer_, &clip_);
  // The old base's steps are this frame's first: the new one is the old with more on it.
  if (onOld) {
    const SDL_Rect whole{0, 0, target_.w, target_.h};
    if (!SDL_RectEquals(&visible, &whole)) clearScreen();  // the letterbox bars
    restoreFromBase(visible);
    below_ = base_.steps.size();
  } else {
    clearScreen();
  }
  upTo_ = first;
  drawObject(root, paint);
  upTo_ = SIZE_MAX;
  below_ = 0;
  SDL_RenderFlush(renderer_);
  base_.pixels.resize(std::size_t(pixels_->w) * pixels_->h);
  inBands(visible.y, visible.y + visible.h, visible.w, [&](int first, int last, RowScratch&) {
    for (int y = first; y < last; ++y) {
      blend::copyRow(baseRow(y) + visible.x, screenRow(y) + visible.x, visible.w);
    }
  });
  base_.steps.assign(steps_.begin(), steps_.begin() + std::ptrdiff_t(first));
  base_.screen = {pixels_, pixels_->w, pixels_->h, visible};
  base_.made = frame_;
  below_ = first;
  drawObject(root, paint);
  below_ = 0;
}

void Renderer::restoreFromBase(const SDL_Rect& part) {
  SDL_RenderFlush(renderer_);
  inBands(part.y, part.y + part.h, part.w, [&](int first, int last, RowScratch&) {
    for (int y = first; y < last; ++y) {
      blend::copyRow(screenRow(y) + part.x, baseRow(y) + part.x, part.w);
    }
  });
}

void Renderer::drawPainted(const DisplayObject& object, const Paint& parent) {
  Paint paint{parent.toPixels * object.localTransform(), parent.alpha * std::min(1.0, object.alpha)};
  if (!drawable(object, paint)) return;
  if (!paint.toPixels.invertible()) return;  // scaled to nothing
  switch (object.kind()) {
    case ObjectKind::Rect: return drawRect(static_cast<const Rect&>(object), paint);
    case ObjectKind::Image: return drawImage(static_cast<const Image&>(object), paint);
    case ObjectKind::Text: return drawText(static_cast<const Text&>(object), paint);
    case ObjectKind::Sprite: return drawSprite(static_cast<const Sprite&>(object), paint);
    case ObjectKind::Group: break;
  }
  const auto& group = static_cast<const Group&>(object);
  const SDL_Rect saved = clip_, savedWhole = wholeClip_;
  if (group.mask) {
    const MaskRect& m = *group.mask;
    if (!(m.width >= 0 && m.height >= 0 && std::isfinite(m.width + m.height + m.x + m.y))) {
      log::once("mask-size:" + describe(object), "not drawing " + describe(object) + ": its mask's size is negative or not a number");
      return;
    }
    double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
    for (double cx : {m.x - m.width / 2, m.x + m.width / 2}) {
      for (double cy : {m.y - m.height / 2, m.y + m.height / 2}) {
        Point p = paint.toPixels.apply({cx, cy});
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
      }
    }
    auto [x0, x1] = cut(minX, maxX, wholeClip_.x, wholeClip_.x + wholeClip_.w);
    auto [y0, y1] = cut(minY, maxY, wholeClip_.y, wholeClip_.y + wholeClip_.h);
    SDL_Rect within{x0, y0, x1 - x0, y1 - y0};
    if (x1 <= x0 || y1 <= y0 || !SDL_IntersectRect(&within, &saved, &clip_)) {
      clip_ = saved;
      return;  // the mask lies outside what may be drawn
    }
    wholeClip_ = within;
    SDL_RenderSetClipRect(renderer_, &clip_);
  }
  const bool pictureMask = group.mask && !group.mask->picture.empty();
  if (recording_) {
    // The group's pixels are blended over what lay beneath: where it lies, everything
    // under it and in it draws again together.
    std::uint64_t placement = 0;
    if (pictureMask) {
      const MaskRect& m = *group.mask;
      placement = hashed({paint.toPixels.a, paint.toPixels.b, paint.toPixels.c, paint.toPixels.d, paint.toPixels.tx,
                          paint.toPixels.ty, m.x, m.y, m.width, m.height}) ^ std::hash<std::string>{}(m.picture);
      record(StepKind::MaskIn, 0, {}, toFloat(wholeClip_), placement, {255, 255, 255, 255}, 0);
    }
    masksOpen_ += pictureMask;
    for (const auto& child : group.children()) drawObject(*child, paint);
    masksOpen_ -= pictureMask;
    if (pictureMask) record(StepKind::MaskOut, 0, {}, toFloat(wholeClip_), placement, {255, 255, 255, 255}, 0);
  } else {
    const Coverage* coverage = pictureMask ? coverageFor(group, paint) : nullptr;
    const std::size_t kept = coverage ? keepUnderMask(*coverage) : 0;
    for (const auto& child : group.children()) drawObject(*child, paint);
    if (coverage) blendOverKept(*coverage, kept);
  }
  if (group.mask) {
    clip_ = saved;
    wholeClip_ = savedWhole;
    SDL_RenderSetClipRect(renderer_, &clip_);
  }
}

void Renderer::fillShape(double l, double t, double w, double h, double radius, Color top, Color bottom,
                         const Paint& paint) {
  if (!(w > 0) || !(h > 0)) return;
  const Affine& m = paint.toPixels;
  bool axisAligned = std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9;
  Point a = m.apply({l, t}), b = m.apply({l + w, t + h});
  double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y), x1 = std::max(a.x, b.x), y1 = std::max(a.y, b.y);
  if (radius <= 0 && top == bottom && axisAligned) {
    SDL_Color c = vertexColor(top, paint.alpha);
    if (c.a == 0) return;
    // The whole pixels SDL fills, cut to what may be drawn.
    const double far = kFarthestPixel;
    x0 = std::clamp(x0, -far, far), y0 = std::clamp(y0, -far, far), x1 = std::clamp(x1, -far, far), y1 = std::clamp(y1, -far, far);
    const SDL_Rect whole{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
    SDL_Rect shown{}, r{};
    if (whole.w <= 0 || whole.h <= 0 || !SDL_IntersectRect(&whole, &wholeClip_, &shown)) return;
    if (recording_) {
      // Drawn without blending: what lay under it is gone.
      if (c.a == 255) noteCover(shown);
      return record(StepKind::Fill, 0, {}, toFloat(shown), 0, c, c.a == 255);
    }
    if (!SDL_IntersectRect(&shown, &clip_, &r)) return;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // Translucent fills are blended here: SDL blends a fill's pixels one by one through
    // its generic path, many times slower. Veils and dimmers (large ones) drawn by SDL
    // go through a fill picture. Told by all of the fill on screen, so a part of one
    // draws as the whole does.
    if (c.a < 255 && fillInto(c, r)) return;
    bool veil = c.a < 255 && shown.w <= target_.w && shown.h <= target_.h && 4 * shown.w * shown.h >= target_.w * target_.h;
    Picture* fill = veil ? fillPicture(c) : nullptr;
    if (fill) {
      SDL_Rect src{0, 0, r.w, r.h};
      SDL_SetTextureBlendMode(fill->texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureAlphaMod(fill->texture, c.a);
      copy(fill->texture, src, r);
    } else {
      // An opaque fill needs no blending: SDL blends every pixel of a fill in blend mode.
      if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(renderer_, &r);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    return;
  }
  if (radius <= 0 && top == bottom) {
    // A turned plain rectangle: two triangles.
    vertices_.clear();
    SDL_Color c = vertexColor(top, paint.alpha);
    for (Point corner : {Point{l, t}, Point{l + w, t}, Point{l, t + h}, Point{l + w, t + h}}) {
      Point p = m.apply(corner);
      vertices_.push_back({{float(p.x), float(p.y)}, c, {0, 0}});
    }
    drawGeometry(nullptr, vertices_.data(), 4, kQuad, 6);
    return;
  }
  double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  int pr = int(std::lround(std::clamp(radius, 0.0, std::min(w, h) / 2) * std::min({sx, sy, kFarthestPixel})));
  // A shape that fits the screen is made whole, once for its size, though a mask cuts
  // it: sliding under the mask it would be made again every frame.
  if (axisAligned && (x1 - x0 > wholeClip_.w || y1 - y0 > wholeClip_.h) && (x1 - x0 > target_.w || y1 - y0 > target_.h)) {
    // Larger than what may be drawn: only the part on screen is made, pixel for pixel.
    auto [left, right] = cut(x0, x1, wholeClip_.x, wholeClip_.x + wholeClip_.w);
    auto [upper, lower] = cut(y0, y1, wholeClip_.y, wholeClip_.y + wholeClip_.h);
    if (right <= left || lower <= upper) return;
    if (m.d < 0) std::swap(top, bottom);  // upside down; a shape is the same mirrored sideways
    int pw = int(std::lround(std::min(x1 - x0, kFarthestPixel))), ph = int(std::lround(std::min(y1 - y0, kFarthestPixel)));
    SDL_Rect window{int(std::lround(left - x0)), int(std::lround(upper - y0)), right - left, lower - upper};
    if (Picture* picture = shapePicture({pw, ph, pr, 0, 0, window}, top, bottom)) {
      SDL_SetTextureColorMod(picture->texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(picture->texture, vertexColor(Color{}, paint.alpha).a);
      SDL_Rect dst{left, upper, window.w, window.h};
      if (recording_) return record(StepKind::Picture, serialOf(picture->texture), {0, 0, window.w, window.h}, toFloat(dst), 0, vertexColor(Color{}, paint.alpha), 0);
      copy(picture->texture, {0, 0, window.w, window.h}, dst);
    }
    return;
  }
  int pw = std::clamp(int(std::lround(std::min(w * sx, kFarthestPixel))), 1, largestSide());
  int ph = std::clamp(int(std::lround(std::min(h * sy, kFarthestPixel))), 1, largestSide());
  if (Picture* picture = shapePicture({pw, ph, pr, 0, 0, {0, 0, pw, ph}}, top, bottom)) {
    texturedQuad(*picture, l, t, w, h, {0, 0, 1, 1}, Color{}, paint);
  }
}

bool Renderer::fillInto(SDL_Color c, const SDL_Rect& r) {
  if (!pixels_ || SDL_GetRenderTarget(renderer_)) return false;
  SDL_Rect within{}, target{0, 0, pixels_->w, pixels_->h}, visible{};
  if (!SDL_IntersectRect(&clip_, &target, &within) || !SDL_IntersectRect(&r, &within, &visible)) return true;
  SDL_RenderFlush(renderer_);  // what SDL drew before lies under this
  const Uint32 colour = Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b;
  inBands(visible.y, visible.y + visible.h, visible.w, [&](int first, int last, RowScratch&) {
    for (int y = first; y < last; ++y) blend::fillRow(screenRow(y) + visible.x, visible.w, colour, c.a);
  });
  return true;
}

Renderer::Picture* Renderer::fillPicture(SDL_Color color) {
  std::uint32_t key = std::uint32_t(color.r) << 16 | std::uint32_t(color.g) << 8 | color.b;
  if (Picture* picture = fills_.find(key, frame_); picture && picture->w >= target_.w && picture->h >= target_.h) {
    return picture;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, target_.w, target_.h, 32, SDL_PIXELFORMAT_RGB888);
  if (!surface) return nullptr;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, color.r, color.g, color.b));
  Picture picture = pictureOf(surface, SDL_BLENDMODE_NONE);
  SDL_FreeSurface(surface);
  if (!picture.texture) return nullptr;
  if (Picture* old = fills_.find(key, frame_)) old->release();
  return &fills_.add(key, picture, frame_);
}

Renderer::Picture* Renderer::shapePicture(const ShapeKey& wanted, Color top, Color bottom) {
  auto pack = [this](Color c) {
    SDL_Color v = vertexColor(c, 1);
    return std::uint32_t(v.r) << 24 | std::uint32_t(v.g) << 16 | std::uint32_t(v.b) << 8 | v.a;
  };
  ShapeKey key = wanted;
  key.top = pack(top);
  key.bottom = pack(bottom);
  if (Picture* picture = shapes_.find(key, frame_)) return picture;
  SDL_Surface* surface = shapeSurface(key.w, key.h, key.radius, top, bottom, key.window);
  if (!surface) return nullptr;
  bool opaque = key.radius == 0 && top.a >= 1 && bottom.a >= 1;
  Picture picture = pictureOf(surface, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_FreeSurface(surface);
  if (!picture.texture) return nullptr;
  return &shapes_.add(key, picture, frame_);
}

SDL_Surface* Renderer::shapeSurface(int w, int h, int radius, Color top, Color bottom, SDL_Rect window,
                                    Uint32 format) const {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, window.w, window.h, 32, format);
  if (!surface) return nullptr;
  // Only the pixels near a rounded corner are partly covered; the rest of a row inside
  // the shape is its colour, outside it clear.
  const int x0 = std::clamp(-window.x, 0, window.w), x1 = std::clamp(w - window.x, x0, window.w);
  for (int wy = 0; wy < window.h; ++wy) {
    int y = window.y + wy;
    auto* row = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(surface->pixels) + wy * surface->pitch);
    SDL_Color c = vertexColor(mix(top, bottom, h > 1 ? std::clamp(double(y) / (h - 1), 0.0, 1.0) : 0), 1);
    const Uint32 clear = SDL_MapRGBA(surface->format, c.r, c.g, c.b, 0);
    const bool inside = y >= 0 && y < h;
    std::fill(row, row + window.w, clear);
    if (!inside) continue;
    std::fill(row + x0, row + x1, SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a));
    if (radius <= 0 || (y >= radius && y < h - radius)) continue;
    auto corner = [&](int from, int to) {
      for (int x = std::max(from, 0); x < std::min(to, w); ++x) {
        const int wx = x - window.x;
        if (wx < 0 || wx >= window.w) continue;
        // Distance outside the rounded box, for a one-pixel soft edge.
        double px = x + 0.5, py = y + 0.5;
        double qx = std::max({radius - px, px - (w - radius), 0.0});
        double qy = std::max({radius - py, py - (h - radius), 0.0});
        double outside = std::hypot(qx, qy) - radius;
        double coverage = std::clamp(0.5 - outside, 0.0, 1.0);
        row[wx] = SDL_MapRGBA(surface->format, c.r, c.g, c.b, Uint8(std::lround(c.a * coverage)));
      }
    };
    corner(0, radius);
    corner(std::max(w - radius, radius), w);
  }
  return surface;
}

void Renderer::strokeShape(double l, double t, double w, double h, double radius, double width, Color color,
                           const Paint& paint) {
  if (!(width > 0) || color.a <= 0 || !std::isfinite(width)) return;
  double half = width / 2;
  auto outer = outline(l - half, t - half, w + width, h + width, radius > 0 ? radius + half : 0, radius > 0);
  auto inner = outline(l + half, t + half, std::max(0.0, w - width), std::max(0.0, h - width),
                       radius > 0 ? std::max(0.0, radius - half) : 0, radius > 0);
  if (outer.size() != inner.size()) return;
  vertices_.clear();
  indices_.clear();
  SDL_Color c = vertexColor(color, paint.alpha);
  for (std::size_t i = 0; i < outer.size(); ++i) {
    for (Point local : {outer[i], inner[i]}) {
      Point p = paint.toPixels.apply(local);
      vertices_.push_back({{float(p.x), float(p.y)}, c, {0, 0}});
    }
  }
  int n = int(outer.size());
  for (int i = 0; i < n; ++i) {
    int a = 2 * i, b = 2 * i + 1, c2 = 2 * ((i + 1) % n), d = c2 + 1;
    indices_.insert(indices_.end(), {a, c2, b, b, c2, d});
  }
  drawGeometry(nullptr, vertices_.data(), int(vertices_.size()), indices_.data(), int(indices_.size()));
}

void Renderer::drawGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices,
                            int indexCount) {
  if (recording_) {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    std::vector<double> where;
    where.reserve(std::size_t(count) * 5 + 1);
    for (int i = 0; i < count; ++i) {
      const SDL_Vertex& v = vertices[i];
      minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
      minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
      where.insert(where.end(), {v.position.x, v.position.y, v.tex_coord.x, v.tex_coord.y,
                                 double(Uint32(v.color.r) << 24 | Uint32(v.color.g) << 16 | Uint32(v.color.b) << 8 | v.color.a)});
    }
    where.push_back(indexCount);
    if (count > 0) {
      record(StepKind::Triangles, texture ? serialOf(texture) : 0, {}, {minX, minY, maxX - minX, maxY - minY},
             hashed(where), {255, 255, 255, 255}, 0);
    }
    return;
  }
  // SDL's software triangles are clipped to the clip rectangle as they are filled; the
  // ones that cannot touch it are not handed over at all.
  std::vector<int>& kept = keptIndices_;
  kept.clear();
  bool far = false;
  for (int i = 0; i + 2 < indexCount; i += 3) {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (int j = 0; j < 3; ++j) {
      const SDL_FPoint& p = vertices[indices[i + j]].position;
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    if (maxX <= clip_.x || maxY <= clip_.y || minX >= clip_.x + clip_.w || minY >= clip_.y + clip_.h) continue;
    if (std::max({-minX, -minY, maxX, maxY}) > kFarthestPixel) {
      far = true;
      continue;
    }
    kept.insert(kept.end(), {indices[i], indices[i + 1], indices[i + 2]});
  }
  if (far) log::once("draw-far", "not drawing a turned picture that reaches millions of pixels off the screen");
  if (!kept.empty()) SDL_RenderGeometry(renderer_, texture, vertices, count, kept.data(), int(kept.size()));
}

void Renderer::copyClipped(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst) {
  if (src.w <= 0 || src.h <= 0 || !(dst.w > 0) || !(dst.h > 0)) return;
  double right = double(dst.x) + dst.w, bottom = double(dst.y) + dst.h;
  if (right <= clip_.x || bottom <= clip_.y || dst.x >= clip_.x + clip_.w || dst.y >= clip_.y + clip_.h) return;
  // The software renderer draws a float rectangle as its truncated whole pixels: inside
  // the clip rectangle the copy goes as it is.
  bool inside = dst.x >= clip_.x && dst.y >= clip_.y && std::trunc(dst.x) + std::trunc(dst.w) <= clip_.x + clip_.w &&
                std::trunc(dst.y) + std::trunc(dst.h) <= clip_.y + clip_.h;
  if (inside) {
    // As the software renderer places it: the truncated whole pixels.
    SDL_Rect whole{int(dst.x), int(dst.y), std::max(1, int(dst.w)), std::max(1, int(dst.h))};
    if (!blendInto(texture, src, whole)) SDL_RenderCopyF(renderer_, texture, &src, &dst);
    return;
  }
  // Cut by the clip rectangle: blended here, each pixel from the texel it shows drawn
  // whole, so a part of the screen drawn again matches the rest.
  if (std::max({std::abs(dst.x), std::abs(dst.y), dst.w, dst.h}) < float(kFarthestPixel)) {
    SDL_Rect whole{int(dst.x), int(dst.y), std::max(1, int(dst.w)), std::max(1, int(dst.h))};
    if (blendInto(texture, src, whole)) return;
  }
  auto [x0, x1] = cut(dst.x, right, clip_.x, clip_.x + clip_.w);
  auto [y0, y1] = cut(dst.y, bottom, clip_.y, clip_.y + clip_.h);
  Span columns[3], rows[3];
  int nx = spans(src.x, src.w, dst.x, dst.w, x0, x1, columns);
  int ny = spans(src.y, src.h, dst.y, dst.h, y0, y1, rows);
  for (int i = 0; i < nx; ++i) {
    for (int j = 0; j < ny; ++j) {
      SDL_Rect s{columns[i].src, rows[j].src, columns[i].srcLength, rows[j].srcLength};
      SDL_Rect d{columns[i].dst, rows[j].dst, columns[i].dstLength, rows[j].dstLength};
      if (d.w > 0 && d.h > 0) copy(texture, s, d);
    }
  }
}

SDL_Texture* Renderer::copyOf(SDL_Texture* texture, const SDL_Rect* src, int w, int h, int flip, SDL_Color tint,
                              Uint32 format) {
  if (format == SDL_PIXELFORMAT_UNKNOWN) SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
  SDL_Texture* copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (!copy || SDL_SetRenderTarget(renderer_, copy) != 0) {
    log::once("texture-copy", std::string("pictures are drawn the slow way: no texture to draw into (") + SDL_GetError() + ")");
    if (copy) SDL_DestroyTexture(copy);
    return nullptr;
  }
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &mode);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  if (flip) {
    SDL_RenderCopyEx(renderer_, texture, src, nullptr, 0, nullptr, SDL_RendererFlip(flip));
  } else {
    SDL_RenderCopy(renderer_, texture, src, nullptr);
  }
  SDL_SetTextureBlendMode(texture, mode);
  if (software_) {
    // Read back once into a texture whose pixels can be blended from.
    void* pixels = nullptr;
    int pitch = 0;
    SDL_Texture* readable = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (readable && SDL_LockTexture(readable, nullptr, &pixels, &pitch) == 0) {
      bool read = SDL_RenderReadPixels(renderer_, nullptr, format, pixels, pitch) == 0;
      SDL_UnlockTexture(readable);
      if (read) std::swap(copy, readable);
    }
    if (readable) SDL_DestroyTexture(readable);
  }
  SDL_SetRenderTarget(renderer_, previous);
  SDL_RenderSetClipRect(renderer_, &clip_);
  SDL_SetTextureBlendMode(copy, mode);
  return numbered(copy);
}

SDL_Texture* Renderer::textureOf(SDL_Surface* surface) {
  if (software_) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, surface->format->format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    if (texture && SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) == 0) return numbered(texture);
    if (texture) SDL_DestroyTexture(texture);
  }
  return numbered(SDL_CreateTextureFromSurface(renderer_, surface));
}

SDL_Texture* Renderer::numbered(SDL_Texture* texture) {
  if (texture) SDL_SetTextureUserData(texture, reinterpret_cast<void*>(std::uintptr_t(nextSerial_++)));
  return texture;
}

void Renderer::copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst) {
  if (blendInto(texture, src, dst)) return;
  SDL_RenderCopy(renderer_, texture, &src, &dst);
}

Renderer::Readable Renderer::readable(SDL_Texture* texture) {
  Readable r;
  if (!pixels_ || SDL_GetRenderTarget(renderer_)) return r;
  Uint32 format = 0;
  int access = 0;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  Uint8 red = 0, green = 0, blue = 0;
  if (SDL_QueryTexture(texture, &format, &access, &r.w, &r.h) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
      !ourLayout(format) || SDL_GetTextureBlendMode(texture, &mode) != 0 ||
      SDL_GetTextureColorMod(texture, &red, &green, &blue) != 0 || SDL_GetTextureAlphaMod(texture, &r.fade) != 0) {
    return r;
  }
  r.tint = {red, green, blue, 255};
  // A picture without alpha is opaque, however it is blended.
  r.opaque = format == SDL_PIXELFORMAT_RGB888;
  r.blend = mode == SDL_BLENDMODE_BLEND || (r.opaque && mode == SDL_BLENDMODE_NONE);
  if (!r.blend) return r;
  SDL_RenderFlush(renderer_);  // what SDL drew before lies under this
  if (SDL_LockTexture(texture, nullptr, &r.pixels, &r.pitch) != 0) r.pixels = nullptr;
  return r;
}

bool Renderer::blendInto(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst) {
  if (!pixels_ || SDL_GetRenderTarget(renderer_) || src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return false;
  if (src.x < 0 || src.y < 0) return false;
  SDL_ScaleMode scale = SDL_ScaleModeNearest;
  SDL_GetTextureScaleMode(texture, &scale);
  const bool smooth = scale != SDL_ScaleModeNearest;
  Readable from = readable(texture);
  if (!from.pixels) return false;
  if (!from.blend || src.x + src.w > from.w || src.y + src.h > from.h) {
    SDL_UnlockTexture(texture);
    return false;
  }
  SDL_Rect within{}, target{0, 0, pixels_->w, pixels_->h}, visible{};
  if (SDL_IntersectRect(&clip_, &target, &within) && SDL_IntersectRect(&dst, &within, &visible)) {
    // Stretched as SDL stretches: the texel under each pixel, stepped in 16.16 fixed point.
    const std::int64_t stepX = (std::int64_t(src.w) << 16) / dst.w, stepY = (std::int64_t(src.h) << 16) / dst.h;
    const bool plain = src.w == dst.w && src.h == dst.h;
    std::vector<int>& columns = columnBuffer_;
    if (!plain && !smooth) {
      columns.resize(std::size_t(visible.w));
      for (int x = 0; x < visible.w; ++x) {
        columns[std::size_t(x)] = src.x + std::min(int(blend::centreOf(visible.x - dst.x + x, stepX) >> 16), src.w - 1);
      }
    }
    if (!plain && smooth) smoothColumns_.plan(visible.x - dst.x, visible.w, stepX, src.w);
    auto line = [&](int texelRow) {
      return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from.pixels) + (src.y + texelRow) * from.pitch) + src.x;
    };
    // Tinted as SDL tints each texel it blends.
    const bool tinted = (from.tint.r & from.tint.g & from.tint.b) != 255;
    // A picture without alpha is copied, or faded over what is there.
    auto put = [&](Uint32* out, const Uint32* pixels, int n, std::vector<Uint32>& scratch) {
      if (tinted && n > 0) {
        scratch.resize(std::size_t(n));
        blend::copyRow(scratch.data(), pixels, n);
        blend::tintRow(scratch.data(), n, from.tint.r, from.tint.g, from.tint.b);
        pixels = scratch.data();
      }
      if (!from.opaque) {
        blend::visible(out, pixels, n, from.fade);
      } else if (from.fade == 255) {
        blend::opaqueRow(out, pixels, n);
      } else {
        blend::row(out, pixels, n, from.fade, 0xFF000000u);
      }
    };
    inBands(visible.y, visible.y + visible.h, visible.w, [&](int firstRow, int lastRow, RowScratch& scratch) {
      std::vector<Uint32>& row = scratch.row;
      row.resize(std::size_t(visible.w));
      int gathered = -1;  // the texel row the row buffer holds
      for (int y = firstRow; y < lastRow; ++y) {
        const int dy = y - dst.y;
        auto* out = screenRow(y) + visible.x;
        if (!plain && smooth) {
          // Smoothed as SDL smooths: between the four texels around the pixel's centre.
          const std::int64_t fy = blend::betweenOf(dy, stepY, src.h);
          const int y0 = int(fy >> 16);
          blend::Run made = blend::smoothRow(row.data(), line(y0), line(std::min(y0 + 1, src.h - 1)),
                                             Uint32(fy >> 8) & 0xFF, smoothColumns_, from.opaque);
          put(out + made.first, row.data() + made.first, made.last - made.first, scratch.tinted);
          continue;
        }
        int sy = plain ? dy : std::min(int(blend::centreOf(dy, stepY) >> 16), src.h - 1);
        const Uint32* source = line(sy) + (visible.x - dst.x);
        if (!plain) {
          if (sy != gathered) {
            blend::gatherRow(row.data(), line(sy) - src.x, columns.data(), visible.w);
            gathered = sy;
          }
          source = row.data();
        }
        put(out, source, visible.w, scratch.tinted);
      }
    });
  }
  SDL_UnlockTexture(texture);
  return true;
}

SDL_Texture* Renderer::stretchedCopy(SDL_Texture* texture, const SDL_Rect& src, int w, int h, SDL_Color tint,
                                     Uint32 toFormat) {
  if (!software_ || w <= 0 || h <= 0 || src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0) return nullptr;
  Uint32 format = 0;
  int access = 0, tw = 0, th = 0;
  if (SDL_QueryTexture(texture, &format, &access, &tw, &th) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
      !ourLayout(format) || src.x + src.w > tw || src.y + src.h > th) {
    return nullptr;
  }
  if (toFormat == SDL_PIXELFORMAT_UNKNOWN) toFormat = format;
  if (!ourLayout(toFormat)) return nullptr;
  const bool opaque = format == SDL_PIXELFORMAT_RGB888;
  const Uint32 alpha = opaque ? 0xFF000000u : 0;
  Locked from, to;
  SDL_Texture* copy = lockedCopy(texture, toFormat, w, h, from, to);
  if (!copy) return nullptr;
  SDL_ScaleMode scale = SDL_ScaleModeNearest;
  SDL_GetTextureScaleMode(texture, &scale);
  const std::int64_t stepX = (std::int64_t(src.w) << 16) / w, stepY = (std::int64_t(src.h) << 16) / h;
  // At its own size a picture is copied as it is, whatever its scale mode, as SDL does.
  const bool plain = w == src.w && h == src.h;
  const bool smooth = !plain && scale != SDL_ScaleModeNearest;
  const bool tinted = (tint.r & tint.g & tint.b & tint.a) != 255;
  auto line = [&](int texelRow) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from.pixels) + (src.y + texelRow) * from.pitch) + src.x;
  };
  if (smooth) smoothColumns_.plan(0, w, stepX, src.w);
  inBands(0, h, w, [&](int first, int last, RowScratch&) {
    for (int y = first; y < last; ++y) {
      auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to.pixels) + y * to.pitch);
      if (plain) {
        if (opaque) {
          blend::opaqueRow(out, line(y), w);
        } else {
          blend::copyRow(out, line(y), w);
        }
      } else if (smooth) {
        const std::int64_t fy = blend::betweenOf(y, stepY, src.h);
        const int y0 = int(fy >> 16);
        blend::Run made =
            blend::smoothRow(out, line(y0), line(std::min(y0 + 1, src.h - 1)), Uint32(fy >> 8) & 0xFF, smoothColumns_, opaque);
        // What the stretch leaves clear is clear in the copy.
        std::fill(out, out + made.first, 0u);
        std::fill(out + made.last, out + w, 0u);
      } else {
        // The same texels as SDL picks for this stretch.
        const Uint32* texels = line(std::min(int(blend::centreOf(y, stepY) >> 16), src.h - 1));
        for (int i = 0; i < w; ++i) out[i] = texels[std::min(int(blend::centreOf(i, stepX) >> 16), src.w - 1)] | alpha;
      }
      // Stretched first, then tinted and faded, as SDL does.
      if (tinted) blend::tintRow(out, w, tint.r, tint.g, tint.b, tint.a);
    }
  });
  return madeCopy(texture, copy);
}

SDL_Texture* Renderer::lockedCopy(SDL_Texture* texture, Uint32 format, int w, int h, Locked& from, Locked& to) {
  SDL_Texture* copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (!copy || SDL_LockTexture(copy, nullptr, &to.pixels, &to.pitch) != 0) {
    if (copy) SDL_DestroyTexture(copy);
    return nullptr;
  }
  SDL_RenderFlush(renderer_);  // the texture may be in SDL's queue still
  if (SDL_LockTexture(texture, nullptr, &from.pixels, &from.pitch) != 0) {
    SDL_UnlockTexture(copy);
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  return copy;
}

SDL_Texture* Renderer::madeCopy(SDL_Texture* texture, SDL_Texture* copy) {
  SDL_UnlockTexture(texture);
  SDL_UnlockTexture(copy);
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &mode);
  SDL_SetTextureBlendMode(copy, mode);
  SDL_ScaleMode scale = SDL_ScaleModeNearest;
  SDL_GetTextureScaleMode(texture, &scale);
  SDL_SetTextureScaleMode(copy, scale);
  return numbered(copy);
}

bool Renderer::turnedInto(SDL_Texture* texture, const SDL_Rect& src, const Affine& toPixels, double l, double t, double w,
                          double h, const Point corners[4], SDL_Color tint) {
  if (!pixels_ || SDL_GetRenderTarget(renderer_) || src.w <= 0 || src.h <= 0 || !(w > 0) || !(h > 0)) return false;
  if (!toPixels.invertible()) return true;
  double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
  for (int i = 0; i < 4; ++i) {
    minX = std::min(minX, corners[i].x), maxX = std::max(maxX, corners[i].x);
    minY = std::min(minY, corners[i].y), maxY = std::max(maxY, corners[i].y);
  }
  SDL_Rect within{}, target{0, 0, pixels_->w, pixels_->h};
  if (!SDL_IntersectRect(&clip_, &target, &within)) return true;
  auto [x0, x1] = cut(minX, maxX, within.x, within.x + within.w);
  auto [y0, y1] = cut(minY, maxY, within.y, within.y + within.h);
  if (x1 <= x0 || y1 <= y0) return true;
  Readable from = readable(texture);
  if (!from.pixels) return false;
  if (src.x < 0 || src.y < 0 || src.x + src.w > from.w || src.y + src.h > from.h) {
    SDL_UnlockTexture(texture);
    return false;
  }
  // From a pixel to the texel under it: back to the picture's own units, then to texels.
  const Affine back = toPixels.inverse();
  const double ku = src.w / w, kv = src.h / h;
  const double du = back.a * ku, dv = back.b * kv;  // per pixel to the right
  const Uint32 alpha = from.opaque ? 0xFF000000u : 0;
  const auto* texels = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from.pixels) + src.y * from.pitch) + src.x;
  // Where its rows show anything: the pixels before and after, clear, are not sampled.
  const blend::ClearEdges* edges = nullptr;
  if (const std::uint64_t serial = serialOf(texture); serial && !from.opaque) {
    auto [it, fresh] = turnedEdges_.try_emplace({serial, src.x, src.y, src.w, src.h});
    if (fresh) it->second.edges.measure(texels, from.pitch / 4, src.w, src.h);
    it->second.lastUsed = frame_;
    edges = &it->second.edges;
  }
  // Each row is worked out from the picture's own left edge, not the clip's, so a pixel
  // takes the same texel however much of the row a pass draws.
  const int left = int(std::max(std::floor(minX), double(x0) - 2048));
  inBands(y0, y1, x1 - x0, [&](int firstRow, int lastRow, RowScratch& scratch) {
    std::vector<Uint32>& row = scratch.row;
    for (int y = firstRow; y < lastRow; ++y) {
      Point q = back.apply({left + 0.5, y + 0.5});
      double u0 = (q.x - l) * ku, v0 = (q.y - t) * kv;  // at the row's first pixel
      // The pixels whose texel lies inside the picture: where 0 <= u < src.w and 0 <= v < src.h.
      double lo = 0, hi = std::ceil(maxX) + 1 - left;
      auto keep = [&](double start, double step, double size) {
        if (std::abs(step) < 1e-12) {
          if (start < 0 || start >= size) hi = lo;
          return;
        }
        double a = (0 - start) / step, b = (size - start) / step;
        if (a > b) std::swap(a, b);
        lo = std::max(lo, std::ceil(a - 1e-9)), hi = std::min(hi, std::ceil(b - 1e-9));
      };
      keep(u0, du, src.w);
      keep(v0, dv, src.h);
      lo = std::max(lo, double(x0 - left)), hi = std::min(hi, double(x1 - left));
      if (hi <= lo) continue;
      int first = int(lo), count = int(hi - lo);
      constexpr double kOne = 4294967296.0;  // 32.32 fixed point
      const std::int64_t startU = std::llround(u0 * kOne), startV = std::llround(v0 * kOne);
      const std::int64_t stepU = std::llround(du * kOne), stepV = std::llround(dv * kOne);
      blend::NearTurn near;
      const bool fits = blend::nearTurn(startU, startV, stepU, stepV, first + count, src.h, from.pitch / 4, near);
      if (fits && edges) {
        const blend::Run shown = blend::shownTurned(near, src.w, src.h, *edges, first, count);
        first += shown.first, count = shown.last - shown.first;
        if (count <= 0) continue;
      }
      row.resize(std::size_t(count));
      if (fits) {
        blend::sampleTurnedNear(row.data(), texels, from.pitch / 4, src.w, src.h, near, first, count, alpha);
      } else {
        blend::sampleTurned(row.data(), texels, from.pitch / 4, src.w, src.h, startU, startV, stepU, stepV, first, count, alpha);
      }
      if ((tint.r & tint.g & tint.b) != 255) blend::tintRow(row.data(), count, tint.r, tint.g, tint.b);
      auto* out = screenRow(y) + left + first;
      blend::visible(out, row.data(), count, from.fade);
    }
  });
  SDL_UnlockTexture(texture);
  return true;
}

SDL_Texture* Renderer::mirroredTexture(Picture& picture, int flip) {
  SDL_Texture*& slot = picture.mirrored[flip - 1];
  if (!slot) slot = mirroredCopy(picture.texture, flip);
  if (!slot) slot = copyOf(picture.texture, nullptr, picture.w, picture.h, flip, {255, 255, 255, 255});
  return slot;
}

SDL_Texture* Renderer::mirroredCopy(SDL_Texture* texture, int flip) {
  if (!software_) return nullptr;
  Uint32 format = 0;
  int access = 0, w = 0, h = 0;
  if (SDL_QueryTexture(texture, &format, &access, &w, &h) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
      !ourLayout(format)) {
    return nullptr;
  }
  Locked from, to;
  SDL_Texture* copy = lockedCopy(texture, format, w, h, from, to);
  if (!copy) return nullptr;
  inBands(0, h, w, [&](int first, int last, RowScratch&) {
    for (int y = first; y < last; ++y) {
      const int sy = flip & SDL_FLIP_VERTICAL ? h - 1 - y : y;
      const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from.pixels) + std::size_t(sy) * from.pitch);
      auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to.pixels) + std::size_t(y) * to.pitch);
      if (flip & SDL_FLIP_HORIZONTAL) {
        std::reverse_copy(in, in + w, out);
      } else {
        blend::copyRow(out, in, w);
      }
    }
  });
  return madeCopy(texture, copy);
}

SDL_Texture* Renderer::stretchedTexture(Picture& picture, SDL_Texture* texture, const Stretch& key) {
  // Asked for by the pass that decides how the frame draws (the pass over the tree, when
  // there is one); the passes drawing its parts take what it decided.
  if (pixels_ && !recording_) {
    auto it = picture.stretched.find(key);
    return it != picture.stretched.end() ? it->second.texture : nullptr;
  }
  auto [it, fresh] = picture.stretched.try_emplace(key);
  Stretched& copy = it->second;
  bool again = !fresh && copy.lastAsked + 1 >= frame_;
  copy.lastAsked = frame_;
  // A scene's second frame would make every copy its pictures need at once: beyond two
  // screens' worth of pixels a frame, the rest wait for the frames after.
  const double pixels = double(key.toW) * key.toH;
  const bool room = copiedPixels_ == 0 || copiedPixels_ + pixels <= 2.0 * target_.w * target_.h;
  if (!copy.texture && again && room) {
    copiedPixels_ += pixels;
    SDL_Rect src{key.x, key.y, key.w, key.h};
    copy.texture = stretchedCopy(texture, src, key.toW, key.toH, {key.r, key.g, key.b, key.a}, key.format);
    if (!copy.texture) copy.texture = copyOf(texture, &src, key.toW, key.toH, 0, {key.r, key.g, key.b, key.a}, key.format);
  }
  return copy.texture;
}

void Renderer::forgetStretches(Picture& picture) {
  // Sizes a tween passes through are forgotten first: they were asked for longest ago.
  // What this frame drew stays, however many ways it drew one picture (a board of coins
  // tinted each its own way).
  constexpr std::uint64_t kKeptFrames = 30;
  for (auto it = picture.stretched.begin(); it != picture.stretched.end();) {
    Stretched& copy = it->second;
    bool stale = copy.texture ? copy.lastAsked + kKeptFrames < frame_ : copy.lastAsked + 1 < frame_;
    if (!stale) {
      ++it;
      continue;
    }
    if (copy.texture) SDL_DestroyTexture(copy.texture);
    it = picture.stretched.erase(it);
  }
  while (picture.stretched.size() > kMostStretches) {
    auto oldest = std::min_element(picture.stretched.begin(), picture.stretched.end(),
                                   [](auto& a, auto& b) { return a.second.lastAsked < b.second.lastAsked; });
    if (oldest->second.lastAsked == frame_) break;
    if (oldest->second.texture) SDL_DestroyTexture(oldest->second.texture);
    picture.stretched.erase(oldest);
  }
}

Renderer::TurnedSource Renderer::turnedSource(Picture& picture, const Affine& toPixels, double w, double h,
                                              const SDL_Rect& part, SDL_Color tint) {
  if (!pixels_ || part.x < 0 || part.y < 0 || part.w <= 0 || part.h <= 0) return {picture.texture, part};
  // Pixels per texel along the picture's own sides.
  const double across = std::hypot(toPixels.a, toPixels.b) * w / part.w, down = std::hypot(toPixels.c, toPixels.d) * h / part.h;
  constexpr double kShrunk = 0.8;
  const bool shrunk = across < kShrunk && down < kShrunk;
  const bool tinted = (tint.r & tint.g & tint.b) != 255;
  if (!shrunk && (!tinted || double(part.w) * part.h > 2.0 * target_.w * target_.h)) return {picture.texture, part};
  const int toW = shrunk ? std::max(1, int(std::lround(part.w * across))) : part.w;
  const int toH = shrunk ? std::max(1, int(std::lround(part.h * down))) : part.h;
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  SDL_QueryTexture(picture.texture, &format, nullptr, nullptr, nullptr);
  // Stretched, then tinted: each texel as turning would tint it.
  const Uint8 r = tinted ? tint.r : 255, g = tinted ? tint.g : 255, b = tinted ? tint.b : 255;
  const Stretch key{0, part.x, part.y, part.w, part.h, toW, toH, r, g, b, 255, format};
  if (SDL_Texture* copy = stretchedTexture(picture, picture.texture, key)) return {copy, {0, 0, toW, toH}, tinted};
  return {picture.texture, part};
}

void Renderer::texturedQuad(Picture& picture, double l, double t, double w, double h, SDL_FRect uv, Color color,
                            const Paint& paint) {
  picture.lastDraw = frame_;
  SDL_Color c = vertexColor(color, paint.alpha);
  const Affine& m = paint.toPixels;
  const bool upright = std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9;
  if (recording_ && !upright) {
    const Point corners[4] = {m.apply({l, t}), m.apply({l + w, t}), m.apply({l, t + h}), m.apply({l + w, t + h})};
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
    for (const Point& p : corners) {
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(picture.texture, &scale);
    const std::uint64_t shape = hashed({corners[0].x, corners[0].y, corners[1].x, corners[1].y, corners[2].x,
                                        corners[2].y, uv.x, uv.y, uv.w, uv.h});
    const SDL_Rect part{int(std::lround(uv.x * picture.w)), int(std::lround(uv.y * picture.h)),
                        int(std::lround(uv.w * picture.w)), int(std::lround(uv.h * picture.h))};
    const TurnedSource from = turnedSource(picture, m, w, h, part, c);
    return record(StepKind::Picture, serialOf(from.texture), from.part,
                  {float(minX), float(minY), float(maxX - minX), float(maxY - minY)}, shape, c,
                  Uint8(picture.opaque | scale << 1));
  }
  if (upright) {
    SDL_Rect src{int(std::lround(uv.x * picture.w)), int(std::lround(uv.y * picture.h)), int(std::lround(uv.w * picture.w)),
                 int(std::lround(uv.h * picture.h))};
    Point a = m.apply({l, t}), b = m.apply({l + w, t + h});
    SDL_FRect dst{float(std::min(a.x, b.x)), float(std::min(a.y, b.y)), float(std::abs(b.x - a.x)), float(std::abs(b.y - a.y))};
    int flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_Texture* texture = picture.texture;
    int mirror = flip;
    if (flip) {
      if (SDL_Texture* mirrored = mirroredTexture(picture, flip)) {
        if (flip & SDL_FLIP_HORIZONTAL) src.x = picture.w - src.x - src.w;
        if (flip & SDL_FLIP_VERTICAL) src.y = picture.h - src.y - src.h;
        texture = mirrored;
        flip = 0;
      }
    }
    // What SDL draws: the truncated whole pixels. Stretched or tinted the same way frame
    // after frame, and not much larger than the screen, the picture is drawn from a copy
    // made that way, cut like any other. An opaque picture has no alpha to fade in a copy;
    // unfaded, it is copied fastest from pixels laid out as the target's are.
    int toW = int(std::min(dst.w, 1e6f)), toH = int(std::min(dst.h, 1e6f));
    bool screenSized = double(toW) * toH <= 2.0 * target_.w * target_.h;
    SDL_Color baked{c.r, c.g, c.b, picture.opaque ? Uint8(255) : c.a};
    bool tinted = baked.r != 255 || baked.g != 255 || baked.b != 255 || baked.a != 255;
    bool stretched = toW != src.w || toH != src.h;
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    // Blended here, a picture is tinted and faded as it is drawn, from pixels of either
    // layout: only its stretch is worth a copy.
    bool blendedHere = pixels_ && !SDL_GetRenderTarget(renderer_);
    bool toTarget = !blendedHere && picture.opaque && c.a == 255 && !SDL_GetRenderTarget(renderer_) && format != targetFormat_;
    if (toTarget) format = targetFormat_;
    if (blendedHere) {
      baked = {255, 255, 255, 255};
      tinted = false;
      // A playing sheet shows each frame for a few frames only: a large frame is not worth
      // a stretched copy (small ones, coins and icons, are kept one per frame).
      if (!picture.opaque && playing_ && toW * toH > 160 * 160) stretched = false;
    }
    if (!flip && screenSized && toW > 0 && toH > 0 && (stretched || tinted || toTarget)) {
      Stretch key{mirror, src.x, src.y, src.w, src.h, toW, toH, baked.r, baked.g, baked.b, baked.a, format};
      SDL_Texture* prepared = stretchedTexture(picture, texture, key);
      if (prepared && !blendedHere) {
        c = {255, 255, 255, picture.opaque ? c.a : Uint8(255)};
      } else if (!prepared && stretched && tinted) {
        // Fading or tinted anew each frame at one size: at least the stretch is kept.
        key.r = key.g = key.b = key.a = 255;
        prepared = stretchedTexture(picture, texture, key);
      }
      if (prepared) {
        texture = prepared;
        src = {0, 0, toW, toH};
        dst.w = float(toW);
        dst.h = float(toH);
      }
    }
    const bool blended = !(picture.opaque && c.a == 255);
    SDL_SetTextureBlendMode(texture, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    if (recording_) {
      // As it will draw: from a prepared copy once there is one, which may round a pixel
      // otherwise than the picture drawn straight.
      SDL_ScaleMode scale = SDL_ScaleModeNearest;
      SDL_GetTextureScaleMode(texture, &scale);
      // Copied without blending over its truncated whole pixels (see copyClipped).
      if (!blended && !flip) noteCover({int(dst.x), int(dst.y), int(dst.w), int(dst.h)});
      return record(StepKind::Picture, serialOf(texture), src, dst, hashed({dst.x, dst.y, dst.w, dst.h}), c,
                    Uint8(blended | scale << 1 | flip << 3));
    }
    if (flip) {
      SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
    } else {
      copyClipped(texture, src, dst);
    }
    return;
  }
  SDL_SetTextureBlendMode(picture.texture, picture.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(picture.texture, 255);
  const Point corners[4] = {{l, t}, {l + w, t}, {l, t + h}, {l + w, t + h}};
  {
    Point onScreen[4];
    for (int i = 0; i < 4; ++i) onScreen[i] = m.apply(corners[i]);
    const SDL_Rect part{int(std::lround(uv.x * picture.w)), int(std::lround(uv.y * picture.h)),
                        int(std::lround(uv.w * picture.w)), int(std::lround(uv.h * picture.h))};
    const TurnedSource from = turnedSource(picture, m, w, h, part, c);
    SDL_SetTextureBlendMode(from.texture, picture.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(from.texture, c.a);
    const SDL_Color tint = from.tinted ? SDL_Color{255, 255, 255, c.a} : c;
    bool done = turnedInto(from.texture, from.part, m, l, t, w, h, onScreen, tint);
    SDL_SetTextureAlphaMod(from.texture, 255);
    if (done) return;
  }
  SDL_Vertex quad[4];
  const SDL_FPoint uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x, uv.y + uv.h}, {uv.x + uv.w, uv.y + uv.h}};
  for (int i = 0; i < 4; ++i) {
    Point p = m.apply(corners[i]);
    quad[i] = {{float(p.x), float(p.y)}, c, uvs[i]};
  }
  drawGeometry(picture.texture, quad, 4, kQuad, 6);
}

void Renderer::drawRect(const Rect& rect, const Paint& paint) {
  Color top = rect.gradient ? rect.gradient->top : rect.fill;
  Color bottom = rect.gradient ? rect.gradient->bottom : rect.fill;
  fillShape(rect.left(), rect.top(), rect.width, rect.height, rect.cornerRadius, times(top, rect.tint),
            times(bottom, rect.tint), paint);
  strokeShape(rect.left(), rect.top(), rect.width, rect.height, rect.cornerRadius, rect.strokeWidth,
              times(rect.stroke, rect.tint), paint);
}

Renderer::Picture Renderer::pictureOf(SDL_Surface* surface, SDL_BlendMode mode) {
  Picture picture;
  picture.opaque = mode == SDL_BLENDMODE_NONE || opaquePixels(surface);
  // In the target's own layout, without an alpha channel when every pixel is opaque: the
  // software renderer blends other formats pixel by pixel the slow way, and fades a
  // picture without one far faster.
  Uint32 format = picture.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
  SDL_Surface* converted = surface->format->format == format ? surface : SDL_ConvertSurfaceFormat(surface, format, 0);
  picture.texture = textureOf(converted ? converted : surface);
  if (converted && converted != surface) SDL_FreeSurface(converted);
  if (!picture.texture) return picture;
  SDL_SetTextureBlendMode(picture.texture, mode);
  picture.w = surface->w;
  picture.h = surface->h;
  return picture;
}

Renderer::Picture* Renderer::imagePicture(const std::string& path, ImageFolder folder) {
  ImageKey key{folder, path};
  auto it = imagePictures_.find(key);
  // A missing resource stays missing; a missing download is looked for again.
  if (it != imagePictures_.end() && (it->second.texture || folder != ImageFolder::Documents)) {
    it->second.lastDraw = frame_;  // drawn masked, only its masked copy reaches texturedQuad
    return &it->second;
  }
  if (it == imagePictures_.end()) {
    if (auto kept = letGo_.pictures.find(key); kept != letGo_.pictures.end()) {
      Picture& back = imagePictures_[key] = kept->second;
      letGo_.pictures.erase(kept);
      back.lastDraw = frame_;
      return &back;
    }
    if (recentlyLetGo_.erase(key)) returning_.insert(key);
  }
  Picture& picture = imagePictures_[key];
  if (SDL_Surface* surface = images_->surface(path, folder)) {
    picture = pictureOf(surface, SDL_BLENDMODE_BLEND);
    // The texture holds the pixels now; the file is read again if it is ever let go.
    if (picture.texture) images_->release(path, folder);
  }
  picture.lastDraw = frame_;
  return &picture;
}

void Renderer::drawImage(const Image& image, const Paint& paint) {
  Picture* picture = imagePicture(image.path(), image.folder());
  if (!picture->texture) return drawPlaceholder(image, image.path(), paint);
  if (const auto& mask = image.mask) {
    FrameCell whole{0, 0, picture->w, picture->h};
    picture = maskedPicture(*picture, {image.folder(), image.path()}, whole, image.left(), image.top(), image.width,
                            image.height, *mask, image);
    if (!picture) return;
  }
  texturedQuad(*picture, image.left(), image.top(), image.width, image.height, {0, 0, 1, 1}, image.tint, paint);
}

void Renderer::drawSprite(const Sprite& sprite, const Paint& paint) {
  const ImageSheet& sheet = sprite.sheet();
  Picture* picture = imagePicture(sheet.path, sheet.folder);
  if (!picture->texture) return drawPlaceholder(sprite, sheet.path, paint);
  int texW = std::max(1, picture->w), texH = std::max(1, picture->h);
  const FrameCell cell = frameCell(sheet, texW, texH, sprite.sheetFrame());
  if (!cell.held)
    log::once("sheet:" + sheet.path, "image " + sheet.path + " holds fewer frames than frame " +
                                         std::to_string(sprite.sheetFrame()) + "; drawing its first frame");
  SDL_FRect uv{float(cell.x) / float(texW), float(cell.y) / float(texH), float(cell.w) / float(texW),
               float(cell.h) / float(texH)};
  if (const auto& mask = sprite.mask) {
    Picture* masked = maskedPicture(*picture, {sheet.folder, sheet.path}, cell, sprite.left(), sprite.top(), sprite.width,
                                    sprite.height, *mask, sprite);
    if (!masked) return;
    if (masked != picture) uv = {0, 0, 1, 1};
    picture = masked;
  }
  playing_ = sprite.isPlaying();
  texturedQuad(*picture, sprite.left(), sprite.top(), sprite.width, sprite.height, uv, sprite.tint, paint);
  playing_ = false;
}

Renderer::Picture* Renderer::maskedPicture(Picture& picture, const ImageKey& image, const FrameCell& cell, double l,
                                           double t, double ow, double oh, const MaskPicture& mask,
                                           const DisplayObject& object) {
  if (!(mask.width >= 0 && mask.height >= 0 && std::isfinite(mask.width + mask.height + mask.x + mask.y))) {
    log::once("mask-size:" + describe(object), "not drawing " + describe(object) + ": its mask's size is negative or not a number");
    return nullptr;
  }
  if (!(mask.width > 0 && mask.height > 0 && ow > 0 && oh > 0) || cell.w <= 0 || cell.h <= 0) return nullptr;
  // Where the mask lies over the picture's part, in its texels.
  const double kx = cell.w / ow, ky = cell.h / oh;
  const double u0 = (mask.x - mask.width / 2 - l) * kx, v0 = (mask.y - mask.height / 2 - t) * ky;
  const double uw = mask.width * kx, vh = mask.height * ky;
  auto sixteenths = [](double v) { return std::lround(std::clamp(v, -1e9, 1e9) * 16); };
  MaskedKey key{image, {mask.folder, mask.path}, cell.x, cell.y, cell.w, cell.h,
                {sixteenths(u0), sixteenths(v0), sixteenths(uw), sixteenths(vh)}};
  if (Picture* made = masked_.find(key, frame_)) return made;
  if (u0 >= cell.w || v0 >= cell.h || u0 + uw <= 0 || v0 + vh <= 0) return nullptr;  // the mask lies beside it
  auto full = images_->resolve(mask.path, mask.folder);
  if (!full || !std::filesystem::exists(*full)) {
    log::once("mask:" + mask.path, "mask picture " + mask.path + " is missing; drawing " + describe(object) + " unmasked");
    return &picture;
  }
  SDL_Surface* maskFile = images_->surface(mask.path, mask.folder);
  SDL_Surface* imageFile = maskFile ? images_->surface(image.second, image.first) : nullptr;
  SDL_Surface* maskPixels = maskFile ? SDL_ConvertSurfaceFormat(maskFile, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  SDL_Surface* imagePixels = imageFile ? SDL_ConvertSurfaceFormat(imageFile, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  SDL_Surface* out = imagePixels ? SDL_CreateRGBSurfaceWithFormat(0, cell.w, cell.h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
  images_->release(mask.path, mask.folder);
  if (picture.texture) images_->release(image.second, image.first);
  Picture* made = nullptr;
  if (!maskPixels) {
    log::once("mask:" + mask.path, "mask picture " + mask.path + " cannot be read; drawing " + describe(object) + " unmasked");
    made = &picture;
  } else if (out && imagePixels->w >= cell.x + cell.w && imagePixels->h >= cell.y + cell.h) {
    for (int y = 0; y < cell.h; ++y) {
      auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(imagePixels->pixels) +
                                                   (cell.y + y) * imagePixels->pitch) + cell.x;
      auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
      double mv = (y + 0.5 - v0) / vh * maskPixels->h - 0.5;
      for (int x = 0; x < cell.w; ++x) {
        double mu = (x + 0.5 - u0) / uw * maskPixels->w - 0.5;
        Uint32 alpha = Uint32(std::lround(((from[x] >> 24) & 0xFF) * sampleMask(maskPixels, mu, mv)));
        to[x] = (from[x] & 0x00FFFFFF) | alpha << 24;
      }
    }
    Picture result = pictureOf(out, SDL_BLENDMODE_BLEND);
    if (result.texture) made = &masked_.add(key, result, frame_);
  }
  for (SDL_Surface* s : {maskPixels, imagePixels, out}) {
    if (s) SDL_FreeSurface(s);
  }
  return made;
}

void Renderer::drawPlaceholder(const DisplayObject& object, const std::string& path, const Paint& paint) {
  placeholdersDrawn_.insert(path);
  const Affine& m = paint.toPixels;
  int pw = std::clamp(int(std::lround(std::min(object.width * std::hypot(m.a, m.b), kFarthestPixel))), 1, largestSide());
  int ph = std::clamp(int(std::lround(std::min(object.height * std::hypot(m.c, m.d), kFarthestPixel))), 1, largestSide());
  if (Picture* picture = placeholderPicture(path, pw, ph)) {
    texturedQuad(*picture, object.left(), object.top(), object.width, object.height, {0, 0, 1, 1}, object.tint, paint);
  }
}

Renderer::Picture* Renderer::placeholderPicture(const std::string& path, int w, int h) {
  auto key = std::make_tuple(path, w, h);
  if (Picture* picture = placeholders_.find(key, frame_)) return picture;
  Color fill = colorForName(path);
  SDL_Surface* box =
      shapeSurface(w, h, int(std::lround(std::min(w, h) * 0.15)), fill, fill, {0, 0, w, h}, SDL_PIXELFORMAT_RGBA32);
  if (!box) return nullptr;
  // The file's base name in small type, centred, shrunk to fit.
  int size = std::max(4, int(std::lround(std::clamp(h * 0.3, 4 * pixelScale_, 10 * pixelScale_))));
  if (SDL_Surface* label = fonts_->render(baseName(path), "DejaVuSans", size, 0, TextAlign::Center)) {
    double fit = std::min({1.0, w * 0.9 / label->w, h * 0.9 / label->h});
    SDL_Rect dst{0, 0, int(label->w * fit), int(label->h * fit)};
    dst.x = (w - dst.w) / 2;
    dst.y = (h - dst.h) / 2;
    SDL_SetSurfaceBlendMode(label, SDL_BLENDMODE_BLEND);
    SDL_BlitScaled(label, nullptr, box, &dst);
    SDL_FreeSurface(label);
  }
  Picture picture = pictureOf(box, SDL_BLENDMODE_BLEND);
  SDL_FreeSurface(box);
  if (!picture.texture) return nullptr;
  return &placeholders_.add(key, picture, frame_);
}

bool Renderer::sameWords(const TextPicture& made, const Text& text) {
  return made.owner.lock().get() == &text && made.text == text.text() && made.font == text.font() &&
         made.align == text.align();
}

Renderer::TextPicture* Renderer::textPicture(const Text& text) {
  if (text.text().empty()) return nullptr;
  double size = text.fontSize() * pixelScale_;
  if (!(size > 0) || !std::isfinite(size)) {
    if (!(size == 0)) log::once("draw-size:" + describe(text), "not drawing " + describe(text) + ": its font size is negative or not a number");
    return nullptr;
  }
  int pixelSize = std::clamp(int(std::lround(std::min(size, 1e6))), 1, FontLibrary::kLargestFontPx);
  int boxPx = text.boxWidth() > 0 ? int(std::lround(std::min(text.boxWidth() * pixelScale_, 1e6))) : 0;
  auto& entry = texts_[&text];
  // Colour and tint come from the draw: only the words, the face and the size make a new picture.
  bool stale = !sameWords(entry, text) || entry.pixelSize != pixelSize || entry.boxPx != boxPx;
  if (stale) {
    entry.picture.release();
    entry = TextPicture{std::static_pointer_cast<const DisplayObject>(text.shared_from_this()), text.text(), text.font(),
                        pixelSize, boxPx, text.align(), {}};
    if (SDL_Surface* surface = fonts_->render(text.text(), text.font(), pixelSize, boxPx, text.align(), &entry.cut)) {
      entry.picture = pictureOf(surface, SDL_BLENDMODE_BLEND);
      SDL_FreeSurface(surface);
    }
  }
  return &entry;
}

bool Renderer::textsReady(const DisplayObject& root, std::chrono::steady_clock::time_point until) {
  if (!(pixelScale_ > 0)) return true;  // nothing drawn yet: no size to make them at
  std::vector<const Text*> fresh;
  visit(
      root, true, [](const std::string&, ImageFolder) {},
      [&](const DisplayObject& object) {
        const auto& text = static_cast<const Text&>(object);
        auto it = texts_.find(&text);
        const bool made = it != texts_.end() && sameWords(it->second, text);
        if (!made && !text.text().empty()) fresh.push_back(&text);
      });
  if (int(fresh.size()) <= kTextsWhereDrawn) return true;
  for (const Text* text : fresh) {
    if (std::chrono::steady_clock::now() >= until) return false;
    textPicture(*text);
  }
  return true;
}

void Renderer::drawText(const Text& text, const Paint& paint) {
  TextPicture* made = textPicture(text);
  if (!made || !made->picture.texture) return;
  TextPicture& entry = *made;
  // The picture was drawn at the pixel size; in content units it is this big.
  double unit = text.fontSize() / entry.pixelSize;
  double w = entry.picture.w * unit, h = entry.picture.h * unit;
  double l = text.left();
  // A line cut to the largest picture is placed by what is drawn of it, not by the width
  // measured for all of it.
  if (entry.cut && text.boxWidth() <= 0) l = -text.anchorX * w;
  if (text.boxWidth() > 0) {
    if (text.align() == TextAlign::Center) l += (text.width - w) / 2;
    if (text.align() == TextAlign::Right) l += text.width - w;
  }
  // A box with a height cuts off the lines that run past its bottom.
  SDL_FRect uv{0, 0, 1, 1};
  if (text.boxHeight() > 0 && h > text.boxHeight()) {
    uv.h = float(text.boxHeight() / h);
    h = text.boxHeight();
  }
  texturedQuad(entry.picture, l, text.top(), w, h, uv, times(text.color(), text.tint), paint);
}

}  // namespace tovik::engine
