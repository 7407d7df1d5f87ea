// A picture masking an image or a sprite: its white shows the object, its black and
// its transparent parts hide it, nothing shows beyond it, and it moves with the object.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/render/images.hpp"
#include "engine/render/renderer.hpp"

#include "engine/render/fonts.hpp"
#include "engine/ui/scroll_view.hpp"
#include "support/software_target.hpp"
#include "support/test_app.hpp"

namespace {
using namespace tovik::engine;
using tovik::testing::LogCapture;
using tovik::testing::Picture;
using tovik::testing::TestApp;

// A picture of w by h, each part filled with its colour.
struct Part {
  SDL_Rect where;
  SDL_Color colour;
};
void writeParts(const std::filesystem::path& file, int w, int h, std::initializer_list<Part> parts) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (const Part& p : parts) SDL_FillRect(s, &p.where, SDL_MapRGBA(s->format, p.colour.r, p.colour.g, p.colour.b, p.colour.a));
  ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
  SDL_FreeSurface(s);
}

void writeFilled(const std::filesystem::path& file, int w, int h, SDL_Color colour) {
  writeParts(file, w, h, {{{0, 0, w, h}, colour}});
}

// 20x20: white on the left half, black on the right half of the top, and clear below.
void writeMask(const std::filesystem::path& file) {
  writeParts(file, 20, 20,
             {{{0, 0, 10, 10}, {255, 255, 255, 255}}, {{10, 0, 10, 10}, {0, 0, 0, 255}}, {{0, 10, 20, 10}, {255, 255, 255, 0}}});
}

bool red(tovik::testing::Pixel p) { return p.r > 200 && p.g < 40 && p.b < 40; }
bool dark(tovik::testing::Pixel p) { return p.r + p.g + p.b < 30; }

// A root holding a gradient over the whole screen, for masked things to lie over.
std::shared_ptr<Group> overGradient() {
  auto root = std::make_shared<Group>();
  auto back = std::make_shared<Rect>();
  back->width = 320, back->height = 480, back->x = 160, back->y = 240;
  back->gradient = Gradient{{0.1f, 0.2f, 0.9f, 1}, {0.8f, 0.1f, 0.3f, 1}};
  root->insert(back);
  return root;
}

TEST(PictureMask, ShowsTheObjectWhereTheMaskIsWhiteOnly) {
  struct Case {
    const char* what;
    double maskX, scale, rotation;
    bool sprite;
  };
  // The red square is 100 wide at (160, 240); the mask is 100 wide too, or moved right by 50.
  for (const Case& c : {Case{"image", 0, 1, 0, false}, Case{"sprite", 0, 1, 0, true},
                       Case{"moved mask", 50, 1, 0, false}, Case{"scaled with the object", 0, 1.5, 0, false},
                       Case{"turned half round", 0, 1, 180, false}}) {
    SCOPED_TRACE(c.what);
    TestApp ui({.pixelWidth = 320, .pixelHeight = 480});
    writeFilled(ui.documentsDir() / "red.png", 40, 40, {230, 10, 10, 255});
    writeMask(ui.documentsDir() / "mask.png");
    auto& d = ui.display();
    d.newRect(d.stage(), 160, 240, 320, 480)->fill = {0, 0, 0, 1};
    MaskPicture mask{.path = "mask.png", .width = 100, .height = 100, .x = c.maskX, .folder = ImageFolder::Documents};
    std::shared_ptr<DisplayObject> object;
    if (c.sprite) {
      auto s = d.newSprite(d.stage(), {.path = "red.png", .frameWidth = 20, .frameHeight = 20, .numFrames = 4,
                                       .folder = ImageFolder::Documents},
                           {SpriteSequence{"all", {1, 2, 3, 4}, 400, 0}});
      s->width = s->height = 100;
      s->mask = mask;
      object = s;
    } else {
      auto i = d.newImageRect(d.stage(), "red.png", 100, 100, ImageFolder::Documents);
      i->mask = mask;
      object = i;
    }
    object->x = 160, object->y = 240, object->xScale = object->yScale = c.scale, object->rotation = c.rotation;
    auto shot = ui.documentsDir() / "masked.png";
    ASSERT_TRUE(ui.screenshot(shot));
    Picture p(shot);
    // In the object's own units, where the mask's white, black and clear parts lie.
    const double s = c.scale, m = c.maskX;
    const double turn = c.rotation == 180 ? -1 : 1;
    auto at = [&](double lx, double ly) { return p.at(int(160 + turn * lx * s), int(240 + turn * ly * s)); };
    EXPECT_TRUE(red(at(m - 25, -25))) << "under the white";
    EXPECT_TRUE(dark(at(m + 25, -25))) << "under the black";
    EXPECT_TRUE(dark(at(m - 25, 25))) << "under the clear part";
    if (m > 0) {
      EXPECT_TRUE(dark(at(-40, -25))) << "beyond the mask";
    }
  }
}

