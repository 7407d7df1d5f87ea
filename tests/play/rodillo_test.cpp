// The roller coin, the palette and the icon roller's paint run.
#include <gtest/gtest.h>

#include "poderes_fixture.hpp"
#include "play/model/poderes/tablas.hpp"

namespace tovik::play {
namespace {
using namespace testing;

// The first band is checked on both sides of each edge: 15 and 43 pick colour 1, while 14 and 44
// pick nothing. The colours do not run in numeric order along the palette.
TEST(Rodillo, PaletteBandsPickTheirColour) {
  const std::pair<int, std::optional<int>> casos[] = {
      {30, 1}, {14, {}}, {15, 1}, {43, 1}, {44, {}}, {50, {}}, {76, 6}, {118, 7}, {160, 5},
      {210, 2}, {250, 3}, {285, 4}, {300, {}}, {310, {}}, {0, {}}};
  for (auto [x, color] : casos) EXPECT_EQ(especiales::colorPaleta(x), color) << "x " << x;
}

TEST(Rodillo, ATouchBetweenBandsKeepsThePaletteWaiting) {
  Banco b(Banco::con({{7, 1}}));
  b.juega(kArcoiris);
  // The meter is filled by hand so that the icon can be used at once, without collecting coins
  // first.
  b.esp->ponLleno(7, 10);
  ASSERT_TRUE(b.esp->tocaEspecial(especiales::ROLO));
  EXPECT_TRUE(b.esp->rodillo().paletaAbierta());
  b.esp->tocaPaleta(50);
  EXPECT_TRUE(b.esp->rodillo().paletaAbierta());
  const auto barras = b.de(Efecto::OcultaBarras);
  ASSERT_FALSE(barras.empty());
  EXPECT_EQ(barras.back().ms, 4000);
  EXPECT_EQ(b.de(Efecto::FondoDestella).size(), 1u);
  // The palette has no timeout within these 20 seconds: the special stays active, which also holds
  // the round clock.
  b.avanza(20000);
  EXPECT_TRUE(b.estado().especialactivo);  // still waiting for a colour
}

// The run has two stages after the palette touch: coins are marked as painted by 2200 ms, and
// their new colour is set by 2900. Each x lies in the band of the colour beside it.
TEST(Rodillo, IconPaintsUpToItsLevelInAtMost49Attempts) {
  struct Caso {
    int nivel, x, color;
  } casos[] = {{1, 30, 1}, {3, 160, 5}, {5, 285, 4}};
  for (const Caso& k : casos) {
    Banco b(Banco::con({{7, k.nivel}}));
    b.juega(kArcoiris);
    b.esp->ponLleno(7, 10);
    ASSERT_TRUE(b.esp->tocaEspecial(especiales::ROLO));
    b.esp->tocaPaleta(k.x);
    EXPECT_FALSE(b.esp->rodillo().paletaAbierta());
    b.avanza(2200);
    const int pide = especiales::kRodillo[std::size_t(k.nivel)];
    EXPECT_LE(b.esp->rodillo().pintadas(), pide);
    EXPECT_LE(b.esp->rodillo().intentos(), 49);
    // Painting fewer coins than the level asks for is accepted only when all the attempts were
    // used up.
    if (b.esp->rodillo().pintadas() < pide) {
      EXPECT_EQ(b.esp->rodillo().intentos(), 49) << k.nivel;
    }
    const auto pintadas = b.de(Efecto::Pintada);
    EXPECT_EQ(int(pintadas.size()), b.esp->rodillo().pintadas());
    for (const auto& p : pintadas) EXPECT_TRUE(b.at(p.c, p.r).recienpintada);
    b.avanza(700);
    // Compared as sets, so the coins may be set in a different order from the one they were
    // painted in, but none may be missed or added.
    EXPECT_EQ(comoConjunto([&] {
                std::vector<Celda> v;
                for (const auto& p : b.de(Efecto::PinturaFija)) v.push_back({p.c, p.r});
                return v;
              }()),
              comoConjunto([&] {
                std::vector<Celda> v;
                for (const auto& p : pintadas) v.push_back({p.c, p.r});
                return v;
              }()));
    for (const auto& p : b.de(Efecto::PinturaFija)) {
      EXPECT_EQ(p.a, k.color);
      EXPECT_FALSE(b.at(p.c, p.r).recienpintada);
    }
    EXPECT_FALSE(b.estado().especialactivo);
  }
}

// With 45 coins wanted and 49 attempts, five attempts that paint nothing are enough to fall short,
// so here the attempt limit ends the run and not the target.
TEST(Rodillo, Level5AsksFor45CoinsAndStopsAt49Attempts) {
  Banco b(Banco::con({{7, 5}}));
  b.juega(kArcoiris);
  b.esp->ponLleno(7, 10);
  ASSERT_TRUE(b.esp->tocaEspecial(especiales::ROLO));
  b.esp->tocaPaleta(30);
  b.avanza(2200);
  EXPECT_EQ(b.esp->rodillo().intentos(), 49);
  EXPECT_LT(b.esp->rodillo().pintadas(), 45);
}

TEST(Rodillo, ACoinPaintsUpToSevenAndOneRunAtATime) {
  Banco b(Banco::con({{7, 1}}));
  b.juega(kArcoiris);
  b.ronda().pausa();  // the paint is looked at, not the cascades
  b.at(4, 4).especial = 7;  // colour 1
  b.at(2, 2).especial = 7;
  b.ronda().recogeMoneda(4, 4);
  EXPECT_TRUE(b.esp->rodillo().roleo());
  const auto pintadas = b.de(Efecto::Pintada);
  EXPECT_LE(pintadas.size(), 7u);
  // A splash may come without a painted coin, but not the other way round.
  EXPECT_GE(b.de(Efecto::Salpicadura).size(), pintadas.size());
  // Painting leaves tipo as it was until the run sets, so these coins must still show a colour
  // other than 1. That also proves that no coin already of colour 1 was picked.
  for (const auto& p : pintadas) EXPECT_NE(b.at(p.c, p.r).tipo, 1);
  b.ronda().recogeMoneda(2, 2);  // paints nothing while the first run is on
  EXPECT_EQ(b.de(Efecto::Pintada).size(), pintadas.size());
  EXPECT_EQ(b.esp->lleno(7), 1 + 1 + 1);  // its meter still fills
  b.avanza(1000);
  EXPECT_FALSE(b.esp->rodillo().roleo());
  for (const auto& p : pintadas) EXPECT_EQ(b.at(p.c, p.r).tipo, 1) << p.c << "," << p.r;
}

// The icon's run paints at 2200 and sets at 2900; the coin's run paints at 2300 and sets at 3300.
// They overlap from 2300 to 2900, so cells or colour shared between the runs would show up as
// wrong events.
TEST(Rodillo, TwoPaintRunsKeepTheirOwnCellsAndColour) {
  Banco b(Banco::con({{7, 3}}));
  b.juega(kArcoiris);
  b.esp->ponLleno(7, 10);
  ASSERT_TRUE(b.esp->tocaEspecial(especiales::ROLO));
  b.ronda().pausa();  // no cascades but the scans of the paint
  b.esp->tocaPaleta(76);  // colour 6, painted at 2200, set at 2900
  b.avanza(2200);
  const auto delIcono = b.de(Efecto::Pintada);
  b.avanza(100);
  b.at(1, 1).especial = 7;  // colour 2: painted now, set at 3300
  b.ronda().recogeMoneda(1, 1);
  std::vector<EventoEspecial> deMoneda;
  // The list still holds the icon's events from 100 ms earlier, so the time picks out the coin's
  // own.
  for (const auto& p : b.de(Efecto::Pintada))
    if (p.t == b.ronda().ahora()) deMoneda.push_back(p);
  ASSERT_FALSE(deMoneda.empty());
  b.avanza(600);  // the icon's run sets
  std::set<std::pair<int, int>> propias, ajenas;
  for (const auto& p : delIcono) propias.insert({p.c, p.r});
  for (const auto& p : deMoneda) {
    // A cell painted by both runs belongs to the later one, so the icon's run must leave it out
    // when it sets at 2900.
    propias.erase({p.c, p.r});  // painted again by the coin: the coin's now
    ajenas.insert({p.c, p.r});
  }
  for (const auto& f : b.de(Efecto::PinturaFija)) {
    EXPECT_EQ(f.a, 6);
    EXPECT_TRUE(propias.count({f.c, f.r})) << f.c << "," << f.r;
  }
  // The first run's end must not clear the mark on cells that the second run has yet to set.
  for (auto [c, r] : ajenas) EXPECT_TRUE(b.at(c, r).recienpintada) << c << "," << r;
  // Events are only appended, so this count marks where the second run's begin.
  const auto fijadas = b.de(Efecto::PinturaFija).size();
  b.avanza(400);  // the coin's run sets its own cells in its own colour
  const auto todas = b.de(Efecto::PinturaFija);
  std::set<std::pair<int, int>> segunda;
  for (std::size_t i = fijadas; i < todas.size(); ++i) {
    EXPECT_EQ(todas[i].a, 2);
    segunda.insert({todas[i].c, todas[i].r});
  }
  EXPECT_FALSE(segunda.empty());
  for (auto x : segunda) EXPECT_TRUE(ajenas.count(x));
}

}  // namespace
}  // namespace tovik::play
