#pragma once
// The pass test at time-up. Modes 1 and 2 are decided here from the round and the
// player's income; modes 3 and 4 keep what play decided. Its can table is its own: the
// tally credits with another one.
#include <array>
#include <cstdint>

namespace tovik::play {

// By can number 1..6 (`lata` - 1); index 0 unused.
inline constexpr std::array<std::int64_t, 7> kRlatasPase{0, 0, 0, 0, 1500, 5000, 25000};
inline constexpr std::array<double, 7> kMlatasPase{0, 0, 0.5, 0, 2, 3, 5};

struct DatosPase {
  int modo = 1;
  std::int64_t target = 0;
  std::int64_t dineroronda = 0;
  std::int64_t monedasronda = 0;
  int lata = 2;  // can number + 1
  std::int64_t totalR = 0, totalM = 0;  // businesses' bills and coins per round
  std::int64_t lujosB = 0, lujosM = 0;  // luxuries' bills and coins per round
  bool pasonivel = false;               // as play left it
};

// PRUEBAPASE: the round's pass flag after time-up. Sums are not rounded: the coin factor
// 0.5 can give a half coin.
bool pruebaPase(const DatosPase& d);

// Nearest whole number, halves up (the police penalties).
std::int64_t redondea(double v);

}  // namespace tovik::play
