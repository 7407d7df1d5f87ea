// Engine figures: one 640x960 frame drawn by the software renderer, the busiest frame
// of a round in the game's own pictures, a ranking list scrolling under its mask, the
// tally's turning rings, and one frame of 1,000 live tweens. Printed, never asserted.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>

#include "engine/app/app.hpp"
#include "engine/log.hpp"
#include "engine/ui/scroll_view.hpp"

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

// The busiest moment of a round: the bomb going off over a full board under the flashing
// background, twenty coins flying into the can, the sparkle, the power-up icons and the
// whole HUD, in the shipped pictures at 640x960. The goal is under 2 ms on one core.
void BM_BusiestPlayFrame(benchmark::State& state) {
  tovik::log::setSink([](std::string_view, std::string_view) {});
  auto app = headlessApp();
  Display& d = app->display();
  auto& stage = d.stage();
  auto imagen = [&](Group& g, const std::string& file, double w, double h, double x, double y) {
    auto o = d.newImageRect(g, file, w, h);
    o->x = x;
    o->y = y;
    return o;
  };
  auto sprite = [&](Group& g, const std::string& file, int fw, int fh, int frames, double w, double h, double x, double y,
                    double ms) {
    SpriteSequence seq{"all", {}, ms, 0};
    for (int f = 1; f <= frames; ++f) seq.frames.push_back(f);
    auto s = d.newSprite(g, {.path = file, .frameWidth = fw, .frameHeight = fh, .numFrames = frames}, {seq});
    s->width = w;
    s->height = h;
    s->x = x;
    s->y = y;
    s->play();
    return s;
  };
  imagen(stage, "fondo lose01.png", 320, 480, 160, 240);
  imagen(stage, "fondo lose02.png", 320, 480, 160, 240)->alpha = 0.5;
  auto board = d.newGroup(stage);
  imagen(*board, "recuadro.png", 326, 334, 160, 240);
  // The coins are frames of the colour sheet, as the play scene draws them; a few change colour.
  auto moneda = [&](Group& g, int i, double x, double y) {
    std::vector<int> frames{i % 7 + 1};
    if (i % 9 == 0) frames = {1, 2, 3, 4, 5, 6, 7};
    auto s = d.newSprite(g, {.path = "monedasHD/monedas de colores efectos.png", .frameWidth = 100, .frameHeight = 100, .numFrames = 7},
                         {SpriteSequence{"color", frames, 1800, 0}});
    s->width = s->height = 42;
    s->x = x;
    s->y = y;
    s->play();
    return s;
  };
  for (int i = 0; i < 49; ++i) moneda(*board, i, 25 + 45 * (i % 7), 100 + 46 * (i / 7));
  sprite(*board, "monedasHD/sheet efecto5.png", 100, 100, 7, 44, 42, 115, 192, 240);
  sprite(*board, "nuevaexplosion_Spritesheet.png", 200, 200, 6, 84, 84, 160, 238, 500);
  sprite(stage, "sheet explosion.png", 230, 237, 12, 230, 237, 160, 280, 1000);
  imagen(stage, "raton bomba sola.png", 160, 201, 250, 330);
  // Each coin flies from its cell to the can, turning and shrinking, and starts again: every
  // frame draws them somewhere new.
  auto flying = d.newGroup(stage);
  std::function<void(std::shared_ptr<DisplayObject>, double, double, double)> vuela =
      [&](std::shared_ptr<DisplayObject> coin, double x, double y, double delay) {
        coin->x = x, coin->y = y, coin->xScale = coin->yScale = 1, coin->rotation = 0;
        app->tweens().to(coin, {.time = 700, .delay = delay, .x = 70, .y = 470, .xScale = 0.3, .yScale = 0.3,
                                .rotation = 720, .onComplete = [&vuela, coin, x, y] { vuela(coin, x, y, 0); }});
      };
  for (int i = 0; i < 20; ++i) {
    std::shared_ptr<DisplayObject> coin = moneda(*flying, i, 25 + 14 * i, 100 + 12 * i);
    vuela(coin, coin->x, coin->y, 35.0 * i);
  }
  // HUD: the top bar with clock and counters, the goal bar, the icons and the can.
  auto hud = d.newGroup(stage);
  imagen(*hud, "marco.png", 320, 92, 160, 46);
  imagen(*hud, "timer.png", 50, 50, 34, 42);
  imagen(*hud, "cash.png", 16, 16, 78, 18);
  imagen(*hud, "centavo.png", 16, 16, 78, 38);
  imagen(*hud, "unlockstore9.png", 62, 30, 284, 44);
  imagen(*hud, "barraobjetivo.png", 302, 28, 160, 84);
  for (const auto& [text, x, y] : {std::tuple{"59", 34.0, 42.0}, std::tuple{"12,500", 120.0, 18.0},
                                   std::tuple{"340", 120.0, 38.0}, std::tuple{"TBILLETES: 12,500 / 16,000", 160.0, 84.0},
                                   std::tuple{"COMBO X2", 160.0, 60.0}}) {
    TextOptions t;
    t.text = text;
    t.fontSize = 14;
    t.x = x;
    t.y = y;
    d.newText(*hud, t);
  }
  const char* iconos[4] = {"especial bombasheet.png", "especial misilsheet.png", "especial pinturasheet.png",
                           "especial pistolasheet.png"};
  for (int i = 0; i < 4; ++i) sprite(*hud, iconos[i], 243, 242, 12, 48.6, 48.4, 21.5 + 45 * i + (i >= 2 ? 94 : 0), 450, 1200);
  imagen(*hud, "mano2lata02.png", 120, 160, 70, 520);
  app->frame();
  for (auto _ : state) {
    app->frame();
    app->render();
  }
  tovik::log::setSink(nullptr);
}
BENCHMARK(BM_BusiestPlayFrame)->Unit(benchmark::kMillisecond);

