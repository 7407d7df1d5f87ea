#include "shell/data/niveles.hpp"

#include <algorithm>
#include <array>

namespace tovik::niveles {

namespace {

// Position 1..10 of a level within its group of ten decides what the goal counts.
int modoDePosicion(int posicion) {
  switch (posicion) {
    case 9: return 3;
    case 10: return 4;
    case 4: case 5: case 6: case 8: return 2;
    default: return 1;
  }
}

int posicionDe(int nivel) { return (nivel - 1) % 10 + 1; }
int grupoDe(int nivel) { return (nivel - 1) / 10; }  // 0 for levels 1-10

// Targets of levels 1-63, by group of ten and position.
constexpr std::array<std::array<int, 10>, 7> kObjetivos{{
    {3000, 5000, 7000, 70, 105, 140, 15000, 170, 6, 15},
    {23000, 26000, 30000, 200, 230, 270, 31000, 250, 7, 20},
    {40000, 45000, 49000, 270, 295, 320, 52000, 310, 8, 22},
    {38000, 57000, 59000, 320, 330, 350, 60000, 360, 9, 25},
    {62000, 63000, 65000, 365, 350, 380, 67000, 400, 10, 30},
    {70000, 74000, 76000, 410, 440, 400, 78000, 440, 11, 24},
    {80000, 82000, 84000, 0, 0, 0, 0, 0, 0, 0},
}};

bool entre(int nivel, std::initializer_list<int> niveles) {
  return std::find(niveles.begin(), niveles.end(), nivel) != niveles.end();
}

Fila filaDada(int nivel) {
  Fila f;
  f.modo = modoDePosicion(posicionDe(nivel));
  f.target = kObjetivos[grupoDe(nivel)][posicionDe(nivel) - 1];
  f.colores = entre(nivel, {1, 2, 3, 4, 9, 21, 45}) ? 6 : 7;
  f.noep = entre(nivel, {31, 36, 47, 54, 60}) ? 1 : 0;
  if (nivel == 37 || nivel == 38) f.cambiantes = 10;
  if (nivel == 51) f.cambiantes = 3;
  if (nivel == 63) f.cambiantes = 6;
  if (nivel == 45) {
    f.bloques = 9;
    f.piedras = {3, 3, 3, 4, 3, 5, 4, 3, 4, 4, 4, 5, 5, 3, 5, 4, 5, 5};
  }
  if (nivel == 56) {
    f.bloques = 6;
    f.piedras = {1, 1, 1, 2, 1, 3, 7, 5, 7, 6, 7, 7};
  }
  return f;
}

// Levels 64-200 continue the pattern of the first 63:
// - modes by position as before; targets grow per group: money +6,000 (positions 1, 2,
//   3, 7 at +0, +2,000, +4,000, +6,000, so 61-63 carry on), coins +20, combos one every
//   two groups, streaks one per group up to 35;
// - stones on position 6 from level 66 and on position 10 from level 100, rotating
//   through six shapes;
// - colour-changing coins on positions 2 and 5, 4 to 10 of them;
// - police coins on positions 3 and 8 from level 68, two at first and one more every
//   two groups up to eight, on cells of one colour of a checkerboard in rows 1-4 (so no
//   two touch and none starts on the bottom row, where it would be caught at once);
// - water on position 5 from level 75 and on position 1 from level 121, with six colours;
// - six colours also on the combo levels of odd groups; no power-up coins on every
//   seventh level (66, 73, 80, ...), as 31, 36, 47, 54 and 60 before.
const std::array<std::vector<int>, 6> kFormasDePiedras{{
    {3, 3, 3, 4, 3, 5, 4, 3, 4, 4, 4, 5, 5, 3, 5, 4, 5, 5},  // centre square
    {1, 1, 1, 2, 1, 3, 7, 5, 7, 6, 7, 7},                    // top left, bottom right
    {3, 4, 4, 3, 4, 4, 4, 5, 5, 4},                          // plus
    {1, 1, 1, 7, 7, 1, 7, 7},                                // corners
    {4, 1, 4, 2, 4, 6, 4, 7},                                // middle row sides
    {3, 2, 4, 2, 5, 2, 3, 6, 4, 6, 5, 6},                    // two pillars
}};

std::vector<int> celdasDePolicia(int nivel, int cuantas) {
  std::vector<std::pair<int, int>> candidatas;
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 7; ++c)
      if ((r + c) % 2 == 0) candidatas.emplace_back(r, c);
  const int n = int(candidatas.size());  // 14; a stride of 3 visits every one
  std::vector<int> celdas;
  for (int k = 0; k < cuantas; ++k) {
    auto [r, c] = candidatas[(nivel * 5 + k * 3) % n];
    celdas.push_back(r);
    celdas.push_back(c);
  }
  return celdas;
}

Fila filaCompuesta(int nivel) {
  const int p = posicionDe(nivel);
  const int g = grupoDe(nivel) - 6;  // 0 for levels 61-70
  Fila f;
  f.modo = modoDePosicion(p);
  switch (p) {
    case 1: case 2: case 3: case 7: {
      const int extra = p == 7 ? 6000 : (p - 1) * 2000;
      f.target = 80000 + 6000 * g + extra;
      break;
    }
    case 4: f.target = 450 + 20 * g; break;
    case 5: f.target = 470 + 20 * g; break;
    case 6: f.target = 490 + 20 * g; break;
    case 8: f.target = 480 + 20 * g; break;
    case 9: f.target = 12 + g / 2; break;
    default: f.target = std::min(25 + g, 35); break;
  }
  if (nivel % 7 == 3) f.noep = 1;
  if (p == 2 || p == 5) f.cambiantes = 4 + (g % 4) * 2;
  if ((p == 6 && nivel >= 66) || (p == 10 && nivel >= 100)) {
    const auto& forma = kFormasDePiedras[(grupoDe(nivel) + (p == 10 ? 3 : 0)) % kFormasDePiedras.size()];
    f.bloques = int(forma.size()) / 2;
    f.piedras = forma;
  }
  if ((p == 3 || p == 8) && nivel >= 68) {
    f.policia = std::min(2 + g / 2, 8);
    f.limitepolicia = celdasDePolicia(nivel, f.policia);
  }
  if ((p == 5 && nivel >= 75) || (p == 1 && nivel >= 121)) f.agua = 1;
  const bool grupoImpar = grupoDe(nivel) % 2 == 1;
  f.colores = (f.agua > 0 || (p == 9 && grupoImpar)) ? 6 : 7;
  return f;
}

std::vector<Fila> construir() {
  std::vector<Fila> filas;
  filas.reserve(kNiveles);
  for (int nivel = 1; nivel <= kNiveles; ++nivel) filas.push_back(nivel <= 63 ? filaDada(nivel) : filaCompuesta(nivel));
  // Fila's member defaults already give absent named fields their values.
  return filas;
}

}  // namespace

const std::vector<Fila>& tabla() {
  static const std::vector<Fila> filas = construir();
  return filas;
}

std::optional<Fila> fila(int nivel) {
  if (nivel < 1 || nivel > kNiveles) return std::nullopt;
  return tabla()[std::size_t(nivel - 1)];
}

}  // namespace tovik::niveles
