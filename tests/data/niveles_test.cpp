/*
 * Holds the table of 200 levels and the reader of downloaded rows to the same rules. Levels count
 * from 1 in fila() but from 0 in tabla() and in the file. A row travels as an object with the keys
 * "1" to "6" plus named fields for stones, police and water; filaDesdeJson turns it back into a
 * Fila, or into nothing when a rule is broken. The tests go from fixed rows, through the pattern
 * of the later ones, to the file form and the rows that must be refused.
 */
#include <gtest/gtest.h>

#include <set>

#include "shell/data/niveles.hpp"

namespace {

using nlohmann::json;
using tovik::niveles::Fila;
namespace niveles = tovik::niveles;

// An empty list of positions is held as a single 0, not as an empty vector, so comparing with {}
// would fail.
const std::vector<int> kNada{0};

TEST(Niveles, TableHasTwoHundredValidRows) {
  ASSERT_EQ(niveles::tabla().size(), 200u);
  for (int nivel = 1; nivel <= 200; ++nivel) {
    auto f = niveles::fila(nivel);
    ASSERT_TRUE(f);
    EXPECT_TRUE(niveles::valida(*f)) << "level " << nivel;
  }
  EXPECT_FALSE(niveles::fila(0));
  EXPECT_FALSE(niveles::fila(201));
}

// The plain numbers of a row; the position lists are compared apart from these.
struct FilaEsperada {
  int nivel;
  int modo;
  int target;
  int colores;
  int noep;
  int cambiantes;
  int bloques;
};

TEST(Niveles, GivenRows) {
  const FilaEsperada casos[] = {
      {1, 1, 3000, 6, 0, 0, 0},    {4, 2, 70, 6, 0, 0, 0},      {7, 1, 15000, 7, 0, 0, 0},
      {9, 3, 6, 6, 0, 0, 0},       {10, 4, 15, 7, 0, 0, 0},     {21, 1, 40000, 6, 0, 0, 0},
      {31, 1, 38000, 7, 1, 0, 0},  {36, 2, 350, 7, 1, 0, 0},    {37, 1, 60000, 7, 0, 10, 0},
      {38, 2, 360, 7, 0, 10, 0},   {45, 2, 350, 6, 0, 0, 9},    {47, 1, 67000, 7, 1, 0, 0},
      {51, 1, 70000, 7, 0, 3, 0},  {54, 2, 410, 7, 1, 0, 0},    {56, 2, 400, 7, 0, 0, 6},
      {60, 4, 24, 7, 1, 0, 0},     {61, 1, 80000, 7, 0, 0, 0},  {63, 1, 84000, 7, 0, 6, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nivel);
    Fila f = *niveles::fila(c.nivel);
    EXPECT_EQ(f.modo, c.modo);
    EXPECT_EQ(f.target, c.target);
    EXPECT_EQ(f.colores, c.colores);
    EXPECT_EQ(f.noep, c.noep);
    EXPECT_EQ(f.cambiantes, c.cambiantes);
    EXPECT_EQ(f.bloques, c.bloques);
  }
  Fila uno = *niveles::fila(1);
  EXPECT_EQ(uno.policia, 0);
  EXPECT_EQ(uno.agua, 0);
  EXPECT_EQ(uno.piedras, kNada);
  EXPECT_EQ(uno.limitepolicia, kNada);
  // Positions are flat pairs of row and column, so the 9 stones of level 45 take 18 numbers:
  // (3,3), (3,4), (3,5) and so on. Level 56 has 6 stones and 12 numbers.
  EXPECT_EQ(niveles::fila(45)->piedras, (std::vector<int>{3, 3, 3, 4, 3, 5, 4, 3, 4, 4, 4, 5, 5, 3, 5, 4, 5, 5}));
  EXPECT_EQ(niveles::fila(56)->piedras, (std::vector<int>{1, 1, 1, 2, 1, 3, 7, 5, 7, 6, 7, 7}));
}

TEST(Niveles, FirstSixtyThreeHaveNoPoliceWaterOrOtherStones) {
  for (int nivel = 1; nivel <= 63; ++nivel) {
    Fila f = *niveles::fila(nivel);
    EXPECT_EQ(f.policia, 0) << nivel;
    EXPECT_EQ(f.agua, 0) << nivel;
    // Levels 45 and 56 are the two rows in this range with stones, and the test above pins their
    // lists.
    if (nivel != 45 && nivel != 56) {
      EXPECT_EQ(f.piedras, kNada) << nivel;
    }
  }
}

TEST(Niveles, LaterRowsKeepModesAndBringEveryHazard) {
  std::set<int> conPolicia, conAgua, conPiedras, conCambiantes;
  // This is the target of level 63, the last money level before the loop starts.
  int prevMoney = 84000;
  for (int nivel = 64; nivel <= 200; ++nivel) {
    Fila f = *niveles::fila(nivel);
    // The place within a block of ten, from 1 to 10, fixes the mode. Level 64 gives 63 % 10 + 1 =
    // 4 and so mode 2, level 69 gives 9 and mode 3, level 70 gives 10 and mode 4.
    int p = (nivel - 1) % 10 + 1;
    int modo = p == 9 ? 3 : p == 10 ? 4 : (p == 4 || p == 5 || p == 6 || p == 8) ? 2 : 1;
    EXPECT_EQ(f.modo, modo) << nivel;
    if (p == 1) {
      // Targets need not rise at every step, but a drop must stay under 6000: level 71 has to ask
      // for more than 78000. Only the first level of each ten is compared, since targets of
      // different modes count different things.
      EXPECT_GT(f.target, prevMoney - 6000) << nivel;
      prevMoney = f.target;
    }
    // The sets are ordered, so begin() below is the first level that has the hazard.
    if (f.policia > 0) conPolicia.insert(nivel);
    if (f.agua > 0) conAgua.insert(nivel);
    if (f.bloques > 0) conPiedras.insert(nivel);
    if (f.cambiantes > 0) conCambiantes.insert(nivel);
    // A police coin on the bottom row would be caught before the round starts.
    for (std::size_t i = 0; f.policia > 0 && i < f.limitepolicia.size(); i += 2) EXPECT_LT(f.limitepolicia[i], 7);
  }
  EXPECT_FALSE(conPolicia.empty());
  EXPECT_FALSE(conAgua.empty());
  EXPECT_FALSE(conPiedras.empty());
  EXPECT_FALSE(conCambiantes.empty());
  // Hazards come in progressively: police before water, and more police later on.
  EXPECT_LT(*conPolicia.begin(), *conAgua.begin());
  EXPECT_GT(niveles::fila(198)->policia, niveles::fila(68)->policia);
}

TEST(Niveles, FileRoundTripsEveryRow) {
  json file = niveles::archivo();
  ASSERT_TRUE(file.is_array());
  ASSERT_EQ(file.size(), 200u);
  EXPECT_EQ(file[0]["1"], 1);
  EXPECT_EQ(file[0]["2"], 3000);
  EXPECT_EQ(file[0]["6"], 6);
  // Survives the text form too, as the server writes and the client reads it.
  json reread = json::parse(file.dump());
  for (std::size_t i = 0; i < reread.size(); ++i) EXPECT_EQ(niveles::filaDesdeJson(reread[i]), niveles::tabla()[i]) << i + 1;
}

// The six numbered keys are required and the named ones are optional. Files without stones, police
// or water therefore still load, with 0 for the counts and the single 0 for the lists.
TEST(Niveles, DownloadedRowWithoutNamedFieldsTakesDefaults) {
  auto f = niveles::filaDesdeJson(json{{"1", 2}, {"2", 70}, {"3", 0}, {"4", 0}, {"5", 0}, {"6", 6}});
  ASSERT_TRUE(f);
  EXPECT_EQ(f->policia, 0);
  EXPECT_EQ(f->agua, 0);
  EXPECT_EQ(f->piedras, kNada);
  EXPECT_EQ(f->limitepolicia, kNada);
  // A whole number written as 3000.0 is accepted as 3000, and an empty stone list reads the same
  // as a missing one.
  auto whole = niveles::filaDesdeJson(json{{"1", 1}, {"2", 3000.0}, {"3", 0}, {"4", 0}, {"5", 0}, {"6", 7}, {"piedras", json::array()}});
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->target, 3000);
  EXPECT_EQ(whole->piedras, kNada);
}

