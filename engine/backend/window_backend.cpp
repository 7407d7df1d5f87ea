/*
 * Shows frames in a resizable desktop window. makeWindowBackend starts the video subsystem, then
 * makes the window and its renderer, and passes all three on to the backend, whose destructor
 * releases them in reverse order. Sizes are asked of the renderer each time, so they follow
 * resizing and fullscreen changes without any stored copy.
 */
#include <SDL_image.h>

#include "engine/backend/backend.hpp"
#include "engine/log.hpp"

namespace tovik::engine {

namespace {
// Owns the window, the renderer and one start of the video subsystem.
class WindowBackend : public Backend {
 public:
  WindowBackend(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
  ~WindowBackend() override {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_Renderer* renderer() override { return renderer_; }
  Uint32 pixelFormat() const override { return SDL_GetWindowPixelFormat(window_); }
  SDL_Surface* softwarePixels() override {
    // Only a software renderer draws into the window's surface; asking for it would take
    // the window from any other.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return nullptr;
    return SDL_GetWindowSurface(window_);
  }
  int pixelWidth() const override { return size().first; }
  int pixelHeight() const override { return size().second; }
  bool headless() const override { return false; }
  void present() override { SDL_RenderPresent(renderer_); }
  void toggleFullscreen() override {
    // The desktop kind of fullscreen covers the screen at its current resolution, so the display
    // mode does not change. The state is read from the window itself, with no flag here to keep in
    // step.
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  bool screenshot(const std::string& path) override {
    auto [w, h] = size();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // Each step runs only if the one before it worked, so a missing surface is never dereferenced.
    // Reading back through the renderer works for both accelerated and software ones; asking for
    // ARGB8888 makes SDL convert to the surface's layout, and the pitch tells it the length of a
    // row in bytes.
    bool ok = surface && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0 &&
              IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) log::error("screenshot " + path + " failed: " + SDL_GetError());
    // Reached on failure too; SDL ignores a null surface.
    SDL_FreeSurface(surface);
    return ok;
  }

 private:
  // The output size in real pixels, which can exceed the window's own size on a high-density
  // display: a 1280x720 window at double scale gives 2560x1440. Stays 0 by 0 if SDL cannot tell.
  std::pair<int, int> size() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
  }
  SDL_Window* window_;
  SDL_Renderer* renderer_;
};
}  // namespace

std::unique_ptr<Backend> makeWindowBackend(int pixelWidth, int pixelHeight, const std::string& title) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log::error(std::string("no display for a window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pixelWidth,
                                        pixelHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    log::error(std::string("window failed: ") + SDL_GetError());
    // Every exit after the subsystem has started must stop it again, as no backend will do it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // The graphics card is tried first; a failure here is only logged as information, since the
  // software renderer still gives a working window. Which one was made decides whether
  // softwarePixels returns a surface.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) {
    log::info(std::string("no accelerated renderer (") + SDL_GetError() + "); using the software one");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    log::error(std::string("renderer failed: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::make_unique<WindowBackend>(window, renderer);
}

}  // namespace tovik::engine
