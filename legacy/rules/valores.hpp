#pragma once
// `valores`: an older table of level goals for levels 1 to 100 and `valor`, which extends
// it past 100. Nothing in the game reads it; the level card takes its goals from the
// level table. Kept as it was, its ten-times entries (87, 92, 93, 97) included.
#include <array>
#include <cstdint>
#include <optional>

namespace tovik::legacy::valores {

// Entries 1 to 100 (index 0 unused). Within each block of ten, positions 1-3 and 7 are
// bills totals, 4-6 and 8 coin counts, 9 combos and 10 a streak length.
extern const std::array<std::int64_t, 101> kTabla;
// The step past level 100, by the level's last digit (0 counting as 10); index 0 unused.
extern const std::array<std::int64_t, 11> kPaso;

// The goal of level n; nothing below 1 and at the multiples of 100 past 100, which the
// table has no entry for.
std::optional<std::int64_t> valor(std::int64_t n);

}  // namespace tovik::legacy::valores
