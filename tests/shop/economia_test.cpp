// The shop's purchases on the record, without a window: exact balances, refusals that
// change nothing, resales, the booster road, houses before luxuries, stages and cans,
// the objectives that purchases reach, and what a downloaded record may hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/data/objetivos.hpp"
#include "shop/rules/catalogo.hpp"
#include "shop/rules/economia.hpp"
#include "shop/rules/textos.hpp"

namespace tovik::shop {
namespace {

// Drives the purchase rules of Economia directly on a Game record. The fixture gives each of its
// tests a new record and an Economia bound to that same record, so a test sets fields on game,
// calls eco, then reads both the returned Efecto and the changed record. Where a purchase can
// reach an objective, the test passes a flag on to CalculoObjetivos by hand, since Economia only
// reports what happened. The closing tests need no record: they check the counter steps and the
// texts as plain functions.
class EconomiaTest : public ::testing::Test {
 protected:
  Game game = recordNuevo(1700000000, "es");
  // Must stay declared after game: members are initialised in declaration order, and eco is built
  // from the record.
  Economia eco{game};
};

TEST_F(EconomiaTest, ExactBalanceBuysAndLeavesNothingOneLessRefusesAndChangesNothing) {
  struct Caso {
    const char* que;
    std::function<void(Game&)> preparar;  // everything but the money
    // A pointer to member, so the same loop body can fill and check either bills or coins.
    std::int64_t Game::*moneda;
    std::int64_t precio;
    // Receives the Economia as an argument because the refused and the accepted purchase run on
    // different records.
    std::function<Efecto(Economia&)> comprar;
  };
  // Preparations hold whatever else the price or the permission depends on. The house on sale
  // follows from lacasa, so lacasa = 2 offers house 3, and luxury 8 needs lacasa = 2 as well.
  // Booster n keeps its level in unlock[n - 1].
  const Caso casos[] = {
      {"business 1", [](Game&) {}, &Game::totalfortuna, 450000, [](Economia& e) { return e.comprarNegocio(1); }},
      {"business 5", [](Game&) {}, &Game::totalfortuna, 4000000, [](Economia& e) { return e.comprarNegocio(5); }},
      {"luxury 8", [](Game& g) { g.lacasa = 2; }, &Game::totalfortuna, 999999,
       [](Economia& e) { return e.comprarLujo(8); }},
      {"house 1", [](Game&) {}, &Game::totalfortuna, 1200000, [](Economia& e) { return e.comprarCasa(); }},
      {"house 3", [](Game& g) { g.lacasa = 2; }, &Game::totalfortuna, 7400000,
       [](Economia& e) { return e.comprarCasa(); }},
      {"booster unlock", [](Game&) {}, &Game::coins, 1000, [](Economia& e) { return e.ventaja(3); }},
      {"booster 3 to 4", [](Game& g) { g.unlock[0] = 3; }, &Game::coins, 7200,
       [](Economia& e) { return e.ventaja(1); }},
      {"stage 6", [](Game&) {}, &Game::coins, 50000, [](Economia& e) { return e.escenario(6); }},
      {"can 2", [](Game&) {}, &Game::coins, 8000, [](Economia& e) { return e.lata(2); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    Game pobre = recordNuevo(1700000000, "es");
    c.preparar(pobre);
    pobre.*c.moneda = c.precio - 1;
    // Taken after the money is set, so the comparison below covers the whole record and catches a
    // refusal that touched any field.
    const Game antes = pobre;
    Economia e1(pobre);
    const auto no = c.comprar(e1);
    EXPECT_EQ(no.resultado, Resultado::Faltan);
    EXPECT_EQ(no.faltan, 1);
    EXPECT_EQ(pobre, antes);

    // Copied from the untouched snapshot, which carries the case's preparation over to the
    // purchase that succeeds.
    Game justo = antes;
    justo.*c.moneda = c.precio;
    Economia e2(justo);
    const auto si = c.comprar(e2);
    EXPECT_TRUE(si.hecho());
    EXPECT_EQ(justo.*c.moneda, 0);
    EXPECT_EQ(si.precio, c.precio);
  }
}

// The money runs 1,000,000 - 450,000 = 550,000, then + 225,000 = 775,000 on resale, then - 450,000
// = 325,000. A resale gives back half, so owning the business again costs its full price.
TEST_F(EconomiaTest, BusinessBuyResellAndBuyAgain) {
  game.totalfortuna = 1000000;
  auto compra = eco.comprarNegocio(1);
  ASSERT_TRUE(compra.hecho());
  EXPECT_TRUE(compra.negocioComprado);
  // The bills and coins this business adds to each round; ingresoRonda sums them, so a resale has
  // to put both back to 0.
  EXPECT_EQ(game.Rnegocios[0], 9000);
  EXPECT_EQ(game.Mnegocios[0], 10);
  EXPECT_EQ(game.listanegocios[0], 1);
  EXPECT_EQ(game.totalnegocios, 1);
  EXPECT_EQ(game.negocios, 1);
  EXPECT_EQ(eco.comprarNegocio(1).resultado, Resultado::SinCambio);  // owned: resell instead

  ASSERT_TRUE(eco.revenderNegocio(1).hecho());
  EXPECT_EQ(game.totalfortuna, 1000000 - 225000);
  EXPECT_EQ(game.coins, 100);
  EXPECT_EQ(game.Rnegocios[0], 0);
  EXPECT_EQ(game.Mnegocios[0], 0);
  EXPECT_EQ(game.listanegocios[0], 0);
  EXPECT_EQ(game.totalnegocios, 0);
  EXPECT_EQ(eco.revenderNegocio(1).resultado, Resultado::SinCambio);

  ASSERT_TRUE(eco.comprarNegocio(1).hecho());
  EXPECT_EQ(game.totalnegocios, 1);
  EXPECT_EQ(game.totalfortuna, 1000000 - 225000 - 450000);
  // The first-business objective is not given twice.
  objetivos::CalculoObjetivos reglas;
  // Marks the objective as already given; the call below reports a business purchase and must then
  // bring no banner.
  game.objetivos[1] = 1;
  objetivos::Llamada negocio;
  negocio.negocio = true;
  EXPECT_TRUE(reglas.calculo(game, negocio).banners.empty());
}

TEST_F(EconomiaTest, FullBoosterRoadCosts24700CoinsAndTenOnTheOdds) {
  game.coins = 30000;
  // Five calls take the booster from locked to full. Only the last one reports Completa, and only
  // the first counts as an unlock.
  const std::vector<PasoVentaja> pasos{PasoVentaja::Desbloqueo, PasoVentaja::Mejora, PasoVentaja::Mejora,
                                       PasoVentaja::Mejora, PasoVentaja::Completa};
  // From the 140 after the unlock the upgrades take off 4, 0, 4 and 2, which makes 10 and ends at
  // 130.
  const std::vector<int> odds{140, 136, 136, 132, 130};
  for (std::size_t i = 0; i < pasos.size(); ++i) {
    SCOPED_TRACE(i);
    const auto e = eco.ventaja(4);
    ASSERT_TRUE(e.hecho());
    EXPECT_EQ(e.paso, pasos[i]);
    EXPECT_EQ(e.desbloqueo, i == 0);
    EXPECT_EQ(game.unlock[3], int(i) + 1);
    EXPECT_EQ(game.probabilidadespecial, odds[i]);
  }
  // The unlock costs 1,000, the step from level 3 costs 7,200 and the one from level 4 costs
  // 10,000, which leaves 6,500 for the two steps between.
  EXPECT_EQ(game.coins, 30000 - 24700);
  EXPECT_EQ(game.Sventajas[3], 1);

  // The full booster switches off and on for nothing.
  EXPECT_EQ(eco.ventaja(4).paso, PasoVentaja::Apagada);
  EXPECT_EQ(game.deshabilitado[3], 1);
  EXPECT_EQ(eco.ventaja(4).paso, PasoVentaja::Encendida);
  EXPECT_EQ(game.deshabilitado[3], 0);
  EXPECT_EQ(game.coins, 30000 - 24700);
  EXPECT_EQ(game.probabilidadespecial, 130);

  // A level-3 booster short of 7,200 coins is refused as an upgrade.
  game.unlock[0] = 3;
  game.coins = 7199;
  const auto no = eco.ventaja(1);
  EXPECT_EQ(no.resultado, Resultado::Faltan);
  // The step is filled in on a refusal too, so a caller can tell a missed upgrade from a missed
  // unlock.
  EXPECT_EQ(no.paso, PasoVentaja::Mejora);
  EXPECT_EQ(formaVentaja(1, 3, 1).monto, "7,200");
  // The padlock belongs to items still locked; at level 3 the booster is already owned.
  EXPECT_FALSE(formaVentaja(1, 3, 1).candado);
}

TEST_F(EconomiaTest, LuxuriesNeedTheirHouseAndIncomesComeFromTheOwnedList) {
  game.totalfortuna = 20000000;
  // There is money enough for everything here, so the refusal can only come from the missing
  // house.
  EXPECT_EQ(eco.comprarLujo(1).resultado, Resultado::NecesitaCasa);
  game.lacasa = 1;
  EXPECT_EQ(eco.comprarLujo(6).resultado, Resultado::NecesitaCasa);
  EXPECT_EQ(eco.precioCasa(), 3700000);
  EXPECT_EQ(game.totalfortuna, 20000000);
  ASSERT_TRUE(eco.comprarCasa().hecho());
  ASSERT_TRUE(eco.comprarLujo(6).hecho());
  EXPECT_EQ(game.lujoslista[5], 1);

  // A downloaded mismatch does not survive the next change.
  game.lujosM = 999;
  game.lujosB = -5;
  ASSERT_TRUE(eco.comprarLujo(8).hecho());
  EXPECT_EQ(game.lujosM, 18 + 32);
  EXPECT_EQ(game.lujosB, 12000 + 24000);

  const std::int64_t antes = game.totalfortuna;
  ASSERT_TRUE(eco.revenderLujo(8).hecho());
  // Half of 999,999 is 499,999.5, which is rounded up.
  EXPECT_EQ(game.totalfortuna, antes + 500000);
  // One hundred coins for each step of the item's number: luxury 8 brings 800. Read before luxury
  // 6 is resold, which pays coins of its own.
  EXPECT_EQ(game.coins, 800);
  ASSERT_TRUE(eco.revenderLujo(6).hecho());
  EXPECT_EQ(game.lujosM, 0);
  EXPECT_EQ(game.lujosB, 0);

  game.lacasa = 3;
  // House 3 is the last. A price of 0 means there is nothing left to sell, not a free house, and
  // buying then changes nothing.
  EXPECT_EQ(eco.precioCasa(), 0);
  EXPECT_EQ(eco.comprarCasa().resultado, Resultado::SinCambio);
}

TEST_F(EconomiaTest, StagesAndCansSelectOrBuyAndSelect) {
  game.coins = 20000;
  EXPECT_EQ(eco.escenario(1).resultado, Resultado::SinCambio);  // the selected one
  ASSERT_TRUE(eco.escenario(2).hecho());
  EXPECT_EQ(game.fondo, 2);
  EXPECT_EQ(game.Sfondos[1], 1);
  EXPECT_EQ(game.coins, 12000);
  ASSERT_TRUE(eco.escenario(1).hecho());  // unlocked: selected for nothing
  EXPECT_EQ(game.fondo, 1);
  EXPECT_EQ(game.coins, 12000);

  ASSERT_TRUE(eco.lata(3).hecho());
  // The record stores the can's number plus one, so can 3 is kept as 4. A refused purchase leaves
  // the selection as it was.
  EXPECT_EQ(game.lata, 4);
  EXPECT_EQ(game.coins, 0);
  EXPECT_EQ(eco.lata(2).resultado, Resultado::Faltan);
  EXPECT_EQ(game.lata, 4);
}

TEST_F(EconomiaTest, TheTwentiethUnlockSetsObjectiveTenOnce) {
  for (auto* lista : {&game.Sfondos, &game.Slatas}) std::fill(lista->begin(), lista->end(), 1);
  std::fill(game.Sventajas.begin(), game.Sventajas.end(), 1);
  std::fill(game.unlock.begin(), game.unlock.end(), 1);
  // Can 6 and booster 8 are locked again, which leaves eighteen unlocks before the two purchases.
  game.Slatas[5] = 0;
  game.Sventajas[7] = 0;
  game.unlock[7] = 0;
  game.coins = 200000;
  objetivos::CalculoObjetivos reglas;
  // The purchase has already changed the record when this runs, because the argument is evaluated
  // first. It hands on the unlock flag and returns how many banners came out.
  auto comprar = [&](const Efecto& e) {
    EXPECT_TRUE(e.desbloqueo);
    objetivos::Llamada llamada;
    llamada.desbloqueo = e.desbloqueo;
    return reglas.calculo(game, llamada).banners.size();
  };
  EXPECT_EQ(comprar(eco.ventaja(8)), 0u);  // nineteen
  EXPECT_EQ(game.objetivos[9], 0);
  EXPECT_EQ(comprar(eco.lata(6)), 1u);  // twenty
  EXPECT_EQ(game.objetivos[9], 1);
  // Locks a stage again so that buying it makes twenty a second time; the objective already set
  // must hold back the banner.
  game.Sfondos[5] = 0;
  EXPECT_EQ(comprar(eco.escenario(6)), 0u);  // already given
}

TEST_F(EconomiaTest, DownloadedValuesAreBroughtIntoRange) {
  // Both out-of-range values and short lists. Levels are held to 0 to 5, so -3 becomes 0 and 9
  // becomes 5, and missing entries are filled with 0. The length matters because items are reached
  // by index: booster 8 uses unlock[7].
  game.unlock = {-3, 9, 5, 2};
  game.fondo = 0;
  game.lata = 12;
  game.lacasa = 7;
  game.deshabilitado = {4};
  game.lujoslista = {1};
  eco.normalizar();
  EXPECT_EQ(game.unlock, (std::vector<int>{0, 5, 5, 2, 0, 0, 0, 0}));
  EXPECT_EQ(game.fondo, 1);
  // Seven is can 6 plus one, the highest value a selection can have.
  EXPECT_EQ(game.lata, 7);
  EXPECT_EQ(game.lacasa, 3);
  EXPECT_EQ(game.deshabilitado[0], 1);
  EXPECT_EQ(game.deshabilitado.size(), 8u);
  EXPECT_EQ(game.lujoslista.size(), 16u);
}

TEST_F(EconomiaTest, RoundIncomeAddsBusinessesAndLuxuries) {
  // Exactly the three prices. The house is there only because the luxury needs one; it adds
  // nothing to the income.
  game.totalfortuna = 450000 + 1200000 + 100000;
  ASSERT_TRUE(eco.comprarNegocio(1).hecho());
  ASSERT_TRUE(eco.comprarCasa().hecho());
  ASSERT_TRUE(eco.comprarLujo(1).hecho());
  EXPECT_EQ(game.totalfortuna, 0);
  const auto r = eco.ingresoRonda();
  EXPECT_EQ(r.billetes, 9000 + 2500);
  EXPECT_EQ(r.monedas, 10 + 1);
}

TEST_F(EconomiaTest, ExchangeRowsAndSocialRewardsPayOnce) {
  game.totalfortuna = 100000;
  ASSERT_TRUE(eco.cambiar(1).hecho());
  EXPECT_EQ(game.totalfortuna, 0);
  EXPECT_EQ(game.coins, 1500);
  // Each amount is one bill short of its row: 100,000, 340,000 and 800,000.
  for (auto [fila, billetes] : {std::pair{1, 99999}, {2, 339999}, {3, 799999}}) {
    game.totalfortuna = billetes;
    const auto e = eco.cambiar(fila);
    EXPECT_EQ(e.resultado, Resultado::Faltan) << fila;
    EXPECT_EQ(game.totalfortuna, billetes);
  }
  EXPECT_EQ(game.coins, 1500);
  EXPECT_TRUE(eco.premioSeguir());
  // The first call pays and sets the flag in social; from then on the call returns false and adds
  // nothing.
  EXPECT_FALSE(eco.premioSeguir());
  EXPECT_TRUE(eco.premioTweet());
  EXPECT_FALSE(eco.premioTweet());
  EXPECT_EQ(game.coins, 1500 + 400 + 300);
  EXPECT_EQ(game.social[0], 1);
  EXPECT_EQ(game.social[1], 1);
}

TEST(ShopCambio, CountersStepUnevenlyAndEndOnTheTotals) {
  std::vector<std::int64_t> monedas, billetes;
  for (int t = 1; t <= 10; ++t) {
    monedas.push_back(cuentaCambio(0, 1500, t));
    billetes.push_back(cuentaCambio(100000, -100000, t));
  }
  // Step t shows the change divided by 10 - t: 1500 / 9 gives 167, 1500 / 8 gives 188, 1500 / 1
  // gives 1500. Step 10 would divide by 0, so it has to give the total itself.
  EXPECT_EQ(monedas, (std::vector<std::int64_t>{167, 188, 214, 250, 300, 375, 500, 750, 1500, 1500}));
  for (std::size_t i = 1; i < billetes.size(); ++i) EXPECT_LE(billetes[i], billetes[i - 1]);
  EXPECT_EQ(billetes.back(), 0);
  // The sum is what gets rounded. Rounding -1.5 away from zero first would give 5.
  EXPECT_EQ(cuentaCambio(7, -3, 8), 6);  // 7 - 1.5 rounds half up to 6
}

TEST(ShopTextos, ConfirmationMessagesInBothLanguages) {
  struct Caso {
    Tipo tipo;
    int idioma;
    std::string nombre, precio;
    // The level and the houses held before the purchase: level 2 asks about level 3, level 0 about
    // an unlock, and 0 houses about the first one.
    int nivel, casas;
    std::string mensaje;
  };
  const Caso casos[] = {
      {Tipo::Ventaja, 1, "TRat", "1,000", 0, 0, " Desbloquear TRat por 1,000 TMonedas."},
      {Tipo::Ventaja, 2, "TRat", "1,000", 0, 0, " Unlock TRat for1,000TCoins"},
      {Tipo::Ventaja, 1, "El Misil", "4,000", 2, 0, " Mejorar El Misil al nivel 3 por 4,000 TMonedas."},
      {Tipo::Ventaja, 2, "The Rocket", "10,000", 4, 0, "Upgrade The Rocket to the level 5 for10,000TCoins"},
      {Tipo::Escenario, 1, "El Barrio", "8,000", 0, 0, " Desbloquear El Barrio por 8,000 TMonedas."},
      {Tipo::Lata, 2, "The Milk", "8,000", 0, 0, " Unlock The Milk for8,000TCoins"},
      {Tipo::Negocio, 1, "Hot Dogs", "$ 450,000", 0, 0, "Adquirir Hot Dogs por $ 450,000 TBilletes."},
      {Tipo::Negocio, 2, "Car Wash", "$ 960,000", 0, 0, "To purchase Car Wash for$ 960,000TBills"},
      {Tipo::Lujo, 1, "", "$ 100,000", 0, 0, "Adquirir esta pieza de lujo  por $ 100,000 TBilletes."},
      {Tipo::Lujo, 2, "", "$ 100,000", 0, 0, "To purchase  this luxury piece  for$ 100,000TBills"},
      {Tipo::Casa, 1, "", "$ 1,200,000", 0, 0, "Comprar tu primera casa por la suma de $ 1,200,000 TBilletes."},
      {Tipo::Casa, 2, "", "$3,700,000", 0, 1, "Better house for $3,700,000TBills"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensaje);
    // Compared character by character, so leading and double spaces count, and the price text goes
    // in just as it was passed.
    EXPECT_EQ(mensajeConfirmacion(c.tipo, c.idioma, c.nombre, c.precio, c.nivel, c.casas), c.mensaje);
  }
  EXPECT_EQ(mensajeReventa(Tipo::Lujo, 12, 1),
            "Estas seguro desear revender este lujo y recibir $825,000 TBilletes y 1200 TMonedas por el?");
  EXPECT_EQ(mensajeReventa(Tipo::Negocio, 1, 2),
            "Sure you want to re-sell this business and only recive $225,000 TBills and 100 TCoins for it?");
  const auto lata = formaLata(2, 1);
  EXPECT_TRUE(lata.candado);
  EXPECT_EQ(lata.lineaNivel, "Se desbloquea en el nivel 48");
  // Cans are paid in coins, so the form carries no bill; the house form below is the reverse and
  // has no padlock either.
  EXPECT_FALSE(lata.billete);
  EXPECT_EQ(formaEscenario(2, 2).lineaNivel, "It will be unlocked at level 11");
  const auto casa = formaCasa(3700000, 2);
  EXPECT_TRUE(casa.billete);
  EXPECT_FALSE(casa.candado);
  EXPECT_EQ(casa.monto, "3,700,000");
}

}  // namespace
}  // namespace tovik::shop