// Each case changes one valid row, so a refusal comes from the patch and not from the rest of the
// row. The accepted cases mark where a rule ends, so that a check made too strict fails as well.
TEST(Niveles, RowChecksRejectBadRows) {
  const json base = {{"1", 1}, {"2", 3000}, {"3", 0}, {"4", 0}, {"5", 0}, {"6", 7}};
  ASSERT_TRUE(niveles::filaDesdeJson(base));
  struct Caso {
    const char* why;
    json patch;
    bool ok;
  };
  // Rows and columns run from 1 to 7, and the stone list must hold exactly two numbers per stone,
  // none repeated. Police may not stand on a stone or three in a line: (2,3), (2,4), (2,5) is
  // refused, while the bent (2,3), (2,4), (3,4) passes.
  const Caso casos[] = {
      {"mode 0", {{"1", 0}}, false},
      {"mode 5", {{"1", 5}}, false},
      {"mode 4", {{"1", 4}}, true},
      {"target 0", {{"2", 0}}, false},
      {"target negative", {{"2", -5}}, false},
      {"target text", {{"2", "3000"}}, false},
      {"target fraction", {{"2", 2.5}}, false},
      {"colours 5", {{"6", 5}}, false},
      {"colours 8", {{"6", 8}}, false},
      {"colours 6", {{"6", 6}}, true},
      {"no power-ups 2", {{"3", 2}}, false},
      {"negative changing", {{"4", -1}}, false},
      {"two stones", {{"5", 2}, {"piedras", {1, 1, 7, 7}}}, true},
      {"stones list short", {{"5", 2}, {"piedras", {1, 1}}}, false},
      {"stones list long", {{"5", 1}, {"piedras", {1, 1, 2, 2}}}, false},
      {"stones missing list", {{"5", 1}}, false},
      {"stone row 0", {{"5", 1}, {"piedras", {0, 3}}}, false},
      {"stone column 8", {{"5", 1}, {"piedras", {3, 8}}}, false},
      {"stone twice", {{"5", 2}, {"piedras", {3, 3, 3, 3}}}, false},
      {"stone list of text", {{"5", 1}, {"piedras", {"3", "3"}}}, false},
      {"pairs without count", {{"piedras", {3, 3}}}, false},
      {"police two", {{"policia", 2}, {"limitepolicia", {1, 1, 1, 2}}}, true},
      {"police count over list", {{"policia", 3}, {"limitepolicia", {1, 1, 1, 2}}}, false},
      {"police outside", {{"policia", 1}, {"limitepolicia", {8, 1}}}, false},
      {"police three in a row", {{"policia", 3}, {"limitepolicia", {2, 3, 2, 4, 2, 5}}}, false},
      {"police three in a column", {{"policia", 3}, {"limitepolicia", {1, 6, 2, 6, 3, 6}}}, false},
      {"police bent three", {{"policia", 3}, {"limitepolicia", {2, 3, 2, 4, 3, 4}}}, true},
      {"police on a stone", {{"5", 1}, {"piedras", {2, 2}}, {"policia", 1}, {"limitepolicia", {2, 2}}}, false},
      {"water", {{"agua", 1}}, true},
      {"water negative", {{"agua", -1}}, false},
      {"water text", {{"agua", "si"}}, false},
  };
  for (const auto& c : casos) {
    json row = base;
    // update() replaces whole values by key, so a patched list takes the place of the old one and
    // is not merged with it.
    row.update(c.patch);
    EXPECT_EQ(niveles::filaDesdeJson(row).has_value(), c.ok) << c.why;
  }
  json sinModo = base;
  // The mode has no default, so a row without it is refused instead of becoming some playable
  // level.
  sinModo.erase("1");
  EXPECT_FALSE(niveles::filaDesdeJson(sinModo));
  // The same six values in order are not enough; the reader needs them under their keys.
  EXPECT_FALSE(niveles::filaDesdeJson(json::array({1, 3000, 0, 0, 0, 7})));
  EXPECT_FALSE(niveles::filaDesdeJson(json("row")));
}

}  // namespace
