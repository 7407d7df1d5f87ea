#pragma once
// Where a move is possible: the hint test of one cell and the search over the board.
#include <vector>

#include "play/model/board.hpp"

namespace tovik::play {

// Direction codes: 1 up, 2 right, 3 down, 4 left (where the hinted coin moves),
// 5 the right neighbour carries a gunslinger coin, 0 no move.
int pruebaPista(const Tablero& t, int c, int r);

struct Pista {
  int c = 0, r = 0, codigo = 0;
  bool operator==(const Pista&) const = default;
};
// Column 1 to 7, row 1 to 7 within each: every cell with a code.
std::vector<Pista> buscaPistas(const Tablero& t);

}  // namespace tovik::play
