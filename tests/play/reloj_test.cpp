// The start of a round and its clock, on the model's scheduler.
#include <gtest/gtest.h>

#include "reloj_partida.hpp"

namespace tovik::play {
namespace {

using testing::Juego;

// A round starts at 61 seconds; ex7 adds 7 and lata 4 adds 10, so both together give 61 + 10 + 7 =
// 78. The other lata values in the table leave the start alone.
TEST(RelojInicio, StartTimeByCanAndBoughtSeconds) {
  struct Caso {
    int lata;
    bool ex7;
    int inicio;
  } casos[] = {{2, false, 61}, {2, true, 68}, {3, false, 61}, {3, true, 68}, {4, false, 71},
               {4, true, 78},  {5, false, 61}, {6, true, 68}, {7, false, 61}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << "lata " << c.lata << " ex7 " << c.ex7);
    Juego j(testing::ajustesPlanos(), {.lata = c.lata, .ex7 = c.ex7});
    j.hastaArranque();
    ASSERT_EQ(j.cuantos(Suceso::Arranque), 1);
    EXPECT_EQ(j.todos(Suceso::Arranque)[0].a, c.inicio);
    EXPECT_EQ(j.cuantos(Suceso::MasDiez), c.lata == 4 ? 1 : 0);
    EXPECT_EQ(j.cuantos(Suceso::Reloj), 0);  // "60" until the first tick
    j->advance(1000);
    ASSERT_EQ(j.cuantos(Suceso::Reloj), 1);
    EXPECT_EQ(j.todos(Suceso::Reloj)[0].a, c.inicio - 1);
  }
}

// The steps keep fixed distances from the start delay and only the delay varies. The row with
// primeravez 2 shows that android lengthens it only together with primeravez 1.
TEST(RelojInicio, TimelineFollowsTheStartDelay) {
  struct Caso {
    int primeravez;
    bool android;
    int espera;
  } casos[] = {{0, false, 6000}, {2, true, 6000}, {1, false, 6400}, {1, true, 7000}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << "primeravez " << c.primeravez << " android " << c.android);
    Juego j(testing::ajustesPlanos(), {.primeravez = c.primeravez, .android = c.android});
    ASSERT_EQ(j->esperaInicial(), c.espera);
    j->advance(c.espera - 1);
    EXPECT_TRUE(j.e().tablerodetenido);
    EXPECT_FALSE(j.cuando(Suceso::FondoAtenua));
    // Runs from one ms before the delay's end to delay + 2999, past the last step checked. A
    // second tick falls in that span too, but cuando returns the first.
    j->advance(3000);
    EXPECT_EQ(j.cuando(Suceso::FondoAtenua), c.espera);
    EXPECT_EQ(j.cuando(Suceso::SonidoTablero), c.espera + 420);
    EXPECT_EQ(j.cuando(Suceso::Arranque), c.espera + 700);
    EXPECT_EQ(j.cuando(Suceso::LataSube), c.espera + 900);
    EXPECT_EQ(j.cuando(Suceso::Reloj), c.espera + 1700);
    EXPECT_FALSE(j.e().tablerodetenido);
    EXPECT_TRUE(j.e().PUEDEPISTA);
  }
}

// Tick 61 brings the clock to 0 with the round still on; tick 62 finds it at 0 and ends the round.
TEST(RelojRonda, SixtyOneSecondRoundEndsAtTheSixtySecondTick) {
  Juego j;
  j.hastaArranque();
  const std::int64_t inicio = j->ahora();
  j->advance(61000);
  EXPECT_EQ(j.e().segundosronda, 0);
  EXPECT_FALSE(j.e().finronda);
  EXPECT_EQ(j.todos(Suceso::Reloj).back().a, 0);
  j->advance(1000);
  EXPECT_TRUE(j.e().finronda);
  EXPECT_EQ(j.cuando(Suceso::RelojOculto), inicio + 62000);
  EXPECT_EQ(j.cuantos(Suceso::Reloj), 61);  // 60 down to 0
  EXPECT_EQ(j.cuando(Suceso::Final), inicio + 62000);
}

// After 53 ticks the clock is at 61 - 53 = 8, so it showed 9 at tick 52. Raising it to 11 makes it
// pass 9 again, and the hurry-up must repeat.
TEST(RelojRonda, RedFromNineAndOneHurryUpPerPassThroughNine) {
  Juego j;
  j.hastaArranque();
  j->advance(53000);  // shows 8
  for (const auto& s : j.todos(Suceso::Reloj)) EXPECT_EQ(s.b, s.a <= 9 ? 1 : 0) << s.a;
  ASSERT_EQ(j.cuantos(Suceso::Apurate), 1);
  EXPECT_EQ(j.todos(Suceso::Apurate)[0].t, *j.cuando(Suceso::Arranque) + 52000);
  j.e().segundosronda += 3;  // the time coin: 8 -> 11
  j->advance(2000);          // 10, 9
  EXPECT_EQ(j.cuantos(Suceso::Apurate), 2);
  EXPECT_EQ(j.todos(Suceso::Reloj).back().b, 1);
}

TEST(RelojRonda, NoHurryUpOnceTheTargetWasReached) {
  Juego j;
  j.hastaArranque();
  j.e().NADAMAS = true;
  // Sixty ticks bring the clock to 1, well past the 9 that would otherwise raise the hurry-up.
  j->advance(60000);
  EXPECT_EQ(j.cuantos(Suceso::Apurate), 0);
}

