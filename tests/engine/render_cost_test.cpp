// What drawing costs in memory: copies cut to the screen, pictures let go when nothing
// uses them, bounded caches, and sizes no picture can have.
#include <gtest/gtest.h>
#include <malloc.h>

#include <SDL_image.h>

#include <atomic>
#include <thread>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "engine/render/images.hpp"
#include "support/test_app.hpp"

namespace {
using namespace tovik::engine;
using tovik::testing::LogCapture;
using tovik::testing::Picture;
using tovik::testing::TestApp;

// Counts the bytes SDL holds (textures, surfaces, the software renderer's scratch
// surfaces) while alive, by wrapping its allocator; `peak` is the most held at once above
// what was held when counting began.
class SdlAllocations {
 public:
  SdlAllocations() {
    SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
    held_ = peak_ = 0;
    SDL_SetMemoryFunctions(countedMalloc, countedCalloc, countedRealloc, countedFree);
  }
  ~SdlAllocations() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
  long long peak() const { return peak_; }

 private:
  static void note(long long delta) {
    long long now = held_ += delta;
    for (long long seen = peak_; now > seen && !peak_.compare_exchange_weak(seen, now);) {
    }
  }
  static long long size(void* p) { return p ? (long long)malloc_usable_size(p) : 0; }
  static void* countedMalloc(size_t n) {
    void* p = malloc_(n);
    note(size(p));
    return p;
  }
  static void* countedCalloc(size_t count, size_t n) {
    void* p = calloc_(count, n);
    note(size(p));
    return p;
  }
  static void* countedRealloc(void* old, size_t n) {
    long long before = size(old);
    void* p = realloc_(old, n);
    if (p || n == 0) note(size(p) - before);
    return p;
  }
  static void countedFree(void* p) {
    note(-size(p));
    free_(p);
  }
  static inline SDL_malloc_func malloc_;
  static inline SDL_calloc_func calloc_;
  static inline SDL_realloc_func realloc_;
  static inline SDL_free_func free_;
  static inline std::atomic<long long> held_{0}, peak_{0};
};

// A screen's pixels and SDL's bookkeeping of the surface holding them.
constexpr long long kScreenBytes = 640LL * 960 * 4 + 4096;

// A picture of the given size placed at (x, y).
std::shared_ptr<Image> imageAt(Display& d, Group& parent, const std::string& path, double w, double h, double x, double y,
                               ImageFolder folder = ImageFolder::Resource) {
  auto image = d.newImageRect(parent, path, w, h, folder);
  image->x = x;
  image->y = y;
  return image;
}
// "historiamascara.png", the largest picture decoded in these tests: 500 x 760 pixels.
constexpr std::size_t kStoryMaskBytes = 500 * 760 * 4;

// An 8x8 picture in four colours: red, green on top; blue, white below.
void writeQuadrants(const std::filesystem::path& file) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  const SDL_Color colours[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
  for (int i = 0; i < 4; ++i) {
    SDL_Rect r{(i % 2) * 4, (i / 2) * 4, 4, 4};
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, colours[i].r, colours[i].g, colours[i].b, 255));
  }
  ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
  SDL_FreeSurface(s);
}

enum Colour { Red, Green, Blue, White, Other };
Colour colourAt(const Picture& p, int x, int y) {
  auto c = p.at(x, y);
  auto on = [](int v) { return v > 200; };
  auto off = [](int v) { return v < 50; };
  if (on(c.r) && off(c.g) && off(c.b)) return Red;
  if (off(c.r) && on(c.g) && off(c.b)) return Green;
  if (off(c.r) && off(c.g) && on(c.b)) return Blue;
  if (on(c.r) && on(c.g) && on(c.b)) return White;
  return Other;
}

