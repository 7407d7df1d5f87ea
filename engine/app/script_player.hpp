#pragma once
// Plays a parsed script into an App, frame by frame: each step happens in the first frame
// whose time has reached it. A drag moves once a frame from its start to its end.
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/app/app.hpp"
#include "engine/app/script.hpp"
#include "engine/core/lifetime.hpp"

namespace tovik::engine {

class ScriptPlayer {
 public:
  ScriptPlayer(App& app, std::vector<ScriptStep> steps);
  bool finished() const { return next_ >= steps_.size() && drags_.empty(); }
  // False once a scripted screenshot could not be written.
  bool ok() const { return ok_; }

 private:
  void onFrame(double nowMs);
  App& app_;
  std::vector<ScriptStep> steps_;
  std::size_t next_ = 0;
  std::vector<ScriptStep> drags_;  // begun, not yet ended
  bool ok_ = true;
  Lifetime lifetime_;
};

}  // namespace tovik::engine
