/*
 * Checks the level card's rules without a scene: which row a level plays from, what that row
 * writes into the Game, and the lines the card shows in Spanish and English. archivoDe makes a
 * downloaded level file out of the built-in rows, and single fields are then altered to tell the
 * two sources apart. The text tests compare whole strings, so a change of wording or spacing fails
 * them.
 */
#include <gtest/gtest.h>

#include "flow/rules/tarjeta.hpp"

namespace {

using namespace tovik;
using namespace tovik::flow;
using nlohmann::json;

// Levels count from 1 while the array counts from 0, so level n is entry n - 1. filas must not go
// beyond the built-in table, since each row found is dereferenced.
json archivoDe(int filas) {
  json a = json::array();
  for (int n = 1; n <= filas; ++n) a.push_back(niveles::filaJson(*niveles::fila(n)));
  return a;
}

TEST(Tarjeta, EndOfLevelsFollowsTheTableInUse) {
  struct Caso {
    std::optional<json> archivo;
    int nivel;
    bool juega;
    bool delArchivo;
  };
  // A usable file alone sets the end: with 50 rows level 51 is over, though the built-in table
  // goes on to 200. An object in place of an array counts as no file.
  const Caso casos[] = {
      {archivoDe(50), 50, true, true},   {archivoDe(50), 51, false, false}, {archivoDe(50), 120, false, false},
      {std::nullopt, 200, true, false},  {std::nullopt, 201, false, false}, {json::object(), 7, true, false},
      {archivoDe(50), 0, false, false},
  };
  for (const auto& c : casos) {
    auto b = buscarNivel(c.archivo, c.nivel);
    EXPECT_EQ(b.fila.has_value(), c.juega) << c.nivel;
    EXPECT_EQ(b.delArchivo, c.delArchivo) << c.nivel;
  }
}

TEST(Tarjeta, DownloadedRowWinsAndABrokenOneFallsBack) {
  json a = archivoDe(3);
  a[1]["2"] = 4321;  // level 2's target differs from the built-in row
  auto b = buscarNivel(a, 2);
  ASSERT_TRUE(b.fila);
  EXPECT_EQ(b.fila->target, 4321);

  // A single bad row does not spoil the file: only this level falls back to its built-in row, and
  // filaMala reports it.
  a[2]["1"] = 9;  // mode 9 fails the row checks
  b = buscarNivel(a, 3);
  ASSERT_TRUE(b.fila);
  EXPECT_TRUE(b.filaMala);
  EXPECT_EQ(*b.fila, *niveles::fila(3));
}

TEST(Tarjeta, SettingsKeepEarlierStonesOnALevelWithoutStones) {
  Game game;
  niveles::Fila piedras;
  piedras.modo = 3;
  piedras.target = 6;
  piedras.noep = 1;
  piedras.bloques = 1;
  piedras.colores = 6;
  piedras.piedras = {1, 1, 2, 2};
  piedras.limitepolicia = {3, 3};
  escribirAjustes(game, piedras);
  EXPECT_EQ(game.modo, 3);
  EXPECT_EQ(game.target, 6);
  EXPECT_EQ(game.dificultad.valores, (std::vector<int>{1, 0, 1, 0, 0}));
  EXPECT_EQ(game.dificultad.piedras, (std::vector<int>{1, 1, 2, 2}));
  EXPECT_EQ(game.limitepolicia, (std::vector<int>{3, 3}));
  EXPECT_EQ(game.NOEP, 1);
  EXPECT_EQ(game.vcolores, 6);

  // The plain row that follows rewrites the first three entries, so this 7 must survive. Its empty
  // stone and police lists must not erase the stored ones either.
  game.dificultad.valores[3] = 7;  // entries 4 and 5 keep their stored values
  niveles::Fila llana;
  llana.target = 3000;
  escribirAjustes(game, llana);
  EXPECT_EQ(game.dificultad.valores, (std::vector<int>{0, 0, 0, 7, 0}));
  EXPECT_EQ(game.dificultad.piedras, (std::vector<int>{1, 1, 2, 2}));
  EXPECT_EQ(game.limitepolicia, (std::vector<int>{3, 3}));
  EXPECT_EQ(game.NOEP, 0);
}

TEST(Tarjeta, GoalLineByMode) {
  struct Caso {
    int modo;
    std::int64_t target;
    int idioma;
    std::string texto;
  };
  // Bills and coins get a thousands separator, combos do not: 1,500 TCOINS but 1200 COMBOS.
  const Caso casos[] = {
      {1, 84000, 1, "OBJETIVO: $ 84,000"},
      {1, 84000, 2, "TARGET: $ 84,000"},
      {2, 1500, 1, "OBJETIVO: consigue 1,500 TMONEDAS"},
      {2, 1500, 2, "TARGET: collect 1,500 TCOINS"},
      {3, 6, 1, "OBJETIVO: 6 COMBOS"},
      {3, 1200, 2, "TARGET: 1200 COMBOS"},
      {4, 15, 1, "OBJETIVO: 1 Sola Racha  de 15"},
      {4, 15, 2, "TARGET: Only 1 Streak  of 15"},
  };
  for (const auto& c : casos) EXPECT_EQ(lineaObjetivo(c.modo, c.target, c.idioma), c.texto);
}

TEST(Tarjeta, DifficultyLine) {
  Dificultad d;
  EXPECT_EQ(lineaDificultad(d, 1), "DIFICULTAD: NO TENDRAS DIFICULTADES EXTRAS EN ESTA RONDA!");
  EXPECT_EQ(lineaDificultad(d, 2), "DIFICULTY: NO EXTRA DIFICULT IN THIS ROUND !");
  // Any value other than 0 switches a sentence on, here 10 for the colours. The note on disabled
  // hints comes with the stones.
  d.valores = {0, 10, 1, 0, 0};
  EXPECT_EQ(lineaDificultad(d, 1),
            "DIFICULTAD:  ALGUNAS MONEDAS estarán CAMBIANDO DE COLOR!  HABRA PIEDRAS QUE NO PUEDES "
            "MOVER...PISTAS DESACTIVADAS ");
  d.valores = {1, 0, 0, 0, 0};
  EXPECT_EQ(lineaDificultad(d, 2), "DIFICULTY:  POWER UPS DISABLED! ");
}

TEST(Tarjeta, TextsByLanguage) {
  EXPECT_EQ(kSenales[1].etiqueta(2), "MULTICOLORS");
  EXPECT_EQ(tituloBanner(3, 2), "SLEIGHT OF HANDS! COMBOS ROUND");
  EXPECT_EQ(tituloBanner(4, 1), "LA RACHA MAS LARGA!");
  EXPECT_EQ(explicacionModo(1, 1), "En esta partida debes recolectar todos los TBilletes que puedas. ");
  // A mode without a text gives an empty one.
  EXPECT_TRUE(explicacionModo(5, 1).empty());
  EXPECT_EQ(kFinDeNiveles(2).substr(0, 9), "Wow! your");
}

}  // namespace
