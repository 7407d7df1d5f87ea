// The shop tips: what is recommended from the record, its texts, and the overlay's
// purchases through the shop's own rules, its switch and its save at the close.
#include <gtest/gtest.h>

#include "shell/app_shell_fixture.hpp"
#include "shop/rules/consejo.hpp"
#include "shop/sugerencia/sugerencia.hpp"

namespace tovik::shop {
namespace {

// Checks the advice of aconsejar on plain records, then taps through the overlay that offers it.
// The advice has two independent halves, a booster to upgrade and something to buy, and either can
// be missing. The overlay's purchases change the shared game at once, while the save is checked
// after the close by reading the record back. The records start from recordNuevo, and each test
// sets just the fields its case depends on.
Game record() { return recordNuevo(0, "es"); }

TEST(ConsejoTest, TheLowestBoosterWinsAndTheHighestNumberAmongEquals) {
  Game g = record();
  // The zeros are passed over, which leaves 1 as the lowest level, held by boosters 2 and 3. The
  // higher number wins, so booster 3 is offered its level 2.
  g.unlock = {2, 1, 1, 3, 0, 5, 0, 0};
  g.coins = 2500;
  auto c = aconsejar(g);
  ASSERT_TRUE(c.ventaja);
  EXPECT_EQ(c.ventaja->k, 3);
  EXPECT_EQ(c.ventaja->nivel, 2);
  EXPECT_EQ(c.ventaja->precio, 2500);
  EXPECT_TRUE(c.ventaja->alcanza);
  EXPECT_EQ(textoVentaja(*c.ventaja, g.coins, 1), "TE RECOMIENDO: Mejorar este especial al nivel 2 por tan solo 2,500 TMonedas.");
  g.coins = 1000;
  c = aconsejar(g);
  EXPECT_FALSE(c.ventaja->alcanza);
  // 2,500 for the upgrade less the 1,000 at hand leaves 1,500 missing.
  EXPECT_EQ(textoVentaja(*c.ventaja, g.coins, 2), "NEXT BOOSTER UPGRADE! take it to the next level only 1,500 TCoins is missing!");
  // Zeros are not offered and 5 has no next level, so there is nothing to advise.
  g.unlock = {0, 5, 0, 5, 0, 0, 0, 0};
  EXPECT_FALSE(aconsejar(g).ventaja);
}

TEST(ConsejoTest, SecondBlockBusinessHouseOrLuxury) {
  struct Caso {
    const char* que;
    std::vector<int> negocios;  // owned
    int lujosHasta;             // luxuries 1..n owned
    int casas;
    std::int64_t fortuna;
    Bloque tipo;
    int numero;
    bool alcanza;
    std::int64_t precio;
  };
  // Businesses come first, the lowest one not owned, even when a later one is. After them the next
  // luxury is looked at, and if it needs a house the record lacks, the next house is advised
  // instead: luxury 12 needs house 3, but with one house the advice is house 2. Having exactly the
  // price is enough, as 3,700,000 against 3,699,999 shows.
  const Caso casos[] = {
      {"two bought in order", {1, 2}, 0, 0, 1000000, Bloque::Negocio, 3, false, 1500000},
      {"one resold: the gap, never an owned one", {1, 3}, 0, 0, 1000000, Bloque::Negocio, 2, true, 960000},
      {"house 2 for luxury 6", {1, 2, 3, 4, 5}, 5, 1, 3700000, Bloque::Casa, 2, true, 3700000},
      {"house 2 one short", {1, 2, 3, 4, 5}, 5, 1, 3699999, Bloque::Casa, 2, false, 3700000},
      {"luxury 12 needs house 3: the next house first", {1, 2, 3, 4, 5}, 11, 1, 0, Bloque::Casa, 2, false, 3700000},
      {"luxury 12 with three houses", {1, 2, 3, 4, 5}, 11, 3, 0, Bloque::Lujo, 12, false, 1650000},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    Game g = record();
    for (int b : c.negocios) {
      // Businesses are numbered from 1 and stored from 0. A value other than zero marks one as
      // owned, and the count in negocios has to be kept in step with the list.
      g.Rnegocios[std::size_t(b - 1)] = 1;
      ++g.negocios;
    }
    for (int n = 1; n <= c.lujosHasta; ++n) g.lujoslista[std::size_t(n - 1)] = 1;
    g.lacasa = c.casas;
    g.totalfortuna = c.fortuna;
    const auto r = aconsejar(g).compra;
    ASSERT_TRUE(r);
    EXPECT_EQ(r->tipo, c.tipo);
    EXPECT_EQ(r->numero, c.numero);
    EXPECT_EQ(r->alcanza, c.alcanza);
    EXPECT_EQ(r->precio, c.precio);
  }
  Game g = record();
  g.negocios = 2;
  g.Rnegocios[0] = g.Rnegocios[1] = 1;
  g.totalfortuna = 1000000;
  // Business 3 costs 1,500,000, so a fortune of 1,000,000 leaves 500,000 missing.
  EXPECT_EQ(textoCompra(*aconsejar(g).compra, g.totalfortuna, 1),
            "Ya casi compramos este negocio, solo nos falta 500,000 TBilletes. y ganaremos 30,000 TBilletes y 105 "
            "TMonedas al final de cada partida!");
  for (auto& r : g.Rnegocios) r = 1;
  for (auto& l : g.lujoslista) l = 1;
  EXPECT_FALSE(aconsejar(g).compra);
}

class SugerenciaTest : public testing::AppShellTest {
 protected:
  void tocar(const std::string& nombre) {
    auto o = ui.findByName(nombre);
    // A failed ASSERT leaves this helper only; the calling test goes on with its next line.
    ASSERT_TRUE(o) << nombre;
    auto s = testing::TestApp::read(*o);
    ui.tap(s.x, s.y);
  }
};

TEST_F(SugerenciaTest, BuysBothBlocksThroughTheShopAndSavesAtTheClose) {
  game.unlock = {1, 0, 0, 0, 0, 0, 0, 0};
  // Coins and fortune match the two prices exactly, 2,500 for level 2 and 450,000 for the first
  // business, so both must end at 0.
  game.coins = 2500;
  game.totalfortuna = 450000;
  game.objetivos[1] = 1;
  sugerencia::nuevo(context);
  ui.frames(1);
  ASSERT_TRUE(ui.findByName("tips upgrade"));
  tocar("tips upgrade");
  EXPECT_EQ(game.unlock[0], 2);
  EXPECT_EQ(game.coins, 0);
  EXPECT_EQ(game.probabilidadespecial, 136);
  EXPECT_FALSE(ui.findByName("tips upgrade"));
  tocar("tips buy");
  EXPECT_EQ(game.Rnegocios[0], 9000);
  EXPECT_EQ(game.totalfortuna, 0);
  EXPECT_EQ(game.totalnegocios, 1);
  EXPECT_FALSE(ui.findByName("tips buy"));
  EXPECT_TRUE(master.dialogoabierto);  // the confirmations wait beneath the overlay

  tocar("tips switch");
  EXPECT_EQ(game.nuncamas, std::optional<bool>(true));
  tocar("tips close");
  EXPECT_FALSE(ui.findByName("sugerencia"));
  // A second TableFiles over the same files and secrets loads the record afresh, so the values
  // below come from the save and not from the game in memory.
  shell::TableFiles otra(files, secrets, ui.app().random());
  const Game guardado = otra.loadGame(0, "es").game;
  EXPECT_EQ(guardado.nuncamas, std::optional<bool>(true));
  EXPECT_EQ(guardado.Rnegocios[0], 9000);
}

TEST_F(SugerenciaTest, NothingToRecommendLeavesTheFrame) {
  for (auto& r : game.Rnegocios) r = 1;
  for (auto& l : game.lujoslista) l = 1;
  // Starts switched on, so the tap must turn it off; the test above covers the way from unset to
  // on.
  game.nuncamas = true;
  sugerencia::nuevo(context);
  ui.frames(1);
  EXPECT_FALSE(ui.findByName("tips picture"));
  EXPECT_FALSE(ui.findByName("tips booster text"));
  tocar("tips switch");
  EXPECT_EQ(game.nuncamas, std::optional<bool>(false));
  // With both blocks empty the heading is still shown.
  EXPECT_TRUE(ui.findText("CONSEJO DE COMPRA"));
}

}  // namespace
}  // namespace tovik::shop
