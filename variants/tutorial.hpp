#pragma once
// The tutorial's round rules, for its scene and its tests.
#include "play/model/reglas.hpp"

namespace tovik::variants {

// Seven colours, no hazards or power-up coins, values without the booster, streaks one
// shorter and unpaid, nothing toward a target, no idle hints, unlimited shuffles, a
// clock that never runs, a start 1 s (1.4 s at the first scene) after the build.
play::ReglasRonda reglasTutorial();

}  // namespace tovik::variants
