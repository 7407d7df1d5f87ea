/*
 * Reads the arguments in one pass from left to right into an Options. Bare switches are taken
 * first; for other names the next argument decides whether there is a value, which known names
 * check or store and unknown names keep as text in `extra`. The first bad argument ends the pass,
 * leaving what was read before it in the result, so ok() must be checked first. A repeated option
 * keeps its last value.
 */
#include "engine/app/options.hpp"

#include <charconv>

namespace tovik::engine {

namespace {
// The whole text must be the number: from_chars stops at the first character that does not fit, so
// "12px" leaves ptr short of the end and fails. A value too large for T fails through ec, and a
// minus sign fails for an unsigned T.
template <class T>
bool parseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}
}  // namespace

std::string usage() {
  return "usage: tovik [--headless] [--run-ms N] [--screenshot PATH] [--data-dir DIR] [--settings FILE]\n"
         "             [--seed N] [--script FILE] [--trace] [--draw-every-frame]\n"
         "             [--width PX --height PX] [--server URL] [--<setting> VALUE ...] [--help]";
}

OptionsResult parseOptions(const std::vector<std::string>& args) {
  OptionsResult result;
  Options& o = result.options;
  auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Help does not end the pass, so a bad argument after it still makes the result an error.
    if (arg == "--help" || arg == "-h") {
      o.help = true;
      continue;
    }
    if (arg.rfind("--", 0) != 0 || arg.size() == 2) return fail("unexpected argument \"" + arg + "\"");
    std::string name = arg.substr(2);
    if (name == "headless") {
      o.headless = true;
      continue;
    }
    if (name == "trace") {
      o.trace = true;
      continue;
    }
    if (name == "draw-every-frame") {
      o.drawEveryFrame = true;
      continue;
    }
    // Only two dashes rule out a value: in "--run-ms -5" the -5 is taken and fails the range
    // check, while "--server --trace" stores "true" for server and leaves --trace for the next
    // turn.
    bool hasValue = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
    if (!hasValue) {
      if (name == "run-ms" || name == "screenshot" || name == "data-dir" || name == "settings" || name == "seed" ||
          name == "script" || name == "width" || name == "height") {
        return fail("--" + name + " needs a value");
      }
      o.extra[name] = "true";  // a bare switch for the services
      continue;
    }
    const std::string& value = args[++i];
    if (name == "run-ms") {
      double ms = 0;
      if (!parseNumber(value, ms) || ms < 0) return fail("--run-ms needs a number of milliseconds, not \"" + value + "\"");
      o.runMs = ms;
    } else if (name == "seed") {
      std::uint64_t seed = 0;
      if (!parseNumber(value, seed)) return fail("--seed needs a whole number, not \"" + value + "\"");
      o.seed = seed;
    } else if (name == "width" || name == "height") {
      int px = 0;
      // The lower bound also keeps a given size from being 0, which means no size was given.
      if (!parseNumber(value, px) || px < 16 || px > 8192) return fail("--" + name + " needs a pixel size, not \"" + value + "\"");
      (name == "width" ? o.width : o.height) = px;
    } else if (name == "screenshot") {
      o.screenshotPath = value;
    } else if (name == "data-dir") {
      o.dataDir = value;
    } else if (name == "settings") {
      o.settingsFile = value;
    } else if (name == "script") {
      o.scriptFile = value;
    } else {
      o.extra[name] = value;
    }
  }
  return result;
}

}  // namespace tovik::engine
