/*
 * Checks the arrest rules without a scene: the 600-second countdown, the bail prices that follow
 * it, the payment and the dialog texts. CuentaArresto::alLlegar turns a Game and the present time
 * into a countdown, or into nothing when the sentence is over, and each tick takes a second off
 * and sets new prices. pagarFianza receives the price as an argument, so payment is tested apart
 * from the countdown. An arrest ends by payment, by terminarPorCuenta after the last tick, or by
 * terminarAlLlegar.
 */
#include <gtest/gtest.h>

#include "flow/rules/arresto.hpp"

namespace {

using namespace tovik;
using namespace tovik::flow;

constexpr std::int64_t kAhora = 1'700'000'000;

Game arrestadoHace(std::int64_t segundos) {
  Game g;
  g.arrestado = true;
  g.fechaarresto = kAhora - segundos;
  return g;
}

TEST(Arresto, FreshArrestCountsDownSixHundredTicks) {
  auto cuenta = CuentaArresto::alLlegar(arrestadoHace(0), kAhora);
  ASSERT_TRUE(cuenta);
  EXPECT_EQ(cuenta->texto(), "00:00");
  EXPECT_EQ(cuenta->precioMonedas(), 0);
  EXPECT_FALSE(cuenta->tick());
  EXPECT_EQ(cuenta->texto(), "9:59");
  EXPECT_EQ(etiquetaMonedas(cuenta->precioMonedas(), 1), "2,036 TMonedas");
  EXPECT_EQ(etiquetaBilletes(cuenta->precioBilletes(), 1), "$92,950 TBilletes");
  // The tick above is the first, and the loop does not count the one that returns true: 1 + 598 +
  // 1 = 600.
  int ticks = 1;
  while (!cuenta->tick()) ++ticks;
  EXPECT_EQ(ticks + 1, 600);
  EXPECT_EQ(cuenta->texto(), "0:00");
  EXPECT_TRUE(cuenta->cumplido());
  EXPECT_FALSE(cuenta->tick());  // nothing after the end
}

// The samples fit 200 coins a minute plus 4 a second, and 10,000 bills a minute plus 50 a second:
// 4:07 gives 800 + 28 = 828 and 40,000 + 350 = 40,350. The coin price can therefore rise as time
// runs down, from 1,800 at 9:00 to 1,836 at 8:59.
TEST(Arresto, PricesAlongTheCountdown) {
  struct Muestra {
    std::string texto;
    std::int64_t monedas, billetes;
  };
  const Muestra muestras[] = {{"9:59", 2036, 92950}, {"9:00", 1800, 90000}, {"8:59", 1836, 82950},
                              {"5:00", 1000, 50000}, {"1:30", 320, 11500},  {"4:07", 828, 40350},
                              {"0:01", 4, 50}};
  auto cuenta = *CuentaArresto::alLlegar(arrestadoHace(0), kAhora);
  // Counts the samples met, in whatever order they are listed; a label that never appears leaves
  // the final count short.
  std::size_t siguiente = 0;
  while (!cuenta.tick() && siguiente < std::size(muestras)) {
    for (const auto& m : muestras) {
      if (cuenta.texto() == m.texto) {
        EXPECT_EQ(cuenta.precioMonedas(), m.monedas) << m.texto;
        EXPECT_EQ(cuenta.precioBilletes(), m.billetes) << m.texto;
        ++siguiente;
      }
    }
  }
  EXPECT_EQ(siguiente, std::size(muestras));
}

TEST(Arresto, Arrival) {
  struct Caso {
    std::optional<std::int64_t> hace;  // nothing: no arrest time
    bool cuenta;
    std::string primerTick;
    bool terminaEnElPrimero;
  };
  // 61 seconds served leave 539, and the first tick shows 538, which is 8:58. With 599 served the
  // first tick is also the last.
  const Caso casos[] = {
      {0, true, "9:59", false}, {599, true, "0:00", true},   {600, false, "", false},
      {5000, false, "", false}, {-30, false, "", false},     {std::nullopt, false, "", false},
      {61, true, "8:58", false},
  };
  for (const auto& c : casos) {
    Game g;
    g.arrestado = true;
    if (c.hace) g.fechaarresto = kAhora - *c.hace;
    auto cuenta = CuentaArresto::alLlegar(g, kAhora);
    ASSERT_EQ(cuenta.has_value(), c.cuenta);
    if (!cuenta) continue;
    EXPECT_EQ(cuenta->tick(), c.terminaEnElPrimero);
    EXPECT_EQ(cuenta->texto(), c.primerTick);
  }
  Game g = arrestadoHace(600);
  g.fechaarresto = 0;
  EXPECT_FALSE(CuentaArresto::alLlegar(g, kAhora));
}

TEST(Arresto, BailIsCheckedAgainAtConfirmation) {
  struct Caso {
    Fianza fianza;
    std::int64_t saldo, precio;
    bool pagado;
    std::int64_t saldoDespues;
  };
  // A balance equal to the price pays and one coin less is refused. A price of 0, as before the
  // first tick, is refused too, even with 500 coins in hand.
  const Caso casos[] = {
      {Fianza::Monedas, 2036, 2036, true, 0},     {Fianza::Monedas, 2035, 2036, false, 2035},
      {Fianza::Billetes, 92950, 92950, true, 0},  {Fianza::Billetes, 100000, 90000, true, 10000},
      {Fianza::Billetes, 50, 92950, false, 50},   {Fianza::Monedas, 500, 0, false, 500},
  };
  for (const auto& c : casos) {
    Game g = arrestadoHace(10);
    // A reference, so that the balance set here and the one checked after payment are the same
    // field of g.
    std::int64_t& saldo = c.fianza == Fianza::Monedas ? g.coins : g.totalfortuna;
    saldo = c.saldo;
    EXPECT_EQ(pagarFianza(g, c.fianza, c.precio), c.pagado);
    EXPECT_EQ(saldo, c.saldoDespues);
    EXPECT_EQ(g.arrestado, !c.pagado);
    if (c.pagado) {
      EXPECT_EQ(g.fechaarresto, 0);
    }
  }
}

TEST(Arresto, LateAnswerAfterTheCountdownChargesNothing) {
  Game g = arrestadoHace(599);
  g.coins = 1000;
  auto cuenta = *CuentaArresto::alLlegar(g, kAhora);
  ASSERT_TRUE(cuenta.tick());
  // Ends the arrest but keeps its time. The payment below is then refused although 1,000 coins
  // would cover the 4, because nobody is under arrest.
  terminarPorCuenta(g);
  EXPECT_FALSE(pagarFianza(g, Fianza::Monedas, 4));
  EXPECT_EQ(g.coins, 1000);
  EXPECT_EQ(g.arrestado, false);
  EXPECT_EQ(g.fechaarresto, kAhora - 599);  // the card clears it at its next PLAY
  terminarAlLlegar(g);
  EXPECT_EQ(g.fechaarresto, 0);
}

TEST(Arresto, Dialogs) {
  Game g = arrestadoHace(0);
  g.coins = 3000;
  auto d = dialogoFianza(g, Fianza::Monedas, 2036);
  EXPECT_TRUE(d.confirmar);
  EXPECT_EQ(d.titulo, "CONFIRMAR");
  EXPECT_EQ(d.texto, "Seguro deseas pagar 2,036 TMonedas por tu libertad?");
  EXPECT_EQ(d.boton1, "SI");
  EXPECT_EQ(d.boton2, "NO");

  g.idioma = 2;
  d = dialogoFianza(g, Fianza::Billetes, 92950);
  EXPECT_FALSE(d.confirmar);
  EXPECT_EQ(d.titulo, "CONFIRM");
  EXPECT_EQ(d.texto, "Not enough TBills to pay your bail of 92,950 you must wait a little!");
  EXPECT_EQ(d.boton1, "OK");
  EXPECT_FALSE(d.boton2);

  // One coin above the balance of 3,000 is enough to turn the question into the notice.
  d = dialogoFianza(g, Fianza::Monedas, 3001);
  EXPECT_EQ(d.texto, "Not enough TMonedas to pay your bail of 3,001 you must wait a little!");
  g.idioma = 1;
  d = dialogoFianza(g, Fianza::Billetes, 50);
  EXPECT_EQ(d.texto, "No tienes TBilletes suficientes para pagar tu fianza de 50 debes esperar un poco!");
  EXPECT_EQ(etiquetaBilletes(50, 2), "$50 TBills");
}

}  // namespace
