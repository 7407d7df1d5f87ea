#pragma once
// The level settings a round is built from: the level row as the level card wrote it
// into the record, plus the few record fields the board rules read.
#include <array>
#include <string>
#include <vector>

#include "play/model/reglas.hpp"

namespace tovik::play {

struct FilaNivel {
  int modo = 1;    // 1 money, 2 coins, 3 combos, 4 one streak
  int target = 0;
  // Entries 1..5 (0 unused): [1] no power-ups, [2] colour-changing coins, [3] stones.
  std::array<int, 6> dificultad{};
  int vcolores = 7;
  std::vector<int> piedras;        // row, column pairs
  int policia = 0;
  std::vector<int> limitepolicia;  // row, column pairs
  int agua = 0;
};

struct AjustesNivel {
  FilaNivel fila;
  std::array<int, 9> unlock{};  // booster level per power-up kind 1..8 (0 locked)
  int noep = 0;                 // not 0: no power-up coins on this level
  int idioma = 1;               // 1 Spanish, 2 English
  ReglasRonda reglas;           // where the tutorial and the vault differ from the play scene
};

// Empty when the row can build a board; else why not: colours outside 2..7, a stone or
// police cell outside 1..7 or used twice, counts beyond their lists, three police coins
// in one line (the first re-roll would paint them), a mode outside 1..4.
std::string motivoRechazo(const FilaNivel& fila);

}  // namespace tovik::play
