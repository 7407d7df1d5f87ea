// The older level targets: the table as it was kept and `valor` past level 100.
#include <gtest/gtest.h>

#include "legacy/rules/valores.hpp"

namespace {

using namespace tovik::legacy::valores;

// Targets don't grow with the level: 87 asks for 930000 and 100 for 28. Level 100 has a target,
// but 200, 300 and 1000 have none, and neither have 0 or negative levels.
TEST(Valores, GoalsOfTheTableAndPastIt) {
  struct Caso {
    std::int64_t nivel;
    std::optional<std::int64_t> meta;
  };
  const Caso casos[] = {
      {0, std::nullopt},   {-3, std::nullopt}, {1, 3000},      {9, 3},          {87, 930000},
      {92, 960000},        {100, 28},          {101, 103000},  {110, 20},       {111, 112000},
      {121, 116500},       {187, 1180000},     {190, 36},      {199, 17},       {200, std::nullopt},
      {201, 206000},       {290, 72},          {300, std::nullopt}, {999, 153}, {1000, std::nullopt},
      {1001, 1030000},
  };
  for (const auto& c : casos) EXPECT_EQ(valor(c.nivel), c.meta) << "level " << c.nivel;
}

// Entries count from 1 and are compared ten apart, 11 with 1 and at the end 100 with 90.
// Neighbours inside a block follow no such order.
TEST(Valores, NoPositionFallsFromOneBlockToTheNext) {
  for (int posicion = 1; posicion <= 10; ++posicion)
    for (int bloque = 1; bloque < 10; ++bloque)
      EXPECT_GE(kTabla[bloque * 10 + posicion], kTabla[(bloque - 1) * 10 + posicion]) << "entry " << bloque * 10 + posicion;
}

}  // namespace
