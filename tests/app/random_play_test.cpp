// Random play: the real `tovik` binary, headless, against the real local server, fed
// generated random input (taps, neighbouring-cell swaps, long drags, back keys, shakes,
// bursts of taps) from fixed seeds, about two minutes of virtual play each. A run fails
// on a non-zero exit (a crash, or a sanitizer's report), on a hang, or when the saved
// level ever goes down, read from the record while the game plays and once it is done.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#if defined(TOVIK_GAME_BIN) && defined(TOVIK_SERVER_BIN)
#include "engine/files/files.hpp"
#include "engine/log.hpp"
#include "engine/platform/secure_store.hpp"
#include "engine/random.hpp"
#include "play/jugar2/jugar2.hpp"
#include "server/proceso_servidor.hpp"
#include "shell/data/game.hpp"
#include "shell/table_files.hpp"
#include "support/program_run.hpp"

namespace {

namespace fs = std::filesystem;
using tovik::play::GeometriaTablero;

const fs::path kRoadScript = fs::path(TOVIK_SOURCE_DIR) / "tests" / "app" / "road.script";
constexpr int kPlayMs = 120'000;
// Wall-clock bound of one run: far above a healthy run, also under a sanitizer build.
constexpr int kHangSeconds = 100;
constexpr const char* kTimeout = "/usr/bin/timeout";

// The quit question's second button (the dialog layer's layout in the 320x480 design).
constexpr int kNoX = 246, kNoY = 264;

// Generated input from `fromMs` to `toMs`, then a screenshot of the last frame and quit.
// Events never overlap: a drag or a burst ends before the next one starts.
std::string randomInput(std::uint64_t seed, int fromMs, int toMs, const std::string& lastFrame) {
  tovik::Random r(seed);
  std::ostringstream out;
  int t = fromMs;
  auto at = [&](int ms) -> std::ostream& { return out << "at " << ms << " "; };
  for (;;) {
    t += r.range(80, 1200);
    if (t >= toMs - 2000) break;
    const int kind = int(r.below(100));
    if (kind < 35) {
      // A swap of two neighbouring cells of the board.
      int c = r.range(1, 7), f = r.range(1, 7);
      int dc = 0, df = 0;
      (r.below(2) ? dc : df) = r.below(2) ? 1 : -1;
      if (c + dc < 1 || c + dc > 7) dc = -dc;
      if (f + df < 1 || f + df > 7) df = -df;
      const int ms = r.range(60, 250);
      at(t) << "drag " << int(GeometriaTablero::x(c)) << " " << int(GeometriaTablero::y(f)) << " "
            << int(GeometriaTablero::x(c + dc)) << " " << int(GeometriaTablero::y(f + df)) << " " << ms << "\n";
      t += ms;
    } else if (kind < 70) {
      at(t) << "tap " << r.range(0, 319) << " " << r.range(0, 479) << "\n";
    } else if (kind < 80) {
      const int ms = r.range(300, 1500);
      at(t) << "drag " << r.range(0, 319) << " " << r.range(0, 479) << " " << r.range(0, 319) << " "
            << r.range(0, 479) << " " << ms << "\n";
      t += ms;
    } else if (kind < 88) {
      // A burst of taps around one point, as an impatient thumb does.
      const int x = r.range(10, 309), y = r.range(10, 469);
      for (int n = r.range(4, 12); n > 0; --n) {
        at(t) << "tap " << x + r.range(-8, 8) << " " << y + r.range(-8, 8) << "\n";
        t += r.range(25, 90);
      }
    } else if (kind < 94) {
      at(t) << "shake\n";
    } else {
      // A back key, then a tap where the quit question's NO sits: on the menu the key
      // asks whether to quit the game, and a run cut short there would play no more.
      at(t) << "key back\n";
      t += r.range(300, 700);
      at(t) << "tap " << kNoX << " " << kNoY << "\n";
    }
  }
  at(toMs - 1) << "screenshot " << lastFrame << "\n";
  at(toMs) << "quit\n";
  return out.str();
}

// The main road's steps without its quit, and the time its last step ends.
std::string roadWithoutQuit(int& endMs) {
  std::ifstream in(kRoadScript);
  std::string out;
  endMs = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.find(" quit") != std::string::npos) continue;
    std::istringstream words(line);
    std::string at;
    int ms = 0;
    if (words >> at >> ms) endMs = std::max(endMs, ms);
    out += line + "\n";
  }
  return out;
}

