// Mask pictures: how much of what they lie over shows, and a group drawn through one.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>

#include "engine/log.hpp"
#include "engine/render/images.hpp"
#include "engine/render/mask_levels.hpp"
#include "engine/render/renderer.hpp"

namespace tovik::engine {

namespace {
// How much of a mask picture's pixel shows what it masks: its brightness times its alpha.
double coverageOf(Uint32 pixel) {
  double a = (pixel >> 24) & 0xFF, r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
  return (0.299 * r + 0.587 * g + 0.114 * b) / 255 * a / 255;
}

// std::lround of a value from 0 up, without the library call: halves round up.
int rounded(double v) {
  const int whole = int(v);
  return whole + (v - whole >= 0.5);
}

// Within this of a texel (in texels, both ways), a level blended from the four nearest
// differs from that texel's by under 255 * 2 * kNear, far less than the half a level that
// would change its rounding.
constexpr double kNear = 1e-4;

constexpr std::size_t kNotKept = std::numeric_limits<std::size_t>::max();

// drawn = under + (drawn - under) * level / 255, two channels at a time, rounded.
void mixByLevels(Uint32* drawn, const Uint32* under, const Uint8* levels, int count) {
  for (int i = 0; i < count; ++i) {
    const Uint32 k = levels[i], j = 255 - k, d = drawn[i], u = under[i];
    Uint32 rb = (d & 0xFF00FF) * k + (u & 0xFF00FF) * j + 0x800080;
    Uint32 ag = ((d >> 8) & 0xFF00FF) * k + ((u >> 8) & 0xFF00FF) * j + 0x800080;
    rb = ((rb + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
    ag = (ag + ((ag >> 8) & 0xFF00FF)) & 0xFF00FF00;
    drawn[i] = rb | ag;
  }
}

// The value of a w by h grid at (u, v), blended between the four nearest of `at(x, y)`;
// u, v are kept inside.
template <class At>
double bilinear(int w, int h, double u, double v, At at) {
  u = std::clamp(u, 0.0, w - 1.0);
  v = std::clamp(v, 0.0, h - 1.0);
  int u0 = int(u), v0 = int(v), u1 = std::min(u0 + 1, w - 1), v1 = std::min(v0 + 1, h - 1);
  double fu = u - u0, fv = v - v0;
  return (at(u0, v0) * (1 - fu) + at(u1, v0) * fu) * (1 - fv) + (at(u0, v1) * (1 - fu) + at(u1, v1) * fu) * fv;
}

// The texels' levels at (u, v).
double texelAt(const std::vector<Uint8>& texels, int w, int h, double u, double v) {
  return bilinear(w, h, u, v, [&](int x, int y) { return double(texels[std::size_t(y) * w + x]); });
}

// The runs of levels below 255, merged down the rows into rectangles.
std::vector<SDL_Rect> softParts(const std::vector<Uint8>& levels, const SDL_Rect& region) {
  std::vector<SDL_Rect> soft;
  std::vector<std::size_t> open, next;  // rectangles reaching the row above
  for (int y = 0; y < region.h; ++y) {
    const Uint8* row = levels.data() + std::size_t(y) * region.w;
    next.clear();
    for (int x = 0; x < region.w;) {
      std::uint64_t eight;
      if (x + 8 <= region.w && (std::memcpy(&eight, row + x, 8), eight == ~std::uint64_t(0))) {
        x += 8;
        continue;
      }
      if (row[x] == 255) {
        ++x;
        continue;
      }
      int end = x;
      while (end < region.w && row[end] != 255) ++end;
      SDL_Rect run{region.x + x, region.y + y, end - x, 1};
      auto same = std::find_if(open.begin(), open.end(), [&](std::size_t i) { return soft[i].x == run.x && soft[i].w == run.w; });
      if (same != open.end()) {
        ++soft[*same].h;
        next.push_back(*same);
      } else {
        next.push_back(soft.size());
        soft.push_back(run);
      }
      x = end;
    }
    std::swap(open, next);
  }
  return soft;
}
}  // namespace

double sampleMask(const SDL_Surface* mask, double u, double v) {
  if (u < -0.5 || v < -0.5 || u > mask->w - 0.5 || v > mask->h - 0.5) return 0;
  return bilinear(mask->w, mask->h, u, v, [mask](int x, int y) {
    return coverageOf(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(mask->pixels) + y * mask->pitch)[x]);
  });
}

const Renderer::MaskTexels& Renderer::maskTexels(const std::string& picture) {
  auto [it, added] = maskTexels_.try_emplace(ImageKey{ImageFolder::Resource, picture});
  MaskTexels& t = it->second;
  t.lastUsed = frame_;
  if (!added) return t;
  std::erase(maskAhead_, picture);
  auto full = images_->resolve(picture, ImageFolder::Resource);
  SDL_Surface* file = full && std::filesystem::exists(*full) ? images_->surface(picture, ImageFolder::Resource) : nullptr;
  // Decoded pictures come as ARGB8888, or RGB888 when opaque: read as they are.
  const Uint32 layout = file ? file->format->format : Uint32(SDL_PIXELFORMAT_UNKNOWN);
  const bool direct = (layout == SDL_PIXELFORMAT_ARGB8888 || layout == SDL_PIXELFORMAT_RGB888) && !SDL_MUSTLOCK(file);
  SDL_Surface* pixels = !file || direct ? file : SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_ARGB8888, 0);
  if (pixels && pixels->w > 0 && pixels->h > 0) {
    const Uint32 opaque = layout == SDL_PIXELFORMAT_RGB888 ? 0xFF000000u : 0;
    t.w = pixels->w, t.h = pixels->h;
    t.levels.resize(std::size_t(t.w) * t.h);
    // Mask pictures hold few colours, mostly in runs: each is worked out once.
    std::array<Uint32, 1024> seen{};  // by a hash of the pixel; pixel 0 has level 0
    std::array<Uint8, 1024> seenLevel{};
    for (int y = 0; y < t.h; ++y) {
      auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch);
      Uint8* out = t.levels.data() + std::size_t(y) * t.w;
      for (int x = 0; x < t.w; ++x) {
        const Uint32 pixel = row[x] | opaque, slot = (pixel * 2654435761u) >> 22;
        if (seen[slot] != pixel) seen[slot] = pixel, seenLevel[slot] = Uint8(std::lround(coverageOf(pixel) * 255));
        out[x] = seenLevel[slot];
      }
    }
  }
  if (pixels && pixels != file) SDL_FreeSurface(pixels);
  if (file) images_->release(picture, ImageFolder::Resource);
  // The longest unused go first; the one just made stays.
  std::size_t bytes = 0;
  for (const auto& [key, kept] : maskTexels_) bytes += kept.levels.size();
  while (bytes > kMaskTexelsBudget) {
    auto oldest = maskTexels_.end();
    for (auto i = maskTexels_.begin(); i != maskTexels_.end(); ++i) {
      if (i != it && (oldest == maskTexels_.end() || i->second.lastUsed < oldest->second.lastUsed)) oldest = i;
    }
    if (oldest == maskTexels_.end()) break;
    bytes -= oldest->second.levels.size();
    maskTexels_.erase(oldest);
  }
  return t;
}

