// Engine figures: one 640x960 frame drawn by the software renderer, and one frame of
// 1,000 live tweens. Printed, never asserted.
#include <benchmark/benchmark.h>

#include "engine/app/app.hpp"
#include "engine/log.hpp"

namespace {
using namespace tovik::engine;

std::unique_ptr<App> headlessApp() {
  AppConfig config;
  config.headless = true;
  config.pixelWidth = 640;
  config.pixelHeight = 960;
  config.documentsDir = "/tmp";
  return std::make_unique<App>(config);
}

void BM_RenderFrame(benchmark::State& state) {
  tovik::log::setSink([](std::string_view, std::string_view) {});
  auto app = headlessApp();
  Display& d = app->display();
  auto bg = d.newRect(d.stage(), 160, 240, 320, 480);
  bg->gradient = Gradient{{0.1f, 0.2f, 0.4f, 1}, {0, 0, 0.1f, 1}};
  auto board = d.newGroup();
  board->x = 20;
  board->y = 100;
  for (int i = 0; i < 49; ++i) {
    auto coin = d.newImageRect(*board, "monedasHD/moneda" + std::to_string(i % 7 + 1) + ".png", 40, 40);
    coin->x = 20 + (i % 7) * 40;
    coin->y = 20 + (i / 7) * 40;
  }
  for (int i = 0; i < 10; ++i) {
    TextOptions t;
    t.text = "TBilletes " + std::to_string(1000 * i);
    t.fontSize = 16;
    t.x = 160;
    t.y = 20 + 40 * i;
    d.newText(d.stage(), t);
  }
  auto moving = d.newGroup();
  for (int i = 0; i < 20; ++i) {
    auto r = d.newRoundedRect(*moving, 20 + i * 14, 420, 12, 12, 3);
    TweenParams p;
    p.time = 1e9;
    p.y = 0;
    p.rotation = 360;
    app->tweens().to(r, p);
  }
  app->frame();
  for (auto _ : state) {
    app->frame();
    app->render();
  }
  tovik::log::setSink(nullptr);
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

void BM_AdvanceThousandTweens(benchmark::State& state) {
  VirtualClock clock;
  TweenManager tweens(clock);
  auto root = std::make_shared<Group>();
  for (int i = 0; i < 1000; ++i) {
    auto r = std::make_shared<Rect>();
    root->insert(r);
    TweenParams p;
    p.time = 1e12;
    p.x = 100;
    p.alpha = 0;
    p.transition = easing::inOutQuad;
    tweens.to(r, p);
  }
  double now = 0;
  for (auto _ : state) {
    now += kFrameMs;
    clock.advanceTo(now);
    tweens.advance();
  }
  state.counters["live"] = double(tweens.live());
}
BENCHMARK(BM_AdvanceThousandTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
