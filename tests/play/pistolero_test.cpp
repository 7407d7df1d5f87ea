// The gunslinger coin, its swaps and the icon's volley.
#include <gtest/gtest.h>

#include "poderes_fixture.hpp"

namespace tovik::play {
namespace {
using namespace testing;

// Gathers the tipo of each CoinCleared event from time desde on. Repeats collapse in the set, so
// it shows which colours went but not how many coins; the tests check that number separately
// through limpiadas.
std::set<int> coloresLimpiados(const Banco& b, std::int64_t desde) {
  std::set<int> s;
  for (const Event& e : b.mesa->ronda->eventos())
    if (e.kind == EventKind::CoinCleared && e.t >= desde) s.insert(e.a);
  return s;
}

// Counts the coins of one tipo on the 7 by 7 board, whose cells are numbered from 1.
int cuenta(Banco& b, int tipo) {
  int n = 0;
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 7; ++r) n += b.at(c, r).tipo == tipo;
  return n;
}

// A swap fires the gunslinger at its partner's colour, no line needed, and stays.
TEST(Pistolero, SwapShootsThePartnersColour) {
  struct Caso {
    const char* nombre;
    char pareja;  // the partner at (5,4): a colour or a police coin
    int tipo;     // the tipo shot
  } casos[] = {{"colour 5", '5', 5}, {"colour 1", '1', 1}, {"police", 'P', kPolicia}};
  for (const Caso& k : casos) {
    Banco b(Banco::con({{6, 1}}));
    std::vector<std::string> filas = kArcoiris;
    // The strings count from 0 and the cells from 1, so filas[3][4] is column 5, row 4.
    filas[3][4] = k.pareja;
    // Two more police in opposite corners make three targets, so that case expects four cleared
    // cells.
    if (k.pareja == 'P') filas[0][0] = filas[6][6] = 'P';
    b.juega(filas);
    b.at(4, 4).especial = 6;
    // Colour 3 is none of the target tipos, so blancos leaves the gunslinger out and the size
    // check adds one for it.
    b.at(4, 4).tipo = 3;
    b.at(4, 4).look = Look::Especial;
    const int blancos = cuenta(b, k.tipo);
    const auto t0 = b.ronda().ahora();
    b.mesa->cambia(4, 4, 5, 4);
    b.avanza(80);
    const auto limpias = comoConjunto(b.limpiadas(t0));
    EXPECT_EQ(int(limpias.size()), blancos + 1) << k.nombre;  // every one of them and the gunslinger
    EXPECT_TRUE(limpias.count({5, 4}) && limpias.count({4, 4})) << k.nombre;
    EXPECT_EQ(coloresLimpiados(b, t0), std::set<int>{k.tipo}) << k.nombre;
    if (k.pareja == 'P') {
      EXPECT_EQ(b.estado().totalpolicias, 0);
    }
    // Leaves time for a swap back to start; it would add a second SwapOut to the count.
    b.avanza(500);
    int vueltas = 0;
    for (const Event& e : b.ronda().eventos()) vueltas += e.kind == EventKind::SwapOut;
    EXPECT_EQ(vueltas, 1) << k.nombre;  // no swap back
  }
}

TEST(Pistolero, TwoGunslingersShootThreeDrawnColoursThenTheSecondsOwn) {
  for (std::uint64_t seed : {1, 2, 3, 4, 5}) {
    Banco b(Banco::con({{6, 1}}), configQuieta(), seed);
    b.juega(kArcoiris);
    for (Celda x : {Celda{4, 4}, Celda{5, 4}}) {
      b.at(x.c, x.r).especial = 6;
      b.at(x.c, x.r).look = Look::Especial;
      // Colour 7 lies outside the pairs 1-2, 3-4 and 5-6 checked below, so the second's own colour
      // can't be confused with a drawn one.
      b.at(x.c, x.r).tipo = 7;
    }
    std::array<int, 10> antes{};
    // Counted after both coins became colour 7, so antes[7] includes them.
    for (int t = 1; t <= 9; ++t) antes[std::size_t(t)] = cuenta(b, t);
    const auto t0 = b.ronda().ahora();
    b.mesa->cambia(4, 4, 5, 4);
    b.avanza(80);
    const std::set<int> colores = coloresLimpiados(b, t0);
    std::set<int> tres;
    for (int t : colores)
      if (t != 7) tres.insert(t);
    // Must stop the test here on failure, as the iterator below is dereferenced three times. The
    // set is sorted, so {2, 3, 6} passes while {1, 2, 5} fails at the second step.
    ASSERT_EQ(tres.size(), 3u) << seed;
    auto it = tres.begin();
    EXPECT_TRUE(*it == 1 || *it == 2);
    ++it;
    EXPECT_TRUE(*it == 3 || *it == 4);
    ++it;
    EXPECT_TRUE(*it == 5 || *it == 6);
    EXPECT_TRUE(colores.count(7)) << "the second fires at its own colour";
    std::size_t todas = 0;
    for (int t : colores) todas += std::size_t(antes[std::size_t(t)]);
    EXPECT_EQ(b.limpiadas(t0).size(), todas);  // every coin of the four colours
  }
}

TEST(Pistolero, ACoinClearedByALineShootsItsOwnColour) {
  Banco b(Banco::con({{6, 2}}));
  b.juega(kArcoiris);
  b.at(4, 4).especial = 6;  // colour 1 in the rainbow
  const auto t0 = b.ronda().ahora();
  // The clock isn't advanced afterwards, so the shots must land within this call.
  b.ronda().recogeMoneda(4, 4);
  EXPECT_EQ(coloresLimpiados(b, t0), std::set<int>{1});
  EXPECT_EQ(b.limpiadas(t0).size(), 7u);
}

TEST(Pistolero, VolleyShotsByLevelAndEveryMarkGoesAt4300) {
  for (int nivel : {1, 5}) {
    Banco b(Banco::con({{6, nivel}}));
    b.juega(kArcoiris);
    b.esp->ponLleno(6, 10);
    ASSERT_TRUE(b.esp->tocaEspecial(especiales::PISTOLERO));
    const auto t0 = b.ronda().ahora();
    // By 2100 ms the shots are all expected to be out, yet nothing may have cleared.
    b.avanza(2100);
    const auto disparos = b.de(Efecto::Disparo);
    EXPECT_EQ(int(disparos.size()), nivel == 1 ? 8 : 38);
    std::vector<Celda> tiros;
    for (const auto& d : disparos) tiros.push_back({d.c, d.r});
    // A marked cell whose column is refilling cannot be cleared; its mark still goes.
    const Celda ocupada = tiros.front();
    // Blocked only after the shots, so the marks in this column are already placed.
    b.estado().columnaocupada[std::size_t(ocupada.c)] = 1;
    EXPECT_TRUE(b.limpiadas(t0).empty());
    b.avanza(2200);
    std::set<std::pair<int, int>> esperado = comoConjunto(tiros);
    // The block covers a whole column, so other shots that landed in it are dropped too.
    std::erase_if(esperado, [&](auto p) { return p.first == ocupada.c; });
    EXPECT_EQ(comoConjunto(b.limpiadas(t0)), esperado);
    EXPECT_EQ(b.limpiadas(t0).size(), esperado.size());  // a cell hit twice clears once
    for (int c = 1; c <= 7; ++c)
      for (int r = 1; r <= 7; ++r) EXPECT_FALSE(b.at(c, r).tiroteada) << c << "," << r;
    b.estado().columnaocupada[std::size_t(ocupada.c)] = 0;
    EXPECT_TRUE(b.estado().especialactivo);
    // 2100 + 2200 + 1070 gives the 5370 ms; the check before it shows the special still active at
    // 4300.
    b.avanza(1070);
    EXPECT_FALSE(b.estado().especialactivo);  // held until it has left, 5370 ms
  }
}

}  // namespace
}  // namespace tovik::play
