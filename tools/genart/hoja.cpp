/*
 * Loads the listed pictures one at a time, scales each into a cell of a ten-column grid, and
 * writes the result as a PNG.
 */
#include "tools/genart/hoja.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "tools/png/png_file.hpp"

namespace tovik::genart {

bool hojaDeContactos(const std::vector<std::string>& archivos, const std::string& destino, int celda) {
  if (archivos.empty()) return false;
  // Rounds up, so 11 pictures take 2 rows.
  const int columnas = 10, filas = int((archivos.size() + columnas - 1) / columnas);
  SDL_Surface* hoja = SDL_CreateRGBSurfaceWithFormat(0, columnas * celda, filas * celda, 32, SDL_PIXELFORMAT_RGBA32);
  if (!hoja) return false;
  for (int y = 0; y < hoja->h; y += 8)
    for (int x = 0; x < hoja->w; x += 8) {
      SDL_Rect r{x, y, 8, 8};
      const bool claro = ((x / 8 + y / 8) % 2) == 0;
      SDL_FillRect(hoja, &r, claro ? SDL_MapRGB(hoja->format, 200, 200, 200) : SDL_MapRGB(hoja->format, 150, 150, 150));
    }
  for (std::size_t i = 0; i < archivos.size(); ++i) {
    SDL_Surface* img = IMG_Load(archivos[i].c_str());
    // A picture that fails to load is reported and leaves its cell empty; the sheet is still
    // written and can return true.
    if (!img) {
      std::fprintf(stderr, "%s: %s\n", archivos[i].c_str(), IMG_GetError());
      continue;
    }
    SDL_SetSurfaceBlendMode(img, SDL_BLENDMODE_BLEND);
    // Keeps proportions, enlarging small pictures too, with a margin of at least 3 pixels. With
    // celda 120, a 228 x 57 picture gets k = 0.5, becomes 114 x 28 and sits at (3, 46) in its
    // cell.
    const double k = std::min(double(celda - 6) / img->w, double(celda - 6) / img->h);
    const int w = std::max(1, int(img->w * k)), h = std::max(1, int(img->h * k));
    SDL_Rect r{int(i % columnas) * celda + (celda - w) / 2, int(i / columnas) * celda + (celda - h) / 2, w, h};
    SDL_BlitScaled(img, nullptr, hoja, &r);
    SDL_FreeSurface(img);
  }
  std::string error;
  const bool ok = tovik::tools::writePng(hoja, destino, &error);
  if (!ok) std::fprintf(stderr, "%s: %s\n", destino.c_str(), error.c_str());
  SDL_FreeSurface(hoja);
  return ok;
}

}  // namespace tovik::genart
