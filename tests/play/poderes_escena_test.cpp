// The power-ups through the play scene: the drill mirrored into MASTER and the
// accelerometer listened to only while it runs, both given up when the scene is left.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tovik::testing
