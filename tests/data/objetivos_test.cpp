/*
 * Checks how a game record turns into award banners and unlock pop-ups. The cases build a `Game`
 * and a `Llamada`, pass both to `calculo`, and compare the returned group with what the call wrote
 * into the record. The record is the memory between calls, so the order of calls on one `Game`
 * matters: a flag already set is not awarded again. `CalculoObjetivos` holds separate state, the
 * open banners and their row count, which `LIMPIA` works on. The last test looks only at the texts
 * and pictures.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "shell/data/game.hpp"
#include "shell/data/objetivos.hpp"

namespace {

using tovik::Game;
using namespace tovik::objetivos;

// Keeps the banners' order, so comparisons with its result also check which award comes first.
std::vector<int> flags(const GrupoDeBanners& g) {
  std::vector<int> out;
  for (const auto& b : g.banners) out.push_back(b.flag);
  return out;
}

// With `nivel` left out the call carries no level at all, which keeps level unlocks out of tests
// that are about bills or coins.
Llamada ronda(std::int64_t billetes, std::int64_t monedas, std::optional<int> nivel = std::nullopt) {
  Llamada ll;
  ll.billetes = billetes;
  ll.monedas = monedas;
  ll.nivel = nivel;
  return ll;
}

// A call gives at most one bill award, the highest one that the amount reaches and the record
// lacks. With 600000 bills, repeated calls walk down 9, 8, 7, 6 and then give nothing. The pairs
// 500000/499999 and 50000/49999 fix the bounds of flags 9 and 6 as inclusive.
TEST(Objetivos, BillsAwardOneStepPerCall) {
  struct Caso {
    std::vector<int> yaPuestas;
    std::int64_t billetes;
    std::vector<int> esperadas;
  };
  const Caso casos[] = {
      {{}, 600000, {9}},       {{9}, 600000, {8}},     {{9, 8}, 600000, {7}},  {{9, 8, 7}, 600000, {6}},
      {{9, 8, 7, 6}, 600000, {}}, {{}, 500000, {9}},   {{}, 499999, {8}},      {{}, 150000, {7}},
      {{}, 60000, {6}},        {{}, 50000, {6}},       {{}, 49999, {}},        {{6}, 60000, {}},
  };
  for (const auto& c : casos) {
    Game g;
    // Flags count from 1 and the array from 0, so flag 9 lives in `objetivos[8]`.
    for (int f : c.yaPuestas) g.objetivos[f - 1] = 1;
    CalculoObjetivos calc;
    auto grupo = calc.calculo(g, ronda(c.billetes, 0));
    EXPECT_EQ(flags(grupo), c.esperadas) << c.billetes << " with " << c.yaPuestas.size() << " set";
    for (int f : c.esperadas) EXPECT_EQ(g.objetivos[f - 1], 1);
  }
}

TEST(Objetivos, SecondBigRoundGivesFlagEight) {
  Game g;
  CalculoObjetivos calc;
  EXPECT_EQ(flags(calc.calculo(g, ronda(600000, 0))), std::vector<int>{9});
  // Index 7 is flag 8. It must still be clear here, or the second call would have nothing to show
  // for skipping past flag 9.
  EXPECT_EQ(g.objetivos[7], 0);
  EXPECT_EQ(flags(calc.calculo(g, ronda(600000, 0))), std::vector<int>{8});
}

// One coin below the bound gives nothing, and far above it there is still just the one award, flag
// 5.
TEST(Objetivos, CoinsAtLeast350) {
  for (auto [monedas, award] : {std::pair{349, false}, std::pair{350, true}, std::pair{1000, true}}) {
    Game g;
    CalculoObjetivos calc;
    auto grupo = calc.calculo(g, ronda(0, monedas));
    EXPECT_EQ(flags(grupo), award ? std::vector<int>{5} : std::vector<int>{}) << monedas;
    EXPECT_EQ(g.objetivos[4], award ? 1 : 0);
  }
}

// Bills and coins are judged independently, so one call can return two banners. Bills come first,
// and `fila` numbers the rows from 0 in that same order.
TEST(Objetivos, BillsThenCoinsStackDownwards) {
  Game g;
  CalculoObjetivos calc;
  auto grupo = calc.calculo(g, ronda(60000, 400, 7));
  ASSERT_EQ(flags(grupo), (std::vector<int>{6, 5}));
  EXPECT_EQ(grupo.banners[0].fila, 0);
  EXPECT_EQ(grupo.banners[1].fila, 1);
}

// The count must equal 1, 5 or 24, not merely reach it: 2, 3 and 4 give nothing. The later 1 and 5
// in the sequence give nothing because flags 2 and 3 are already set by then.
TEST(Objetivos, BusinessesCountExactly) {
  Game g;
  CalculoObjetivos calc;
  Llamada compra;
  compra.negocio = true;
  std::vector<std::vector<int>> porCompra;
  for (int n : {1, 2, 3, 4, 5, 0, 1, 5, 24}) {
    g.totalnegocios = n;
    porCompra.push_back(flags(calc.calculo(g, compra)));
  }
  EXPECT_EQ(porCompra, (std::vector<std::vector<int>>{{2}, {}, {}, {}, {3}, {}, {}, {}, {4}}));
  // Without the business flag the count is not looked at.
  Game otro;
  // A fresh record with a count that would award flag 2, so only the missing `negocio` can explain
  // the empty result.
  otro.totalnegocios = 1;
  EXPECT_TRUE(calc.calculo(otro, Llamada{}).vacio());
}

// The second call is identical to the first, so flag 1 in the record is what silences it.
TEST(Objetivos, TutorialOnce) {
  Game g;
  CalculoObjetivos calc;
  Llamada fin;
  fin.tutorial = true;
  fin.nivel = 0;
  EXPECT_EQ(flags(calc.calculo(g, fin)), std::vector<int>{1});
  EXPECT_TRUE(calc.calculo(g, fin).vacio());
}

// The three lists add up to 6 + 6 + 8 = 20 items. Clearing one booster leaves 19, which must not
// be enough for flag 10.
TEST(Objetivos, EverythingUnlockedAtExactlyTwenty) {
  Game g;
  g.Sfondos = std::vector<int>(6, 1);
  g.Slatas = std::vector<int>(6, 1);
  g.Sventajas = std::vector<int>(8, 1);
  g.Sventajas[7] = 0;  // 19 items
  CalculoObjetivos calc;
  Llamada compra;
  compra.desbloqueo = true;
  EXPECT_TRUE(calc.calculo(g, compra).vacio());
  // From here the record is complete. The call without `desbloqueo` has to come before the
  // awarding one, since afterwards flag 10 would be set and an empty result would prove nothing
  // about the unlock flag.
  g.Sventajas[7] = 1;
  EXPECT_TRUE(calc.calculo(g, Llamada{}).vacio());  // the test needs the unlock flag
  EXPECT_EQ(flags(calc.calculo(g, compra)), std::vector<int>{10});
  EXPECT_TRUE(calc.calculo(g, compra).vacio());
}

// A status flag is set when the level equals its bound: 12 sets flag 11, while 11 and 13 set none.
// Only `banners` is checked for emptiness, because levels such as 12 and 50 also return a stage
// pop-up.
TEST(Objetivos, StatusFlagsAreSilentAndOnlyOnTheBound) {
  struct Caso {
    int nivel;
    int flag;  // 0: none
  };
  const Caso casos[] = {{12, 11}, {28, 12}, {50, 13}, {351, 20}, {13, 0}, {11, 0}, {360, 0}};
  for (const auto& c : casos) {
    Game g;
    CalculoObjetivos calc;
    auto grupo = calc.calculo(g, ronda(0, 0, c.nivel));
    EXPECT_TRUE(grupo.banners.empty()) << c.nivel;
    // Goes through the whole range 11 to 21, so a level that sets a neighbouring flag as well also
    // fails.
    for (int f = 11; f <= 21; ++f) EXPECT_EQ(g.objetivos[f - 1], f == c.flag ? 1 : 0) << c.nivel << " flag " << f;
  }
}

// What a call changed in the record, field path by field path.
std::map<std::string, nlohmann::json> cambios(const Game& antes, const Game& despues) {
  // Built from a JSON Patch between the two records, so a field that kept its value doesn't
  // appear. An operation without a value, such as a removal, is stored as its name in angle
  // brackets.
  std::map<std::string, nlohmann::json> out;
  for (const auto& op : nlohmann::json::diff(tovik::archivoJson(antes), tovik::archivoJson(despues)))
    out[op["path"].get<std::string>()] = op.value("value", nlohmann::json("<" + op["op"].get<std::string>() + ">"));
  return out;
}

// Each unlock level: its pop-up and everything it changes in the record (the status
// flags of the levels that are also status bounds come silently with it); a second
// call at the same level finds the item held and does nothing.
TEST(Objetivos, EveryUnlockLevel) {
  struct Caso {
    int nivel;
    std::vector<PopUp> popups;
    std::map<std::string, nlohmann::json> efecto;
  };
  // `k` counts from 1 and the paths from 0: booster 8, which comes at level 5, changes
  // `/Sventajas/7` and `/unlock/7`.
  auto deVentaja = [](int k) {
    const std::string i = std::to_string(k - 1);
    return std::map<std::string, nlohmann::json>{
        {"/Sventajas/" + i, 1}, {"/unlock/" + i, 1}, {"/probabilidadespecial", 138}};
  };
  // `/lata` ends up one above the can's number, unlike `/fondo` for stages: can 2 sets `/Slatas/1`
  // to 1 and `/lata` to 3.
  auto deLata = [](int k) {
    return std::map<std::string, nlohmann::json>{{"/Slatas/" + std::to_string(k - 1), 1}, {"/lata", k + 1}};
  };
  // Each of these levels is a status bound too, so the expected changes include that flag: stage 2
  // at level 12 also sets flag 11, at `/objetivos/10`.
  auto deEscenario = [](int k, int estatus) {
    return std::map<std::string, nlohmann::json>{
        {"/Sfondos/" + std::to_string(k - 1), 1}, {"/fondo", k}, {"/objetivos/" + std::to_string(estatus - 1), 1}};
  };
  const Caso casos[] = {
      {1, {}, {}},  // the first can and stage come with the record
      {3, {{TipoPopUp::Ventaja, 1}}, deVentaja(1)},     {30, {{TipoPopUp::Ventaja, 2}}, deVentaja(2)},
      {18, {{TipoPopUp::Ventaja, 3}}, deVentaja(3)},    {41, {{TipoPopUp::Ventaja, 4}}, deVentaja(4)},
      {64, {{TipoPopUp::Ventaja, 5}}, deVentaja(5)},    {78, {{TipoPopUp::Ventaja, 6}}, deVentaja(6)},
      {10, {{TipoPopUp::Ventaja, 7}}, deVentaja(7)},    {5, {{TipoPopUp::Ventaja, 8}}, deVentaja(8)},
      {48, {{TipoPopUp::Lata, 2}}, deLata(2)},          {84, {{TipoPopUp::Lata, 3}}, deLata(3)},
      {112, {{TipoPopUp::Lata, 4}}, deLata(4)},         {140, {{TipoPopUp::Lata, 5}}, deLata(5)},
      {180, {{TipoPopUp::Lata, 6}}, deLata(6)},         {12, {{TipoPopUp::Escenario, 2}}, deEscenario(2, 11)},
      {50, {{TipoPopUp::Escenario, 3}}, deEscenario(3, 13)}, {120, {{TipoPopUp::Escenario, 4}}, deEscenario(4, 15)},
      {165, {{TipoPopUp::Escenario, 5}}, deEscenario(5, 16)}, {206, {{TipoPopUp::Escenario, 6}}, deEscenario(6, 17)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nivel);
    Game g;
    // Has to be copied before the call, because `calculo` changes `g` in place.
    const Game antes = g;
    CalculoObjetivos calc;
    auto grupo = calc.calculo(g, ronda(0, 0, c.nivel));
    EXPECT_EQ(grupo.popups, c.popups);
    EXPECT_TRUE(grupo.banners.empty());
    EXPECT_EQ(cambios(antes, g), c.efecto);

    const Game desbloqueado = g;
    EXPECT_TRUE(calc.calculo(g, ronda(0, 0, c.nivel)).vacio());
    EXPECT_EQ(g, desbloqueado);
  }
}

// A nonzero `unlock` entry is enough to hold back booster 8 at level 5, even though its
// `Sventajas` entry is untouched. Comparing the whole record also shows that the 2 isn't
// overwritten.
TEST(Objetivos, ABoosterBoughtBeforeItsLevelIsNotUnlockedAgain) {
  Game comprado;
  comprado.unlock[7] = 2;  // the drill, bought in the shop before level 5 came
  const Game antes = comprado;
  CalculoObjetivos calc;
  EXPECT_TRUE(calc.calculo(comprado, ronda(0, 0, 5)).vacio());
  EXPECT_EQ(comprado, antes);
}

TEST(Objetivos, CallWithoutAwardChangesNothing) {
  // The second round sits just under the bill and coin bounds, 50000 and 350, and one level past
  // the status bound at 12.
  const Llamada llamadas[] = {ronda(0, 0), ronda(49999, 349, 13), ronda(0, 0, 0), Llamada{0, 0, 0, false, true, true}};
  for (const auto& ll : llamadas) {
    Game g;
    Game antes = g;
    CalculoObjetivos calc;
    EXPECT_TRUE(calc.calculo(g, ll).vacio());
    EXPECT_EQ(g, antes);
  }
}

TEST(Objetivos, LimpiaClearsOnlyTheLatestGroup) {
  Game g;
  CalculoObjetivos calc;
  EXPECT_TRUE(calc.LIMPIA().empty());  // before any call: nothing

  g.totalnegocios = 1;
  Llamada compra;
  compra.negocio = true;
  auto tienda = calc.calculo(g, compra);  // shop banner, left open
  ASSERT_EQ(tienda.banners.size(), 1u);
  EXPECT_EQ(tienda.banners[0].fila, 0);

  // The shop banner still occupies row 0, so the bill and coin banners of this call go to rows 1
  // and 2.
  auto tally = calc.calculo(g, ronda(60000, 400, 20));
  ASSERT_EQ(tally.banners.size(), 2u);
  EXPECT_EQ(tally.banners[0].fila, 1);
  EXPECT_EQ(tally.banners[1].fila, 2);

  calc.cerrado(tally.banners[1].id);  // closed by hand: the count stays
  EXPECT_EQ(calc.cuenta(), 3);
  // Returns just the ids it closes: the hand-closed banner is left out, and the shop banner stays
  // open because it belongs to an earlier group. The row count still drops to 0.
  EXPECT_EQ(calc.LIMPIA(), std::vector<int>{tally.banners[0].id});
  EXPECT_EQ(calc.abiertos(), std::vector<int>{tienda.banners[0].id});
  EXPECT_EQ(calc.cuenta(), 0);

  // Flag 6 is already set, so 150000 bills give flag 7. Its banner starts again at row 0 although
  // the shop banner is still open.
  auto luego = calc.calculo(g, ronda(150000, 0));
  ASSERT_EQ(luego.banners.size(), 1u);
  EXPECT_EQ(luego.banners[0].fila, 0);
  EXPECT_EQ(calc.LIMPIA(), std::vector<int>{luego.banners[0].id});
  EXPECT_TRUE(calc.LIMPIA().empty());
}

}  // namespace

#include <filesystem>

#include "shell/data/objetivos_textos.hpp"

namespace {

// Every banner and pop-up has its words in both languages and a picture the game ships.
TEST(ObjetivosTextos, EveryBannerAndPopUpHasBothLanguagesAndItsPicture) {
  using namespace tovik::objetivos;
  // `texto` takes 1 for Spanish and 2 for English; `que` names the item in a failure message.
  auto dice = [](const Par& p, const std::string& que) {
    EXPECT_FALSE(p.texto(1).empty()) << que << " in Spanish";
    EXPECT_FALSE(p.texto(2).empty()) << que << " in English";
  };
  // Gathers the picture names while the texts are checked, so the files can be looked up in one
  // pass when an asset folder is configured at build time.
  std::vector<std::string> imagenes;
  for (int flag = 1; flag <= 10; ++flag) {
    dice(banner(flag).titulo, "banner " + std::to_string(flag));
    imagenes.emplace_back(banner(flag).imagen);
  }
  for (int k = 1; k <= 6; ++k) {
    dice(textoLata(k), "can " + std::to_string(k));
    imagenes.push_back(imagenLata(k));
    imagenes.push_back(imagenEscenario(k));
  }
  for (int k = 1; k <= 8; ++k) {
    dice(ventaja(k).parrafo1, "booster " + std::to_string(k));
    dice(ventaja(k).parrafo2, "booster " + std::to_string(k));
    imagenes.emplace_back(ventaja(k).imagen);
  }
  for (const Par& p : {kEncabezadoBanner, kTituloLata, kTituloEscenario, kTextoEscenario, kTituloVentaja})
    dice(p, std::string(p.es));
#ifdef TOVIK_ASSET_DIR
  for (const auto& imagen : imagenes)
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(TOVIK_ASSET_DIR) / imagen)) << imagen;
#endif
}

}  // namespace
