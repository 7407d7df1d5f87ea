// The places where the power-up, drill and clock rules plug into the board.
#include <gtest/gtest.h>

#include "board_fixture.hpp"

namespace tovik::play {
namespace {

// The hooks write here by reference, so a Registro must be declared before the round that uses it
// and outlive it. The same goes for the Random.
struct Registro {
  int sorteos = 0, efectos = 0, barra = 0, pistoleros = 0;
  double taladro = 0;
  std::vector<Celda> efectoEn;
};

std::unique_ptr<Ronda> conGanchos(Random& rng, AjustesNivel a, Registro& reg, int especial, bool bajo = false) {
  Ganchos g;
  // especial and bajo are captured by value, because the hook goes on being called after
  // conGanchos has returned and its parameters are gone.
  g.sorteoEspecial = [&reg, especial, bajo](Ronda&) {
    ++reg.sorteos;
    return SorteoEspecial{especial, bajo};
  };
  g.efectoEspecial = [&reg](Ronda&, const Moneda&, int c, int r) {
    ++reg.efectos;
    reg.efectoEn.push_back({c, r});
  };
  g.creceBarra = [&reg](Ronda&) { ++reg.barra; };
  g.barraTaladro = [&reg](Ronda&, double v) { reg.taladro += v; };
  g.pistolero = [&reg](Ronda&, Celda, Celda) { ++reg.pistoleros; };
  auto r = std::make_unique<Ronda>(a, FilaNivel{}, rng, g);
  // Lets creation finish, drops the board in and waits for the coins to land, so the tests start
  // on a board at rest.
  r->advance(3000);
  r->entraTablero();
  r->advance(600);
  return r;
}

// Wipes the special kind and the look as well as the colour, so nothing left by creation can
// change a result. Holds on cells are not touched, and apart from the dot only digits can be
// painted.
void pinta(Ronda& r, const std::vector<std::string>& filas) {
  for (int f = 1; f <= 7; ++f)
    for (int c = 1; c <= 7; ++c) {
      Moneda& m = r.tablero().at(c, f);
      const char ch = filas[std::size_t(f - 1)][std::size_t(c - 1)];
      m.tipo = ch == '.' ? testing::fondo(c, f) : ch - '0';
      m.especial = 0;
      m.look = Look::Plana;
    }
}

TEST(Ganchos, EveryNewCoinTakesTheSpecialDrawAndKeepsItOnlyForAnUnlockedKind) {
  for (int unlock : {0, 2}) {
    AjustesNivel a = testing::ajustesPlanos();
    a.unlock[2] = unlock;
    Random rng(4);
    Registro reg;
    auto r = conGanchos(rng, a, reg, 2);
    pinta(*r, {"..5....", "..5....", "..5....", ".......", ".......", ".......", "......."});
    r->pausa();  // no cascade: only this refill
    r->revisaTablero();
    r->advance(100);
    // Three cells were emptied and three draws made, so the opening board itself took none.
    EXPECT_EQ(reg.sorteos, 3);
    EXPECT_EQ(r->tablero().at(3, 1).look, Look::Especial);  // falls with the power-up look
    // The look in flight does not depend on the unlock. Only on landing does a locked kind turn
    // into a plain coin.
    r->advance(250);
    for (int f = 1; f <= 3; ++f) {
      EXPECT_EQ(r->tablero().at(3, f).especial, unlock ? 2 : 0);
      EXPECT_EQ(r->tablero().at(3, f).look, unlock ? Look::Especial : Look::Plana);
    }
    EXPECT_EQ(reg.barra, 3);  // the drill bar's step for every removed coin
  }
}

TEST(Ganchos, ClearingAnUnlockedPowerUpCoinRunsItsEffect) {
  AjustesNivel a = testing::ajustesPlanos();
  a.unlock[3] = 1;
  Random rng(4);
  Registro reg;
  auto r = conGanchos(rng, a, reg, 0);
  pinta(*r, {".......", ".......", ".......", ".......", ".......", ".......", "......."});
  r->tablero().at(2, 2).especial = 3;
  r->tablero().at(4, 4).especial = 4;  // kind 4 is locked
  r->recogeMoneda(2, 2);
  r->recogeMoneda(4, 4);
  // Both coins were removed, but only the unlocked kind 3 reached the hook.
  EXPECT_EQ(reg.efectos, 1);
  EXPECT_EQ(reg.efectoEn, (std::vector<Celda>{{2, 2}}));
}

TEST(Ganchos, StreaksAndDoubleLinesGrowTheDrillBarOnlyWhenPowerUpsMayAppear) {
  struct Caso {
    const char* caso;
    int noep;
    bool quiet;
    double taladro;
  } casos[] = {{"power-ups on", 0, false, 6 + 8 * 0.25}, {"level without power-ups", 1, false, 0}, {"quiet", 0, true, 0}};
  for (const Caso& k : casos) {
    AjustesNivel a = testing::ajustesPlanos();
    a.noep = k.noep;
    Random rng(4);
    Registro reg;
    auto r = conGanchos(rng, a, reg, 0);
    r->estado().NOESPECIALES = k.quiet;
    r->comboX2(6);
    // One coin is counted before the streak opens and seven while it runs, which makes the eight
    // read below.
    ++r->estado().monedasronda;
    r->combosFunction(1);
    for (int i = 0; i < 7; ++i) ++r->estado().monedasronda;
    r->advance(1300);
    // The longest streak is recorded in all three cases, even where the bar does not grow.
    EXPECT_EQ(r->estado().RACHAMASLARGA, 8) << k.caso;
    EXPECT_DOUBLE_EQ(reg.taladro, k.taladro) << k.caso;
  }
}

TEST(Ganchos, ASwapMovingAGunslingerFiresItAndIsNeverUndone) {
  Random rng(4);
  Registro reg;
  auto r = conGanchos(rng, testing::ajustesPlanos(), reg, 0);
  pinta(*r, {".......", ".......", ".......", ".......", ".......", ".......", "......."});
  r->tablero().at(3, 3).especial = 6;
  r->tocaMoneda(3, 3, Fase::began);
  r->tocaMoneda(4, 3, Fase::began);
  r->advance(1000);
  EXPECT_EQ(reg.pistoleros, 1);
  // The swap makes no line, and an ordinary one would have gone back by now; the gunslinger is
  // still in its new cell.
  EXPECT_EQ(r->tablero().at(4, 3).especial, 6);
  // The hook here only counts, so the board itself has to release both cells.
  EXPECT_EQ(r->tablero().at(3, 3).ready, 0);
  EXPECT_EQ(r->tablero().at(4, 3).ready, 0);
}

TEST(Ganchos, ABombCoinClearedByTheSwapTakesItsPartnersPowerUpAlong) {
  AjustesNivel a = testing::ajustesPlanos();
  a.unlock[2] = 1;
  a.unlock[3] = 1;
  Random rng(4);
  Registro reg;
  auto r = conGanchos(rng, a, reg, 0);
  pinta(*r, {".......", ".......", ".......", ".7477..", ".......", ".......", "......."});
  r->tablero().at(2, 4).especial = 2;  // the bomb coin moves right into the line
  r->tablero().at(3, 4).especial = 3;  // its partner carries a power-up too
  r->tocaMoneda(2, 4, Fase::began);
  r->tocaMoneda(3, 4, Fase::began);
  // The swap is judged at 70 ms. The 7 from (2,4) now closes 7 7 7 in columns 3 to 5, and the 4 it
  // changed places with stands outside that line.
  r->advance(70);
  // Line at the partner's cell (3,4), now the bomb; the selected cell (2,4) holds the
  // rocket coin, which goes with it.
  EXPECT_TRUE(r->tablero().at(2, 4).efecto);
  // One effect for the bomb in the line and one for the partner it took along.
  EXPECT_EQ(reg.efectos, 2);
}

TEST(Ganchos, ANewCoinLandsColourChangingOnlyWhenNoKindIsUnlockedAndTheBudgetAllows) {
  AjustesNivel a = testing::ajustesPlanos();
  a.fila.dificultad[2] = 3;
  int cambiantes = 0;
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    Random rng(seed);
    Registro reg;
    // No kind is drawn and bajo is true, the setting in which a new coin may turn out
    // colour-changing.
    auto r = conGanchos(rng, a, reg, 0, true);
    pinta(*r, {"..5....", "..5....", "..5....", ".......", ".......", ".......", "......."});
    // Sets the budget by hand after creation, with enough for all three new coins.
    r->estado().TOTALMULTICOLOR = 5;
    r->pausa();
    r->revisaTablero();
    r->advance(100);
    EXPECT_EQ(r->tablero().at(3, 1).look, Look::Cambiante);  // every new plain coin falls changing
    // Falling with the changing look settles nothing; each coin's final look is known only once it
    // has landed.
    r->advance(250);
    for (int f = 1; f <= 3; ++f) cambiantes += r->tablero().at(3, f).look == Look::Cambiante;
  }
  // Ten seeds with three coins each make 30 draws and about 15 expected, so the limits leave wide
  // room on both sides.
  EXPECT_GT(cambiantes, 5);   // one chance in two each
  EXPECT_LT(cambiantes, 25);
}

}  // namespace
}  // namespace tovik::play