std::string tail(const fs::path& file, std::size_t bytes = 3000) {
  std::ifstream in(file, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return text.size() > bytes ? "..." + text.substr(text.size() - bytes) : text;
}

// Reads the saved level of a data folder as the game writes it.
class SavedLevel {
 public:
  explicit SavedLevel(const fs::path& dataDir)
      : files_(tovik::engine::FolderPaths::inside(dataDir, dataDir / "unused")), tables_(files_, secrets_, random_) {
    files_.createFolders();
  }

  std::optional<int> read() {
    nlohmann::json file;
    if (tables_.readTable("game.json", {}, tovik::engine::Folder::Documents, file) != tovik::shell::TableRead::Ok)
      return std::nullopt;
    auto lectura = tovik::leerArchivo(file);
    if (!lectura) return std::nullopt;
    return lectura->game.levelcompleto;
  }
  bool save(const tovik::Game& game) { return tables_.saveGame(game); }

 private:
  tovik::engine::Files files_;
  tovik::engine::MemorySecureStore secrets_;
  tovik::Random random_;
  tovik::shell::TableFiles tables_;
};

struct Case {
  std::uint64_t seed;
  bool roadFirst;       // walks the main road before the random input
  int returningLevel;   // 0: a fresh folder; else a saved record at this level
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << "seed " << c.seed << (c.roadFirst ? ", the road first" : "")
       << (c.returningLevel ? ", returning at level " + std::to_string(c.returningLevel) : std::string());
}

class RandomPlay : public ::testing::TestWithParam<Case> {};

TEST_P(RandomPlay, RunsToTheEndWithoutACrashAHangOrALevelGoingBackwards) {
  const Case c = GetParam();
  tovik::pruebas::ProcesoServidor server;
  const fs::path dataDir =
      fs::temp_directory_path() / ("tovik-random-" + std::to_string(c.seed) + "-" + std::to_string(server.puerto()));
  fs::remove_all(dataDir);
  fs::create_directories(dataDir);

  SavedLevel saved(dataDir);
  int startLevel = 1;
  if (c.returningLevel) {
    tovik::Game game = tovik::recordNuevo(1'800'000'000, "es");
    game.levelcompleto = startLevel = c.returningLevel;
    game.nivel = c.returningLevel;
    game.coins = 25'000;
    game.tutorialbasico = 1;
    ASSERT_TRUE(saved.save(game));
  }

  int fromMs = 0;
  std::string script = c.roadFirst ? roadWithoutQuit(fromMs) : "";
  const fs::path lastFrame = dataDir / "last.png";
  script += randomInput(c.seed, fromMs, fromMs + kPlayMs, lastFrame.string());
  const fs::path scriptFile = dataDir / "input.script";
  std::ofstream(scriptFile) << script;

  // Samples the saved level while the game runs; read here only once the watcher is done.
  std::vector<int> levels{startLevel};
  std::atomic<bool> running{true};
  tovik::log::setSink([](std::string_view, std::string_view) {});  // a file caught mid-replace says so
  std::thread watcher([&] {
    while (running) {
      if (auto level = saved.read(); level && *level != levels.back()) levels.push_back(*level);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });

  // The game gets its own server, data folder, settings, locale and environment;
  // `timeout` ends a hung game, and its status 124 tells a hang from a failure. The
  // server's address goes without its trailing slash, as a player would type it.
  const fs::path stderrFile = dataDir / "stderr.txt";
  server.ajustesDelJuego(dataDir / "settings.json");
  const auto run = tovik::testing::runProgram(
      {kTimeout, "-k", "5", std::to_string(kHangSeconds), TOVIK_GAME_BIN, "--headless", "--trace", "--seed",
       std::to_string(c.seed), "--script", scriptFile.string(), "--data-dir", dataDir.string(), "--settings",
       (dataDir / "settings.json").string(), "--server", "http://127.0.0.1:" + std::to_string(server.puerto())},
      {dataDir / "home", "es_ES.UTF-8"}, stderrFile);
  std::ofstream(dataDir / "trace.txt") << run.out;
  running = false;
  watcher.join();
  tovik::log::setSink(nullptr);

  const std::string where = "seed " + std::to_string(c.seed) + "; input in " + scriptFile.string() + "; the game's log:\n";
  ASSERT_NE(run.exitCode, 124) << "no end after " << kHangSeconds << " s; " << where << tail(stderrFile);
  ASSERT_EQ(run.exitCode, 0) << where << tail(stderrFile);

  // A run whose input quit the game early is no fault, but it played less than meant.
  if (!fs::exists(lastFrame)) std::cerr << "[note] seed " << c.seed << ": its input quit the game before the end\n";

  const auto last = saved.read();
  ASSERT_TRUE(last) << "the record cannot be read after the run; " << where << tail(stderrFile);
  levels.push_back(*last);
  for (std::size_t i = 1; i < levels.size(); ++i)
    ASSERT_GE(levels[i], levels[i - 1]) << "the saved level went from " << levels[i - 1] << " to " << levels[i] << "; "
                                        << where << tail(stderrFile);
  if (!std::getenv("TOVIK_KEEP_RANDOM")) fs::remove_all(dataDir);
}

// Fresh players, two of them walking the main road first, and a returning player.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay,
                         ::testing::Values(Case{11, false, 0}, Case{23, true, 0}, Case{37, false, 14},
                                           Case{61, true, 0}));

TEST(RandomPlayInput, SameSeedSameInputAndEveryKindOfEventOccurs) {
  const std::string a = randomInput(5, 0, kPlayMs, "x.png");
  EXPECT_EQ(a, randomInput(5, 0, kPlayMs, "x.png"));
  EXPECT_NE(a, randomInput(6, 0, kPlayMs, "x.png"));
  for (const char* kind : {" tap ", " drag ", " shake", " key back"}) EXPECT_NE(a.find(kind), std::string::npos) << kind;
  EXPECT_EQ(a.substr(a.rfind("at ")), "at " + std::to_string(kPlayMs) + " quit\n");
}

}  // namespace
#endif
