// The title menu driven headless: tap to play by hunger and after the touch blocker,
// the column and the options bar, the language flip, the volume knobs' one mapping and
// the credits.
#include "menu/menu/menu.hpp"

#include "engine/audio/audio.hpp"
#include "flow/historia_fixture.hpp"
#include "menu/rules/menu_hub.hpp"

namespace tovik::testing {
namespace {

TEST(MenuReglas, OneMappingPlacesAKnobAndReadsItsDrag) {
  for (double v : {0.0, 0.3, 0.5, 1.0}) EXPECT_DOUBLE_EQ(menu::volumenDePerilla(menu::perillaDeVolumen(v)), v);
  EXPECT_EQ(menu::volumenDePerilla(menu::kPerillaArriba + 1), 1.0) << "within 5 % of the top: full volume";
  EXPECT_EQ(menu::volumenDePerilla(menu::kPerillaAbajo - 2), 0.0) << "within 5 % of the bottom: silence";
  EXPECT_EQ(menu::perillaSigue(100), menu::kPerillaArriba);
  EXPECT_EQ(menu::perillaSigue(900), menu::kPerillaAbajo);
}

class MenuTest : public EscenasTest {
 protected:
  MenuTest() {
    real<menu::Menu>("menu");
    game = recordNuevo(kAhora, "es");
    game.maxefectos = 1;
    game.maxmusica = 1;
  }
};

TEST_F(MenuTest, TapToPlayGoesToTheCardOrTheVendingMachineAfterTheBlocker) {
  struct Caso {
    int sustento;
    const char* destino;
  };
  for (Caso c : {Caso{1, "transjugar"}, Caso{0, "vendingmachine"}, Caso{-3, "vendingmachine"}}) {
    SCOPED_TRACE(c.sustento);
    game.sustento = c.sustento;
    abrir("menu");
    ui.tap(20, 240);
    ui.frames(2);
    EXPECT_EQ(actual(), "menu") << "the first two seconds swallow every touch";
    ui.advance(2100);
    ui.tap(20, 240);
    ui.frames(2);
    EXPECT_EQ(actual(), c.destino);
    EXPECT_EQ(ui.app().tweens().live(), 0u) << "the menu's pulses end with it";
  }
}

TEST_F(MenuTest, TheColumnTheOptionsBarTheLanguageAndTheCredits) {
  abrir("menu");
  ui.advance(2100);
  EXPECT_TRUE(texto("!TOCA LA PANTALLA PARA JUGAR!"));
  tocar("boton menu");
  ui.advance(400);
  tocar("opciones.png");
  ui.advance(400);
  tocar("botonidioma.png");
  EXPECT_EQ(game.idioma, 2);
  EXPECT_TRUE(texto("!TOUCH THE SCREEN TO PLAY!"));
  EXPECT_TRUE(texto("Español"));
  ASSERT_TRUE(ui.screenshot(std::filesystem::temp_directory_path() / "tovik-menu-en.png"));
  tocar("botonidioma.png");
  EXPECT_EQ(game.idioma, 1);
  EXPECT_TRUE(texto("!TOCA LA PANTALLA PARA JUGAR!"));
  EXPECT_TRUE(texto("English"));
  ASSERT_TRUE(ui.screenshot(std::filesystem::temp_directory_path() / "tovik-menu-es.png"));
  tocar("creditos.png");
  ui.frames(2);
  EXPECT_EQ(actual(), "CINEMA");
  EXPECT_EQ(argumentos["CINEMA"].argument, 12);
}

TEST_F(MenuTest, AKnobAtFullVolumeMovedOnePixelStaysWhereItWas) {
  abrir("menu");
  ui.advance(2100);
  tocar("boton menu");
  ui.advance(400);
  tocar("opciones.png");
  ui.advance(400);
  auto k = buscar("perilla musica");
  ASSERT_TRUE(k);
  const auto antes = TestApp::read(*k);
  ui.press(antes.x, antes.y, 3);
  ui.moveTo(antes.x, antes.y + 1, 3);
  ui.release(antes.x, antes.y + 1, 3);
  ui.frames(1);
  EXPECT_NEAR(TestApp::read(*k).y, antes.y + 1, 0.01) << "no jump on the first move";
  EXPECT_EQ(game.maxmusica, 1.0);
  EXPECT_EQ(audio.volume(engine::kMusicChannel), 1.0f);
  ui.press(antes.x, antes.y + 1, 4);
  ui.moveTo(antes.x, antes.y + 33, 4);
  ui.release(antes.x, antes.y + 33, 4);
  ui.frames(1);
  EXPECT_NEAR(*game.maxmusica, 0.5, 0.02);
  EXPECT_NEAR(audio.volume(engine::kSoundtrackChannel), 0.5f, 0.02f);
  EXPECT_EQ(game.maxefectos, 1.0) << "the other knob is untouched";
}

}  // namespace
}  // namespace tovik::testing
