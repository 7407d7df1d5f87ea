#pragma once
// The arrest film of the first police levels: 11.5 s over everything, on the engine's
// own timers, so a screen's cancel-all does not stop it and it plays on over whatever
// screen the card hands over to. It belongs to its own layer on the stage and removes
// itself at the end.
#include <functional>

#include "shell/app_context.hpp"

namespace tovik::flow {

inline constexpr double kDuracionPelicula = 11500;

// `alTerminar` runs once the film's layer has gone (the card opens the police help).
void peliculaPolicia(shell::AppContext& context, std::function<void()> alTerminar);

}  // namespace tovik::flow
