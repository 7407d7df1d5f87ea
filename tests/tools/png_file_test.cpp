/*
 * Checks the PNG writer and re-encoder by writing synthetic surfaces to a scratch folder and
 * reading them back two ways. SDL_image decodes the file to compare pixels, while rowFilters takes
 * the raw chunks apart, because a decoded image no longer shows which filter each row used.
 * Failure cases check the error text and that no stray or altered file is left behind.
 */
#include "tools/png/png_file.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/files_scratch_folder.hpp"

namespace {

using tovik::testing::ScratchFolder;

// Surfaces allocated by SDL must be released by SDL. unique_ptr skips the deleter for null, so a
// failed load can be held and then tested with ASSERT_TRUE.
struct Freed {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, Freed>;

std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The filter type byte of each row of an 8-bit RGBA, non-interlaced PNG; empty when the
// file cannot be taken apart.
std::vector<int> rowFilters(const std::filesystem::path& file) {
  const std::string bytes = bytesOf(file);
  auto be32 = [&](std::size_t at) {
    return std::uint32_t(std::uint8_t(bytes[at])) << 24 | std::uint32_t(std::uint8_t(bytes[at + 1])) << 16 |
           std::uint32_t(std::uint8_t(bytes[at + 2])) << 8 | std::uint32_t(std::uint8_t(bytes[at + 3]));
  };
  std::uint32_t w = 0, h = 0;
  std::string deflated;
  // Chunks start after the 8-byte signature, each with 4 bytes of length, 4 of type, the data and
  // a 4-byte checksum. IHDR carries 13 data bytes, so the chunk after it starts at 8 + 12 + 13 =
  // 33.
  for (std::size_t at = 8; at + 12 <= bytes.size();) {
    const std::uint32_t length = be32(at);
    const std::string type = bytes.substr(at + 4, 4);
    if (type == "IHDR") w = be32(at + 8), h = be32(at + 12);
    // The image data may be split over several IDAT chunks that form one zlib stream, so they are
    // joined before inflating.
    if (type == "IDAT") deflated += bytes.substr(at + 8, length);
    at += 12 + length;
  }
  // Each row is one filter byte followed by four bytes per pixel: 149 bytes for a width of 37.
  const std::size_t stride = 1 + std::size_t(w) * 4;
  std::vector<unsigned char> raw(stride * h);
  uLongf size = raw.size();
  // The exact size check also rejects other pixel layouts. A 21x30 RGB file would inflate to 64 *
  // 30 = 1920 bytes instead of 85 * 30 = 2550, and the result would be empty.
  if (w == 0 || uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(deflated.data()), deflated.size()) != Z_OK ||
      size != raw.size())
    return {};
  std::vector<int> filters;
  for (std::uint32_t y = 0; y < h; ++y) filters.push_back(raw[y * stride]);
  return filters;
}

// Pixels that make libpng's adaptive choice pick filters other than none, and colour
// kept under fully clear pixels (a careless writer premultiplies or zeroes it).
Surface pattern(int w, int h, Uint32 format, bool seeThrough) {
  Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < w; ++x) {
      Uint8* p = row + 4 * x;
      // The casts wrap modulo 256, which gives each channel its own uneven pattern. With
      // seeThrough, pixel (0, 0) becomes 0, 0, 255 with alpha 0: a colour that must survive
      // although it can't be seen.
      p[0] = Uint8(x * 7 + y * 3), p[1] = Uint8(x * x + y), p[2] = Uint8(255 - y * 5), p[3] = 255;
      if (seeThrough) p[3] = Uint8((x * 31 + y * 17) % 256);
    }
  }
  if (format == SDL_PIXELFORMAT_RGBA32) return s;
  return Surface(SDL_ConvertSurfaceFormat(s.get(), format, 0));
}

struct Case {
  const char* name;
  int w, h;
  Uint32 format;
  bool seeThrough;
};

