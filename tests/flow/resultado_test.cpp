/*
 * Checks the rules behind a round's closing screens as plain functions over a Game, with no scene
 * or display: shop tips, status bar, Facebook ranking, score ticker and where PLAY leads. Several
 * tests walk a table of cases, each on a fresh Game. The helpers fit together: lista marks one row
 * with the id that vinculado gives its player, and fila builds the rows that conRes stores in the
 * Game for the ticker.
 */
#include <gtest/gtest.h>

#include "flow/rules/resultado.hpp"

namespace {

using namespace tovik;
using namespace tovik::flow;
using nlohmann::json;

TEST(Resultado, ShopTipsEveryFourthRoundEndBelowFifty) {
  Game g;
  g.levelcompleto = 20;
  int numjugadas = 0;
  // Two full cycles, so the reset is proved as well as the count: the call that opens the tips
  // puts numjugadas back to 0, and the fourth call after it opens them again.
  const bool esperado[] = {false, false, false, true, false, false, false, true};
  for (bool abre : esperado) EXPECT_EQ(pasoConsejos(g, numjugadas), abre);
  EXPECT_EQ(g.nuncamas, false);

  struct Caso {
    int nivel;
    std::optional<bool> nuncamas;
    int antes;
    bool abre;
    int despues;
  };
  // The count on entry decides: 2 becomes 3 and stays shut, while 3 or 7 opens and returns to 0.
  // From level 50, or with nuncamas true, the counter is not touched.
  const Caso casos[] = {{49, std::nullopt, 3, true, 0}, {50, std::nullopt, 3, false, 3}, {10, true, 3, false, 3},
                        {10, false, 2, false, 3},       {10, false, 7, true, 0}};
  for (const auto& c : casos) {
    Game h;
    h.levelcompleto = c.nivel;
    h.nuncamas = c.nuncamas;
    int n = c.antes;
    EXPECT_EQ(pasoConsejos(h, n), c.abre) << c.nivel;
    EXPECT_EQ(n, c.despues);
    if (c.nivel >= 50) {
      // Presence is what is tested: an optional holding false would count as true here and fail.
      EXPECT_FALSE(h.nuncamas);  // left absent from 50 on
    }
  }
}

TEST(Resultado, StatusBarAndTitles) {
  struct Caso {
    int nivel;
    double ancho;
    std::size_t titulos;  // the prestige title, then 11 down to the status
  };
  // Crossing into a status empties the bar and drops a title: level 11 fills 11/12 of 140 and has
  // 12 titles, level 12 has width 0 and 11 titles.
  const Caso casos[] = {{11, 140.0 * 11 / 12, 12}, {12, 0, 11}, {20, 70, 11}, {359, 140.0 * 8 / 9, 2}, {360, 144, 2}};
  for (const auto& c : casos) {
    Game g;
    g.levelcompleto = c.nivel;
    auto b = barraEstatus(g, PantallaFinal::Perdio);
    EXPECT_EQ(b.inicio, 0);
    EXPECT_NEAR(b.ancho, c.ancho, 1e-9) << c.nivel;
    EXPECT_EQ(titulosEstatus(g).size(), c.titulos) << c.nivel;
  }
  Game g;
  g.levelcompleto = 11;
  g.idioma = 2;
  auto t = titulosEstatus(g);
  EXPECT_EQ(t.front(), "HOMELESS");
  EXPECT_EQ(t[1], "PIMP");
  EXPECT_EQ(t.back(), "HOMELESS");

  g.prestige = 12;
  g.levelcompleto = 20;
  EXPECT_EQ(titulosEstatus(g).front(), "TOVIK");
  auto gano = barraEstatus(g, PantallaFinal::Gano);
  EXPECT_EQ(gano.inicio, 140);
  EXPECT_EQ(gano.ancho, 210);
  EXPECT_EQ(barraEstatus(g, PantallaFinal::Perdio).ancho, 140);
}

// Builds n ranking rows with falling scores, 99999 for the first. propio is the 1-based row given
// the id "999"; 0 matches no row, and the other ids start at 1001, so none of them is mistaken for
// the player.
json lista(int n, int propio = 0) {
  json data = json::array();
  for (int i = 1; i <= n; ++i) {
    const std::string id = i == propio ? "999" : std::to_string(1000 + i);
    data.push_back({{"user", {{"id", id}, {"name", "Amigo" + std::to_string(i) + " Apellido"}}}, {"score", 100000 - i}});
  }
  return data;
}

Game vinculado() {
  Game g;
  g.idfacebook = "999";
  g.usuario = "jugador01";
  g.access_token = "tokentoken";
  return g;
}

TEST(Resultado, RankingLookUp) {
  struct Caso {
    PantallaFinal pantalla;
    int n, propio;
    std::size_t filas;
    int posicion;
    std::optional<int> resaltada;
    std::optional<int> desplazamiento;
  };
  // The highlight is a zero-based row while the position is one-based: place 6 of 12 lights row 5.
  // Place 15 of 30 falls outside the ten rows, so it takes the last of them, row 9.
  const Caso casos[] = {
      {PantallaFinal::Gano, 6, 3, 6, 0, std::nullopt, 125},     // ten or fewer: not looked up
      {PantallaFinal::Gano, 30, 15, 10, 15, 9, 420},
      {PantallaFinal::Gano, 30, 0, 10, 0, std::nullopt, 125},
      {PantallaFinal::Gano, 12, 6, 10, 6, 5, 286},
      {PantallaFinal::Perdio, 5, 5, 5, 5, 4, 286},              // the lost screen always looks
      {PantallaFinal::Perdio, 30, 15, 10, 15, 9, 420},
      {PantallaFinal::Perdio, 8, 0, 8, 0, std::nullopt, std::nullopt},
      {PantallaFinal::Perdio, 8, 2, 8, 2, 1, 125},
  };
  for (const auto& c : casos) {
    auto r = ranking(lista(c.n, c.propio), vinculado(), c.pantalla);
    EXPECT_EQ(r.filas.size(), c.filas) << c.n << "/" << c.propio;
    EXPECT_EQ(r.posicion, c.posicion) << c.n << "/" << c.propio;
    EXPECT_EQ(r.resaltada, c.resaltada) << c.n << "/" << c.propio;
    EXPECT_EQ(r.desplazamiento, c.desplazamiento) << c.n << "/" << c.propio;
  }
}

TEST(Resultado, RankingRows) {
  auto r = ranking(lista(6, 3), vinculado(), PantallaFinal::Gano);
  EXPECT_EQ(r.filas[0].nombre, "Amigo1");
  EXPECT_EQ(r.filas[2].nombre, "Tu");  // own row named even when not looked up
  EXPECT_TRUE(r.filas[2].propia);

  r = ranking(lista(30, 15), vinculado(), PantallaFinal::Gano);
  EXPECT_EQ(r.filas[9].puesto, 15);
  EXPECT_EQ(r.filas[9].score, 100000 - 15);
  EXPECT_TRUE(r.filas[9].propia);
  EXPECT_EQ(r.filas[8].puesto, 9);

  // Of six rows four survive: the one with neither a name nor a numeric score and the one without
  // a user are dropped, while the numeric id 77 and the text score "1234" are converted.
  json sucia = lista(3);
  sucia.insert(sucia.begin() + 1, json{{"user", {{"id", "5"}}}, {"score", "no"}});
  sucia.push_back(json{{"score", 5}});
  sucia.push_back(json{{"user", {{"id", 77}, {"name", "Numero"}}}, {"score", "1234"}});
  r = ranking(sucia, vinculado(), PantallaFinal::Perdio);
  ASSERT_EQ(r.filas.size(), 4u);
  EXPECT_EQ(r.filas[1].nombre, "Amigo2");
  EXPECT_EQ(r.filas[3].id, "77");
  EXPECT_EQ(r.filas[3].score, 1234);
  EXPECT_TRUE(ranking(json::object(), vinculado(), PantallaFinal::Gano).filas.empty());
}

TEST(Resultado, RankingSource) {
  Game g = vinculado();
  EXPECT_EQ(fuenteRanking(g, false, PantallaFinal::Gano), FuenteRanking::SinConexion);
  EXPECT_EQ(fuenteRanking(g, true, PantallaFinal::Gano), FuenteRanking::Cache);
  // Without a token the won screen counts the player as unlinked; the lost screen goes by usuario
  // and still uses the cache until the name is "invitado".
  g.access_token.reset();
  EXPECT_EQ(fuenteRanking(g, true, PantallaFinal::Gano), FuenteRanking::SinVincular);
  EXPECT_EQ(fuenteRanking(g, true, PantallaFinal::Perdio), FuenteRanking::Cache);
  g.usuario = "invitado";
  EXPECT_EQ(fuenteRanking(g, true, PantallaFinal::Perdio), FuenteRanking::SinVincular);
}

// Level 12 is the level reached, so the ticker speaks of level 11, the one just finished.
Game conRes(json res, std::int64_t valor, int modo = 1) {
  Game g;
  g.levelcompleto = 12;
  g.modo = modo;
  g.ValorASubir = valor;
  g.res = std::move(res);
  return g;
}

json fila(std::string nombre, json score) { return {{"nombre", nombre}, {"score", score}, {"idfacebook", "1"}}; }

TEST(Resultado, Ticker) {
  struct Caso {
    json res;
    std::int64_t valor;
    int idioma;
    std::string texto;
  };
  // The place is one more than the friends at or above the value. In the third row Ana ties at
  // 5,000 and Bo has 6,000, so the player is 3rd. With three friends ahead the congratulation and
  // the beaten names are both left out.
  const Caso casos[] = {
      {json::array({fila("Ana", 100), fila("Luis", "200")}), 5000, 1,
       "!ENHORABUENA! ACABAS DE SUPERAR A: Ana, Luis,  IMPUSISTE UNA MARCA DE 5,000 TBilletes. EN EL NIVEL 11."},
      {json::array({fila("Ana", 9000)}), 5000, 1,
       "!ENHORABUENA! CLASIFICASTE 2do. EN ESTE NIVEL. SUPERARASTE A TUS AMIGOS DE FACEBOOK:  CON TU MARCA DE "
       "5,000 TBilletes."},
      {json::array({fila("Ana", 5000), fila("Bo", 6000), fila("Cy", 10)}), 5000, 2,
       "CONGRATULATIONS!CLASIFIED 3rd. AT THIS LEVEL. YOU BEAT FACEBOOK FRIENDS: Cy,  WITH YOUR SCORE OF 5,000 "
       "TBills."},
      {json::array({fila("A", 9), fila("B", 9), fila("C", 9), fila("D", 1), fila("E", 1)}), 5, 1,
       " CON TU MARCA DE 5 TBilletes. TE QUEDASTE DESTRAS DE TUS AMIGOS, PERO HAY MAS NIVELES POR SUPERAR "
       "ADELANTE!"},
      // A row whose score is not a number is skipped.
      {json::array({fila("X", "mucho"), fila("Ana", 100)}), 5000, 1,
       "!ENHORABUENA! ACABAS DE SUPERAR A: Ana,  IMPUSISTE UNA MARCA DE 5,000 TBilletes. EN EL NIVEL 11."},
  };
  for (const auto& c : casos) {
    Game g = conRes(c.res, c.valor);
    g.idioma = c.idioma;
    EXPECT_EQ(textoTicker(g), c.texto);
  }
}

TEST(Resultado, TickerUnitAndAbsence) {
  Game g = conRes(json::array({fila("Ana", 1)}), 1234, 4);
  EXPECT_EQ(textoTicker(g), "!ENHORABUENA! ACABAS DE SUPERAR A: Ana,  IMPUSISTE UNA MARCA DE 1,234 Como Racha Más "
                            "Larga. EN EL NIVEL 11.");
  // Each of these must give no text: no value to compare, no rows, no readable row, and a new Game
  // with neither.
  g.ValorASubir.reset();
  EXPECT_FALSE(textoTicker(g));
  EXPECT_FALSE(textoTicker(conRes(json::array(), 5)));
  EXPECT_FALSE(textoTicker(conRes(json::array({fila("X", "mucho")}), 5)));
  Game h;
  EXPECT_FALSE(textoTicker(h));
}

TEST(Resultado, PlayLeadsToTheCardOrTheVendingMachine) {
  Game g;
  EXPECT_EQ(destinoJugar(g), "transjugar");
  g.sustento = 0;
  EXPECT_EQ(destinoJugar(g), "vendingmachine");
}

}  // namespace
