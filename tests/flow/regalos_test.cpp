/*
 * Checks the gift rules, which share the REGALO array of a Game: entries 0 to 7 are the gift
 * slots, 8 counts plays and 9 holds the pending kind. reglaRegalo() tells which rule applies,
 * aplicarRegalo() carries it out, and avanzarContadorPlay() moves the counter between rounds.
 * Gifts depend on the level, the counter and what is still pending, and seeded Random objects keep
 * the draws repeatable.
 */
#include <gtest/gtest.h>

#include <set>

#include "flow/rules/regalos.hpp"

namespace {

using namespace tovik;
using namespace tovik::flow;

// Sets just the values the rules look at; a sinEspeciales other than 0 marks a level without
// specials.
Game en(int nivel, int contador = 0, int pendiente = 0, int sinEspeciales = 0) {
  Game g;
  g.levelcompleto = nivel;
  g.REGALO[8] = contador;
  g.REGALO[9] = pendiente;
  g.dificultad.valores[0] = sinEspeciales;
  return g;
}

int ranurasCargadas(const Game& g) {
  int n = 0;
  // Stops before 8 and 9, which would otherwise be counted as loaded slots whenever the counter or
  // the pending kind isn't 0.
  for (int i = 0; i < 8; ++i) n += g.REGALO[std::size_t(i)] != 0;
  return n;
}

TEST(Regalos, Rule) {
  struct Caso {
    int nivel, contador, pendiente, sinEspeciales;
    Regalo regla;
  };
  // The counter must exceed 3 + level / divisor. The divisor is 30 at level 20, 20 at levels 30
  // and 59, and 5 at level 60. Fixed gifts ignore the counter, as level 12 shows with 0.
  const Caso casos[] = {
      {20, 3, 0, 0, Regalo::Ninguno},    // 3 + 20/30 is above 3
      {20, 4, 0, 0, Regalo::Aleatorio},
      {20, 4, 4, 0, Regalo::Ninguno},    // a pending gift holds the random one back
      {20, 4, 0, 1, Regalo::Ninguno},    // no specials
      {30, 4, 0, 0, Regalo::Ninguno},    // 3 + 30/20 = 4.5
      {30, 5, 0, 0, Regalo::Aleatorio},
      {59, 5, 0, 0, Regalo::Ninguno},    // 5.95
      {59, 6, 0, 0, Regalo::Aleatorio},
      {60, 10, 0, 0, Regalo::Ninguno},   // 3 + 60/5 = 15, which the counter never reaches
      {60, 14, 0, 0, Regalo::Ninguno},
      {12, 0, 0, 1, Regalo::Fijo},       // fixed gifts come on levels without specials too
      {9, 4, 4, 0, Regalo::Fijo},        // the fixed gift replaces a pending one
      {11, 0, 0, 0, Regalo::Ninguno},
  };
  for (const auto& c : casos) {
    Game g = en(c.nivel, c.contador, c.pendiente, c.sinEspeciales);
    EXPECT_EQ(reglaRegalo(g), c.regla) << c.nivel << "/" << c.contador;
  }
}

TEST(Regalos, FixedGiftsAtTheirLevels) {
  const std::pair<int, int> fijos[] = {{2, 2}, {3, 3}, {5, 4}, {7, 5}, {9, 6}, {12, 7}};
  Random random(1);
  for (auto [nivel, kind] : fijos) {
    Game g = en(nivel, 2);
    auto k = aplicarRegalo(g, false, random);
    ASSERT_EQ(k, kind) << nivel;
    EXPECT_EQ(g.REGALO[9], kind);
    EXPECT_EQ(g.REGALO[8], 0);
    // Kinds count from 1 and slots from 0: level 5 gives kind 4, which loads REGALO[3].
    EXPECT_EQ(g.REGALO[std::size_t(kind - 1)], kNivelRegaloMaximo);
    EXPECT_EQ(ranurasCargadas(g), 1);
  }
}

TEST(Regalos, LevelTwoTwiceGivesTheSameGift) {
  Random random(7);
  Game g = en(2);
  EXPECT_EQ(aplicarRegalo(g, false, random), 2);
  EXPECT_EQ(std::string(tipoRegalo(2).imagen), "especial bomba.png");
  avanzarContadorPlay(g);
  g.REGALO[1] = 0;  // the round used it
  // The first gift is still pending in REGALO[9], and that doesn't stop a fixed one from coming
  // again.
  EXPECT_EQ(aplicarRegalo(g, false, random), 2);
  EXPECT_EQ(g.REGALO[1], kNivelRegaloMaximo);
}

TEST(Regalos, RandomGiftDrawsKindsTwoToEightAndClearsOtherSlots) {
  Random random(42);
  std::set<int> vistos;
  for (int i = 0; i < 200; ++i) {
    // A new Game for each draw, because the kind left pending by one draw would hold back the
    // next.
    Game g = en(20, 4);
    g.REGALO[0] = 3;  // an older slot is cleared by the gift screen
    auto k = aplicarRegalo(g, false, random);
    ASSERT_TRUE(k);
    ASSERT_GE(*k, 2);
    ASSERT_LE(*k, 8);
    EXPECT_EQ(g.REGALO[9], *k);
    EXPECT_EQ(ranurasCargadas(g), 1);
    vistos.insert(*k);
  }
  EXPECT_EQ(vistos.size(), 7u);
}

TEST(Regalos, LevelSixtyNeverGivesARandomGift) {
  Random random(3);
  Game g = en(60);
  // At level 60 the counter resets after 13, the first whole number above 10 + 60/28, so it stays
  // below the 15 a random gift needs.
  for (int play = 0; play < 100; ++play) {
    ASSERT_FALSE(aplicarRegalo(g, false, random)) << play;
    avanzarContadorPlay(g);
  }
}

TEST(Regalos, PoliceWalkInSuppressesTheScreenButNotTheRule) {
  Random random(5);
  Game g = en(5, 3);
  g.REGALO[2] = 5;
  EXPECT_FALSE(aplicarRegalo(g, true, random));
  EXPECT_EQ(g.REGALO[9], 4);  // the rule still wrote the pending kind
  EXPECT_EQ(g.REGALO[8], 0);
  EXPECT_EQ(g.REGALO[2], 5);  // slots untouched
  EXPECT_EQ(g.REGALO[3], 0);
}

TEST(Regalos, PlayCounterResetsAtTenPlusLevelOver28) {
  struct Caso {
    int nivel;
    int cuentaMaxima;  // the first whole number at or above 10 + L/28
  };
  const Caso casos[] = {{10, 11}, {28, 11}, {29, 12}, {56, 12}, {1, 11}};
  for (const auto& c : casos) {
    Game g = en(c.nivel);
    g.REGALO[9] = 4;
    // At level 29 the limit is 10 + 29/28, about 11.04, so the counter still reaches 12 and the
    // 13th press clears it together with the pending gift.
    for (int press = 1; press <= c.cuentaMaxima; ++press) {
      avanzarContadorPlay(g);
      ASSERT_EQ(g.REGALO[8], press) << c.nivel;
      ASSERT_EQ(g.REGALO[9], 4) << c.nivel;
    }
    avanzarContadorPlay(g);  // the next press resets both
    EXPECT_EQ(g.REGALO[8], 0) << c.nivel;
    EXPECT_EQ(g.REGALO[9], 0) << c.nivel;
  }
}

// The first argument is the gift kind, the second the language: 1 for Spanish, 2 for English.
TEST(Regalos, GiftLine) {
  EXPECT_EQ(lineaRegalo(3, 2), "These Rocket it's fully loaded with the maximum power!");
  EXPECT_EQ(lineaRegalo(8, 1), "El Ratón Taladro esta cargado a su máximo nivel!");
}

}  // namespace
