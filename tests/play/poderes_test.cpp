// The special draw, the meters and icons, the gifts, and the running and quiet flags
// every power-up shares.
#include <gtest/gtest.h>

#include <map>

#include "poderes_fixture.hpp"
#include "variants/tutorial.hpp"
#include "play/model/poderes/tablas.hpp"
#include "play/model/partida.hpp"

namespace tovik::play {
namespace {
using namespace testing;

// Each case draws 700 times and compares the exact set of kinds seen, so a missing kind fails as
// well as an extra one. Two outcomes are easy to mix up: with range 7 and just kind 3 unlocked, a
// draw that lands on a locked kind is turned into 3 and no plain coin appears, while a draw that
// lands on the switched-off kind 5 becomes a plain coin and is not passed on to 3.
TEST(SorteoEspecial, KindsByLocksSwitchesAndFlags) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<int, int>> niveles;
    int probabilidad;
    int apagado;        // a kind switched off (0 none)
    int bandera;        // 0 none, 1 AUTOMATICO, 2 taladroactivo, 3 especialactivo, 4 quiet, 5 NOEP
    std::set<int> tipos;  // the kinds drawn (0 a plain coin)
  } casos[] = {
      {"all unlocked, range 7", {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}, 7, 0, 0, {1, 2, 3, 4, 5, 6, 7}},
      {"a locked kind gives one of the unlocked", {{3, 2}}, 7, 0, 0, {3}},
      {"none unlocked", {}, 7, 0, 0, {0}},
      {"switched off gives a plain coin", {{3, 2}, {5, 1}}, 7, 5, 0, {0, 3}},
      {"auto-play", {{3, 2}}, 7, 0, 1, {0}},
      {"drill", {{3, 2}}, 7, 0, 2, {0}},
      {"a power-up running", {{3, 2}}, 7, 0, 3, {0}},
      {"quiet", {{3, 2}}, 7, 0, 4, {0}},
      {"no power-ups on the level", {{3, 2}}, 7, 0, 5, {0}},
      {"default range", {{2, 1}}, 140, 0, 0, {0, 2}},
  };
  for (const Caso& k : casos) {
    AjustesNivel a = Banco::con({});
    for (auto [t, n] : k.niveles) a.unlock[std::size_t(t)] = n;
    a.noep = k.bandera == 5;
    ConfigEspeciales cfg;
    cfg.probabilidadespecial = k.probabilidad;
    if (k.apagado) cfg.deshabilitado[std::size_t(k.apagado)] = 1;
    Banco b(a, cfg);
    EstadoRonda& e = b.estado();
    // The four flags are cleared before at most one is set, so that whatever the build left in
    // them cannot decide a case. The fifth bar, noep, belongs to the level settings and has to be
    // in place before the Banco is built.
    e.especialactivo = e.NOESPECIALES = e.AUTOMATICO = e.taladroactivo = false;
    e.AUTOMATICO = k.bandera == 1;
    e.taladroactivo = k.bandera == 2;
    e.especialactivo = k.bandera == 3;
    e.NOESPECIALES = k.bandera == 4;
    std::set<int> tipos;
    int especiales = 0;
    for (int i = 0; i < 700; ++i) {
      const SorteoEspecial s = b.esp->sorteo();
      tipos.insert(s.especial);
      especiales += s.especial > 0;
    }
    EXPECT_EQ(tipos, k.tipos) << k.nombre;
    // Seven kinds in a range of 140 make 700 / 20 = 35 power-ups the expected count, so the bounds
    // of 10 and 60 leave wide room for chance yet still catch a wrong range.
    if (k.probabilidad == 140) {
      EXPECT_GT(especiales, 10) << "about one in twenty";
      EXPECT_LT(especiales, 60);
    }
  }
}

