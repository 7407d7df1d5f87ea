// The create-account screen driven headless: the checks, the name check with both
// forms of "taken", the record written and uploaded once the name is free (against the
// real server), the country picker and the e-mail as they travel.
#include "menu/usuarioexistente/usuarioexistente.hpp"

#include "cuentas_fixture.hpp"
#include "engine/ui/picker_wheel.hpp"
#include "server/consultas.hpp"
#include "server/proceso_servidor.hpp"

namespace tovik::testing {
namespace {

using pruebas::CuentaApiPrueba;

// Runs the real create-account screen and gives the settings a support address, the one sent when
// the player leaves the e-mail empty.
class UsuarioExistenteTest : public CuentasTest {
 protected:
  UsuarioExistenteTest() {
    real<menu::UsuarioExistente>("usuarioexistente");
    settings.supportEmail = "soporte@tovik.local";
  }
  // Without an e-mail its field is left untouched. The country is not set here either: a test that
  // needs another one turns the wheel before calling this.
  void registrar(const std::string& usuario, const std::string& clave, const std::string& correo = "") {
    escribir("usuario", usuario);
    escribir("clave", clave);
    if (!correo.empty()) escribir("correo", correo);
    tocar("registrar");
  }
  // Null while the screen is not open, so the wheel can be used only after abrirDesde.
  std::shared_ptr<engine::PickerWheel> paises() {
    return std::dynamic_pointer_cast<engine::PickerWheel>(buscar("paises"));
  }
};

TEST_F(UsuarioExistenteTest, AGuestKeepsLevelAndBillsInTheNewAccountOnTheServer) {
  // Its replies write numbers as texts: the client must read them all the same.
  pruebas::ProcesoServidor real({"--numbers-as-text", "mixed"});
  settings.server = "http://127.0.0.1:" + std::to_string(real.puerto()) + "/";
  settings.apiAccount = {CuentaApiPrueba::usuario, CuentaApiPrueba::password};
  // Progress made as a guest, set before the screen opens, so that it can be found again first in
  // the local record and then in the account.
  game.levelcompleto = 40;
  game.totalfortuna = 2000000;
  abrirDesde("002", "usuarioexistente");
  ASSERT_TRUE(paises());
  EXPECT_EQ(paises()->values().front().value, "Rep. Dominicana") << "without touching the wheel";
  registrar("cuentanueva9", "clave1234");
  EXPECT_EQ(conectando(), 3);
  ASSERT_TRUE(hasta([&] { return !alertas.shown().empty(); }));
  EXPECT_EQ(ultimoTitulo(), "Bienvenido!!!");
  EXPECT_EQ(game.usuario, "cuentanueva9");
  // The form is given no separate name, so the user name serves for both.
  EXPECT_EQ(game.nombre, "cuentanueva9");
  EXPECT_EQ(game.contrasena, "clave1234");
  EXPECT_EQ(game.nacionalidad, "Rep. Dominicana");
  EXPECT_EQ(game.levelcompleto, 40);
  EXPECT_EQ(tables.loadTable("game.json").value()["usuario"], "cuentanueva9") << "saved at once";
  EXPECT_EQ(teclado.focused(), nullptr);

  // The first upload reaches the server: the account holds the guest's progress.
  auto cliente = real.cliente();
  nlohmann::json bajada;
  // The upload may still be on its way when the welcome shows, so the download is repeated until
  // it holds a level. Parsing runs without exceptions: a body that is not JSON yields a value that
  // is no object, and the loop simply tries again.
  ASSERT_TRUE(hasta([&] {
    auto r = cliente->Get(pruebas::objetivo(api::kDescarga, {{"jugador", "cuentanueva9"}, {"clave", "clave1234"}}).c_str());
    if (r) bajada = nlohmann::json::parse(r->body, nullptr, false);
    return bajada.is_object() && bajada.contains("nivel");
  }));
  EXPECT_EQ(bajada["nivel"], 40);
  EXPECT_EQ(bajada["fortuna"], 2000000);
  EXPECT_EQ(bajada["nacionalidad"], "Rep. Dominicana");

  alertas.press(1);
  ui.advance(150);
  EXPECT_EQ(actual(), "usuarioexistente");
  ui.advance(100);
  ui.frames(2);
  EXPECT_EQ(actual(), "002") << "back to the screen the prompt was shown on";
}

TEST_F(UsuarioExistenteTest, TakenNamesInBothFormsAndTheGuestsNameKeepTheForm) {
  struct Caso {
    const char* nombre;
    const char* cuerpo;
    const char* titulo;
    int pedidos;  // name checks sent
  };
  // The number 1 and the text "1" both mean taken. "invitado" is refused without asking, although
  // the server is set to answer 0, free. An empty body is neither answer and gets the alert for
  // failures.
  for (Caso c : {Caso{"cuentatomada", R"({"usuario":1})", "Nombre de Usuario Tomado.", 1},
                 Caso{"cuentatomada", R"({"usuario":"1"})", "Nombre de Usuario Tomado.", 1},
                 Caso{"invitado", R"({"usuario":0})", "Nombre de Usuario Tomado.", 0},
                 Caso{"cuentatomada", "", "Ups!!!", 1}}) {
    SCOPED_TRACE(c.cuerpo);
    alertas = {};
    game = recordNuevo(kAhora, "es");
    servidor.responder("/tovik/existe.php", c.cuerpo);
    // The server's count grows from row to row, so only the difference belongs to this one.
    const int antes = servidor.cuantos("/tovik/existe.php");
    abrirDesde("menu", "usuarioexistente");
    registrar(c.nombre, "clave1234");
    ASSERT_TRUE(hasta([&] { return !alertas.shown().empty(); }));
    EXPECT_EQ(ultimoTitulo(), c.titulo);
    EXPECT_EQ(servidor.cuantos("/tovik/existe.php") - antes, c.pedidos);
    EXPECT_TRUE(esInvitado(game)) << "nothing written";
    EXPECT_TRUE(buscar("usuario"));
    EXPECT_EQ(conectando(), 0);
    auto b = std::dynamic_pointer_cast<engine::Button>(buscar("registrar"));
    EXPECT_TRUE(b && b->enabled());
    alertas.press(1);
    master.QUITAESCENA("usuarioexistente");
  }
  // Gives a stray upload time to arrive; the count then covers the four rows together.
  ui.frames(3);
  EXPECT_EQ(servidor.cuantos("/tovik/inscribir.php"), 0);
}

TEST_F(UsuarioExistenteTest, ThePickedCountryAndTheEmailTravelEncodedAndAnEmptyEmailSendsTheSupportAddress) {
  // The free answer as a text, the counterpart of the 0 written as a number in the previous test.
  servidor.responder("/tovik/existe.php", R"({"usuario":"0"})");
  struct Caso {
    const char* correo;
    const char* enviado;
  };
  // The plus sign must survive the trip, the blanks around an address are cut, and an empty one is
  // replaced by the support address.
  for (Caso c : {Caso{"a+b@c.io", "a+b@c.io"}, Caso{" a@b.com ", "a@b.com"}, Caso{"", "soporte@tovik.local"}}) {
    SCOPED_TRACE(c.correo);
    alertas = {};
    game = recordNuevo(kAhora, "es");
    const int antes = servidor.cuantos("/tovik/inscribir.php");
    abrirDesde("menu", "usuarioexistente");
    // Row 61 of the wheel's only column used here, 0, has to be Estados Unidos. Being far from the
    // first row, it cannot be confused with the country sent by default.
    paises()->selectIndex(0, 61);
    registrar("cuentanueva7", "clave1234", c.correo);
    // Waits for the upload itself and not for the welcome, so that the last request read below is
    // the right one.
    ASSERT_TRUE(hasta([&] { return servidor.cuantos("/tovik/inscribir.php") == antes + 1; }));
    EXPECT_EQ(game.nacionalidad, "Estados Unidos");
    auto p = servidor.pedidos().back();
    EXPECT_EQ(p.metodo, "POST");
    // The query is decoded here: a "+" sent raw would read as a blank.
    EXPECT_EQ(p.valor("email"), c.enviado);
    EXPECT_EQ(p.valor("nacion"), "Estados Unidos");
    EXPECT_EQ(p.valor("jugador"), "cuentanueva7");
    alertas.press(1);
    ui.advance(400);
    ui.frames(2);
    EXPECT_EQ(actual(), "menu");
  }
}

TEST_F(UsuarioExistenteTest, AWrongEmailAndOfflineStopBeforeAnyRequest) {
  abrirDesde("menu", "usuarioexistente");
  // One letter after the dot is too little; the addresses ending in .io and .com pass in the other
  // tests.
  registrar("cuentanueva7", "clave1234", "x@y.c");
  EXPECT_EQ(ultimoTitulo(), "CORREO ELECTRONICO INVALIDO");
  alertas.press(1);
  enLinea = false;
  // The wrong e-mail is still in the form, yet the alert is now the one for being offline: the
  // connection is checked before the address.
  tocar("registrar");
  EXPECT_EQ(ultimoTitulo(), "DESCONECTADO!");
  ui.frames(3);
  EXPECT_EQ(servidor.pedidos().size(), 0u);
}

TEST_F(UsuarioExistenteTest, TheFormAndTheConnectingOverlayInBothLanguages) {
  // Without an answer to the name check the overlay stays up long enough to be measured and
  // photographed.
  settings.server = servidorMudo();
  for (int idioma : {1, 2}) {
    SCOPED_TRACE(idioma);
    game.idioma = idioma;
    abrirDesde("menu", "usuarioexistente");
    EXPECT_TRUE(texto(idioma == 1 ? "Crear Cuenta TOVIK" : "Creating TOVIK Account"));
    EXPECT_TRUE(texto(idioma == 1 ? "Escoge tu Pais" : "Select your Country"));
    registrar("cuentanueva7", "clave1234", "a@b.com");
    ui.frames(2);
    auto letrero = texto(idioma == 1 ? "Conectando..." : "Conecting...");
    ASSERT_TRUE(letrero);
    // Measured from the bottom of the display, so it holds for other heights; the log-in screen
    // places the same text near the top.
    EXPECT_NEAR(TestApp::read(*letrero).y, ui.display().contentHeight() - 110, 1) << "near the bottom, as in the menu";
    ASSERT_TRUE(ui.screenshot(foto(idioma == 1 ? "usuarioexistente-es" : "usuarioexistente-en")));
    master.QUITAESCENA("usuarioexistente");
    ui.frames(2);
  }
}

}  // namespace
}  // namespace tovik::testing
