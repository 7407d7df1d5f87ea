/*
 * Takes the program from its command line to its exit code. Arguments and script are checked in
 * full before an App is built, so a mistake in either ends with 2 and no window. The script player
 * and then the startup hook are set up before the first frame. What follows is a stretch of
 * virtual time or the window loop, and the screenshots decide between 0 and 1.
 */
#include "engine/app/main_loop.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "engine/app/script_player.hpp"
#include "engine/log.hpp"

namespace tovik::engine {

namespace {
// A variable that is set but empty counts as unset. With neither one usable, the folder is
// relative to the working directory.
std::string defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tovik";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tovik";
  return "tovik-data";
}
}  // namespace

int runMain(int argc, char** argv, const Startup& startup) {
  std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = parseOptions(args);
  if (!parsed.ok()) {
    std::cerr << "tovik: " << parsed.error << "\n" << usage() << "\n";
    return 2;
  }
  const Options& options = parsed.options;
  if (options.help) {
    std::cout << usage() << "\n";
    return 0;
  }
  trace::setEnabled(options.trace);

  std::vector<ScriptStep> steps;
  if (!options.scriptFile.empty()) {
    std::ifstream file(options.scriptFile);
    if (!file) {
      std::cerr << "tovik: cannot read the script " << options.scriptFile << "\n";
      return 2;
    }
    std::stringstream text;
    text << file.rdbuf();
    auto script = parseScript(text.str());
    if (!script.ok()) {
      std::cerr << "tovik: " << options.scriptFile << " " << script.error << "\n";
      return 2;
    }
    steps = std::move(script.steps);
  }

  AppConfig config;
  config.headless = options.headless;
  // Each side falls back on its own: --width 800 alone gives a window of 800 by 720.
  config.pixelWidth = options.width ? options.width : options.headless ? 640 : 480;
  config.pixelHeight = options.height ? options.height : options.headless ? 960 : 720;
  config.documentsDir = options.dataDir.empty() ? defaultDataDir() : options.dataDir;
  // Headless runs repeat exactly without a seed too; a window plays a new game each time.
  config.seed = options.seed ? *options.seed : options.headless ? 1 : std::random_device{}();
  config.options = options;

  std::unique_ptr<App> app;
  try {
    app = std::make_unique<App>(config);
  } catch (const std::exception& e) {
    std::cerr << "tovik: " << e.what() << "\n";
    return 1;
  }
  // Declared after app, so it is destroyed first, while the App it refers to still exists.
  std::optional<ScriptPlayer> player;
  // The player gets a copy, because the steps are read again below for the length of a headless
  // run.
  if (!steps.empty()) player.emplace(*app, steps);
  if (startup) startup(*app);

  if (options.headless) {
    // Without --run-ms a headless run ends a second after its last scripted step.
    double runMs = options.runMs ? *options.runMs : steps.empty() ? 5000 : steps.back().atMs + steps.back().durationMs + 1000;
    app->advance(runMs);
  } else {
    app->run(options.runMs);
  }
  bool ok = !player || player->ok();
  // The call stands left of && so the picture is still written when a scripted one has failed.
  if (!options.screenshotPath.empty()) ok = app->screenshot(options.screenshotPath) && ok;
  return ok ? 0 : 1;
}

}  // namespace tovik::engine
