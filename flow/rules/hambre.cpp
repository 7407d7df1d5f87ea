/*
 * Charges the hero for a round and decides where PLAY leads. ofertaExtraTiempo runs when the panel
 * is built and clears `ex7`; a purchase may then set it, and pulsarPlay spends or clears it.
 * pulsarPlay changes the Game in place and reports the same amounts in its result, so callers must
 * not charge again.
 */
#include "flow/rules/hambre.hpp"

#include "flow/rules/arresto.hpp"
#include "flow/rules/regalos.hpp"

namespace tovik::flow {

// The first bound above the level wins, so the tests must stay in rising order: 59 costs 1, 60
// costs 2.
int costoPrimerCargo(int nivel) {
  if (nivel < 4) return 0;
  if (nivel < 60) return 1;
  if (nivel < 100) return 2;
  if (nivel < 170) return 3;
  if (nivel < 300) return 4;
  return 0;
}

// The bounds come earlier than in the first charge: level 55 costs 2 here but 1 there.
int costoSegundoCargo(int nivel) {
  if (nivel < 4) return 0;
  if (nivel < 50) return 1;
  if (nivel < 90) return 2;
  if (nivel < 150) return 3;
  if (nivel < 300) return 4;
  return 0;
}

std::optional<int> porcentajeHambre(int sustento) {
  if (sustento > 980) return std::nullopt;
  // Rations can fall below zero after a charge; that still reads as 100 %.
  if (sustento <= 0) return 100;
  if (sustento >= 100) return 0;
  return 100 - sustento;
}

std::string textoHambre(int sustento, int idioma) {
  auto h = porcentajeHambre(sustento);
  if (!h) return {};
  return std::string(Par{"HAMBRE ", "HUNGRY "}(idioma)) + " " + std::to_string(*h) + " %";
}

OfertaExtraTiempo ofertaExtraTiempo(Game& game, bool& ex7) {
  ex7 = false;
  OfertaExtraTiempo oferta;
  if (game.levelcompleto < kNivelExtraTiempo) return oferta;
  if (!game.ayudaextratime) {
    game.ayudaextratime = true;
    // Raises a short balance to the price and leaves a larger one alone.
    if (game.coins < kPrecioExtraTiempo) game.coins = kPrecioExtraTiempo;
    oferta.abrirAyuda = true;
    oferta.mostrar = true;
    return oferta;
  }
  oferta.mostrar = game.coins > kPrecioExtraTiempo;
  return oferta;
}

bool arrestoVigente(const Game& game, std::int64_t ahora) {
  if (!game.arrestado.value_or(false)) return false;
  // A missing date counts as 0, so with a present-day clock the arrest reads as long over.
  const std::int64_t transcurrido = ahora - game.fechaarresto.value_or(0);
  return transcurrido >= 0 && transcurrido <= kTiempoCarcel;
}

ResultadoPlay pulsarPlay(Game& game, bool& ex7, std::int64_t ahora) {
  ResultadoPlay r;
  if (arrestoVigente(game, ahora)) {
    r.destino = TrasPlay::Arresto;
    return r;
  }
  // Tested before any charge, so 1 ration is enough to play: a charge of 4 then leaves -3, and the
  // next PLAY ends here.
  if (game.sustento <= 0) {
    r.destino = TrasPlay::MaquinaComida;
    return r;
  }
  const int nivel = game.levelcompleto;

  // First charge: fries before rations, never split between them.
  if (game.sustento <= 900) {
    const int n = costoPrimerCargo(nivel);
    if (n > 0 && game.papas >= n) {
      game.papas -= n;
      r.papasGastadas = n;
    } else {
      // Also reached when the cost is 0, where it takes nothing.
      game.sustento -= n;
      r.racionesGastadas += n;
    }
  }

  avanzarContadorPlay(game);

  if (ex7 && game.coins >= kPrecioExtraTiempo) {
    game.coins -= kPrecioExtraTiempo;
    r.monedasGastadas = kPrecioExtraTiempo;
    r.extraTiempo = true;
  } else {
    ex7 = false;
  }

  // Must read `arrestado` before the next line clears it; otherwise a served arrest would look
  // like a normal round.
  r.destino = game.arrestado.value_or(false) ? TrasPlay::RondaSinLata : TrasPlay::Ronda;
  game.arrestado = false;
  game.fechaarresto = 0;

  // Tests what the first charge left. From 901 up this is the sole charge; at 900 exactly, a first
  // charge paid in fries leaves the rations at 900 and this one applies too.
  if (game.sustento >= 900) {
    const int n = costoSegundoCargo(nivel);
    game.sustento -= n;
    r.racionesGastadas += n;
  }
  return r;
}

}  // namespace tovik::flow