TEST(PngFile, WritesEveryPixelBackAsDrawnWithRowsUnfiltered) {
  const Case cases[] = {
      {"opaque gradient, odd width", 37, 23, SDL_PIXELFORMAT_RGBA32, false},
      {"see-through, colour under clear pixels", 64, 40, SDL_PIXELFORMAT_RGBA32, true},
      {"the generator's own layout", 50, 9, SDL_PIXELFORMAT_ARGB8888, true},
      {"no alpha channel", 21, 30, SDL_PIXELFORMAT_RGB24, false},
      {"one pixel", 1, 1, SDL_PIXELFORMAT_RGBA32, true},
      {"one wide row", 1500, 1, SDL_PIXELFORMAT_RGBA32, true},
  };
  ScratchFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface drawn = pattern(c.w, c.h, c.format, c.seeThrough);
    ASSERT_TRUE(drawn);
    const auto file = folder / "out.png";
    std::string error;
    ASSERT_TRUE(tovik::tools::writePng(drawn.get(), file.string(), &error)) << error;
    Surface read(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(read) << IMG_GetError();
    EXPECT_TRUE(tovik::tools::samePixels(drawn.get(), read.get()));
    // Comparing with c.h zeros checks the row count too, and an unreadable file fails because its
    // list is empty. The RGB24 case passes only if the writer stores four channels.
    EXPECT_EQ(rowFilters(file), std::vector<int>(std::size_t(c.h), 0));
  }
}

TEST(PngFile, RefusesWhatItCannotWrite) {
  ScratchFolder folder;
  Surface drawn = pattern(4, 4, SDL_PIXELFORMAT_RGBA32, true);
  std::string error;
  EXPECT_FALSE(tovik::tools::writePng(drawn.get(), (folder / "no such folder" / "a.png").string(), &error));
  // The message has to name the file that couldn't be written.
  EXPECT_NE(error.find("a.png"), std::string::npos) << error;
  EXPECT_FALSE(tovik::tools::writePng(nullptr, (folder / "b.png").string(), &error));
  EXPECT_FALSE(std::filesystem::exists(folder / "b.png"));
}

TEST(PngFile, ReencodingKeepsEveryPixelAndUnfiltersTheRows) {
  ScratchFolder folder;
  const auto file = folder / "sheet.png";
  Surface drawn = pattern(120, 48, SDL_PIXELFORMAT_ARGB8888, true);
  ASSERT_EQ(IMG_SavePNG(drawn.get(), file.string().c_str()), 0);
  const auto filtersBefore = rowFilters(file);
  ASSERT_FALSE(filtersBefore.empty());
  // Without this the later check for all-zero filters could pass even if re-encoding did nothing.
  ASSERT_NE(filtersBefore, std::vector<int>(filtersBefore.size(), 0)) << "the fixture should start adaptively filtered";
  // Taken before the call, since re-encoding replaces the file at the same path.
  const auto sizeBefore = std::filesystem::file_size(file);
  const auto r = tovik::tools::reencodePng(file.string());
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.bytesBefore, sizeBefore);
  EXPECT_EQ(r.bytesAfter, std::filesystem::file_size(file));
  Surface read(IMG_Load(file.string().c_str()));
  ASSERT_TRUE(read);
  EXPECT_TRUE(tovik::tools::samePixels(drawn.get(), read.get()));
  EXPECT_EQ(rowFilters(file), std::vector<int>(48, 0));
  EXPECT_FALSE(std::filesystem::exists(folder / "sheet.png.new"));
}

TEST(PngFile, AFileThatDoesNotDecodeIsLeftAsItWas) {
  ScratchFolder folder;
  const auto file = folder / "broken.png";
  // A valid PNG signature followed by text, so the file starts like a PNG but has no chunk to
  // decode.
  ScratchFolder::put(file, "\x89PNG\r\n\x1a\nnot really");
  const auto r = tovik::tools::reencodePng(file.string());
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("cannot be read"), std::string::npos) << r.error;
  EXPECT_EQ(bytesOf(file), std::string("\x89PNG\r\n\x1a\nnot really"));
  EXPECT_FALSE(std::filesystem::exists(folder / "broken.png.new"));
}

TEST(PngFile, SamePixelsTellsApartSizeAndValue) {
  Surface a = pattern(8, 8, SDL_PIXELFORMAT_RGBA32, true);
  Surface b = pattern(8, 8, SDL_PIXELFORMAT_ARGB8888, true);
  Surface narrower = pattern(7, 8, SDL_PIXELFORMAT_RGBA32, true);
  // The two surfaces store their channels in different orders, so this holds only when colours are
  // compared rather than raw bytes.
  EXPECT_TRUE(tovik::tools::samePixels(a.get(), b.get()));
  EXPECT_FALSE(tovik::tools::samePixels(a.get(), narrower.get()));
  // Flips the lowest bit of one channel at x 5, y 3, the smallest possible difference. The alpha
  // there is 5 * 31 + 3 * 17 = 206, so the pixel is not a clear one.
  static_cast<Uint8*>(b->pixels)[3 * b->pitch + 5 * 4] ^= 1;
  EXPECT_FALSE(tovik::tools::samePixels(a.get(), b.get()));
}

}  // namespace
