/*
 * Weighs a round's earnings, outside income and can bonus against its target, and rounds halves
 * upward.
 */
#include "play/model/final.hpp"

#include <cmath>

namespace tovik::play {

namespace {
// Anything outside 1..6 becomes 0, whose bonus is zero, keeping the table lookups in bounds.
int numeroLata(int lata) {
  const int n = lata - 1;
  return n >= 1 && n <= 6 ? n : 0;
}
}  // namespace

bool pruebaPase(const DatosPase& d) {
  const int lata = numeroLata(d.lata);
  switch (d.modo) {
    case 1:
      return d.target <= d.totalR + d.dineroronda + kRlatasPase[std::size_t(lata)] + d.lujosB;
    case 2: {
      // With lata 3, 5 coins alone make 7.5, short of 8.
      const double m = double(d.monedasronda) + double(d.totalM) +
                       kMlatasPase[std::size_t(lata)] * double(d.monedasronda) + double(d.lujosM);
      return double(d.target) <= m;
    }
    default:
      return d.pasonivel;
  }
}

std::int64_t redondea(double v) { return std::int64_t(std::floor(v + 0.5)); }

}  // namespace tovik::play
