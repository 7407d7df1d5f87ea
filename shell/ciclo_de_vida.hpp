#pragma once
// The app's suspend and resume: the game's tween manager pauses with the app, so a
// screen's timers (and the can animation) wait while the game is in the background.
#include "shell/app_context.hpp"

namespace tovik::shell {

void engancharCicloDeVida(AppContext& context);

}  // namespace tovik::shell
