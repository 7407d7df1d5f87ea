#pragma once
// Diagnostic lines go to the console (stderr); the trace is the one-line-per-event
// record on stdout that `--trace` turns on and regression runs compare.
#include <functional>
#include <string>
#include <string_view>

namespace tovik::log {

void info(std::string_view line);
void warn(std::string_view line);
void error(std::string_view line);
// Logs once per key for the life of the process (missing files, font fallbacks).
void once(std::string_view key, std::string_view line);
// Tests silence or capture the console.
void setSink(std::function<void(std::string_view level, std::string_view line)> sink);

}  // namespace tovik::log

namespace tovik::trace {

// `word` is the first word of the line: scene, save, http, sound, ...
void emit(std::string_view word, std::string_view rest);
void setEnabled(bool on);
bool enabled();
// Tests read the trace through a sink instead of stdout.
void setSink(std::function<void(std::string_view line)> sink);

}  // namespace tovik::trace
