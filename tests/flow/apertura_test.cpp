/*
 * Checks what opening the level card decides and what it writes on the Game: the end of the
 * levels, the police and water levels, hunger and the level's gift. The cases set up a Game, call
 * abrirTarjeta with a downloaded level list or nullopt, then read both the returned decision and
 * the record. construirPanel is tested last, with a flag it takes by reference and spends.
 */
#include <gtest/gtest.h>

#include "flow/rules/apertura.hpp"

namespace {

using namespace tovik;
using namespace tovik::flow;
using nlohmann::json;

json archivoDe(int filas) {
  json a = json::array();
  for (int n = 1; n <= filas; ++n) a.push_back(niveles::filaJson(*niveles::fila(n)));
  return a;
}

TEST(Apertura, EndOfLevelsWritesNothing) {
  Random random(1);
  Game g;
  // The end is judged by the list in use: 51 lies past a downloaded list of 50 rows, while 50
  // still plays its last row. With no list, 201 is past the end.
  g.levelcompleto = 51;
  g.modo = 4;
  g.target = 77;
  const Game antes = g;
  auto a = abrirTarjeta(g, archivoDe(50), random);
  EXPECT_TRUE(a.finDeNiveles);
  EXPECT_EQ(g, antes);

  g.levelcompleto = 50;
  a = abrirTarjeta(g, archivoDe(50), random);
  EXPECT_FALSE(a.finDeNiveles);
  EXPECT_EQ(g.target, niveles::fila(50)->target);

  g.levelcompleto = 201;
  EXPECT_TRUE(abrirTarjeta(g, std::nullopt, random).finDeNiveles);
  // An empty downloaded list does not end the game: the built-in table serves.
  g.levelcompleto = 7;
  EXPECT_FALSE(abrirTarjeta(g, json::array(), random).finDeNiveles);
}

TEST(Apertura, StarvingPlayerStillCountsThePoliceFilmButGetsNoGift) {
  Random random(2);
  Game g;
  g.levelcompleto = 68;  // a police level
  g.sustento = 0;
  // A value already in the slot makes a withheld gift visible: any write here would change the 9.
  g.REGALO[8] = 9;
  auto a = abrirTarjeta(g, std::nullopt, random);
  EXPECT_EQ(a.policia, Policia::Pelicula);
  EXPECT_EQ(g.viocinemapolicia, 1);
  EXPECT_GT(*g.policia, 0);
  EXPECT_TRUE(a.maquinaComida);
  EXPECT_FALSE(a.regalo);
  EXPECT_EQ(g.REGALO[8], 9);
}

TEST(Apertura, WalkInSuppressesEvenAFixedGift) {
  Random random(3);
  json a = archivoDe(3);
  a[1] = niveles::filaJson(*niveles::fila(68));  // level 2 plays a police row
  Game g;
  g.levelcompleto = 2;
  // At 3 the police walk in and the row's gift is withheld; at 1, further down, the film plays and
  // gift 2 comes through.
  g.viocinemapolicia = 3;
  auto ap = abrirTarjeta(g, a, random);
  EXPECT_EQ(ap.policia, Policia::Caminata);
  EXPECT_FALSE(ap.regalo);
  EXPECT_EQ(g.REGALO[1], 0);

  g.viocinemapolicia = 1;  // the film does not suppress it
  ap = abrirTarjeta(g, a, random);
  EXPECT_EQ(ap.policia, Policia::Pelicula);
  EXPECT_EQ(ap.regalo, 2);
}

TEST(Apertura, WaterLevelRains) {
  Random random(4);
  Game g;
  g.levelcompleto = 75;
  auto a = abrirTarjeta(g, std::nullopt, random);
  EXPECT_TRUE(a.lluvia.llueve);
  EXPECT_TRUE(a.lluvia.abrirAyuda);
  EXPECT_GT(*g.agua, 0);
}

TEST(Apertura, PanelOpensTheHelpThenTheOffer) {
  Game g;
  g.levelcompleto = 35;
  g.coins = 10;
  // Passed by reference: the extra-time help opens while it is true and sets it to false, so the
  // second call runs with it spent.
  bool ex7 = true;
  auto p = construirPanel(g, ex7);
  EXPECT_FALSE(p.ayuda);
  EXPECT_TRUE(p.extraTiempo.abrirAyuda);
  EXPECT_FALSE(ex7);
  g.levelcompleto = 1;
  EXPECT_EQ(construirPanel(g, ex7).ayuda, std::optional<std::string_view>("mision"));
}

}  // namespace
