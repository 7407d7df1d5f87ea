#include "engine/render/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/fonts.hpp"
#include "engine/log.hpp"
#include "engine/render/images.hpp"

namespace tovik::engine {

namespace {
constexpr int kArcSegments = 8;

Color mix(Color a, Color b, double f) {
  auto lerp = [f](float p, float q) { return float(p + (q - p) * f); };
  return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The outline of a rounded rectangle, clockwise from the top-left arc.
std::vector<Point> outline(double l, double t, double w, double h, double radius) {
  radius = std::clamp(radius, 0.0, std::min(w, h) / 2);
  std::vector<Point> points;
  const Point centres[4] = {{l + radius, t + radius}, {l + w - radius, t + radius}, {l + w - radius, t + h - radius},
                            {l + radius, t + h - radius}};
  for (int corner = 0; corner < 4; ++corner) {
    double start = std::numbers::pi * (1 + corner * 0.5);
    int steps = radius > 0 ? kArcSegments : 0;
    for (int s = 0; s <= steps; ++s) {
      double angle = start + (std::numbers::pi / 2) * (steps ? double(s) / steps : 0);
      points.push_back({centres[corner].x + radius * std::cos(angle), centres[corner].y + radius * std::sin(angle)});
    }
  }
  return points;
}
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, std::shared_ptr<ImageLibrary> images, std::shared_ptr<FontLibrary> fonts)
    : renderer_(renderer), images_(std::move(images)), fonts_(std::move(fonts)) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
  for (auto& [path, texture] : textures_) {
    if (texture) SDL_DestroyTexture(texture);
  }
  for (auto& [key, picture] : texts_) {
    if (picture.texture) SDL_DestroyTexture(picture.texture);
  }
  for (auto& [key, texture] : placeholders_) {
    if (texture) SDL_DestroyTexture(texture);
  }
  for (auto& [key, texture] : shapes_) SDL_DestroyTexture(texture);
}

SDL_Color Renderer::vertexColor(Color c, double alpha) const {
  auto byte = [](double v) { return Uint8(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)};
}

void Renderer::draw(const DisplayObject& root, const ContentArea& area) {
  // Pictures of texts that no longer exist are let go.
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (it->second.owner.expired()) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
  if (images_->generation() != imageGeneration_) {
    imageGeneration_ = images_->generation();
    for (auto& [path, texture] : textures_) {
      if (texture) SDL_DestroyTexture(texture);
    }
    textures_.clear();
  }
  pixelScale_ = area.scale;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect content{int(std::lround(area.offsetX)), int(std::lround(area.offsetY)),
                   int(std::lround(area.width * area.scale)), int(std::lround(area.height * area.scale))};
  SDL_RenderSetClipRect(renderer_, &content);
  Paint paint{Affine::translate(area.offsetX, area.offsetY) * Affine::scale(area.scale, area.scale), 1};
  drawObject(root, paint);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void Renderer::drawObject(const DisplayObject& object, const Paint& parent) {
  if (!object.isVisible || object.removed() || object.alpha <= 0) return;
  Paint paint{parent.toPixels * object.localTransform(), parent.alpha * std::min(1.0, object.alpha)};
  switch (object.kind()) {
    case ObjectKind::Rect: return drawRect(static_cast<const Rect&>(object), paint);
    case ObjectKind::Image: return drawImage(static_cast<const Image&>(object), paint);
    case ObjectKind::Text: return drawText(static_cast<const Text&>(object), paint);
    case ObjectKind::Sprite: return drawSprite(static_cast<const Sprite&>(object), paint);
    case ObjectKind::Group: break;
  }
  const auto& group = static_cast<const Group&>(object);
  SDL_Rect saved;
  bool clipped = group.mask.has_value();
  if (clipped) {
    SDL_RenderGetClipRect(renderer_, &saved);
    const MaskRect& m = *group.mask;
    double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
    for (double cx : {m.x - m.width / 2, m.x + m.width / 2}) {
      for (double cy : {m.y - m.height / 2, m.y + m.height / 2}) {
        Point p = paint.toPixels.apply({cx, cy});
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
      }
    }
    SDL_Rect maskRect{int(std::floor(minX)), int(std::floor(minY)), int(std::ceil(maxX - std::floor(minX))),
                      int(std::ceil(maxY - std::floor(minY)))};
    SDL_Rect clip;
    if (!SDL_RectEmpty(&saved) && SDL_IntersectRect(&saved, &maskRect, &clip)) {
      SDL_RenderSetClipRect(renderer_, &clip);
    } else if (SDL_RectEmpty(&saved)) {
      SDL_RenderSetClipRect(renderer_, &maskRect);
    } else {
      return;  // the mask lies outside what may be drawn
    }
  }
  for (const auto& child : group.children()) drawObject(*child, paint);
  if (clipped) SDL_RenderSetClipRect(renderer_, SDL_RectEmpty(&saved) ? nullptr : &saved);
}

void Renderer::fillShape(double l, double t, double w, double h, double radius, Color top, Color bottom,
                         const Paint& paint) {
  if (w <= 0 || h <= 0) return;
  const Affine& m = paint.toPixels;
  bool axisAligned = std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9;
  if (radius <= 0 && top == bottom && axisAligned) {
    Point a = m.apply({l, t}), b = m.apply({l + w, t + h});
    SDL_FRect r{float(std::min(a.x, b.x)), float(std::min(a.y, b.y)), float(std::abs(b.x - a.x)), float(std::abs(b.y - a.y))};
    SDL_Color c = vertexColor(top, paint.alpha);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &r);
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
    static const int kQuad[6] = {0, 1, 2, 2, 1, 3};
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), 4, kQuad, 6);
    return;
  }
  double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  int pw = std::clamp(int(std::lround(w * sx)), 1, 4096), ph = std::clamp(int(std::lround(h * sy)), 1, 4096);
  int pr = int(std::lround(std::clamp(radius, 0.0, std::min(w, h) / 2) * std::min(sx, sy)));
  if (SDL_Texture* texture = shapeTexture(pw, ph, pr, top, bottom)) {
    texturedQuad(texture, l, t, w, h, {0, 0, 1, 1}, Color{}, paint);
  }
}

