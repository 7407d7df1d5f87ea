// The software target's own blender draws what SDL's would: the same tree drawn by a
// renderer blending into the target's pixels and by one leaving every copy to SDL.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/display_object.hpp"
#include "engine/render/blend.hpp"
#include "engine/display/shapes.hpp"
#include "engine/render/fonts.hpp"
#include "engine/render/images.hpp"
#include "engine/render/renderer.hpp"
#include "support/software_target.hpp"
#include "support/test_app.hpp"

namespace {
using namespace tovik::engine;

// A 16x16 picture of soft colours whose alpha runs from clear at the left to opaque at
// the right, with a hard opaque bar across its middle; or all opaque. Or its mirror image.
void writeTranslucent(const std::filesystem::path& file, bool opaque = false, bool mirrorX = false,
                      bool mirrorY = false) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 16; ++y) {
    auto* row = static_cast<Uint8*>(s->pixels) + (mirrorY ? 15 - y : y) * s->pitch;
    for (int x = 0; x < 16; ++x) {
      Uint8* p = row + 4 * (mirrorX ? 15 - x : x);
      p[0] = Uint8(40 + 13 * x), p[1] = Uint8(200 - 9 * y), p[2] = Uint8(90 + 5 * (x + y)),
      p[3] = opaque || (y >= 7 && y <= 8) ? 255 : Uint8(17 * x);
    }
  }
  ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
  SDL_FreeSurface(s);
}

using Target = tovik::testing::SoftwareTarget;

// Where two screens first differ, and how.
std::string firstDifference(const Target& a, const Target& b) {
  for (int y = 0; y < 960; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (a.at(x, y) == b.at(x, y)) continue;
      char line[80];
      std::snprintf(line, sizeof line, "first differs at %d,%d: %08x against %08x", x, y, a.at(x, y), b.at(x, y));
      return line;
    }
  }
  return "the same";
}

// The whole content in a red to blue gradient: what the layers under test lie over.
std::shared_ptr<Rect> gradientBackdrop() {
  auto back = std::make_shared<Rect>();
  back->width = 320, back->height = 480, back->x = 160, back->y = 240;
  back->gradient = Gradient{{0.9f, 0.2f, 0.1f, 1}, {0.1f, 0.3f, 0.8f, 1}};
  return back;
}

