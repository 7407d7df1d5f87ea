#pragma once
// Where frames are drawn: a window on the desktop, or a software surface for headless
// runs and tests. Both hand out an SDL_Renderer, so the same drawing code serves both.
#include <SDL.h>

#include <memory>
#include <string>

namespace tovik::engine {

class Backend {
 public:
  virtual ~Backend() = default;
  virtual SDL_Renderer* renderer() = 0;
  virtual int pixelWidth() const = 0;
  virtual int pixelHeight() const = 0;
  virtual bool headless() const = 0;
  // The layout of the pixels drawn into: pictures in it are copied without conversion.
  virtual Uint32 pixelFormat() const = 0;
  // The surface a software renderer draws into; null for a renderer on the graphics card.
  virtual SDL_Surface* softwarePixels() = 0;
  // Shows the drawn frame (the window) or keeps it (headless).
  virtual void present() = 0;
  // F11 in the window; nothing headless.
  virtual void toggleFullscreen() {}
  // Writes the last drawn frame as PNG; false (logged) when it cannot.
  virtual bool screenshot(const std::string& path) = 0;
};

// Null when the surface cannot be made (logged).
std::unique_ptr<Backend> makeHeadlessBackend(int pixelWidth, int pixelHeight);
// Null when there is no display (logged).
std::unique_ptr<Backend> makeWindowBackend(int pixelWidth, int pixelHeight, const std::string& title);

}  // namespace tovik::engine
