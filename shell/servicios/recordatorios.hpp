#pragma once
// The three local reminders scheduled when the player leaves, and the starving
// top-up armed at the same moment. Pure rules over the record and a clock.
#include <cstdint>

#include "engine/platform/local_notifications.hpp"
#include "shell/data/game.hpp"

namespace tovik::shell::servicios {

inline constexpr std::int64_t kEsperaBoveda = 21600;
inline constexpr std::int64_t kUnDia = 86400;
inline constexpr std::int64_t kUnaSemana = 604800;
inline constexpr std::int64_t kEsperaRecarga = 3600;
inline constexpr int kRacionesRecarga = 3;
inline constexpr std::int64_t kMonedasHambre = 200;

// Cancels every pending reminder, then (with a vault entry on record) arms the top-up
// for a starving player and schedules the vault-ready reminder for the rest of the six
// hours, then the one-day and one-week reminders.
void programarRecordatorios(Game& game, engine::LocalNotifications& avisos, std::int64_t ahora);

// At every start: an armed top-up whose time has passed adds 3 rations and is cleared.
// True when it was granted.
bool aplicarRecarga(Game& game, std::int64_t ahora);

}  // namespace tovik::shell::servicios
