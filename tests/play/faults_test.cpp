// The mends of the board rules: each case is a way the board used to go wrong.
#include <gtest/gtest.h>

#include "board_fixture.hpp"

namespace tovik::play {
namespace {

using testing::Mesa;

bool limpiada(const Mesa& m, Celda x) {
  for (Celda c : m.limpiadas())
    if (c == x) return true;
  return false;
}

TEST(Arreglos, CellsOfASwapAreImmuneToOtherClearsUntilItEnds) {
  Mesa m;
  // (4,4) stands in a line, as if a cascade had just made it, when the player swaps it.
  m.pinta({".......", ".......", ".......", "...56..", "...5...", "...5...", "......."});
  m.cambia(4, 4, 5, 4);
  m->advance(10);
  m->revisaTablero();   // a landing elsewhere scans the board
  m->recogeMoneda(4, 4);  // a power-up reaches the cell
  m->recogeMoneda(5, 4);
  EXPECT_TRUE(m.limpiadas().empty());
  m->advance(229);  // the swap fails and goes back at 240 ms, which scans again
  EXPECT_TRUE(m.limpiadas().empty());
  m->advance(1);
  EXPECT_TRUE(limpiada(m, {4, 4}));
  EXPECT_FALSE(limpiada(m, {5, 4}));
  m.asienta();
  EXPECT_TRUE(m->tableroAsentado());
}

TEST(Arreglos, ACollapseUnderASwapGoingBackWaitsForItAndKeepsEveryCoin) {
  Mesa m;
  m.pinta({".......", ".......", ".......", "...74..", ".......", ".......", "......."});
  std::uint32_t ids[8];
  for (int r = 1; r <= 7; ++r) ids[r] = m->tablero().at(4, r).id;
  const std::uint32_t vecino = m->tablero().at(5, 4).id;
  m.cambia(4, 4, 5, 4);
  m->advance(80);          // no line: the swap is going back
  m->recogeMoneda(4, 7);   // a clear below it in the same column
  m->advance(120);         // its collapse is due now, while the swap still holds (4,4)
  EXPECT_EQ(m.eventos(EventKind::CoinSlid), 0);
  m.asienta();
  // Column 4 slid one cell down as a whole, with the swapped coin back in its place.
  for (int r = 2; r <= 7; ++r) EXPECT_EQ(m->tablero().at(4, r).id, ids[r - 1]) << r;
  EXPECT_EQ(m->tablero().at(5, 4).id, vecino);
  EXPECT_EQ(m->tablero().at(4, 5).tipo, 7);
  EXPECT_TRUE(m->tableroAsentado());
}

TEST(Arreglos, TheDelayedPoliceClearOfARowSevenSwapTakesOnlyTheSameCoin) {
  Mesa m;
  m.pinta({".......", ".......", ".......", ".......", ".......", ".......", "..4P44."});
  m.cambia(4, 7, 3, 7);  // 4 into (4,7) makes a line; the police coin goes to (3,7)
  m->advance(70);
  ASSERT_EQ(m.eventos(EventKind::PoliceDimmed), 1);
  EXPECT_EQ(m->tablero().at(3, 7).ready, 0);
  m->advance(80);
  m->capturaPoliciasAbajo();  // the clock catches it first
  EXPECT_TRUE(limpiada(m, {3, 7}));
  m->advance(350);             // refilled from above before the delayed clear is due
  const std::uint32_t nueva = m->tablero().at(3, 7).id;
  m->advance(100);
  EXPECT_EQ(m->tablero().at(3, 7).id, nueva);
  EXPECT_EQ(m.limpiadas().size(), 4u);
  EXPECT_EQ(m->estado().totalpolicias, 0);
  EXPECT_EQ(testing::policiasEnTablero(*m), 0);
}

TEST(Arreglos, TheDelayedPoliceClearStillTakesTheCoinWhenItStayed) {
  Mesa m;
  m.pinta({".......", ".......", ".......", ".......", ".......", ".......", "..4P44."});
  m.cambia(4, 7, 3, 7);
  m->advance(569);
  EXPECT_FALSE(limpiada(m, {3, 7}));
  m->advance(1);
  EXPECT_TRUE(limpiada(m, {3, 7}));
  EXPECT_EQ(m->estado().totalpolicias, 0);
}

TEST(Arreglos, APoliceCoinMovedDownIntoRowSevenIsLeftToTheClock) {
  Mesa m;
  m.pinta({".......", ".......", ".......", ".......", ".......", "..7P7..", "...7..."});
  m.cambia(4, 6, 4, 7);
  m->advance(1000);
  EXPECT_EQ(m.eventos(EventKind::PoliceDimmed), 0);
  EXPECT_TRUE(m->tablero().at(4, 7).esPolicia());
  m->capturaPoliciasAbajo();
  EXPECT_EQ(m->estado().totalpolicias, 0);
}

}  // namespace
}  // namespace tovik::play
