/*
 * Checks how possible moves are found, shown and timed. Boards are painted by hand as seven
 * strings, one per row, so the moves on them are known beforehand. The first tests ask pruebaPista
 * about one cell and buscaPistas about the whole board; the next follow damePista from that list
 * to the hint events and the counter of sights. The last group runs relojPistas and reads off when
 * idle hints appear. Time moves only when a test advances it, so exact milliseconds can be
 * compared.
 */
#include <gtest/gtest.h>

#include "board_fixture.hpp"

namespace tovik::play {
namespace {

using testing::Mesa;

// Each dot is painted with a background coin, and a board of dots alone offers no move.
const std::vector<std::string> kVacio = {".......", ".......", ".......", ".......", ".......", ".......", "......."};

struct CasoPista {
  // Place of the test in the search, 0 to 16; the lowest one that passes decides the code.
  int orden;
  int pc, pr;          // partner offset from (4,4)
  int ac, ar, bc, br;  // the two coins of the hinted colour
  // 1 up, 2 right, 3 down, 4 left, and 5 for a gunslinger on the right, which has no direction.
  int codigo;
};

class Pistas : public ::testing::TestWithParam<CasoPista> {};

// Each of the seventeen tests alone, at (4,4): the code, and for the sixteen swap
// tests the move it names really makes a line.
TEST_P(Pistas, EachTestGivesItsCodeAndTheHintedMoveClearsALine) {
  const CasoPista& k = GetParam();
  Mesa m;
  std::vector<std::string> t = kVacio;
  // Offsets are column then row, but the strings are indexed row first: (+1, -2) writes t[1][4],
  // which is cell (5,2).
  auto pon = [&](int dc, int dr, char ch) { t[std::size_t(4 + dr - 1)][std::size_t(4 + dc - 1)] = ch; };
  pon(0, 0, '7');
  // The partner is written before the coloured coins on purpose: in case 0 all three share one
  // cell, and the 7 must win.
  pon(k.pc, k.pr, '6');
  pon(k.ac, k.ar, '7');
  pon(k.bc, k.br, '7');
  m.pinta(t);
  if (k.orden == 0) m->tablero().at(5, 4).especial = 6;  // a gunslinger coin on the right
  EXPECT_EQ(pruebaPista(m->tablero(), 4, 4), k.codigo) << "test " << k.orden;
  // Only the first entry is compared, since the same swap may also be found from other cells.
  EXPECT_EQ(m->buscaPistas().front(), (Pista{4, 4, k.codigo})) << "test " << k.orden;
  if (k.orden == 0) return;  // no direction: the auto-play makes no move for it
  m.cambia(4, 4, 4 + k.pc, 4 + k.pr);
  m->advance(70);
  // Exactly three coins go, so the move made the line it was hinted for and no other.
  EXPECT_EQ(m.limpiadas().size(), 3u) << "test " << k.orden;
}

// In case 5, for example, the 7 at (4,4) moves right between the 7s at (5,3) and (5,5) and closes
// a vertical line.
INSTANTIATE_TEST_SUITE_P(
    Diecisiete, Pistas,
    ::testing::Values(CasoPista{0, +1, 0, +1, 0, +1, 0, 5}, CasoPista{1, +1, 0, +2, 0, +3, 0, 2}, CasoPista{2, -1, 0, -2, 0, -3, 0, 4},
                      CasoPista{3, 0, -1, 0, -2, 0, -3, 1}, CasoPista{4, 0, +1, 0, +2, 0, +3, 3},
                      CasoPista{5, +1, 0, +1, -1, +1, +1, 2}, CasoPista{6, -1, 0, -1, -1, -1, +1, 4},
                      CasoPista{7, 0, -1, +1, -1, -1, -1, 1}, CasoPista{8, 0, +1, -1, +1, +1, +1, 3},
                      CasoPista{9, 0, -1, +1, -1, +2, -1, 1}, CasoPista{10, 0, -1, -1, -1, -2, -1, 1},
                      CasoPista{11, 0, +1, +1, +1, +2, +1, 3}, CasoPista{12, 0, +1, -1, +1, -2, +1, 3},
                      CasoPista{13, +1, 0, +1, -1, +1, -2, 2}, CasoPista{14, +1, 0, +1, +1, +1, +2, 2},
                      CasoPista{15, -1, 0, -1, -1, -1, -2, 4}, CasoPista{16, -1, 0, -1, +1, -1, +2, 4}),
    [](const auto& info) { return "prueba" + std::to_string(info.param.orden); });

TEST(Pistas, GunslingerOnTheRightComesBeforeAnyMove) {
  Mesa m;
  m.pinta({".......", ".......", ".......", ".7767..", ".......", ".......", "......."});
  // Without this the answer for (5,4) would be 4, since moving left joins the 7s in columns 2 and
  // 3.
  m->tablero().at(6, 4).especial = 6;
  EXPECT_EQ(pruebaPista(m->tablero(), 5, 4), 5);  // it would also move left
}

// In the last case (4,4) can go right to join (5,3) and (5,5), or down to join (5,5) and (6,5).
// The move to the right is tested earlier, so the code is 2 and not 3.
TEST(Pistas, PartnersMustBeColourCoinsAndStonesAreNeverHinted) {
  struct Caso {
    const char* caso;
    std::vector<std::string> t;
    Celda celda;
    int codigo;
  } casos[] = {
      {"police partner (kept: no hint)", {".......", ".......", ".......", "...7P77", ".......", ".......", "......."}, {4, 4}, 0},
      {"stone partner", {".......", ".......", ".......", "...7B77", ".......", ".......", "......."}, {4, 4}, 0},
      {"the border is no partner", {".......", ".......", ".......", "77.....", ".......", ".......", "......."}, {3, 4}, 0},
      {"a stone that would complete stones", {".......", ".......", ".......", "...B6BB", ".......", ".......", "......."}, {4, 4}, 0},
      {"police coins move like colours", {".......", ".......", ".......", "...P6PP", ".......", ".......", "......."}, {4, 4}, 2},
      {"the first passing test wins", {".......", ".......", "....7..", "...76..", "....777", ".......", "......."}, {4, 4}, 2},
  };
  for (const Caso& k : casos) {
    Mesa m;
    m.pinta(k.t);
    EXPECT_EQ(pruebaPista(m->tablero(), k.celda.c, k.celda.r), k.codigo) << k.caso;
  }
}

TEST(Pistas, SearchRunsColumnByColumnAndFindsAMoveFromBothSides) {
  Mesa m;
  m.pinta({".......", ".......", ".......", ".7767..", ".......", ".......", "......."});
  // (4,4) moving right makes nothing; (5,4) moving left completes 7 7 _ 7.
  EXPECT_EQ(m->buscaPistas(), (std::vector<Pista>{{5, 4, 4}}));
  // A swap that makes lines on both sides is found from both of its coins.
  m.pinta({".......", ".......", ".......", "...76..", "...67..", "...67..", "......."});
  // The swap puts a 6 on top of two 6s in column 4 and a 7 on top of two 7s in column 5. Column 4
  // is searched first, so its coin leads the list.
  EXPECT_EQ(m->buscaPistas(), (std::vector<Pista>{{4, 4, 2}, {5, 4, 4}}));
}

TEST(Dame, IdleHintPulsesOneRandomMoveAndBurstsShowTheFirstN) {
  Mesa m;
  m.pinta({".7767..", ".......", ".7767..", ".......", ".7767..", ".......", ".7767.."});
  const auto lista = m->buscaPistas();
  // The list is cut at begin() + 3 further down, so it must be long enough before going on.
  ASSERT_GE(lista.size(), 4u);
  m->damePista();
  EXPECT_EQ(m.eventos(EventKind::HintShown), 1);
  EXPECT_EQ(m->eventos().back().a, 0);
  // An idle hint carries 0 in a and puts up no sight, so the counter does not move.
  EXPECT_EQ(m->totalPistas(), 0);
  m->damePista(3);
  EXPECT_EQ(m->totalPistas(), 3);
  std::vector<Pista> vistas;
  // A nonzero a leaves out the idle hint shown at the start.
  for (const Event& e : m->eventos())
    if (e.kind == EventKind::HintShown && e.a) vistas.push_back({e.c, e.r, e.a});
  EXPECT_EQ(vistas, std::vector<Pista>(lista.begin(), lista.begin() + 3));
  m->damePista(100);  // waits while the sights of the burst are on screen
  EXPECT_EQ(m.eventos(EventKind::HintShown), 4);
  // The first retry, at 500 ms, still finds sights on screen; by 700 ms they are gone.
  m->advance(700);
  EXPECT_EQ(m->totalPistas(), 0);
  m->advance(300);  // the second 500 ms retry finds the screen clear
  EXPECT_EQ(m.eventos(EventKind::HintShown), 4 + int(lista.size()));
  // A request for 100 shows no more than the moves that exist.
  EXPECT_EQ(m->totalPistas(), int(lista.size()));
}

TEST(Dame, TheSightCounterFollowsLiveSightsAndNeverGoesNegative) {
  Mesa m;
  m.pinta({".7767..", ".......", ".7767..", ".......", ".7767..", ".......", ".7767.."});
  m->damePista(2);
  m->estado().AUTOMATICO = true;
  m->damePista(10);  // the mouse shows nothing
  EXPECT_EQ(m->totalPistas(), 2);
  EXPECT_EQ(testing::mirasVivas(*m), 2);
  for (int i = 0; i < 20; ++i) {
    m->advance(100);
    SCOPED_TRACE(m->ahora());
    EXPECT_EQ(m->totalPistas(), testing::mirasVivas(*m));
  }
  EXPECT_EQ(m->totalPistas(), 0);
}

TEST(Dame, NoMoveMeansTheShuffleButtonWigglesAndNothingShuffles) {
  Mesa m;
  m.pinta(kVacio);
  m->damePista();
  EXPECT_EQ(m.eventos(EventKind::ShuffleWiggle), 1);
  EXPECT_EQ(m.eventos(EventKind::HintShown), 0);
  EXPECT_EQ(m.eventos(EventKind::ShuffleStarted), 0);
}

// When idle hints come, as times after the timer started.
std::vector<std::int64_t> tiemposDePistas(Mesa& m, std::int64_t hasta) {
  const auto t0 = m->ahora();
  // Starts behind the events already recorded, so hints from before the timer are not counted.
  std::size_t visto = m->eventos().size();
  std::vector<std::int64_t> out;
  while (m->ahora() - t0 < hasta) {
    m->advance(100);
    for (; visto < m->eventos().size(); ++visto) {
      const Event& e = m->eventos()[visto];
      // Uses the event's own time, so the 100 ms steps do not blur the result.
      if (e.kind == EventKind::HintShown || e.kind == EventKind::ShuffleWiggle) out.push_back(e.t - t0);
    }
  }
  return out;
}

TEST(Reloj, FirstIdleHintSixSecondsAfterTheDropThenEveryThree) {
  Mesa m;
  m.pinta({".......", ".......", ".......", ".7767..", ".......", ".......", "......."});
  m->estado().PUEDEPISTA = true;
  m->relojPistas(6);
  EXPECT_EQ(tiemposDePistas(m, 12500), (std::vector<std::int64_t>{6000, 9000, 12000}));
}

TEST(Reloj, AClearRearmsTheHintsFiveToSixSecondsLater) {
  Mesa m;
  m.pinta({".......", ".......", ".......", ".7767..", ".......", ".......", "......."});
  m->estado().PUEDEPISTA = true;
  m->relojPistas(6);
  m->advance(2500);
  // The clear is in column 7, away from the 7s in columns 2 to 5, so the hinted move is still
  // there afterwards.
  m->recogeMoneda(7, 7);
  const auto t = tiemposDePistas(m, 9000);
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t.front(), 5500);  // the tick at 3000 re-arms, the fifth after it shows
}

// Both boards do hold a move, so the silence comes from the stone or the pause and not from a lack
// of hints.
TEST(Reloj, StonesOrThePauseKeepIdleHintsAway) {
  AjustesNivel a = testing::ajustesPlanos();
  a.fila.dificultad[3] = 1;
  a.fila.piedras = {7, 7};
  Mesa conPiedras(a);
  conPiedras.pinta({".......", ".......", ".......", ".7767..", ".......", ".......", "......B"});
  conPiedras->estado().PUEDEPISTA = true;
  conPiedras->relojPistas(6);
  EXPECT_TRUE(tiemposDePistas(conPiedras, 20000).empty());

  Mesa pausada;
  pausada.pinta({".......", ".......", ".......", ".7767..", ".......", ".......", "......."});
  pausada->estado().PUEDEPISTA = true;
  pausada->relojPistas(6);
  pausada->pausa();
  EXPECT_TRUE(tiemposDePistas(pausada, 20000).empty());
}

}  // namespace
}  // namespace tovik::play
