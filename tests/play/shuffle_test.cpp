/*
 * Checks the board shuffle from request to rest: when it is refused, how long it runs, what it may
 * move, how many uses a level gives and how it ends on boards it cannot mend. shuffle() starts one
 * directly, while pulsaBarajar goes through the button and its limited uses. Either way the
 * round's simulated time must be advanced by 900 ms before the board is free again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "board_fixture.hpp"

namespace tovik::play {
namespace {

using testing::Mesa;

// Tallies the 49 cells by tipo, so two boards can be compared whatever the position of their
// coins.
std::map<int, int> colores(const Ronda& r) {
  std::map<int, int> n;
  for (int c = 1; c <= 7; ++c)
    for (int f = 1; f <= 7; ++f) ++n[r.tablero().at(c, f).tipo];
  return n;
}

TEST(Barajar, LeavesNoLineKeepsStonesAndPoliceAndOnlyMovesCoins) {
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    Mesa m(testing::ajustesPlanos(), seed);
    m.pinta({"P......", ".......", "...B...", ".......", ".......", ".......", "......."});
    // A crowded board: many coins of one colour make lines likely after the mix.
    for (int c = 1; c <= 7; ++c)
      for (int r = 1; r <= 7; ++r) {
        Moneda& x = m->tablero().at(c, r);
        // For seed 1 the cell (1, 2) qualifies, as 1 x 2 + 1 = 3 divides by 3; the seed shifts the
        // pattern from one run to the next.
        if (x.tipo <= 3 && (c * r + int(seed)) % 3 == 0) x.tipo = 5;
      }
    // Taken after the recolouring and before the shuffle, so a difference later on could only come
    // from the shuffle.
    const auto antes = colores(*m);
    ASSERT_TRUE(m->shuffle());
    m->advance(899);
    EXPECT_TRUE(m->estado().SHUFFLING);
    m->advance(1);
    EXPECT_FALSE(m->estado().SHUFFLING);
    EXPECT_TRUE(m->estado().PUEDEPISTA);
    EXPECT_TRUE(m->revisaTableroS().empty()) << seed;
    EXPECT_EQ(colores(*m), antes);
    EXPECT_TRUE(m->tablero().at(1, 1).esPolicia());
    EXPECT_EQ(m->tablero().at(4, 3).tipo, kBloque);
    EXPECT_TRUE(m.limpiadas().empty());
  }
}

TEST(Barajar, RefusedUnlessTheBoardIsSettledAndPlayIsLive) {
  struct Caso {
    const char* caso;
    void (*prepara)(Mesa&);
  } casos[] = {
      {"a coin just cleared", [](Mesa& m) { m->recogeMoneda(2, 2); }},
      {"a column still refilling", [](Mesa& m) { m->recogeMoneda(2, 2), m->advance(150); }},
      {"a swap under way", [](Mesa& m) { m.cambia(3, 3, 4, 3); }},
      {"paused", [](Mesa& m) { m->pausa(); }},
      {"a power-up runs", [](Mesa& m) { m->estado().especialactivo = true; }},
      {"time is up", [](Mesa& m) { m->estado().finronda = true; }},
      {"a shuffle already runs", [](Mesa& m) { m->shuffle(); }},
  };
  for (const Caso& k : casos) {
    Mesa m;
    m.pinta({".......", ".......", ".......", ".......", ".......", ".......", "......."});
    k.prepara(m);
    // The last case has already raised one ShuffleStarted of its own, so the count is compared
    // with this value and not with 0.
    const int antes = m.eventos(EventKind::ShuffleStarted);
    EXPECT_FALSE(m->pulsaBarajar()) << k.caso;
    EXPECT_EQ(m.eventos(EventKind::ShuffleStarted), antes) << k.caso;
    // A refused press costs no use, and neither does the direct shuffle() of the last case.
    EXPECT_EQ(m->estado().barajes, 2) << k.caso;
  }
}

TEST(Barajar, TwoShufflesOrFiveOnALevelWithStonesThenTheButtonGoes) {
  // The five uses come from the level's settings alone: the board painted below has no stone in
  // either run.
  AjustesNivel conPiedras = testing::ajustesPlanos();
  conPiedras.fila.dificultad[3] = 1;
  conPiedras.fila.piedras = {7, 7};
  for (auto [ajustes, usos] : {std::pair{testing::ajustesPlanos(), 2}, std::pair{conPiedras, 5}}) {
    Mesa m(ajustes);
    m.pinta({".......", ".......", ".......", ".......", ".......", ".......", "......."});
    for (int i = 0; i < usos; ++i) {
      EXPECT_EQ(m.eventos(EventKind::ShuffleButtonGone), 0);
      EXPECT_TRUE(m->pulsaBarajar());
      // Longer than the 900 ms a shuffle runs; a press made before it ended would be refused.
      m->advance(1000);
    }
    EXPECT_EQ(m.eventos(EventKind::ShuffleButtonGone), 1);
    EXPECT_FALSE(m->pulsaBarajar());
  }
}

TEST(Barajar, TouchesWaitWhileTheShuffleRuns) {
  Mesa m;
  m.pinta({".......", ".......", ".......", ".......", ".......", ".......", "......."});
  m->shuffle();
  m.toca(3, 3);
  EXPECT_FALSE(m->estado().monedaseleccionada);
  m->advance(900);
  m.toca(3, 3);
  EXPECT_TRUE(m->estado().monedaseleccionada);
}

TEST(Barajar, RepairEndsOnBoardsItCannotMend) {
  // A line of police coins has nothing the shuffle may move; a one-colour board has
  // no partner of another colour. Both must end, leaving only what cannot be mended.
  Mesa policia;
  policia.pinta({"PPP....", ".......", ".......", ".......", ".......", ".......", "......."});
  ASSERT_TRUE(policia->shuffle());
  policia->advance(900);
  // The scan reports the line of three by one cell, its left end.
  EXPECT_EQ(policia->revisaTableroS(), (std::vector<Celda>{{1, 1}}));

  Mesa uno;
  uno.pinta({"7777777", "7777777", "7777777", "7777777", "7777777", "7777777", "7777777"});
  ASSERT_TRUE(uno->shuffle());
  uno->advance(900);
  EXPECT_FALSE(uno->estado().SHUFFLING);
}

}  // namespace
}  // namespace tovik::play
