// The back key: nothing before the first scene is built, then the first matching rule
// of web view, drill, dialog, per-screen exits, the menu's quit dialog, the give-up
// overlay of a round and the vault's way back to the level card.
#include <gtest/gtest.h>

#include "servicios_fixture.hpp"
#include "shell/animacion_lata.hpp"
#include "shell/servicios/tecla_atras.hpp"

namespace tovik::testing {
namespace {

using engine::KeyPhase;

class AtrasTest : public ServiciosTest {
 protected:
  AtrasTest() { tecla.instalar(); }
  bool atras() { return tecla.tecla({"back", KeyPhase::Up}); }
  // Opens `escena` as the first scene and lets it build.
  void en(const std::string& escena) {
    abrir(escena);
    construidas.clear();
  }
  shell::servicios::TeclaAtras tecla{context, nullptr};
};

TEST_F(AtrasTest, BeforeTheFirstSceneIsBuiltEveryKeyIsSwallowed) {
  master.NUEVAESCENA("historia", "fade", {}, true);  // the story's 2 s loading delay
  ui.frames(3);
  for (const char* key : {"back", "a", "volumeUp"}) {
    bool handled = tecla.tecla({key, KeyPhase::Up});
    EXPECT_EQ(handled, std::string(key) != "volumeUp") << key;
  }
  ui.advance(2100);
  EXPECT_EQ(master.actual, "historia");
  EXPECT_EQ(construidas, (std::vector<std::string>{"historia"}));
  EXPECT_TRUE(atras());
  ui.frames(1);
  EXPECT_EQ(master.actual, "menu");
}

TEST_F(AtrasTest, MostScreensGoStraightToTheMenuWithTheirTimersCancelled) {
  for (const char* escena : {"transjugar", "STORE", "vendingmachine", "arrestado", "002", "perdio", "frases1",
                             "CINEMA", "historia", "registrarse"}) {
    SCOPED_TRACE(escena);
    en(escena);
    bool fired = false, otherFired = false;
    ASSERT_TRUE(master.requerido);
    ui.app().tweens().performWithDelay(100, [&] { fired = true; }, 1, master.requerido->lifetime());
    engine::Lifetime other;  // a service's timer: not the screen's to cancel
    ui.app().tweens().performWithDelay(100, [&] { otherFired = true; }, 1, other);
    EXPECT_TRUE(atras());
    ui.advance(200);
    EXPECT_FALSE(fired);
    EXPECT_TRUE(otherFired);
    EXPECT_EQ(master.actual, "menu");
    EXPECT_EQ(master.anterior, escena);
    EXPECT_EQ(construidas, (std::vector<std::string>{"menu"}));
  }
}

TEST_F(AtrasTest, RulesApplyInOrder) {
  en("menu");
  // 1. An open web view is closed, even over a dialog.
  int closed = 0;
  master.preparaquitarwebview([&] { ++closed; });
  master.WEBVIEW = true;
  master.aviso("t", "x", "OK");
  EXPECT_TRUE(atras());
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(master.dialogoabierto);
  master.WEBVIEW = false;
  // 2. The drill: nothing at all.
  master.TALADRANDO = true;
  EXPECT_TRUE(atras());
  EXPECT_TRUE(master.dialogoabierto);
  master.TALADRANDO = false;
  // 3. The dialog closes without its listener.
  bool heard = false;
  master.aviso("t", "x", "OK", {}, {}, [&](const shell::DialogResult&) { heard = true; });
  EXPECT_TRUE(atras());
  EXPECT_FALSE(master.dialogoabierto);
  EXPECT_FALSE(heard);
  // Another key, or the key going down, is not ours.
  EXPECT_FALSE(tecla.tecla({"a", KeyPhase::Up}));
  EXPECT_FALSE(tecla.tecla({"back", KeyPhase::Down}));
  EXPECT_FALSE(tecla.tecla({"volumeDown", KeyPhase::Up}));
}

TEST_F(AtrasTest, TheMenuAsksToQuitAndItsSubPanelIsClosedByARebuild) {
  en("menu");
  EXPECT_TRUE(atras());
  ASSERT_TRUE(ui.findText("Salir de Tovik"));
  EXPECT_TRUE(ui.findText("Has pulsado Salir del juego, realmente deseas irte?"));
  EXPECT_TRUE(atras());  // a second press closes it
  EXPECT_FALSE(master.dialogoabierto);
  EXPECT_FALSE(ui.app().quitRequested());

  master.ELGENERAL = true;
  EXPECT_TRUE(atras());
  ui.frames(1);
  EXPECT_EQ(construidas, (std::vector<std::string>{"menu"}));
  EXPECT_FALSE(master.dialogoabierto);
  master.ELGENERAL = false;

  EXPECT_TRUE(atras());
  ui.advance(500);  // the dialog's pop-in
  auto si = ui.findText("SI");
  ASSERT_TRUE(si);
  auto at = TestApp::read(*si);
  ui.tap(at.x, at.y);
  EXPECT_TRUE(ui.app().quitRequested());
}

TEST_F(AtrasTest, ARoundAsksBeforeItIsGivenUp) {
  for (const char* escena : {"jugar2", "jugartutorial"}) {
    SCOPED_TRACE(escena);
    en(escena);
    EXPECT_TRUE(atras());
    ASSERT_TRUE(ui.findText("Has pulsado salir!"));
    EXPECT_TRUE(atras());  // back again answers "No"
    EXPECT_FALSE(tecla.overlayAbierto());

    EXPECT_TRUE(atras());
    auto no = ui.findByName("quit round no");
    ASSERT_TRUE(no);
    auto at = TestApp::read(*no);
    ui.tap(at.x, at.y);
    EXPECT_FALSE(tecla.overlayAbierto());
    EXPECT_EQ(master.actual, escena);

    EXPECT_TRUE(atras());
    auto yes = ui.findByName("quit round yes");
    ASSERT_TRUE(yes);
    at = TestApp::read(*yes);
    ui.tap(at.x, at.y);
    ui.frames(1);
    EXPECT_FALSE(tecla.overlayAbierto());
    EXPECT_EQ(master.actual, "menu");
    EXPECT_EQ(master.anterior, escena);
  }
}

TEST_F(AtrasTest, GivingUpARoundPutsTheCanBackAtRest) {
  shell::AnimacionLata lata(ui.app(), audio, game);
  shell::servicios::TeclaAtras conLata(context, &lata);
  en("jugar2");
  lata.iniciar();
  ui.advance(1500);  // sliding in
  ASSERT_GT(lata.sprite()->alpha, 0);
  EXPECT_TRUE(conLata.tecla({"back", KeyPhase::Up}));
  auto yes = ui.findByName("quit round yes");
  ASSERT_TRUE(yes);
  auto at = TestApp::read(*yes);
  ui.tap(at.x, at.y);
  ui.advance(3000);
  EXPECT_EQ(master.actual, "menu");
  EXPECT_EQ(lata.sprite()->alpha, 0);
  EXPECT_EQ(lata.sprite()->x, -600 * game.RATIOX);
}

TEST_F(AtrasTest, TheVaultReturnsToTheLevelCardAndMayBeEnteredAgainAtOnce) {
  game.ultimaboveda = 1700000000;
  en("modotbilletes");
  EXPECT_TRUE(atras());
  ui.frames(1);
  EXPECT_EQ(master.actual, "transjugar");
  EXPECT_EQ(game.ultimaboveda, 0);
}

}  // namespace
}  // namespace tovik::testing