int channelsApart(Uint32 a, Uint32 b) {
  int worst = 0;
  for (int shift : {0, 8, 16}) worst = std::max(worst, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  return worst;
}

struct Apart {
  int off = 0, drawn = 0;
};
// The pixels of `drawn` further than `levels` from every pixel of `sdl` within `reach`,
// among those SDL changed from `background`; `sdl` and `background` may be drawn
// `shift` pixels further right and down, on larger targets.
Apart apart(const Target& drawn, const Target& sdl, const Target& background, int levels, int reach, int shift = 0) {
  Apart a;
  for (int y = 0; y < 960; ++y) {
    for (int x = 0; x < 640; ++x) {
      Uint32 p = drawn.at(x, y);
      a.drawn += (sdl.at(x + shift, y + shift) & 0xFFFFFF) != (background.at(x + shift, y + shift) & 0xFFFFFF);
      int nearest = 255;
      for (int dy = -reach; dy <= reach && nearest > levels; ++dy) {
        for (int dx = -reach; dx <= reach && nearest > levels; ++dx) {
          int nx = std::clamp(x + dx, 0, 639) + shift, ny = std::clamp(y + dy, 0, 959) + shift;
          nearest = std::min(nearest, channelsApart(p, sdl.at(nx, ny)));
        }
      }
      a.off += nearest > levels;
    }
  }
  return a;
}

TEST(SoftwareBlend, DrawsWhatSdlsBlenderDraws) {
  struct Case {
    const char* what;
    double xScale, yScale, rotation, alpha;
    double x, y;
    double mostOffPixels;  // share of the pixels drawn that may differ by more than `levels`
    bool opaque = false;   // a picture without alpha
    Color tint{1, 1, 1, 1};
    bool sharp = false;  // stretched without smoothing
    bool mirrorX = false, mirrorY = false;
  };
  const Color tint{1, 0.6f, 0.3f, 1};
  // Turned pictures are sampled by another rule than SDL's triangles, which also round
  // their blend differently: a few levels apart, and their outline's pixels may differ.
  for (const Case& c : {Case{"as it is", 1, 1, 0, 1, 160, 240, 0},
                       Case{"faded", 1, 1, 0, 0.45, 160, 240, 0},
                       Case{"stretched", 10, 6, 0, 1, 160, 240, 0.01},
                       Case{"stretched unevenly", 7.3, 3.1, 0, 0.7, 150, 230, 0.01},
                       Case{"cut by the screen's edge", 12, 12, 0, 1, 10, 20, 0.01},
                       Case{"turned", 8, 8, 30, 1, 160, 240, 0.08},
                       Case{"turned, faded and cut", 9, 5, 200, 0.6, 20, 470, 0.08},
                       Case{"turned and tinted", 8, 8, 30, 0.8, 160, 240, 0.08, false, Color{1, 0.8f, 0.2f, 1}},
                       Case{"opaque", 1, 1, 0, 1, 160, 240, 0, true},
                       Case{"opaque, faded", 1, 1, 0, 0.45, 160, 240, 0, true},
                       Case{"opaque, stretched and faded", 7.3, 3.1, 0, 0.7, 150, 230, 0.01, true},
                       Case{"opaque, cut by the screen's edge", 12, 12, 0, 1, 10, 20, 0.01, true},
                       Case{"stretched sharp", 5.5, 3, 0, 1, 160, 240, 0.01, false, {1, 1, 1, 1}, true},
                       Case{"tinted", 1, 1, 0, 1, 160, 240, 0, false, tint},
                       Case{"tinted and faded", 1, 1, 0, 0.55, 160, 240, 0, false, tint},
                       Case{"tinted, stretched and faded", 7.3, 3.1, 0, 0.7, 150, 230, 0.01, false, tint},
                       Case{"tinted, stretched sharp", 5, 3, 0, 1, 160, 240, 0.01, false, tint, true},
                       Case{"tinted, odd sizes", 3.7, 2.3, 0, 0.9, 161.3, 239.6, 0.01, false, tint},
                       Case{"tinted, cut by the screen's edge", 12, 12, 0, 0.8, 10, 20, 0.01, false, tint},
                       Case{"opaque, tinted", 1, 1, 0, 1, 160, 240, 0, true, tint},
                       Case{"opaque, tinted, stretched and faded", 7.3, 3.1, 0, 0.7, 150, 230, 0.01, true, tint},
                       Case{"opaque, tinted, stretched sharp", 5, 3, 0, 1, 160, 240, 0.01, true, tint, true},
                       Case{"opaque, tinted, cut by the screen's edge", 12, 12, 0, 1, 10, 20, 0.01, true, tint},
                       Case{"mirrored", 5, 3, 0, 1, 160, 240, 0.01, false, {1, 1, 1, 1}, false, true},
                       Case{"upside down, faded", 1, 1, 0, 0.6, 160, 240, 0, false, {1, 1, 1, 1}, false, false, true},
                       Case{"turned half round, tinted, stretched", 7.3, 3.1, 0, 0.8, 150, 230, 0.01, false, tint, false,
                            true, true},
                       Case{"opaque, mirrored, cut", 12, 12, 0, 1, 10, 20, 0.01, true, {1, 1, 1, 1}, false, true}}) {
    SCOPED_TRACE(c.what);
    tovik::testing::TestApp files;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, c.sharp ? "nearest" : "linear");
    writeTranslucent(files.documentsDir() / "soft.png", c.opaque);
    // A picture drawn mirrored shows what its mirror image drawn as it is shows.
    writeTranslucent(files.documentsDir() / "mirror.png", c.opaque, c.mirrorX, c.mirrorY);
    auto root = std::make_shared<Group>();
    root->insert(gradientBackdrop());
    auto picture = std::make_shared<Image>("soft.png", ImageFolder::Documents);
    picture->width = picture->height = 16;
    picture->x = c.x, picture->y = c.y, picture->xScale = c.xScale, picture->yScale = c.yScale;
    picture->rotation = c.rotation, picture->alpha = c.alpha, picture->tint = c.tint;
    root->insert(picture);
    auto plainRoot = std::make_shared<Group>();
    plainRoot->insert(gradientBackdrop());
    auto plain = std::make_shared<Image>(c.mirrorX || c.mirrorY ? "mirror.png" : "soft.png", ImageFolder::Documents);
    plain->width = plain->height = 16;
    plain->x = c.x, plain->y = c.y, plain->xScale = c.xScale, plain->yScale = c.yScale;
    plain->rotation = c.rotation, plain->alpha = c.alpha, plain->tint = c.tint;
    plainRoot->insert(plain);
    if (c.mirrorX) picture->xScale = -c.xScale;
    if (c.mirrorY) picture->yScale = -c.yScale;
    ContentArea area = contentAreaFor(640, 960);
    // A picture cut by the screen's edge draws each pixel from the texel it shows when
    // whole: SDL draws it whole, on a larger screen, 100 units further right and down.
    const bool cut = c.x - 8 * std::abs(c.xScale) < 0 || c.y - 8 * std::abs(c.yScale) < 0;
    const int shift = cut ? 200 : 0;
    auto shiftedRoot = std::make_shared<Group>();
    shiftedRoot->x = shiftedRoot->y = 100;
    if (cut) shiftedRoot->insert(plainRoot);
    const ContentArea sdlArea = cut ? ContentArea{.width = 520, .height = 680, .scale = 2, .pixelWidth = 1040, .pixelHeight = 1360} : area;
    const DisplayObject& sdlTree = cut ? static_cast<const DisplayObject&>(*shiftedRoot) : *plainRoot;
    // SDL's own result: its first frame, before any prepared copy is made.
    Target blended(files.documentsDir()), prepared(files.documentsDir());
    Target sdl(files.documentsDir(), TOVIK_ASSET_DIR, 640 + shift, 960 + shift);
    blended.renderer->draw(*root, area, blended.surface);
    sdl.renderer->draw(sdlTree, sdlArea, nullptr);
    Target background(files.documentsDir(), TOVIK_ASSET_DIR, 640 + shift, 960 + shift);
    plain->isVisible = false;
    background.renderer->draw(sdlTree, sdlArea, nullptr);
    // Stretching picks the texel under each pixel by the texel's centre here and by its
    // corner in SDL, so a texel's edge may lie up to half a texel over: a pixel may match
    // SDL's or one that near it.
    const int levels = c.rotation != 0 ? 16 : 4;
    const int reach = int(std::ceil(std::max(std::abs(c.xScale), std::abs(c.yScale)))) + 1;
    Apart first = apart(blended, sdl, background, levels, reach, shift);
    EXPECT_GT(first.drawn, 100);
    EXPECT_LE(first.off, c.mostOffPixels * first.drawn);
    // Later frames draw from the copies made stretched (and, when SDL draws them,
    // tinted and faded) by this renderer.
    for (int frame = 0; frame < 3; ++frame) {
      blended.renderer->draw(*root, area, blended.surface);
      prepared.renderer->draw(*root, area, nullptr);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    for (const Target* later : {&blended, &prepared}) {
      // SDL stretches a cut picture's part on its own, smoothing it up to its cut edges.
      if (cut && later == &prepared) continue;
      SCOPED_TRACE(later == &blended ? "blended, from prepared copies" : "drawn by SDL from prepared copies");
      Apart a = apart(*later, sdl, background, levels, reach, shift);
      EXPECT_LE(a.off, c.mostOffPixels * a.drawn);
    }
  }
}

// Veils and dimmers (one colour, translucent, over much of the screen) blended here draw
// what SDL draws from a fill picture, wherever they lie and however faded.
TEST(SoftwareBlend, VeilsDrawWhatSdlDraws) {
  struct Case {
    const char* what;
    double x, y, w, h;  // in the 320x480 design
    Color fill;
    double alpha;
  };
  for (const Case& c : {Case{"the whole screen, dark", 160, 240, 320, 480, {0, 0, 0, 1}, 0.7},
                        Case{"larger than the screen", 160, 240, 700, 700, {0, 0, 0, 1}, 0.35},
                        Case{"a coloured half", 160, 120, 320, 240, {0.9f, 0.4f, 0.1f, 1}, 0.5},
                        Case{"odd place and size", 151.3, 247.7, 301.5, 413.25, {0.2f, 0.7f, 0.9f, 0.8f}, 1},
                        Case{"nearly clear", 160, 240, 320, 480, {1, 1, 1, 1}, 0.02},
                        Case{"nearly opaque", 100, 300, 400, 500, {0.3f, 0.1f, 0.5f, 1}, 0.99}}) {
    SCOPED_TRACE(c.what);
    tovik::testing::TestApp files;
    auto root = std::make_shared<Group>();
    root->insert(gradientBackdrop());
    auto veil = std::make_shared<Rect>();
    veil->x = c.x, veil->y = c.y, veil->width = c.w, veil->height = c.h, veil->fill = c.fill, veil->alpha = c.alpha;
    root->insert(veil);
    ContentArea area = contentAreaFor(640, 960);
    Target blended(files.documentsDir()), sdl(files.documentsDir());
    for (int frame = 0; frame < 4; ++frame) {
      SCOPED_TRACE("frame " + std::to_string(frame));
      blended.renderer->draw(*root, area, blended.surface);
      sdl.renderer->draw(*root, area, nullptr);
      int worst = 0, differ = 0;
      for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 640; ++x) {
          int d = channelsApart(blended.at(x, y), sdl.at(x, y));
          worst = std::max(worst, d);
          differ += d > 0;
        }
      }
      EXPECT_EQ(differ, 0) << "worst " << worst;
    }
  }
}

