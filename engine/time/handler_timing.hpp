#pragma once
// Which handler a slow frame spent its time in. Off by default (one flag test per call);
// a benchmark turns it on, and then every callback the frame loop runs (replies, timers,
// transition ends, touch and key listeners, frame hooks) is timed, and those over the
// threshold are kept, named by their type, until the frame takes them. Event thread only.
#include <string>
#include <typeinfo>
#include <vector>

namespace tovik::engine::timing {

struct SlowHandler {
  std::string what;  // the callable's type, demangled: its lambda names the function it sits in
  double ms = 0;
  int depth = 0;  // 0 for a callback the loop ran, 1 for one run inside it, ...
};

// Keeps handlers that take longer than `thresholdMs`; a negative threshold turns timing off.
void setThreshold(double thresholdMs);
bool enabled();
// What was kept since the last call, in the order the handlers ended.
std::vector<SlowHandler> take();

namespace detail {
struct Scope {
  Scope();
  void end(const std::type_info& type);
  double startMs;
};
}  // namespace detail

// Calls fn(args...), timed when timing is on.
template <class F, class... Args>
decltype(auto) call(F& fn, Args&&... args) {
  if (!enabled()) return fn(std::forward<Args>(args)...);
  detail::Scope scope;
  struct Ender {
    detail::Scope& scope;
    const std::type_info& type;
    ~Ender() { scope.end(type); }
  } ender{scope, fn.target_type()};
  return fn(std::forward<Args>(args)...);
}

}  // namespace tovik::engine::timing
