// The bomb coin's blast, the big bomb's square and the paid bomb.
#include <gtest/gtest.h>

#include "poderes_fixture.hpp"
#include "play/model/poderes/tablas.hpp"

namespace tovik::play {
namespace {
using namespace testing;
using especiales::celdasBomba;

TEST(BombaMoneda, ClearsItsSideNeighboursAtLevelOneAndAllEightAbove) {
  struct Caso {
    int nivel;
    // The count leaves out the bomb's own cell, so the check below adds one. In corner (1, 1)
    // level 1 reaches (2, 1) and (1, 2), and level 2 adds the diagonal (2, 2).
    Celda celda;
    std::size_t vecinas;
  } casos[] = {{1, {1, 1}, 2}, {2, {1, 1}, 3}, {1, {4, 4}, 4}, {2, {4, 4}, 8}, {5, {7, 4}, 5}, {1, {7, 7}, 2}};
  for (const Caso& k : casos) {
    Banco b(Banco::con({{2, k.nivel}}));
    b.juega();
    b.at(k.celda.c, k.celda.r).especial = 2;
    b.ronda().recogeMoneda(k.celda.c, k.celda.r);
    const auto limpias = b.limpiadas();  // at once: the blast, before any refill
    EXPECT_EQ(limpias.size(), k.vecinas + 1) << "level " << k.nivel << " at " << k.celda.c << "," << k.celda.r;
    // The sum of the column and row distances is 1 for a side neighbour and 2 for a diagonal one,
    // so level 1 must not reach any diagonal.
    for (Celda x : limpias) EXPECT_LE(std::abs(x.c - k.celda.c) + std::abs(x.r - k.celda.r), k.nivel == 1 ? 1 : 2);
    EXPECT_EQ(b.de(Efecto::Explosion).size(), 1u);
  }
}

TEST(BombaMoneda, ChainsThroughARocketCoinItClears) {
  Banco b(Banco::con({{2, 1}, {3, 1}}));
  b.juega();
  b.at(4, 4).especial = 2;
  b.at(5, 4).especial = 3;  // its right neighbour clears column 5
  b.ronda().recogeMoneda(4, 4);
  // A set counts the rocket's cell (5, 4) once, though it is both a neighbour of the bomb and part
  // of column 5.
  const auto s = comoConjunto(b.limpiadas());
  for (int r = 1; r <= 7; ++r) EXPECT_TRUE(s.count({5, r})) << r;
  EXPECT_EQ(s.size(), 1u + 3u + 7u);  // itself, three other sides, column 5
}

TEST(BombaGrande, SquareByLevelAroundTheBomb) {
  struct Caso {
    int nivel, x, y;
    std::size_t celdas;
    int c0, c1, r0, r1;
  } casos[] = {
      {1, 160, 215, 12, 3, 5, 2, 5},  // where it enters: midway between rows 3 and 4
      {1, 160, 238, 9, 3, 5, 3, 5},   // on a cell centre: the cell and its eight neighbours
      {2, 160, 238, 25, 2, 6, 2, 6},
      {3, 160, 238, 25, 2, 6, 2, 6},
      {4, 160, 238, 49, 1, 7, 1, 7},
      {4, 25, 100, 16, 1, 4, 1, 4},
      {5, 0, 0, 49, 1, 7, 1, 7},      // the whole board wherever it is
      {1, 600, 600, 0, 0, 0, 0, 0},   // dragged off the board
  };
  for (const Caso& k : casos) {
    const auto celdas = celdasBomba(k.nivel, k.x, k.y);
    ASSERT_EQ(celdas.size(), k.celdas) << "level " << k.nivel << " at " << k.x << "," << k.y;
    for (Celda x : celdas) {
      // The bounds and the count work together: 12 cells within columns 3 to 5 and rows 2 to 5
      // fill that 3 by 4 block. For a bomb off the board the list is empty and this loop does not
      // run.
      EXPECT_TRUE(x.c >= k.c0 && x.c <= k.c1 && x.r >= k.r0 && x.r <= k.r1) << x.c << "," << x.r;
    }
  }
}

TEST(BombaGrande, IconBombBlowsWhereItWasDraggedAt3500AndHoldsTheRoundTillThen) {
  Banco b(Banco::con({{2, 1}}));
  b.juega();
  b.esp->ponLleno(2, 10);
  ASSERT_TRUE(b.esp->tocaEspecial(especiales::TNT));
  const auto t0 = b.ronda().ahora();
  EXPECT_TRUE(b.estado().especialactivo);
  EXPECT_TRUE(b.estado().NOESPECIALES);
  // The tap spends the icon at once: the fill of 10 set above already reads 1, long before the
  // blast.
  EXPECT_EQ(b.esp->lleno(2), 1);
  b.avanza(1000);
  b.esp->arrastraBomba(25, 100);  // onto cell (1, 1): it and its three neighbours
  // 1000 + 2490 puts the clock 10 ms before the blast, so the next step of 10 ms lands exactly on
  // 3500.
  b.avanza(2490);
  EXPECT_TRUE(b.limpiadas(t0).empty());
  EXPECT_TRUE(b.estado().especialactivo);
  b.avanza(10);
  EXPECT_EQ(comoConjunto(b.limpiadas(t0)), (std::set<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
  EXPECT_FALSE(b.estado().especialactivo);
  // The two flags end apart: especialactivo falls with the blast, while NOESPECIALES holds for
  // 8600 ms more, 12100 ms after the tap.
  b.avanza(8590);
  EXPECT_TRUE(b.estado().NOESPECIALES);
  b.avanza(10);
  EXPECT_FALSE(b.estado().NOESPECIALES);
}

TEST(BombaGrande, PaidBombClearsStonesAndPoliceAndUsesAPendingGift) {
  struct Caso {
    int bombas, regalo;
    bool lanza;
    std::size_t celdas;
  } casos[] = {{1, 0, true, 49}, {2, 3, true, 25}, {0, 5, false, 0}};
  for (const Caso& k : casos) {
    ConfigEspeciales cfg = configQuieta();
    cfg.bombas = k.bombas;
    // A pending gift sets the level of the paid bomb: 3 gives the 25 cells of level 3 at this
    // spot. Without a gift the blast covers all 49. With no bombs left nothing is launched and the
    // gift must stay.
    cfg.regalo[2] = k.regalo;
    Banco b(Banco::con({}), cfg);
    b.juega({"B......", ".......", ".......", "...P...", ".......", ".......", "......B"});
    b.ronda().pausa();  // the bomb of the extra-help panel ends the pause
    EXPECT_EQ(b.esp->usaBombaPagada(), k.lanza);
    EXPECT_EQ(b.esp->config().bombas, std::max(k.bombas - 1, 0));
    EXPECT_EQ(b.esp->config().regalo[2], k.lanza ? 0 : k.regalo);
    b.esp->arrastraBomba(160, 238);
    b.avanza(3500);
    const auto s = comoConjunto(b.limpiadas());
    EXPECT_EQ(s.size(), k.celdas);
    // The smaller square covers columns and rows 2 to 6, so the corner stones can be asked for
    // only when the whole board goes.
    if (k.celdas == 49) {
      EXPECT_TRUE(s.count({1, 1}) && s.count({7, 7}) && s.count({4, 4}));
    }
  }
}

}  // namespace
}  // namespace tovik::play