// The won screen's ranking as it is dragged: thirty rows of a box, a picture and two
// texts moving a unit a frame under the list's mask, cut by its rectangle alone (0) or
// faded by "mascararanqueo.png" too (1).
void BM_ScrollingMaskedList(benchmark::State& state) {
  tovik::log::setSink([](std::string_view, std::string_view) {});
  auto app = headlessApp();
  Display& d = app->display();
  d.newRect(d.stage(), 160, 240, 320, 480)->gradient = Gradient{{0.3f, 0.2f, 0.1f, 1}, {0.1f, 0.05f, 0, 1}};
  auto list = ScrollView::create(*app, d.stage(),
                                 {.left = 172, .top = 146, .width = 140, .height = 244, .horizontalScrollDisabled = true,
                                  .hideScrollBar = true, .hideBackground = true, .scrollHeight = 30 * 56,
                                  .maskPicture = state.range(0) ? "mascararanqueo.png" : ""});
  for (int i = 0; i < 30; ++i) {
    auto row = d.newRoundedRect(list->content(), 70, 28 + 56 * i, 134, 52, 6);
    row->fill = {0.2f, 0.15f, 0.1f, 0.8f};
    auto face = d.newImageRect(list->content(), "carillafotos.png", 48, 48);
    face->x = 28, face->y = 28 + 56 * i;
    d.newText(list->content(), {.text = std::to_string(i + 1) + ".- Amigo " + std::to_string(i), .fontSize = 12, .x = 96,
                                .y = 18.0 + 56 * i});
    d.newText(list->content(), {.text = "$" + std::to_string(100000 - i * 977), .fontSize = 12, .x = 96, .y = 38.0 + 56 * i});
  }
  app->frame();
  app->render();
  int step = 0;
  for (auto _ : state) {
    list->content().y = -double(step++ % 400);
    app->frame();
    app->render();
  }
  tovik::log::setSink(nullptr);
}
BENCHMARK(BM_ScrollingMaskedList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The round's tally as its rings and glows turn: 4 columns of 3 rings at 0.3 and the two
// glows (one tinted), each turned anew every frame over the tally's dark backdrop.
void BM_TallyTurnedPictures(benchmark::State& state) {
  tovik::log::setSink([](std::string_view, std::string_view) {});
  auto app = headlessApp();
  Display& d = app->display();
  d.newRect(d.stage(), 160, 240, 320, 480)->fill = {0.1f, 0.05f, 0.2f, 1};
  struct Turned {
    std::shared_ptr<Image> image;
    double step;
  };
  std::vector<Turned> turned;
  for (double x : {42.0, 121.0, 200.0, 279.0}) {
    for (const auto& [file, w, h, step] : {std::tuple{"fxpuntos2.png", 191.0, 198.0, 50.0},
                                           std::tuple{"fxpuntos.png", 260.0, 260.0, 25.0},
                                           std::tuple{"fxpuntosb.png", 260.0, 260.0, -25.0}}) {
      auto ring = d.newImageRect(d.stage(), file, w, h);
      ring->x = x, ring->y = 74, ring->xScale = ring->yScale = 0.3;
      turned.push_back({ring, step});
    }
  }
  auto brillo2 = d.newImageRect(d.stage(), "brillo2.png", 240, 237);
  brillo2->x = 54, brillo2->y = 310, brillo2->xScale = brillo2->yScale = 0.55;
  turned.push_back({brillo2, 5});
  auto brillo = d.newImageRect(d.stage(), "brillo.png", 240, 237);
  brillo->x = 54, brillo->y = 320, brillo->xScale = brillo->yScale = 0.5;
  brillo->tint = {1, 200 / 255.0f, 0, 1};
  turned.push_back({brillo, -4});
  app->frame();
  app->render();
  for (auto _ : state) {
    for (auto& t : turned) t.image->rotation += t.step;
    app->frame();
    app->render();
  }
  tovik::log::setSink(nullptr);
}
BENCHMARK(BM_TallyTurnedPictures)->Unit(benchmark::kMillisecond);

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

// Debian builds Google Benchmark without NDEBUG, so it warns "Library was built as DEBUG"
// about its own timing loop; the code measured here is built with the project's flags.
// That warning gives way to a line saying how this program was built.
class Reporter : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;
  bool ReportContext(const Context& context) override {
    // The console reporter prints the context to its error stream: caught and filtered.
    std::ostream& errors = GetErrorStream();
    std::ostringstream basic;
    SetErrorStream(&basic);
    ConsoleReporter::ReportContext(context);
    SetErrorStream(&errors);
    std::istringstream lines(basic.str());
    for (std::string line; std::getline(lines, line);) {
      if (line.find("Library was built as DEBUG") == std::string::npos) errors << line << '\n';
    }
#if defined(__OPTIMIZE__) && defined(NDEBUG)
    errors << "This program: optimised, without assertions (the benchmark library's own build aside)\n";
#elif defined(__OPTIMIZE__)
    errors << "***WARNING*** This program was built with assertions.\n";
#else
    errors << "***WARNING*** This program was built without optimisation: its times mean little.\n";
#endif
    return true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Another output format asked for is left to the library.
  bool otherFormat = false;
  for (int i = 1; i < argc; ++i) otherFormat |= std::strncmp(argv[i], "--benchmark_format", 18) == 0;
  Reporter console(isatty(STDOUT_FILENO) ? Reporter::OO_ColorTabular : Reporter::OO_Tabular);
  if (otherFormat) {
    benchmark::RunSpecifiedBenchmarks();
  } else {
    benchmark::RunSpecifiedBenchmarks(&console);
  }
  benchmark::Shutdown();
  return 0;
}
