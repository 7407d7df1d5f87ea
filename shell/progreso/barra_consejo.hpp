#pragma once
// The tip bar the round-end tally shows at the bottom after its credit: a dark
// full-width bar, the info icon and one random tip in the player's language. The
// tally puts its own play button on it.
#include "shell/progreso/entorno.hpp"

namespace tovik::shell::progreso {

// Built inside `padre` (the tally's group); the tip is drawn with the app's random.
std::shared_ptr<engine::Group> barraDeConsejo(Entorno& entorno, engine::Group& padre);
inline std::shared_ptr<engine::Group> barraDeConsejo(AppContext& context, engine::Group& padre) {
  Entorno entorno = Entorno::de(context);
  return barraDeConsejo(entorno, padre);
}

}  // namespace tovik::shell::progreso
