// The time-up sequence and the pass test.
#include <gtest/gtest.h>

#include "reloj_partida.hpp"

namespace tovik::play {
namespace {

using testing::Juego;

// lata is the can's number plus one, so .lata = 5 is can 4. Mode 1 adds up bills: 1000 + 3000 +
// 999 = 4999 misses 5000 by one. Mode 2 adds up coins: 101 * 1.5 = 151.5 passes 151 but not 152.
// Modes 3 and 4 ignore the sums and return the pasonivel they were given, even with a target of
// 99.
TEST(PruebaPase, ModesCansAndIncome) {
  struct Caso {
    const char* nombre;
    DatosPase d;
    bool pasa;
  } casos[] = {
      {"business income alone", {.modo = 1, .target = 5000, .totalR = 5000}, true},
      {"one bill short", {.modo = 1, .target = 5000, .dineroronda = 1000, .totalR = 3000, .lujosB = 999}, false},
      {"round, income and luxury", {.modo = 1, .target = 5000, .dineroronda = 1000, .totalR = 3000, .lujosB = 1000}, true},
      {"can 4 bills bonus", {.modo = 1, .target = 1500, .lata = 5}, true},
      {"can 3 gives no bills", {.modo = 1, .target = 1, .lata = 4}, false},
      {"can 2: 101 coins count 151.5", {.modo = 2, .target = 151, .monedasronda = 101, .lata = 3}, true},
      {"can 2: the half coin is not rounded up", {.modo = 2, .target = 152, .monedasronda = 101, .lata = 3}, false},
      {"can 4 counts three times", {.modo = 2, .target = 300, .monedasronda = 100, .lata = 5}, true},
      {"can 1 adds nothing", {.modo = 2, .target = 101, .monedasronda = 100, .lata = 2}, false},
      {"can 3 adds nothing", {.modo = 2, .target = 101, .monedasronda = 100, .lata = 4}, false},
      {"coins income", {.modo = 2, .target = 100, .totalM = 60, .lujosM = 40}, true},
      {"combos keep play's word", {.modo = 3, .target = 1, .pasonivel = false}, false},
      {"streak keeps play's word", {.modo = 4, .target = 99, .pasonivel = true}, true},
  };
  for (const Caso& c : casos) EXPECT_EQ(pruebaPase(c.d), c.pasa) << c.nombre;
}

TEST(Final, FiveCallsThenTheClosingStepCancelsEverythingAndHandsOver) {
  // The business income equals the target, so the round passes without a single bill earned in
  // play.
  Juego j(testing::ajustesPlanos(1, 5000), {.totalR = 5000});
  const std::int64_t fin = j.hastaFin();
  j->advance(5000);
  const auto llamadas = j.todos(Suceso::Final);
  ASSERT_EQ(llamadas.size(), 5u);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(llamadas[std::size_t(k)].a, k);
    // Calls come at 0, 700, 1400, 2100 and 2800 ms after the end, the last together with
    // FinalQuinta.
    EXPECT_EQ(llamadas[std::size_t(k)].t, fin + 700 * k);
  }
  EXPECT_EQ(j.cuando(Suceso::FinalQuinta), fin + 2800);
  ASSERT_EQ(j.cuantos(Suceso::Decision), 1);
  // The decision falls 800 ms after the fifth call.
  EXPECT_EQ(*j.cuando(Suceso::Decision), fin + 3600);
  EXPECT_EQ(j.todos(Suceso::Decision)[0].a, 1);  // passed on business income alone
  EXPECT_TRUE(j.e().pasonivel);
  EXPECT_EQ(j->ronda().programador().pending(), 0u);  // nothing timed is left
  // A full minute more must add no event, which shows that the sequence does not start again.
  const auto antes = j->sucesos().size();
  j->advance(60000);
  EXPECT_EQ(j->sucesos().size(), antes);
}

TEST(Final, PassTestUsesTheRoundsOwnValues) {
  struct Caso {
    int modo, lata;
    std::int64_t target, dinero, monedas;
    bool pasa;
  } casos[] = {{1, 2, 5000, 5000, 0, true}, {1, 2, 5001, 5000, 0, false}, {2, 3, 151, 0, 101, true}};
  for (const Caso& c : casos) {
    Juego j(testing::ajustesPlanos(c.modo, int(c.target)), {.lata = c.lata});
    j.hastaArranque();
    // Written into the state of the running round, so the verdict has to come from there and not
    // from the entry data.
    j.e().dineroronda = c.dinero;
    j.e().monedasronda = c.monedas;
    j.hastaFin();
    // Long enough to pass the decision, which comes 3600 ms after the end.
    j->advance(4000);
    EXPECT_EQ(j.e().pasonivel, c.pasa) << c.modo << " " << c.target;
  }
}

TEST(Final, TargetTextIsTheTopBarsInTheRoundsLanguage) {
  AjustesNivel a = testing::ajustesPlanos(2, 300);
  a.idioma = 2;
  Juego j(a);
  // Looks for one fragment only, so the rest of the wording and the number format stay free.
  EXPECT_NE(j->textoObjetivo().find("TCOINS"), std::string::npos) << j->textoObjetivo();
}

}  // namespace
}  // namespace tovik::play
