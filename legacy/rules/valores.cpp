/*
 * Looks up a value for a number from 1 up: the first hundred come straight from kTabla, and higher
 * ones are computed from it with a step from kPaso.
 */
#include "legacy/rules/valores.hpp"

namespace tovik::legacy::valores {

// clang-format off
const std::array<std::int64_t, 101> kTabla{0,
    3000,  5000,   7000,   70,  80,  90,  10000,  100, 3,  8,
    12000, 14650,  15000,  120, 130, 140, 16000,  152, 4,  9,
    16500, 18500,  20000,  160, 165, 170, 21000,  182, 5,  10,
    21000, 22500,  25000,  160, 170, 180, 30000,  198, 6,  12,
    32000, 35000,  38000,  200, 210, 220, 40000,  240, 7,  13,
    46000, 48000,  50000,  250, 260, 270, 55000,  280, 8,  15,
    60000, 65000,  72000,  290, 300, 310, 75000,  325, 9,  18,
    72000, 76000,  78000,  330, 340, 350, 82000,  355, 10, 20,
    83000, 85000,  88000,  360, 365, 378, 930000, 385, 11, 24,
    95000, 960000, 970000, 400, 410, 420, 990000, 440, 12, 28};
// clang-format on

const std::array<std::int64_t, 11> kPaso{0, 100000, 125000, 150000, 100, 200, 360, 250000, 420, 5, 12};

// Takes the table entry of the last two digits, adds the step for the last digit (0 uses entry 10)
// and multiplies by the hundreds. For 250 that is (15 + 12) * 2 = 54. 100 itself is read from the
// table.
std::optional<std::int64_t> valor(std::int64_t n) {
  if (n < 1) return std::nullopt;
  if (n <= 100) return kTabla[std::size_t(n)];
  const std::int64_t m = n / 100;
  const std::int64_t r = n - 100 * m;
  if (r == 0) return std::nullopt;  // 200, 300, ...: the table has no entry 0
  const std::int64_t d = n % 10 == 0 ? 10 : n % 10;
  return (kTabla[std::size_t(r)] + kPaso[std::size_t(d)]) * m;
}

}  // namespace tovik::legacy::valores