SDL_Texture* Renderer::shapeTexture(int w, int h, int radius, Color top, Color bottom) {
  auto pack = [this](Color c) {
    SDL_Color v = vertexColor(c, 1);
    return std::uint32_t(v.r) << 24 | std::uint32_t(v.g) << 16 | std::uint32_t(v.b) << 8 | v.a;
  };
  ShapeKey key{w, h, radius, pack(top), pack(bottom)};
  if (auto it = shapes_.find(key); it != shapes_.end()) return it->second;
  // Sizes change with tweens of width or scale: keep the cache from growing without end.
  if (shapes_.size() > 512) {
    for (auto& [k, texture] : shapes_) SDL_DestroyTexture(texture);
    shapes_.clear();
  }
  SDL_Surface* surface = shapeSurface(w, h, radius, top, bottom);
  if (!surface) return nullptr;
  bool opaque = radius == 0 && top.a >= 1 && bottom.a >= 1;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (texture) SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  shapes_[key] = texture;
  return texture;
}

SDL_Surface* Renderer::shapeSurface(int w, int h, int radius, Color top, Color bottom) const {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint8*>(surface->pixels) + y * surface->pitch;
    SDL_Color c = vertexColor(mix(top, bottom, h > 1 ? double(y) / (h - 1) : 0), 1);
    for (int x = 0; x < w; ++x) {
      double coverage = 1;
      if (radius > 0) {
        // Distance outside the rounded box, for a one-pixel soft edge.
        double px = x + 0.5, py = y + 0.5;
        double qx = std::max({radius - px, px - (w - radius), 0.0});
        double qy = std::max({radius - py, py - (h - radius), 0.0});
        double outside = std::hypot(qx, qy) - radius;
        coverage = std::clamp(0.5 - outside, 0.0, 1.0);
      }
      Uint8* p = row + 4 * x;
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = Uint8(std::lround(c.a * coverage));
    }
  }
  return surface;
}

void Renderer::strokeShape(double l, double t, double w, double h, double radius, double width, Color color,
                           const Paint& paint) {
  if (width <= 0 || color.a <= 0) return;
  double half = width / 2;
  auto outer = outline(l - half, t - half, w + width, h + width, radius > 0 ? radius + half : 0);
  auto inner = outline(l + half, t + half, std::max(0.0, w - width), std::max(0.0, h - width), radius > 0 ? std::max(0.0, radius - half) : 0);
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
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), indices_.data(), int(indices_.size()));
}

void Renderer::texturedQuad(SDL_Texture* texture, double l, double t, double w, double h, SDL_FRect uv, Color color,
                            const Paint& paint) {
  SDL_Color c = vertexColor(color, paint.alpha);
  const Affine& m = paint.toPixels;
  if (std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9) {
    int texW = 0, texH = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
    SDL_Rect src{int(std::lround(uv.x * texW)), int(std::lround(uv.y * texH)), int(std::lround(uv.w * texW)),
                 int(std::lround(uv.h * texH))};
    Point a = m.apply({l, t}), b = m.apply({l + w, t + h});
    SDL_FRect dst{float(std::min(a.x, b.x)), float(std::min(a.y, b.y)), float(std::abs(b.x - a.x)), float(std::abs(b.y - a.y))};
    int flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    if (flip) {
      SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
    } else {
      SDL_RenderCopyF(renderer_, texture, &src, &dst);
    }
    return;
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_Vertex quad[4];
  const Point corners[4] = {{l, t}, {l + w, t}, {l, t + h}, {l + w, t + h}};
  const SDL_FPoint uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x, uv.y + uv.h}, {uv.x + uv.w, uv.y + uv.h}};
  for (int i = 0; i < 4; ++i) {
    Point p = m.apply(corners[i]);
    quad[i] = {{float(p.x), float(p.y)}, c, uvs[i]};
  }
  static const int kQuad[6] = {0, 1, 2, 2, 1, 3};
  SDL_RenderGeometry(renderer_, texture, quad, 4, kQuad, 6);
}

