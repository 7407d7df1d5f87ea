/*
 * Feeds coins to the streak tracker at chosen times and checks what a finished chain pays. The
 * picture laid on the board has no line and no move, so the counts come from the test's own calls.
 * A chain is told coin by coin, then time runs on until it has closed, and the result is read from
 * the round's state and its events. The double-line bonus is called directly; it shares the combo
 * counter and the goal flag with the streaks, and the mode decides what counts towards the goal.
 */
#include <gtest/gtest.h>

#include "board_fixture.hpp"

namespace tovik::play {
namespace {

using testing::Mesa;

// Tells the tracker of one coin at each listed time, as every accepted clear does.
void cadena(Ronda& r, const std::vector<int>& tiempos) {
  const auto t0 = r.ahora();
  for (int t : tiempos) {
    // Times count from the start of the chain and must not decrease; equal times advance by 0, so
    // those coins fall at one moment.
    r.advance(t0 + t - r.ahora());
    // The round's coin count goes up before the tracker is told.
    ++r.estado().monedasronda;
    r.combosFunction(1);
  }
  // Long enough for the last check to find nothing new and close the chain, so the payment is in
  // place when the caller looks.
  r.advance(5000);
}

struct CasoCadena {
  const char* caso;
  std::vector<int> tiempos;
  int racha;  // 0: none paid
};

class Cadena : public ::testing::TestWithParam<CasoCadena> {};

// Checks come 600 ms apart. Seven coins at 0 and one at 1300 pay nothing, because the check at
// 1200 finds no new coin; with the last coin at 700 the same eight pay. With coins at 0 and 300
// the first check sees one more coin than the opener, which is too few, and the six at 700 cannot
// make eight by themselves.
TEST_P(Cadena, PaysAStreakOnlyForEightCoinsWithoutA600msPause) {
  Mesa m;
  m.pinta({".......", ".......", ".......", ".......", ".......", ".......", "......."});
  cadena(*m, GetParam().tiempos);
  EXPECT_EQ(m->estado().RACHAMASLARGA, GetParam().racha) << GetParam().caso;
  EXPECT_EQ(m.eventos(EventKind::StreakPaid), GetParam().racha ? 1 : 0);
  EXPECT_FALSE(m->estado().HAYCOMBO);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Cadena,
    ::testing::Values(CasoCadena{"one swap of three", {0, 0, 0}, 0},
                      CasoCadena{"three then five within 600 ms", {0, 0, 0, 500, 500, 500, 500, 500}, 8},
                      CasoCadena{"one more coin is not enough at the first check", {0, 300, 700, 700, 700, 700, 700, 700}, 0},
                      CasoCadena{"two more keep it open, then one per check", {0, 100, 200, 700, 1300, 1900, 2500, 3100}, 8},
                      CasoCadena{"a check that finds no new coin ends the chain", {0, 0, 0, 0, 0, 0, 0, 1300}, 0},
                      CasoCadena{"the same eight with the last coin before the check", {0, 0, 0, 0, 0, 0, 0, 700}, 8},
                      CasoCadena{"25 at once", std::vector<int>(25, 0), 25},
                      CasoCadena{"25 after a first coin", [] {
                                   // One coin opens the chain and 25 more arrive together 10 ms
                                   // later, so the streak is 26.
                                   std::vector<int> v(26, 10);
                                   v[0] = 0;
                                   return v;
                                 }(), 26}));

TEST(Racha, StreakPaysMoneyCoinsAndShowsItsPopup) {
  AjustesNivel a = testing::ajustesPlanos();
  a.idioma = 2;
  Mesa m(a);
  m.pinta({".......", ".......", ".......", ".......", ".......", ".......", "......."});
  cadena(*m, {0, 0, 0, 500, 500, 500, 500, 500});
  EXPECT_EQ(m->estado().dineroronda, 2000);
  // Eight coins told by the chain plus eight credited by the streak.
  EXPECT_EQ(m->estado().monedasronda, 16);
  EXPECT_EQ(m->estado().losmultiples, 1);
  const Event& e = [&]() -> const Event& {
    for (const Event& x : m->eventos())
      if (x.kind == EventKind::StreakPaid) return x;
    // The lambda must return a reference to a real event, so a missing streak ends the test by
    // exception.
    throw std::runtime_error("no streak");
  }();
  EXPECT_EQ(e.texto, "!STREAK of 8\n+ $ 2,000");
}

TEST(Racha, StreakEndedAfterTimeUpIsPaidWithoutPopup) {
  Mesa m;
  m.pinta({".......", ".......", ".......", ".......", ".......", ".......", "......."});
  // The flag is set before the first coin, yet the money still arrives; only the text stays empty.
  m->estado().finronda = true;
  cadena(*m, {0, 0, 0, 500, 500, 500, 500, 500});
  ASSERT_EQ(m.eventos(EventKind::StreakPaid), 1);
  EXPECT_EQ(m->estado().dineroronda, 2000);
  for (const Event& x : m->eventos())
    if (x.kind == EventKind::StreakPaid) {
      EXPECT_TRUE(x.texto.empty());
    }
}

TEST(Racha, ModeFourGoalIsReachedByALongEnoughStreakAndFlashesOnce) {
  Mesa m(testing::ajustesPlanos(4, 12));
  m.pinta({".......", ".......", ".......", ".......", ".......", ".......", "......."});
  // Tells exactly this many coins. The wait inside the chain helper closes each streak, so
  // consecutive calls do not merge into one.
  auto racha = [&](int largo) {
    std::vector<int> v(std::size_t(largo), 10);
    v[0] = 0;
    cadena(*m, v);
  };
  racha(9);
  racha(10);
  EXPECT_FALSE(m->estado().pasonivel);
  // The streaks of 9 and 10 are paid and counted, but both fall short of the target of 12.
  // Reaching 12 exactly is enough.
  EXPECT_EQ(m->estado().losmultiples, 2);
  racha(12);
  EXPECT_TRUE(m->estado().pasonivel);
  racha(14);
  // The streak of 14 raises the record but must not announce the goal a second time.
  EXPECT_EQ(m.eventos(EventKind::GoalReached), 1);
  EXPECT_EQ(m->estado().RACHAMASLARGA, 14);
}

TEST(Racha, DoubleLineBonusCountsAsComboOnlyInModeThree) {
  for (int modo : {1, 3}) {
    Mesa m(testing::ajustesPlanos(modo, 2));
    m.pinta({".......", ".......", ".......", ".......", ".......", ".......", "......."});
    m->comboX2(6);
    EXPECT_EQ(m->estado().dineroronda, 1500);
    // The money is the same in both modes; the combo counter moves in mode 3 alone, so two calls
    // meet its target of 2 while mode 1 stays short of its goal.
    EXPECT_EQ(m->estado().losmultiples, modo == 3 ? 1 : 0);
    m->comboX2(6);
    EXPECT_EQ(m->estado().pasonivel, modo == 3);
    const Event& last = m->eventos().back();
    if (modo == 3) {
      std::string texto;
      for (const Event& e : m->eventos())
        if (e.kind == EventKind::TargetText) texto = e.texto;
      EXPECT_EQ(texto, "Logra 2 COMBOS 2/2");
      EXPECT_EQ(last.kind, EventKind::GoalReached);
    }
    for (const Event& e : m->eventos())
      if (e.kind == EventKind::ComboX2) {
        EXPECT_EQ(e.texto, "COMBO X2 + $ 1,500");
      }
  }
}

}  // namespace
}  // namespace tovik::play
