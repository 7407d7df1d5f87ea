#pragma once
// The guest reset `invitado()` of the logout: the record becomes a fresh guest's, in
// place (every screen holds the same object), keeping only the screen fields and the
// volumes, and is saved. The tutorial level is not offered again.
#include <cstdint>
#include <string_view>

#include "shell/app_context.hpp"
#include "shell/data/game.hpp"

namespace tovik::shell::sync {

// The guest record that replaces `antes`: its RATIOX, RATIOY, SUF, maxefectos and
// maxmusica, and the guest's values; every other field absent. English only when the
// system's language preference is exactly "en".
Game registroInvitado(const Game& antes, std::int64_t ahora, std::string_view idiomaDelSistema);

// Refills the run's record with the guest record and saves it.
void invitado(AppContext& context);

}  // namespace tovik::shell::sync