// The meter starts at the booster level, 3, and each bomb coin adds 2, giving 5, 7, 9 and 11. It
// is not capped at 10: what lies above the firing mark stays in the meter and counts toward the
// next bomb.
TEST(Medidores, ABombMeterAtLevel3FillsByTwoAndKeepsItsSurplus) {
  Banco b(Banco::con({{2, 3}}));
  b.juega();
  EXPECT_EQ(b.esp->lleno(2), 3);
  std::vector<int> visto;
  for (Celda x : {Celda{1, 1}, Celda{7, 1}, Celda{1, 7}, Celda{7, 7}}) {
    b.at(x.c, x.r).especial = 2;
    b.ronda().recogeMoneda(x.c, x.r);
    visto.push_back(b.esp->lleno(2));
    b.mesa->asienta();
  }
  EXPECT_EQ(visto, (std::vector<int>{5, 7, 9, 11}));
  // Firing takes nine units and not ten, so 11 leaves 2. The last icon image has to follow the
  // meter down to the same 2.
  ASSERT_TRUE(b.esp->tocaEspecial(especiales::TNT));
  EXPECT_EQ(b.esp->lleno(2), 2);
  const auto imagenes = b.de(Efecto::IconoImagen);
  ASSERT_FALSE(imagenes.empty());
  EXPECT_EQ(imagenes.back().b, 2);  // the icon shows 20 %
}

// The expected reading is the starting level plus one coin's step. At level 3 that is 3 + 2 = 5,
// at level 5 it is 5 + 3 = 8.
TEST(Medidores, FillByBoosterLevelWithTheDefaultAmounts) {
  const std::pair<int, int> casos[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}};
  for (auto [nivel, paso] : casos) {
    Banco b(Banco::con({{7, nivel}}));
    b.juega(kArcoiris);
    b.at(3, 3).especial = 7;
    b.ronda().recogeMoneda(3, 3);
    EXPECT_EQ(b.esp->lleno(7), nivel + paso) << "level " << nivel;
  }
}

TEST(Medidores, ARatCoinPaysItsBonusByLevel) {
  const std::pair<int, long long> casos[] = {{1, 1500}, {2, 3000}, {3, 5000}, {4, 75000}, {5, 12000}};
  for (auto [nivel, bono] : casos) {
    Banco b(Banco::con({{1, nivel}}));
    b.juega(kArcoiris);
    b.at(3, 3).especial = 1;
    const long long antes = b.estado().dineroronda;
    b.ronda().recogeMoneda(3, 3);
    // The coin's own value (raised by the rat's level) comes on top of the bonus.
    long long pagado = 0;
    // The clearing events carry in b what each coin paid. Taking their sum off the rise in money
    // leaves the bonus alone, so the check does not depend on coin values or on how many coins
    // went.
    for (const Event& e : b.ronda().eventos())
      if (e.kind == EventKind::CoinCleared) pagado += e.b;
    EXPECT_EQ(b.estado().dineroronda - antes - pagado, bono) << "level " << nivel;
    ASSERT_FALSE(b.de(Efecto::Dinero).empty());
    // The money event carries the new total, not the amount added.
    EXPECT_EQ(b.de(Efecto::Dinero).back().a, b.estado().dineroronda);
  }
}

// Level 3 starts the freeze meter at 3 units, and each coin adds 2, so the first coin reads 5
// units or 50%. The text goes past 100% as the meter does. The event log is never emptied, which
// is why the second list begins again with the two opening 0% texts.
TEST(Medidores, PausePanelTextsOfTheFreezeAndTheAutoPlay) {
  Banco b(Banco::con({{4, 3}}));
  b.juega(kFondo, 0);  // clock at 0: the meter only fills
  std::vector<std::string> textos;
  for (const auto& e : b.de(Efecto::TextoMedidor)) textos.push_back(e.texto);
  EXPECT_EQ(textos, (std::vector<std::string>{"0%", "0%"}));
  for (int i = 0; i < 4; ++i) {
    b.estado().segundosronda = 0;  // each coin's three seconds taken back
    b.at(1 + i, 1).especial = 4;
    b.ronda().recogeMoneda(1 + i, 1);
  }
  textos.clear();
  for (const auto& e : b.de(Efecto::TextoMedidor)) textos.push_back(e.texto);
  EXPECT_EQ(textos, (std::vector<std::string>{"0%", "0%", "50%", "70%", "90%", "110%"}));
}