TEST(RenderCost, APictureScaledTwentyTimesAndMirroredTakesNoMoreThanAScreenToDraw) {
  struct Case {
    const char* what;
    double xScale, yScale, rotation;
    Colour topLeft, topRight, bottomLeft, bottomRight;  // of the screen; Other: not looked at
  };
  for (const Case c : {Case{"as it is", 20, 20, 0, Red, Green, Blue, White},
                       Case{"mirrored sideways", -20, 20, 0, Green, Red, White, Blue},
                       Case{"upside down", 20, -20, 0, Blue, White, Red, Green},
                       Case{"both ways", -20, -20, 0, White, Blue, Green, Red},
                       Case{"turned", 20, 20, 30, Other, Other, Other, Other},
                       Case{"turned and mirrored", -20, 20, 200, Other, Other, Other, Other}}) {
    SCOPED_TRACE(c.what);
    TestApp ui({.pixelWidth = 640, .pixelHeight = 960});
    writeQuadrants(ui.documentsDir() / "quadrants.png");
    auto& d = ui.display();
    auto picture = imageAt(d, d.stage(), "quadrants.png", 40, 40, 160, 240, ImageFolder::Documents);
    picture->xScale = c.xScale;
    picture->yScale = c.yScale;
    picture->rotation = c.rotation;
    {
      SdlAllocations counted;
      ui.app().render();  // the first draw: the texture and its mirrored copy are made here
      EXPECT_LE(counted.peak(), kScreenBytes);
    }
    auto shot = ui.documentsDir() / "zoomed.png";
    ASSERT_TRUE(ui.screenshot(shot));
    Picture p(shot);
    // A texel is 200 pixels wide: the probes sit well inside their quarter.
    if (c.topLeft != Other) {
      EXPECT_EQ(colourAt(p, 100, 200), c.topLeft);
      EXPECT_EQ(colourAt(p, 540, 200), c.topRight);
      EXPECT_EQ(colourAt(p, 100, 760), c.bottomLeft);
      EXPECT_EQ(colourAt(p, 540, 760), c.bottomRight);
      EXPECT_EQ(colourAt(p, 0, 0), c.topLeft);  // the very corner is drawn too
      EXPECT_EQ(colourAt(p, 639, 959), c.bottomRight);
    } else {
      auto lit = p.at(420, 480);
      EXPECT_GT(lit.r + lit.g + lit.b, 200);
    }
  }
}

TEST(RenderCost, TheStorysMaskZoomedFiveTimesCostsAScreenAFrame) {
  TestApp ui({.pixelWidth = 640, .pixelHeight = 960});
  auto& d = ui.display();
  auto mask = imageAt(d, d.stage(), "historiamascara.png", 1000, 1520, 160, 240);
  mask->xScale = mask->yScale = 5;
  ui.app().render();  // its texture is made once, and its mirrored copy
  mask->xScale = -5;
  ui.app().render();
  for (double scale : {5.0, -5.0, 3.7}) {
    mask->xScale = scale;
    SdlAllocations counted;
    ui.app().render();
    EXPECT_LE(counted.peak(), kScreenBytes) << "scale " << scale;
  }
}

TEST(RenderCost, ACopyCutByAMaskShowsOnlyInsideIt) {
  TestApp ui({.pixelWidth = 640, .pixelHeight = 960});
  writeQuadrants(ui.documentsDir() / "quadrants.png");
  auto& d = ui.display();
  auto window = d.newGroup();
  window->x = 160;
  window->y = 240;
  window->mask = MaskRect{100, 100};
  auto picture = d.newImageRect(*window, "quadrants.png", 40, 40, ImageFolder::Documents);
  picture->xScale = -20;
  picture->yScale = 20;
  {
    SdlAllocations counted;
    ui.app().render();
    EXPECT_LE(counted.peak(), 200LL * 200 * 4 + 4096);  // no more than the mask shows
  }
  auto shot = ui.documentsDir() / "masked.png";
  ASSERT_TRUE(ui.screenshot(shot));
  Picture p(shot);
  // Mirrored: green on the left. Near a texel's middle, each 200 pixels wide: smoothed
  // towards the quadrant beside it only a little.
  EXPECT_EQ(colourAt(p, 320 - 90, 480 - 90), Green);
  EXPECT_EQ(colourAt(p, 320 + 90, 480 + 90), Blue);
  auto outside = p.at(320 + 120, 480);
  EXPECT_EQ(outside.r + outside.g + outside.b, 0);
}

// Pictures a mask cuts away (a tab's rows scrolled out of sight) are decoded ahead once,
// not on every frame they stay undrawn; once the mask shows them, they draw.
TEST(RenderCost, PicturesAMaskCutsAwayAreNotDecodedEveryFrame) {
  TestApp ui({.pixelWidth = 640, .pixelHeight = 960});
  auto& d = ui.display();
  auto window = d.newGroup();
  window->x = 160;
  window->y = 240;
  window->mask = MaskRect{100, 100, 1000, 0};  // far right of the screen
  d.newImageRect(*window, "brillo.png", 100, 100);
  d.newImageRect(*window, "agua.png", 100, 100);
  ui.app().render();
  for (int frame = 0; frame < 3; ++frame) {
    SdlAllocations counted;
    ui.app().render();
    EXPECT_LT(counted.peak(), 64LL << 10) << "frame " << frame;  // brillo.png alone decodes to 900 KB
  }
  EXPECT_EQ(ui.app().pictureBytes(), 0u);
  window->mask = MaskRect{100, 100};
  ui.app().render();
  EXPECT_GE(ui.app().pictureBytes(), std::size_t(480 * 474 * 4 + 520 * 304 * 4));
}

