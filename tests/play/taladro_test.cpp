// The drill bar, the drill's start, its shakes and tilt, and its end.
#include <gtest/gtest.h>

#include "poderes_fixture.hpp"
#include "play/model/poderes/tablas.hpp"
#include "variants/tutorial.hpp"

namespace tovik::play {
namespace {
using namespace testing;
using especiales::kBarraLlena;

TEST(Taladro, CoinsThatFillTheBarByLevel) {
  struct Caso {
    int nivel;
    int monedas;
    int duracion, porSacudida;
  } casos[] = {{1, 155, 6500, 1}, {2, 100, 7000, 2}, {5, 45, 8000, 5}};
  for (const Caso& k : casos) {
    // Slot 8 holds the drill's level, here and in the other tests of the drill.
    Banco b(Banco::con({{8, k.nivel}}));
    b.juega();
    // The bar starts at 10 px a level, so the coin counts in the table are those needed on top of
    // 10, 20 or 50.
    b.esp->taladro().fijaInicio();
    EXPECT_EQ(b.esp->taladro().barra(), 10 * k.nivel);
    // Stops one coin short: at level 1, 154 coins leave the drill off and the 155th starts it.
    for (int i = 1; i < k.monedas; ++i) b.esp->taladro().creceBarra();
    EXPECT_LT(b.esp->taladro().barra(), kBarraLlena);
    EXPECT_FALSE(b.esp->taladrando());
    b.esp->taladro().creceBarra();
    EXPECT_TRUE(b.esp->taladrando()) << "level " << k.nivel;
    EXPECT_TRUE(b.estado().taladroactivo);
    EXPECT_EQ(b.esp->taladro().duracion(), k.duracion);
    // The batch size follows from the duration and not from the level: 6500 ms gives 1 coin, 7000
    // gives 2 and 8000 gives 5.
    EXPECT_EQ(especiales::monedasPorSacudida(k.duracion), k.porSacudida);
  }
}

// The pairs sit on both sides of each step, such as 25 and 26 or 249 and 250. The rate rises by
// half a pixel up to 3 and then goes straight to 4. These values are exact in binary, so plain
// equality holds.
TEST(Taladro, DrainPerSecondByPlayerLevel) {
  const std::pair<int, double> casos[] = {{0, 0.5},  {25, 0.5},  {26, 1},   {49, 1},   {50, 1.5}, {99, 1.5},
                                          {100, 2},  {149, 2},   {150, 2.5}, {199, 2.5}, {200, 3}, {249, 3},
                                          {250, 4},  {1000, 4}};
  for (auto [nivel, v] : casos) EXPECT_EQ(especiales::drenaje(nivel), v) << nivel;
}

TEST(Taladro, TheBarDrainsOnlyWhileTheBoardIsLiveAndQuiet) {
  ConfigEspeciales cfg = configQuieta();
  cfg.levelcompleto = 30;  // 1 px a second
  Banco b(Banco::con({{8, 1}}), cfg);
  b.juega();
  b.esp->taladro().ponBarra(100);
  b.avanza(3000);
  // Level 30 lies in the 26 to 49 band, so three seconds take 3 px from 100.
  EXPECT_EQ(b.esp->taladro().barra(), 97);
  b.estado().NOESPECIALES = true;
  b.avanza(2000);
  EXPECT_EQ(b.esp->taladro().barra(), 97);
  // Cleared before the pause, so that each of the two conditions is seen to stop the drain by
  // itself.
  b.estado().NOESPECIALES = false;
  b.ronda().pausa();
  b.avanza(2000);
  EXPECT_EQ(b.esp->taladro().barra(), 97);
}

// A pending gift stands in for the level, even when it is lower: level 3 with a gift of 2 runs the
// 7000 ms of level 2. With neither a level nor a gift the drill does not start.
TEST(Taladro, StartNeedsALevelAndNoOtherDrill) {
  struct Caso {
    int nivel, regalo;
    bool arranca;
    int duracion;
  } casos[] = {{0, 0, false, 0}, {0, 5, true, 8000}, {1, 0, true, 6500}, {3, 2, true, 7000}};
  for (const Caso& k : casos) {
    ConfigEspeciales cfg = configQuieta();
    cfg.regalo[8] = k.regalo;
    Banco b(Banco::con({{8, k.nivel}}), cfg);
    b.juega();
    EXPECT_EQ(b.esp->taladro().arranca(), k.arranca) << "level " << k.nivel << " gift " << k.regalo;
    EXPECT_EQ(b.esp->taladrando(), k.arranca);
    EXPECT_EQ(b.estado().especialactivo, k.arranca);
    if (!k.arranca) continue;
    EXPECT_EQ(b.esp->taladro().duracion(), k.duracion);
    // The gift is spent by the start, so it cannot start a second drill.
    EXPECT_EQ(b.esp->config().regalo[8], 0);
    EXPECT_FALSE(b.esp->taladro().arranca());  // one drill at a time
    EXPECT_EQ(b.esp->enMarcha(), 1);
  }
}

// A single axis beyond 0.3 in either direction is enough. Exactly 0.3 on all three axes does
// nothing, so the axes are not added together and the limit itself is excluded.
TEST(Taladro, ShakesClearOneBatchPer300MsAboveTheThreshold) {
  struct Caso {
    double x, y, z;
    bool pausa;
    int lotes;
  } casos[] = {{0, 0, 1.0, false, 4}, {0.31, 0, 0, false, 4}, {0, -0.5, 0, false, 4},
               {0.3, 0.3, -0.3, false, 0}, {0, 0, 1.0, true, 0}};
  for (const Caso& k : casos) {
    Banco b(Banco::con({{8, 5}}));
    b.juega();
    ASSERT_TRUE(b.esp->taladro().arranca());
    if (k.pausa) b.estado().tablerodetenido = true;
    // Readings come every 50 ms from 0 to 950, which leaves room for four batches 300 ms apart: at
    // 0, 300, 600 and 900.
    for (int t = 0; t < 1000; t += 50) {
      b.esp->acelerometro(k.x, k.y, k.z);
      b.avanza(50);
    }
    EXPECT_EQ(b.esp->taladro().sacudidas(), k.lotes) << k.x << "," << k.y << "," << k.z;
  }
}

// The rat starts at 160. Five readings of 0.5 carry it 100 px to one side and five of -0.5 as far
// to the other, while 0.1 is too slight to move it. Twenty readings of -0.25 leave it at 35, and a
// single 1.3 puts it at 290.
TEST(Taladro, TiltMovesTheRatWithinItsBounds) {
  struct Caso {
    double x;
    int veces;
    int final;
  } casos[] = {{0.5, 5, 260}, {-0.5, 5, 60}, {0.1, 5, 160}, {-0.25, 20, 35}, {1.3, 1, 290}};
  for (const Caso& k : casos) {
    Banco b(Banco::con({{8, 1}}));
    b.juega();
    ASSERT_TRUE(b.esp->taladro().arranca());
    for (int i = 0; i < k.veces; ++i) b.esp->acelerometro(k.x, 0, 0);
    EXPECT_NEAR(b.esp->taladro().ratonX(), k.final, 1e-9) << k.x << " x" << k.veces;
  }
}

TEST(Taladro, EndStopsTheHammerListensNoMoreAndTheBoardComesToRest) {
  Banco b(Banco::con({{8, 1}}));
  b.juega();
  ASSERT_TRUE(b.esp->taladro().arranca());
  b.avanza(1000);
  EXPECT_NE(b.esp->taladro().temblorX(), 0);  // shaking
  // 1000 + 5500 makes the 6500 ms of a level 1 drill.
  b.avanza(5500);
  EXPECT_FALSE(b.esp->taladrando());
  EXPECT_FALSE(b.esp->taladro().escuchando());
  EXPECT_EQ(b.esp->taladro().temblorX(), 0);
  EXPECT_EQ(b.esp->taladro().temblorY(), 0);
  const auto paradas = b.de(Efecto::SonidoPara);
  ASSERT_EQ(paradas.size(), 1u);
  EXPECT_EQ(paradas[0].a, 4);  // the channel the hammer plays on
  EXPECT_TRUE(b.estado().especialactivo);  // until the rat has left
  b.avanza(370);
  EXPECT_FALSE(b.estado().especialactivo);
  const int antes = b.esp->taladro().sacudidas();
  // Far above the 0.3 limit, so the count stays the same only because the drill has stopped
  // listening.
  b.esp->acelerometro(0, 0, 2);
  EXPECT_EQ(b.esp->taladro().sacudidas(), antes);
}

TEST(Taladro, LeavingTheSceneMidDrillStopsItAtOnce) {
  Banco b(Banco::con({{8, 2}}));
  b.juega();
  ASSERT_TRUE(b.esp->taladro().arranca());
  // Well inside the 7000 ms of level 2, so it is sale() that ends the drill and not its own timer.
  // No time passes before the checks.
  b.avanza(130);
  b.esp->sale();
  EXPECT_FALSE(b.esp->taladrando());
  EXPECT_FALSE(b.esp->taladro().escuchando());
  EXPECT_EQ(b.esp->taladro().temblorX(), 0);
  b.esp->acelerometro(0, 0, 2);
  EXPECT_EQ(b.esp->taladro().sacudidas(), 0);
}

// The double line adds its 6 coins as 6 px, and the streak adds a quarter of a pixel for each
// coin: 10 x 0.25 = 2.5.
TEST(Taladro, DoubleLinesAndStreaksPushTheBarEvenWhenTheDrillIsLocked) {
  Banco b(Banco::con({}));
  b.juega();
  b.ronda().comboX2(6);
  EXPECT_EQ(b.esp->taladro().barra(), 6);
  b.ronda().combosFunction(1);
  b.estado().monedasronda += 9;  // the chain pays a streak of ten
  b.avanza(1300);
  EXPECT_EQ(b.esp->taladro().barra(), 6 + 2.5);
  b.esp->taladro().creceBarra();  // locked: coins do not push it
  EXPECT_EQ(b.esp->taladro().barra(), 8.5);
}

// The tutorial's bar: set 8.5 s in, pushed only by double lines and shown streaks (not
// by coins), drained 2 px a second while the board is live and never below 0, and it
// starts nothing at any width; a level without power-ups leaves it unpushed.
TEST(Taladro, TheTutorialsBarGrowsByBonusesAndDrainsTwoASecond) {
  AjustesNivel a = Banco::con({{8, 2}});
  a.reglas = variants::reglasTutorial();
  Banco b(a);
  b.juega();
  b.avanza(8500);
  const double x0 = b.esp->taladro().barra();  // 10 x unlock[8], set 8.5 s in; a tick may have come since
  EXPECT_TRUE(x0 == 20 || x0 == 18) << x0;
  b.ronda().comboX2(6);
  EXPECT_EQ(b.esp->taladro().barra(), x0 + 6);
  b.avanza(1000);  // one drain tick
  EXPECT_EQ(b.esp->taladro().barra(), x0 + 6 - 2);
  b.ronda().combosFunction(1);
  b.estado().monedasronda += 9;  // ten cleared: the tutorial's streak of nine
  b.avanza(2000);                // the streak, two ticks
  EXPECT_EQ(b.esp->taladro().barra(), x0 + 6 - 2 + 9 * 0.25 - 4);
  b.estado().tablerodetenido = true;  // the pause panel
  b.avanza(3000);
  // 6 - 2 + 2.25 - 4 = 2.25 above the start, unchanged by three seconds of pause.
  EXPECT_EQ(b.esp->taladro().barra(), x0 + 2.25);
  b.estado().tablerodetenido = false;
  // Twenty seconds at 2 px would take 40, more than the 22.25 at most that is left, so the bar
  // must reach its floor.
  b.avanza(20000);
  EXPECT_EQ(b.esp->taladro().barra(), 0) << "never below 0";
  b.esp->taladro().suma(400);
  b.avanza(1000);
  EXPECT_FALSE(b.esp->taladrando()) << "a full bar starts no drill";
  // Read after the last advance; no time passes before the next check, so no drain can hide a push
  // from the coin.
  const double antes = b.esp->taladro().barra();
  b.ronda().recogeMoneda(3, 3);
  EXPECT_EQ(b.esp->taladro().barra(), antes) << "a cleared coin does not push it";

  a.noep = 1;  // the level row forbids power-ups
  // A second bench with the same tutorial rules and the power-ups forbidden. The double line that
  // added 6 px above now adds nothing.
  Banco sin(a);
  sin.juega();
  sin.ronda().comboX2(6);
  EXPECT_EQ(sin.esp->taladro().barra(), 0);
}

// The drill has no level here and its bar is not filled: the gift alone sets it off and gives it
// the 8000 ms of level 5.
TEST(Taladro, AGiftStartsTheDrillAtTheFirstClearedCoin) {
  ConfigEspeciales cfg = configQuieta();
  cfg.regalo[8] = 5;
  Banco b(Banco::con({}), cfg);
  b.juega();
  b.ronda().recogeMoneda(3, 3);
  EXPECT_TRUE(b.esp->taladrando());
  EXPECT_TRUE(b.estado().taladroactivo);
  EXPECT_EQ(b.esp->taladro().duracion(), 8000);
  EXPECT_EQ(b.esp->config().regalo[8], 0);
  b.avanza(8000);
  EXPECT_FALSE(b.estado().taladroactivo);
  EXPECT_EQ(b.esp->taladro().barra(), 0);
}

}  // namespace
}  // namespace tovik::play
