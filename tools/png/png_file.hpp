#pragma once
// PNG files for the art kept in assets/, written so the game decodes them fast: 8-bit
// RGBA rows left unfiltered and deflated at zlib's highest level. For our flat-coloured
// art such files decode about twice as fast as libpng's adaptively filtered ones (the
// decoder skips the per-row unfiltering, which is most of its work) and come out smaller.
#include <SDL.h>

#include <cstddef>
#include <string>

namespace tovik::tools {

// Writes the surface (any layout SDL can convert) to path; false with the reason in error.
bool writePng(SDL_Surface* surface, const std::string& path, std::string* error = nullptr);

// Both surfaces hold the same size and the same RGBA value at every pixel.
bool samePixels(SDL_Surface* a, SDL_Surface* b);

struct Reencoded {
  bool ok = false;
  std::size_t bytesBefore = 0, bytesAfter = 0;
  std::string error;  // why the file was kept as it was
};

// Writes the PNG file again as writePng does. The new file replaces the old one only
// once it has been read back and found to hold the very same pixels; otherwise the old
// file stays untouched.
Reencoded reencodePng(const std::string& path);

}  // namespace tovik::tools
