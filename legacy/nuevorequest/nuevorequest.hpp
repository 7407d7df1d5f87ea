#pragma once
// `nuevorequest`: the fries popup in its request-list form. Its rows come from the
// saved record's `res` list; a touch marks a row for good; Done deletes the marked
// requests on the game server and closes. A player without requests is told to invite
// friends (or, past 200 invitations, that there is nothing yet). It credits nothing:
// the caller reads the handled rows and gifts through `TOTALES`, which counts them
// once the server has deleted them.
#include "engine/display/display.hpp"
#include "legacy/modulos.hpp"
#include "shell/app_context.hpp"

namespace tovik::legacy::nuevorequest {

// Reloads the friends cache, builds the popup and returns it (nothing without the
// run's module table).
engine::Handle<engine::Group> nuevo(shell::AppContext& context);
Modulos::Totales TOTALES(const shell::AppContext& context);

}  // namespace tovik::legacy::nuevorequest
