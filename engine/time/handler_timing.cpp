/*
 * Times callbacks by the steady clock, not the virtual one. timing::call opens a Scope before the
 * callback and ends it as the call unwinds; nested scopes share one depth counter, and slow ones
 * gather in kept until take() empties it.
 */
#include "engine/time/handler_timing.hpp"

#include <cxxabi.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <utility>

namespace tovik::engine::timing {
namespace {

double thresholdMs = -1;
int depth = 0;
std::vector<SlowHandler> kept;

double nowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string demangled(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates with malloc, hence free as the deleter.
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

void setThreshold(double ms) {
  thresholdMs = ms;
  kept.clear();
}

bool enabled() { return thresholdMs >= 0; }

std::vector<SlowHandler> take() { return std::exchange(kept, {}); }

namespace detail {

Scope::Scope() : startMs(nowMs()) { ++depth; }

void Scope::end(const std::type_info& type) {
  // Lowered before recording, so an outermost callback gets depth 0.
  --depth;
  double spent = nowMs() - startMs;
  if (spent > thresholdMs) kept.push_back({demangled(type), spent, depth});
}

}  // namespace detail

}  // namespace tovik::engine::timing