TEST(PictureMask, AMissingMaskPictureDrawsTheObjectUnmaskedWithOneLogLine) {
  TestApp ui({.pixelWidth = 320, .pixelHeight = 480});
  LogCapture logs;
  writeFilled(ui.documentsDir() / "red.png", 40, 40, {230, 10, 10, 255});
  auto& d = ui.display();
  auto image = d.newImageRect(d.stage(), "red.png", 100, 100, ImageFolder::Documents);
  image->x = 160, image->y = 240;
  image->mask = MaskPicture{.path = "nomask.png", .width = 100, .height = 100, .folder = ImageFolder::Documents};
  for (int i = 0; i < 3; ++i) ui.app().render();
  auto shot = ui.documentsDir() / "unmasked.png";
  ASSERT_TRUE(ui.screenshot(shot));
  Picture p(shot);
  EXPECT_TRUE(red(p.at(160 + 30, 240 + 30)));
  int lines = 0;
  for (auto& line : logs.lines()) lines += line.find("nomask.png") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

// A list under the game's ranking mask: white in the middle, fading to clear at its top and
// bottom edges; rows show inside it only, and fade at its edge where a bare box would not.
TEST(PictureMask, AGroupsMaskPictureShowsItsRowsOnlyWhereItIsWhite) {
  TestApp ui({.pixelWidth = 320, .pixelHeight = 480});
  LogCapture logs;
  writeFilled(ui.documentsDir() / "red.png", 8, 8, {230, 10, 10, 255});
  auto& d = ui.display();
  d.newRect(d.stage(), 160, 240, 320, 480)->fill = {0, 0, 0, 1};
  // The box is 176 x 244 from (72, 118).
  auto list = ScrollView::create(ui.app(), d.stage(),
                                 {.left = 72, .top = 118, .width = 176, .height = 244, .horizontalScrollDisabled = true,
                                  .hideScrollBar = true, .hideBackground = true, .scrollHeight = 2000,
                                  .maskPicture = "mascararanqueo.png"});
  auto row = [&](double y, double h) {
    auto r = d.newImageRect(list->content(), "red.png", 176, h, ImageFolder::Documents);
    r->x = 88, r->y = y;
  };
  row(122, 40);  // the middle of the box
  row(6, 12);    // its top edge, where the mask fades out
  row(422, 40);  // below the box until scrolled up
  auto shot = ui.documentsDir() / "list.png";
  ASSERT_TRUE(ui.screenshot(shot));
  {
    Picture p(shot);
    EXPECT_TRUE(red(p.at(160, 240))) << "a row in the middle";
    EXPECT_LT(p.at(160, 119).r, 120) << "the top edge fades out";
    EXPECT_TRUE(dark(p.at(160, 420))) << "a row below the box";
  }
  list->content().y = -300;
  ASSERT_TRUE(ui.screenshot(shot));
  {
    Picture p(shot);
    EXPECT_TRUE(red(p.at(160, 240))) << "the row scrolled in";
    EXPECT_TRUE(dark(p.at(160, 100))) << "the row scrolled out";
  }
  for (auto& line : logs.lines()) EXPECT_EQ(line.find("mascararanqueo"), std::string::npos) << line;
}

// 30x30 in three columns: white, white at half alpha, clear.
void writeThirds(const std::filesystem::path& file) {
  writeParts(file, 30, 30,
             {{{0, 0, 10, 30}, {255, 255, 255, 255}}, {{10, 0, 10, 30}, {255, 255, 255, 128}},
              {{20, 0, 10, 30}, {255, 255, 255, 0}}});
}

// Texts, boxes and pictures in a group masked by a picture: under its white they draw as
// they would cut by the rectangle alone, under its half-clear part they are half blended
// over what lies beneath, and under its clear part only what lies beneath shows; into
// the target's own pixels and through SDL alike.
TEST(PictureMask, EverythingInAGroupTakesItsMaskPicturesLevels) {
  tovik::testing::TestApp files;
  const auto resources = files.documentsDir() / "resources";
  std::filesystem::create_directories(resources);
  writeThirds(resources / "thirds.png");
  writeFilled(files.documentsDir() / "green.png", 8, 8, {20, 220, 60, 255});
  auto fonts = std::make_shared<FontLibrary>(TOVIK_ASSET_DIR);
  struct Case {
    const char* what;
    std::function<std::shared_ptr<DisplayObject>()> make;
  };
  auto box = [](double radius) {
    auto r = std::make_shared<Rect>();
    r->width = 200, r->height = 100, r->cornerRadius = radius;
    return r;
  };
  const std::vector<Case> cases{
      {"text",
       [&] {
         return std::make_shared<Text>(TextOptions{.text = "MWMWMWMWMW", .fontSize = 40, .color = {1, 0.9f, 0.2f, 1}}, fonts);
       }},
      {"box",
       [&] {
         auto r = box(0);
         r->fill = {0.9f, 0.5f, 0.1f, 1};
         return r;
       }},
      {"rounded box with a gradient",
       [&] {
         auto r = box(20);
         r->gradient = Gradient{{1, 1, 1, 1}, {0.2f, 0.1f, 0.7f, 0.8f}};
         return r;
       }},
      {"outline",
       [&] {
         auto r = box(12);
         r->fill = {0, 0, 0, 0};
         r->stroke = {1, 1, 1, 1}, r->strokeWidth = 40;
         return r;
       }},
      {"picture",
       [&] {
         auto i = std::make_shared<Image>("green.png", ImageFolder::Documents);
         i->width = 200, i->height = 100;
         return i;
       }},
  };
  const ContentArea area = contentAreaFor(640, 960);
  for (const Case& c : cases) {
    for (bool ownPixels : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (ownPixels ? ", into the target's pixels" : ", through SDL"));
      auto root = overGradient();
      auto group = std::make_shared<Group>();
      group->x = 160, group->y = 240;
      root->insert(group);
      group->insert(c.make());
      // The mask is 180 x 120 over (70, 180)-(250, 300): white to x 130, half to 190, clear to 250.
      auto draw = [&](const std::string& picture, bool shown) {
        group->mask = MaskRect{180, 120, 0, 0, picture};
        group->isVisible = shown;
        auto target = std::make_unique<tovik::testing::SoftwareTarget>(files.documentsDir(), resources.string());
        for (int frame = 0; frame < 2; ++frame) target->renderer->draw(*root, area, ownPixels ? target->surface : nullptr);
        return target;
      };
      auto masked = draw("thirds.png", true), cut = draw("", true), beneath = draw("", false);
      auto channel = [](Uint32 p, int shift) { return int((p >> shift) & 0xFF); };
      int drawn[3] = {0, 0, 0}, wrong[3] = {0, 0, 0};
      // Pixels (2 per unit) well inside each column and the mask's rows.
      for (int third = 0; third < 3; ++third) {
        for (int y = 2 * 190; y < 2 * 290; ++y) {
          for (int x = 2 * (80 + 60 * third); x < 2 * (120 + 60 * third); ++x) {
            const Uint32 m = masked->at(x, y), k = cut->at(x, y), b = beneath->at(x, y);
            drawn[third] += (k & 0xFFFFFF) != (b & 0xFFFFFF);
            for (int shift : {0, 8, 16}) {
              const int want = third == 0   ? channel(k, shift)
                               : third == 2 ? channel(b, shift)
                                            : int(std::lround(channel(b, shift) + (channel(k, shift) - channel(b, shift)) * 128 / 255.0));
              if (std::abs(channel(m, shift) - want) > 2) {
                ++wrong[third];
                break;
              }
            }
          }
        }
      }
      const char* parts[3] = {"white", "half clear", "clear"};
      for (int third = 0; third < 3; ++third) {
        EXPECT_GT(drawn[third], 100) << "the object draws under the mask's " << parts[third] << " part";
        EXPECT_EQ(wrong[third], 0) << "pixels off under the mask's " << parts[third] << " part";
      }
    }
  }
}

