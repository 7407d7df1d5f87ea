#pragma once
// The level card's advice topics, opened through the shell's advice overlay and written
// to the trace as "ayuda <tema>", so a scripted run shows which topic came when.
#include <string_view>

#include "shell/app_context.hpp"

namespace tovik::flow {

void pedirAyuda(shell::AppContext& context, std::string_view tema);

}  // namespace tovik::flow
