#pragma once
// A 640x960 software target and a renderer of its own drawing into it, for tests that
// compare what the renderer draws with the target's pixels and without them.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/fonts.hpp"
#include "engine/render/images.hpp"
#include "engine/render/renderer.hpp"

namespace tovik::testing {

struct SoftwareTarget {
  // Pictures from `documents`; resources from `resources` (the game's own by default).
  explicit SoftwareTarget(const std::filesystem::path& documents, const std::string& resources = TOVIK_ASSET_DIR,
                          int width = 640, int height = 960)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        sdl(SDL_CreateSoftwareRenderer(surface)),
        renderer(std::make_unique<engine::Renderer>(sdl, std::make_shared<engine::ImageLibrary>(resources, documents.string()),
                                                    std::make_shared<engine::FontLibrary>(TOVIK_ASSET_DIR))) {}
  ~SoftwareTarget() {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;
  Uint32 at(int x, int y) const {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch)[x];
  }
  SDL_Surface* surface;
  SDL_Renderer* sdl;
  std::unique_ptr<engine::Renderer> renderer;
};

}  // namespace tovik::testing
