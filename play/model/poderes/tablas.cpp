/*
 * Stateless lookups that turn a level, a touch position or a duration into cells, colours and
 * amounts.
 */
#include "play/model/poderes/tablas.hpp"

#include <cstdlib>

namespace tovik::play::especiales {

std::vector<Celda> celdasBomba(int nivel, int x, int y) {
  std::vector<Celda> out;
  // Level 1 at (160, 238) reaches 80 px each way and takes columns 3 to 5 and rows 3 to 5, nine
  // cells.
  const int lado = kBomba[std::size_t(acota(nivel))];
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 7; ++r)
      if (acota(nivel) == 5 || (std::abs(centroX(c) - x) < lado && std::abs(centroY(r) - y) < lado))
        out.push_back({c, r});
  return out;
}

std::optional<int> filaCohete(int y) {
  for (int r = 1; r <= 7; ++r)
    if (std::abs(centroY(r) - y) < 30) return r;
  return std::nullopt;
}

std::optional<int> colorPaleta(int x) {
  struct Banda {
    int desde, hasta, color;
  };
  static constexpr Banda bandas[] = {{14, 44, 1},   {60, 92, 6},   {102, 134, 7}, {150, 183, 5},
                                     {194, 225, 2}, {232, 264, 3}, {270, 300, 4}};
  // Both ends are excluded: x = 44 picks nothing.
  for (const Banda& b : bandas)
    if (x > b.desde && x < b.hasta) return b.color;
  return std::nullopt;
}

double drenaje(int levelcompleto) {
  if (levelcompleto < 26) return 0.5;
  if (levelcompleto < 50) return 1;
  if (levelcompleto < 100) return 1.5;
  if (levelcompleto < 150) return 2;
  if (levelcompleto < 200) return 2.5;
  if (levelcompleto < 250) return 3;
  return 4;
}

// The thresholds match kTaladro, so drill levels 1 to 5 clear 1 to 5 coins; change both together.
int monedasPorSacudida(int duracion) {
  if (duracion >= 8000) return 5;
  if (duracion >= 7400) return 4;
  if (duracion >= 7200) return 3;
  if (duracion >= 7000) return 2;
  return 1;
}

}  // namespace tovik::play::especiales
