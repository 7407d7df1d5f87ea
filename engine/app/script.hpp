#pragma once
// Timed inputs for headless runs, one a line, in virtual milliseconds and content
// coordinates:
//   at MS tap X Y
//   at MS drag X1 Y1 X2 Y2 DURATION
//   at MS key back
//   at MS shake
//   at MS type TEXT        (into the focused text field; TEXT has no blanks)
//   at MS screenshot PATH
//   at MS quit
// Blank lines and lines starting with # are skipped.
#include <string>
#include <vector>

namespace tovik::engine {

struct ScriptStep {
  enum class Kind { Tap, Drag, Key, Shake, Type, Screenshot, Quit };
  Kind kind = Kind::Tap;
  double atMs = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, durationMs = 0;
  std::string text;  // the key name, the typed text or the screenshot path
  int line = 0;
};

struct ScriptResult {
  std::vector<ScriptStep> steps;  // in time order, ties in line order
  std::string error;              // "line N: ..." for the first bad line
  bool ok() const { return error.empty(); }
};

ScriptResult parseScript(const std::string& text);

}  // namespace tovik::engine
