// Frames of the main road as a player's screen gets them: the real game plays
// tests/app/road.script against the real local server with every frame drawn by the
// software renderer at 640x960, and prints the median, 99th percentile and worst frame
// time per scene and the peak memory. Then it plays the start of the road in a window on
// SDL's dummy video driver in real time and prints how long that took. Each run has a
// process of its own, so each peak is its own. Frames over the slow limit are listed with
// where their time went: the frame's parts and the handlers that took over 2 ms, named by
// their type. Printed, never asserted.
//   frame_bench [--window-ms N] [--slow-ms M]
//   (N of virtual time in the window, 25000 by default, 0: none; M 16 by default)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/app.hpp"
#include "engine/app/script.hpp"
#include "engine/app/script_player.hpp"
#include "engine/log.hpp"
#include "engine/time/handler_timing.hpp"
#include "server/proceso_servidor.hpp"
#include "shell/startup/shell.hpp"
#include "support/program_run.hpp"

namespace {
using namespace tovik;
namespace fs = std::filesystem;

std::vector<engine::ScriptStep> roadScript() {
  std::ifstream file(fs::path(TOVIK_SOURCE_DIR) / "tests" / "app" / "road.script");
  std::stringstream text;
  text << file.rdbuf();
  auto script = engine::parseScript(text.str());
  if (!script.ok() || script.steps.empty()) {
    std::fprintf(stderr, "frame_bench: cannot read the road script: %s\n", script.error.c_str());
    std::exit(2);
  }
  return std::move(script.steps);
}

double percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, std::size_t(p * double(values.size() - 1) + 0.5))];
}

// With the frames over 5 ms: the 99th percentile's goal.
void printTimes(const char* title, const std::vector<std::string>& order,
                const std::map<std::string, std::vector<double>>& byScene) {
  std::printf("%s\n  %-16s %7s %9s %9s %9s %7s\n", title, "scene", "frames", "median", "p99", "worst", "> 5ms");
  std::vector<double> all;
  auto row = [](const std::string& name, const std::vector<double>& v) {
    std::printf("  %-16s %7zu %7.2fms %7.2fms %7.2fms %7td\n", name.c_str(), v.size(), percentile(v, 0.5),
                percentile(v, 0.99), *std::max_element(v.begin(), v.end()),
                std::count_if(v.begin(), v.end(), [](double ms) { return ms > 5; }));
  };
  for (const auto& scene : order) {
    const auto& v = byScene.at(scene);
    all.insert(all.end(), v.begin(), v.end());
    row(scene, v);
  }
  if (!all.empty()) row("whole road", all);
}

struct SlowFrame {
  std::string scene;
  double atMs = 0, ms = 0;
  engine::App::FrameParts parts;
  std::vector<engine::timing::SlowHandler> handlers;
};

void printSlowFrames(std::vector<SlowFrame> slow, double slowMs) {
  constexpr std::size_t kShown = 40;
  std::printf("  %zu frames over %.0f ms%s\n", slow.size(), slowMs, slow.size() > kShown ? " (the slowest 40)" : "");
  std::stable_sort(slow.begin(), slow.end(), [](auto& a, auto& b) { return a.ms > b.ms; });
  if (slow.size() > kShown) slow.resize(kShown);
  for (const auto& f : slow) {
    const auto& p = f.parts;
    std::printf("  %7.2fms at %8.0f ms in %s: replies %.1f, hooks %.1f, input %.1f, timers %.1f, frame end %.1f, "
                "release %.1f, draw %.1f\n",
                f.ms, f.atMs, f.scene.c_str(), p.replies, p.hooks, p.input, p.timers, p.frameEnd, p.release, p.draw);
    for (const auto& h : f.handlers)
      std::printf("      %*s%6.2fms %s\n", 2 * h.depth, "", h.ms, h.what.substr(0, 160).c_str());
  }
}

