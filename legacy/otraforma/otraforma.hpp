#pragma once
// `otraforma`: asks the player's Facebook friends for fries through the plug-in. Loading
// it runs it: the friend picker (its report only logged), a log-in, and on each successful
// log-in the ask dialog, whose recipients are told to the game server. Its listener stays
// with the plug-in after it is unloaded, as the plug-in keeps the last log-in's.
#include "shell/app_context.hpp"

namespace tovik::legacy::otraforma {

// Runs the script once.
void ejecutar(shell::AppContext& context);

}  // namespace tovik::legacy::otraforma
