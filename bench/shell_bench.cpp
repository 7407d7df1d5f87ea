// App shell figures: saving and loading a full record (24 businesses owned) through
// the scrambled file with its backup and protected secrets, and a cold start up to the
// splash's first drawn frame with the network out of reach, with recorded audio and with
// the mixer decoding the real sounds (SDL's dummy driver). Last, the peak memory of a
// round with police, water and rain, every sound it plays loaded and decoded (each a
// second time, as a screen of its own would); run it on its own for that figure (the
// peak is the process's):
//   ./build/shell_bench --benchmark_filter=RoundWithAllItsSounds
// Printed, never asserted.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/app/app.hpp"
#include "engine/audio/sdl_audio.hpp"
#include "engine/files/files.hpp"
#include "engine/log.hpp"
#include "engine/platform/secure_store.hpp"
#include "play/jugar2/sonidos.hpp"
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

engine::AppConfig headlessConfig(const fs::path& dir) {
  engine::AppConfig config;
  config.headless = true;
  config.pixelWidth = 640;
  config.pixelHeight = 960;
  config.documentsDir = dir.string();
  return config;
}

shell::ShellOptions offlineOptions(const fs::path& dir) {
  shell::ShellOptions options;
  options.dataDir = dir;
  // Nothing listens on port 1: every probe fails at once, so no request is made.
  options.settingOverrides = {{"server", "http://127.0.0.1:1/"}};
  options.secrets = std::make_unique<engine::MemorySecureStore>();
  return options;
}

// The mixer on SDL's dummy driver: real decoding, no sound card.
std::unique_ptr<engine::SdlAudio> mixer(engine::App& app, const fs::path& sounds = TOVIK_ASSET_DIR) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto audio = std::make_unique<engine::SdlAudio>(sounds, app.events());
  if (!audio->opened()) return nullptr;
  return audio;
}

enum class Sonido { Grabado, MezcladorSinArchivos, Mezclador };

void coldStart(benchmark::State& state, Sonido sonido) {
  log::setSink([](std::string_view, std::string_view) {});
  auto dir = scratch(sonido == Sonido::Grabado ? "start" : "start-mixer");
  const bool decoding = sonido != Sonido::Grabado;
  shell::SceneRegistry none;  // no scene opens within the splash's first frame anyway
  for (auto _ : state) {
    std::optional<engine::App> app(std::in_place, headlessConfig(dir));
    auto options = offlineOptions(dir);
    options.registry = &none;
    if (decoding && !(options.audio = sonido == Sonido::Mezclador ? mixer(*app) : mixer(*app, dir / "no-sounds"))) {
      state.SkipWithError("no SDL audio driver");
      break;
    }
    std::optional<shell::Shell> shell(std::in_place, *app, std::move(options));
    shell->arrancar();
    app->frame();
    app->render();
    benchmark::DoNotOptimize(shell->master().pantalla.get());
    // Closing waits for the decoder's current file: not part of the start.
    state.PauseTiming();
    shell.reset();
    app.reset();
    state.ResumeTiming();
  }
}

void BM_ColdStartToSplash(benchmark::State& state) { coldStart(state, Sonido::Grabado); }
BENCHMARK(BM_ColdStartToSplash)->Unit(benchmark::kMillisecond);

// The start as it was before the sounds shipped: the device opens, every load misses.
void BM_ColdStartToSplashMixerNoSoundFiles(benchmark::State& state) { coldStart(state, Sonido::MezcladorSinArchivos); }
BENCHMARK(BM_ColdStartToSplashMixerNoSoundFiles)->Unit(benchmark::kMillisecond);

// The soundtrack, the first stage theme and the can's count load at start: decoded in the background.
void BM_ColdStartToSplashDecodingSounds(benchmark::State& state) { coldStart(state, Sonido::Mezclador); }
BENCHMARK(BM_ColdStartToSplashDecodingSounds)->Unit(benchmark::kMillisecond);

void BM_RoundWithAllItsSoundsLoaded(benchmark::State& state) {
  log::setSink([](std::string_view, std::string_view) {});
  auto dir = scratch("round");
  for (auto _ : state) {
    engine::App app(headlessConfig(dir));
    auto options = offlineOptions(dir);
    if (!(options.audio = mixer(app))) {
      state.SkipWithError("no SDL audio driver");
      break;
    }
    shell::Shell shell(app, std::move(options));
    shell.arrancar();
    app.advance(1000);
    Game& g = shell.game();
    g.levelcompleto = 12;
    g.modo = 1;
    g.target = 5000;
    g.vcolores = 7;
    g.policia = 1;
    g.limitepolicia = std::vector<int>{5, 10};
    g.agua = 1;
    shell.master().NUEVAESCENA("jugar2", "fade");
    if (shell.master().animaciondelluvia) shell.master().animaciondelluvia();
    app.advance(12000);  // the board is in, the siren has sounded, the water drifts
    // What the round holds by now has been decoded in the background: the soundtrack,
    // the stage theme, the can's count, the rain, the round's effects with the police
    // and water sounds. Playing each once makes sure.
    auto& audio = shell.audio();
    std::vector<engine::SoundHandle> all;
    for (const char* f : {"tovik_soundtrack.mp3", "tema1.mp3", "FX5 - Lata 3-2-1.mp3", "lluvia1.mp3", "sirenapolicia.mp3",
                          "cinemapolicia.mp3", "aguatocada.mp3", "movimientoagua.mp3"})
      all.push_back(audio.loadSound(std::string("toviksounds/") + f));
    for (const auto& f : play::sonidosDeRonda()) all.push_back(audio.loadSound("toviksounds/" + f));
    for (auto sound : all) {
      engine::PlayOptions once;
      once.channel = engine::kLastEffectsChannel;
      audio.play(sound, once);
    }
    app.advance(3000);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["sounds"] = double(all.size());
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
    for (auto sound : all) audio.dispose(sound);
  }
}
BENCHMARK(BM_RoundWithAllItsSoundsLoaded)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