// Plays the road in this process and prints what it saw; the caller reads the peak.
int playRoad(const pruebas::ProcesoServidor& server, bool window, double windowMs, double slowMs) {
  auto dataDir = fs::temp_directory_path() / ("tovik-frame-bench-" + std::to_string(getpid()));
  fs::remove_all(dataDir);
  fs::create_directories(dataDir);
  // As the tests run the game: a home of its own, the Spanish locale, no session bus.
  static std::vector<std::string> environment = testing::isolatedEnvironment({dataDir / "home", "es_ES.UTF-8"});
  clearenv();
  for (auto& variable : environment) putenv(variable.data());
  if (window) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
  }
  log::setSink([](std::string_view, std::string_view) {});
  std::string scene = "(start-up)";
  std::vector<std::string> order;
  std::map<std::string, std::vector<double>> times;
  trace::setSink([&](std::string_view line) {
    if (line.rfind("scene ", 0) == 0) scene = std::string(line.substr(6));
  });
  std::vector<SlowFrame> slow;
  int held = 0;
  engine::timing::setThreshold(2);
  auto record = [&](const engine::App& app) {
    double ms = app.lastFrameCostMs();
    auto [it, fresh] = times.try_emplace(scene);
    if (fresh) order.push_back(scene);
    it->second.push_back(ms);
    held += app.lastFrameHeld();
    if (ms > slowMs) slow.push_back({scene, app.nowMs(), ms, app.lastFrameParts(), app.lastSlowHandlers()});
  };

  // Set up as the road test sets it up: the game's settings pointing at this server, and
  // the push grant that pays for the shop's leg waiting at start.
  server.ajustesDelJuego(dataDir / "settings.json");
  fs::create_directories(dataDir / "data" / "caches" / "push" / "inbox");
  std::ofstream(dataDir / "data" / "caches" / "push" / "inbox" / "fortuna.json")
      << R"({"message": "road", "additionalData": {"id": "road", "incrementofortuna": 1750000}})";
  engine::AppConfig config;
  config.headless = !window;
  config.pixelWidth = 640;
  config.pixelHeight = 960;
  config.documentsDir = (dataDir / "data").string();
  config.seed = 7;
  // As `tovik --headless --seed 7 --data-dir DIR --settings FILE --draw-every-frame` would have it.
  config.options.headless = !window;
  config.options.seed = 7;
  config.options.dataDir = (dataDir / "data").string();
  config.options.settingsFile = (dataDir / "settings.json").string();
  config.options.drawEveryFrame = true;
  auto steps = roadScript();
  double endMs = steps.back().atMs + 1000;
  std::size_t mostPictures = 0;
  auto started = std::chrono::steady_clock::now();
  {
    engine::App app(config);
    engine::ScriptPlayer player(app, steps);
    shell::startup(app);
    if (window) {
      // The frame's cost is known at the start of the next one.
      bool first = true;
      app.onFrame([&](double) {
        if (!first) record(app);
        first = false;
        mostPictures = std::max(mostPictures, app.pictureBytes());
      });
      app.run(windowMs);
    } else {
      while (!app.quitRequested() && app.nowMs() < endMs) {
        app.frame();
        record(app);
        mostPictures = std::max(mostPictures, app.pictureBytes());
      }
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char title[200];
    std::snprintf(title, sizeof title, "%s: %.1f s of play in %.1f s of wall time; pictures held at most %.1f MB",
                  window ? "window (dummy video driver, software renderer, real time)"
                         : "headless, every frame drawn (software renderer, 640x960)",
                  app.nowMs() / 1000, wall, double(mostPictures) / (1 << 20));
    printTimes(title, order, times);
    printSlowFrames(std::move(slow), slowMs);
    std::printf("  %d frames kept the screen before them while new pictures decoded\n", held);
  }
  std::fflush(stdout);
  fs::remove_all(dataDir);
  return 0;
}

// Runs one road in a child process and prints the child's peak resident memory.
void inChild(const pruebas::ProcesoServidor& server, bool window, double windowMs, double slowMs) {
  std::fflush(stdout);
  pid_t child = fork();
  if (child == 0) _exit(playRoad(server, window, windowMs, slowMs));
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::printf("  the run failed (status %d)\n", status);
  std::printf("  peak memory: %.1f MB\n\n", double(usage.ru_maxrss) / 1024);
}
}  // namespace

int main(int argc, char** argv) {
  double windowMs = 25000, slowMs = 16;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--window-ms") windowMs = std::atof(argv[i + 1]);
    if (std::string(argv[i]) == "--slow-ms") slowMs = std::atof(argv[i + 1]);
  }
  pruebas::ProcesoServidor server;
  inChild(server, false, 0, slowMs);
  if (windowMs > 0) inChild(server, true, windowMs, slowMs);
  return 0;
}
