// The vending machine's rules without a window: tiers, the lock, hunger left below one,
// and the speculator's offer.
#include <gtest/gtest.h>

#include <set>

#include "shop/rules/maquina.hpp"

namespace tovik::shop {
namespace {

// Checks the vending machine's rules on plain records, with no window. Each test sets hunger,
// coins, bills or level on a Game, builds a Maquina over it, and reads the result from that same
// record. A purchase closes the machine until comido() is called, and that call's answer tells
// whether the hero is done or the machine opens again.
TEST(MaquinaTest, FoodsFollowTheLevelsTier) {
  struct Caso {
    int nivel, tier;
    Comida primera, ultima;
  };
  // Each tier is tried at both of its edges: 1 to 49, 50 to 89, 90 to 149, and from 150 up.
  const Caso casos[] = {{1, 1, {1, 120}, {18, 1200}},   {49, 1, {1, 120}, {18, 1200}},
                        {50, 2, {2, 190}, {19, 1300}},  {89, 2, {2, 190}, {19, 1300}},
                        {90, 3, {3, 600}, {24, 2900}},  {149, 3, {3, 600}, {24, 2900}},
                        {150, 4, {5, 1200}, {26, 3600}}, {400, 4, {5, 1200}, {26, 3600}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nivel);
    EXPECT_EQ(nivelDeComida(c.nivel), c.tier);
    Game g = recordNuevo(0, "es");
    g.levelcompleto = c.nivel;
    Maquina m(g, false);
    EXPECT_EQ(m.comidas().front().raciones, c.primera.raciones);
    EXPECT_EQ(m.comidas().front().precio, c.primera.precio);
    EXPECT_EQ(m.comidas().back().raciones, c.ultima.raciones);
    EXPECT_EQ(m.comidas().back().precio, c.ultima.precio);
  }
}

TEST(MaquinaTest, OneFoodAtATimeAndAStillHungryHeroMayBuyAgain) {
  Game g = recordNuevo(0, "es");
  g.sustento = -3;
  g.coins = 120 + 200;
  // The second argument opens the machine with its help showing, which blocks purchases until
  // cerrarAyuda().
  Maquina m(g, true);
  EXPECT_EQ(m.comprar(0), Compra::Cerrada);  // the help is up
  m.cerrarAyuda();
  EXPECT_EQ(m.comprar(5), Compra::Faltan);
  EXPECT_EQ(g.coins, 320);
  ASSERT_EQ(m.comprar(0), Compra::Comio);
  EXPECT_EQ(g.sustento, -2);
  EXPECT_EQ(g.coins, 200);
  EXPECT_EQ(m.comprar(1), Compra::Cerrada);  // while it is eaten
  EXPECT_FALSE(m.comido());                  // still starving: the machine opens again
  ASSERT_EQ(m.comprar(1), Compra::Comio);    // exactly the price
  EXPECT_EQ(g.coins, 0);
  EXPECT_EQ(g.sustento, 0);
  // Food 0 gives one ration and food 1 gives two, so -3 goes to -2 and then to 0. Zero still
  // counts as hungry; the next ration makes 1 and comido() turns true.
  EXPECT_FALSE(m.comido());
  g.coins = 120;
  ASSERT_EQ(m.comprar(0), Compra::Comio);
  EXPECT_TRUE(m.comido());
}

TEST(MaquinaTest, TheSpeculatorNeedsItsBillsAndGoesWithAPurchase) {
  struct Caso {
    int sustento;
    std::int64_t coins, fortuna;
    bool ofrecido;
  };
  // The offer needs hunger below 3, fewer than 200 coins and at least 5,000 bills. The second,
  // third and fourth rows each break one of these by the smallest step.
  const Caso casos[] = {{2, 199, 5000, true},  {2, 199, 4999, false}, {3, 199, 5000, false},
                        {2, 200, 5000, false}, {-4, 0, 80000, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.sustento) + " " + std::to_string(c.coins) + " " + std::to_string(c.fortuna));
    Game g = recordNuevo(0, "es");
    g.sustento = c.sustento;
    g.coins = c.coins;
    g.totalfortuna = c.fortuna;
    Maquina m(g, false);
    EXPECT_EQ(m.especuladorOfrecido(), c.ofrecido);
    EXPECT_EQ(m.especulador(), c.ofrecido);
    EXPECT_EQ(g.totalfortuna, c.fortuna - (c.ofrecido ? 5000 : 0));
    EXPECT_EQ(g.sustento, c.sustento + (c.ofrecido ? 3 : 0));
    // The last row would still qualify, with hunger at -1 and 75,000 bills, so only the used-up
    // offer can refuse it.
    EXPECT_FALSE(m.especulador());  // once
  }
  Game g = recordNuevo(0, "es");
  g.sustento = 0;
  g.coins = 150;
  g.totalfortuna = 9000;
  Maquina m(g, false);
  // The purchase leaves 30 coins and hunger at 1, which would still fit the offer; having bought
  // is what withdraws it.
  ASSERT_EQ(m.comprar(0), Compra::Comio);
  EXPECT_FALSE(m.especulador());
  EXPECT_EQ(g.totalfortuna, 9000);
}

TEST(MaquinaTest, PicturesStartAtZeroEightOrSixteenAndNeverShowTheFries) {
  std::set<std::string> primeras;
  // A fixed seed makes every run draw the same pictures.
  Random r(3);
  for (int i = 0; i < 60; ++i) {
    const auto f = fotosComida(r);
    primeras.insert(f[0]);
    for (const auto& foto : f) EXPECT_NE(foto, kFotoPapas);
    // File numbers are the index plus one, so this row starts at index 16 and its fifth picture
    // would be number 21.
    if (f[0] == "comida/comida017.png") {
      EXPECT_EQ(f[4], "comida/comida012.png");  // 21 shows 12
    }
  }
  EXPECT_EQ(primeras, (std::set<std::string>{"comida/comida01.png", "comida/comida09.png", "comida/comida017.png"}));
}

}  // namespace
}  // namespace tovik::shop