// The row loops that mix several pixels at a time mix each as row() mixes it alone: a
// fill as a picture of its colour without alpha, a translucent row everywhere but under
// its clear pixels, which stay as they were, and its opaque ones, copied when unfaded.
// Every pair of channel values is tried, in rows of odd lengths and starts so the last
// pixels fall outside a group.
TEST(SoftwareBlend, RowsMixedTogetherMixEachPixelAsAlone) {
  std::vector<Uint32> under, over;
  for (Uint32 d = 0; d < 256; ++d) {
    for (Uint32 s = 0; s < 256; ++s) {
      under.push_back((d ^ s) << 24 | d << 16 | (255 - d) << 8 | (d * 7 & 0xFF));
      // Clear or opaque now and then, in runs of every length.
      const Uint32 pick = (s * 13 + d) % 11;
      const Uint32 alpha = pick < 3 ? 0 : pick < 5 ? 255 : (s * 29 + d * 3) & 0xFF;
      over.push_back(alpha << 24 | s << 16 | (s * 5 & 0xFF) << 8 | (255 - s));
    }
  }
  for (Uint32 fade : {255u, 254u, 128u, 31u, 1u, 0u}) {
    for (int start : {0, 3}) {
      SCOPED_TRACE("fade " + std::to_string(fade) + ", from " + std::to_string(start));
      const int n = int(under.size()) - start - 2;
      std::vector<Uint32> mixed(under), alone(under);
      blend::visible(mixed.data() + start, over.data() + start, n, fade);
      for (int i = start; i < start + n; ++i) {
        const Uint32 alpha = over[std::size_t(i)] >> 24;
        if (alpha == 255 && fade == 255) {
          alone[std::size_t(i)] = over[std::size_t(i)];
        } else if (alpha) {
          blend::row(alone.data() + i, over.data() + i, 1, fade);
        }
      }
      EXPECT_TRUE(mixed == alone) << "translucent row";
      const Uint32 colour = 0x3C9AE1;
      std::vector<Uint32> filled(under), painted(under), plain(std::size_t(n), colour);
      blend::fillRow(filled.data() + start, n, colour, fade);
      for (int i = 0; i < n; ++i) blend::row(painted.data() + start + i, plain.data() + i, 1, fade, 0xFF000000u);
      EXPECT_TRUE(filled == painted) << "fill";
    }
  }
}

