/*
 * Pins the rules behind the quote screens as plain functions on a Game value, with no scene, clock
 * or server. siguienteFrase moves the shared count on, and destinoTrasFrase picks the next scene
 * from the outcome and the level. puntajeNivel, pedirPuntajesApp and archivoPuntajes decide what
 * may be sent or cached, and envioFrases gathers the online step into one result. Tests that call
 * siguienteFrase depend on their order, since each call changes the Game.
 */
#include <gtest/gtest.h>

#include <set>

#include "flow/rules/frases.hpp"

namespace {

using namespace tovik;
using namespace tovik::flow;

// A set keeps one copy of equal texts, so a saying entered twice would leave 70 entries and fail
// the count.
TEST(Frases, SeventyOneSayingsWithAuthorsInBothLanguages) {
  std::set<std::string_view> es, en;
  for (const auto& f : frases()) {
    EXPECT_FALSE(f.texto.es.empty());
    EXPECT_FALSE(f.texto.en.empty());
    EXPECT_FALSE(f.autor.es.empty());
    EXPECT_FALSE(f.autor.en.empty());
    es.insert(f.texto.es);
    en.insert(f.texto.en);
  }
  EXPECT_EQ(es.size(), std::size_t(kNumeroFrases));
  EXPECT_EQ(en.size(), std::size_t(kNumeroFrases));
}

// A stored number outside the list is not an error: 500 and -4 both restart at 1, as the step
// after 71 does.
TEST(Frases, CountRunsOneToSeventyOneSharedByBothLanguages) {
  Game g;
  EXPECT_EQ(siguienteFrase(g), 1);
  EXPECT_EQ(siguienteFrase(g), 2);
  g.idioma = 2;  // the other language continues the count
  EXPECT_EQ(siguienteFrase(g), 3);
  g.frase = 70;
  EXPECT_EQ(siguienteFrase(g), 71);
  EXPECT_EQ(siguienteFrase(g), 1);
  g.frase = 500;
  EXPECT_EQ(siguienteFrase(g), 1);
  g.frase = -4;
  EXPECT_EQ(siguienteFrase(g), 1);
  EXPECT_EQ(escenaFrases(1), "frases1");
  EXPECT_EQ(escenaFrases(2), "frases2");
}

TEST(Frases, AuthorLineDropsHalfUp) {
  struct Caso {
    std::size_t bytes;
    int pasos;
  };
  const Caso casos[] = {{0, 0}, {14, 0}, {15, 1}, {90, 3}, {100, 3}, {105, 4}};
  for (const auto& c : casos) EXPECT_EQ(pasosAutor(std::string(c.bytes, 'a')), c.pasos) << c.bytes;
}

TEST(Frases, RoutingAfterTheQuote) {
  struct Caso {
    bool pasado;
    int nivel;
    std::string_view destino;
  };
  const Caso casos[] = {{true, 12, "CINEMA"}, {true, 13, "002"},  {false, 12, "perdio"}, {true, 351, "CINEMA"},
                        {true, 28, "CINEMA"}, {true, 352, "002"}, {false, 2, "perdio"}};
  for (const auto& c : casos) EXPECT_EQ(destinoTrasFrase(c.pasado, c.nivel), c.destino) << c.nivel;
}

// Needs a pass, a value and a linked id together. An id of one character counts as no link, just
// like an empty one.
TEST(Frases, LevelScoreOnlyAfterAPass) {
  Game g;
  g.levelcompleto = 12;
  g.idfacebook = "1234567";
  auto p = puntajeNivel(g, true, 3300);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->nivel, 11);
  EXPECT_EQ(p->valor, 3300);
  EXPECT_FALSE(puntajeNivel(g, false, 3300));
  EXPECT_FALSE(puntajeNivel(g, true, std::nullopt));
  g.idfacebook = "";
  EXPECT_FALSE(puntajeNivel(g, true, 3300));
  g.idfacebook = "7";
  EXPECT_FALSE(puntajeNivel(g, true, 3300));
}

// A token of five characters is refused and one of six accepted. A user name holding path parts
// gives no file name at all, so the caller must handle an empty result.
TEST(Frases, ScoresChainAndCacheName) {
  EXPECT_FALSE(pedirPuntajesApp(std::nullopt));
  EXPECT_FALSE(pedirPuntajesApp(std::string("12345")));
  EXPECT_TRUE(pedirPuntajesApp(std::string("123456")));
  Game g;
  g.usuario = "jugador01";
  EXPECT_EQ(archivoPuntajes(g), "leaderboardjugador01.json");
  g.usuario = "../../etc";
  EXPECT_FALSE(archivoPuntajes(g));
}

}  // namespace

namespace {

using namespace tovik;
using namespace tovik::flow;

// The player's Facebook score is the total fortune, so it is sent after a failure as well, whereas
// the level score needs the pass.
TEST(Frases, OnlineStep) {
  Game g;
  g.levelcompleto = 12;
  g.totalfortuna = 4300;
  EXPECT_FALSE(envioFrases(g, false, true, 10).subirRegistro);

  auto e = envioFrases(g, true, true, 10);  // a guest: the record upload only
  EXPECT_TRUE(e.subirRegistro);
  EXPECT_FALSE(e.puntaje);
  EXPECT_FALSE(e.puntajeFacebook);

  g.idfacebook = "1234567";
  g.access_token = "tokentoken";
  e = envioFrases(g, true, true, 10);
  ASSERT_TRUE(e.puntaje);
  EXPECT_EQ(e.puntaje->nivel, 11);
  EXPECT_EQ(e.puntajeFacebook, 4300);
  e = envioFrases(g, true, false, 10);  // after a failure no level score
  EXPECT_FALSE(e.puntaje);
  EXPECT_EQ(e.puntajeFacebook, 4300);
}

}  // namespace
