/*
 * Checks drawing mostly from the outside: a test builds a small tree of shapes, pictures or text
 * on a display, saves a screenshot into the app's documents folder, and reads back pixels at
 * places worked out by hand. Probes start in content units and are multiplied by the screen's
 * scale, 2 on a 640x960 screen and 1 where the numbers are used as they are. Each screenshot
 * overwrites the last, so it has to be taken again after a change before pixels are read. The
 * content area tests are arithmetic only, and some font tests compare a FontLibrary with SDL_ttf
 * or with a second library.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/render/content_area.hpp"
#include "engine/render/fonts.hpp"
#include "engine/render/images.hpp"
#include "support/test_app.hpp"

namespace {
using namespace tovik::engine;
using tovik::testing::EngineTest;
using tovik::testing::Pixel;
using tovik::testing::pixelAt;
using tovik::testing::TestApp;

// The layout keeps at least 320x480 units and grows along the longer side. For 1080x1920 the width
// gives 1080 / 320 = 3.375 pixels a unit, and 1920 / 3.375 = 568.9 rounds up to 569. For 1920x1080
// the height gives 2.25, and 1920 / 2.25 = 853.3 becomes 854.
TEST(ContentArea, WidenedOrHeightenedByTheScreensRatioRoundedUp) {
  struct Case {
    int pw, ph;
    int width, height;
  };
  for (const Case c : {Case{640, 960, 320, 480}, Case{320, 480, 320, 480}, Case{1080, 1920, 320, 569},
                       Case{768, 1024, 360, 480}, Case{1125, 2436, 320, 693}, Case{1920, 1080, 854, 480}}) {
    auto area = contentAreaFor(c.pw, c.ph);
    EXPECT_EQ(area.width, c.width) << c.pw << "x" << c.ph;
    EXPECT_EQ(area.height, c.height) << c.pw << "x" << c.ph;
    // Filled up to the rounding: never more than one pixel of bar each side.
    EXPECT_LE(area.width * area.scale, c.pw + 1e-9);
    // Rounding the size up means the scale must shrink a little to fit: 569 units in 1920 pixels
    // need 3.3743, not 3.375. The 1e-9 only absorbs floating point error.
    EXPECT_LE(area.height * area.scale, c.ph + 1e-9);
    EXPECT_GE(area.offsetX, 0);
    // The shrunken scale leaves a thin strip along one axis, so the two offsets are bounded
    // together instead of each being expected to be zero.
    EXPECT_LT(area.offsetX + area.offsetY, area.scale + 1);
  }
  auto tall = contentAreaFor(1080, 1920);
  // The ratios compare the area with the 320x480 design: only the height grew here, so x stays
  // exactly 1.
  EXPECT_NEAR(tall.ratioY(), 569 / 480.0, 1e-12);
  EXPECT_EQ(tall.ratioX(), 1);
}

// The layout is chosen once, from the first size, and a resize only finds a new scale and new
// bars. In 1000x960 the 320x480 layout could scale by 3.125 across but only 2 down, so 2 wins, 640
// pixels are used and (1000 - 640) / 2 = 180 remain on each side.
TEST(ContentArea, AResizedWindowKeepsTheLayoutAndLetterboxes) {
  auto area = letterbox(contentAreaFor(640, 960), 1000, 960);
  EXPECT_EQ(area.width, 320);
  EXPECT_DOUBLE_EQ(area.scale, 2);
  EXPECT_DOUBLE_EQ(area.offsetX, 180);
  // Converting a window position takes the bar off first, so the first pixel after it is content
  // 0.
  EXPECT_DOUBLE_EQ(area.toContentX(180), 0);
}

TEST(Render, AMissingImageDrawsAPlaceholderOfItsSizeTintedByItsName) {
  TestApp ui({.pixelWidth = 640, .pixelHeight = 960});
  tovik::testing::LogCapture logs;
  auto& d = ui.display();
  // A black backdrop over the whole content makes the zero sums below mean that nothing was drawn
  // there.
  auto bg = d.newRect(d.stage(), 160, 240, 320, 480);
  bg->setFillColor(0, 0, 0);
  // Placed by its centre, the 100x60 box covers x 50 to 150 and y 70 to 130 in content units.
  auto coin = d.newImageRect(d.stage(), "monedasHD/no-such-coin.png", 100, 60);
  coin->x = 100;
  coin->y = 100;
  auto shot = ui.documentsDir() / "placeholder.png";
  ASSERT_TRUE(ui.screenshot(shot));
  ASSERT_TRUE(ui.screenshot(shot));  // a second draw logs nothing new
  Color expected = colorForName("monedasHD/no-such-coin.png");
  // Near a corner of the box but inside the rounding, clear of the label: at scale 2.
  Pixel p = pixelAt(shot, 2 * (100 - 50 + 12), 2 * (100 - 30 + 4));
  EXPECT_NEAR(p.r, expected.r * 255, 2);
  EXPECT_NEAR(p.g, expected.g * 255, 2);
  EXPECT_NEAR(p.b, expected.b * 255, 2);
  Pixel corner = pixelAt(shot, 2 * 50, 2 * 70);  // cut off by the rounding
  EXPECT_EQ(corner.r + corner.g + corner.b, 0);
  // Ten units to the right of the box's edge at 150, so the placeholder may not spill past the
  // size it was given.
  Pixel outside = pixelAt(shot, 2 * 160, 2 * 100);
  EXPECT_EQ(outside.r + outside.g + outside.b, 0);
  // Counts matching lines over both screenshots; a renderer that reported the picture on each draw
  // would give 2.
  int missingLines = 0;
  for (auto& line : logs.lines()) missingLines += line.find("no-such-coin.png is missing") != std::string::npos;
  EXPECT_EQ(missingLines, 1);
  // The tint is there to tell missing pictures apart, so even names one digit apart must differ in
  // colour.
  EXPECT_NE(colorForName("moneda1.png"), colorForName("moneda2.png"));
}

TEST(Render, ImagePathsThatLeaveTheirFolderAreRefused) {
  TestApp ui;
  auto& images = ui.display().images();
  EXPECT_FALSE(images.resolve("../etc/passwd", ImageFolder::Documents));
  EXPECT_FALSE(images.resolve("/etc/passwd", ImageFolder::Resource));
  // Goes down one folder and up two, so it ends outside although it starts with a normal folder
  // name. Checking only the start of the path would let it through.
  EXPECT_FALSE(images.resolve("fbpic/../../x.png", ImageFolder::Documents));
  // The test creates no such file: resolving judges where the path leads, and a picture still to
  // be downloaded needs a path too.
  EXPECT_TRUE(images.resolve("fbpic/1234.png", ImageFolder::Documents));
}

TEST(Render, ImagesFromTheDocumentsFolderDrawTheirPixelsOnceTheyArrive) {
  TestApp ui;
  tovik::testing::LogCapture quiet;
  // This one object is kept through the whole test, so the second screenshot shows that a picture
  // found missing before is looked for again.
  auto img = ui.display().newImage(ui.display().stage(), "red.png", ImageFolder::Documents);
  EXPECT_EQ(img->width, 64);  // not downloaded yet: a placeholder
  auto shot = ui.documentsDir() / "red-shot.png";
  ASSERT_TRUE(ui.screenshot(shot));
  // Guards the later check: the place probed for red must not be red beforehand.
  EXPECT_LT(pixelAt(shot, 100, 100).r, 10);
  // A 4x4 pure red PNG lands where downloads go.
  SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
  auto file = ui.documentsDir() / "red.png";
  ASSERT_EQ(IMG_SavePNG(red, file.string().c_str()), 0);
  SDL_FreeSurface(red);
  // The size is set by hand because 4x4 is too small to probe; 40x40 around (100, 100) covers 80
  // to 120 both ways.
  img->width = 40;
  img->height = 40;
  img->x = 100;
  img->y = 100;
  img->rotation = 45;
  ASSERT_TRUE(ui.screenshot(shot));
  Pixel centre = pixelAt(shot, 100, 100);
  EXPECT_GT(centre.r, 240);
  EXPECT_LT(centre.g, 10);
  // Rotated 45 degrees the corner of the unrotated square is empty.
  Pixel corner = pixelAt(shot, 82, 82);
  // (82, 82) is 18 units in each direction from the centre, about 25.5 along the diagonal. The
  // upright square reaches it, but after 45 degrees a side faces that way and lies only 20 from
  // the centre.
  EXPECT_LT(corner.r, 10);
}

// A wide picture turned a quarter or three quarters is drawn turned, not upright in its turned box.
TEST(Render, PicturesTurnedByQuarterTurnsDrawTheirPixelsTurned) {
  // 40x20: green top-left quarter, the rest of the left half red, the right half blue.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
  // The corner overlaps the left half, so it has to be filled after it or the red would cover the
  // green.
  SDL_Rect left{0, 0, 20, 20}, right{20, 0, 20, 20}, corner{0, 0, 20, 10};
  SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 230, 0, 0, 255));
  SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 230, 255));
  SDL_FillRect(s, &corner, SDL_MapRGBA(s->format, 0, 230, 0, 255));
  // Names a pixel by its strong channel with wide margins, since smoothing near edges shifts the
  // values; a blend that is clearly none of the three gives '-', which no probe expects.
  auto colour = [](Pixel p) {
    return p.g > 150 && p.r < 60 ? 'g' : p.r > 150 && p.g < 60 ? 'r' : p.b > 150 && p.r < 60 ? 'b' : '-';
  };
  // 270 and -90 are the same turn written two ways and must give the same picture.
  for (double turn : {0.0, 90.0, 180.0, 270.0, -90.0}) {
    SCOPED_TRACE(turn);
    TestApp ui({.pixelWidth = 640, .pixelHeight = 960});
    // Each turn has an app of its own, so the file is saved again into that app's documents
    // folder; the surface is therefore freed only after the loop.
    ASSERT_EQ(IMG_SavePNG(s, (ui.documentsDir() / "wide.png").string().c_str()), 0);
    auto& d = ui.display();
    auto img = d.newImageRect(d.stage(), "wide.png", 100, 50, ImageFolder::Documents);
    img->x = 160, img->y = 240, img->rotation = turn;
    auto shot = ui.documentsDir() / "turned.png";
    ASSERT_TRUE(ui.screenshot(shot));
    // The same placement as the image's, worked out apart from the renderer. At 180 degrees the
    // probe (-40, -18) becomes (40, 18), then (200, 258) in content units and pixel (400, 516).
    const Affine toScreen = Affine::translate(160, 240) * Affine::rotateDegrees(turn);
    // Measured from the picture's centre in its drawn size of 100x50: green fills x -50 to 0 and y
    // -25 to 0, red lies below it, and blue fills x 0 to 50.
    struct Probe {
      double x, y;
      char colour;
    };
    // Points in the picture's own units, near its corners and on the far half.
    for (Probe probe : {Probe{-40, -18, 'g'}, Probe{-40, 18, 'r'}, Probe{40, -18, 'b'}, Probe{40, 18, 'b'},
                        Probe{-10, -5, 'g'}}) {
      Point at = toScreen.apply({probe.x, probe.y});
      EXPECT_EQ(colour(pixelAt(shot, int(at.x * 2), int(at.y * 2))), probe.colour)
          << "at (" << probe.x << ", " << probe.y << ")";
    }
  }
  SDL_FreeSurface(s);
}

TEST(Render, ASheetWithFewerFramesThanItsSequenceDrawsItsFirstFrameWithOneLogLine) {
  TestApp ui;
  tovik::testing::LogCapture log;
  // Two 4x4 frames side by side: red, then green.
  SDL_Surface* hoja = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Rect izquierda{0, 0, 4, 4}, derecha{4, 0, 4, 4};
  SDL_FillRect(hoja, &izquierda, SDL_MapRGBA(hoja->format, 255, 0, 0, 255));
  SDL_FillRect(hoja, &derecha, SDL_MapRGBA(hoja->format, 0, 255, 0, 255));
  ASSERT_EQ(IMG_SavePNG(hoja, (ui.documentsDir() / "short.png").string().c_str()), 0);
  SDL_FreeSurface(hoja);
  // The sheet claims six frames but its file holds two, and the sequence asks for sheet frames 1,
  // 2 and 6. setFrame counts places in the sequence, so place 2 is the green frame and place 3 is
  // frame 6, which the file lacks.
  auto sprite = ui.display().newSprite(ui.display().stage(),
                                       {.path = "short.png", .frameWidth = 4, .frameHeight = 4, .numFrames = 6,
                                        .folder = ImageFolder::Documents},
                                       {{.name = "all", .frames = {1, 2, 6}}});
  sprite->width = sprite->height = 40;
  sprite->x = sprite->y = 100;
  auto shot = ui.documentsDir() / "shot.png";
  auto colour = [&](int frame) {
    sprite->setFrame(frame);
    EXPECT_TRUE(ui.screenshot(shot));
    return pixelAt(shot, 100, 100);
  };
  EXPECT_GT(colour(2).g, 240) << "a frame the sheet holds";
  // Checked before the missing frame is shown: a sheet shorter than its claim is no matter for the
  // log until a frame it lacks is drawn.
  EXPECT_EQ(log.lines().size(), 0u);
  // The second round shows that the fallback lasts and that drawing it again adds no line.
  for (int twice = 0; twice < 2; ++twice) {
    const Pixel p = colour(3);
    EXPECT_GT(p.r, 240) << "frame 6 of a two-frame sheet: the first frame";
    EXPECT_LT(p.g, 10);
  }
  EXPECT_EQ(log.lines().size(), 1u) << "logged once";
  EXPECT_TRUE(log.contains("short.png"));
}

TEST_F(EngineTest, StrokesAndGradientsDrawWhereTheyShould) {
  auto& d = ui.display();
  // Covers x 60 to 260 and y 190 to 290; the probes below are taken from these edges.
  auto panel = d.newRoundedRect(d.stage(), 160, 240, 200, 100, 12);
  panel->gradient = Gradient{{1, 0, 0, 1}, {0, 0, 1, 1}};
  panel->strokeWidth = 4;
  panel->setStrokeColor(0, 1, 0);
  auto shot = ui.documentsDir() / "panel.png";
  ASSERT_TRUE(ui.screenshot(shot));
  // Rows 196 and 284 lie six pixels inside the top and bottom, clear of the 4 wide stroke but
  // close enough to the ends for almost pure gradient colours. Column 60 is on the outline itself.
  Pixel top = pixelAt(shot, 160, 196), bottom = pixelAt(shot, 160, 284), edge = pixelAt(shot, 60, 240);
  EXPECT_GT(top.r, 200);
  EXPECT_LT(top.b, 60);
  EXPECT_GT(bottom.b, 200);
  EXPECT_LT(bottom.r, 60);
  EXPECT_GT(edge.g, 200);
  EXPECT_EQ(pixelAt(shot, 160, 300).g, 0);  // below the box and its stroke
  // A stroke wider than twice the corner's radius: its inner edge has square corners.
  auto thick = d.newRoundedRect(d.stage(), 160, 400, 200, 60, 6);
  // With a clear fill, whatever shows inside comes from the stroke alone, so the zero at the
  // centre proves the ring is hollow.
  thick->fill = {0, 0, 0, 0};
  thick->strokeWidth = 30;
  thick->setStrokeColor(0, 1, 0);
  ASSERT_TRUE(ui.screenshot(shot));
  // The box covers y 370 to 430, so this row is just inside the outline, where a stroke that only
  // grew outwards would leave nothing.
  EXPECT_GT(pixelAt(shot, 160, 372).g, 200) << "its top";
  EXPECT_GT(pixelAt(shot, 62, 400).g, 200) << "its left side";
  EXPECT_EQ(pixelAt(shot, 160, 400).g, 0) << "nothing inside it";
}

TEST_F(EngineTest, AMaskClipsItsGroupAndTouchesOutsideIt) {
  auto& d = ui.display();
  auto viewport = d.newGroup();
  viewport->x = 100;
  viewport->y = 100;
  // The mask is centred on the group's origin, so it shows 80 to 120 both ways, while the
  // rectangle in it spans 0 to 200.
  viewport->mask = MaskRect{40, 40};
  auto big = d.newRect(*viewport, 0, 0, 200, 200);
  big->setFillColor(0, 1, 0);
  bool touched = false;
  big->addTouchListener([&](const TouchEvent&) { return touched = true; });
  auto shot = ui.documentsDir() / "mask.png";
  ASSERT_TRUE(ui.screenshot(shot));
  EXPECT_GT(pixelAt(shot, 100, 100).g, 240);
  EXPECT_EQ(pixelAt(shot, 150, 100).g, 0);
  // (150, 100) is on the rectangle but outside the mask: what is clipped away must not take
  // touches either. (110, 100) is inside both.
  ui.input().touch(TouchPhase::Began, 150, 100, 0, 0);
  EXPECT_FALSE(touched);
  ui.input().touch(TouchPhase::Began, 110, 100, 1, 0);
  EXPECT_TRUE(touched);
}

TEST_F(EngineTest, TextsMeasureTheirWidthWrapInABoxAndMapMissingFontsToOpenSans) {
  tovik::testing::LogCapture logs;
  TextOptions options;
  options.text = "CARGANDO...";
  options.font = "Aller_BdIt";
  options.fontSize = 14;
  auto text = ui.display().newText(ui.display().stage(), options);
  double width = text->width;
  EXPECT_GT(width, 40);
  text->setText("CARGANDO... CARGANDO...");
  // Twice the words plus a space should be a little over double; 1.8 leaves room for rounding
  // while still proving that the width was measured again.
  EXPECT_GT(text->width, 1.8 * width);
  double oneLine = text->height;
  options.boxWidth = 60;
  options.align = TextAlign::Center;
  // options still holds the single word, so passing the height check means that a word too wide
  // for 60 units is broken over lines. The width is the box's, not that of the ink.
  auto wrapped = ui.display().newText(ui.display().stage(), options);
  EXPECT_EQ(wrapped->width, 60);
  EXPECT_GT(wrapped->height, 1.8 * oneLine);
  // The expected paths are those of the installed system fonts, so these checks depend on the
  // machine having them.
  const std::string openSans = "/usr/share/fonts/truetype/open-sans/";
  EXPECT_EQ(ui.display().fonts().fileFor("Aller_BdIt"), openSans + "OpenSans-BoldItalic.ttf");
  EXPECT_EQ(ui.display().fonts().fileFor("Aller-BoldItalic"), openSans + "OpenSans-BoldItalic.ttf");
  EXPECT_EQ(ui.display().fonts().fileFor("Aller_Bd"), openSans + "OpenSans-Bold.ttf");
  EXPECT_EQ(ui.display().fonts().fileFor("Aller"), openSans + "OpenSans-Regular.ttf");
  // The machine's own faces stay what they are.
  EXPECT_EQ(ui.display().fonts().fileFor("DejaVuSans"), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  EXPECT_TRUE(ui.screenshot(ui.documentsDir() / "text.png"));
}

// A face whose file is not a font draws with DejaVu Sans, as sized, and says so once; a face
// that reads fine at one size reads fine at the next.
TEST_F(EngineTest, AFontFileThatIsNotAFontDrawsWithTheFallbackFace) {
  tovik::testing::LogCapture logs;
  auto folder = ui.documentsDir() / "fuentes";
  std::filesystem::create_directories(folder);
  for (const char* name : {"Roto.ttf", "Vacio.ttf"}) {
    std::ofstream out(folder / name, std::ios::binary);
    // Only Roto gets bytes; Vacio is still created by opening the stream and stays empty, giving
    // two different ways for a font file to be unreadable.
    if (std::string(name) == "Roto.ttf") out << std::string(4096, 'x');
  }
  FontLibrary fonts(folder.string());
  // Measured before any broken face is used and compared again at the end, so a failed face cannot
  // disturb the fallback's own sizes.
  const TextSize fallback = fonts.measure("Hola mundo", "DejaVuSans", 14, 0);
  ASSERT_GT(fallback.width, 0);
  for (const char* name : {"Roto", "Vacio"}) {
    SCOPED_TRACE(name);
    // 14 comes twice to cover a face already known to be broken, and 20 asks for it at a size not
    // tried yet.
    for (int size : {14, 14, 20}) {
      TextSize got = fonts.measure("Hola mundo", name, size, 0);
      TextSize want = fonts.measure("Hola mundo", "DejaVuSans", size, 0);
      EXPECT_EQ(got.width, want.width);
      EXPECT_EQ(got.height, want.height);
    }
    SDL_Surface* picture = fonts.render("Hola mundo", name, 28, 0, TextAlign::Left);
    ASSERT_NE(picture, nullptr);
    SDL_FreeSurface(picture);
    EXPECT_TRUE(logs.contains(std::string(name) + ".ttf cannot be opened"));
  }
  EXPECT_EQ(fonts.measure("Hola mundo", "DejaVuSans", 14, 0).width, fallback.width);
}

// Around the largest picture's height, a wrapped text is drawn whole, pixel for pixel as the
// font library draws it, while it fits, and cut to fit once it does not.
TEST(Fonts, AWrappedTextIsDrawnWholeWhileItFitsTheLargestPictureAndCutAfter) {
  FontLibrary fonts(TOVIK_ASSET_DIR);
  // A small limit, so that growing texts cross it within the 60 repeats.
  fonts.setLargestPicture(300, 200);
  struct Case {
    std::string unit;
    int box;
  };
  const Case cases[] = {{"una palabra ", 120}, {"dinero  ", 300}, {"Superextraordinariamente ", 90},
                        {"linea\n", 0},        {"dos\r\nlineas ", 150}, {"W", 70},
                        {"¿Qué pasó aquí? ", 200}};
  for (const Case& c : cases) {
    std::string text;
    bool sawWhole = false, sawCut = false;
    for (int n = 1; n <= 60; ++n) {
      text += c.unit;
      SCOPED_TRACE(std::to_string(n) + " x \"" + c.unit + "\" in " + std::to_string(c.box));
      bool cut = false;
      SDL_Surface* got = fonts.render(text, "Aller", 20, c.box, TextAlign::Center, &cut);
      ASSERT_NE(got, nullptr);
      EXPECT_LE(got->w, 300);
      EXPECT_LE(got->h, 200);
      // SDL_ttf's own rendering is the reference. The alignment is a state of the font, so it must
      // be set to match the one passed to render before drawing.
      TTF_Font* face = fonts.open("Aller", 20);
      TTF_SetFontWrappedAlign(face, TTF_WRAPPED_ALIGN_CENTER);
      SDL_Surface* all = TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), {255, 255, 255, 255}, Uint32(c.box));
      ASSERT_NE(all, nullptr);
      // The reference decides which outcome is due: one pixel too high or too wide must be
      // reported as cut.
      if (all->h <= 200 && all->w <= 300) {
        sawWhole = true;
        EXPECT_FALSE(cut);
        ASSERT_EQ(got->w, all->w);
        ASSERT_EQ(got->h, all->h);
        // Rows are compared one by one because each surface may pad its rows differently; only the
        // w * 4 bytes that hold pixels count.
        for (int y = 0; y < got->h; ++y)
          ASSERT_EQ(std::memcmp(static_cast<Uint8*>(got->pixels) + y * got->pitch,
                                static_cast<Uint8*>(all->pixels) + y * all->pitch, std::size_t(got->w) * 4), 0)
              << "row " << y;
      } else {
        sawCut = true;
        EXPECT_TRUE(cut);
      }
      SDL_FreeSurface(all);
      SDL_FreeSurface(got);
    }
    // A unit whose texts all fitted, or were all cut, would leave half of the rule untried.
    EXPECT_TRUE(sawWhole && sawCut);
  }
}

// Laid-out sizes are kept between texts: a text differing in face, size, box or words, or
// measured under another largest picture, measures as a library that never saw the first.
TEST(Fonts, AKeptLaidOutSizeIsOnlyReusedForTheSameFaceSizeBoxAndWords) {
  struct Case {
    std::string text, font;
    double size, box;
  };
  const std::string words = "uno dos tres cuatro cinco seis siete ocho nueve diez";
  // Each case changes one thing from an earlier one, and the last repeats the first, so a size
  // kept under too narrow a key would come back for the wrong text.
  const Case cases[] = {{words, "Aller", 14, 100},         {words, "Aller_Bd", 14, 100}, {words, "Aller", 20, 100},
                        {words, "Aller", 14, 60},          {words + " once", "Aller", 14, 100},
                        {"dos\nlineas", "Aller", 14, 0},   {"dos\nlineas", "Aller", 14, 100}, {words, "Aller", 14, 100}};
  FontLibrary kept(TOVIK_ASSET_DIR);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " " + c.font + " " + std::to_string(c.size) + " in " + std::to_string(c.box));
    // A new library for every case has nothing kept, so its answer is the true one.
    FontLibrary fresh(TOVIK_ASSET_DIR);
    TextSize want = fresh.measure(c.text, c.font, c.size, c.box);
    TextSize got = kept.measure(c.text, c.font, c.size, c.box);
    EXPECT_EQ(got.width, want.width);
    EXPECT_EQ(got.height, want.height);
  }
  std::string tall;
  for (int i = 0; i < 40; ++i) tall += words + " ";
  // Fills the kept sizes under the default limit; the same call after the limit changes must not
  // return this height.
  double before = kept.measure(tall, "Aller", 14, 100).height;
  kept.setLargestPicture(300, 200);
  FontLibrary fresh(TOVIK_ASSET_DIR);
  fresh.setLargestPicture(300, 200);
  EXPECT_EQ(kept.measure(tall, "Aller", 14, 100).height, fresh.measure(tall, "Aller", 14, 100).height);
  EXPECT_LE(kept.measure(tall, "Aller", 14, 100).height, 200) << "cut within the largest picture";
  // Shows that the text really passed the limit, without which the comparison above would prove
  // little.
  EXPECT_GT(before, 200);
}

// A box with a height is that high whatever its text, and the lines past it are not drawn.
TEST_F(EngineTest, ATextBoxWithAHeightCutsOffTheLinesBelowIt) {
  TextOptions options;
  options.text = "uno dos tres cuatro cinco seis siete ocho nueve diez once doce trece catorce";
  options.fontSize = 20;
  options.boxWidth = 100;
  options.boxHeight = 50;
  options.color = {0, 0, 0, 1};
  auto& d = ui.display();
  auto fondo = d.newRect(d.stage(), 160, 240, 320, 480);
  fondo->setFillColor(1, 1, 1);
  auto text = d.newText(d.stage(), options);
  // Anchored at its top left, the box covers x 10 to 110 and y 10 to 60, which the ink counts rely
  // on.
  text->anchorX = text->anchorY = 0;
  text->x = 10;
  text->y = 10;
  EXPECT_EQ(text->height, 50);
  options.boxHeight = 0;
  EXPECT_GT(d.newText(d.stage(), options)->height, 150) << "without a height the box grows with its lines";
  // The stage holds the backdrop, the boxed text and the extra tall one, in that order from 0. The
  // extra one has to go, or its ink could fall in the rows that must be empty.
  d.stage().child(2)->removeSelf();
  text->setText("uno");
  EXPECT_EQ(text->height, 50) << "a short text keeps the box";
  text->setText(options.text);
  auto shot = ui.documentsDir() / "box.png";
  ASSERT_TRUE(ui.screenshot(shot));
  tovik::testing::Picture p(shot);
  // Counts dark pixels across the box's width in rows y0 up to but not including y1, black text on
  // the white backdrop.
  auto tinta = [&](int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 10; x < 110; ++x) n += p.at(x, y).r < 128;
    return n;
  };
  EXPECT_GT(tinta(10, 60), 50);
  // Starts two rows below the box's end at 60, leaving room for a soft edge.
  EXPECT_EQ(tinta(62, 200), 0);
}

// A line break in a text without a box starts a new line; it is never drawn as a glyph.
TEST_F(EngineTest, LineBreaksInATextWithoutABoxAreLaidOutAsLines) {
  auto& d = ui.display();
  TextOptions options;
  options.fontSize = 16;
  options.text = "RACHA";
  auto una = d.newText(d.stage(), options);
  options.text = "x12";
  auto otra = d.newText(d.stage(), options);
  options.text = "RACHA\nx12";
  auto dos = d.newText(d.stage(), options);
  EXPECT_GT(dos->height, 1.8 * una->height);
  // Laid out as lines, the width is that of the wider one; a break drawn as a glyph would give
  // about the sum of both. The 1 allows for rounding.
  EXPECT_LE(dos->width, std::max(una->width, otra->width) + 1);
}

}  // namespace
