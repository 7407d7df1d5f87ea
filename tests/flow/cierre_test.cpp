/*
 * Checks how a finished round becomes payment and how the figures are shown. A Cierre is built
 * from the Game and a Ronda and works out eight values, four of coins and then four of bills, with
 * a total for each. acreditar then writes the result on the Game, and calling it again changes
 * nothing. The other tests cover the failure bar, the texts and the tick arithmetic of the moving
 * numbers.
 */
#include <gtest/gtest.h>

#include "flow/rules/cierre.hpp"

#include <nlohmann/json.hpp>

#include "shell/data/game.hpp"

namespace {

using namespace tovik;
using namespace tovik::flow;

// Takes mode and target first and reorders them for Ronda, whose braces fill the fields by
// position. Several share a type, so a changed field order there could swap values here without a
// compile error.
Ronda ronda(int modo, std::int64_t target, std::int64_t billetes, std::int64_t monedas, bool pasado, int combos = 0,
            int racha = 0) {
  return Ronda{billetes, monedas, combos, racha, modo, target, pasado};
}

TEST(Cierre, CanColumnByCanNumber) {
  struct Caso {
    int lata;  // the record's `lata`: can number + 1
    std::int64_t monedas, billetes;
  };
  // The coins are the round's 101 times a half, 1, 2 or 4 for lata 3, 5, 6 and 7, while the bills
  // are fixed amounts. The other lata values listed pay nothing.
  const Caso casos[] = {{2, 0, 0}, {3, 50, 0} /* floor(101 / 2) */, {4, 0, 0}, {5, 101, 1500}, {6, 202, 5000}, {7, 404, 25000}, {9, 0, 0}};
  for (const auto& c : casos) {
    Game g;
    g.lata = c.lata;
    Cierre cierre(g, ronda(1, 1000, 700, 101, true));
    EXPECT_EQ(cierre.valores().v[2], c.monedas) << c.lata;
    EXPECT_EQ(cierre.valores().v[6], c.billetes) << c.lata;
  }
}

TEST(Cierre, EightValuesAndTotals) {
  Game g;
  g.lata = 5;  // can 4: x1 coins, 1,500 bills
  g.Mnegocios[0] = 10;
  g.Mnegocios[23] = 5;
  g.Rnegocios[3] = 400;
  g.lujosM = 7;
  g.lujosB = 900;
  Cierre cierre(g, ronda(1, 5000, 3000, 120, true));
  // Coins are the round's 120, the businesses' 10 + 5, the can's 120 and luxuries of 7, in all
  // 262. Bills are 3,000 + 400 + 1,500 + 900 = 5,800.
  const std::array<std::int64_t, 8> esperado{120, 15, 120, 7, 3000, 400, 1500, 900};
  EXPECT_EQ(cierre.valores().v, esperado);
  EXPECT_EQ(cierre.valores().monedas, 262);
  EXPECT_EQ(cierre.valores().billetes, 5800);
}

TEST(Cierre, PassCreditIsOneStep) {
  Game g;
  g.levelcompleto = 11;
  g.coins = 100;
  g.totalfortuna = 1000;
  g.riqueza = 2000;
  g.Rnegocios[0] = 500;
  // The round is marked as passed although its 2,800 bills are under the target of 3,000. The
  // businesses' 500 make the 3,300 that is credited.
  Cierre cierre(g, ronda(1, 3000, 2800, 40, true, 3, 9));
  auto c = cierre.acreditar(g);
  EXPECT_TRUE(c.pasado);
  EXPECT_EQ(g.levelcompleto, 12);
  EXPECT_EQ(c.valor, 3300);  // mode 1 hands over B
  EXPECT_EQ(g.ValorASubir, 3300);
  EXPECT_EQ(g.totalfortuna, 4300);
  EXPECT_EQ(g.riqueza, 5300);
  EXPECT_EQ(g.coins, 140);
  EXPECT_EQ(g.record, (std::vector<std::int64_t>{40, 3300, 3, 9}));
  // calculo carries the round's own bills, without the 500 that valor includes, and the level
  // after it has gone up.
  EXPECT_EQ(c.calculo.billetes, 2800);
  EXPECT_EQ(c.calculo.monedas, 40);
  EXPECT_EQ(c.calculo.nivel, 12);

  const Game pagado = g;
  auto otra = cierre.acreditar(g);  // a second call pays nothing more: the whole record stays
  EXPECT_TRUE(g == pagado) << nlohmann::json::diff(archivoJson(pagado), archivoJson(g)).dump();
  EXPECT_EQ(otra.valor, c.valor);
}

TEST(Cierre, FailureCreditsCoinsAndTheBillsRecord) {
  Game g;
  g.levelcompleto = 8;
  g.coins = 10;
  g.totalfortuna = 77;
  g.ValorASubir = 99;
  // Sets the two bill figures apart: the record takes 4,000 + 5,000 = 9,000, while the bar, valor
  // and calculo use the round's 4,000. A failure adds neither to the fortune.
  g.Rnegocios[1] = 5000;
  g.record = {1000, 100, 50, 50};
  Cierre cierre(g, ronda(1, 20000, 4000, 30, false));
  EXPECT_DOUBLE_EQ(cierre.fraccion(), 0.2);  // the round's own bills against the target
  auto c = cierre.acreditar(g);
  EXPECT_FALSE(c.pasado);
  EXPECT_EQ(g.levelcompleto, 8);
  EXPECT_EQ(g.coins, 40);
  EXPECT_EQ(g.totalfortuna, 77);
  EXPECT_EQ(g.ValorASubir, 99);
  EXPECT_EQ(c.billetes, 0);
  EXPECT_EQ(c.valor, 4000);  // the round's own bills
  EXPECT_EQ(g.record, (std::vector<std::int64_t>{1000, 9000, 50, 50}));
  EXPECT_EQ(c.records, (std::array<bool, 4>{false, true, false, false}));
  EXPECT_FALSE(c.calculo.nivel);
  EXPECT_EQ(c.calculo.billetes, 4000);
  EXPECT_EQ(c.calculo.monedas, 30);

  const Game pagado = g;
  cierre.acreditar(g);  // nor does a failure pay twice
  EXPECT_TRUE(g == pagado) << nlohmann::json::diff(archivoJson(pagado), archivoJson(g)).dump();
}

TEST(Cierre, CountModesHandOverTheCount) {
  struct Caso {
    int modo;
    std::int64_t target;
    bool pasadoEnJuego;
    int combos, racha;
    bool pasado;
    std::int64_t valor;
  };
  // Mode 3 measures combos against the target and mode 4 racha. A pass needs the flag from play or
  // the count reached, so 4 of 6 passes with the flag, and 14 of 15 fails without it whatever the
  // combos.
  const Caso casos[] = {
      {3, 6, false, 7, 0, true, 7},   // reached: the tally passes it
      {3, 6, true, 4, 0, true, 4},    // passed in play, fell under at time-up: still a pass, value the count
      {3, 6, false, 5, 0, false, 5},  // failed: the count all the same
      {4, 15, false, 0, 15, true, 15},
      {4, 15, false, 3, 14, false, 14},
  };
  for (const auto& c : casos) {
    Game g;
    g.levelcompleto = 20;
    Cierre cierre(g, ronda(c.modo, c.target, 900, 30, c.pasadoEnJuego, c.combos, c.racha));
    EXPECT_EQ(cierre.pasado(), c.pasado);
    auto cr = cierre.acreditar(g);
    EXPECT_EQ(cr.valor, c.valor);
    EXPECT_EQ(g.levelcompleto, c.pasado ? 21 : 20);
    if (c.pasado) {
      EXPECT_EQ(g.ValorASubir, c.valor);
    }
  }
}

TEST(Cierre, ModeTwoPassHandsOverCoinsTotal) {
  Game g;
  g.lata = 3;  // can 2: half the round coins
  Cierre cierre(g, ronda(2, 100, 0, 90, true));
  // 90 coins from the round and 45 from the can.
  EXPECT_EQ(cierre.acreditar(g).valor, 135);
}

TEST(Cierre, FailureBarFraction) {
  Game g;
  EXPECT_DOUBLE_EQ(Cierre(g, ronda(2, 200, 0, 50, false)).fraccion(), 0.25);
  EXPECT_DOUBLE_EQ(Cierre(g, ronda(3, 8, 0, 0, false, 2)).fraccion(), 0.25);
  EXPECT_DOUBLE_EQ(Cierre(g, ronda(4, 10, 0, 0, false, 0, 5)).fraccion(), 0.5);
  // A target of 0 gives an empty bar instead of a division by zero.
  EXPECT_DOUBLE_EQ(Cierre(g, ronda(1, 0, 10, 0, false)).fraccion(), 0);
}

TEST(Cierre, Texts) {
  EXPECT_EQ(textoResultado(1, true, 2), "Congrats!!! You did it! ");
  EXPECT_EQ(textoResultado(4, true, 1), "Manos Rápidas, Bien Hecho!!");
  EXPECT_EQ(textoResultado(2, false, 2), "NOT MUCH ENOUGH");
  EXPECT_EQ(textoResultado(3, false, 1), "Más rapidez próxima vez!");
  // Column 2 is the same can column that valores().v[2] holds; the argument is the language.
  EXPECT_EQ(kColumnas[2](2), "Bonus Cans");
}

}  // namespace