TEST(PictureMask, AGroupWhoseMaskPictureIsMissingKeepsItsRectangleWithOneLogLine) {
  TestApp ui({.pixelWidth = 320, .pixelHeight = 480});
  LogCapture logs;
  writeFilled(ui.documentsDir() / "red.png", 8, 8, {230, 10, 10, 255});
  auto& d = ui.display();
  d.newRect(d.stage(), 160, 240, 320, 480)->fill = {0, 0, 0, 1};
  auto group = d.newGroup(d.stage());
  group->x = 160, group->y = 240;
  group->mask = MaskRect{100, 100, 0, 0, "nolistmask.png"};
  for (double y : {-40.0, 0.0, 40.0, 120.0}) d.newImageRect(*group, "red.png", 200, 30, ImageFolder::Documents)->y = y;
  for (int i = 0; i < 3; ++i) ui.app().render();
  auto shot = ui.documentsDir() / "unmasked.png";
  ASSERT_TRUE(ui.screenshot(shot));
  Picture p(shot);
  EXPECT_TRUE(red(p.at(160, 240 - 40)));
  EXPECT_TRUE(red(p.at(160 + 45, 240 + 40)));
  EXPECT_TRUE(dark(p.at(160 + 60, 240))) << "beside the rectangle";
  EXPECT_TRUE(dark(p.at(160, 240 + 120))) << "below the rectangle";
  int lines = 0;
  for (auto& line : logs.lines()) lines += line.find("nolistmask.png") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST(PictureMask, TheMaskedPictureIsMadeOnceAndLetGoWithItsImage) {
  TestApp ui({.pixelWidth = 320, .pixelHeight = 480});
  writeFilled(ui.documentsDir() / "red.png", 40, 40, {230, 10, 10, 255});
  writeMask(ui.documentsDir() / "mask.png");
  auto& d = ui.display();
  auto image = d.newImageRect(d.stage(), "red.png", 100, 100, ImageFolder::Documents);
  image->x = 160, image->y = 240;
  image->mask = MaskPicture{.path = "mask.png", .width = 100, .height = 100, .folder = ImageFolder::Documents};
  ui.app().render();
  const std::size_t withMask = ui.app().pictureBytes();
  for (double scale : {1.2, 0.7, 2.0}) {
    image->xScale = image->yScale = scale;  // the mask scales with it: the same masked picture
    ui.app().render();
    EXPECT_EQ(ui.app().pictureBytes(), withMask);
  }
  image->removeSelf();
  ui.frames(1);
  EXPECT_EQ(ui.app().pictureBytes(), 0u);
}

// w by h: greys from black at the top to white at the bottom, clear on the left to opaque
// on the right, so each texel has a level of its own.
void writeShaded(const std::filesystem::path& file, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Uint8 grey = Uint8(255 * y / (h - 1)), alpha = Uint8(255 * x / (w - 1));
      reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = SDL_MapRGBA(s->format, grey, grey, grey, alpha);
    }
  }
  ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
  SDL_FreeSurface(s);
}

