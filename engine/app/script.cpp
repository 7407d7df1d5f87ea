/*
 * Turns script text into steps, a line at a time: the words are split at blanks, the time is
 * checked, and the action word decides how many words must follow and which fields they fill. A
 * script is taken whole or not at all, since the first bad line clears the steps gathered so far.
 * The final sort lets the player walk the steps with a single index.
 */
#include "engine/app/script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace tovik::engine {

namespace {
// from_chars accepts "inf" and "nan", so the result must be finite too; a nan time would leave the
// sort below without a valid order.
bool number(const std::string& word, double& out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, out);
  return ec == std::errc() && ptr == end && !word.empty() && std::isfinite(out);
}
}  // namespace

ScriptResult parseScript(const std::string& text) {
  ScriptResult result;
  std::istringstream lines(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(lines, line)) {
    // Skipped lines count too, so the number in an error matches the one in an editor.
    ++lineNo;
    // Splitting would skip the carriage return of a Windows line end anyway, but the error message
    // quotes the line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    // Only a first word can start a comment: "at 100 quit # end" has too many words and fails.
    if (w.empty() || w[0][0] == '#') continue;
    auto fail = [&](const std::string& why) {
      result.error = "line " + std::to_string(lineNo) + ": " + why + " in \"" + line + "\"";
      result.steps.clear();
      return result;
    };
    ScriptStep step;
    // The player also builds touch ids from this, and no two steps share a line.
    step.line = lineNo;
    if (w.size() < 3 || w[0] != "at") return fail("expected \"at MS ACTION ...\"");
    if (!number(w[1], step.atMs) || step.atMs < 0) return fail("the time must be milliseconds, not \"" + w[1] + "\"");
    const std::string& action = w[2];
    auto numbers = [&](std::size_t count, std::initializer_list<double*> into) {
      // The count is checked before any word is read, so w[i] stays in range: "at 100 tap 5 6" has
      // 3 + 2 words.
      if (w.size() != 3 + count) return false;
      std::size_t i = 3;
      for (double* out : into) {
        if (!number(w[i++], *out)) return false;
      }
      return true;
    };
    if (action == "tap") {
      step.kind = ScriptStep::Kind::Tap;
      if (!numbers(2, {&step.x1, &step.y1})) return fail("tap needs X Y");
    } else if (action == "drag") {
      step.kind = ScriptStep::Kind::Drag;
      if (!numbers(5, {&step.x1, &step.y1, &step.x2, &step.y2, &step.durationMs}) || step.durationMs < 0) {
        return fail("drag needs X1 Y1 X2 Y2 DURATION");
      }
    } else if (action == "key") {
      step.kind = ScriptStep::Kind::Key;
      if (w.size() != 4 || w[3] != "back") return fail("the only key is \"back\"");
      step.text = w[3];
    } else if (action == "shake") {
      step.kind = ScriptStep::Kind::Shake;
      if (w.size() != 3) return fail("shake takes nothing more");
    } else if (action == "type") {
      step.kind = ScriptStep::Kind::Type;
      if (w.size() != 4) return fail("type needs one TEXT (no spaces)");
      step.text = w[3];
    } else if (action == "screenshot") {
      step.kind = ScriptStep::Kind::Screenshot;
      if (w.size() != 4) return fail("screenshot needs one PATH (no spaces)");
      step.text = w[3];
    } else if (action == "quit") {
      step.kind = ScriptStep::Kind::Quit;
      if (w.size() != 3) return fail("quit takes nothing more");
    } else {
      return fail("unknown action \"" + action + "\"");
    }
    result.steps.push_back(step);
  }
  std::stable_sort(result.steps.begin(), result.steps.end(),
                   [](const ScriptStep& a, const ScriptStep& b) { return a.atMs < b.atMs; });
  return result;
}

}  // namespace tovik::engine