namespace {

using namespace tovik::flow;

TEST(Cierre, CountUpsAndDrain) {
  struct Caso {
    std::int64_t v;
    int tick, divisor;
    std::int64_t muestra;
  };
  // The step is the value divided by the divisor, rounded down, and the last tick jumps to the
  // exact value: 3,001 over 30 moves by 100, shows 2,900 at tick 29 and 3,001 at 30. A value below
  // the divisor stays at 0 until then.
  const Caso casos[] = {{29, 29, 30, 0}, {29, 30, 30, 29}, {3000, 1, 30, 100}, {3001, 29, 30, 2900},
                        {3001, 30, 30, 3001}, {31, 15, 32, 0}, {6400, 10, 32, 2000}};
  for (const auto& c : casos) EXPECT_EQ(cuentaAscendente(c.v, c.tick, c.divisor), c.muestra) << c.v << "@" << c.tick;
  EXPECT_EQ(drenaje(3200, 0), 3200);
  EXPECT_EQ(drenaje(3200, 1), 3100);
  // Each tick takes off a 32nd, here 100, so 400 are left at tick 28 and the 29th clears them at
  // once.
  EXPECT_EQ(drenaje(3200, 28), 400);
  EXPECT_EQ(drenaje(3200, 29), 0);
  EXPECT_EQ(drenaje(3200, 30), 0);
  EXPECT_EQ(drenaje(20, 5), 20);  // below 32 the step is 0 until the 29th tick
  EXPECT_EQ(drenaje(20, 29), 0);
}

}  // namespace
