#pragma once
// `elinvi`: a bare panel inviting the player's Facebook friends who do not play yet,
// read from "fbinvita<usuario>.sqlite": the invitation text, up to 25 friend tiles
// (fewer when `invitaciones` nears 50) and the "Invitarlos?" button. Nothing when fewer
// than two friends can be offered. A touch on a tile picks or unpicks it; the button
// invites the picked friends through the game server (`invitaciones` grows by them
// once the server has taken them), marks them not to be offered again and removes the
// panel. It has no frame, dim layer or close button: a caller frames it.
#include "engine/display/display.hpp"
#include "shell/app_context.hpp"

namespace tovik::legacy::elinvi {

engine::Handle<engine::Group> nuevo(shell::AppContext& context);

}  // namespace tovik::legacy::elinvi
