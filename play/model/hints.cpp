#include "play/model/hints.hpp"

#include <array>
#include <cstdint>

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

namespace {
// The kinds of the board and its border packed tight, so the sixteen tests of all 49
// cells read one small block of memory.
struct Rejilla {
  static constexpr int kLado = Tablero::kLado;
  std::array<std::int8_t, kLado * kLado> tipo{};
  std::array<bool, kLado * kLado> pistolero{};

  // The border holds sentinels only (never a gunslinger), so only the 49 cells are read.
  explicit Rejilla(const Tablero& t) {
    tipo.fill(std::int8_t(kCentinela));
    for (int c = 1; c <= 7; ++c)
      for (int r = 1; r <= 7; ++r) {
        const Moneda& m = t.at(c, r);
        tipo[i(c, r)] = std::int8_t(m.tipo);
        pistolero[i(c, r)] = m.especial == kPistolero;
      }
  }
  static std::size_t i(int c, int r) { return std::size_t((c + Tablero::kBorde - 1) * kLado + r + Tablero::kBorde - 1); }
};

// The tests as steps in the packed grid, in the same order.
struct Paso {
  int socio, a, b, codigo;
};
constexpr int paso(int dc, int dr) { return dc * Rejilla::kLado + dr; }
constexpr std::array<Paso, 16> kPasos = [] {
  std::array<Paso, 16> out{};
  for (std::size_t i = 0; i < 16; ++i) {
    const Prueba& p = kPruebas[i];
    out[i] = {paso(p.pc, p.pr), paso(p.ac, p.ar), paso(p.bc, p.br), p.codigo};
  }
  return out;
}();

int prueba(const Rejilla& g, int c, int r) {
  const std::size_t aqui = Rejilla::i(c, r);
  if (g.pistolero[aqui + std::size_t(paso(1, 0))]) return 5;
  const std::int8_t tipo = g.tipo[aqui];
  // A stone cannot be moved by the player, so it is never hinted.
  if (tipo == kBloque || tipo < 1 || tipo > 9) return 0;
  const std::int8_t* en = g.tipo.data() + aqui;
  for (const Paso& p : kPasos)
    if (en[p.a] == tipo && en[p.b] == tipo && en[p.socio] >= 1 && en[p.socio] <= 7) return p.codigo;
  return 0;
}
}  // namespace

int pruebaPista(const Tablero& t, int c, int r) {
  return prueba(Rejilla(t), c, r);
}

std::vector<Pista> buscaPistas(const Tablero& t) {
  const Rejilla g(t);
  std::vector<Pista> out;
  out.reserve(16);
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 7; ++r)
      if (int k = prueba(g, c, r)) out.push_back({c, r, k});
  return out;
}

}  // namespace tovik::play
