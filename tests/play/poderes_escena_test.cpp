// The power-ups through the play scene: the drill mirrored into MASTER and the
// accelerometer listened to only while it runs, both given up when the scene is left;
// the meters the pause panel shows, the freeze's icon through a pause, the clock after
// time coins, the drill's prompt.
#include <gtest/gtest.h>

#include <set>

#include "engine/app/app.hpp"
#include "play/jugar2/jugar2.hpp"
#include "play/jugar2/sonidos.hpp"
#include "shell/app_shell_fixture.hpp"

namespace tovik::testing {
namespace {

using play::Jugar2;

class EspecialesEscenaTest : public AppShellTest {
 protected:
  EspecialesEscenaTest() {
    registry.add("jugar2", [](shell::AppContext& c) { return shell::SceneRegistry::global().make("jugar2", c); });
    addLogging("menu");
    for (std::string f : play::sonidosDeRonda()) makeSound("toviksounds/" + f);
    game.levelcompleto = 12;
    game.modo = 1;
    game.target = 5000;
    game.vcolores = 7;
    game.lata = 2;
  }
  // Start of play (the start delay, the board's drop-in) and a little more.
  void hastaJuego(Jugar2& j) { ui.advance(j.partida().esperaInicial() + 900); }
  // A power-up coin of `tipo` cleared at (c, r), and the frame that draws it.
  void recoge(Jugar2& j, int tipo, int c, int r) {
    j.partida().ronda().tablero().at(c, r).especial = tipo;
    j.partida().ronda().recogeMoneda(c, r);
    ui.frames(1);
  }
  std::string texto(const std::string& nombre) {
    auto o = ui.findByName(nombre);
    EXPECT_TRUE(o) << nombre;
    return o ? TestApp::read(*o).text : "";
  }
  void toca(const std::string& nombre) {
    auto o = ui.findByName(nombre);
    ASSERT_TRUE(o) << nombre;
    auto s = TestApp::read(*o);
    ui.tap(s.x, s.y);
  }
  bool muestra(const std::string& nombre) {
    auto o = ui.findByName(nombre);
    return o && TestApp::read(*o).shown;
  }

