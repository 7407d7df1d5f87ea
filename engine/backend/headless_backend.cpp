/*
 * Draws frames in memory with SDL's software renderer, on a 32-bit surface that
 * makeHeadlessBackend creates and hands to the backend together with its renderer. Size, pixel
 * format and screenshots all come straight from that surface, so no pixels have to be read back
 * through the renderer.
 */
#include <SDL_image.h>

#include "engine/backend/backend.hpp"
#include "engine/log.hpp"

namespace tovik::engine {

namespace {
// No window and no audio device: the frame lives in a surface.
class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(SDL_Surface* surface, SDL_Renderer* renderer) : surface_(surface), renderer_(renderer) {}
  // The renderer draws into the surface without owning it, so it goes first and the surface is
  // freed separately.
  ~HeadlessBackend() override {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SDL_Renderer* renderer() override { return renderer_; }
  int pixelWidth() const override { return surface_->w; }
  int pixelHeight() const override { return surface_->h; }
  bool headless() const override { return true; }
  Uint32 pixelFormat() const override { return surface_->format->format; }
  SDL_Surface* softwarePixels() override { return surface_; }
  void present() override {}
  // Saves the surface as it is at the time of the call, overwriting nothing in it.
  bool screenshot(const std::string& path) override {
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
      log::error("screenshot " + path + " failed: " + IMG_GetError());
      return false;
    }
    return true;
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};
}  // namespace

std::unique_ptr<Backend> makeHeadlessBackend(int pixelWidth, int pixelHeight) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    log::error(std::string("headless surface failed: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    log::error(std::string("software renderer failed: ") + SDL_GetError());
    // No backend exists yet to own the surface, so it is freed here.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  // From here on the backend owns both and frees them.
  return std::make_unique<HeadlessBackend>(surface, renderer);
}

}  // namespace tovik::engine
