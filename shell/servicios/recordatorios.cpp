/*
 * Schedules the local reminders that bring the player back and grants the rations promised to one
 * who ran out. programarRecordatorios() may set a due time in the Game, and aplicarRecarga() later
 * pays it and clears it.
 */
#include "shell/servicios/recordatorios.hpp"

namespace tovik::shell::servicios {
namespace {

engine::LocalNotification recordatorio(double segundos, std::string alerta, std::string msg, std::string sonido = {}) {
  engine::LocalNotification n;
  n.seconds = segundos;
  n.alert = std::move(alerta);
  n.badge = 1;
  n.sound = std::move(sonido);
  n.custom = {{"msg", std::move(msg)}};
  return n;
}

}  // namespace

void programarRecordatorios(Game& game, engine::LocalNotifications& avisos, std::int64_t ahora) {
  const bool ingles = game.idioma == 2;
  // Clearing first keeps repeated calls from piling up reminders, and restarts the day and week
  // waits from now.
  avisos.cancelAll();
  if (game.ultimaboveda && *game.ultimaboveda > 0) {
    const std::int64_t pasado = ahora - *game.ultimaboveda;
    // Each call that finds the player out of rations and short of coins sets the due time afresh
    // from `ahora`.
    if (game.sustento <= 0 && game.coins < kMonedasHambre) game.agregasustentopornecesidad = ahora + kEsperaRecarga;
    const std::int64_t resta = kEsperaBoveda - pasado;
    // No vault reminder is booked once the wait is over. If the wait were 100 and 40 had passed,
    // it would be due in 60.
    if (resta > 0) {
      avisos.schedule(recordatorio(double(resta), ingles ? "Vault's Ready!!" : "Bóveda Lista!",
                                   ingles ? "You can come in to Quorvito's Vault again!"
                                          : "Puedes volver a entrar a la Bóveda de Quorvito nuevamente",
                                   "toviksounds/FX4 - Compra Propiedad.mp3"));
    }
  }
  avisos.schedule(recordatorio(double(kUnDia),
                               ingles ? "Hey! What's up?, There's much work to do!"
                                      : "Hey! Que haces? Hay mucho trabajo por hacer!",
                               ingles ? "There's a lot of work to do!" : "Hay mucho trabajo por hacer!"));
  avisos.schedule(recordatorio(double(kUnaSemana),
                               ingles ? "Long time no see you my friend!" : "Mucho tiempo sin verte amigo",
                               ingles ? "Let's make some money!" : "Vamos a hacer dinero que pasa?"));
}

bool aplicarRecarga(Game& game, std::int64_t ahora) {
  // The due second itself is still too early: with 1000 stored, 1000 returns false and 1001 pays.
  // Clearing the time makes the next call return false.
  if (!game.agregasustentopornecesidad || ahora <= *game.agregasustentopornecesidad) return false;
  game.sustento += kRacionesRecarga;
  game.agregasustentopornecesidad.reset();
  return true;
}

}  // namespace tovik::shell::servicios
