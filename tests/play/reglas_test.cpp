// The round's configuration: each point where the tutorial and the vault differ from
// the play scene, against the play scene's defaults.
#include <gtest/gtest.h>

#include <algorithm>

#include "board_fixture.hpp"
#include "play/model/partida.hpp"
#include "play/model/scoring.hpp"
#include "variants/boveda.hpp"
#include "variants/tutorial.hpp"

namespace tovik::play {
namespace {

using testing::Mesa;

// Puts a set of rules on otherwise plain level settings, so that a difference between two cases
// comes from the rules alone.
AjustesNivel con(ReglasRonda r, int modo = 1, int target = 1000) {
  AjustesNivel a = testing::ajustesPlanos(modo, target);
  a.reglas = r;
  return a;
}

// The tutorial's and the vault's own configurations.
ReglasRonda tutorial() { return variants::reglasTutorial(); }
ReglasRonda boveda() { return variants::reglasBoveda(); }

// The booster multiplies in the play scene, 75 * 5 = 375, and booster 0 still pays the plain 75
// and not nothing. The tutorial and the vault ignore it: colour 2 pays 35 in the vault at booster
// 5.
TEST(ReglasRonda, CoinValuesByTableAndBooster) {
  struct Caso {
    const char* caso;
    ReglasRonda reglas;
    int tipo, unlock1, valor;
  } casos[] = {{"play scene, colour 7 at booster 5", {}, 7, 5, 375},
               {"play scene, no booster", {}, 7, 0, 75},
               {"tutorial: no booster factor", tutorial(), 7, 5, 75},
               {"vault table, colour 2", boveda(), 2, 5, 35},
               {"vault table, police coin", boveda(), 9, 3, 1000},
               {"anything else pays nothing", {}, 12, 2, 0}};
  for (const Caso& c : casos) EXPECT_EQ(valorMoneda(c.reglas, c.tipo, c.unlock1), c.valor) << c.caso;
  // The form without rules must agree with default rules, including type 0 and type 10 at the ends
  // of the range.
  for (int t = 0; t <= 10; ++t)
    for (int u : {0, 1, 4}) EXPECT_EQ(valorMoneda(ReglasRonda{}, t, u), valorMoneda(t, u));
}

// Eight coins in one window, as in the streak tests: the play scene's streak of 8,
// the tutorial's of 7 that pays nothing and counts toward no target.
TEST(ReglasRonda, StreakLengthPayAndTarget) {
  struct Caso {
    const char* caso;
    ReglasRonda reglas;
    int largo;
    long long dinero;
    int losmultiples;
  } casos[] = {{"play scene", {}, 8, 2000, 1}, {"tutorial", tutorial(), 7, 0, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    Mesa m(con(c.reglas, 4, 5));
    m.pinta({".......", ".......", ".......", ".......", ".......", ".......", "......."});
    // combosFunction is called directly with no coin cleared, so the coin count it would normally
    // follow is raised by hand first. Advancing the time afterwards lets the streak window close,
    // and the payment comes then.
    for (int i = 0; i < 8; ++i) {
      ++m->estado().monedasronda;
      m->combosFunction(1);
    }
    m->advance(5000);
    const auto pagada = std::find_if(m->eventos().begin(), m->eventos().end(),
                                     [](const Event& e) { return e.kind == EventKind::StreakPaid; });
    ASSERT_NE(pagada, m->eventos().end());
    EXPECT_EQ(pagada->a, c.largo);
    EXPECT_EQ(m->estado().dineroronda, c.dinero);
    EXPECT_EQ(m->estado().losmultiples, c.losmultiples);
    // The target is 5, so the tutorial's streak of 7 would be long enough; the level stays
    // unpassed because its rules do not count streaks toward the goal.
    EXPECT_EQ(m->estado().pasonivel, c.losmultiples > 0);  // mode 4, target 5
    EXPECT_EQ(m.eventos(EventKind::GoalReached), c.losmultiples > 0 ? 1 : 0);
  }
}

TEST(ReglasRonda, AFixedColourCountWinsOverTheLevelRowAndRisesOncePastASum) {
  AjustesNivel a = testing::ajustesPlanos();
  a.fila.vcolores = 4;  // what a vault left in the record
  ReglasRonda r;
  r.colores = 7;
  a.reglas = r;
  Random rng(11);
  Ronda ronda(a, {}, rng);
  EXPECT_EQ(ronda.colores(), 7);

  struct Caso {
    long long antes;
    int tipo;
    int colores;
  } casos[] = {{24980, 2, 5}, {24965, 2, 4}, {24980, 1, 4}};  // 25,015 / exactly 25,000 / 25,000
  // The sum must be passed and not just reached. Type 2 pays 35 in the vault, so 24980 becomes
  // 25015 and a fifth colour comes in, while 24965 becomes exactly 25000 and the count stays at
  // four. Type 1 pays 20 and also stops at 25000.
  for (const Caso& c : casos) {
    Mesa m(con(boveda()));
    m.pinta({".......", ".......", ".......", ".......", ".......", ".......", "......."});
    m->tablero().at(4, 4).tipo = c.tipo;
    m->estado().dineroronda = c.antes;
    m->recogeMoneda(4, 4);
    EXPECT_EQ(m->colores(), c.colores) << c.antes << " + " << c.tipo;
  }
}

// The level row asks for blocks, a police coin and water, and the boosters of kinds 1 to 8 are
// unlocked, so their absence can be put down to the tutorial's rules.
TEST(ReglasRonda, NoHazardsNoPowerUpCoinsUnlimitedShufflesAndSilentIdleHints) {
  AjustesNivel a = con(tutorial());
  a.fila.dificultad[3] = 1;
  a.fila.piedras = {4, 4};
  a.fila.policia = 1;
  a.fila.limitepolicia = {7, 1};
  a.fila.agua = 1;
  a.unlock = {0, 1, 1, 1, 1, 1, 1, 1, 1};
  int sorteos = 0;
  Ganchos g;
  // The hook counts its calls and would hand out kind 2 if it were asked. A count of 0 at the end
  // shows that the rules skip the draw itself and do not merely drop its result.
  g.sorteoEspecial = [&](Ronda&) {
    ++sorteos;
    return SorteoEspecial{.especial = 2};
  };
  Mesa m(a, 7, g);
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 7; ++r) {
      EXPECT_NE(m->tablero().at(c, r).tipo, kBloque);
      EXPECT_NE(m->tablero().at(c, r).tipo, kPolicia);
    }
  // The round keeps its own corrected settings: the row passed in had water at 1.
  EXPECT_EQ(m->ajustes().fila.agua, 0);
  m.pinta({".......", ".......", ".......", ".......", ".......", ".......", "......."});
  m->estado().tablerodetenido = false;
  for (int i = 0; i < 4; ++i) {
    m.asienta();
    EXPECT_TRUE(m->pulsaBarajar()) << "press " << i + 1;
  }
  EXPECT_EQ(m.eventos(EventKind::ShuffleButtonGone), 0);
  m.asienta();
  // A coin is cleared so that a new one has to fall; without that, the count of draws would prove
  // nothing about coins that come in during play.
  m->recogeMoneda(1, 1);
  m.asienta();
  EXPECT_EQ(sorteos, 0);
}

// A level row with colour-changing coins: the tutorial makes none on its board, and its
// new coins fall in that look and land plain; the vault's fall plain.
TEST(ReglasRonda, ColourChangingCoinsOnlyFallInTheTutorial) {
  struct Caso {
    const char* caso;
    ReglasRonda reglas;
    bool cae;
  } casos[] = {{"tutorial", tutorial(), true}, {"vault", boveda(), false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    AjustesNivel a = con(c.reglas);
    a.fila.dificultad[2] = 5;
    Mesa m(a, 7);
    for (int col = 1; col <= 7; ++col)
      for (int r = 1; r <= 7; ++r) EXPECT_NE(m->tablero().at(col, r).look, Look::Cambiante);
    m.pinta({".......", ".......", ".......", ".......", ".......", ".......", "......."});
    m->estado().tablerodetenido = false;
    // Marks the log before the coin is cleared, so the loop below looks just at the coins that
    // fall afterwards. Their look is carried in b.
    const std::size_t antes = m->eventos().size();
    m->recogeMoneda(4, 4);
    m.asienta();
    int cambiantes = 0, nuevas = 0;
    for (std::size_t i = antes; i < m->eventos().size(); ++i) {
      const Event& e = m->eventos()[i];
      if (e.kind == EventKind::CoinSpawned) {
        ++nuevas;
        cambiantes += e.b == int(Look::Cambiante);
      }
    }
    // Without at least one new coin, the vault's expected 0 would pass for no reason.
    EXPECT_GT(nuevas, 0);
    EXPECT_EQ(cambiantes, c.cae ? nuevas : 0);
    for (int col = 1; col <= 7; ++col)
      for (int r = 1; r <= 7; ++r) EXPECT_NE(m->tablero().at(col, r).look, Look::Cambiante) << "landed plain";
  }
}

// Both passes run the same timeline and differ in one switch, so the pass that must show a hint
// proves that the silent one had time for it.
TEST(ReglasRonda, IdleHintsOnlyWhereTheRulesHaveThem) {
  for (bool pistas : {true, false}) {
    SCOPED_TRACE(pistas);
    ReglasRonda r;
    r.pistasOciosas = pistas;
    Mesa m(con(r));
    m->entraTablero();
    m->advance(600);
    m->relojPistas(6);
    m->advance(20000);
    EXPECT_EQ(m.eventos(EventKind::HintShown) > 0, pistas);
  }
}

// Two rules are tested together. With a called start the round does nothing for ten seconds: no
// time on the clock and the board held. empieza() then accepts one call and refuses the next. With
// a still clock two minutes change neither the seconds nor the end of the round, and the clock is
// reported as hidden with no tick sent.
TEST(ReglasRonda, AStillClockNeverRunsDownAndACalledStartWaitsForItsCall) {
  ReglasRonda r;
  r.reloj = TipoReloj::Quieto;
  r.inicio = TipoInicio::Llamada;
  Random rng(5);
  Partida p(con(r), {}, rng, {});
  p.advance(10000);
  EXPECT_EQ(p.ronda().estado().segundosronda, 0);  // nothing came in
  EXPECT_TRUE(p.ronda().estado().tablerodetenido);
  EXPECT_TRUE(p.empieza());
  EXPECT_FALSE(p.empieza());  // once
  p.advance(1000);
  EXPECT_FALSE(p.ronda().estado().tablerodetenido);
  const int s = p.ronda().estado().segundosronda;
  EXPECT_GT(s, 0);
  p.advance(120000);
  EXPECT_EQ(p.ronda().estado().segundosronda, s);
  EXPECT_FALSE(p.ronda().estado().finronda);
  const auto sucesos = p.tomaSucesos();
  EXPECT_TRUE(std::any_of(sucesos.begin(), sucesos.end(), [](const auto& x) { return x.kind == Suceso::RelojOculto; }));
  EXPECT_FALSE(std::any_of(sucesos.begin(), sucesos.end(), [](const auto& x) { return x.kind == Suceso::Reloj; }));

  // Under the default rules empieza() is refused even before the round has begun, so a caller
  // cannot use it to start the play scene early.
  Random otro(5);
  Partida normal(testing::ajustesPlanos(), {}, otro, {});
  EXPECT_FALSE(normal.empieza());  // the play scene starts by itself
}

// A vault streak pays 250 a coin, so 14 coins give 3500, and its label grants a second for every
// seven: 8 coins show +1, 21 show +3. The clock ends one second above the label in these cases.
// With the board held the bills are still paid, but the labelled seconds and their event are left
// out and that single second remains.
TEST(ReglasRonda, VaultStreaksPayBillsAndSecondsOnlyShownDuringPlay) {
  struct Caso {
    int coins;
    bool enPausa;
    long long dinero;
    int segundos;
    const char* etiqueta;
  } casos[] = {{8, false, 2000, 2, "+1seg"}, {14, false, 3500, 3, "+2seg"}, {21, false, 5250, 4, "+3seg"},
               {14, true, 3500, 1, nullptr}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.coins);
    Mesa m(con(boveda()));
    m.pinta({".......", ".......", ".......", ".......", ".......", ".......", "......."});
    m->estado().tablerodetenido = c.enPausa;
    for (int i = 0; i < c.coins; ++i) {
      ++m->estado().monedasronda;
      m->combosFunction(1);
    }
    m->advance(5000);
    EXPECT_EQ(m->estado().dineroronda, c.dinero);
    EXPECT_EQ(m->estado().segundosronda, c.segundos);
    // Neither streak record moves, so vault play does not feed the targets of the combo and streak
    // modes.
    EXPECT_EQ(m->estado().losmultiples, 0);
    EXPECT_EQ(m->estado().RACHAMASLARGA, 0);
    const auto e = std::find_if(m->eventos().begin(), m->eventos().end(),
                                [](const Event& x) { return x.kind == EventKind::SecondsAdded; });
    if (c.etiqueta) {
      ASSERT_NE(e, m->eventos().end());
      EXPECT_EQ(e->texto, c.etiqueta);
    } else {
      EXPECT_EQ(e, m->eventos().end());
    }
  }
}

TEST(ReglasRonda, VaultDoubleMatchAddsOneSecondWithItsLabel) {
  Mesa m(con(boveda()));
  m.pinta({".......", ".......", ".......", ".......", ".......", ".......", "......."});
  // Six coins pay 6 * 250 = 1500, the same rate as a streak, and here the second on the clock does
  // come with its event.
  m->comboX2(6);
  EXPECT_EQ(m->estado().dineroronda, 1500);
  EXPECT_EQ(m->estado().segundosronda, 1);
  EXPECT_EQ(m.eventos(EventKind::SecondsAdded), 1);
}

// The vault clock from START: 20 s, black, no warning; time-up waits while a streak
// window is open and the count goes on below 0 meanwhile.
TEST(ReglasRonda, VaultTimeUpWaitsForAnOpenStreakWindow) {
  Random rng(9);
  Partida p(con(boveda()), {}, rng, {});
  ASSERT_TRUE(p.empieza());
  // The clock starts from 20 and its first second is gone 1700 ms after the call; 19 more bring it
  // to 0.
  p.advance(700 + 1000);
  EXPECT_EQ(p.estado().segundosronda, 19);
  p.advance(19000);
  EXPECT_EQ(p.estado().segundosronda, 0);
  // The flag is set by hand to hold the window open. The time-up is tried again as each second
  // passes, so once the flag is cleared the next second ends the round.
  p.estado().HAYCOMBO = true;  // a window open at 0
  p.advance(3000);
  EXPECT_EQ(p.estado().segundosronda, -3);
  EXPECT_FALSE(p.estado().finronda);
  p.estado().HAYCOMBO = false;
  p.advance(1000);
  EXPECT_TRUE(p.estado().finronda);
  const auto s = p.tomaSucesos();
  EXPECT_FALSE(std::any_of(s.begin(), s.end(), [](const auto& x) { return x.kind == Suceso::Apurate; }));
  EXPECT_FALSE(std::any_of(s.begin(), s.end(), [](const auto& x) { return x.kind == Suceso::Reloj && x.b; }));
  // The count reaches -3 in the round's state, but no clock event may carry a negative number,
  // which keeps it off the display.
  EXPECT_FALSE(std::any_of(s.begin(), s.end(), [](const auto& x) { return x.kind == Suceso::Reloj && x.a < 0; }));
}

}  // namespace
}  // namespace tovik::play