void Renderer::masksReady(const DisplayObject& root, std::vector<std::pair<std::string, ImageFolder>>& waiting) {
  std::vector<std::pair<std::string, ImageFolder>> files;
  std::vector<const DisplayObject*> pending{&root};
  while (!pending.empty()) {
    const DisplayObject* object = pending.back();
    pending.pop_back();
    if (object->kind() != ObjectKind::Group || !object->isVisible || object->removed() || !(object->alpha > 0)) continue;
    const auto& group = static_cast<const Group&>(*object);
    if (group.mask && !group.mask->picture.empty()) {
      std::pair<std::string, ImageFolder> file{group.mask->picture, ImageFolder::Resource};
      if (!maskTexels_.contains({file.second, file.first}) && std::find(files.begin(), files.end(), file) == files.end())
        files.push_back(std::move(file));
    }
    for (const auto& child : group.children()) pending.push_back(child.get());
  }
  // Decoded for a group gone before it drew: not held. One still decoding waits its turn.
  std::erase_if(maskAhead_, [&](const std::string& picture) {
    if (std::find(files.begin(), files.end(), std::pair{picture, ImageFolder::Resource}) != files.end() ||
        !images_->decoded(picture, ImageFolder::Resource))
      return false;
    images_->release(picture, ImageFolder::Resource);
    return true;
  });
  for (auto& file : images_->decodeAhead(files, true)) maskAhead_.push_back(std::move(file.first));
  for (auto& file : files) {
    if (!images_->decoded(file.first, file.second)) waiting.push_back(std::move(file));
  }
}