// A meter of 10 or more fires if nothing blocks it, and a refused tap must leave the meter as it
// was. An accepted one takes nine units: 10 leaves 1 and 14 leaves 5.
TEST(Medidores, IconFiringIsRefusedUnlessFullAndFree) {
  struct Caso {
    const char* nombre;
    int lleno;
    int bandera;  // 0 none, 1 paused, 2 time-up, 3 a power-up running, 4 drill bar path, 5 NOEP
    bool dispara;
  } casos[] = {{"full", 10, 0, true},           {"not full", 9, 0, false},   {"paused", 10, 1, false},
               {"time up", 10, 2, false},       {"running", 10, 3, false},   {"drilling", 10, 4, false},
               {"no power-ups", 10, 5, false},  {"beyond full", 14, 0, true}};
  for (const Caso& k : casos) {
    AjustesNivel a = Banco::con({{3, 2}});
    a.noep = k.bandera == 5;
    Banco b(a);
    b.juega();
    // Set by hand after the build, because the meter would otherwise hold the booster level, 2.
    b.esp->ponLleno(3, k.lleno);
    EstadoRonda& e = b.estado();
    e.tablerodetenido = k.bandera == 1;
    e.finronda = k.bandera == 2;
    e.especialactivo = k.bandera == 3;
    e.taladroactivo = k.bandera == 4;
    EXPECT_EQ(b.esp->tocaEspecial(especiales::COHETE), k.dispara) << k.nombre;
    EXPECT_EQ(b.esp->lleno(3), k.dispara ? k.lleno - 9 : k.lleno) << k.nombre;
  }
}

// A gift adds ten units to the starting level, 4 + 10 = 14, and firing brings that down to 5. The
// bomb then works at the level stored in the gift, 5, and not at the level 4 the player has
// unlocked. The gift is spent by the shot, not by the arrow shown at 2000 ms.
TEST(Regalos, AGiftedBombStartsFullAndFiresAtTheGiftLevel) {
  ConfigEspeciales cfg = configQuieta();
  cfg.regalo[2] = 5;
  Banco b(Banco::con({{2, 4}}), cfg);
  EXPECT_EQ(b.esp->lleno(2), 14);
  b.juega();
  b.esp->arrancaRonda();
  b.avanza(2000);
  const auto flechas = b.de(Efecto::Flecha);
  ASSERT_EQ(flechas.size(), 1u);
  EXPECT_EQ(flechas[0].a, especiales::TNT);
  ASSERT_TRUE(b.esp->tocaEspecial(especiales::TNT));
  EXPECT_EQ(b.esp->lleno(2), 5);
  EXPECT_EQ(b.esp->config().regalo[2], 0);
  b.avanza(3500);
  // The cells go through a set so that one cleared twice counts once; 49 distinct cells are the
  // full 7 by 7 board.
  EXPECT_EQ(comoConjunto(b.limpiadas()).size(), 49u);  // level 5: the whole board
}

