// Shop figures: opening `STORE` to its first drawn frame, and that plus the luxury tab
// (the house and fifteen cards with their glows) opened and drawn, on a headless app at
// 640x960 with the shop's real pictures; warm (pictures cached) and cold (the run's first
// visit). Printed, never asserted.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/app/app.hpp"
#include "engine/audio/headless_audio.hpp"
#include "engine/device/device.hpp"
#include "engine/files/files.hpp"
#include "engine/http/http_client.hpp"
#include "engine/log.hpp"
#include "engine/platform/secure_store.hpp"
#include "engine/settings/settings.hpp"
#include "shell/app_context.hpp"
#include "shell/data/game.hpp"
#include "shell/dialogo.hpp"
#include "shell/master.hpp"
#include "shell/musica.hpp"
#include "shell/scene_registry.hpp"
#include "shell/scene_switcher.hpp"
#include "shell/table_files.hpp"
#include "shell/touch_blocker.hpp"
#include "shop/store/store.hpp"

namespace {
using namespace tovik;
namespace fs = std::filesystem;

// Where the shop is left for between rounds: nothing to build.
class Vacia : public shell::Scene {
 public:
  using Scene::Scene;
  void build(const shell::SceneParams&) override {}
};

// The shell's pieces a scene needs, offline, with the shop and an empty menu.
struct Mundo {
  shell::SceneRegistry registro;
  fs::path dir;
  engine::App app;
  engine::FolderPaths paths;
  engine::Files files;
  engine::Settings settings;
  engine::Device device{engine::DeviceInfo{}};
  engine::MemorySecureStore secrets;
  engine::HeadlessAudio audio;
  engine::HttpClient http;
  shell::TableFiles tables;
  Game game = recordNuevo(1700000000, "es");
  shell::Master master;
  shell::AppContext context{app, master, game, audio, http, files, settings, device, secrets, tables};
  shell::Musica musica{audio, game};
  std::unique_ptr<shell::Dialogo> dialogo;
  std::unique_ptr<shell::TouchBlocker> blocker;
  std::unique_ptr<shell::SceneSwitcher> switcher;

  static engine::AppConfig config(const fs::path& dir) {
    engine::AppConfig c;
    c.headless = true;
    c.pixelWidth = 640;
    c.pixelHeight = 960;
    c.documentsDir = dir.string();
    return c;
  }
  explicit Mundo(const fs::path& d)
      : dir(d),
        app(config(d)),
        paths(engine::FolderPaths::inside(d, TOVIK_ASSET_DIR)),
        files(paths),
        audio(paths.resource, app.events(), 1000),
        http(app.events()),
        tables(files, secrets, app.random()) {
    files.createFolders();
    registro.add("STORE", [](shell::AppContext& c) { return std::make_unique<shop::Store>(c); });
    registro.add("menu", [](shell::AppContext& c) { return std::make_unique<Vacia>(c); });
    master.probe = [] { return false; };
    game.totalfortuna = 5000000;
    game.lacasa = 1;
    game.lujoslista[0] = game.lujoslista[2] = 1;
    game.RATIOX = app.content().ratioX();
    game.RATIOY = app.content().ratioY();
    master.pantalla = app.display().newGroup();
    auto capa = std::make_shared<engine::Group>();
    master.pantalla->insert(capa);
    dialogo = std::make_unique<shell::Dialogo>(context, capa);
    master.dialogo = dialogo.get();
    blocker = std::make_unique<shell::TouchBlocker>(app, *master.pantalla);
    switcher = std::make_unique<shell::SceneSwitcher>(context, musica, *blocker, nullptr, &registro);
    master.switcher = switcher.get();
  }
  ~Mundo() {
    switcher.reset();
    master.switcher = nullptr;
  }
  void tap(double x, double y) {
    app.injectTouch(engine::TouchPhase::Began, x, y, 0);
    app.frame();
    app.injectTouch(engine::TouchPhase::Ended, x, y, 0);
    app.frame();
  }
};

fs::path scratch() {
  auto dir = fs::temp_directory_path() / "tovik_shop_bench";
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

void BM_ShopFirstFrame(benchmark::State& state) {
  log::setSink([](std::string_view, std::string_view) {});
  Mundo m(scratch());
  for (auto _ : state) {
    m.master.NUEVAESCENA("STORE");
    m.app.frame();
    m.app.render();
    state.PauseTiming();
    m.master.QUITAESCENA("STORE");
    m.master.NUEVAESCENA("menu");
    m.app.frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ShopFirstFrame)->Unit(benchmark::kMillisecond);

void BM_ShopFirstFrameWithLuxuryTab(benchmark::State& state) {
  log::setSink([](std::string_view, std::string_view) {});
  Mundo m(scratch());
  const double x = 160, y = (m.app.display().contentHeight() - 480) / 2 + 130;
  for (auto _ : state) {
    m.master.NUEVAESCENA("STORE");
    m.app.frame();
    m.app.render();
    state.PauseTiming();
    m.app.advance(1100);  // the touch blocker's second, not the shop's
    state.ResumeTiming();
    m.tap(x, y);
    m.app.render();
    state.PauseTiming();
    m.master.QUITAESCENA("STORE");
    m.master.NUEVAESCENA("menu");
    m.app.frame();
    m.app.advance(2100);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ShopFirstFrameWithLuxuryTab)->Unit(benchmark::kMillisecond);
// The first visit of a run, pictures read from disk: one iteration on a fresh app each.
BENCHMARK(BM_ShopFirstFrameWithLuxuryTab)
    ->Name("BM_ShopFirstFrameWithLuxuryTab/cold")
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
