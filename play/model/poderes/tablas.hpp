#pragma once
// The strength of each power-up by level (index 1..5; entry 0 means "no strength"),
// and the board geometry its effects are measured in.
#include <array>
#include <optional>
#include <vector>

#include "play/model/round.hpp"

namespace tovik::play::especiales {

inline constexpr std::array<int, 6> kBomba{0, 80, 100, 120, 150, 170};  // half side in px
inline constexpr std::array<int, 6> kCohetes{0, 2, 3, 4, 5, 7};
inline constexpr std::array<int, 6> kRodillo{0, 12, 18, 25, 34, 45};
inline constexpr std::array<int, 6> kPistolero{0, 10, 15, 20, 30, 40};
inline constexpr std::array<int, 6> kCongela{0, 3, 6, 8, 10, 12};          // seconds
inline constexpr std::array<int, 6> kRaton{0, 1500, 3000, 5000, 75000, 12000};  // bills
inline constexpr std::array<int, 6> kTaladro{0, 6500, 7000, 7200, 7400, 8000};  // ms

inline constexpr int kBarraLlena = 320;
inline constexpr int kMedidorLleno = 10;

// A level from the record, kept inside the tables.
inline int acota(int nivel) { return nivel < 0 ? 0 : nivel > 5 ? 5 : nivel; }

// Cell centres in the 320 by 480 design space.
inline int centroX(int c) { return 25 + 45 * (c - 1); }
inline int centroY(int r) { return 100 + 46 * (r - 1); }

// The cells a big bomb at (x, y) clears: for levels 1 to 4 every centre less than the
// half side away both across and down; level 5 takes the whole board.
std::vector<Celda> celdasBomba(int nivel, int x, int y);
// The row a rocket flying at height y clears: the first whose centre is within 30 px.
std::optional<int> filaCohete(int y);
// The colour a touch at x across the roller's palette picks, if it falls in a band.
std::optional<int> colorPaleta(int x);
// The drill bar's drain per second for the player's level.
double drenaje(int levelcompleto);
// Coins a shake clears for a drill of this duration.
int monedasPorSacudida(int duracion);

}  // namespace tovik::play::especiales