// The rows with several gifts pin the order of choice: freeze comes before auto-play and auto-play
// before the drill, and just one of them starts. A level without power-ups holds back the freeze
// but not the other two.
TEST(Regalos, ArmingFiresTheFirstOfFreezeAutoPlayAndDrill) {
  struct Caso {
    const char* nombre;
    std::array<int, 9> regalo;
    bool noep;
    int congelado;
    bool automatico, taladro;
  } casos[] = {
      {"freeze", {0, 0, 0, 0, 3, 5, 5, 0, 5}, false, 8, false, false},
      {"auto-play", {0, 0, 0, 0, 0, 5, 0, 0, 5}, false, 0, true, false},
      {"drill", {0, 0, 0, 0, 0, 0, 0, 0, 5}, false, 0, false, true},
      {"freeze, no power-ups", {0, 0, 0, 0, 5, 0, 0, 0, 0}, true, 0, false, false},
      {"auto-play, no power-ups", {0, 0, 0, 0, 0, 5, 0, 0, 0}, true, 0, true, false},
      {"drill, no power-ups", {0, 0, 0, 0, 0, 0, 0, 0, 5}, true, 0, false, true},
  };
  for (const Caso& k : casos) {
    ConfigEspeciales cfg = configQuieta();
    for (int i = 1; i <= 8; ++i) cfg.regalo[std::size_t(i)] = k.regalo[std::size_t(i)];
    AjustesNivel a = Banco::con({});
    a.noep = k.noep;
    Banco b(a, cfg);
    b.juega();
    b.esp->arrancaRonda();
    b.avanza(2000);
    b.avanza(500);
    EXPECT_EQ(b.estado().tiempoestafrizado, k.congelado) << k.nombre;
    EXPECT_EQ(b.estado().AUTOMATICO, k.automatico) << k.nombre;
    EXPECT_EQ(b.esp->taladrando(), k.taladro) << k.nombre;
    if (k.automatico) {
      // The two counts are checked as a sum, so it does not matter how they are split 500 ms after
      // the arming.
      EXPECT_EQ(b.esp->automatico().jugadas() + b.esp->automatico().hechas(), 18) << k.nombre;
    }
  }
}

// Without the power-up rules (the tutorial) the gifts only show: the first icon gift
// gets its full icon and arrow; a freeze, auto-play or drill gift starts nothing; every
// gift stays pending.
TEST(Regalos, WithoutThePowerUpRulesAGiftOnlyShowsAndStaysPending) {
  struct Caso {
    const char* nombre;
    int kind;
    int flecha;  // the icon that gets the arrow, 0 none
  } casos[] = {{"rockets", 3, especiales::COHETE}, {"freeze", 4, 0}, {"auto-play", 5, 0}, {"drill", 8, 0}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    ConfigEspeciales cfg = configQuieta();
    cfg.regalo[std::size_t(k.kind)] = 5;
    AjustesNivel a = Banco::con({{8, 2}});
    a.reglas = variants::reglasTutorial();
    Banco b(a, cfg);
    b.juega();
    b.esp->arrancaRonda();
    // One millisecond short of the arming. The 501 ms that follow end at 2500, the moment at which
    // the gifts of the previous test are already running, so finding nothing started there means
    // something.
    b.avanza(1999);
    EXPECT_TRUE(b.de(Efecto::Flecha).empty());
    b.avanza(501);
    const auto flechas = b.de(Efecto::Flecha);
    ASSERT_EQ(flechas.size(), k.flecha ? 1u : 0u);
    if (k.flecha) {
      EXPECT_EQ(flechas[0].a, k.flecha);
    }
    EXPECT_EQ(b.estado().tiempoestafrizado, 0);
    EXPECT_FALSE(b.estado().AUTOMATICO);
    EXPECT_FALSE(b.esp->taladrando());
    EXPECT_EQ(b.esp->config().regalo[std::size_t(k.kind)], 5);
    // Kind 8 is unlocked at level 2, so its gifted meter reads 2 + 10 = 12; the other kinds start
    // from 0 and read 10.
    EXPECT_EQ(b.esp->lleno(k.kind), (k.kind == 8 ? 2 : 0) + 10) << "the gifted meter starts full";
  }
}

TEST(Regalos, At8500MsTheIconsOfUnlockedOrGiftedKindsShowTheirMeters) {
  ConfigEspeciales cfg = configQuieta();
  cfg.regalo[7] = 5;
  cfg.regalo[8] = 5;
  Banco b(Banco::con({{2, 3}, {8, 2}}), cfg);
  b.avanza(8499);  // from when the scene joined the rules to the round
  EXPECT_TRUE(b.de(Efecto::IconoImagen).empty());
  b.avanza(1);
  // The map keeps the last image for each icon. The bomb shows its level, 3, and the gifted but
  // locked kind 7 shows 10. Kind 8 has no entry here because its meter is the drill bar, checked
  // below.
  std::map<int, int> imagen;
  for (const auto& e : b.de(Efecto::IconoImagen)) imagen[e.a] = e.b;
  EXPECT_EQ(imagen, (std::map<int, int>{{especiales::TNT, 3}, {especiales::ROLO, 10}}));
  EXPECT_EQ(b.esp->taladro().barra(), especiales::kBarraLlena);  // a drill gift waits
}

