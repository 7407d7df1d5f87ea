/*
 * Checks how lines are found, cleared and refilled on boards painted from text. revisaTableroS
 * only lists lines, revisaTablero clears them, and recogeMoneda asks for a single cell. In the
 * timed cases a clear locks its column at 25 ms, starts the collapse at 100 and lands the column
 * at 350, where the board is scanned again unless the round is paused. The tests step to one
 * millisecond before such a moment and then onto it, so their numbers depend on those delays.
 */
#include <gtest/gtest.h>

#include "board_fixture.hpp"

namespace tovik::play {
namespace {

using testing::Mesa;

// tablero holds rows from top to bottom, one character per column. primeras holds column, row
// pairs, so the last two cells of a line are not listed: 4, 7 stands for columns 4 to 6 of row 7.
struct CasoScan {
  const char* caso;
  std::vector<std::string> tablero;
  std::vector<Celda> primeras;
};

class Scan : public ::testing::TestWithParam<CasoScan> {};

TEST_P(Scan, ListsTheFirstCellOfEveryLineVerticalsFirst) {
  Mesa m;
  m.pinta(GetParam().tablero);
  // Vectors are compared in order, so this also fixes that vertical lines come before horizontal
  // ones, even when they share a cell as in the cross.
  EXPECT_EQ(m->revisaTableroS(), GetParam().primeras) << GetParam().caso;
  EXPECT_TRUE(m.limpiadas().empty());  // mode S changes nothing
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Scan,
    ::testing::Values(
        CasoScan{"none", {".......", ".......", ".......", ".......", ".......", ".......", "......."}, {}},
        CasoScan{"one vertical", {".......", ".......", ".5.....", ".5.....", ".5.....", ".......", "......."}, {{2, 3}}},
        CasoScan{"four in a row are two lines",
                 {".......", ".......", ".......", ".......", ".......", ".......", "...6666"}, {{4, 7}, {5, 7}}},
        CasoScan{"cross: vertical first, then horizontal",
                 {"4......", "4......", "444....", ".......", ".......", ".......", "......."}, {{1, 1}, {1, 3}}},
        CasoScan{"stones never line up", {".......", ".......", ".......", "..BBB..", ".......", ".......", "......."}, {}},
        CasoScan{"police line up", {"......P", "......P", "......P", ".......", ".......", ".......", "......."}, {{7, 1}}}));

// Each of the three columns has three coins above the gap, hence 9 slides and 3 new coins. ready
// rises from 49 to 52 with the three clears and is back at 49 when the collapse starts.
TEST(Limpieza, ALineInRowFourSlidesThreeColumnsAndDropsOneNewCoinEach) {
  Mesa m;
  m.pinta({".......", ".......", ".......", "..555..", ".......", ".......", "......."});
  int arriba[8];
  // Row 3 is noted before the clear because those coins must end up in row 4. The array is indexed
  // by column, and only 3 to 5 are filled.
  for (int c = 3; c <= 5; ++c) arriba[c] = m->tablero().at(c, 3).tipo;
  const auto t0 = m->ahora();
  m->revisaTablero();
  EXPECT_EQ(m.limpiadas().size(), 3u);
  EXPECT_EQ(m->estado().ready, 52);
  EXPECT_EQ(m->tablero().at(3, 4).ready, 1);
  m->advance(24);
  EXPECT_EQ(m->tablero().at(3, 4).estatus, 0);
  EXPECT_FALSE(m->estado().columnaocupada[3]);
  m->advance(1);
  EXPECT_EQ(m->tablero().at(3, 4).estatus, 1);
  EXPECT_TRUE(m->estado().columnaocupada[3]);
  m->advance(75);  // 100 ms: collapse starts, the scene's count is back
  EXPECT_EQ(m->estado().ready, 49);
  int deslizadas = 0, nuevas = 0;
  for (const Event& e : m->eventos()) {
    if (e.kind == EventKind::CoinSlid) {
      ++deslizadas;
      EXPECT_EQ(e.r2, e.r + 1);
      EXPECT_EQ(e.delay + e.ms, 190);  // arrives 290 ms after the clear
    }
    if (e.kind == EventKind::CoinSpawned) {
      ++nuevas;
      EXPECT_EQ(e.r, 1);
      EXPECT_EQ(e.delay + e.ms, 250);  // arrives 350 ms after the clear
    }
  }
  EXPECT_EQ(deslizadas, 9);
  EXPECT_EQ(nuevas, 3);
  // Now at 349 ms. The slid coins arrived at 290 but stay in efecto, because the column waits for
  // its new coin, due at 350.
  m->advance(249);
  EXPECT_TRUE(m->estado().columnaocupada[4]);
  EXPECT_TRUE(m->tablero().at(4, 4).efecto);  // the whole column lands as one batch
  m->advance(1);
  EXPECT_EQ(m->ahora() - t0, 350);
  EXPECT_FALSE(m->estado().columnaocupada[4]);
  EXPECT_EQ(m.eventos(EventKind::ColumnUnlocked), 3);
  for (int c = 3; c <= 5; ++c) {
    EXPECT_EQ(m->tablero().at(c, 4).tipo, arriba[c]);
    EXPECT_FALSE(m->tablero().at(c, 4).efecto);
    EXPECT_EQ(m->tablero().at(c, 4).ready, 0);
  }
  EXPECT_TRUE(m->tableroAsentado());
}

// Nothing lies above rows 1 to 3, so there is no coin to slide and the whole gap is filled from
// outside.
TEST(Limpieza, AVerticalLineAtTheTopIsRefilledByThreeNewCoins) {
  Mesa m;
  m.pinta({"..6....", "..6....", "..6....", ".......", ".......", ".......", "......."});
  m->revisaTablero();
  m->advance(100);
  EXPECT_EQ(m.eventos(EventKind::CoinSpawned), 3);
  EXPECT_EQ(m.eventos(EventKind::CoinSlid), 0);
}

TEST(Limpieza, LandingScansTheBoardAndMakesTheCascade) {
  Mesa m;
  // Clearing (1,4) brings the 7 of (1,3) down beside the pair in row 4.
  m.pinta({".......", ".......", "7......", "477....", ".......", ".......", "......."});
  m->recogeMoneda(1, 4);
  m->advance(349);
  EXPECT_EQ(m.limpiadas().size(), 1u);
  m->advance(1);
  // The single coin plus the three 7s now side by side in row 4.
  EXPECT_EQ(m.limpiadas().size(), 4u);
}

// The collapse goes on during the pause, so the line forms and mode S can see it, but it stays on
// the board. The resume clears it at once, with no time advanced.
TEST(Limpieza, PausedLandingsDoNotScanAndTheResumeDoes) {
  Mesa m;
  m.pinta({".......", ".......", "7......", "477....", ".......", ".......", "......."});
  m->recogeMoneda(1, 4);
  m->pausa();
  m->advance(1000);
  EXPECT_EQ(m.limpiadas().size(), 1u);
  EXPECT_EQ(m->revisaTableroS().size(), 1u);
  m->reanuda();
  EXPECT_EQ(m.limpiadas().size(), 4u);
}

TEST(Limpieza, RefusedRequestsLeaveNoTraceButTheWaterAndBudgetSteps) {
  Mesa m;
  m.pinta({".......", ".......", ".......", ".......", ".......", ".......", "......."});
  m->recogeMoneda(2, 2);
  const double agr = m->estado().agr;
  m->recogeMoneda(2, 2);  // already cleared
  m->recogeMoneda(0, 3);  // a sentinel
  // Past the 25 ms lock, so the next request is refused for its busy column and not for its cell.
  m->advance(30);
  m->recogeMoneda(2, 6);  // locked column
  EXPECT_EQ(m.limpiadas().size(), 1u);
  EXPECT_EQ(m->estado().monedasronda, 1);
  // The three refused requests still add 0.03 together, though they clear nothing and are not
  // counted in monedasronda.
  EXPECT_NEAR(m->estado().agr, agr + 0.03, 1e-9);
}

TEST(Limpieza, APartialLineAcrossABusyColumnLosesOnlyItsIdleCoins) {
  Mesa m;
  m.pinta({".......", ".555...", ".......", ".......", ".......", ".......", "......."});
  m->recogeMoneda(3, 7);
  // Column 3 is locked but its collapse has not begun, so the 5 in row 2 is still in place: the
  // line is found, yet that coin cannot be cleared.
  m->advance(30);
  m->revisaTablero();
  EXPECT_EQ(m.limpiadas(), (std::vector<Celda>{{3, 7}, {2, 2}, {4, 2}}));
}

TEST(Limpieza, StonesFallAndAClearedStoneIsRefilledByAnOrdinaryCoin) {
  Mesa m;
  m.pinta({".......", ".......", ".......", "B......", "B......", ".......", "......."});
  m->recogeMoneda(1, 6);
  // Requested with no time in between, before the first clear locks the column. Both gaps then
  // close in one collapse, and the stone from row 4 falls two rows.
  m->recogeMoneda(1, 5);
  m.asienta();
  EXPECT_EQ(m->estado().dineroronda, 10 + 100);  // a colour-2 coin and a stone
  EXPECT_EQ(m->tablero().at(1, 6).tipo, kBloque);  // the upper stone fell into row 6
  int piedras = 0;
  for (int r = 1; r <= 7; ++r) piedras += m->tablero().at(1, r).tipo == kBloque;
  EXPECT_EQ(piedras, 1);
}

}  // namespace
}  // namespace tovik::play