const Renderer::Coverage* Renderer::coverageFor(const Group& group, const Paint& paint) {
  const MaskRect& m = *group.mask;
  // The mask's unit square to pixels: the picture is stretched over the rectangle.
  const Affine unit =
      paint.toPixels * Affine::translate(m.x - m.width / 2, m.y - m.height / 2) * Affine::scale(m.width, m.height);
  if (!unit.invertible()) return nullptr;
  auto sixteenths = [](double v) { return std::lround(std::clamp(v, -1e9, 1e9) * 16); };
  CoverageKey key{{ImageFolder::Resource, m.picture},
                  {sixteenths(unit.a), sixteenths(unit.b), sixteenths(unit.c), sixteenths(unit.d), sixteenths(unit.tx),
                   sixteenths(unit.ty)},
                  {wholeClip_.x, wholeClip_.y, wholeClip_.w, wholeClip_.h}};
  Coverage& c = coverages_[&group];
  c.lastUsed = frame_;
  if (c.key == key && (c.missing || !c.levels.empty())) return c.missing ? nullptr : &c;
  c.key = key;
  const MaskTexels& texels = maskTexels(m.picture);
  c.missing = texels.levels.empty();
  if (c.missing) {
    const std::string what = group.name.empty() ? std::string("a group") : "\"" + group.name + "\"";
    log::once("mask:" + m.picture,
              "mask picture " + m.picture + " is missing or unreadable; " + what + " is cut by its mask's rectangle only");
    c.levels.clear(), c.soft.clear();
    return nullptr;
  }
  c.region = wholeClip_;
  c.levels.assign(std::size_t(wholeClip_.w) * wholeClip_.h, 0);
  const int W = texels.w, H = texels.h;
  const Uint8* t = texels.levels.data();
  if (std::abs(unit.b) < 1e-9 && std::abs(unit.c) < 1e-9) {
    // Upright: the pixels along a row share their texel columns. A pixel half over the
    // rectangle's edge takes the edge's level.
    std::vector<int> column(wholeClip_.w), next(wholeClip_.w), near(wholeClip_.w);
    std::vector<double> weight(wholeClip_.w), rest(wholeClip_.w);
    bool whole = true;  // every pixel near one texel column, the next pixel near the next
    for (int x = 0; x < wholeClip_.w; ++x) {
      double u = std::clamp((wholeClip_.x + x + 0.5 - unit.tx) / unit.a, 0.0, 1.0) * W - 0.5;
      u = std::clamp(u, 0.0, W - 1.0);
      column[x] = std::min(int(u), W - 2 < 0 ? 0 : W - 2);
      next[x] = std::min(column[x] + 1, W - 1);
      weight[x] = W > 1 ? u - column[x] : 0;
      rest[x] = 1 - weight[x];
      near[x] = weight[x] < kNear ? column[x] : weight[x] > 1 - kNear ? next[x] : -1;
      whole = whole && near[x] >= 0 && near[x] == near[0] + x;
    }
    // Only the texel columns the pixels reach are blended down.
    const auto [low, high] = std::minmax_element(column.begin(), column.end());
    const int first = *low, last = std::min(*high + 1, W - 1);
    std::vector<double> across(W);
    int lastV0 = -1;
    double lastFv = -1;
    for (int y = 0; y < wholeClip_.h; ++y) {
      double v = std::clamp(std::clamp((wholeClip_.y + y + 0.5 - unit.ty) / unit.d, 0.0, 1.0) * H - 0.5, 0.0, H - 1.0);
      int v0 = int(v), v1 = std::min(v0 + 1, H - 1);
      double fv = v - v0;
      Uint8* out = c.levels.data() + std::size_t(y) * wholeClip_.w;
      if (v0 == lastV0 && fv == lastFv) {
        std::memcpy(out, out - wholeClip_.w, std::size_t(wholeClip_.w));
        continue;
      }
      lastV0 = v0, lastFv = fv;
      const Uint8* row0 = t + std::size_t(v0) * W;
      const Uint8* row1 = t + std::size_t(v1) * W;
      // A pixel near one texel both ways rounds to that texel's level whatever the
      // blend's last bits; the others are blended exactly as always.
      const Uint8* nearRow = fv < kNear ? row0 : fv > 1 - kNear ? row1 : nullptr;
      if (nearRow && whole) {
        std::memcpy(out, nearRow + near[0], std::size_t(wholeClip_.w));
        continue;
      }
      for (int u = first; u <= last; ++u) across[u] = row0[u] * (1 - fv) + row1[u] * fv;
      for (int x = 0; x < wholeClip_.w; ++x) {
        out[x] = Uint8(nearRow && near[x] >= 0 ? nearRow[near[x]]
                                               : rounded(across[column[x]] * rest[x] + across[next[x]] * weight[x]));
      }
    }
  } else {
    // Turned: nothing shows beyond the turned rectangle.
    const Affine back = unit.inverse();
    for (int y = 0; y < wholeClip_.h; ++y) {
      for (int x = 0; x < wholeClip_.w; ++x) {
        Point p = back.apply({wholeClip_.x + x + 0.5, wholeClip_.y + y + 0.5});
        if (p.x < 0 || p.x > 1 || p.y < 0 || p.y > 1) continue;
        c.levels[std::size_t(y) * wholeClip_.w + x] = Uint8(std::lround(texelAt(texels.levels, W, H, p.x * W - 0.5, p.y * H - 0.5)));
      }
    }
  }
  c.soft = softParts(c.levels, c.region);
  return &c;
}