void Renderer::drawRect(const Rect& rect, const Paint& paint) {
  Color top = rect.gradient ? rect.gradient->top : rect.fill;
  Color bottom = rect.gradient ? rect.gradient->bottom : rect.fill;
  fillShape(rect.left(), rect.top(), rect.width, rect.height, rect.cornerRadius, times(top, rect.tint),
            times(bottom, rect.tint), paint);
  strokeShape(rect.left(), rect.top(), rect.width, rect.height, rect.cornerRadius, rect.strokeWidth,
              times(rect.stroke, rect.tint), paint);
}

SDL_Texture* Renderer::imageTexture(const std::string& path, ImageFolder folder) {
  auto full = images_->resolve(path, folder);
  std::string key = full ? *full : "refused:" + path;
  if (auto it = textures_.find(key); it != textures_.end()) {
    if (it->second || folder != ImageFolder::Documents) return it->second;
  }
  SDL_Texture* texture = nullptr;
  if (SDL_Surface* surface = images_->surface(path, folder)) {
    texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  textures_[key] = texture;
  return texture;
}

void Renderer::drawImage(const Image& image, const Paint& paint) {
  SDL_Texture* texture = imageTexture(image.path(), image.folder());
  if (!texture) return drawPlaceholder(image, image.path(), paint);
  texturedQuad(texture, image.left(), image.top(), image.width, image.height, {0, 0, 1, 1}, image.tint, paint);
}

void Renderer::drawSprite(const Sprite& sprite, const Paint& paint) {
  const ImageSheet& sheet = sprite.sheet();
  SDL_Texture* texture = imageTexture(sheet.path, sheet.folder);
  if (!texture) return drawPlaceholder(sprite, sheet.path, paint);
  int texW = 0, texH = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
  const FrameCell cell = frameCell(sheet, texW, texH, sprite.sheetFrame());
  if (!cell.held)
    log::once("sheet:" + sheet.path, "image " + sheet.path + " holds fewer frames than frame " +
                                         std::to_string(sprite.sheetFrame()) + "; drawing its first frame");
  SDL_FRect uv{float(cell.x) / float(texW), float(cell.y) / float(texH), float(cell.w) / float(texW),
               float(cell.h) / float(texH)};
  texturedQuad(texture, sprite.left(), sprite.top(), sprite.width, sprite.height, uv, sprite.tint, paint);
}

void Renderer::drawPlaceholder(const DisplayObject& object, const std::string& path, const Paint& paint) {
  const Affine& m = paint.toPixels;
  int pw = std::clamp(int(std::lround(object.width * std::hypot(m.a, m.b))), 1, 4096);
  int ph = std::clamp(int(std::lround(object.height * std::hypot(m.c, m.d))), 1, 4096);
  if (SDL_Texture* texture = placeholderTexture(path, pw, ph)) {
    texturedQuad(texture, object.left(), object.top(), object.width, object.height, {0, 0, 1, 1}, object.tint, paint);
  }
}

SDL_Texture* Renderer::placeholderTexture(const std::string& path, int w, int h) {
  auto key = std::make_tuple(path, w, h);
  if (auto it = placeholders_.find(key); it != placeholders_.end()) return it->second;
  if (placeholders_.size() > 512) {
    for (auto& [k, texture] : placeholders_) SDL_DestroyTexture(texture);
    placeholders_.clear();
  }
  Color fill = colorForName(path);
  SDL_Surface* box = shapeSurface(w, h, int(std::lround(std::min(w, h) * 0.15)), fill, fill);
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
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, box);
  SDL_FreeSurface(box);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  placeholders_[key] = texture;
  return texture;
}

void Renderer::drawText(const Text& text, const Paint& paint) {
  if (text.text().empty()) return;
  int pixelSize = std::max(1, int(std::lround(text.fontSize() * pixelScale_)));
  auto& picture = texts_[&text];
  if (picture.owner.lock().get() != &text || picture.version != text.version() || picture.pixelSize != pixelSize) {
    if (picture.texture) SDL_DestroyTexture(picture.texture);
    picture = TextPicture{};
    picture.owner = std::static_pointer_cast<const DisplayObject>(text.shared_from_this());
    picture.version = text.version();
    picture.pixelSize = pixelSize;
    int boxPx = text.boxWidth() > 0 ? int(std::lround(text.boxWidth() * pixelScale_)) : 0;
    if (SDL_Surface* surface = fonts_->render(text.text(), text.font(), pixelSize, boxPx, text.align())) {
      picture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      if (picture.texture) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
      picture.w = surface->w;
      picture.h = surface->h;
      SDL_FreeSurface(surface);
    }
  }
  if (!picture.texture) return;
  // The picture was drawn at the pixel size; in content units it is this big.
  double unit = text.fontSize() / pixelSize;
  double w = picture.w * unit, h = picture.h * unit;
  double l = text.left();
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
  texturedQuad(picture.texture, l, text.top(), w, h, uv, times(text.color(), text.tint), paint);
}

}  // namespace tovik::engine