// A box under a group masked by `picture` over a gradient: x, scale place the group.
std::shared_ptr<Group> maskedScene(const std::string& picture, double x, double scale) {
  auto root = overGradient();
  auto group = std::make_shared<Group>();
  group->name = "list";
  group->x = x, group->y = 240, group->xScale = group->yScale = scale;
  group->mask = MaskRect{176, 244, 0, 0, picture};
  root->insert(group);
  auto box = std::make_shared<Rect>();
  box->width = 200, box->height = 300, box->fill = {1, 0.9f, 0.2f, 1};
  group->insert(box);
  return root;
}

// Masked scenes, each kept while the test runs, so no later group takes the place in
// memory of one drawn before.
struct Scenes {
  std::vector<std::shared_ptr<Group>> kept;
  const Group& operator()(const std::string& picture, double x, double scale) {
    return *kept.emplace_back(maskedScene(picture, x, scale));
  }
};

// The target's pixels after two frames of the tree.
std::vector<Uint32> drawn(tovik::testing::SoftwareTarget& target, const DisplayObject& root) {
  for (int frame = 0; frame < 2; ++frame) target.renderer->draw(root, contentAreaFor(640, 960), target.surface);
  const auto* first = static_cast<const Uint32*>(target.surface->pixels);
  return {first, first + std::size_t(target.surface->pitch / 4) * target.surface->h};
}

std::size_t differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) count += a[i] != b[i];
  return count + (a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
}

