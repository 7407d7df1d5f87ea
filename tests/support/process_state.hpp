#pragma once
// Process-wide state a test changes for its own scope and puts back on every way out,
// a failed assertion included: environment variables and the trace sink.
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.hpp"

namespace tovik::testing {

// Sets (or, given nullptr, removes) an environment variable and restores the old value.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? (void)::setenv(name, value, 1) : (void)::unsetenv(name);
  }
  ~ScopedEnv() { old_ ? (void)::setenv(name_.c_str(), old_->c_str(), 1) : (void)::unsetenv(name_.c_str()); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// Collects trace lines for the life of the object; the trace goes back to stdout and to
// the state it was in (on or off) afterwards.
class TraceCapture {
 public:
  explicit TraceCapture(bool enable = false) : wasEnabled_(trace::enabled()) {
    trace::setSink([this](std::string_view line) { lines_.emplace_back(line); });
    if (enable) trace::setEnabled(true);
  }
  ~TraceCapture() {
    trace::setSink(nullptr);
    trace::setEnabled(wasEnabled_);
  }
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;
  std::vector<std::string>& lines() { return lines_; }

 private:
  bool wasEnabled_;
  std::vector<std::string> lines_;
};

}  // namespace tovik::testing
