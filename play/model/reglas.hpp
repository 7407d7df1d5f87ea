#pragma once
// What a round is set up with where the play scene, the tutorial and the vault differ:
// one value given to the round's rules and to the screen's parts. The defaults are
// the play scene's.
#include <array>
#include <optional>

namespace tovik::play {

// Whether the round clock counts down to a time-up or stands still (and is not shown).
enum class TipoReloj { Cuenta, Quieto };
// How the board comes in: after the start delay, or when the scene says so (a button).
enum class TipoInicio { Espera, Llamada };
// The shuffle button: uses by level (2, 5 with stones), or never used up.
enum class TipoBarajes { PorNivel, SinLimite };
// The pause panel: the play scene's, the tutorial's (its bomb shown but inert, with a
// note, and a quit box that speaks of practice), or the vault's (a title, menu and play,
// a quit box that speaks of the wait).
enum class TipoPausa { Completa, Tutorial, Minima };

struct ReglasRonda {
  // colours: a fixed count in place of the level row's `vcolores`, and one rise of it
  // once round bills pass a sum (tested after each cleared coin's value)
  std::optional<int> colores;
  struct MasColores {
    long long sobre = 0;
    int colores = 0;
  };
  std::optional<MasColores> masColores;

  // pay: bills per cleared coin by `tipo` 1..9 (0 for anything else)
  std::array<int, 10> valores{0, 5, 10, 15, 20, 35, 50, 75, 100, 150};
  bool factorUnlock = true;  // values times `unlock[1]` when that is 1 or more
  int largoExtra = 1;        // a window of k cleared coins (k at least 8) is a streak of k - 1 + this
  bool pagaBonos = true;     // streaks and double matches add to round bills and coins
  bool cuentaMetas = true;   // streaks and double matches count toward the level's target

  // what the board has
  bool peligros = true;       // the row's stones, police coins, colour-changing coins, water
  bool caidaCambiante = false;  // without them, new coins still fall in the colour-changing look
  bool poderes = true;        // power-up coins and their rules
  bool pistasOciosas = true;  // the idle hint after a quiet while
  TipoBarajes barajes = TipoBarajes::PorNivel;
  // the drill bar's drain each second: the level's step, or this fixed one
  std::optional<double> drenajeBarra;

  // the clock
  TipoReloj reloj = TipoReloj::Cuenta;
  int segundos = 0;          // the clock's start; 0: by can and bought seconds
  bool avisoPrisa = true;    // the red clock and the hurry warning from 9
  bool segundosBono = false; // streaks (1 + length / 7) and double matches (1) add seconds
  bool esperaRacha = false;  // time-up waits for an open streak window and for the pause

  // the frame
  TipoInicio inicio = TipoInicio::Espera;
  struct Esperas {
    int normal = 6000, primera = 6400, primeraAndroid = 7000;  // the first scene counted
  } espera;
  TipoPausa pausa = TipoPausa::Completa;
  int masDiezTarde = 0;  // ms the can's "+10" shows after the play scene's
};

// Bills for one cleared coin of `tipo` under `reglas`.
int valorMoneda(const ReglasRonda& reglas, int tipo, int unlock1);

}  // namespace tovik::play
