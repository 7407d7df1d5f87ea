// Rising water: its level, its drift and when it blocks touches.
#include <gtest/gtest.h>

#include "reloj_partida.hpp"

namespace tovik::play {
namespace {

using testing::Juego;

AjustesNivel mojado() {
  AjustesNivel a = testing::ajustesPlanos();
  a.fila.agua = 1;
  return a;
}

TEST(Agua, RisesOnlyWhileThePlayRuns) {
  Juego j(mojado());
  // Stopping one millisecond short of the initial wait shows that no step comes early. The next
  // 1000 ms then hold four steps of 0.006, which is one per 250 ms.
  j->advance(j->esperaInicial() - 1);
  EXPECT_DOUBLE_EQ(j.e().agr, 0.96);  // the board was not live yet
  j->advance(1000);
  EXPECT_NEAR(j.e().agr, 0.96 - 4 * 0.006, 1e-9);
  j.e().tablerodetenido = true;
  j->advance(5000);
  EXPECT_NEAR(j.e().agr, 0.96 - 4 * 0.006, 1e-9);
  j.e().tablerodetenido = false;
  j.e().especialactivo = true;
  j->advance(5000);
  EXPECT_NEAR(j.e().agr, 0.96 - 4 * 0.006, 1e-9);
}

TEST(Agua, StopsRisingAtItsBoundAndFallsBackWhenThePenaltyTakesCoins) {
  Juego j(mojado());
  j.hastaArranque();
  // The start sits just before the bound: one step gives -0.161, and the other steps that 1000 ms
  // would allow must change nothing.
  j.e().agr = -0.155;
  j->advance(1000);
  EXPECT_NEAR(j.e().agr, -0.161, 1e-9);  // one more step, then it stands
  j.e().monedasronda = 10;
  j->advance(250);
  // The coin count drops from 10 to 4 as a penalty would make it, and the level goes back up by
  // 0.020 in the next 500 ms.
  j.e().monedasronda = 4;
  j->advance(500);
  EXPECT_NEAR(j.e().agr, -0.141, 1e-9);
}

TEST(Agua, ScaleNeverReachesZeroOrBelow) {
  for (double agr : {0.5, 0.96, 1.0, 1.05, 1.1}) {
    Juego j(mojado());
    j.e().agr = agr;
    j.e().tablerodetenido = true;  // the level stands; the drift goes on
    j->advance(20000);
    const auto d = j.todos(Suceso::AguaDeriva);
    ASSERT_EQ(d.size(), 100u);
    for (const auto& s : d) {
      EXPECT_GT(s.a, 0) << agr;
      EXPECT_GE(s.valor, 900);
      EXPECT_LE(s.valor, 1150);
    }
    EXPECT_GT(j->aguaEscalaY(), 0);
  }
}

TEST(Agua, ShowsAfterItsEntryAndSoundsEveryFourSeconds) {
  Juego j(mojado());
  EXPECT_EQ(j.cuantos(Suceso::AguaPrepara), 1);
  j->advance(8199);
  EXPECT_FALSE(j->aguaVisible());
  EXPECT_EQ(j.cuando(Suceso::AguaEntra), 1200);
  j->advance(1);
  EXPECT_TRUE(j->aguaVisible());
  // The sum is 3800 ms, which brings the clock to 12000; sounds at 4000, 8000 and 12000 make the
  // three.
  j->advance(4000 - 8200 + 8000);
  ASSERT_EQ(j.cuantos(Suceso::AguaSonido), 3);
  EXPECT_EQ(j.todos(Suceso::AguaSonido)[0].t, 4000);

  Juego seco;
  seco->advance(20000);
  // Counts cannot be negative, so a sum of zero proves both are zero.
  EXPECT_EQ(seco.cuantos(Suceso::AguaPrepara) + seco.cuantos(Suceso::AguaDeriva), 0);
}

}  // namespace
}  // namespace tovik::play
