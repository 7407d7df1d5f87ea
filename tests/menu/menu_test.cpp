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

namespace tovik::testing {
namespace {

class MenuPerfilTest : public MenuTest {
 protected:
  MenuPerfilTest() {
    game.usuario = "cuentavieja1";
    game.contrasena = "clave1234";
    game.levelcompleto = 30;
    enLinea = true;
  }
  void abrirPerfil() {
    abrir("menu");
    ui.advance(2100);
    tocar("boton menu");
    ui.advance(400);
    tocar("profile.png");
    ui.advance(600);
  }
  bool hasta(const std::function<bool()>& listo) {
    for (int i = 0; i < 2500 && !listo(); ++i) {
      ui.frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return listo();
  }
};

TEST_F(MenuPerfilTest, AGuestGetsTheTwoAccountButtonsAndARegisteredPlayerTheLogout) {
  game.usuario = "invitado";
  abrirPerfil();
  EXPECT_TRUE(master.ELGENERAL.value_or(false));
  EXPECT_TRUE(buscar("registrar"));
  EXPECT_TRUE(buscar("iniciar sesion"));
  EXPECT_FALSE(buscar("cerrar sesion"));
  ASSERT_TRUE(ui.screenshot(std::filesystem::temp_directory_path() / "tovik-menu-perfil-es.png"));
  tocar("iniciar sesion");
  ui.frames(2);
  EXPECT_EQ(actual(), "registrarse");
  EXPECT_EQ(master.anterior, "menu");
}

TEST_F(MenuPerfilTest, LogoutResetsToAGuestOnlyAfterTheUploadWasAnswered) {
  struct Caso {
    int estado;
    bool invitado;
  };
  for (Caso c : {Caso{500, false}, Caso{200, true}}) {
    SCOPED_TRACE(c.estado);
    game.usuario = "cuentavieja1";
    game.levelcompleto = 30;
    servidor.responder("/tovik/updatedatos2.php", R"({"result":"true"})", c.estado);
    abrirPerfil();
    tocar("cerrar sesion");
    ASSERT_TRUE(texto("Cerrando Sesión..."));
    ASSERT_TRUE(hasta([&] { return !texto("Cerrando Sesión..."); })) << "the overlay always closes";
    ui.frames(2);
    EXPECT_EQ(esInvitado(game), c.invitado);
    EXPECT_EQ(game.levelcompleto, c.invitado ? 1 : 30) << "a failed upload keeps the record";
    EXPECT_EQ(bool(texto("UPS!!")), !c.invitado) << "and tells the player";
    if (!c.invitado) master.aviso();
    ui.frames(2);
    EXPECT_EQ(actual(), "menu");
    // Built afresh for the guest (no sub-panel open), or still the same menu on its panel.
    EXPECT_EQ(master.ELGENERAL.value_or(false), !c.invitado);
    EXPECT_EQ(bool(buscar("cerrar sesion")), !c.invitado);
    master.QUITAESCENA("menu");
  }
}

TEST_F(MenuPerfilTest, ALogoutReplyAfterTheMenuWasLeftResetsTheRecordAndBuildsNothing) {
  servidor.responder("/tovik/updatedatos2.php", R"({"result":"true"})");
  abrirPerfil();
  tocar("cerrar sesion");
  master.QUITAESCENA("menu");
  master.NUEVAESCENA("transjugar");
  ui.frames(1);
  ASSERT_TRUE(hasta([&] { return esInvitado(game); }));
  ui.frames(3);
  EXPECT_EQ(actual(), "transjugar");
}

TEST_F(MenuPerfilTest, AnOfflineLogoutAsksFirst) {
  enLinea = false;
  abrirPerfil();
  tocar("cerrar sesion");
  ASSERT_TRUE(texto("Desconectado"));
  tocarTexto("NO");
  ui.frames(2);
  EXPECT_FALSE(esInvitado(game));
  tocar("cerrar sesion");
  tocarTexto("SI");
  ui.frames(2);
  EXPECT_TRUE(esInvitado(game));
  EXPECT_EQ(servidor.cuantos("/tovik/updatedatos2.php"), 0);
}

}  // namespace
}  // namespace tovik::testing
