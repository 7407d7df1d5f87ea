/*
 * Takes the award banners and the advice overlay through real scene switches, checking their place
 * on the stage against master.pantalla and what outlives the scene they were raised in. Scenes are
 * opened through a helper that leaves the current one first, and the clock is then moved by hand
 * so that builds and timers run. The other tests cover awards given while no Anuncios object
 * exists, and which of several such objects the app finds.
 */
#include <gtest/gtest.h>

#include "app_shell_fixture.hpp"
#include "shell/progreso/anuncios.hpp"
#include "shell/progreso/ayuda.hpp"

namespace tovik::testing {
namespace {

class ProgresoEnEscenasTest : public AppShellTest {
 protected:
  // Among the stage's direct children a higher index is drawn later, so on top. A null or more
  // deeply nested object gives -1, which can't pass as being above anything.
  int indiceEnStage(const std::shared_ptr<engine::DisplayObject>& o) {
    auto& stage = ui.display().stage();
    for (std::size_t i = 0; i < stage.numChildren(); ++i) {
      if (stage.child(i) == o) return int(i);
    }
    return -1;
  }
  void abrir(const std::string& escena) {
    if (!master.actual.empty()) master.QUITAESCENA(master.actual);
    master.NUEVAESCENA(escena);
    ui.advance(1100);  // built, the touch blocker released
  }
};

TEST_F(ProgresoEnEscenasTest, ABannerRaisedInOneSceneStaysAboveTheNext) {
  shell::Anuncios anuncios{context};
  abrir("STORE");
  game.totalnegocios = 1;
  objetivos::Llamada compra;
  compra.negocio = true;
  shell::calculoobjetivos::calculo(context, compra);
  ASSERT_TRUE(ui.findText("EL CHICO NUEVO!"));

  // The shop cancels everything as it leaves; the banner stays, its light stilled.
  ui.app().tweens().cancelAll();
  abrir("menu");
  auto titulo = ui.findText("EL CHICO NUEVO!");
  ASSERT_TRUE(titulo);
  EXPECT_TRUE(TestApp::read(*titulo).shown);
  EXPECT_GT(indiceEnStage(ui.findByName("banners")), indiceEnStage(master.pantalla));
  auto luz = ui.display().findAll([](const engine::DisplayObject& o) {
    return o.kind() == engine::ObjectKind::Image && static_cast<const engine::Image&>(o).path() == "luz circular.png";
  });
  ASSERT_EQ(luz.size(), 1u);
  // With its tween cancelled the light must hold this angle for the next 500 ms; a tween that
  // survived would change it.
  double giro = luz.front()->rotation;
  ui.advance(500);
  EXPECT_DOUBLE_EQ(luz.front()->rotation, giro);

  // LIMPIA through the context clears the latest group only: here, this banner.
  shell::calculoobjetivos::LIMPIA(context);
  EXPECT_FALSE(ui.findText("EL CHICO NUEVO!"));
}

TEST_F(ProgresoEnEscenasTest, TheAdviceOverlayCoversADialogOpenedAfterItAndOutlivesItsScene) {
  abrir("transjugar");
  shell::ayuda::nuevo(context, "mision");
  ui.advance(1300);
  master.aviso("Aviso", "texto", "OK");
  ui.frames(2);
  auto overlay = ui.findByName("ayuda");
  ASSERT_TRUE(overlay);
  EXPECT_GT(indiceEnStage(overlay), indiceEnStage(master.pantalla)) << "the dialog layer lies in pantalla, beneath";
  abrir("jugar2");
  EXPECT_TRUE(ui.findByName("ayuda")) << "it stays until its button closes it";
}

TEST_F(ProgresoEnEscenasTest, AwardsStillReachTheRecordBeforeTheBannersExist) {
  LogCapture capturado;
  objetivos::Llamada ronda;
  // 400 coins in one round pass the 300 coin award, entry 4, which is recorded although no
  // Anuncios was constructed to show it.
  ronda.monedas = 400;
  auto grupo = shell::calculoobjetivos::calculo(context, ronda);
  EXPECT_EQ(grupo.banners.size(), 1u);
  EXPECT_EQ(game.objetivos[4], 1);
  EXPECT_FALSE(ui.findText("300 Monedas"));
  EXPECT_TRUE(capturado.contains("unannounced"));
  shell::calculoobjetivos::LIMPIA(context);  // nothing to clear, nothing breaks
}

TEST_F(ProgresoEnEscenasTest, TheLatestAnunciosAliveServesTheApp) {
  EXPECT_EQ(shell::Anuncios::de(ui.app()), nullptr);
  shell::Anuncios primero{context};
  {
    // The inner scope destroys this one first, so the lookup has to fall back to the older object
    // still alive.
    shell::Anuncios segundo{context};
    EXPECT_EQ(shell::Anuncios::de(ui.app()), &segundo);
  }
  EXPECT_EQ(shell::Anuncios::de(ui.app()), &primero);
}

}  // namespace
}  // namespace tovik::testing
