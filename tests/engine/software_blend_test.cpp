// The software target's own blender draws what SDL's would: the same tree drawn by a
// renderer blending into the target's pixels and by one leaving every copy to SDL.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/display/display_object.hpp"
#include "engine/display/shapes.hpp"
#include "engine/render/fonts.hpp"
#include "engine/render/images.hpp"
#include "engine/render/renderer.hpp"
#include "support/software_target.hpp"
#include "support/test_app.hpp"

namespace {
using namespace tovik::engine;

// A 16x16 picture of soft colours whose alpha runs from clear at the left to opaque at
// the right, with a hard opaque bar across its middle.
void writeTranslucent(const std::filesystem::path& file) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 16; ++y) {
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < 16; ++x) {
      Uint8* p = row + 4 * x;
      p[0] = Uint8(40 + 13 * x), p[1] = Uint8(200 - 9 * y), p[2] = Uint8(90 + 5 * (x + y)),
      p[3] = y >= 7 && y <= 8 ? 255 : Uint8(17 * x);
    }
  }
  ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
  SDL_FreeSurface(s);
}

using Target = tovik::testing::SoftwareTarget;

TEST(SoftwareBlend, DrawsWhatSdlsBlenderDraws) {
  struct Case {
    const char* what;
    double xScale, yScale, rotation, alpha;
    double x, y;
    double mostOffPixels;  // share of the pixels drawn that may differ by more than `levels`
  };
  // Turned pictures are sampled by another rule than SDL's triangles, which also round
  // their blend differently: a few levels apart, and their outline's pixels may differ.
  for (const Case& c : {Case{"as it is", 1, 1, 0, 1, 160, 240, 0},
                       Case{"faded", 1, 1, 0, 0.45, 160, 240, 0},
                       Case{"stretched", 10, 6, 0, 1, 160, 240, 0.01},
                       Case{"stretched unevenly", 7.3, 3.1, 0, 0.7, 150, 230, 0.01},
                       Case{"cut by the screen's edge", 12, 12, 0, 1, 10, 20, 0.01},
                       Case{"turned", 8, 8, 30, 1, 160, 240, 0.08},
                       Case{"turned, faded and cut", 9, 5, 200, 0.6, 20, 470, 0.08}}) {
    SCOPED_TRACE(c.what);
    tovik::testing::TestApp files;
    writeTranslucent(files.documentsDir() / "soft.png");
    auto root = std::make_shared<Group>();
    auto back = std::make_shared<Rect>();
    back->width = 320, back->height = 480, back->x = 160, back->y = 240;
    back->gradient = Gradient{{0.9f, 0.2f, 0.1f, 1}, {0.1f, 0.3f, 0.8f, 1}};
    root->insert(back);
    auto picture = std::make_shared<Image>("soft.png", ImageFolder::Documents);
    picture->width = picture->height = 16;
    picture->x = c.x, picture->y = c.y, picture->xScale = c.xScale, picture->yScale = c.yScale;
    picture->rotation = c.rotation, picture->alpha = c.alpha;
    root->insert(picture);
    ContentArea area = contentAreaFor(640, 960);
    Target blended(files.documentsDir()), sdl(files.documentsDir());
    blended.renderer->draw(*root, area, blended.surface);
    sdl.renderer->draw(*root, area, nullptr);
    Target background(files.documentsDir());
    picture->isVisible = false;
    background.renderer->draw(*root, area, nullptr);
    // Stretching picks the texel under each pixel by the texel's centre here and by its
    // corner in SDL, so a texel's edge may lie up to half a texel over: a pixel may match
    // SDL's or one that near it.
    const int levels = c.rotation != 0 ? 16 : 4;
    const int reach = int(std::ceil(std::max(std::abs(c.xScale), std::abs(c.yScale)))) + 1;
    auto channelsApart = [](Uint32 a, Uint32 b) {
      int worst = 0;
      for (int shift : {0, 8, 16}) worst = std::max(worst, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
      return worst;
    };
    int off = 0, drawn = 0;
    for (int y = 0; y < 960; ++y) {
      for (int x = 0; x < 640; ++x) {
        Uint32 a = blended.at(x, y);
        drawn += (sdl.at(x, y) & 0xFFFFFF) != (background.at(x, y) & 0xFFFFFF);
        int nearest = 255;
        for (int dy = -reach; dy <= reach && nearest > levels; ++dy) {
          for (int dx = -reach; dx <= reach && nearest > levels; ++dx) {
            int nx = std::clamp(x + dx, 0, 639), ny = std::clamp(y + dy, 0, 959);
            nearest = std::min(nearest, channelsApart(a, sdl.at(nx, ny)));
          }
        }
        off += nearest > levels;
      }
    }
    EXPECT_GT(drawn, 100);
    EXPECT_LE(off, c.mostOffPixels * drawn);
  }
}

}  // namespace
