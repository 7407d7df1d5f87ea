#pragma once
// The level card's advice topics, opened through the shell's advice overlay and written
// to the trace as "ayuda <tema>", so a scripted run shows which topic came when.
#include <string_view>

#include "engine/display/display_object.hpp"
#include "shell/app_context.hpp"

namespace tovik::flow {

// The overlay, for the card to take down when it is left.
engine::Handle<engine::Group> pedirAyuda(shell::AppContext& context, std::string_view tema);

}  // namespace tovik::flow
