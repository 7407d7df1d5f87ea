#pragma once
// How much of what a mask picture lies over shows through it.
#include <SDL.h>

namespace tovik::engine {

// The mask's coverage (brightness times alpha, 0 to 1) at (u, v) in its pixels, blended
// between the four nearest; nothing outside it. `mask`: ARGB8888.
double sampleMask(const SDL_Surface* mask, double u, double v);

}  // namespace tovik::engine
