/*
 * Sends diagnostic lines and trace lines to two separate outlets. The log functions all end in one
 * writer that hands the line to an installed sink or, without one, prints it to stderr. The trace
 * builds its line only when stdout tracing or a trace sink is on, and can feed both.
 */
#include "engine/log.hpp"

#include <cstdio>
#include <mutex>
#include <set>

namespace {
std::mutex logMutex;
std::function<void(std::string_view, std::string_view)> logSink;
std::set<std::string, std::less<>> onceKeys;
bool traceOn = false;
std::function<void(std::string_view)> traceSink;

void write(std::string_view level, std::string_view line) {
  // The sink runs with the lock held, so it must not log or replace the sink itself: the mutex is
  // not recursive.
  std::lock_guard lock(logMutex);
  if (logSink) {
    logSink(level, line);
    return;
  }
  std::fprintf(stderr, "[%.*s] %.*s\n", int(level.size()), level.data(), int(line.size()), line.data());
}
}  // namespace

namespace tovik::log {
void info(std::string_view line) { write("info", line); }
void warn(std::string_view line) { write("warn", line); }
void error(std::string_view line) { write("error", line); }
void once(std::string_view key, std::string_view line) {
  {
    // Released at the closing brace, since write locks the same mutex.
    std::lock_guard lock(logMutex);
    if (!onceKeys.emplace(key).second) return;
  }
  write("warn", line);
}
void setSink(std::function<void(std::string_view, std::string_view)> sink) {
  std::lock_guard lock(logMutex);
  logSink = std::move(sink);
}
}  // namespace tovik::log

namespace tovik::trace {
void emit(std::string_view word, std::string_view rest) {
  if (!traceOn && !traceSink) return;
  std::string line(word);
  if (!rest.empty()) {
    line += ' ';
    line += rest;
  }
  if (traceSink) traceSink(line);
  if (traceOn) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
}
void setEnabled(bool on) { traceOn = on; }
bool enabled() { return traceOn || bool(traceSink); }
void setSink(std::function<void(std::string_view)> sink) { traceSink = std::move(sink); }
}  // namespace tovik::trace