// A smoothed row made only where its texels show matches the row made whole, pixel for
// pixel, wherever the clear runs lie and however it is cut or stretched.
TEST(SoftwareBlend, SmoothedRowsSkipOnlyWhatIsClear) {
  struct Case {
    const char* what;
    int texels, pixels, from, count;
    int clearBefore, clearAfter, clearFrom, clearTo;  // clear texels: the ends and a run inside
  };
  for (const Case& c : {Case{"magnified, nothing clear", 13, 41, 0, 41, 0, 0, 0, 0},
                        Case{"magnified, clear ends", 17, 61, 0, 61, 5, 4, 0, 0},
                        Case{"shrunk, clear ends and middle", 101, 37, 0, 37, 20, 33, 40, 55},
                        Case{"cut at both sides", 23, 77, 9, 51, 3, 6, 10, 12},
                        Case{"all clear", 9, 30, 0, 30, 9, 0, 0, 0},
                        Case{"one texel showing at the end", 12, 35, 0, 35, 11, 0, 0, 0}}) {
    SCOPED_TRACE(c.what);
    std::vector<Uint32> upper(std::size_t(c.texels)), lower(upper.size());
    for (int x = 0; x < c.texels; ++x) {
      bool clear = x < c.clearBefore || x >= c.texels - c.clearAfter || (x >= c.clearFrom && x < c.clearTo);
      Uint32 colour = Uint32(37 * x % 256) << 16 | Uint32(91 * x % 256) << 8 | Uint32(13 * x % 256);
      upper[std::size_t(x)] = colour | (clear ? 0 : Uint32(40 + 7 * x % 215)) << 24;
      lower[std::size_t(x)] = (colour ^ 0x5A5A5A) | (clear ? 0 : Uint32(255 - 5 * x % 200)) << 24;
    }
    const std::int64_t step = (std::int64_t(c.texels) << 16) / c.pixels;
    const Uint32 rowWeight = 77;
    // The whole row: both texel rows mixed, then each pixel between its two columns.
    std::vector<Uint32> whole(std::size_t(c.count));
    for (int i = 0; i < c.count; ++i) {
      std::int64_t fx = blend::betweenOf(c.from + i, step, c.texels);
      int x0 = int(fx >> 16), x1 = std::min(x0 + 1, c.texels - 1);
      Uint32 a = blend::lerpPixel(upper[std::size_t(x0)], lower[std::size_t(x0)], rowWeight);
      Uint32 b = blend::lerpPixel(upper[std::size_t(x1)], lower[std::size_t(x1)], rowWeight);
      whole[std::size_t(i)] = blend::lerpPixel(a, b, Uint32(fx >> 8) & 0xFF);
    }
    blend::SmoothColumns columns;
    columns.plan(c.from, c.count, step, c.texels);
    std::vector<Uint32> made(std::size_t(c.count), 0xDEADBEEF);
    blend::Run run = blend::smoothRow(made.data(), upper.data(), lower.data(), rowWeight, columns);
    for (int i = 0; i < c.count; ++i) {
      if (i >= run.first && i < run.last) {
        EXPECT_EQ(made[std::size_t(i)], whole[std::size_t(i)]) << "pixel " << i;
      } else {
        EXPECT_EQ(whole[std::size_t(i)] >> 24, 0u) << "pixel " << i << " shows but was not made";
        EXPECT_EQ(made[std::size_t(i)], 0xDEADBEEF) << "pixel " << i;
      }
    }
  }
}

