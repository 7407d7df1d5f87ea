#pragma once
// The title menu's own rules: its texts and the volume sliders' one mapping between
// a knob's height and a volume, used both to place a knob for the saved volume and to
// read a drag (two rules that disagreed made the knob jump on the first move).
#include "flow/rules/texto.hpp"

namespace tovik::menu {

inline constexpr flow::Par kTocaParaJugar{"!TOCA LA PANTALLA PARA JUGAR!", "!TOUCH THE SCREEN TO PLAY!"};
// The language button names the other language.
inline constexpr flow::Par kOtroIdioma{"English", "Español"};

// A knob's track in design units: its top end (full volume) and its bottom end (silence).
inline constexpr double kPerillaArriba = 396;
inline constexpr double kPerillaAbajo = 462;

// The volume for a knob at design height `y`: 1 at the top end, 0 at the bottom end,
// within 5 % of either end exactly 1 or 0.
double volumenDePerilla(double y);
// Where a knob stands for volume `v` (clamped to 0..1).
double perillaDeVolumen(double v);
// A finger at `y` keeps the knob within its track.
double perillaSigue(double y);

}  // namespace tovik::menu
