#pragma once
// The bills vault's rules and texts, for its scene and its tests.
#include <cstdint>
#include <string>

#include "play/model/reglas.hpp"

namespace tovik::variants {

// The vault's round: its value table, four colours then five above 25,000, bonus seconds,
// a 20 s clock that waits for an open streak window, no power-ups, hints or shuffles.
play::ReglasRonda reglasBoveda();

// The result box's text: the winnings and the fortune after them.
std::string textoResultado(std::int64_t ganado, std::int64_t fortuna, int idioma);

}  // namespace tovik::variants
