#pragma once
// What the round's clock, time-up, police and water tell the scene, beside the board's
// own events. Times are model milliseconds; the scene draws, the model decides.
#include <cstdint>
#include <string>

namespace tovik::play {

enum class Suceso {
  FondoAtenua,     // the background dims (600 ms after 100 ms); the board drops in
  SonidoTablero,   // the drop-in sound, channel 1
  LataSube,        // the can in hand rises to its resting place (800 ms)
  Arranque,        // a: the start time in seconds; play is on
  MasDiez,         // the "+10" popup of can number 3
  Reloj,           // a: seconds shown; b: 1 red
  Apurate,         // the hurry-up notice
  Destello,        // c,r: a sparkle over the cell
  RelojOculto,     // the clock text hides: time is up
  SirenaSuena,     // the siren sound, channel 10
  SirenaBarre,     // the siren light sweeps once
  CuentaEmpieza,   // a: police coins found on the board
  PlacaCrece,      // c,r: k-th badge (a) comes forward and grows
  PlacaVuela,      // a: k; texto: the counter after it
  ContadorPolicia, // texto: the police counter
  Dinero,          // valor: the money counter shows this
  Monedas,         // valor: the coins counter shows this
  TableroOculto,   // the board layer hides
  Arresto,         // a: ms from now to the arrest step (kept outside the scheduler)
  PoliciaFuera,    // the police group goes
  Final,           // a: the call of FINAL, 0..4
  FinalQuinta,     // the can comes forward and rises; the board fades out
  Decision,        // a: 1 passed; everything timed has been cancelled
  AguaPrepara,     // the water pictures are placed, hidden
  AguaEntra,       // the lower water rises (7500 ms); the water shows after 7000 ms more
  AguaDeriva,      // valor: horizontal scale x 1000; a: vertical scale x 1000 (400 ms)
  AguaSonido,      // the drift's sound, channel 14
};

struct SucesoPartida {
  std::int64_t t = 0;
  Suceso kind = Suceso::Reloj;
  int c = 0, r = 0;
  int a = 0, b = 0;
  std::int64_t valor = 0;
  std::string texto{};
};

}  // namespace tovik::play
