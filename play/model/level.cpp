/*
 * Vets a level row before a board is built from it and hands back the first reason found, or an
 * empty string. Single values are tested first, then the stone cells, then the police cells
 * against the stones and against each other. One helper walks both cell lists and leaves the
 * occupied cells, column first, in a set for the later tests.
 */
#include "play/model/level.hpp"

#include <set>
#include <utility>

namespace tovik::play {

namespace {
std::string celdas(const std::vector<int>& pares, int cuenta, const char* campo,
                   std::set<std::pair<int, int>>& usadas) {
  if (cuenta < 0) return std::string(campo) + " count is negative";
  // Two numbers make a cell, so a count of 3 needs 6 entries. A longer list passes and its tail is
  // not read.
  if (std::size_t(cuenta) * 2 > pares.size()) return std::string(campo) + " lists fewer cells than its count";
  for (int i = 0; i < cuenta; ++i) {
    int fila = pares[2 * i], columna = pares[2 * i + 1];
    if (fila < 1 || fila > 7 || columna < 1 || columna > 7) return std::string(campo) + " names a cell outside 1..7";
    if (!usadas.insert({columna, fila}).second) return std::string(campo) + " uses a cell twice";
  }
  return {};
}
}  // namespace

std::string motivoRechazo(const FilaNivel& f) {
  if (f.modo < 1 || f.modo > 4) return "mode outside 1..4";
  if (f.vcolores < 2 || f.vcolores > 7) return "colours outside 2..7";
  if (f.dificultad[2] < 0) return "colour-changing count is negative";
  std::set<std::pair<int, int>> usadas;
  if (auto m = celdas(f.piedras, f.dificultad[3], "piedras", usadas); !m.empty()) return m;
  std::set<std::pair<int, int>> stones = usadas;
  // Emptied so that a police cell on a stone gets its own reason instead of counting as a repeat.
  usadas.clear();
  if (auto m = celdas(f.limitepolicia, f.policia, "limitepolicia", usadas); !m.empty()) return m;
  for (const auto& cell : usadas)
    if (stones.count(cell)) return "a police coin stands on a stone";
  auto police = [&](int c, int r) { return usadas.count({c, r}) > 0; };
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 7; ++r) {
      if (r <= 5 && police(c, r) && police(c, r + 1) && police(c, r + 2)) return "three police coins in one column";
      if (c <= 5 && police(c, r) && police(c + 1, r) && police(c + 2, r)) return "three police coins in one row";
    }
  return {};
}

}  // namespace tovik::play
