/*
 * Takes a screenshot as a PNG beside the target, re-encodes it as JPEG through SDL_image and
 * deletes the PNG.
 */
#include "flow/tally/captura.hpp"

#include <SDL_image.h>

#include <system_error>

#include "engine/log.hpp"

namespace tovik::flow {

bool capturaJpg(engine::App& app, const std::filesystem::path& destino) {
  std::filesystem::path png = destino;
  // `destino` must not itself end in .png, or the final removal would delete the picture just
  // written.
  png.replace_extension(".png");
  if (!app.screenshot(png.string())) return false;
  SDL_Surface* imagen = IMG_Load(png.string().c_str());
  std::error_code ignorado;
  bool ok = false;
  if (!imagen) {
    log::warn(std::string("share picture unreadable: ") + IMG_GetError());
  } else {
    ok = IMG_SaveJPG(imagen, destino.string().c_str(), 90) == 0;
    if (!ok) log::warn(std::string("share picture not written as JPEG: ") + IMG_GetError());
    SDL_FreeSurface(imagen);
  }
  std::filesystem::remove(png, ignorado);
  return ok;
}

}  // namespace tovik::flow
