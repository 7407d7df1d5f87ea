/*
 * Checks the rules that choose what introduces a level: the police film or walk-in, the rain with
 * its help, and the help topic. Each rule returns its choice and keeps its memory in the Game it
 * is given. Results therefore depend on the calls made before, and the order of calls within a
 * test matters.
 */
#include <gtest/gtest.h>

#include "flow/rules/introducciones.hpp"

namespace {

using namespace tovik;
using namespace tovik::flow;

// The cells go in only when the level has police; filaPolicia(0) leaves limitepolicia as a new row
// has it.
niveles::Fila filaPolicia(int policia, std::vector<int> celdas = {}) {
  niveles::Fila f;
  f.target = 1000;
  f.policia = policia;
  if (policia > 0) f.limitepolicia = std::move(celdas);
  return f;
}

TEST(Policia, FilmThreeTimesThenTheWalkIn) {
  Game g;
  const auto fila = filaPolicia(2, {1, 1, 2, 3});
  const Policia esperado[] = {Policia::Pelicula, Policia::Pelicula, Policia::Pelicula, Policia::Caminata,
                              Policia::Caminata};
  const int vistas[] = {1, 2, 3, 3, 3};
  // The film counter climbs 1, 2, 3 and stays there; from the fourth visit the walk-in replaces
  // the film. Police and cells match the row after each visit.
  for (int visita = 0; visita < 5; ++visita) {
    EXPECT_EQ(pasoPolicia(g, fila), esperado[visita]) << visita;
    EXPECT_EQ(g.viocinemapolicia, vistas[visita]);
    EXPECT_EQ(g.policia, 2);
    EXPECT_EQ(g.limitepolicia, (std::vector<int>{1, 1, 2, 3}));
  }
}

TEST(Policia, LevelWithoutPoliceKeepsTheCells) {
  Game g;
  g.limitepolicia = std::vector<int>{4, 4};
  g.policia = 3;
  EXPECT_EQ(pasoPolicia(g, filaPolicia(0)), Policia::Ninguna);
  EXPECT_EQ(g.policia, 0);
  EXPECT_EQ(g.limitepolicia, (std::vector<int>{4, 4}));
  EXPECT_FALSE(g.viocinemapolicia);
}

TEST(Lluvia, RainAndTheFirstTimeHelp) {
  Game g;
  niveles::Fila seca;
  g.agua = 5;
  auto l = pasoLluvia(g, seca);
  EXPECT_FALSE(l.llueve);
  EXPECT_EQ(g.agua, 0);

  niveles::Fila mojada;
  mojada.agua = 3;
  l = pasoLluvia(g, mojada);
  // The dry call before this one must not use up the first-time help.
  EXPECT_TRUE(l.llueve);
  EXPECT_TRUE(l.abrirAyuda);
  EXPECT_EQ(g.agua, 3);
  l = pasoLluvia(g, mojada);
  EXPECT_TRUE(l.llueve);
  EXPECT_FALSE(l.abrirAyuda);
}

TEST(Ayuda, TopicsByLevelAndFlags) {
  struct Paso {
    int nivel;
    bool token;
    std::optional<std::string_view> tema;
  };
  // One player's visits in order: flags carry over between them.
  const Paso pasos[] = {
      {1, false, "mision"}, {1, false, "mision"}, {2, false, "menu"}, {2, false, "fb"},   {2, false, std::nullopt},
      {5, false, "store"},  {5, false, std::nullopt}, {9, false, "bombas"}, {10, true, std::nullopt},
      {10, false, "fb"},    {13, false, "latas"}, {16, false, "lujos"}, {16, false, std::nullopt},
      {20, true, std::nullopt}, {20, false, "fb"}, {20, false, std::nullopt}, {3, false, std::nullopt},
  };
  Game g;
  // A token doesn't use up the Facebook topic: level 10 gives nothing with a token, then "fb" on
  // the next visit without one.
  for (const auto& p : pasos) {
    g.levelcompleto = p.nivel;
    g.access_token = p.token ? std::optional<std::string>("tok123") : std::nullopt;
    EXPECT_EQ(temaDeAyuda(g), p.tema) << "level " << p.nivel;
  }
}

TEST(Ayuda, TokenHolderNeverSeesTheFacebookTopic) {
  Game g;
  g.access_token = "tok123";
  // Level 2 comes three times because its first visit gives "menu" and "fb" would be due only on
  // the second.
  for (int nivel : {2, 2, 2, 10, 10, 20, 20}) {
    g.levelcompleto = nivel;
    auto tema = temaDeAyuda(g);
    EXPECT_NE(tema, std::optional<std::string_view>("fb"));
  }
}

}  // namespace
