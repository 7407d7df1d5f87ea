#pragma once
// The hunger the hero pays for a round, the extra seconds, and PLAY on the level card.
#include <cstdint>
#include <optional>
#include <string>

#include "flow/rules/texto.hpp"
#include "shell/data/game.hpp"

namespace tovik::flow {

// Rations (or fries) of the first charge at level L: 0 below 4 and from 300 on.
int costoPrimerCargo(int nivel);
// Rations of the second charge, paid only above 900 rations: 0 below 4 and from 300 on.
int costoSegundoCargo(int nivel);

// The hunger percentage shown on the card; nothing when the text is hidden (over 980).
std::optional<int> porcentajeHambre(int sustento);
// "HAMBRE  92 %"; empty when hidden.
std::string textoHambre(int sustento, int idioma);

inline constexpr std::int64_t kPrecioExtraTiempo = 350;
inline constexpr int kNivelExtraTiempo = 35;

struct OfertaExtraTiempo {
  bool mostrar = false;
  bool abrirAyuda = false;  // the "extratime" help, on the first visit only
};
// Decided whenever the panel is built; clears `ex7` first, as a purchase holds for one
// visit. The first visit from level 35 marks the help seen and tops coins up to 350.
OfertaExtraTiempo ofertaExtraTiempo(Game& game, bool& ex7);

// What the card does after PLAY.
enum class TrasPlay {
  Arresto,        // back to "arrestado": nothing charged, the gift counter unchanged
  Ronda,          // "jugar2" with the can animation
  RondaSinLata,   // "jugar2" after an arrest that has run out (no can animation)
  MaquinaComida,  // starving: "vendingmachine", nothing charged
};

struct ResultadoPlay {
  TrasPlay destino = TrasPlay::Ronda;
  int papasGastadas = 0;    // fries of the first charge (the fries animation shows them)
  int racionesGastadas = 0;  // rations of both charges
  std::int64_t monedasGastadas = 0;  // the extra seconds
  bool extraTiempo = false;          // the round gets the 7 seconds
};

// The arrest still holds when `arrestado` is set and at most 600 s have passed since
// `fechaarresto`; a clock set back before the arrest counts as served.
bool arrestoVigente(const Game& game, std::int64_t ahora);

// PLAY, once per visit (the scene latches the button): the jail test first, so a jailed
// player pays nothing; then the first charge, the gift counter, the extra seconds (only
// when the coins are there; otherwise `ex7` is cleared and no seconds are given), the
// arrest cleared, and the second charge.
ResultadoPlay pulsarPlay(Game& game, bool& ex7, std::int64_t ahora);

inline constexpr Par kEtiquetaPlay{"JUGAR", "PLAY"};
inline constexpr Par kExtraTiempoTitulo{"7 Segundos extras", "7 Extra Seconds"};
inline constexpr Par kExtraTiempoPrecio{"por 350 TMonedas", "for 350 TCoins"};
inline constexpr Par kConfirmar{"CONFIRMAR", "CONFIRM"};
inline constexpr Par kExtraTiempoPregunta{"Seguro deseas pagar 350 Tmonedas por 7 segundos extras para esta partida?",
                                          "Sure you want to pay 350 TCoins for 7 extra seconds for the next game?"};
inline constexpr Par kAceptar{"Aceptar", "Acept"};
inline constexpr Par kCancelar{"Cancelar", "Cancel"};

}  // namespace tovik::flow