  Jugar2& abre() {
    master.NUEVAESCENA("jugar2", "fade");
    ui.frames(2);
    auto* j = dynamic_cast<Jugar2*>(switcher->current());
    EXPECT_NE(j, nullptr);
    return *j;
  }
};

TEST_F(EspecialesEscenaTest, AGiftedDrillRunsWithTheDeviceAndStopsWhenTheSceneIsLeft) {
  game.REGALO[7] = 5;  // the drill gift
  Jugar2& j = abre();
  ui.advance(j.partida().esperaInicial() + 700 + 2000 + 100);  // the gifts arm 2000 ms into play
  ASSERT_EQ(master.TALADRANDO, std::optional<bool>(true));
  EXPECT_EQ(game.REGALO[7], 0);
  ui.advance(400);  // the drill's own first clears have landed: their columns take clears again
  const auto antes = j.partida().estado().monedasronda;
  ui.app().injectAccelerometer({0, 0, -1, true});
  ui.frames(1);
  EXPECT_GT(j.partida().estado().monedasronda, antes);
  master.NUEVAESCENA("menu", "fade");
  ui.frames(2);
  EXPECT_EQ(master.TALADRANDO, std::optional<bool>(false));
}

TEST_F(EspecialesEscenaTest, TheDrillEndsOnItsOwnAndTheBackKeyIsFreeAgain) {
  game.REGALO[7] = 1;  // 6500 ms
  Jugar2& j = abre();
  ui.advance(j.partida().esperaInicial() + 700 + 2000 + 100);
  ASSERT_EQ(master.TALADRANDO, std::optional<bool>(true));
  ui.advance(6600);
  EXPECT_EQ(master.TALADRANDO, std::optional<bool>(false));
  const auto antes = j.partida().estado().monedasronda;
  ui.app().injectAccelerometer({0, 0, -1, true});
  ui.frames(1);
  EXPECT_EQ(j.partida().estado().monedasronda, antes);
}

TEST_F(EspecialesEscenaTest, ATapOnAFullBombIconThrowsTheBombAndUsesTheGift) {
  game.REGALO[1] = 5;  // a bomb gift: the meter starts full
  Jugar2& j = abre();
  ui.advance(j.partida().esperaInicial() + 700 + 2100);
  auto icono = ui.findByName("TNT");
  ASSERT_TRUE(icono);
  const auto s = TestApp::read(*icono);
  ui.tap(s.x, s.y);
  ui.frames(1);
  EXPECT_TRUE(j.partida().estado().especialactivo);
  EXPECT_EQ(game.REGALO[1], 0);
  EXPECT_TRUE(ui.findByName("bombagrande"));
  ui.advance(3600);
  EXPECT_FALSE(j.partida().estado().especialactivo);
  EXPECT_FALSE(ui.findByName("bombagrande"));
}

TEST_F(EspecialesEscenaTest, ThePausePanelShowsTheFreezeAndAutoPlayMeters) {
  game.unlock[3] = 1;  // the time kind at level 1: one tenth a coin, from 10 %
  game.unlock[4] = 2;
  Jugar2& j = abre();
  hastaJuego(j);
  for (int c : {1, 3, 5}) recoge(j, 4, c, 7);
  toca("pausa");
  ui.advance(600);
  ASSERT_TRUE(muestra("llenado1"));
  EXPECT_EQ(texto("llenado1"), "40%") << "10 % and three coins";
  EXPECT_EQ(texto("llenado2"), "0%") << "no update yet";
  toca("play");
  ui.advance(600);
  recoge(j, 5, 2, 7);
  toca("pausa");
  ui.advance(600);
  EXPECT_EQ(texto("llenado2"), "30%");
}

TEST_F(EspecialesEscenaTest, TimeCoinsTakeTheClockOutOfTheRed) {
  game.unlock[3] = 1;
  Jugar2& j = abre();
  hastaJuego(j);
  j.partida().estado().segundosronda = 6;
  ui.advance(1000);
  auto reloj = std::dynamic_pointer_cast<engine::Text>(ui.findByName("reloj"));
  ASSERT_TRUE(reloj);
  auto rojo = [&] { return reloj->color().r > 0.9f && reloj->color().g < 0.1f; };
  ASSERT_TRUE(rojo());
  recoge(j, 4, 1, 7);  // 8: still red
  EXPECT_EQ(reloj->text(), "8");
  EXPECT_TRUE(rojo());
  recoge(j, 4, 3, 7);  // 11
  EXPECT_EQ(reloj->text(), "11");
  EXPECT_FALSE(rojo());
  EXPECT_EQ(reloj->color().g, 0.f);
  EXPECT_GE(ui.display().findAll([](const engine::DisplayObject& o) {
                return o.kind() == engine::ObjectKind::Text && static_cast<const engine::Text&>(o).text() == "+3";
              }).size(), 2u);
}

TEST_F(EspecialesEscenaTest, AFreezesIconWaitsThroughAPauseAndGoesAfterIt) {
  game.REGALO[3] = 5;  // a 12 s freeze at the gift arming
  Jugar2& j = abre();
  ui.advance(j.partida().esperaInicial() + 700 + 2000 + 500 + 2100);  // armed, frozen, the icon faded in
  ASSERT_TRUE(muestra("ICONOCONGELADO"));
  toca("pausa");
  ui.advance(20000);  // the frozen seconds are spent meanwhile
  EXPECT_EQ(j.partida().estado().tiempoestafrizado, 0);
  EXPECT_TRUE(ui.findByName("ICONOCONGELADO")) << "its removal waits with the game";
  toca("play");
  ui.advance(2500);
  EXPECT_TRUE(ui.findByName("ICONOCONGELADO")) << "the rest of its 6 s wait";
  ui.advance(5000);
  EXPECT_FALSE(ui.findByName("ICONOCONGELADO"));
}

TEST_F(EspecialesEscenaTest, TheShakePromptBlinksThroughTheDrillAndGoesWithTheRat) {
  game.REGALO[7] = 1;  // 6500 ms: the prompt changes every 325 ms
  Jugar2& j = abre();
  ui.advance(j.partida().esperaInicial() + 700 + 2000 + 100);
  ASSERT_EQ(master.TALADRANDO, std::optional<bool>(true));
  std::set<int> vistos;
  for (int i = 0; i < 12; ++i) {
    ui.advance(110);
    int n = 0;
    for (const auto& o : ui.display().findAll([](const engine::DisplayObject& x) { return x.name == "sacude"; }))
      n += TestApp::read(*o).shown;
    vistos.insert(n);
  }
  EXPECT_EQ(vistos, (std::set<int>{0, 1, 2}));
  ui.advance(6500);
  EXPECT_FALSE(ui.findByName("sacude"));
  EXPECT_FALSE(ui.findByName("ratontaladro"));
}

}  // namespace
}  // namespace tovik::testing
