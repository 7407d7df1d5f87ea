#pragma once
// The built-in level table (200 rows) and its downloadable form, the level file the
// game server offers as tovik/nuevos8niveles.json.
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

namespace tovik::niveles {

struct Fila {
  int modo = 1;        // 1 money, 2 coins, 3 combos, 4 one streak
  int target = 0;
  int noep = 0;        // 1: no power-up coins
  int cambiantes = 0;  // colour-changing coins
  int bloques = 0;     // stones
  int colores = 7;     // 6 or 7
  std::vector<int> piedras{0};        // row, column pairs; {0} when none
  int policia = 0;
  std::vector<int> limitepolicia{0};  // row, column pairs; {0} when none
  int agua = 0;

  bool operator==(const Fila&) const = default;
};

inline constexpr int kNiveles = 200;

// Rows for levels 1..200 (index 0 is level 1), defaults applied.
const std::vector<Fila>& tabla();
// The built-in row of a level; nothing past the table (the end-of-levels path).
std::optional<Fila> fila(int nivel);
// The row checks: mode 1-4, target > 0, colours 6-7, counts not negative, every cell
// inside 1..7, list lengths matching their counts, no cell used twice, and no three
// police coins in one line (the board's first re-roll would paint them).
bool valida(const Fila& fila);
// One row in the level file's form: keys "1".."6" plus the named fields.
nlohmann::json filaJson(const Fila& fila);
// The level file's JSON: a list of objects keyed "1".."6" plus the named fields.
nlohmann::json archivo();
// One row of the level file -> Fila, with the defaults for absent fields;
// nothing when the row fails the checks (mode 1-4, target > 0, colours 6-7,
// cells inside 1..7, list lengths matching their counts).
std::optional<Fila> filaDesdeJson(const nlohmann::json& row);

}  // namespace tovik::niveles
