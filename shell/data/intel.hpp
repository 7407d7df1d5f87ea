#pragma once
// The short tip the round-end tally shows: one of 17, in the player's language.
#include <string_view>

#include "engine/random.hpp"
#include "shell/data/game.hpp"

namespace tovik::intel {

inline constexpr int kConsejos = 17;

// Tip n (1..17) in `idioma` (2 English, anything else Spanish).
std::string_view consejo(int n, int idioma);
// Draws a tip number: 1..12 while `prestige` is exactly 1, else 1..17.
int sorteo(int prestige, Random& rng);
// A random tip for the record's `prestige` and `idioma`; the record is not written.
std::string_view IN(const Game& game, Random& rng);

}  // namespace tovik::intel
