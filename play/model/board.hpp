#pragma once
// The board: 7 by 7 coin records indexed column first, row 1 at the top, inside a
// border of sentinels three cells deep so that every neighbour test reads a record.
#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace tovik::play {

inline constexpr int kCentinela = 123;
inline constexpr int kBloque = 8;
inline constexpr int kPolicia = 9;
inline constexpr std::int64_t kNunca = std::numeric_limits<std::int64_t>::max();

enum class Look { Plana, Cambiante, Bloque, Policia, Especial };

struct Moneda {
  int tipo = kCentinela;  // 1..7 colour, 8 stone, 9 police, 123 sentinel
  int especial = 0;       // power-up kind carried (0 none)
  std::string dificultad; // "policia" on police coins
  int fila = 0, columna = 0;
  bool efecto = false;    // cleared, waiting for its refill
  int estatus = 0;        // 1 from 25 ms after a clear until the refill lands
  int ready = 0;          // 1 while in a swap or being cleared
  bool seleccionada = false, preseleccionada = false;
  bool chequeada = false, procesada = false;
  bool recienpintada = false, tiroteada = false;
  Look look = Look::Plana;
  std::uint32_t id = 0;      // the coin's identity; travels with its contents
  int cambio = 0;            // the swap that owns the cell (0 none)
  bool sorteoBajo = false;   // the new coin's special draw fell on 1..7
  std::int64_t reposo = kNunca;  // model time its sprite rests on the cell centre

  bool esPolicia() const { return dificultad == "policia"; }
};

// The plain look of a coin is named by its tipo and marking.
inline Look lookPlano(const Moneda& m) {
  if (m.tipo == kBloque) return Look::Bloque;
  if (m.esPolicia()) return Look::Policia;
  return Look::Plana;
}

class Tablero {
 public:
  static constexpr int kBorde = 3;
  static constexpr int kLado = 7 + 2 * kBorde;

  Moneda& at(int c, int r) { return cells_[index(c, r)]; }
  const Moneda& at(int c, int r) const { return cells_[index(c, r)]; }
  static bool dentro(int c, int r) { return c >= 1 && c <= 7 && r >= 1 && r <= 7; }

 private:
  static int index(int c, int r) { return (c + kBorde - 1) * kLado + (r + kBorde - 1); }
  std::array<Moneda, kLado * kLado> cells_{};
};

// A coin may be part of a line: a colour or police coin, not waiting for its refill
// (`estatus` 0) and not in the hands of a swap, whose own test sees its lines.
inline bool alineable(const Moneda& m) {
  return m.tipo >= 1 && m.tipo <= 9 && m.tipo != kBloque && m.estatus == 0 && m.cambio == 0;
}

inline bool esLinea(const Moneda& a, const Moneda& b, const Moneda& c) {
  return alineable(a) && alineable(b) && alineable(c) && a.tipo == b.tipo && b.tipo == c.tipo;
}

// Visits every window of three that is a line: vertical ones column by column, then
// horizontal ones row by row; `visit(c, r, vertical)` gets the window's first cell.
// The windows are read from a snapshot taken first: a clear changes neither `tipo`
// nor `estatus` at once, so the clearing scan sees the board it started on.
template <class Visit>
void recorreLineas(const Tablero& t, Visit&& visit) {
  std::array<int, 49> k;  // the colour of an alignable coin, else a value no other has
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 7; ++r) {
      const Moneda& m = t.at(c, r);
      k[std::size_t((c - 1) * 7 + r - 1)] = alineable(m) ? m.tipo : -((c - 1) * 7 + r);
    }
  auto en = [&](int c, int r) { return k[std::size_t((c - 1) * 7 + r - 1)]; };
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 5; ++r)
      if (en(c, r) == en(c, r + 1) && en(c, r) == en(c, r + 2)) visit(c, r, true);
  for (int r = 1; r <= 7; ++r)
    for (int c = 1; c <= 5; ++c)
      if (en(c, r) == en(c + 1, r) && en(c, r) == en(c + 2, r)) visit(c, r, false);
}

}  // namespace tovik::play
