/*
 * Encodes SDL surfaces as PNG through libpng and swaps an existing file for its re-encoded form.
 * writePng converts the surface to RGBA, builds a table of row pointers and hands it to writeRows,
 * which reports libpng's failures through a longjmp and a string. reencodePng chains load, write
 * to a side file, reload, samePixels and rename, and deletes the side file when a step after the
 * load fails.
 */
#include "tools/png/png_file.hpp"

#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace tovik::tools {

namespace {
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// unique_ptr skips its deleter on a null pointer, so a failed fopen never reaches fclose.
struct FileClose {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// libpng requires an error handler not to return. The message is copied out first, since the jump
// back into writeRows drops this frame.
void onPngError(png_structp png, png_const_charp message) {
  auto* error = static_cast<std::string*>(png_get_error_ptr(png));
  if (error) *error = message;
  png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// Writes rows of RGBA bytes; the caller owns the file. Kept free of C++ objects with
// destructors, since libpng leaves through longjmp on an error.
bool writeRows(std::FILE* file, int w, int h, png_bytep* rows, std::string* error) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, error, onPngError, onPngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // Later libpng errors land here a second time with setjmp non-zero, so this branch cleans up for
  // both a failed allocation and a failed write. It must stand before the first call that writes.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, Z_BEST_COMPRESSION);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

// RGBA32 means the bytes lie in memory as R, G, B, A on either endianness, which is the order PNG
// stores. The result is a new surface, or null when SDL cannot convert.
Surface rgba(SDL_Surface* surface) { return Surface(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0)); }
}  // namespace

bool writePng(SDL_Surface* surface, const std::string& path, std::string* error) {
  std::string reason;
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (!surface || surface->w <= 0 || surface->h <= 0) return fail("no pixels to write");
  Surface pixels = rgba(surface);
  if (!pixels) return fail(SDL_GetError());
  std::vector<png_bytep> rows(std::size_t(pixels->h));
  // Rows start pitch bytes apart, which may be more than w * 4.
  for (int y = 0; y < pixels->h; ++y) rows[std::size_t(y)] = static_cast<png_bytep>(pixels->pixels) + y * pixels->pitch;
  std::unique_ptr<std::FILE, FileClose> file(std::fopen(path.c_str(), "wb"));
  if (!file) return fail(path + ": " + std::strerror(errno));
  if (!writeRows(file.get(), pixels->w, pixels->h, rows.data(), &reason)) return fail(reason.empty() ? "libpng failed" : reason);
  // Buffered bytes are forced out here, while a full disk can still be reported; FileClose
  // discards what fclose returns.
  if (std::fflush(file.get()) != 0 || std::ferror(file.get())) return fail(path + ": " + std::strerror(errno));
  return true;
}

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  if (!a || !b || a->w != b->w || a->h != b->h) return false;
  Surface pa = rgba(a), pb = rgba(b);
  if (!pa || !pb) return false;
  for (int y = 0; y < pa->h; ++y) {
    // Compares w * 4 bytes, 40 for a row of 10 pixels, so padding up to the pitch cannot make
    // equal pictures differ.
    if (std::memcmp(static_cast<Uint8*>(pa->pixels) + y * pa->pitch, static_cast<Uint8*>(pb->pixels) + y * pb->pitch,
                    std::size_t(pa->w) * 4) != 0)
      return false;
  }
  return true;
}

Reencoded reencodePng(const std::string& path) {
  Reencoded result;
  std::error_code ec;
  result.bytesBefore = std::size_t(std::filesystem::file_size(path, ec));
  Surface before(IMG_Load(path.c_str()));
  if (!before) {
    result.error = std::string("cannot be read: ") + IMG_GetError();
    return result;
  }
  const std::string fresh = path + ".new";
  if (!writePng(before.get(), fresh, &result.error)) {
    std::filesystem::remove(fresh, ec);
    return result;
  }
  Surface after(IMG_Load(fresh.c_str()));
  // A new file that fails to load gives a null surface, which samePixels answers with false, so
  // that case ends here too.
  if (!samePixels(before.get(), after.get())) {
    std::filesystem::remove(fresh, ec);
    result.error = "written again it would not hold the same pixels; kept as it was";
    return result;
  }
  std::filesystem::rename(fresh, path, ec);
  if (ec) {
    std::filesystem::remove(fresh, ec);
    result.error = "cannot replace it: " + ec.message();
    return result;
  }
  result.bytesAfter = std::size_t(std::filesystem::file_size(path, ec));
  result.ok = true;
  return result;
}

}  // namespace tovik::tools
