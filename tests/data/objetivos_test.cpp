#include <gtest/gtest.h>

#include "shell/data/objetivos.hpp"

namespace {

using tovik::Game;
using namespace tovik::objetivos;

std::vector<int> flags(const GrupoDeBanners& g) {
  std::vector<int> out;
  for (const auto& b : g.banners) out.push_back(b.flag);
  return out;
}

Llamada ronda(std::int64_t billetes, std::int64_t monedas, std::optional<int> nivel = std::nullopt) {
  Llamada ll;
  ll.billetes = billetes;
  ll.monedas = monedas;
  ll.nivel = nivel;
  return ll;
}

TEST(Objetivos, BillsAwardOneStepPerCall) {
  struct Caso {
    std::vector<int> yaPuestas;
    std::int64_t billetes;
    std::vector<int> esperadas;
  };
  const Caso casos[] = {
      {{}, 600000, {9}},       {{9}, 600000, {8}},     {{9, 8}, 600000, {7}},  {{9, 8, 7}, 600000, {6}},
      {{9, 8, 7, 6}, 600000, {}}, {{}, 500000, {9}},   {{}, 499999, {8}},      {{}, 150000, {7}},
      {{}, 60000, {6}},        {{}, 50000, {6}},       {{}, 49999, {}},        {{6}, 60000, {}},
  };
  for (const auto& c : casos) {
    Game g;
    for (int f : c.yaPuestas) g.objetivos[f - 1] = 1;
    CalculoObjetivos calc;
    auto grupo = calc.calculo(g, ronda(c.billetes, 0));
    EXPECT_EQ(flags(grupo), c.esperadas) << c.billetes << " with " << c.yaPuestas.size() << " set";
    for (int f : c.esperadas) EXPECT_EQ(g.objetivos[f - 1], 1);
  }
}

TEST(Objetivos, SecondBigRoundGivesFlagEight) {
  Game g;
  CalculoObjetivos calc;
  EXPECT_EQ(flags(calc.calculo(g, ronda(600000, 0))), std::vector<int>{9});
  EXPECT_EQ(g.objetivos[7], 0);
  EXPECT_EQ(flags(calc.calculo(g, ronda(600000, 0))), std::vector<int>{8});
}

TEST(Objetivos, CoinsAtLeast350) {
  for (auto [monedas, award] : {std::pair{349, false}, std::pair{350, true}, std::pair{1000, true}}) {
    Game g;
    CalculoObjetivos calc;
    auto grupo = calc.calculo(g, ronda(0, monedas));
    EXPECT_EQ(flags(grupo), award ? std::vector<int>{5} : std::vector<int>{}) << monedas;
    EXPECT_EQ(g.objetivos[4], award ? 1 : 0);
  }
}

TEST(Objetivos, BillsThenCoinsStackDownwards) {
  Game g;
  CalculoObjetivos calc;
  auto grupo = calc.calculo(g, ronda(60000, 400, 7));
  ASSERT_EQ(flags(grupo), (std::vector<int>{6, 5}));
  EXPECT_EQ(grupo.banners[0].fila, 0);
  EXPECT_EQ(grupo.banners[1].fila, 1);
}

TEST(Objetivos, BusinessesCountExactly) {
  Game g;
  CalculoObjetivos calc;
  Llamada compra;
  compra.negocio = true;
  std::vector<std::vector<int>> porCompra;
  for (int n : {1, 2, 3, 4, 5, 0, 1, 5, 24}) {
    g.totalnegocios = n;
    porCompra.push_back(flags(calc.calculo(g, compra)));
  }
  EXPECT_EQ(porCompra, (std::vector<std::vector<int>>{{2}, {}, {}, {}, {3}, {}, {}, {}, {4}}));
  // Without the business flag the count is not looked at.
  Game otro;
  otro.totalnegocios = 1;
  EXPECT_TRUE(calc.calculo(otro, Llamada{}).vacio());
}

TEST(Objetivos, TutorialOnce) {
  Game g;
  CalculoObjetivos calc;
  Llamada fin;
  fin.tutorial = true;
  fin.nivel = 0;
  EXPECT_EQ(flags(calc.calculo(g, fin)), std::vector<int>{1});
  EXPECT_TRUE(calc.calculo(g, fin).vacio());
}

TEST(Objetivos, EverythingUnlockedAtExactlyTwenty) {
  Game g;
  g.Sfondos = std::vector<int>(6, 1);
  g.Slatas = std::vector<int>(6, 1);
  g.Sventajas = std::vector<int>(8, 1);
  g.Sventajas[7] = 0;  // 19 items
  CalculoObjetivos calc;
  Llamada compra;
  compra.desbloqueo = true;
  EXPECT_TRUE(calc.calculo(g, compra).vacio());
  g.Sventajas[7] = 1;
  EXPECT_TRUE(calc.calculo(g, Llamada{}).vacio());  // the test needs the unlock flag
  EXPECT_EQ(flags(calc.calculo(g, compra)), std::vector<int>{10});
  EXPECT_TRUE(calc.calculo(g, compra).vacio());
}

TEST(Objetivos, StatusFlagsAreSilentAndOnlyOnTheBound) {
  struct Caso {
    int nivel;
    int flag;  // 0: none
  };
  const Caso casos[] = {{12, 11}, {28, 12}, {50, 13}, {351, 20}, {13, 0}, {11, 0}, {360, 0}};
  for (const auto& c : casos) {
    Game g;
    CalculoObjetivos calc;
    auto grupo = calc.calculo(g, ronda(0, 0, c.nivel));
    EXPECT_TRUE(grupo.banners.empty()) << c.nivel;
    for (int f = 11; f <= 21; ++f) EXPECT_EQ(g.objetivos[f - 1], f == c.flag ? 1 : 0) << c.nivel << " flag " << f;
  }
}

TEST(Objetivos, LevelTwelveGivesStatusAndStageTwo) {
  Game g;
  CalculoObjetivos calc;
  auto grupo = calc.calculo(g, ronda(0, 0, 12));
  EXPECT_EQ(g.objetivos[10], 1);
  EXPECT_EQ(g.Sfondos[1], 1);
  EXPECT_EQ(g.fondo, 2);
  EXPECT_EQ(grupo.popups, (std::vector<PopUp>{{TipoPopUp::Escenario, 2}}));
  EXPECT_TRUE(grupo.banners.empty());
}

TEST(Objetivos, LevelFortyEightGivesCanTwo) {
  Game g;
  CalculoObjetivos calc;
  auto grupo = calc.calculo(g, ronda(0, 0, 48));
  EXPECT_EQ(g.Slatas[1], 1);
  EXPECT_EQ(g.lata, 3);
  EXPECT_EQ(grupo.popups, (std::vector<PopUp>{{TipoPopUp::Lata, 2}}));
}

TEST(Objetivos, LevelFiveUnlocksDrillOnlyWhileLocked) {
  Game g;
  CalculoObjetivos calc;
  auto grupo = calc.calculo(g, ronda(0, 0, 5));
  EXPECT_EQ(g.unlock[7], 1);
  EXPECT_EQ(g.Sventajas[7], 1);
  EXPECT_EQ(g.probabilidadespecial, 138);
  EXPECT_EQ(grupo.popups, (std::vector<PopUp>{{TipoPopUp::Ventaja, 8}}));

  Game comprado;
  comprado.unlock[7] = 2;  // bought in the shop before the level came
  Game antes = comprado;
  EXPECT_TRUE(calc.calculo(comprado, ronda(0, 0, 5)).vacio());
  EXPECT_EQ(comprado, antes);
}

TEST(Objetivos, EveryUnlockLevel) {
  struct Caso {
    int nivel;
    PopUp popup;
  };
  const Caso casos[] = {{3, {TipoPopUp::Ventaja, 1}},  {30, {TipoPopUp::Ventaja, 2}},   {18, {TipoPopUp::Ventaja, 3}},
                        {41, {TipoPopUp::Ventaja, 4}}, {64, {TipoPopUp::Ventaja, 5}},   {78, {TipoPopUp::Ventaja, 6}},
                        {10, {TipoPopUp::Ventaja, 7}}, {84, {TipoPopUp::Lata, 3}},      {180, {TipoPopUp::Lata, 6}},
                        {50, {TipoPopUp::Escenario, 3}}, {206, {TipoPopUp::Escenario, 6}}};
  for (const auto& c : casos) {
    Game g;
    CalculoObjetivos calc;
    EXPECT_EQ(calc.calculo(g, ronda(0, 0, c.nivel)).popups, std::vector<PopUp>{c.popup}) << c.nivel;
  }
}

TEST(Objetivos, CallWithoutAwardChangesNothing) {
  const Llamada llamadas[] = {ronda(0, 0), ronda(49999, 349, 13), ronda(0, 0, 0), Llamada{0, 0, 0, false, true, true}};
  for (const auto& ll : llamadas) {
    Game g;
    Game antes = g;
    CalculoObjetivos calc;
    EXPECT_TRUE(calc.calculo(g, ll).vacio());
    EXPECT_EQ(g, antes);
  }
}

TEST(Objetivos, LimpiaClearsOnlyTheLatestGroup) {
  Game g;
  CalculoObjetivos calc;
  EXPECT_TRUE(calc.LIMPIA().empty());  // before any call: nothing

  g.totalnegocios = 1;
  Llamada compra;
  compra.negocio = true;
  auto tienda = calc.calculo(g, compra);  // shop banner, left open
  ASSERT_EQ(tienda.banners.size(), 1u);
  EXPECT_EQ(tienda.banners[0].fila, 0);

  auto tally = calc.calculo(g, ronda(60000, 400, 20));
  ASSERT_EQ(tally.banners.size(), 2u);
  EXPECT_EQ(tally.banners[0].fila, 1);
  EXPECT_EQ(tally.banners[1].fila, 2);

  calc.cerrado(tally.banners[1].id);  // closed by hand: the count stays
  EXPECT_EQ(calc.cuenta(), 3);
  EXPECT_EQ(calc.LIMPIA(), std::vector<int>{tally.banners[0].id});
  EXPECT_EQ(calc.abiertos(), std::vector<int>{tienda.banners[0].id});
  EXPECT_EQ(calc.cuenta(), 0);

  auto luego = calc.calculo(g, ronda(150000, 0));
  ASSERT_EQ(luego.banners.size(), 1u);
  EXPECT_EQ(luego.banners[0].fila, 0);
  EXPECT_EQ(calc.LIMPIA(), std::vector<int>{luego.banners[0].id});
  EXPECT_TRUE(calc.LIMPIA().empty());
}

}  // namespace

