#pragma once
// The arrest step after a police count of five or more. It runs on the engine's own
// timers, not the scene's: a player who leaves the scene while the badges fly is still
// jailed and the record still saved; the arrest screen opens only while the play scene
// is still the one on screen.
#include <functional>

#include "shell/app_context.hpp"

namespace tovik::play {

// `arrestado` true and `fechaarresto` now (device seconds); false when the save failed.
bool registraArresto(shell::AppContext& context);

// After `ms`: registraArresto, then `enEscena` when the play scene is still current.
// `enEscena` should be guarded by the scene's lifetime.
void programaArresto(shell::AppContext& context, double ms, std::function<void()> enEscena);

}  // namespace tovik::play
