#pragma once
// The command line of `tovik`. Known options are fields; every other `--name value`
// pair is kept for the services (e.g. `--server URL`).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tovik::engine {

struct Options {
  bool headless = false;
  std::optional<double> runMs;  // stop after this much virtual time
  std::string screenshotPath;   // written when the run ends
  std::string dataDir;          // the documents folder
  std::string settingsFile;
  std::string scriptFile;
  std::optional<std::uint64_t> seed;
  bool trace = false;
  bool drawEveryFrame = false;  // headless: draw each frame as a window would, not only screenshots
  bool help = false;            // --help or -h: print the usage and stop
  int width = 0, height = 0;  // pixels; 0 = the back end's default
  std::map<std::string, std::string> extra;

  std::string value(const std::string& name, const std::string& fallback = "") const {
    auto it = extra.find(name);
    return it == extra.end() ? fallback : it->second;
  }
};

struct OptionsResult {
  Options options;
  std::string error;  // empty when the line was understood
  bool ok() const { return error.empty(); }
};

// args excludes the program name.
OptionsResult parseOptions(const std::vector<std::string>& args);
std::string usage();

}  // namespace tovik::engine