#include "shell/data/objetivos_textos.hpp"

namespace {

TEST(ObjetivosTextos, WhatTheBannersAndPopUpsSay) {
  using namespace tovik::objetivos;
  EXPECT_EQ(banner(5).titulo.texto(1), "300 Monedas");
  EXPECT_EQ(banner(5).titulo.texto(2), "300 COINS IN A ROUND");
  EXPECT_EQ(banner(3).titulo.texto(2), "UN NEGOCIO 5 ESTRELLAS");
  EXPECT_EQ(banner(4).titulo.texto(2), "THE WORLD IT'S YOURS!");
  EXPECT_EQ(banner(1).imagen, "raton bomba sola.png");
  EXPECT_EQ(banner(9).imagen, "bolsadinero.png");
  EXPECT_EQ(kEncabezadoBanner.texto(2), "Congrats!!!");
  EXPECT_EQ(textoLata(1).texto(2), "No Gifts");
  EXPECT_EQ(imagenLata(6), "lata6.png");
  struct Caso {
    int escenario;
    const char* imagen;
  };
  for (auto c : {Caso{1, "fondostamanos/storeFondo5.png"}, Caso{2, "fondostamanos/storeFondo4.png"},
                 Caso{6, "fondostamanos/storeFondo3.png"}})
    EXPECT_EQ(imagenEscenario(c.escenario), c.imagen);
  EXPECT_EQ(ventaja(8).imagen, "especial raton taladro.png");
  EXPECT_EQ(ventaja(6).parrafo2.texto(2), "Once its full, launch it see TRat shooting the coins down.");
}

}  // namespace
