// App shell figures: saving and loading a full record (24 businesses owned) through
// the scrambled file with its backup and protected secrets, and a cold start up to the
// splash's first drawn frame with the network out of reach. Printed, never asserted.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/app/app.hpp"
#include "engine/files/files.hpp"
#include "engine/log.hpp"
#include "engine/platform/secure_store.hpp"
#include "shell/data/game.hpp"
#include "shell/scene_registry.hpp"
#include "shell/startup/shell.hpp"
#include "shell/table_files.hpp"

namespace {
using namespace tovik;
namespace fs = std::filesystem;

fs::path scratch(const char* name) {
  auto dir = fs::temp_directory_path() / ("tovik_shell_bench_" + std::string(name));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

Game fullRecord() {
  Game g = recordNuevo(1700000000, "es");
  g.usuario = "jugadorbench";
  g.contrasena = "Clave1234";
  g.access_token = "EAAbenchtoken";
  g.nombre = "Jos\xC3\xA9 Mar\xC3\xAD" "a";
  g.levelcompleto = 180;
  g.totalfortuna = 987654321012;
  for (std::size_t i = 0; i < g.Rnegocios.size(); ++i) {
    g.Rnegocios[i] = 9000 * std::int64_t(i + 1);
    g.Mnegocios[i] = 10 * std::int64_t(i + 1);
  }
  for (auto& v : g.listanegocios) v = 1;
  g.negocios = g.totalnegocios = 24;
  for (auto& v : g.lujoslista) v = 1;
  for (auto& v : g.objetivos) v = 1;
  g.amigosaexluir = std::vector<std::string>(50, "710000000000001");
  return g;
}

struct Store {
  engine::Files files;
  engine::MemorySecureStore secrets;
  Random random{7};
  shell::TableFiles tables{files, secrets, random};
  explicit Store(const fs::path& dir) : files(engine::FolderPaths::inside(dir, TOVIK_ASSET_DIR)) { files.createFolders(); }
};

void BM_RecordSave(benchmark::State& state) {
  log::setSink([](std::string_view, std::string_view) {});
  Store store(scratch("save"));
  Game g = fullRecord();
  for (auto _ : state) {
    ++g.coins;
    benchmark::DoNotOptimize(store.tables.saveGame(g));
  }
}
BENCHMARK(BM_RecordSave)->Unit(benchmark::kMicrosecond);

void BM_RecordLoad(benchmark::State& state) {
  log::setSink([](std::string_view, std::string_view) {});
  Store store(scratch("load"));
  store.tables.saveGame(fullRecord());
  for (auto _ : state) {
    auto loaded = store.tables.loadGame(1700000000, "es");
    benchmark::DoNotOptimize(loaded.game.coins);
  }
}
BENCHMARK(BM_RecordLoad)->Unit(benchmark::kMicrosecond);

void BM_ColdStartToSplash(benchmark::State& state) {
  log::setSink([](std::string_view, std::string_view) {});
  auto dir = scratch("start");
  shell::SceneRegistry none;  // no scene opens within the splash's first frame anyway
  for (auto _ : state) {
    engine::AppConfig config;
    config.headless = true;
    config.pixelWidth = 640;
    config.pixelHeight = 960;
    config.documentsDir = dir.string();
    engine::App app(config);
    shell::ShellOptions options;
    options.dataDir = dir;
    // Nothing listens on port 1: every probe fails at once, so no request is made.
    options.settingOverrides = {{"server", "http://127.0.0.1:1/"}};
    options.secrets = std::make_unique<engine::MemorySecureStore>();
    options.registry = &none;
    shell::Shell shell(app, std::move(options));
    shell.arrancar();
    app.frame();
    app.render();
    benchmark::DoNotOptimize(shell.master().pantalla.get());
  }
}
BENCHMARK(BM_ColdStartToSplash)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