TEST(RelojRonda, FlagsStopTheClockAndTheEndButFrozenSecondsRunWhilePaused) {
  struct Caso {
    const char* nombre;
    bool EstadoRonda::*bandera;
  } casos[] = {{"paused", &EstadoRonda::tablerodetenido},
               {"power-up", &EstadoRonda::especialactivo},
               {"auto-play", &EstadoRonda::AUTOMATICO},
               {"drill", &EstadoRonda::taladroactivo}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Juego j;
    j.hastaArranque();
    j->advance(30000);
    const int antes = j.e().segundosronda;
    j.e().*c.bandera = true;
    // Far more than the 31 seconds left, so a clock that ignored the flag would have ended the
    // round.
    j->advance(100000);
    EXPECT_EQ(j.e().segundosronda, antes);
    EXPECT_FALSE(j.e().finronda);
    j.e().*c.bandera = false;
    j.e().tiempoestafrizado = 5;
    j.e().tablerodetenido = true;  // the freeze is spent while paused too
    j->advance(5000);
    EXPECT_EQ(j.e().tiempoestafrizado, 0);
    EXPECT_EQ(j.e().segundosronda, antes);
    j.e().tablerodetenido = false;
    j->advance(1000);
    EXPECT_EQ(j.e().segundosronda, antes - 1);
  }
}

// At 61000 the clock is already at 0 and the next tick would end the round. The three frozen ticks
// are spent first, so the end comes on the fourth.
TEST(RelojRonda, FrozenClockNeverEndsTheRound) {
  Juego j;
  j.hastaArranque();
  j->advance(61000);
  j.e().tiempoestafrizado = 3;
  j->advance(3000);
  EXPECT_FALSE(j.e().finronda);
  j->advance(1000);
  EXPECT_TRUE(j.e().finronda);
}

TEST(RelojRonda, PoliceOnTheBottomRowIsCaughtAtTheNextTickEvenWhilePaused) {
  AjustesNivel a = testing::ajustesPlanos();
  a.fila.policia = 1;
  // Given as row, column, while at() takes column, row: this coin is at(3, 7).
  a.fila.limitepolicia = {7, 3};
  Juego j(a);
  j.hastaArranque();
  j.e().tablerodetenido = true;
  EXPECT_EQ(j.e().totalpolicias, 1);
  j->advance(1000);
  EXPECT_EQ(j.e().totalpolicias, 0);
  // A police coin in the cell is accepted while its efecto is set, so the check does not depend on
  // how far the column has moved.
  EXPECT_FALSE(j->ronda().tablero().at(3, 7).esPolicia() && !j->ronda().tablero().at(3, 7).efecto);
}

int destellos(const Juego& j) { return j.cuantos(Suceso::Destello); }

TEST(BrilloTablero, SweepsAtFiftyThirtyFiveAndEighteenOnDryLevelsOnly) {
  Juego seco;
  seco.hastaArranque();
  seco->advance(10000);  // shows 51
  EXPECT_EQ(destellos(seco), 0);
  // The tick to 50 starts the sweep. Its 49 cells go in batches of 7, 100 ms apart, so the last
  // batch comes 600 ms later and 800 ms covers it.
  seco->advance(1000 + 800);
  EXPECT_EQ(destellos(seco), 49);
  // the sweep walks the anti-diagonals from the top-left corner, highest column first
  const auto d = seco.todos(Suceso::Destello);
  EXPECT_EQ(std::make_pair(d[0].c, d[0].r), std::make_pair(1, 1));
  EXPECT_EQ(std::make_pair(d[1].c, d[1].r), std::make_pair(2, 1));
  EXPECT_EQ(std::make_pair(d[2].c, d[2].r), std::make_pair(1, 2));
  EXPECT_EQ(d[6].t - d[0].t, 0);
  EXPECT_EQ(d[7].t - d[0].t, 100);
  seco->advance(45000);
  EXPECT_EQ(destellos(seco), 3 * 49);

  AjustesNivel mojado = testing::ajustesPlanos();
  mojado.fila.agua = 1;
  Juego agua(mojado);
  agua.hastaArranque();
  // The clock is down to 11 here, past the three values that start a sweep on a dry level.
  agua->advance(50000);
  EXPECT_EQ(destellos(agua), 0);
}

TEST(BrilloTablero, StonesGetNoSparkleAndAMovingCoinSkipsTheRestOfItsBatch) {
  AjustesNivel a = testing::ajustesPlanos();
  a.fila.dificultad[3] = 1;
  a.fila.piedras = {1, 1};  // row 1, column 1: the first cell of the sweep
  Juego j(a);
  j.hastaArranque();
  j->advance(10000);
  // (5,1) is cell 11 of the sweep, the fourth of the second batch (cells 8..14)
  j->ronda().tablero().at(5, 1).reposo = kNunca;
  // One second to the tick that shows 50, then enough for the whole sweep. The coin was marked as
  // moving beforehand, so its batch stops there: cells 8 to 10 sparkle and 11 to 14 do not.
  j->advance(1800);
  for (const auto& s : j.todos(Suceso::Destello)) {
    EXPECT_FALSE(s.c == 1 && s.r == 1);
    EXPECT_FALSE(s.c == 5 && s.r == 1);
  }
  EXPECT_EQ(destellos(j), 49 - 1 - 4);  // the stone, and cells 11..14
}

}  // namespace
}  // namespace tovik::play
