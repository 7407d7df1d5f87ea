#pragma once
// Draws the display list through an SDL_Renderer: the window's or, headless, a software
// renderer on a surface. Everything becomes textured or coloured triangles, so rotation,
// mirroring and nested scales draw the same in both back ends.
#include <SDL.h>

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/display/display_object.hpp"
#include "engine/display/shapes.hpp"
#include "engine/render/content_area.hpp"

namespace tovik::engine {

class FontLibrary;
class ImageLibrary;

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, std::shared_ptr<ImageLibrary> images, std::shared_ptr<FontLibrary> fonts);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears the whole target (letterbox bars black) and draws the tree.
  void draw(const DisplayObject& root, const ContentArea& area);

 private:
  struct Paint {
    Affine toPixels;
    double alpha = 1;
  };
  struct TextPicture {
    std::weak_ptr<const DisplayObject> owner;
    unsigned version = 0;
    int pixelSize = 0;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  void drawObject(const DisplayObject& object, const Paint& parent);
  void drawRect(const Rect& rect, const Paint& paint);
  void drawImage(const Image& image, const Paint& paint);
  void drawText(const Text& text, const Paint& paint);
  void drawSprite(const Sprite& sprite, const Paint& paint);
  void drawPlaceholder(const DisplayObject& object, const std::string& path, const Paint& paint);
  // A rounded (or plain) rectangle in local units, filled with one colour or a gradient.
  void fillShape(double l, double t, double w, double h, double radius, Color top, Color bottom, const Paint& paint);
  void strokeShape(double l, double t, double w, double h, double radius, double width, Color color, const Paint& paint);
  // Axis-aligned pictures go through the plain copy (a fast blit in software); turned or
  // skewed ones through triangles.
  void texturedQuad(SDL_Texture* texture, double l, double t, double w, double h, SDL_FRect uv, Color color,
                    const Paint& paint);
  // Rounded and gradient fills are drawn once into a picture of their pixel size.
  SDL_Texture* shapeTexture(int w, int h, int radius, Color top, Color bottom);
  SDL_Surface* shapeSurface(int w, int h, int radius, Color top, Color bottom) const;
  // The rounded box and the file's name in one picture of its pixel size.
  SDL_Texture* placeholderTexture(const std::string& path, int w, int h);
  SDL_Texture* imageTexture(const std::string& path, ImageFolder folder);
  SDL_Color vertexColor(Color c, double alpha) const;

  SDL_Renderer* renderer_;
  std::shared_ptr<ImageLibrary> images_;
  std::shared_ptr<FontLibrary> fonts_;
  double pixelScale_ = 1;
  unsigned imageGeneration_ = 0;
  std::map<std::string, SDL_Texture*> textures_;  // by resolved path; null = missing
  std::map<const DisplayObject*, TextPicture> texts_;
  std::map<std::tuple<std::string, int, int>, SDL_Texture*> placeholders_;
  struct ShapeKey {
    int w, h, radius;
    std::uint32_t top, bottom;
    auto operator<=>(const ShapeKey&) const = default;
  };
  std::map<ShapeKey, SDL_Texture*> shapes_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace tovik::engine
