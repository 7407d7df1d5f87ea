/*
 * Builds rounds from level rows, some broken on purpose, and checks the board each one starts
 * with. The parameterised suite damages a plain row in one way per case and expects the round to
 * take the spare row given as its second argument. The later tests feed valid rows and read cells,
 * events and counters back. Each test seeds its own random source or uses the shared fixture, and
 * creation carries on in the round's own time, so what is seen depends on how far the clock was
 * advanced.
 */
#include <gtest/gtest.h>

#include "board_fixture.hpp"

namespace tovik::play {
namespace {

using testing::ajustesPlanos;

// The suite reads mode 2 and the six colours back from the round, and six is also the highest coin
// type it accepts on the board.
FilaNivel respaldo() {
  FilaNivel f;
  f.modo = 2;
  f.target = 350;
  f.vcolores = 6;
  return f;
}

struct Rechazo {
  // Shown in failure messages only. The texts hold spaces, which gtest does not accept in test
  // names, so the cases are named by index instead.
  const char* caso;
  // A plain function pointer, so the lambda of each case must capture nothing. It edits the row in
  // place.
  void (*estropea)(FilaNivel&);
};

class NivelRechazado : public ::testing::TestWithParam<Rechazo> {};

TEST_P(NivelRechazado, PlaysTheBuiltInRowAndSaysWhy) {
  AjustesNivel a = ajustesPlanos();
  GetParam().estropea(a.fila);
  Random rng(3);
  Ronda ronda(a, respaldo(), rng);
  ASSERT_EQ(ronda.avisos().size(), 1u) << GetParam().caso;
  // The rejection has to come before any other event, including the placing of the first coin.
  EXPECT_EQ(ronda.eventos().front().kind, EventKind::LevelRejected);
  EXPECT_EQ(ronda.ajustes().fila.vcolores, 6);
  EXPECT_EQ(ronda.ajustes().fila.modo, 2);
  // The spare row asks for no police, so a count other than 0 would mean that part of the damaged
  // row had been used.
  EXPECT_EQ(ronda.estado().totalpolicias, 0);
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 7; ++r) {
      EXPECT_GE(ronda.tablero().at(c, r).tipo, 1);
      EXPECT_LE(ronda.tablero().at(c, r).tipo, 6);
    }
}

// Stones and police are flat lists of pairs, row first and then column: {4, 2, 4, 3, 4, 4} is row
// 4, columns 2 to 4. dificultad[3] is the number of stones and policia the number of police, so a
// count of 2 with only {1, 1} listed runs past the end.
INSTANTIATE_TEST_SUITE_P(
    Filas, NivelRechazado,
    ::testing::Values(
        Rechazo{"one colour", [](FilaNivel& f) { f.vcolores = 1; }},
        Rechazo{"eight colours", [](FilaNivel& f) { f.vcolores = 8; }},
        Rechazo{"stone row 0", [](FilaNivel& f) { f.dificultad[3] = 1, f.piedras = {0, 3}; }},
        Rechazo{"stone column 8", [](FilaNivel& f) { f.dificultad[3] = 1, f.piedras = {3, 8}; }},
        Rechazo{"police row 8", [](FilaNivel& f) { f.policia = 1, f.limitepolicia = {8, 1}; }},
        Rechazo{"police count beyond list", [](FilaNivel& f) { f.policia = 2, f.limitepolicia = {1, 1}; }},
        Rechazo{"three police in a row", [](FilaNivel& f) { f.policia = 3, f.limitepolicia = {4, 2, 4, 3, 4, 4}; }},
        Rechazo{"three police in a column", [](FilaNivel& f) { f.policia = 3, f.limitepolicia = {5, 7, 6, 7, 7, 7}; }},
        Rechazo{"police on a stone", [](FilaNivel& f) {
                  f.dificultad[3] = 1, f.piedras = {2, 2}, f.policia = 1, f.limitepolicia = {2, 2};
                }},
        Rechazo{"mode 5", [](FilaNivel& f) { f.modo = 5; }}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Creacion, PlainLevelGivesFortyNinePlainCoinsAndNoLine) {
  // Many seeds, because a single board could be free of lines by luck.
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Random rng(seed);
    Ronda ronda(ajustesPlanos(), FilaNivel{}, rng);
    ronda.advance(5000);
    EXPECT_TRUE(ronda.revisaTableroS().empty()) << seed;
    EXPECT_TRUE(ronda.avisos().empty());
    for (int c = 1; c <= 7; ++c)
      for (int r = 1; r <= 7; ++r) {
        EXPECT_EQ(ronda.tablero().at(c, r).look, Look::Plana);
        EXPECT_LE(ronda.tablero().at(c, r).tipo, 7);
      }
    // The border is three cells deep, -2 to 0 and 8 to 10. A look three cells away from any coin
    // therefore still lands on a sentinel.
    EXPECT_EQ(ronda.tablero().at(0, 4).tipo, kCentinela);
    EXPECT_EQ(ronda.tablero().at(-2, -2).tipo, kCentinela);
    EXPECT_EQ(ronda.tablero().at(10, 10).tipo, kCentinela);
  }
}

TEST(Creacion, ColourChangingBudgetIsSpentInReadingOrder) {
  AjustesNivel a = ajustesPlanos();
  a.fila.dificultad[2] = 10;
  Random rng(11);
  Ronda ronda(a, FilaNivel{}, rng);
  // Before the re-roll scan has a chance to paint any of them plain.
  int cambiantes = 0, ultimo = 0, placed = 0;
  // Counted from the events and not from the board, since the events keep the look each coin was
  // first placed with.
  for (const Event& e : ronda.eventos())
    if (e.kind == EventKind::CoinPlaced && e.b == int(Look::Cambiante)) {
      ++cambiantes;
      // Position in reading order, from 1 to 49: row 2, column 3 gives (2 - 1) * 7 + 3 = 10.
      ultimo = std::max(ultimo, (e.r - 1) * 7 + e.c);
    }
  for (const Event& e : ronda.eventos()) placed += e.kind == EventKind::CoinPlaced;
  EXPECT_EQ(placed, 49);
  EXPECT_EQ(cambiantes, 10);
  // Ten were allowed and ten placed, so the budget left in the state is 0.
  EXPECT_EQ(ronda.estado().TOTALMULTICOLOR, 0);
  EXPECT_LT(ultimo, 49);  // ten one-in-three draws end well before the last cell
}

TEST(Creacion, StonesAndPoliceTakeTheirCellsAndStonesNeverLineUp) {
  AjustesNivel a = ajustesPlanos();
  a.fila.dificultad[3] = 9;
  // Nine pairs that fill the square of rows 3 to 5 and columns 3 to 5.
  a.fila.piedras = {3, 3, 3, 4, 3, 5, 4, 3, 4, 4, 4, 5, 5, 3, 5, 4, 5, 5};
  a.fila.policia = 2;
  a.fila.limitepolicia = {1, 1, 7, 6};
  Random rng(5);
  Ronda ronda(a, FilaNivel{}, rng);
  ronda.advance(5000);
  for (int c = 3; c <= 5; ++c)
    for (int r = 3; r <= 5; ++r) EXPECT_EQ(ronda.tablero().at(c, r).tipo, kBloque);
  EXPECT_TRUE(ronda.tablero().at(1, 1).esPolicia());
  // The list has the row first but at() takes the column first, so the pair {7, 6} is read as
  // at(6, 7).
  EXPECT_TRUE(ronda.tablero().at(6, 7).esPolicia());
  EXPECT_EQ(ronda.tablero().at(6, 7).tipo, kPolicia);
  EXPECT_EQ(ronda.estado().totalpolicias, 2);
  EXPECT_EQ(ronda.estado().barajes, 5);
  // The stone square holds three equal cells in every direction, yet the scan must not report it
  // as a line.
  EXPECT_TRUE(ronda.revisaTableroS().empty());
}

TEST(Creacion, TheBoardWaitsAboveUntilItDropsInAndTakesTouchesWhileFalling) {
  testing::Mesa m;
  EXPECT_TRUE(m->estado().tablerodetenido);
  m.toca(4, 4);
  // While the board is still held, a touch selects nothing; the same touch works once entraTablero
  // has let it go.
  EXPECT_FALSE(m->estado().monedaseleccionada);
  m->entraTablero();
  EXPECT_FALSE(m->enReposo(4, 4));
  m.toca(4, 4);
  ASSERT_TRUE(m->estado().monedaseleccionada);
  EXPECT_EQ(*m->estado().monedaseleccionada, (Celda{4, 4}));
  EXPECT_EQ(m.eventos(EventKind::MarkerShown), 0);  // a falling coin gets no marker
  m->advance(600);
  EXPECT_TRUE(m->enReposo(4, 4));
}

}  // namespace
}  // namespace tovik::play