// An opaque fill or picture over all the content hides what lies under it, which is
// then not drawn at all: the screen shows what SDL shows drawing everything, and the
// same as with nothing under it. What only nearly covers the content hides nothing.
TEST(SoftwareBlend, AnOpaqueCoverHidesOnlyWhatLiesUnderIt) {
  tovik::testing::TestApp files;
  writeTranslucent(files.documentsDir() / "soft.png");
  SDL_Surface* opaque = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 960; ++y) {
    for (int x = 0; x < 640; ++x) {
      static_cast<Uint32*>(opaque->pixels)[y * opaque->pitch / 4 + x] = SDL_MapRGBA(opaque->format, Uint8(x), Uint8(y), 90, 255);
    }
  }
  ASSERT_EQ(IMG_SavePNG(opaque, (files.documentsDir() / "cover.png").string().c_str()), 0);
  SDL_FreeSurface(opaque);
  struct Case {
    const char* what;
    bool picture;
    double w, h, alpha;
    bool masked;  // inside a group masked by a picture
    bool hides;
  };
  for (const Case& c : {Case{"an opaque fill over the content", false, 320, 480, 1, false, true},
                        Case{"an opaque fill larger than the screen", false, 400, 600, 1, false, true},
                        Case{"an opaque picture over the content", true, 320, 480, 1, false, true},
                        Case{"a fill a little short of the edge", false, 319.6, 480, 1, false, false},
                        Case{"a nearly opaque fill", false, 320, 480, 0.99, false, false},
                        Case{"an opaque fill under a mask picture", false, 320, 480, 1, true, false}}) {
    SCOPED_TRACE(c.what);
    auto tree = [&](bool under) {
      auto root = std::make_shared<Group>();
      auto moving = std::make_shared<Image>("soft.png", ImageFolder::Documents);
      moving->width = 120, moving->height = 90, moving->x = 200, moving->y = 200;
      moving->name = "moving";
      if (under) root->insert(gradientBackdrop()), root->insert(moving);
      std::shared_ptr<DisplayObject> cover;
      if (c.picture) {
        cover = std::make_shared<Image>("cover.png", ImageFolder::Documents);
      } else {
        auto fill = std::make_shared<Rect>();
        fill->fill = {0.2f, 0.5f, 0.3f, 1};
        cover = fill;
      }
      cover->width = c.w, cover->height = c.h, cover->x = c.w / 2, cover->y = 240, cover->alpha = c.alpha;
      if (c.masked) {
        auto group = std::make_shared<Group>();
        group->mask = MaskRect{.width = 320, .height = 480, .x = 160, .y = 240, .picture = "mascararanqueo.png"};
        group->insert(cover);
        root->insert(group);
      } else {
        root->insert(cover);
      }
      return root;
    };
    auto all = tree(true), coverOnly = tree(false);
    ContentArea area = contentAreaFor(640, 960);
    Target drawn(files.documentsDir()), bare(files.documentsDir()), sdl(files.documentsDir());
    for (int frame = 0; frame < 4; ++frame) {
      SCOPED_TRACE("frame " + std::to_string(frame));
      for (const auto& child : all->children()) {
        if (child->name == "moving") child->x = 200 + 9 * frame;
      }
      drawn.renderer->draw(*all, area, drawn.surface);
      bare.renderer->draw(*coverOnly, area, bare.surface);
      const bool asBare = std::memcmp(drawn.surface->pixels, bare.surface->pixels, std::size_t(drawn.surface->pitch) * 960) == 0;
      EXPECT_EQ(asBare, c.hides);
      if (!c.hides) continue;
      sdl.renderer->draw(*all, area, nullptr);
      int differ = 0;
      for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 640; ++x) differ += (drawn.at(x, y) & 0xFFFFFF) != (sdl.at(x, y) & 0xFFFFFF);
      }
      EXPECT_EQ(differ, 0);
    }
  }
}