TEST(Regalos, BarsStayHiddenOnALevelWithoutPowerUps) {
  for (int noep : {0, 1}) {
    AjustesNivel a = Banco::con({{8, 1}});
    a.noep = noep;
    Banco b(a);
    b.juega();
    // The drill is started directly and not through an icon, and it starts with noep set too. The
    // event's b then tells whether the bars are to stay hidden once its time is over.
    ASSERT_TRUE(b.esp->taladro().arranca());
    const auto barras = b.de(Efecto::OcultaBarras);
    ASSERT_EQ(barras.size(), 1u);
    EXPECT_EQ(barras[0].ms, 6500 + 1200);
    EXPECT_EQ(barras[0].b, noep);
  }
}

// Power-ups in progress are counted, so especialactivo falls when the last one ends, at 7870, and
// not when the rockets end at 5000. The quiet flag is a single boolean without a count: the
// rockets' period clears it at 13500 although the drill's own period would last longer.
TEST(Secuencias, OneEndingDoesNotReleaseAnotherAndTheQuietFlagIsShared) {
  Banco b(Banco::con({{3, 1}, {8, 1}}));
  b.juega();
  b.esp->ponLleno(3, 10);
  ASSERT_TRUE(b.esp->tocaEspecial(especiales::COHETE));  // ends at 5000
  b.avanza(1000);
  ASSERT_TRUE(b.esp->taladro().arranca());  // ends at 1000 + 6500 + 370
  EXPECT_EQ(b.esp->enMarcha(), 2);
  b.avanza(4000);
  EXPECT_EQ(b.esp->enMarcha(), 1);
  EXPECT_TRUE(b.estado().especialactivo);  // the drill still runs
  b.avanza(2870);
  EXPECT_FALSE(b.estado().especialactivo);
  // The rockets' quiet period ends at 5000 + 8500, inside the drill's own.
  b.avanza(13500 - 7870 - 1);
  EXPECT_TRUE(b.estado().NOESPECIALES);
  b.avanza(1);
  EXPECT_FALSE(b.estado().NOESPECIALES);
}

// This uses a Partida because ending the round is its job. The Especiales must exist first, since
// its hooks are passed to the Partida's constructor, and it is connected to the round afterwards.
TEST(Secuencias, TheRoundCannotEndWhileAPowerUpRuns) {
  const AjustesNivel a = Banco::con({{7, 1}});
  Especiales esp(a, configQuieta());
  Random rng(5);
  Partida p(a, FilaNivel{}, rng, ConfigPartida{}, esp.ganchos());
  esp.conecta(p.ronda());
  p.advance(p.esperaInicial() + 700);
  esp.arrancaRonda();
  p.advance(5000);
  esp.ponLleno(7, 10);
  ASSERT_TRUE(esp.tocaEspecial(especiales::ROLO));  // waits for a colour
  // Kind 7 keeps running until a colour is chosen, so ten seconds at 0 neither end the round nor
  // push the clock below 0. The time-up comes after the palette tap has let the power-up finish.
  p.estado().segundosronda = 0;
  p.advance(10000);
  EXPECT_FALSE(p.estado().finronda);
  EXPECT_EQ(p.estado().segundosronda, 0);  // the clock stood still
  esp.tocaPaleta(30);
  p.advance(2900);
  EXPECT_FALSE(p.estado().especialactivo);
  p.advance(2000);
  EXPECT_TRUE(p.estado().finronda);
}

}  // namespace
}  // namespace tovik::play
