// The time coin, the freeze, the hint coin and the auto-play mouse.
#include <gtest/gtest.h>

#include "poderes_fixture.hpp"
#include "play/model/partida.hpp"

namespace tovik::play {
namespace {
using namespace testing;

TEST(Tiempo, AFullTimeMeterFreezesOnlyWhileTheClockShowsTime) {
  struct Caso {
    int segundos, nivel, regalo;
    int lleno, congelado, regaloQueda;
  } casos[] = {
      {30, 1, 0, 1, 3, 0},   // 9 + 1, less 9; three frozen seconds
      {0, 1, 0, 10, 0, 0},   // clock at 0: stays full, no freeze
      {30, 5, 0, 3, 12, 0},  // 9 + 3
      {30, 2, 4, 1, 10, 0},  // a pending gift gives its level and is used up
  };
  for (const Caso& k : casos) {
    ConfigEspeciales cfg = configQuieta();
    cfg.regalo[4] = k.regalo;
    Banco b(Banco::con({{4, k.nivel}}), cfg);
    b.juega(kFondo, k.segundos);
    b.esp->ponLleno(4, 9);
    b.at(2, 2).especial = 4;
    b.ronda().recogeMoneda(2, 2);
    EXPECT_EQ(b.esp->lleno(4), k.lleno) << k.segundos << " s, level " << k.nivel;
    EXPECT_EQ(b.estado().segundosronda, k.segundos + 3);  // the coin's own three seconds
    b.avanza(499);
    EXPECT_EQ(b.estado().tiempoestafrizado, 0);
    b.avanza(1);
    EXPECT_EQ(b.estado().tiempoestafrizado, k.congelado);
    EXPECT_EQ(b.esp->config().regalo[4], k.regaloQueda);
  }
}

TEST(Tiempo, ASecondFreezeStartsTheFrozenSecondsOver) {
  Banco b(Banco::con({{4, 2}}));
  b.juega();
  b.esp->tiempo().congela();
  EXPECT_EQ(b.estado().tiempoestafrizado, 6);
  b.estado().tiempoestafrizado = 2;  // four ticks spent
  b.esp->tiempo().congela();
  EXPECT_EQ(b.estado().tiempoestafrizado, 6);
}

// The frozen-clock icon's removal check waits out a pause, in its first wait or in its
// later checks, and a second freeze's check replaces the first's.
TEST(Tiempo, TheIconsRemovalCheckWaitsWhilePaused) {
  struct Caso {
    const char* que;
    std::int64_t gastados;          // when the frozen seconds are all spent
    std::int64_t pausaEn, reanuda;  // the pause, after the freeze (0, 0: none)
    std::int64_t segunda;           // a second freeze then (0: none)
    std::int64_t quita;             // when the icon starts to fade
  } casos[] = {
      {"no pause", 0, 0, 0, 0, 6000},                      // 12 s x 500 ms
      {"in its first wait", 0, 1000, 5000, 0, 10000},      // 5000 of its wait left after the pause
      {"in a later check", 6500, 6500, 9500, 0, 10000},   // the check due at 7000 waits 3000
      {"a second freeze", 0, 0, 0, 1000, 7000},            // the second's own 6000; the first's gives way
      {"a second freeze while paused", 0, 500, 4000, 1000, 7000},  // a new check runs in the pause
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    Banco b(Banco::con({{4, 5}}));
    b.juega();
    const std::int64_t t0 = b.ronda().ahora();
    b.esp->tiempo().congela();
    std::int64_t quita = -1;
    for (std::int64_t t = 0; t <= 20000 && quita < 0; t += 100) {
      if (k.pausaEn > 0 && t == k.pausaEn) b.esp->pausa();
      if (k.pausaEn > 0 && t == k.reanuda) b.esp->reanuda();
      if (k.segunda > 0 && t == k.segunda) b.esp->tiempo().congela();
      b.estado().tiempoestafrizado = t < k.gastados ? 1 : 0;  // what the clock's ticks leave
      b.avanza(100);
      for (const auto& e : b.de(Efecto::RelojCongelado))
        if (e.a == 0) quita = e.t - t0;
    }
    EXPECT_EQ(quita, k.quita);
  }
}

TEST(Tiempo, SecondsWonBeforeTheClockStartsAreKept) {
  const AjustesNivel a = Banco::con({{4, 1}});
  Especiales esp(a, configQuieta());
  Random rng(3);
  Partida p(a, FilaNivel{}, rng, ConfigPartida{}, esp.ganchos());
  esp.conecta(p.ronda());
  p.advance(p.esperaInicial() + 100);  // the board is live, the clock not yet running
  ASSERT_FALSE(p.estado().tablerodetenido);
  Moneda& m = p.ronda().tablero().at(1, 1);
  m.especial = 4;
  p.ronda().recogeMoneda(1, 1);
  EXPECT_EQ(esp.tiempo().segundosPendientes(), 3);
  p.advance(600);  // the clock starts
  ASSERT_EQ(p.estado().segundosronda, 61);
  esp.arrancaRonda();
  EXPECT_EQ(p.estado().segundosronda, 64);
  EXPECT_EQ(esp.tiempo().segundosPendientes(), 0);
}

TEST(Tiempo, AHintCoinShowsBurstsByLevel) {
  for (int nivel : {1, 5}) {
    Banco b(Banco::con({{5, nivel}}));
    b.juega(kArcoiris);
    b.ronda().pausa();  // no cascade over the bursts
    b.at(4, 4).especial = 5;
    b.ronda().recogeMoneda(4, 4);
    b.avanza(2000 * (nivel + 1) + 10);
    // A burst shows hints, or shakes the shuffle button when there are none.
    int rafagas = 0;
    std::int64_t ultima = -1;
    for (const Event& e : b.ronda().eventos())
      if ((e.kind == EventKind::HintShown || e.kind == EventKind::ShuffleWiggle) && e.t != ultima) {
        ++rafagas;
        ultima = e.t;
      }
    EXPECT_EQ(rafagas, nivel + 2) << "level " << nivel;
  }
}

// The moves the mouse makes: 3 times the booster level, 18 for a gift.
TEST(Automatico, PlaysItsMovesAndLeaves) {
  struct Caso {
    int nivel, regalo, jugadas;
  } casos[] = {{1, 0, 3}, {5, 0, 15}, {2, 5, 18}};
  for (const Caso& k : casos) {
    ConfigEspeciales cfg = configQuieta();
    cfg.regalo[5] = k.regalo;
    Banco b(Banco::con({{5, k.nivel}}), cfg, 11);
    b.ronda().entraTablero();
    b.avanza(600);
    b.estado().segundosronda = 60;
    b.esp->tiempo().arrancaReloj();
    if (k.regalo) {
      b.esp->armaRegalos();
    } else {
      b.esp->ponLleno(5, 9);
      b.at(4, 4).especial = 5;
      b.ronda().recogeMoneda(4, 4);
    }
    ASSERT_TRUE(b.estado().AUTOMATICO);
    EXPECT_EQ(b.esp->config().regalo[5], 0);
    for (int i = 0; i < 400 && b.esp->automatico().corriendo(); ++i) b.avanza(100);
    EXPECT_EQ(b.esp->automatico().hechas(), k.jugadas) << "level " << k.nivel << " gift " << k.regalo;
    EXPECT_LT(b.esp->automatico().esperas(), 15);
    EXPECT_FALSE(b.estado().AUTOMATICO);
    EXPECT_FALSE(b.estado().especialactivo);
  }
}

TEST(Automatico, NeverMovesABusyCellAndGivesUpAfter15Waits) {
  Banco b(Banco::con({{5, 5}}));
  b.juega({".......", ".......", "...1...", "..1.1..", ".......", ".......", "......."});
  ASSERT_FALSE(b.ronda().buscaPistas().empty());
  for (int c = 1; c <= 7; ++c) b.estado().columnaocupada[std::size_t(c)] = 1;  // every column refilling
  ASSERT_TRUE(b.esp->superEspecialAutomatico(15));
  b.avanza(700 * 16);
  EXPECT_FALSE(b.esp->automatico().corriendo());
  EXPECT_EQ(b.esp->automatico().hechas(), 0);
  EXPECT_EQ(b.esp->automatico().esperas(), 15);
  for (const Event& e : b.ronda().eventos()) EXPECT_NE(e.kind, EventKind::SwapOut);
  EXPECT_FALSE(b.estado().AUTOMATICO);
}

TEST(Automatico, PlaysTheOneMoveBesideAStoneAndLeavesTheStone) {
  Banco b(Banco::con({{5, 1}}));
  // One move: the 7 at (4,3) left, beside a stone at (4,2).
  b.juega({"2345671", "347B712", "4567123", "5671234", "6712345", "7123456", "1234567"});
  ASSERT_EQ(b.ronda().buscaPistas(), (std::vector<Pista>{{4, 3, 4}}));
  ASSERT_TRUE(b.esp->superEspecialAutomatico(3));
  b.avanza(700);
  EXPECT_EQ(b.esp->automatico().hechas(), 1);
  b.avanza(700 * 4);
  EXPECT_EQ(b.at(4, 2).tipo, kBloque);
  int cambios = 0;
  for (const Event& e : b.ronda().eventos())
    if (e.kind == EventKind::SwapOut) {
      ++cambios;
      EXPECT_FALSE((e.c == 4 && e.r == 2) || (e.c2 == 4 && e.r2 == 2));
    }
  EXPECT_GE(cambios, 1);
}

}  // namespace
}  // namespace tovik::play