// A turned row sampled in runs (clamped only at their ends) takes the texels the clamped
// formula gives pixel by pixel, however it is cut; the pixels before and after the run
// left by the outline of what the picture shows are clear, so blending the run draws
// what blending the whole row draws, byte for byte.
TEST(SoftwareBlend, TurnedRowsSkipOnlyWhatIsClear) {
  // A ring: clear outside a disc and inside its hole, the clear texels not black.
  constexpr int kW = 40, kH = 36, kPitch = 44;
  std::vector<Uint32> texels(std::size_t(kPitch * kH));
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kPitch; ++x) {
      const double r = std::hypot(x + 0.5 - 20, y + 0.5 - 18);
      const bool shows = x < kW && r < 17 && r > 6;
      texels[std::size_t(y * kPitch + x)] = Uint32(shows ? 30 + (x * 7 + y) % 225 : 0) << 24 | Uint32(x * 6) << 16 | Uint32(y * 7) << 8 | 0x33;
    }
  }
  blend::ClearEdges edges;
  edges.measure(texels.data(), kPitch, kW, kH);
  struct Case {
    const char* what;
    double degrees, texelsPerPixel;
    double u, v;  // where pixel 0 samples, in texels
    int skip, n;
  };
  for (const Case& c : {Case{"upright, across the middle", 0, 1, -3, 18.2, 0, 48},
                        Case{"turned, across the hole", 33, 0.7, -6, 9, 2, 70},
                        Case{"turned, shrunk, past both ends (clamped)", 125, 2.6, 45, 2, 0, 30},
                        Case{"just grazing the disc", 90, 1, 3.5, -4, 0, 45},
                        Case{"all clear", 10, 1, -20, -20, 0, 15},
                        Case{"quarter turn back, cut", 270, 1.3, 35, 40, 5, 22}}) {
    SCOPED_TRACE(c.what);
    const double a = c.degrees * std::numbers::pi / 180;
    auto fixed = [](double x) { return std::llround(x * 4294967296.0); };
    for (int row = 0; row < 12; ++row) {
      const double u = c.u - std::sin(a) * row * 2.9, v = c.v + std::cos(a) * row * 2.9;
      const std::int64_t U = fixed(u), V = fixed(v), DU = fixed(std::cos(a) * c.texelsPerPixel),
                         DV = fixed(std::sin(a) * c.texelsPerPixel);
      blend::NearTurn near;
      ASSERT_TRUE(blend::nearTurn(U, V, DU, DV, c.skip + c.n, kH, kPitch, near));
      std::vector<Uint32> whole(std::size_t(c.n));
      for (int i = 0; i < c.n; ++i) {
        const std::int64_t p = c.skip + i;
        const int tu = std::clamp(int((near.u + p * near.du) >> 16), 0, kW - 1);
        const int tv = std::clamp(int((near.v + p * near.dv) >> 16), 0, kH - 1);
        whole[std::size_t(i)] = texels[std::size_t(tv * kPitch + tu)];
      }
      // Sampled in two cuts, as two passes of a frame may draw one row.
      std::vector<Uint32> made(std::size_t(c.n));
      const int cutAt = (row * 7) % (c.n + 1);
      blend::sampleTurned(made.data(), texels.data(), kPitch, kW, kH, U, V, DU, DV, c.skip, cutAt, 0);
      blend::sampleTurned(made.data() + cutAt, texels.data(), kPitch, kW, kH, U, V, DU, DV, c.skip + cutAt, c.n - cutAt, 0);
      EXPECT_EQ(made, whole) << "row " << row;
      const blend::Run shown = blend::shownTurned(near, kW, kH, edges, c.skip, c.n);
      for (int i = 0; i < c.n; ++i) {
        if (i < shown.first || i >= shown.last) {
          EXPECT_EQ(whole[std::size_t(i)] >> 24, 0u) << "row " << row << " pixel " << i;
        }
      }
      std::vector<Uint32> all(std::size_t(c.n), 0xFF2050A0u), part = all;
      blend::visible(all.data(), whole.data(), c.n, 200);
      if (shown.last > shown.first) {
        blend::visible(part.data() + shown.first, whole.data() + shown.first, shown.last - shown.first, 200);
      }
      EXPECT_EQ(part, all) << "row " << row;
    }
  }
}