// A picture stretched, tinted and faded the same way every frame is made that way once
// and then copied plainly; it looks as it does drawn the long way.
TEST(RenderCost, APictureDrawnTheSameWayEveryFrameIsPreparedOnce) {
  auto scene = [](TestApp& ui) {
    auto& d = ui.display();
    auto back = imageAt(d, d.stage(), "agua.png", 320, 480, 160, 240);
    back->alpha = 0.6;
    auto shine = imageAt(d, d.stage(), "brillo.png", 250, 250, 150, 200);
    shine->tint = {1, 0.5f, 0.4f, 1};
    shine->alpha = 0.8;
    TextOptions t;
    t.text = "TBilletes";
    t.fontSize = 40;
    t.x = 160;
    t.y = 400;
    t.color = {0.2f, 0.9f, 0.3f, 1};
    d.newText(d.stage(), t);
  };
  TestApp steady({.pixelWidth = 640, .pixelHeight = 960});
  scene(steady);
  steady.app().render();
  steady.app().render();  // the second frame drawn the same way makes the copies
  {
    SdlAllocations counted;
    steady.app().render();
    EXPECT_LT(counted.peak(), 500LL * 500);  // not a quarter of a scratch surface of the shine's size
  }
  TestApp once({.pixelWidth = 640, .pixelHeight = 960});
  scene(once);
  ASSERT_TRUE(steady.screenshot(steady.documentsDir() / "steady.png"));
  ASSERT_TRUE(once.screenshot(once.documentsDir() / "once.png"));
  Picture a(steady.documentsDir() / "steady.png"), b(once.documentsDir() / "once.png");
  int differing = 0;
  for (int y = 0; y < a.height(); y += 2) {
    for (int x = 0; x < a.width(); x += 2) {
      auto p = a.at(x, y), q = b.at(x, y);
      differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 9;
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST(RenderCost, PicturesNoObjectUsesAreLetGoAndHiddenOnesKept) {
  TestApp ui({.pixelWidth = 640, .pixelHeight = 960});
  auto& d = ui.display();
  auto shine = d.newImageRect(d.stage(), "brillo.png", 100, 100);
  auto water = d.newImage(d.stage(), "agua.png");
  TextOptions t;
  t.text = "TBilletes";
  auto label = d.newText(d.stage(), t);
  ui.app().render();
  std::size_t held = ui.app().pictureBytes();
  EXPECT_GE(held, std::size_t(480 * 474 * 4 + 520 * 304 * 4));
  water->isVisible = false;
  ui.frames(1);
  EXPECT_EQ(ui.app().pictureBytes(), held);  // hidden things may show again
  shine->removeSelf();
  water->removeSelf();
  label->removeSelf();
  ui.frames(1);
  EXPECT_EQ(ui.app().pictureBytes(), 0u);
  // Shown again later, a file is simply read again.
  auto again = imageAt(d, d.stage(), "brillo.png", 100, 100, 160, 240);
  ui.app().render();
  EXPECT_EQ(ui.app().pictureBytes(), std::size_t(480 * 474 * 4));
}

TEST(RenderCost, ATextsPictureIsKeptWhileOnlyItsColourChanges) {
  TestApp ui({.pixelWidth = 640, .pixelHeight = 960});
  TextOptions t;
  t.text = "TBilletes 1.000.000";
  t.fontSize = 40;
  t.x = 160;
  t.y = 240;
  auto text = ui.display().newText(ui.display().stage(), t);
  ui.app().render();
  std::size_t picture = ui.app().pictureBytes();
  ASSERT_GT(picture, 10000u);
  for (int i = 0; i < 5; ++i) {
    text->setFillColor(0.2f * i, 1, 0);
    text->setFontSize(40);
    SdlAllocations counted;
    ui.app().render();
    EXPECT_LT(counted.peak(), (long long)picture / 4);
  }
  text->setText("TBilletes 2.000.000");
  SdlAllocations counted;
  ui.app().render();
  EXPECT_GE(counted.peak(), (long long)picture / 2);
}

TEST(RenderCost, ShapesOfEverySizeATweenMakesStayWithinABudget) {
  TestApp ui({.pixelWidth = 640, .pixelHeight = 960});
  auto panel = ui.display().newRoundedRect(ui.display().stage(), 160, 240, 10, 10, 6);
  panel->gradient = Gradient{{1, 0, 0, 1}, {0, 0, 1, 1}};
  std::size_t most = 0;
  for (int i = 0; i < 600; ++i) {
    panel->width = 10 + i * 0.5;
    panel->height = 10 + i * 0.75;
    ui.app().render();
    most = std::max(most, ui.app().pictureBytes());
  }
  EXPECT_LE(most, std::size_t(17) << 20);
  // Zoomed far past the screen, only what shows is made.
  panel->xScale = panel->yScale = 40;
  {
    SdlAllocations counted;
    ui.app().render();
    // The part on screen made, put in the screen's layout, then made a texture (and, in
    // a process of its own, SDL's first tables for that layout).
    EXPECT_LE(counted.peak(), 3 * kScreenBytes + (64 << 10));
  }
  auto shot = ui.documentsDir() / "zoomed-panel.png";
  ASSERT_TRUE(ui.screenshot(shot));
  auto middle = tovik::testing::pixelAt(shot, 320, 480);
  EXPECT_GT(middle.r + middle.b, 200);
}

TEST(RenderCost, SizesNoPictureCanHaveDrawNothingAndLogOnce) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    std::function<void(DisplayObject&)> spoil;
    bool logged;
  };
  const Case cases[] = {
      {"cost-negative-width", [](DisplayObject& o) { o.width = -40; }, true},
      {"cost-nan-height", [](DisplayObject& o) { o.height = nan; }, true},
      {"cost-nan-scale", [](DisplayObject& o) { o.xScale = nan; }, true},
      {"cost-infinite-scale", [](DisplayObject& o) { o.yScale = inf; }, true},
      {"cost-infinite-place", [](DisplayObject& o) { o.x = inf; }, true},
      {"cost-zero-scale", [](DisplayObject& o) { o.xScale = o.yScale = 0; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestApp ui({.pixelWidth = 640, .pixelHeight = 960});
    LogCapture logs;
    auto& d = ui.display();
    // Each kind of object, and a group holding one.
    auto image = d.newImageRect(d.stage(), "brillo.png", 100, 100);
    auto rect = d.newRoundedRect(d.stage(), 0, 0, 100, 100, 10);
    TextOptions t;
    t.text = "TBilletes";
    t.fontSize = 30;
    auto text = d.newText(d.stage(), t);
    auto group = d.newGroup();
    d.newRect(*group, 0, 0, 100, 100)->setFillColor(1, 1, 1);
    int index = 0;
    for (DisplayObject* o : {(DisplayObject*)image.get(), (DisplayObject*)rect.get(), (DisplayObject*)text.get(),
                             (DisplayObject*)group.get()}) {
      o->name = std::string(c.name) + "-" + std::to_string(index++);
      o->x = 160;
      o->y = 240;
      c.spoil(*o);
    }
    auto shot = ui.documentsDir() / "spoilt.png";
    ASSERT_TRUE(ui.screenshot(shot));
    ASSERT_TRUE(ui.screenshot(shot));
    Picture p(shot);
    int lit = 0;
    for (int y = 0; y < p.height(); y += 8) {
      for (int x = 0; x < p.width(); x += 8) lit += p.at(x, y).r + p.at(x, y).g + p.at(x, y).b > 0;
    }
    EXPECT_EQ(lit, 0);
    int lines = 0;
    for (auto& line : logs.lines()) lines += line.find(c.name) != std::string::npos;
    EXPECT_EQ(lines, c.logged ? 4 : 0);  // one for each object, however often it is drawn
  }
}

TEST(RenderCost, ATextLargerThanTheScreenIsCutToABoundedPicture) {
  TestApp ui({.pixelWidth = 640, .pixelHeight = 960});
  LogCapture logs;
  auto& d = ui.display();
  TextOptions line;
  line.text = std::string(20000, 'W');
  line.fontSize = 20;
  line.x = 160;
  line.y = 100;
  d.newText(d.stage(), line);
  TextOptions wrapped;
  for (int i = 0; i < 30000; ++i) wrapped.text += "palabra ";
  wrapped.fontSize = 12;
  wrapped.boxWidth = 200;
  wrapped.x = 160;
  wrapped.y = 300;
  auto tall = d.newText(d.stage(), wrapped);
  EXPECT_LE(tall->height, 2 * 960);  // measured from the same cut
  SdlAllocations counted;
  auto shot = ui.documentsDir() / "long.png";
  ASSERT_TRUE(ui.screenshot(shot));
  // Two pictures, each at most twice the screen each way, and the PNG's rows.
  EXPECT_LE(counted.peak(), 2 * 4 * kScreenBytes + kScreenBytes);
  EXPECT_LE(ui.app().pictureBytes(), std::size_t(2 * 4 * kScreenBytes));
  EXPECT_TRUE(logs.contains("larger than a picture may be"));
  Picture p(shot);
  // What fits of the line is drawn, centred on the line's place: it reaches both edges
  // of the screen (placed by the width measured for all of it, it would end mid-screen).
  int left = 0, right = 0;
  for (int x = 0; x < 40; ++x) left += p.at(x, 200).r > 0;
  for (int x = p.width() - 40; x < p.width(); ++x) right += p.at(x, 200).r > 0;
  EXPECT_GT(left, 5);
  EXPECT_GT(right, 5);
}

// Files decode into the layout the renderer draws from, on whichever thread decodes them,
// with the very pixels SDL's own conversion gives.
// Waits, at most 5 s of real time, for work on other threads to be done.
void waitUpTo5s(const std::function<bool()>& done) {
  for (int i = 0; i < 500 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

TEST(RenderCost, FilesDecodeIntoTheDrawingLayoutWithTheirPixelsUnchanged) {
  struct Case {
    const char* file;
    Uint32 layout;
  };
  const Case cases[] = {{"brillo.png", SDL_PIXELFORMAT_ARGB8888},
                        {"fondostamanos/bloqueadostoreFondo1.png", SDL_PIXELFORMAT_RGB888}};
  for (bool preloaded : {false, true}) {
    ImageLibrary library(TOVIK_ASSET_DIR, std::filesystem::temp_directory_path().string());
    if (preloaded) library.preload({{cases[0].file, ImageFolder::Resource}, {cases[1].file, ImageFolder::Resource}});
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.file) + (preloaded ? " preloaded" : ""));
      SDL_Surface* decoded = library.surface(c.file, ImageFolder::Resource);
      ASSERT_NE(decoded, nullptr);
      EXPECT_EQ(decoded->format->format, c.layout);
      SDL_Surface* file = IMG_Load((std::string(TOVIK_ASSET_DIR) + "/" + c.file).c_str());
      SDL_Surface* expected = SDL_ConvertSurfaceFormat(file, c.layout, 0);
      ASSERT_EQ(decoded->w, expected->w);
      ASSERT_EQ(decoded->h, expected->h);
      int differing = 0;
      for (int y = 0; y < expected->h; ++y) {
        differing += std::memcmp(static_cast<const Uint8*>(decoded->pixels) + y * decoded->pitch,
                                 static_cast<const Uint8*>(expected->pixels) + y * expected->pitch, expected->w * 4) != 0;
      }
      EXPECT_EQ(differing, 0);
      SDL_FreeSurface(expected);
      SDL_FreeSurface(file);
    }
  }
}

// A file decoded ahead is the file decoded where it is asked for; one let go or left
// queued when the library goes costs nothing.
TEST(RenderCost, FilesDecodedAheadAreTakenWholeOrLetGo) {
  ImageLibrary direct(TOVIK_ASSET_DIR, std::filesystem::temp_directory_path().string());
  SDL_Surface* expected = direct.surface("brillo.png", ImageFolder::Resource);
  ASSERT_NE(expected, nullptr);
  {
    ImageLibrary library(TOVIK_ASSET_DIR, std::filesystem::temp_directory_path().string());
    EXPECT_EQ(library.decodeAhead({{"brillo.png", ImageFolder::Resource},
                                   {"agua.png", ImageFolder::Resource},
                                   {"nothere.png", ImageFolder::Resource}})
                  .size(),
              2u);
    EXPECT_TRUE(library.decodeAhead({{"brillo.png", ImageFolder::Resource}}).empty());  // asked twice: decoded once
    waitUpTo5s([&] { return library.decodedBytes() >= std::size_t(480 * 474 * 4 + 520 * 304 * 4); });
    EXPECT_EQ(library.decodedBytes(), std::size_t(480 * 474 * 4 + 520 * 304 * 4));
    SDL_Surface* taken = library.surface("brillo.png", ImageFolder::Resource);
    ASSERT_NE(taken, nullptr);
    ASSERT_EQ(taken->format->format, expected->format->format);
    ASSERT_EQ(taken->w * taken->h, expected->w * expected->h);
    EXPECT_EQ(std::memcmp(taken->pixels, expected->pixels, std::size_t(expected->pitch) * expected->h), 0);
    library.release("agua.png", ImageFolder::Resource);
    library.release("brillo.png", ImageFolder::Resource);
    EXPECT_EQ(library.decodedBytes(), 0u);
    // Many files queued, then the library goes at once.
    std::vector<std::pair<std::string, ImageFolder>> many;
    for (const char* file : {"agua.png", "brillo.png", "historiamascara.png", "recuadro.png", "marco.png"})
      many.emplace_back(file, ImageFolder::Resource);
    library.decodeAhead(many);
  }
}

// Frames drawn with the given objects, as a window draws them.
void drawFrames(TestApp& ui, int count) {
  for (int i = 0; i < count; ++i) {
    ui.frames(1);
    ui.app().render();
  }
}

// Hidden objects keep their pictures a while, not for good: a hand shown once at the start
// of a round would otherwise hold its five megabytes to the end of it.
TEST(RenderCost, PicturesOnlyHiddenObjectsUseGoAfterSomeSecondsAndDrawAgain) {
  TestApp ui({.pixelWidth = 640, .pixelHeight = 960});
  auto& d = ui.display();
  auto hand = imageAt(d, d.stage(), "brillo.png", 200, 200, 160, 240);
  auto twin = imageAt(d, d.stage(), "brillo.png", 100, 100, 60, 60);  // the same picture, shown
  twin->isVisible = false;
  auto before = ui.documentsDir() / "before.png";
  ASSERT_TRUE(ui.screenshot(before));
  twin->isVisible = true;
  drawFrames(ui, 1);
  ASSERT_GE(ui.app().pictureBytes(), std::size_t(480 * 474 * 4));
  hand->isVisible = false;
  drawFrames(ui, 400);
  EXPECT_GE(ui.app().pictureBytes(), std::size_t(480 * 474 * 4)) << "a shown object still uses it";
  twin->isVisible = false;
  drawFrames(ui, 200);
  EXPECT_GE(ui.app().pictureBytes(), std::size_t(480 * 474 * 4)) << "hidden for a few seconds only";
  drawFrames(ui, 200);
  EXPECT_EQ(ui.app().pictureBytes(), 0u);
  hand->isVisible = true;
  auto after = ui.documentsDir() / "after.png";
  ASSERT_TRUE(ui.screenshot(after));
  EXPECT_GE(ui.app().pictureBytes(), std::size_t(480 * 474 * 4));
  Picture a(before), b(after);
  int differing = 0, lit = 0;
  for (int y = 0; y < a.height(); y += 4) {
    for (int x = 0; x < a.width(); x += 4) {
      auto p = a.at(x, y), q = b.at(x, y);
      differing += p.r != q.r || p.g != q.g || p.b != q.b;
      lit += q.r + q.g + q.b > 0;
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(lit, 500);
}

// A picture waiting hidden in the tree (faded out until a tween brings it in) is decoded
// meanwhile, off the drawing thread; it draws as it would have, and goes with its object.
TEST(RenderCost, PicturesWaitingHiddenAreDecodedAheadAndDrawTheSame) {
  auto scene = [](TestApp& ui) {
    auto panel = imageAt(ui.display(), ui.display().stage(), "historiamascara.png", 200, 300, 160, 240);
    return panel;
  };
  TestApp plain({.pixelWidth = 640, .pixelHeight = 960});
  scene(plain);
  auto expected = plain.documentsDir() / "expected.png";
  ASSERT_TRUE(plain.screenshot(expected));

  TestApp ui({.pixelWidth = 640, .pixelHeight = 960});
  auto panel = scene(ui);
  panel->alpha = 0;
  drawFrames(ui, 1);
  waitUpTo5s([&] { return ui.app().pictureBytes() >= kStoryMaskBytes; });
  EXPECT_EQ(ui.app().pictureBytes(), kStoryMaskBytes) << "decoded, not yet a texture";
  panel->alpha = 1;
  {
    SdlAllocations counted;
    ui.app().render();
    EXPECT_LT(counted.peak(), 2LL * kStoryMaskBytes) << "no decode on the drawing thread";
  }
  auto shown = ui.documentsDir() / "shown.png";
  ASSERT_TRUE(ui.screenshot(shown));
  Picture a(expected), b(shown);
  int differing = 0;
  for (int y = 0; y < a.height(); y += 3) {
    for (int x = 0; x < a.width(); x += 3) {
      auto p = a.at(x, y), q = b.at(x, y);
      differing += p.r != q.r || p.g != q.g || p.b != q.b;
    }
  }
  EXPECT_EQ(differing, 0);
  // Decoded ahead again for a hidden twin, then gone with it before it ever shows.
  auto twin = ui.display().newImageRect(ui.display().stage(), "recuadro.png", 100, 100);
  twin->isVisible = false;
  drawFrames(ui, 1);
  waitUpTo5s([&] { return ui.app().pictureBytes() >= kStoryMaskBytes + 652 * 668 * 4; });
  twin->removeSelf();
  panel->removeSelf();
  ui.frames(1);
  EXPECT_EQ(ui.app().pictureBytes(), 0u);
}

// Shapes and fills are made for what a frame draws; a panel gone for some seconds no
// longer holds its pictures.
TEST(RenderCost, MadePicturesNotDrawnForSomeSecondsGo) {
  TestApp ui({.pixelWidth = 640, .pixelHeight = 960});
  auto& d = ui.display();
  auto panel = d.newRoundedRect(d.stage(), 160, 240, 300, 400, 12);
  panel->gradient = Gradient{{1, 0, 0, 1}, {0, 0, 1, 1}};
  auto dim = d.newRect(d.stage(), 160, 240, 320, 480);
  dim->setFillColor(0, 0, 0);
  dim->alpha = 0.5;
  drawFrames(ui, 1);
  ASSERT_GE(ui.app().pictureBytes(), std::size_t(600 * 800 * 4));
  panel->removeSelf();
  dim->removeSelf();
  drawFrames(ui, 30);
  EXPECT_GE(ui.app().pictureBytes(), std::size_t(600 * 800 * 4)) << "kept through a short gap";
  drawFrames(ui, 60);
  EXPECT_EQ(ui.app().pictureBytes(), 0u);
}

// A headless app of the given size that draws every frame or only its screenshots.
AppConfig headlessConfig(int w, int h, bool everyFrame) {
  AppConfig config;
  config.headless = true;
  config.pixelWidth = w;
  config.pixelHeight = h;
  config.documentsDir = std::filesystem::temp_directory_path().string();
  config.options.drawEveryFrame = everyFrame;
  return config;
}

TEST(RenderCost, DrawEveryFrameDrawsHeadlessWithoutAScreenshot) {
  for (bool every : {false, true}) {
    App app(headlessConfig(320, 480, every));
    app.display().newImageRect(app.display().stage(), "brillo.png", 100, 100);
    for (int i = 0; i < 10; ++i) app.frame();  // past the frames a new picture may hold
    EXPECT_EQ(app.pictureBytes() > 0, every);
  }
}

// A frame that would show a picture not decoded yet keeps the last screen while it decodes
// off the frame, then draws it with no decode of its own; a decode that takes longer than
// a few frames is finished by the frame itself.
TEST(RenderCost, NewPicturesDecodeWhileTheFrameKeepsTheLastScreen) {
  App app(headlessConfig(640, 960, true));
  auto& d = app.display();
  auto mask = d.newImageRect(d.stage(), "historiamascara.png", 200, 300);
  app.frame();
  EXPECT_TRUE(app.lastFrameHeld());
  waitUpTo5s([&] { return app.pictureBytes() >= kStoryMaskBytes; });
  {
    SdlAllocations counted;
    app.frame();
    EXPECT_FALSE(app.lastFrameHeld());
    EXPECT_LT(counted.peak(), 2LL * kStoryMaskBytes) << "no decode in the frame";
  }
  app.frame();
  EXPECT_FALSE(app.lastFrameHeld()) << "nothing new: drawn at once";

  mask->removeSelf();
  d.newImageRect(d.stage(), "mano2.png", 300, 150);
  int held = 0;
  for (; held < 20; ++held) {
    app.frame();
    if (!app.lastFrameHeld()) break;
  }
  EXPECT_LE(held, 16) << "never more than a few frames late";
  EXPECT_GT(app.pictureBytes(), std::size_t(1673 * 797 * 3));
}


// A screen of many new texts keeps the last one while their pictures are made, a few
// frames at most; a few new words (a counter's) are made by the frame that draws them.
TEST(RenderCost, ManyNewTextsAreMadeWhileTheFrameKeepsTheLastScreen) {
  App app(headlessConfig(640, 960, true));
  auto& d = app.display();
  app.frame();
  std::vector<std::shared_ptr<Text>> texts;
  // Each at least a few microseconds to make: together more than a held frame's work.
  for (int i = 0; i < 2000; ++i) {
    TextOptions t;
    t.text = "Fila " + std::to_string(i) + " TBilletes";
    t.fontSize = 12;
    t.x = 20 + (i % 4) * 80;
    t.y = 10 + (i / 4) % 48 * 10;
    texts.push_back(d.newText(d.stage(), t));
  }
  int held = 0;
  for (; held < 20; ++held) {
    app.frame();
    if (!app.lastFrameHeld()) break;
  }
  EXPECT_GE(held, 1) << "the last screen kept while the texts are made";
  EXPECT_LE(held, 16) << "never more than a few frames late";
  for (int i = 0; i < 3; ++i) texts[std::size_t(i)]->setText("Fila " + std::to_string(i) + " nueva");
  app.frame();
  EXPECT_FALSE(app.lastFrameHeld()) << "a few new words are made where they are drawn";
}

// A screen showing several new pictures at once: the frames that keep the last screen
// wait for the decodes and make the large textures, so the frame that shows them draws
// and makes a small one at most.
TEST(RenderCost, FramesKeepingTheLastScreenMakeTheNewPicturesTextures) {
  const long long largest = 1673LL * 797 * 4;
  const std::size_t bytes = std::size_t(largest) + (500 * 760 + 480 * 720) * 4;
  // Also the game's very first screen: its textures are made before anything was drawn,
  // after the game has set where its documents are.
  for (bool drawnBefore : {true, false}) {
    SCOPED_TRACE(drawnBefore ? "after a screen drawn" : "the first screen");
    App app(headlessConfig(640, 960, true));
    auto& d = app.display();
    if (drawnBefore) {
      app.frame();
    } else {
      d.images().setDocumentsDir((std::filesystem::temp_directory_path() / "tovik-documents-elsewhere").string());
    }
    for (const char* file : {"mano2.png", "historiamascara.png", "cinemas/Cinema 1.png"})
      imageAt(d, d.stage(), file, 200, 300, 320, 480);
    app.frame();
    EXPECT_TRUE(app.lastFrameHeld());
    waitUpTo5s([&] { return app.pictureBytes() >= bytes; });
    int held = 1;
    for (; held < 20; ++held) {
      SdlAllocations counted;
      app.frame();
      if (app.lastFrameHeld()) continue;
      EXPECT_LT(counted.peak(), largest) << "no large texture made in the frame that draws";
      break;
    }
    EXPECT_LE(held, 16) << "never more than a few frames late";
    EXPECT_EQ(app.pictureBytes(), bytes) << "every picture a texture, its decoded pixels let go";
  }
}
}  // namespace

namespace {
// Objects made again and again with the same picture (an explosion per bomb) find it
// still held for a while once it has come back soon after being let go, within a byte
// budget and for a few seconds only.
TEST(RenderCost, PicturesMadeAgainSoonAreKeptAWhileWithinABudget) {
  TestApp ui({.pixelWidth = 640, .pixelHeight = 960});
  auto& d = ui.display();
  const std::size_t sheet = 1200 * 200 * 4;
  auto boom = [&](const char* file) {
    auto b = imageAt(d, d.stage(), file, 120, 20, 160, 240);
    return b;
  };
  auto first = boom("nuevaexplosion_Spritesheet.png");
  drawFrames(ui, 1);
  first->removeSelf();
  drawFrames(ui, 10);
  EXPECT_EQ(ui.app().pictureBytes(), 0u) << "a picture seen once goes with its object";
  auto second = boom("nuevaexplosion_Spritesheet.png");
  drawFrames(ui, 1);
  second->removeSelf();
  drawFrames(ui, 10);
  EXPECT_EQ(ui.app().pictureBytes(), sheet) << "it came back: kept after its object went";
  auto third = boom("nuevaexplosion_Spritesheet.png");
  {
    SdlAllocations counted;
    drawFrames(ui, 1);
    EXPECT_LT(counted.peak(), static_cast<long long>(sheet)) << "drawn without reading the file again";
  }
  EXPECT_EQ(ui.app().pictureBytes(), sheet);
  third->removeSelf();
  drawFrames(ui, 320);
  EXPECT_EQ(ui.app().pictureBytes(), 0u) << "kept a few seconds, not for good";

  // Many pictures coming back at once keep no more than the budget.
  const char* stories[] = {"cinemas/Cinema 1.png", "cinemas/Cinema 2.png", "cinemas/Cinema 3.png",
                           "cinemas/Cinema 4.png", "cinemas/Cinema 5.png", "cinemas/Cinema 6.png",
                           "cinemas/Cinema 7.png", "cinemas/Cinema 8.png", "cinemas/Cinema 9.png"};
  for (int round = 0; round < 2; ++round) {
    std::vector<std::shared_ptr<DisplayObject>> shown;
    for (const char* file : stories) shown.push_back(boom(file));
    drawFrames(ui, 1);
    for (auto& s : shown) s->removeSelf();
    drawFrames(ui, 1);
  }
  EXPECT_GT(ui.app().pictureBytes(), std::size_t(4) << 20);
  EXPECT_LE(ui.app().pictureBytes(), std::size_t(8) << 20);
}

// A picture whose object waited hidden long enough to be let go is decoded ahead again
// once a transition is set to fade it in, so its first frame shown does not decode it.
TEST(RenderCost, APictureAboutToFadeInIsDecodedDuringTheDelay) {
  TestApp ui({.pixelWidth = 640, .pixelHeight = 960});
  auto& d = ui.display();
  auto hand = imageAt(d, d.stage(), "historiamascara.png", 200, 300, 160, 240);
  hand->alpha = 0;
  const std::size_t bytes = kStoryMaskBytes;
  drawFrames(ui, 1);
  waitUpTo5s([&] { return ui.app().pictureBytes() >= bytes; });
  drawFrames(ui, 320);
  ASSERT_EQ(ui.app().pictureBytes(), 0u) << "let go after waiting hidden for long";
  TweenParams in;
  in.delay = 1200;
  in.time = 500;
  in.alpha = 1;
  ui.app().tweens().to(hand, in);
  drawFrames(ui, 1);
  waitUpTo5s([&] { return ui.app().pictureBytes() >= bytes; });
  EXPECT_EQ(ui.app().pictureBytes(), bytes) << "decoded again while the transition waits";
  while (!(hand->alpha > 0)) ui.frames(1);
  SdlAllocations counted;
  ui.app().render();
  EXPECT_LT(counted.peak(), 2LL * static_cast<long long>(bytes)) << "no decode on the drawing thread";
}
}  // namespace
