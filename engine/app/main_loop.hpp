#pragma once
// The whole `tovik` program but what the game starts: reads the command line, builds the
// App (window or headless), plays the script, calls the startup hook, runs, and writes
// the final screenshot. main() passes the game's startup.
#include <functional>

#include "engine/app/app.hpp"

namespace tovik::engine {

using Startup = std::function<void(App&)>;

// Exit codes: 0 done, 1 a run-time failure (no window, a screenshot not written),
// 2 a bad command line or script.
int runMain(int argc, char** argv, const Startup& startup);

}  // namespace tovik::engine