// A turned picture tinted the same way frame after frame is sampled from a copy tinted
// once: it draws, byte for byte, what a renderer tinting each pixel as it draws does, at
// every angle; the copy is held while the tint lasts and let go after it. (At about
// their own size: drawn much smaller they are turned from a copy at that size.)
TEST(SoftwareBlend, TurnedTintedPicturesDrawFromATintedCopyWhatTheyDrawTintedEachFrame) {
  tovik::testing::TestApp files;
  auto root = std::make_shared<Group>();
  root->insert(gradientBackdrop());
  auto glow = std::make_shared<Image>("brillo.png", ImageFolder::Resource);
  glow->width = 240, glow->height = 237, glow->x = 54, glow->y = 320;
  glow->tint = {1, 200 / 255.0f, 0, 1};
  root->insert(glow);
  // Two rings of one picture in one tint, one cut by the screen's edge.
  for (double x : {150.0, 310.0}) {
    auto ring = std::make_shared<Image>("fxpuntos.png", ImageFolder::Resource);
    ring->width = ring->height = 260, ring->x = x, ring->y = 74, ring->xScale = ring->yScale = 0.55, ring->alpha = 0.8;
    ring->tint = {0.4f, 1, 0.7f, 1};
    ring->rotation = 17;
    root->insert(ring);
  }
  ContentArea area = contentAreaFor(640, 960);
  Target kept(files.documentsDir());
  for (int frame = 0; frame < 8; ++frame) {
    SCOPED_TRACE(frame);
    glow->rotation -= 4;
    glow->alpha = frame % 3 ? 1 : 0.7;
    kept.renderer->draw(*root, area, kept.surface);
    // A renderer of its own, whose first frame has no copy yet.
    Target fresh(files.documentsDir());
    fresh.renderer->draw(*root, area, fresh.surface);
    int differ = 0;
    for (int y = 0; y < 960; ++y) {
      for (int x = 0; x < 640; ++x) differ += kept.at(x, y) != fresh.at(x, y);
    }
    EXPECT_EQ(differ, 0);
  }
  const std::size_t tinted = kept.renderer->textureBytes();
  for (auto& child : root->children()) child->tint = Color{1, 1, 1, 1};
  for (int frame = 0; frame < 40; ++frame) kept.renderer->draw(*root, area, kept.surface);
  // Each picture's part was held once more, tinted.
  EXPECT_EQ(tinted - kept.renderer->textureBytes(), 4u * (480 * 474 + 280 * 280));
}

