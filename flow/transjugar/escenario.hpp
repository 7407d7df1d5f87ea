#pragma once
// The current stage's background: "Fondo " + its file number + ".png" under the large
// images' prefix, from the documents folder.
#include <string>

#include "shell/data/game.hpp"

namespace tovik::flow {

inline std::string fondoDelEscenario(const Game& game) {
  static constexpr const char* kOrden[6] = {"5", "4", "6", "2", "1", "3"};
  const int i = game.fondo >= 1 && game.fondo <= 6 ? game.fondo - 1 : 0;
  return game.SUF + "Fondo " + kOrden[i] + ".png";
}

}  // namespace tovik::flow
