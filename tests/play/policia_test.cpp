// Police coins: the siren, the count at time-up, its penalties and the arrest.
#include <gtest/gtest.h>

#include "reloj_partida.hpp"

namespace tovik::play {
namespace {

using testing::conPolicias;
using testing::Juego;

// The first siren is tested on both sides of its boundary, silent at 9999 ms and heard at 10000.
// Another 24000 ms ends exactly on the second one at 34000, so the sweep count covers one full gap
// between sirens. The plain level runs past both times and must produce neither event.
TEST(Sirena, SoundsTenSecondsAfterBuildThenEveryTwentyFourOnPoliceLevelsOnly) {
  Juego policia(conPolicias(2));
  policia->advance(9999);
  EXPECT_EQ(policia.cuantos(Suceso::SirenaSuena), 0);
  policia->advance(1);
  EXPECT_EQ(policia.cuando(Suceso::SirenaSuena), 10000);
  policia->advance(24000);
  ASSERT_EQ(policia.cuantos(Suceso::SirenaSuena), 2);
  EXPECT_EQ(policia.todos(Suceso::SirenaSuena)[1].t, 34000);
  EXPECT_EQ(policia.cuantos(Suceso::SirenaBarre), 24);

  Juego plano;
  plano->advance(40000);
  EXPECT_EQ(plano.cuantos(Suceso::SirenaSuena) + plano.cuantos(Suceso::SirenaBarre), 0);
}

TEST(CuentaPolicias, NoCountWhenEveryPoliceCoinWasCaughtOrNoneIsFound) {
  // one police coin on the bottom row: caught at the first tick
  AjustesNivel abajo = testing::ajustesPlanos();
  abajo.fila.policia = 1;
  abajo.fila.limitepolicia = {7, 4};
  Juego cazado(abajo);
  const std::int64_t fin = cazado.hastaFin();
  EXPECT_EQ(cazado.cuantos(Suceso::CuentaEmpieza), 0);
  EXPECT_EQ(cazado.cuando(Suceso::Final), fin);

  // the count says one is left but the board holds none: the normal time-up
  Juego vacio(conPolicias(1));
  // The round has to reach its start before the board is altered. The coin is then turned into an
  // ordinary one of type 1 by hand, which leaves the round's own tally of police coins at one.
  vacio.hastaArranque();
  Moneda& m = vacio->ronda().tablero().at(1, 2);
  m.dificultad.clear();
  m.tipo = 1;
  const std::int64_t fin2 = vacio.hastaFin();
  ASSERT_EQ(vacio.cuantos(Suceso::CuentaEmpieza), 1);
  // The count does open, but it finds 0 coins on the board, so the final follows at the time-up
  // itself with no delay.
  EXPECT_EQ(vacio.todos(Suceso::CuentaEmpieza)[0].a, 0);
  EXPECT_EQ(vacio.cuando(Suceso::Final), fin2);
}

// Badge k flies at 700 * k + 500 ms after the time-up, that is at 1200, 1900 and 2600, so
// advancing 3000 ms covers the three. Each coin costs ten percent, hence the 30% in the third
// text.
TEST(CuentaPolicias, BadgesFlySevenHundredMsApartAndTheCounterCounts) {
  Juego j(conPolicias(3));
  const std::int64_t fin = j.hastaFin();
  j->advance(3000);
  const auto placas = j.todos(Suceso::PlacaVuela);
  ASSERT_EQ(placas.size(), 3u);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(placas[std::size_t(k - 1)].t, fin + 700 * k + 500);
  EXPECT_EQ(placas[2].texto, "x 3 = -30% TBilletes");
  EXPECT_EQ(j.todos(Suceso::ContadorPolicia)[0].texto, "    X 0 = -0  TBilletes");
  // walked column by column: (2,1) row 2 col 1 first, then col 2 row 4, then col 3 row 2
  const auto crecen = j.todos(Suceso::PlacaCrece);
  EXPECT_EQ(std::make_pair(crecen[0].c, crecen[0].r), std::make_pair(1, 2));
  EXPECT_EQ(std::make_pair(crecen[1].c, crecen[1].r), std::make_pair(2, 4));
  EXPECT_EQ(std::make_pair(crecen[2].c, crecen[2].r), std::make_pair(3, 2));
}

// Three police coins take 30% of 10000, paid in ten steps of 300 that are 100 ms apart. The
// penalty starts once the badges are done, 1000 + 700 * 3 = 3100 ms after the time-up. The final
// waits for the last step, so the target is judged on the reduced 7000, and meeting it exactly is
// enough.
TEST(CuentaPolicias, MoneyCountsDownAThirdOfTenThousandThenTheTimeUpUsesIt) {
  Juego j(conPolicias(3, 1, 7000));
  j.hastaArranque();
  j.e().dineroronda = 10000;
  const std::int64_t fin = j.hastaFin();
  j->advance(10000);
  const auto pasos = j.todos(Suceso::Dinero);
  ASSERT_EQ(pasos.size(), 10u);
  const std::int64_t penal = fin + 1000 + 700 * 3;
  EXPECT_EQ(pasos[0].t, penal + 100);
  EXPECT_EQ(pasos[0].valor, 9700);
  EXPECT_EQ(pasos[9].valor, 7000);
  EXPECT_EQ(pasos[9].t, penal + 1000);
  EXPECT_EQ(j.e().dineroronda, 7000);
  EXPECT_EQ(j.cuando(Suceso::Final), penal + 1000);
  EXPECT_EQ(j.cuando(Suceso::PoliciaFuera), penal + 1000 + 1500);
  EXPECT_TRUE(j.e().pasonivel);  // 7,000 meets the target of 7,000
}

// The loss is ten percent for each police coin, rounded to the nearest whole with halves going up:
// 155 coins with two police lose 31. Small results are spared altogether: 2 combos with four
// police would lose 0.8 and a streak of 6 with three would lose 1.8, yet both stay as they are.
TEST(CuentaPolicias, PenaltyByModeForOneToFourCoins) {
  struct Caso {
    const char* nombre;
    int modo, n;
    int combos, racha;
    long long monedas;
    int combosDespues, rachaDespues;
    long long monedasDespues;
  } casos[] = {
      {"coins, 2 police", 2, 2, 0, 0, 155, 0, 0, 124},  // 31 taken
      {"coins, 4 police, half up", 2, 4, 0, 0, 5, 0, 0, 3},
      {"combos 4, 1 police: 0.4 rounds to 0", 3, 1, 4, 0, 0, 4, 0, 0},
      {"combos 5, 1 police: 0.5 rounds up", 3, 1, 5, 0, 0, 4, 0, 0},
      {"combos 2: none", 3, 4, 2, 0, 0, 2, 0, 0},
      {"combos 10, 4 police", 3, 4, 10, 0, 0, 6, 0, 0},
      {"streak 6: none", 4, 3, 0, 6, 0, 0, 6, 0},
      {"streak 10, 2 police", 4, 2, 0, 10, 0, 0, 8, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Juego j(conPolicias(c.n, c.modo, 100));
    // The scores are written after the start and before the time-up, because the penalty is worked
    // out from what the round holds at that moment.
    j.hastaArranque();
    j.e().losmultiples = c.combos;
    j.e().RACHAMASLARGA = c.racha;
    j.e().monedasronda = c.monedas;
    j.hastaFin();
    j->advance(10000);
    EXPECT_EQ(j.e().losmultiples, c.combosDespues);
    EXPECT_EQ(j.e().RACHAMASLARGA, c.rachaDespues);
    EXPECT_EQ(j.e().monedasronda, c.monedasDespues);
    EXPECT_EQ(j.cuantos(Suceso::Final), 5);
    EXPECT_EQ(j.cuantos(Suceso::Decision), 1);
    EXPECT_FALSE(j->arrestoEn());
  }
}

TEST(CuentaPolicias, ComboStepsAreNMsApartAndRewriteTheTarget) {
  Juego j(conPolicias(4, 3, 100));
  j.hastaArranque();
  j.e().losmultiples = 10;  // 4 taken, one every 4 ms
  const std::int64_t fin = j.hastaFin();
  // The position in the log is kept so that target texts written during play are not counted with
  // those of the penalty.
  const std::size_t textos = j->ronda().eventos().size();
  // The time runs exactly to the last step: 1000 ms, then 700 for each of four badges, then four
  // steps of 4 ms. The final must fall on that same millisecond.
  j->advance(1000 + 2800 + 16);
  int reescritos = 0;
  for (std::size_t i = textos; i < j->ronda().eventos().size(); ++i)
    reescritos += j->ronda().eventos()[i].kind == EventKind::TargetText;
  EXPECT_EQ(reescritos, 4);
  EXPECT_EQ(j.cuando(Suceso::Final), fin + 1000 + 2800 + 16);
}

// The leading space belongs to the unit, which follows the number or percent sign directly in the
// badge texts.
TEST(CuentaPolicias, UnitsByModeAndLanguage) {
  struct Caso {
    int modo, idioma;
    const char* unidad;
  } casos[] = {{1, 1, " TBilletes"}, {2, 1, " TMonedas"}, {3, 1, " COMBOS"}, {4, 1, " Racha"},
               {1, 2, " TBills"},    {2, 2, " TCoins"},   {3, 2, " COMBOS"}, {4, 2, " Streak"}};
  for (const Caso& c : casos) {
    AjustesNivel a = conPolicias(2, c.modo);
    a.idioma = c.idioma;
    Juego j(a);
    EXPECT_EQ(j->unidadPolicia(), c.unidad);
  }
}

// The arrest is announced at the time-up itself, with its delay in a: 5550 ms for five coins and
// 6260 for six. arrestoEn() gives the same moment as an absolute time. The badges still fly, one
// for each coin, but neither a final nor a decision may come in the 20 seconds after.
TEST(CuentaPolicias, FiveOrMoreAskForTheArrestAndNothingElseFollows) {
  for (int n : {5, 6}) {
    SCOPED_TRACE(n);
    Juego j(conPolicias(n));
    const std::int64_t fin = j.hastaFin();
    ASSERT_EQ(j.cuantos(Suceso::Arresto), 1);
    EXPECT_EQ(j.todos(Suceso::Arresto)[0].a, 710 * n + 2000);
    EXPECT_EQ(j->arrestoEn(), fin + 710 * n + 2000);
    j->advance(20000);
    EXPECT_EQ(j.cuantos(Suceso::PlacaVuela), n);
    EXPECT_EQ(j.cuantos(Suceso::Final), 0);
    EXPECT_EQ(j.cuantos(Suceso::Decision), 0);
  }
  EXPECT_EQ(710 * 5 + 2000, 5550);
}

}  // namespace
}  // namespace tovik::play
