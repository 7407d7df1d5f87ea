/*
 * Checks what pressing play costs the player and where it leads, as plain rules on a Game value
 * with the time passed in. pulsarPlay changes the Game and the extra-time flag it is given and
 * returns the destination: the jail test comes first, then an empty stomach, and only a round that
 * starts charges food and coins. ofertaExtraTiempo decides beforehand whether the extra seconds
 * are offered, and it resets that flag. The tables sit on the edges of each rule.
 */
#include <gtest/gtest.h>

#include "flow/rules/hambre.hpp"

namespace {

using namespace tovik;
using namespace tovik::flow;

// A fixed time, so the arrest cases are exact to the second and do not depend on the machine's
// clock.
constexpr std::int64_t kAhora = 1'700'000'000;

// Only these three fields are set; the arrest, coin and gift fields keep the defaults of Game, and
// a test that needs them sets them itself.
Game jugador(int nivel, int sustento, int papas = 0) {
  Game g;
  g.levelcompleto = nivel;
  g.sustento = sustento;
  g.papas = papas;
  return g;
}

// Each pair of neighbours marks one band edge, such as 59 costing 1 and 60 costing 2. With 50
// rations the player stays far below 900, so the second charge cannot blur the result.
TEST(Hambre, CostAcrossLevelBands) {
  struct Caso {
    int nivel;
    int coste;
  };
  const Caso casos[] = {{3, 0}, {4, 1}, {59, 1}, {60, 2}, {99, 2}, {100, 3}, {169, 3}, {170, 4}, {299, 4}, {300, 0}};
  for (const auto& c : casos) {
    Game g = jugador(c.nivel, 50);
    bool ex7 = false;
    auto r = pulsarPlay(g, ex7, kAhora);
    EXPECT_EQ(r.destino, TrasPlay::Ronda);
    EXPECT_EQ(g.sustento, 50 - c.coste) << "level " << c.nivel;
    EXPECT_EQ(r.racionesGastadas, c.coste);
  }
}

// The cost is paid wholly in fries or wholly in rations. The extra charge looks at the rations
// left after the first: 950 at level 55 goes to 949 and then, above 900, to 948 in total, while
// 900 at level 10 drops to 899 and is spared.
TEST(Hambre, FriesFirstAndTheSecondChargeAbove900) {
  struct Caso {
    int nivel, sustento, papas;
    int sustentoDespues, papasDespues;
  };
  const Caso casos[] = {
      {4, 8, 0, 7, 0},         // plain round
      {60, 10, 1, 8, 1},       // one fry is not enough for a cost of 2: rations pay, never split
      {60, 10, 2, 10, 0},      // fries pay
      {10, 901, 0, 900, 0},    // over 900: second table only
      {10, 900, 0, 899, 0},    // exactly 900: first charge only
      {10, 900, 1, 899, 0},    // the fry pays, the rations still stand at 900
      {55, 950, 0, 948, 0},    // second table at 55 costs 2
      {55, 500, 0, 499, 0},    // first table at 55 costs 1
      {3, 950, 0, 950, 0},     // no cost below level 4
      {300, 950, 5, 950, 5},   // nor from level 300
      {10, 1, 0, 0, 0},
  };
  for (const auto& c : casos) {
    Game g = jugador(c.nivel, c.sustento, c.papas);
    bool ex7 = false;
    pulsarPlay(g, ex7, kAhora);
    EXPECT_EQ(g.sustento, c.sustentoDespues) << c.nivel << "/" << c.sustento << "/" << c.papas;
    EXPECT_EQ(g.papas, c.papasDespues) << c.nivel << "/" << c.sustento << "/" << c.papas;
  }
}

// Hunger is 100 minus the rations, so 8 gives 92. It is held at 100 for zero or negative rations
// and at 0 from 100 to 980; from 981 there is no figure, and the text is empty.
TEST(Hambre, Display) {
  struct Caso {
    int sustento;
    std::optional<int> h;
  };
  const Caso casos[] = {{8, 92}, {99, 1}, {1, 99}, {100, 0}, {980, 0}, {981, std::nullopt}, {0, 100}, {-3, 100}};
  for (const auto& c : casos) EXPECT_EQ(porcentajeHambre(c.sustento), c.h) << c.sustento;
  EXPECT_EQ(textoHambre(8, 1), "HAMBRE  92 %");
  EXPECT_EQ(textoHambre(8, 2), "HUNGRY  92 %");
  EXPECT_EQ(textoHambre(981, 1), "");
}

// The fields that a started round could change are filled first and compared afterwards: rations,
// fries, coins, the gift counter and the arrest itself. A jailed player must lose none of them.
TEST(Hambre, JailTestComesBeforeAnyCharge) {
  Game g = jugador(60, 50, 10);
  g.coins = 1000;
  g.arrestado = true;
  g.fechaarresto = kAhora - 600;  // exactly 600 s ago: still jailed
  g.REGALO[8] = 4;
  bool ex7 = true;
  auto r = pulsarPlay(g, ex7, kAhora);
  EXPECT_EQ(r.destino, TrasPlay::Arresto);
  EXPECT_EQ(g.sustento, 50);
  EXPECT_EQ(g.papas, 10);
  EXPECT_EQ(g.coins, 1000);
  EXPECT_EQ(g.REGALO[8], 4);
  EXPECT_EQ(g.arrestado, true);
  EXPECT_EQ(g.fechaarresto, kAhora - 600);
}

// The sentence lasts up to and including 600 seconds, and 601 frees the player. A negative elapsed
// time also counts as served, so a changed clock cannot lock the player up for long.
TEST(Hambre, ArrestOutcomes) {
  struct Caso {
    std::optional<bool> arrestado;
    std::optional<std::int64_t> hace;  // seconds since the arrest
    TrasPlay destino;
  };
  const Caso casos[] = {
      {true, 0, TrasPlay::Arresto},
      {true, 600, TrasPlay::Arresto},
      {true, 601, TrasPlay::RondaSinLata},
      {true, -50, TrasPlay::RondaSinLata},  // clock set back: served
      {false, 10, TrasPlay::Ronda},
      {std::nullopt, std::nullopt, TrasPlay::Ronda},
  };
  for (const auto& c : casos) {
    Game g = jugador(10, 20);
    g.arrestado = c.arrestado;
    if (c.hace) g.fechaarresto = kAhora - *c.hace;
    bool ex7 = false;
    EXPECT_EQ(pulsarPlay(g, ex7, kAhora).destino, c.destino);
    // When play goes on, the arrest fields end as false and 0 even if they were never set, so an
    // absent flag is filled in here.
    if (c.destino != TrasPlay::Arresto) {
      EXPECT_EQ(g.arrestado, false);
      EXPECT_EQ(g.fechaarresto, 0);
    }
  }
}

// The extra seconds cost 350 coins. With 349 nothing is taken, and the flag is switched off, so
// the caller's ex7 afterwards tells whether the time was really bought.
TEST(Hambre, ExtraSecondsOnlyWithTheCoins) {
  struct Caso {
    std::int64_t coins;
    bool ex7;
    std::int64_t coinsDespues;
    bool extra;
  };
  const Caso casos[] = {{350, true, 0, true}, {1000, true, 650, true}, {349, true, 349, false}, {1000, false, 1000, false}};
  for (const auto& c : casos) {
    Game g = jugador(40, 20);
    g.coins = c.coins;
    bool ex7 = c.ex7;
    auto r = pulsarPlay(g, ex7, kAhora);
    EXPECT_EQ(g.coins, c.coinsDespues);
    EXPECT_EQ(r.extraTiempo, c.extra);
    EXPECT_EQ(ex7, c.extra);
  }
}

// Fries do not help a player without rations: the three he holds stay unused. The coins stay too,
// although the extra time was asked for.
TEST(Hambre, StarvingPlayerGoesToTheVendingMachineUncharged) {
  Game g = jugador(10, 0, 3);
  bool ex7 = true;
  g.coins = 500;
  auto r = pulsarPlay(g, ex7, kAhora);
  EXPECT_EQ(r.destino, TrasPlay::MaquinaComida);
  EXPECT_EQ(g.papas, 3);
  EXPECT_EQ(g.coins, 500);
}

TEST(Hambre, PlayAdvancesTheGiftCounter) {
  Game g = jugador(10, 20);
  bool ex7 = false;
  g.REGALO[8] = 2;
  pulsarPlay(g, ex7, kAhora);
  EXPECT_EQ(g.REGALO[8], 3);
}

// The same Game is carried through the steps, so their order matters: the first visit at level 35
// sets ayudaextratime and the 350 coins that the second visit then finds. After that visit the
// offer needs more than 350, as 350 fails and 351 passes.
TEST(Hambre, ExtraTimeOffer) {
  bool ex7 = true;
  Game g = jugador(34, 20);
  g.coins = 100;
  auto o = ofertaExtraTiempo(g, ex7);
  EXPECT_FALSE(ex7);
  EXPECT_FALSE(o.mostrar);

  g.levelcompleto = 35;  // first visit: help, coins topped up to 350
  o = ofertaExtraTiempo(g, ex7);
  EXPECT_TRUE(o.mostrar);
  EXPECT_TRUE(o.abrirAyuda);
  EXPECT_EQ(g.coins, 350);
  EXPECT_TRUE(g.ayudaextratime);

  o = ofertaExtraTiempo(g, ex7);  // later visit with exactly 350: no offer
  EXPECT_FALSE(o.mostrar);
  EXPECT_FALSE(o.abrirAyuda);
  g.coins = 351;
  EXPECT_TRUE(ofertaExtraTiempo(g, ex7).mostrar);
}

}  // namespace