// A mask picture is read once: a later group it masks (the same list on the next visit of
// its screen, or one elsewhere) finds its levels kept, and draws as with the file there.
TEST(PictureMask, AMaskPictureIsReadOnceForEveryGroupItMasks) {
  TestApp files;
  const auto resources = files.documentsDir() / "resources";
  std::filesystem::create_directories(resources);
  writeShaded(resources / "shaded.png", 352, 488);
  Scenes scene;
  struct Place {
    const char* what;
    double x, scale;
  };
  const std::vector<Place> places{{"where the first group was", 160, 1}, {"half a pixel over", 160.25, 1},
                                  {"scaled up", 150, 1.7}, {"scaled down", 171.3, 0.37}};
  std::vector<std::vector<Uint32>> fresh;  // each drawn by a renderer of its own, the file there
  for (const Place& p : places) {
    tovik::testing::SoftwareTarget target(files.documentsDir(), resources.string());
    fresh.push_back(drawn(target, scene("shaded.png", p.x, p.scale)));
  }
  tovik::testing::SoftwareTarget kept(files.documentsDir(), resources.string());
  EXPECT_EQ(differing(drawn(kept, scene("shaded.png", 160, 1)), fresh[0]), 0u);
  std::filesystem::remove(resources / "shaded.png");
  LogCapture logs;
  for (std::size_t i = 0; i < places.size(); ++i) {
    SCOPED_TRACE(places[i].what);
    EXPECT_EQ(differing(drawn(kept, scene("shaded.png", places[i].x, places[i].scale)), fresh[i]), 0u);
  }
  EXPECT_FALSE(logs.contains("shaded.png"));
}

// The levels kept stay within a budget: with more large mask pictures shown than it holds,
// the one shown longest ago is read again when it shows next.
TEST(PictureMask, KeptMaskLevelsStayWithinTheirBudget) {
  TestApp files;
  const auto resources = files.documentsDir() / "resources";
  std::filesystem::create_directories(resources);
  for (const char* name : {"big0.png", "big1.png", "big2.png"}) writeShaded(resources / name, 1024, 1024);
  Scenes scene;
  tovik::testing::SoftwareTarget target(files.documentsDir(), resources.string());
  std::vector<std::vector<Uint32>> first;
  for (const char* name : {"big0.png", "big1.png", "big2.png"}) first.push_back(drawn(target, scene(name, 160, 1)));
  for (const char* name : {"big0.png", "big1.png", "big2.png"}) std::filesystem::remove(resources / name);
  LogCapture logs;
  EXPECT_EQ(differing(drawn(target, scene("big2.png", 160, 1)), first[2]), 0u) << "the last shown is kept";
  EXPECT_FALSE(logs.contains("big2.png"));
  drawn(target, scene("big0.png", 160, 1));
  EXPECT_TRUE(logs.contains("mask picture big0.png is missing")) << "the first shown was let go";
}

// The frame that first shows a masked group waits, as for a new picture, while its mask
// picture is decoded off the drawing thread; a hidden group holds no frame, and once drawn
// the decoded picture is let go.
TEST(PictureMask, AShownGroupsMaskPictureIsDecodedAheadOfItsFirstFrame) {
  TestApp files;
  const auto resources = files.documentsDir() / "resources";
  std::filesystem::create_directories(resources);
  writeShaded(resources / "shaded.png", 352, 488);
  auto images = std::make_shared<ImageLibrary>(resources.string(), files.documentsDir().string());
  tovik::testing::SoftwareTarget target(files.documentsDir(), resources.string());
  target.renderer = std::make_unique<Renderer>(target.sdl, images, std::make_shared<FontLibrary>(TOVIK_ASSET_DIR));
  auto root = maskedScene("shaded.png", 160, 1);
  Group& list = static_cast<Group&>(*root->child(1));
  list.isVisible = false;
  EXPECT_TRUE(target.renderer->readyToDraw(*root));
  EXPECT_FALSE(images->decoded("shaded.png", ImageFolder::Resource)) << "not decoded for a hidden group";
  list.isVisible = true;
  bool ready = false;
  for (int tries = 0; tries < 10000 && !(ready = target.renderer->readyToDraw(*root)); ++tries) SDL_Delay(1);
  ASSERT_TRUE(ready);
  EXPECT_TRUE(images->decoded("shaded.png", ImageFolder::Resource)) << "decoded before the frame draws it";
  const auto pixels = drawn(target, *root);
  EXPECT_EQ(images->decodedBytes(), 0u);
  EXPECT_TRUE(target.renderer->readyToDraw(*root));
  tovik::testing::SoftwareTarget plain(files.documentsDir(), resources.string());
  Scenes scene;
  EXPECT_EQ(differing(pixels, drawn(plain, scene("shaded.png", 160, 1))), 0u);
}

}  // namespace
