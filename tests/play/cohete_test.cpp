// The rocket coin's column and the dragged rockets of the icon.
#include <gtest/gtest.h>

#include "poderes_fixture.hpp"
#include "play/model/poderes/tablas.hpp"

namespace tovik::play {
namespace {
using namespace testing;

TEST(Cohetes, ARocketClearsTheFirstRowWithin30Px) {
  // Rows stand 46 px apart, from 100 for row 1 to 376 for row 7. The distance must be below 30:
  // 129 is 29 from row 1 and still hits it, 130 is 30 away and falls to row 2. At 123 both rows
  // are 23 away and the first one wins.
  struct Caso {
    int y;
    std::optional<int> fila;
  } casos[] = {{100, 1}, {123, 1}, {129, 1}, {130, 2}, {146, 2}, {71, 1}, {70, {}},
               {69, {}}, {376, 7}, {405, 7}, {406, {}}, {-300, {}}, {238, 4}};
  for (const Caso& k : casos) EXPECT_EQ(especiales::filaCohete(k.y), k.fila) << "y " << k.y;
}

TEST(Cohetes, DraggedRocketsClearTheirRowsOnceWhenTheyFly) {
  struct Caso {
    int nivel;
    std::vector<std::pair<int, int>> arrastres;  // rocket, height
    std::set<int> filas;
  } casos[] = {
      {1, {}, {1, 2}},                       // left where they stand: rows 1 and 2
      {1, {{1, 123}, {2, 100}}, {1}},        // both in row 1: cleared once
      {1, {{1, 500}, {2, 40}}, {}},          // out of reach
      {5, {}, {1, 2, 3, 4, 5, 6, 7}},        // seven rockets
      {3, {{1, 376}, {4, 330}}, {2, 3, 6, 7}},
  };
  for (const Caso& k : casos) {
    Banco b(Banco::con({{3, k.nivel}}));
    b.juega();
    b.esp->ponLleno(3, 10);
    ASSERT_TRUE(b.esp->tocaEspecial(especiales::COHETE));
    const auto t0 = b.ronda().ahora();
    EXPECT_EQ(b.esp->cohetes().alturas().size(), std::size_t(especiales::kCohetes[std::size_t(k.nivel)]));
    // Rockets not dragged keep their own row: at level 3, rocket 1 goes to row 7 and rocket 4 to
    // row 6, while 2 and 3 stay in rows 2 and 3.
    for (auto [i, y] : k.arrastres) b.esp->arrastraCohete(i, y);
    b.avanza(5000);
    EXPECT_FALSE(b.estado().especialactivo);  // released as they take off
    EXPECT_EQ(b.esp->cohetes().cuenta(), 0);
    EXPECT_TRUE(b.limpiadas(t0).empty());
    // The clears come after the take-off, so they are looked for 370 ms later.
    b.avanza(370);
    std::set<std::pair<int, int>> esperado;
    for (int f : k.filas)
      for (int c = 1; c <= 7; ++c) esperado.insert({c, f});
    EXPECT_EQ(comoConjunto(b.limpiadas(t0)), esperado) << "level " << k.nivel;
    // The set above hides repeats; the plain count shows a cell cleared twice.
    EXPECT_EQ(b.limpiadas(t0).size(), esperado.size());  // no cell twice
  }
}

TEST(Cohetes, ARocketCoinClearsItsColumnAndWipesPlacedRockets) {
  Banco b(Banco::con({{3, 2}}));
  b.juega();
  b.esp->ponLleno(3, 10);
  ASSERT_TRUE(b.esp->tocaEspecial(especiales::COHETE));
  b.avanza(1000);
  // The rocket coin goes off while the placed rockets still wait for their flight.
  b.at(5, 5).especial = 3;
  const auto t1 = b.ronda().ahora();
  b.ronda().recogeMoneda(5, 5);
  std::set<std::pair<int, int>> columna;
  for (int r = 1; r <= 7; ++r) columna.insert({5, r});
  EXPECT_EQ(comoConjunto(b.limpiadas(t1)), columna);
  b.avanza(270);
  EXPECT_TRUE(b.esp->cohetes().alturas().empty());  // the rockets layer went with the missile
  // The window opens 2270 ms after the icon's tap and runs to 6270, so it spans the 5000 to 5370
  // ms in which the wiped rockets would have flown and cleared.
  const auto t2 = b.ronda().ahora() + 1000;
  b.avanza(5000);
  for (const Event& e : b.ronda().eventos())
    if (e.kind == EventKind::CoinCleared && e.t >= t2) ADD_FAILURE() << "cleared " << e.c << "," << e.r;
  EXPECT_FALSE(b.estado().especialactivo);
}

}  // namespace
}  // namespace tovik::play
