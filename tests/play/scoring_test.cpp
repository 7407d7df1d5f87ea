/*
 * Checks what a cleared coin pays and how the round's target is worded. valorMoneda, formato and
 * textoObjetivo are called directly with tables of values, while the board tests go through a
 * Mesa, which holds a round, paints its cells and counts the events it raises.
 */
#include <gtest/gtest.h>

#include "board_fixture.hpp"
#include "play/model/scoring.hpp"

namespace tovik::play {
namespace {

// The money booster multiplies a coin's own value (levels 0 and 1 pay it plain); a
// kind outside the nine coins pays nothing at any booster.
TEST(Puntos, TheMoneyBoosterMultipliesAndUnknownKindsPayNothing) {
  for (int tipo = 1; tipo <= 9; ++tipo) {
    SCOPED_TRACE(tipo);
    const int plano = valorMoneda(tipo, 0);
    EXPECT_GT(plano, 0);
    EXPECT_EQ(valorMoneda(tipo, 1), plano);
    EXPECT_EQ(valorMoneda(tipo, 2), 2 * plano);
    EXPECT_EQ(valorMoneda(tipo, 3), 3 * plano);
    EXPECT_EQ(valorMoneda(tipo, -1), plano);
    if (tipo > 1) { EXPECT_GT(plano, valorMoneda(tipo - 1, 0)) << "each kind pays more than the one below it"; }
  }
  for (int tipo : {0, 10, 123, -1})
    for (int booster : {0, 1, 3}) EXPECT_EQ(valorMoneda(tipo, booster), 0) << tipo << " x" << booster;
}

TEST(Puntos, MoneyForm) {
  // 999 is the last row without a comma, and the minus sign stays in front of the grouped digits.
  struct Caso {
    long long v;
    const char* s;
  } casos[] = {{0, "0"}, {999, "999"}, {1500, "1,500"}, {16000, "16,000"}, {1234567, "1,234,567"}, {-16000, "-16,000"}};
  for (const Caso& c : casos) EXPECT_EQ(formato(c.v), c.s);
}

TEST(Puntos, TargetTextsInBothLanguages) {
  // idioma 1 gives Spanish and 2 English. Mode 1 groups the target's digits and mode 2 prints them
  // plain; in mode 3 rehecho leaves one space before the count instead of two.
  struct Caso {
    int modo, target, combos, idioma;
    bool rehecho;
    const char* texto;
    int color;
  } casos[] = {
      {1, 16000, 0, 1, false, "$ 16,000 TBILLETES", 0x4dff00},
      {1, 16000, 0, 2, false, "$ 16,000 TBILLS", 0x4dff00},
      {2, 3500, 0, 1, false, "3500 TMONEDAS ", 0xffff00},
      {2, 350, 0, 2, false, "350 TCOINS ", 0xffff00},
      {3, 6, 0, 1, false, "Logra 6 COMBOS  0/6", 0x35c6fa},
      {3, 6, 0, 2, false, " Make6 COMBOS  0/6", 0x35c6fa},
      {3, 6, 1, 1, true, "Logra 6 COMBOS 1/6", 0x35c6fa},
      {3, 6, 2, 2, true, " Make6 COMBOS 2/6", 0x35c6fa},
      {4, 15, 0, 1, false, "Logra una Racha de 15", 0x35c6fa},
      {4, 15, 0, 2, false, "Make a Streak of 15", 0x35c6fa},
  };
  for (const Caso& c : casos) {
    TextoObjetivo t = textoObjetivo(c.modo, c.target, c.combos, c.idioma, c.rehecho);
    EXPECT_EQ(t.texto, c.texto);
    EXPECT_EQ(t.color, c.color);
  }
}

TEST(Puntos, ClearingPaysCoinsMoneyAndCountsPolice) {
  AjustesNivel a = testing::ajustesPlanos();
  a.unlock[1] = 3;
  testing::Mesa m(a);
  m.pinta({".......", ".......", ".......", ".......", ".......", ".......", "7P....."});
  m->recogeMoneda(1, 7);
  m->recogeMoneda(2, 7);
  // With unlock[1] at 3 each value is tripled: 75 x 3 = 225 for the 7 and 150 x 3 = 450 for the
  // police coin.
  EXPECT_EQ(m->estado().dineroronda, 225 + 450);
  EXPECT_EQ(m->estado().monedasronda, 2);
  EXPECT_EQ(m->estado().totalpolicias, 0);
  EXPECT_EQ(m.eventos(EventKind::PoliceCaught), 1);
}

}  // namespace
}  // namespace tovik::play

namespace tovik::play {
namespace {

TEST(Puntos, SwitchingLanguageRewritesTheTargetWithTheCurrentCount) {
  testing::Mesa m(testing::ajustesPlanos(3, 6));
  m.pinta({".......", ".......", ".......", ".......", ".......", ".......", "......."});
  m->comboX2(6);
  m->comboX2(6);
  // Empties the event list, so the single event read below can only come from the language change.
  m->tomaEventos();
  m->cambiaIdioma(2);
  const auto nuevos = m->tomaEventos();
  ASSERT_EQ(nuevos.size(), 1u);
  // Two spaces before the count, as in the table rows with rehecho false, but with the two combos
  // already made.
  EXPECT_EQ(nuevos[0].texto, " Make6 COMBOS  2/6");
  EXPECT_TRUE(m->tomaEventos().empty());
}

}  // namespace
}  // namespace tovik::play
