#include "play/model/hints.hpp"

namespace tovik::play {

namespace {
constexpr int kPistolero = 6;

struct Prueba {
  int pc, pr;          // the partner the coin swaps with
  int ac, ar, bc, br;  // the two coins that must carry the coin's tipo
  int codigo;
};
// Tests 1 to 16, in order; offsets from the hinted cell.
constexpr Prueba kPruebas[] = {
    {+1, 0, +2, 0, +3, 0, 2},   {-1, 0, -2, 0, -3, 0, 4},   {0, -1, 0, -2, 0, -3, 1},
    {0, +1, 0, +2, 0, +3, 3},   {+1, 0, +1, -1, +1, +1, 2}, {-1, 0, -1, -1, -1, +1, 4},
    {0, -1, +1, -1, -1, -1, 1}, {0, +1, -1, +1, +1, +1, 3}, {0, -1, +1, -1, +2, -1, 1},
    {0, -1, -1, -1, -2, -1, 1}, {0, +1, +1, +1, +2, +1, 3}, {0, +1, -1, +1, -2, +1, 3},
    {+1, 0, +1, -1, +1, -2, 2}, {+1, 0, +1, +1, +1, +2, 2}, {-1, 0, -1, -1, -1, -2, 4},
    {-1, 0, -1, +1, -1, +2, 4},
};
}  // namespace

int pruebaPista(const Tablero& t, int c, int r) {
  if (t.at(c + 1, r).especial == kPistolero) return 5;
  const int tipo = t.at(c, r).tipo;
  // A stone cannot be moved by the player, so it is never hinted.
  if (tipo == kBloque || tipo < 1 || tipo > 9) return 0;
  for (const Prueba& p : kPruebas) {
    const int socio = t.at(c + p.pc, r + p.pr).tipo;
    if (socio < 1 || socio > 7) continue;
    if (t.at(c + p.ac, r + p.ar).tipo == tipo && t.at(c + p.bc, r + p.br).tipo == tipo) return p.codigo;
  }
  return 0;
}

std::vector<Pista> buscaPistas(const Tablero& t) {
  std::vector<Pista> out;
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 7; ++r)
      if (int k = pruebaPista(t, c, r)) out.push_back({c, r, k});
  return out;
}

}  // namespace tovik::play
