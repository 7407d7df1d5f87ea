#pragma once
// What a coin looks like on the board: which sheet it is drawn from and the frames it
// plays. Every coin sheet is a strip of seven 100 by 100 frames.
#include <string>

#include "engine/display/shapes.hpp"
#include "play/model/board.hpp"

namespace tovik::play {

struct AparienciaMoneda {
  std::string hoja;
  engine::SpriteSequence secuencia;
  engine::Color tinte{1, 1, 1, 1};
};

inline constexpr int kCuadrosMoneda = 7;

// A coin of colour (or kind) `tipo` with look `look`; `especial` names the power-up
// of a power-up look.
AparienciaMoneda aparienciaMoneda(int tipo, Look look, int especial = 0);
// The painted look of the roller: its six frames once, in the paint colour's tint.
AparienciaMoneda aparienciaPintada(int color);

}  // namespace tovik::play
