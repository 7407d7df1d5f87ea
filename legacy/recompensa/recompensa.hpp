#pragma once
// `recompensa`: the notice of a bills reward for invited friends who started to play.
// An overlay, not a scene: a group of its own above everything (the dialog layer too)
// that swallows every touch until its close button removes it. It credits nothing; the
// caller credits the amount. No screen opens it.
#include <nlohmann/json.hpp>

#include "engine/display/display.hpp"
#include "shell/app_context.hpp"

namespace tovik::legacy::recompensa {

engine::Handle<engine::Group> nuevo(shell::AppContext& context, const nlohmann::json& monto);

}  // namespace tovik::legacy::recompensa
