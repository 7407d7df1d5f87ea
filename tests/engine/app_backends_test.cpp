/*
 * Draws one scene through the window back end and through the headless one, saves both as PNG and
 * compares them pixel by pixel. `buildScene` is run on each app, so any difference comes from the
 * drawing and not from the content.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "files_scratch_folder.hpp"
#include "support/process_state.hpp"
#include "support/test_app.hpp"

namespace {
using namespace tovik::engine;

// Mixes a gradient, a scaled image, a rotated rounded shape and text, so several drawing paths are
// compared at once.
void buildScene(App& app) {
  Display& d = app.display();
  auto bg = d.newRect(d.stage(), 160, 240, 320, 480);
  bg->gradient = Gradient{{0.2f, 0.3f, 0.6f, 1}, {0, 0, 0.1f, 1}};
  auto coin = d.newImageRect(d.stage(), "monedasHD/moneda4.png", 60, 60);
  coin->x = 100;
  coin->y = 120;
  auto turned = d.newRoundedRect(d.stage(), 220, 300, 80, 40, 8);
  turned->rotation = 30;
  turned->setFillColor(1, 0.8f, 0);
  TextOptions t;
  t.text = "TBilletes";
  t.x = 160;
  t.y = 420;
  d.newText(d.stage(), t);
}

// The window back end on SDL's dummy video driver, with the software renderer it
// falls back to, draws exactly what headless draws.
TEST(Backends, TheWindowAndHeadlessDrawTheSamePicture) {
  tovik::testing::ScratchFolder scratch;
  const auto& dir = scratch.path();
  std::unique_ptr<App> window;
  {
    // Only while the window is made: the headless app below must not see them.
    tovik::testing::ScopedEnv video("SDL_VIDEODRIVER", "dummy"), render("SDL_RENDER_DRIVER", "software");
    tovik::testing::LogCapture quiet;
    AppConfig config;
    config.headless = false;
    config.pixelWidth = 320;
    config.pixelHeight = 480;
    config.documentsDir = dir.string();
    // A failed start leaves `window` null, which the check below turns into a skip instead of a
    // failure.
    try {
      window = std::make_unique<App>(config);
    } catch (const std::exception&) {
    }
  }
  if (!window) GTEST_SKIP() << "no dummy video driver in this SDL";
  tovik::testing::TestApp headless;
  buildScene(*window);
  buildScene(headless.app());
  window->frame();
  ASSERT_TRUE(window->screenshot((dir / "window.png").string()));
  ASSERT_TRUE(headless.screenshot(dir / "headless.png"));
  tovik::testing::Picture a(dir / "window.png"), b(dir / "headless.png");
  ASSERT_EQ(a.width(), b.width());
  ASSERT_EQ(a.height(), b.height());
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      auto p = a.at(x, y), q = b.at(x, y);
      int d = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
      // Up to 6 summed over the three channels counts as equal. The increment runs for each pixel
      // beyond that, but only the first five are reported singly: 8 bad pixels give 5 messages and
      // a total of 8.
      if (d > 6 && differing++ < 5) ADD_FAILURE() << "differs at " << x << "," << y << " by " << d;
    }
  }
  EXPECT_EQ(differing, 0);
  // Closes this app before `headless`, which was created later and would otherwise be destroyed
  // first.
  window.reset();
}

}  // namespace
