/*
 * Converts between knob height and volume over a 66-unit track: 429 reads as 0.5. A saved 0.97
 * reads back as 1 because the ends snap.
 */
#include "menu/rules/menu_hub.hpp"

#include <algorithm>

namespace tovik::menu {

double perillaSigue(double y) { return std::clamp(y, kPerillaArriba, kPerillaAbajo); }

double volumenDePerilla(double y) {
  const double v = 1 - (perillaSigue(y) - kPerillaArriba) / (kPerillaAbajo - kPerillaArriba);
  if (v >= 0.95) return 1;
  if (v <= 0.05) return 0;
  return v;
}

double perillaDeVolumen(double v) {
  return kPerillaArriba + (1 - std::clamp(v, 0.0, 1.0)) * (kPerillaAbajo - kPerillaArriba);
}

}  // namespace tovik::menu