const std::vector<SDL_Rect>& Renderer::softInClip(const Coverage& coverage) {
  // A pass over a changed part blends only what lies in it.
  softInClip_.clear();
  for (const SDL_Rect& r : coverage.soft) {
    SDL_Rect in{};
    if (SDL_IntersectRect(&r, &clip_, &in)) softInClip_.push_back(in);
  }
  return softInClip_;
}

std::size_t Renderer::keepUnderMask(const Coverage& coverage) {
  const std::size_t start = underMask_.size();
  std::size_t total = 0;
  const std::vector<SDL_Rect>& soft = softInClip(coverage);
  for (const SDL_Rect& r : soft) total += std::size_t(r.w) * r.h;
  if (total == 0) return kNotKept;
  underMask_.resize(start + total);
  Uint32* to = underMask_.data() + start;
  if (pixels_) {
    SDL_RenderFlush(renderer_);  // what SDL drew before lies under the group
    for (const SDL_Rect& r : soft) {
      for (int y = 0; y < r.h; ++y, to += r.w) {
        std::memcpy(to, screenRow(r.y + y) + r.x, 4 * std::size_t(r.w));
      }
    }
    return start;
  }
  for (const SDL_Rect& r : soft) {
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, to, 4 * r.w) != 0) {
      log::once("mask-read", std::string("cannot read the screen under a mask picture; drawing unmasked: ") + SDL_GetError());
      underMask_.resize(start);
      return kNotKept;
    }
    to += std::size_t(r.w) * r.h;
  }
  return start;
}

void Renderer::blendOverKept(const Coverage& coverage, std::size_t start) {
  if (start == kNotKept) return;
  const Uint32* under = underMask_.data() + start;
  if (pixels_) SDL_RenderFlush(renderer_);  // the group's own pixels
  // The children leave the clip as they found it: the same parts as were kept.
  for (const SDL_Rect& r : softInClip(coverage)) {
    const Uint8* levels = coverage.levels.data() + std::size_t(r.y - coverage.region.y) * coverage.region.w +
                          (r.x - coverage.region.x);
    if (pixels_) {
      for (int y = 0; y < r.h; ++y, under += r.w, levels += coverage.region.w) {
        auto* row = screenRow(r.y + y) + r.x;
        mixByLevels(row, under, levels, r.w);
      }
      continue;
    }
    // Without the target's pixels: read back, blend, and put back.
    maskScratch_.resize(std::size_t(r.w) * r.h);
    bool read = SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, maskScratch_.data(), 4 * r.w) == 0;
    for (int y = 0; read && y < r.h; ++y) {
      mixByLevels(maskScratch_.data() + std::size_t(y) * r.w, under + std::size_t(y) * r.w,
                  levels + std::size_t(y) * coverage.region.w, r.w);
    }
    under += std::size_t(r.w) * r.h;
    if (!read) continue;
    if (!maskUpload_ || maskUploadW_ < r.w || maskUploadH_ < r.h) {
      if (maskUpload_) SDL_DestroyTexture(maskUpload_);
      maskUploadW_ = std::max(maskUploadW_, r.w), maskUploadH_ = std::max(maskUploadH_, r.h);
      maskUpload_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, maskUploadW_,
                                      maskUploadH_);
      if (!maskUpload_) {
        maskUploadW_ = maskUploadH_ = 0;
        continue;
      }
      SDL_SetTextureBlendMode(maskUpload_, SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(maskUpload_, SDL_ScaleModeNearest);
    }
    SDL_Rect part{0, 0, r.w, r.h};
    if (SDL_UpdateTexture(maskUpload_, &part, maskScratch_.data(), 4 * r.w) == 0) SDL_RenderCopy(renderer_, maskUpload_, &part, &r);
  }
  underMask_.resize(start);
}

}  // namespace tovik::engine