// A frame drawn only where it differs from the last one shows what the same tree drawn
// whole shows, byte for byte, as its layers (pictures, fills, a turned coin, a shrunk
// one turning, an outline, a group under a mask picture) fade, move, turn, change
// picture or colour, change places, gain a layer, lose one, are cut by a mask or settle.
TEST(SoftwareBlend, FramesDrawnOnlyWhereTheyChangedShowWhatTheWholeTreeShows) {
  tovik::testing::TestApp files;
  writeTranslucent(files.documentsDir() / "soft.png");
  SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(other, nullptr, SDL_MapRGBA(other->format, 30, 200, 120, 140));
  ASSERT_EQ(IMG_SavePNG(other, (files.documentsDir() / "other.png").string().c_str()), 0);
  SDL_FreeSurface(other);
  auto image = [](const char* file, double w, double h, double x, double y, double alpha) {
    auto picture = std::make_shared<Image>(file, ImageFolder::Documents);
    picture->width = w, picture->height = h, picture->x = x, picture->y = y, picture->alpha = alpha;
    return picture;
  };
  auto fill = [](double w, double h, double x, double y, Color colour, double alpha) {
    auto rect = std::make_shared<Rect>();
    rect->width = w, rect->height = h, rect->x = x, rect->y = y, rect->fill = colour, rect->alpha = alpha;
    return rect;
  };
  auto root = std::make_shared<Group>();
  // The first layer a faint light fill: a frame drawn again from the start clears the
  // screen, and that in black whatever colour the fill was drawn in.
  auto glow = fill(120, 60, 70, 50, {1, 1, 1, 1}, 0.02);
  auto floor = fill(200, 180, 160, 300, {0.1f, 0.2f, 0.3f, 1}, 1);
  auto panel = fill(200, 150, 150, 200, {1, 1, 1, 1}, 0.4);
  auto dim = fill(320, 480, 160, 240, {0, 0, 0, 1}, 0.3);
  auto back = image("soft.png", 320, 480, 160, 240, 1);
  auto veil = image("soft.png", 300, 400, 150, 250, 0.5);
  auto layers = std::make_shared<Group>();
  auto frame = image("other.png", 280, 300, 160, 240, 1);
  auto coin = image("soft.png", 40, 40, 60, 100, 1);
  auto turned = image("soft.png", 50, 30, 400, 700, 0.8);
  // Drawn smaller than its texels: turned from a copy at its size once it has turned
  // two frames at that size.
  auto shrunk = image("soft.png", 6, 5, 250, 650, 0.9);
  auto outline = std::make_shared<Rect>();
  outline->width = 90, outline->height = 40, outline->x = 420, outline->y = 600, outline->cornerRadius = 8;
  outline->fill = {0, 0, 0, 0}, outline->stroke = {0.9f, 0.8f, 0.1f, 1}, outline->strokeWidth = 3;
  // A list under a mask picture, its rows sliding while the mask stays.
  auto list = std::make_shared<Group>();
  list->mask = MaskRect{.width = 240, .height = 160, .x = 320, .y = 820, .picture = "mascararanqueo.png"};
  auto rows = std::make_shared<Group>();
  for (int i = 0; i < 5; ++i) rows->insert(fill(220, 30, 320, 760 + 40.0 * i, {0.2f + 0.15f * i, 0.6f, 0.3f, 1}, 0.9));
  list->insert(rows);
  // Stretched well past its size and cut by the content area's edge.
  auto wide = image("other.png", 500, 60, 600, 480, 0.9);
  root->insert(glow);
  root->insert(back);
  root->insert(floor);
  root->insert(veil);
  root->insert(panel);
  root->insert(layers);
  layers->insert(frame);
  root->insert(dim);
  root->insert(coin);
  root->insert(turned);
  root->insert(shrunk);
  root->insert(outline);
  root->insert(list);
  root->insert(wide);
  ContentArea area = contentAreaFor(640, 960);
  Target kept(files.documentsDir());
  int inParts = 0, fromBase = 0;
  // Each change happens at its frame; the coin moves every frame, the turned picture turns
  // and the list's rows slide.
  const std::vector<std::pair<int, std::function<void()>>> changes{
      {12, [&] { veil->alpha = 0.3; }},
      {24, [&] { back->x += 3; }},
      {36, [&] { frame->removeSelf(); }},
      {48, [&] { layers->insert(image("other.png", 100, 100, 200, 300, 0.7)); }},
      {60, [&] { root->insertAt(1, image("other.png", 320, 480, 160, 240, 0.6)); }},
      {72, [&] { layers->mask = MaskRect{.width = 200, .height = 200, .x = 160, .y = 240}; }},
      {84, [&] { back->isVisible = false; }},
      {96, [&] { panel->alpha = 0.6; }},
      {108, [&] { panel->x += 7; }},
      {120, [&] { dim->fill = {0.2f, 0, 0.4f, 1}; }},
      {132, [&] { floor->fill = {0.5f, 0.1f, 0.1f, 1}; }},
      {144, [&] { dim->alpha = 0.5; }},
      {156, [&] { panel->removeSelf(); }},
      {168, [&] { root->insertAt(2, coin); }},  // the coin goes under the floor
      {180, [&] { outline->x += 11; }},
      {192, [&] { list->mask->y += 9; }},
      {204, [&] { wide->x -= 5; }},
      // Back on top: the layers under it settle, and the kept screen grows on the old one.
      {216, [&] { root->insert(coin); }},
  };
  for (int f = 0; f < 330; ++f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    for (auto& [at, change] : changes) {
      if (at == f) change();
    }
    coin->x = 60 + 5 * (f % 100);
    turned->rotation = 7.0 * f;
    shrunk->rotation = -11.0 * f;
    rows->y = -2.0 * (f % 40);
    kept.renderer->draw(*root, area, kept.surface);
    inParts += !kept.renderer->drewWholeFrame();
    fromBase += kept.renderer->startedFromBase();
    // The same tree drawn whole, by a renderer whose prepared copies are made as the one
    // drawing in parts makes them.
    Target whole(files.documentsDir());
    for (int i = 0; i < 2; ++i) {
      whole.renderer->forgetScreen();
      whole.renderer->draw(*root, area, whole.surface);
      ASSERT_TRUE(whole.renderer->drewWholeFrame());
    }
    ASSERT_EQ(std::memcmp(kept.surface->pixels, whole.surface->pixels, std::size_t(kept.surface->pitch) * 960), 0)
        << firstDifference(kept, whole);
  }
  // Nearly every frame but the first was drawn in parts, most of them from the screen
  // kept after the layers that stayed still.
  EXPECT_GT(inParts, 300) << "drawn in parts";
  EXPECT_GT(fromBase, 150) << "from the kept screen";
}

}  // namespace
