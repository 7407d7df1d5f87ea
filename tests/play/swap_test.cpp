/*
 * Checks a swap of two neighbouring coins, by tap, by drag or by a direct call to cambiaMonedas. A
 * swap runs on simulated time: the coins change places 70 ms after the touch, then either their
 * lines are cleared and paid or the pair goes back and is released later. Each test therefore
 * paints a board, makes the move and advances the round to just before or just after a step. Cells
 * are written as column, then row, both counted from 1.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board_fixture.hpp"

namespace tovik::play {
namespace {

using testing::Mesa;

// Sorts by column and then row, because the comparison is about which cells were cleared and not
// about the order of clearing.
std::vector<Celda> ordenadas(std::vector<Celda> v) {
  std::sort(v.begin(), v.end(), [](Celda a, Celda b) { return a.c != b.c ? a.c < b.c : a.r < b.r; });
  return v;
}

// One board with one move on it. The strings are rows from the top, so the fourth character of the
// fourth string is cell {4, 4}; sel is touched first and otra second.
struct CasoCambio {
  const char* caso;
  std::vector<std::string> tablero;
  Celda sel, otra;
  std::vector<Celda> limpiadas;
  // Sums to 75 for each 7, 50 for each 6 and 150 for each police coin, plus 1500 for a double
  // line. A corner shared by two lines is paid once: the crossing case clears five 7s for 375.
  long long dinero;
  int combosX2;
};

// The table's runs are registered under Casos/Cambio, so the plain tests below can use the name
// Cambio without this fixture.
class Cambio : public ::testing::TestWithParam<CasoCambio> {};

TEST_P(Cambio, ClearsEveryCoinOfTheLinesItMakesAndPaysOnce) {
  const CasoCambio& k = GetParam();
  Mesa m;
  m.pinta(k.tablero);
  m.cambia(k.sel.c, k.sel.r, k.otra.c, k.otra.r);
  m->advance(69);
  EXPECT_TRUE(m.limpiadas().empty());
  m->advance(1);  // the exchange and the test happen 70 ms after the touch
  EXPECT_EQ(ordenadas(m.limpiadas()), ordenadas(k.limpiadas)) << k.caso;
  EXPECT_EQ(m->estado().dineroronda, k.dinero) << k.caso;
  // The bonus needs both swapped coins to complete a line. One coin completing a row and a column
  // at once, as in the crossing case, earns none.
  EXPECT_EQ(m.eventos(EventKind::ComboX2), k.combosX2) << k.caso;
  for (Celda x : {k.sel, k.otra}) {
    const Moneda& c = m->tablero().at(x.c, x.r);
    EXPECT_EQ(c.cambio, 0);
    EXPECT_TRUE(c.efecto || c.ready == 0) << k.caso << ": a swapped cell is neither cleared nor released";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Cambio,
    ::testing::Values(
        CasoCambio{"line of three at the partner's cell",
                   {".......", ".......", ".......", ".7747..", ".......", ".......", "......."},
                   {5, 4}, {4, 4}, {{2, 4}, {3, 4}, {4, 4}}, 225, 0},
        CasoCambio{"two each side make five",
                   {".......", ".......", "..7....", "77477..", ".......", ".......", "......."},
                   {3, 3}, {3, 4}, {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}, 375, 0},
        CasoCambio{"a line and a crossing line, no bonus",
                   {".......", ".......", ".......", ".7477..", "..7....", "..7....", "......."},
                   {2, 4}, {3, 4}, {{3, 4}, {4, 4}, {5, 4}, {3, 5}, {3, 6}}, 375, 0},
        CasoCambio{"both cells complete lines: double-line bonus once",
                   {".......", ".......", ".......", "...76..", "...67..", "...67..", "......."},
                   {4, 4}, {5, 4}, {{4, 4}, {4, 5}, {4, 6}, {5, 4}, {5, 5}, {5, 6}}, 150 + 225 + 1500, 1},
        CasoCambio{"three police brought into line",
                   {".......", ".......", ".......", ".......", ".......", ".......", "PP4P..."},
                   {4, 7}, {3, 7}, {{1, 7}, {2, 7}, {3, 7}}, 450, 0},
        CasoCambio{"a coin moved down between one coin and a pair makes four",
                   {".......", ".......", ".......", ".......", "...7...", "..7.77.", "......."},
                   {4, 5}, {4, 6}, {{3, 6}, {4, 6}, {5, 6}, {6, 6}}, 300, 0}));

TEST(Cambio, AFailedSwapGoesBackAfterAbout310msAndReleasesBoth) {
  Mesa m;
  m.pinta({".......", ".......", ".......", "...74..", ".......", ".......", "......."});
  m->tablero().at(4, 4).look = Look::Cambiante;
  m.cambia(4, 4, 5, 4);
  m->advance(70);
  EXPECT_EQ(m->tablero().at(4, 4).tipo, 4);  // exchanged, no line
  // Both cells stay held while the failed pair waits to go back, so no other move can take them.
  EXPECT_EQ(m->tablero().at(4, 4).ready, 1);
  // Reaches 239 ms, one short of the return at 240.
  m->advance(169);
  EXPECT_EQ(m->tablero().at(4, 4).tipo, 4);
  m->advance(1);  // 70 + 100 + 70: back
  EXPECT_EQ(m->tablero().at(4, 4).tipo, 7);
  EXPECT_EQ(m->tablero().at(5, 4).tipo, 4);
  EXPECT_EQ(m->tablero().at(4, 4).ready, 0);
  EXPECT_EQ(m->tablero().at(5, 4).ready, 0);
  EXPECT_EQ(m->tablero().at(4, 4).look, Look::Plana);  // a colour-changing coin ends plain
  // The colours are back and ready is 0 at 240 ms, yet the cell counts as busy until 240 + 70 =
  // 310 ms.
  EXPECT_FALSE(m->enReposo(4, 4));
  m->advance(70);
  EXPECT_TRUE(m->enReposo(4, 4));
  EXPECT_TRUE(m.limpiadas().empty());
  // One for the way out and one for the way back.
  EXPECT_EQ(m.eventos(EventKind::SwapOut), 2);
}

TEST(Cambio, DragOntoACandidateSwapsAndOtherCellsDoNothing) {
  Mesa m;
  m.pinta({".......", ".......", ".......", ".7747..", ".......", ".......", "......."});
  m.toca(5, 4);
  m.toca(6, 6, Fase::moved);  // not a neighbour
  EXPECT_EQ(m.eventos(EventKind::SwapOut), 0);
  m.toca(4, 4, Fase::moved);
  EXPECT_EQ(m.eventos(EventKind::SwapOut), 1);
  m->advance(70);
  EXPECT_EQ(m.limpiadas().size(), 3u);
}

TEST(Cambio, TouchesOnABusyColumnChangeNothingButTheMarkerStillShows) {
  Mesa m;
  m.pinta({".......", ".......", ".......", ".......", ".......", ".......", "......."});
  m.toca(2, 2);
  // Clearing the bottom coin occupies the whole of column 3, so the touch on its top cell, six
  // rows up, is refused too.
  m->recogeMoneda(3, 7);
  m->advance(30);
  ASSERT_TRUE(m->estado().columnaocupada[3]);
  m.toca(3, 1);
  EXPECT_EQ(*m->estado().monedaseleccionada, (Celda{2, 2}));
  EXPECT_EQ(m->eventos().back().kind, EventKind::MarkerShown);
}

TEST(Cambio, NoTouchIsTakenAfterTimeUpButASwapUnderWayStillEnds) {
  Mesa m;
  m.pinta({".......", ".......", ".......", ".7747..", ".......", ".......", "......."});
  m.cambia(5, 4, 4, 4);
  // Set after both touches but before the 70 ms exchange, so the swap is still under way when time
  // runs out.
  m->estado().finronda = true;
  m.toca(1, 1);
  EXPECT_EQ(*m->estado().monedaseleccionada, (Celda{5, 4}));
  m->advance(70);
  EXPECT_EQ(m.limpiadas().size(), 3u);
}

TEST(Cambio, ASwapFromASelectionThatHasSinceBeenClearedIsRefused) {
  Mesa m;
  m.pinta({".......", ".......", ".......", ".7747..", ".......", ".......", "......."});
  m.toca(5, 4);
  // The selection still points at (5, 4) although its coin is gone. The next touch must then count
  // as a new selection and not as the partner of the old one.
  m->recogeMoneda(5, 4);
  m.toca(4, 4);
  EXPECT_EQ(m.eventos(EventKind::SwapOut), 0);
  EXPECT_EQ(*m->estado().monedaseleccionada, (Celda{4, 4}));
}

}  // namespace
}  // namespace tovik::play

namespace tovik::play {
namespace {

TEST(Cambio, AMoveNotMadeByTouchNeedsTwoIdleNeighbours) {
  testing::Mesa m;
  m.pinta({".......", ".......", ".......", ".7747..", "....B..", ".......", "......."});
  EXPECT_FALSE(m->cambiaMonedas({5, 4}, {3, 4}));  // not neighbours
  EXPECT_FALSE(m->cambiaMonedas({5, 4}, {5, 5}));  // a stone
  // The second call runs only if the first has started a swap, and by then (5, 4) is taken.
  EXPECT_FALSE(m->cambiaMonedas({5, 4}, {5, 3}) && m->cambiaMonedas({5, 4}, {4, 4}));  // held by the first
  // Lets that first swap go back, which returns the 7 to (5, 4) for the line made below.
  m.asienta();
  EXPECT_TRUE(m->cambiaMonedas({5, 4}, {4, 4}));
  m->advance(70);
  EXPECT_EQ(m.limpiadas().size(), 3u);
}

}  // namespace
}  // namespace tovik::play
