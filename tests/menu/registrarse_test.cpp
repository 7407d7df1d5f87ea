// The log-in screen driven headless: the checks and their alerts, the log-in against
// the real server with the forced download, the failures that leave the player on the
// form, the one request at a time, and the lost-password request.
#include "menu/registrarse/registrarse.hpp"

#include "cuentas_fixture.hpp"
#include "server/consultas.hpp"
#include "server/proceso_servidor.hpp"
#include "shell/sync/sincronizacion.hpp"

namespace tovik::testing {
namespace {

using pruebas::CuentaApiPrueba;

// Runs the real log-in screen on top of what CuentasTest supplies, so the alerts, the record and
// the requests seen by the tests come from the screen's own code.
class RegistrarseTest : public CuentasTest {
 protected:
  RegistrarseTest() { real<menu::Registrarse>("registrarse"); }
  // Fills both fields and presses the button without waiting for an answer. A check made on the
  // device can be read right after the call; a reply from the server has to be awaited with hasta.
  void loguear(const std::string& usuario, const std::string& clave) {
    escribir("usuario", usuario);
    escribir("clave", clave);
    tocar("loguear");
  }
};

TEST_F(RegistrarseTest, ChecksStopTheLogInWithTheFirstFailingAlertAndSendNothing) {
  abrirDesde("menu", "registrarse");
  EXPECT_EQ(teclado.focused(), buscar("usuario")) << "the user name has the keyboard";
  struct Caso {
    bool enLinea;
    const char* usuario;
    const char* clave;
    const char* titulo;
  };
  // Each row breaks one rule and keeps the rest valid, so the title tells which check fired. "con
  // blanco" has ten characters and so fails for its blank, not its length; "clave-123" has nine
  // and fails for the dash. The first row carries good data and is stopped by the connection
  // alone.
  for (Caso c : {Caso{false, "jugadora01", "clave1234", "DESCONECTADO!"},
                 Caso{true, "corta", "clave1234", "USUARIO MUY CORTO"},
                 Caso{true, "con blanco", "clave1234", "FORMATO INVALIDO."},
                 Caso{true, "jugadora01", "corta", "CONTRASENA MUY CORTA"},
                 Caso{true, "jugadora01", "clave-123", "FORMATO INVALIDO."}}) {
    SCOPED_TRACE(c.titulo);
    enLinea = c.enLinea;
    auto u = std::dynamic_pointer_cast<engine::TextField>(buscar("usuario"));
    auto k = std::dynamic_pointer_cast<engine::TextField>(buscar("clave"));
    // One form serves all the rows, so what the previous row typed is cleared before the next one
    // is entered.
    u->setText("");
    k->setText("");
    loguear(c.usuario, c.clave);
    EXPECT_EQ(ultimoTitulo(), c.titulo);
    alertas.press(1);
  }
  // A request sent by mistake would need some frames to go out; counting at once could miss it.
  ui.frames(3);
  EXPECT_EQ(servidor.pedidos().size(), 0u);
}

TEST_F(RegistrarseTest, FieldsCutTypingAtTheirLimits) {
  abrirDesde("menu", "registrarse");
  // The last character differs from what precedes it, so the expected text shows that the 21st was
  // dropped and the first twenty kept.
  escribir("usuario", "abcdefghij0123456789X");  // 21
  // Thirteen characters against a limit of twelve: the closing 2 is lost and the 1 before it
  // stays.
  escribir("clave", "abcdefghijk12");            // 13
  EXPECT_EQ(enCampo("usuario"), "abcdefghij0123456789");
  EXPECT_EQ(enCampo("clave"), "abcdefghijk1");
  auto k = std::dynamic_pointer_cast<engine::TextField>(buscar("clave"));
  // enCampo gives the typed text and shownText the one on display, so the field has to keep the
  // first while hiding it in the second.
  EXPECT_EQ(k->shownText().find("abc"), std::string::npos) << "the password's characters are hidden";
}

TEST_F(RegistrarseTest, AnAcceptedLogInBringsTheServersRecordDownAndGoesBackWhereThePlayerCameFrom) {
  // Its replies write numbers as texts: the client must read them all the same.
  pruebas::ProcesoServidor real({"--numbers-as-text", "yes"});
  settings.server = "http://127.0.0.1:" + std::to_string(real.puerto()) + "/";
  settings.apiAccount = {CuentaApiPrueba::usuario, CuentaApiPrueba::password};
  auto cliente = real.cliente();
  // The account is made by a direct request, not through the screen. Level 33 and 777 coins are
  // the marks looked for afterwards in the local record.
  auto creada = cliente->Post(pruebas::objetivo(api::kInscribir, {{"jugador", "jugadora01"}, {"clave", "clave1234"},
                                                                  {"nivel", "33"}, {"coins", "777"}, {"nombre", "Ana"}})
                                  .c_str());
  ASSERT_TRUE(creada && creada->status == 200);
  game.levelcompleto = 50;  // further on than the account: forced, the server's copy wins
  abrirDesde("002", "registrarse");
  loguear("jugadora01", "clave1234");
  EXPECT_EQ(conectando(), 3) << "the connecting overlay while the check travels";
  ASSERT_TRUE(hasta([&] { return !alertas.shown().empty(); }));
  EXPECT_EQ(ultimoTitulo(), "Bienvenido!!!");
  EXPECT_EQ(game.usuario, "jugadora01");
  EXPECT_EQ(game.contrasena, "clave1234");
  EXPECT_EQ(game.levelcompleto, 33);
  EXPECT_EQ(game.coins, 777);
  EXPECT_FALSE(buscar("usuario")) << "the form is gone";
  EXPECT_FALSE(buscar("cerrar"));
  EXPECT_EQ(conectando(), 0);
  // Reads the stored table and not the record in memory, which proves that the download was also
  // written.
  EXPECT_EQ(tables.loadTable("game.json").value()["levelcompleto"], 33) << "saved";
  alertas.press(1);
  // The change of scene falls between 150 and 250 after the alert is closed: still the log-in at
  // the first reading, gone at the second.
  ui.advance(150);
  EXPECT_EQ(actual(), "registrarse");
  ui.advance(100);
  ui.frames(2);
  EXPECT_EQ(actual(), "002");
  // The first opening is the one made before the log-in, the second the return to it.
  EXPECT_EQ(abierta("002"), 2);
  EXPECT_EQ(teclado.focused(), nullptr);
}

TEST_F(RegistrarseTest, ServerTroubleWrongDataAndADroppedDownloadLeaveThePlayerOnTheForm) {
  struct Caso {
    int estado;
    const char* cuerpo;
    const char* titulo;
  };
  // A check that accepts but a download without a record: the identity must not change.
  for (Caso c : {Caso{500, "", "UPS!!"}, Caso{200, R"({"result":"false"})", "Clave o nombre de usuario Incorrectos."},
                 Caso{200, R"({"result":true})", "Clave o nombre de usuario Incorrectos."},
                 Caso{200, "<html>", "Clave o nombre de usuario Incorrectos."},
                 Caso{200, R"({"result":"true"})", "UPS!!"}}) {
    SCOPED_TRACE(c.cuerpo);
    // An alert left from the previous row would end the wait below before this row's reply came.
    alertas = {};
    game = recordNuevo(kAhora, "es");
    servidor.responder("/tovik/login2.php", c.cuerpo, c.estado);
    abrirDesde("menu", "registrarse");
    loguear("jugadora01", "clave1234");
    ASSERT_TRUE(hasta([&] { return !alertas.shown().empty(); }));
    EXPECT_EQ(ultimoTitulo(), c.titulo);
    EXPECT_TRUE(esInvitado(game));
    EXPECT_TRUE(game.contrasena.empty());
    EXPECT_TRUE(buscar("usuario")) << "the form stays";
    EXPECT_EQ(conectando(), 0);
    alertas.press(1);
    // An accepted log-in leaves within 250 of closing its alert, so 500 is enough to show that
    // this one stays.
    ui.advance(500);
    EXPECT_EQ(actual(), "registrarse");
    auto b = std::dynamic_pointer_cast<engine::Button>(buscar("loguear"));
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->enabled()) << "the player may press again";
    master.QUITAESCENA("registrarse");
  }
}

TEST_F(RegistrarseTest, ADoubleTapSendsOneCheckAndStacksOneOverlay) {
  // A refusal keeps the player on the form, so a second check would still have a place to show its
  // own alert.
  servidor.responder("/tovik/login2.php", R"({"result":"false"})");
  abrirDesde("menu", "registrarse");
  escribir("usuario", "jugadora01");
  escribir("clave", "clave1234");
  tocar("loguear");
  tocar("loguear");
  // One overlay counts as 3; a second one stacked on it would raise the number.
  EXPECT_EQ(conectando(), 3);
  ASSERT_TRUE(hasta([&] { return !alertas.shown().empty(); }));
  // Leaves room for a second reply to arrive before requests and alerts are counted.
  ui.frames(5);
  EXPECT_EQ(servidor.cuantos("/tovik/login2.php"), 1);
  EXPECT_EQ(alertas.shown().size(), 1u);
}

TEST_F(RegistrarseTest, LostPasswordAsksTheScriptOfTheLanguageAndSaysSentOnlyForASuccess) {
  struct Caso {
    int idioma;
    int estado;
    const char* ruta;
    const char* titulo;
  };
  // The language picks the script. The third row answers "true" with status 500 and must still
  // fail, so the body alone is not enough.
  for (Caso c : {Caso{1, 200, "/tovik/lostpassword.php", "CONTRASENA ENVIADA POR CORREO"},
                 Caso{2, 200, "/tovik/lostpassword2.php", "PASSWORD HAS BENN SENT"},
                 Caso{1, 500, "/tovik/lostpassword.php", "UPS!!"}}) {
    SCOPED_TRACE(c.ruta);
    alertas = {};
    game.idioma = c.idioma;
    servidor.responder(c.ruta, R"({"result":"true"})", c.estado);
    // The first and third rows share a path and the server keeps counting, so the number is
    // compared with the one before the press.
    const int antes = servidor.cuantos(c.ruta);
    abrirDesde("menu", "registrarse");
    escribir("usuario", "jugadora01");
    tocar("correo");
    ASSERT_TRUE(hasta([&] { return !alertas.shown().empty(); }));
    EXPECT_EQ(ultimoTitulo(), c.titulo);
    EXPECT_EQ(servidor.cuantos(c.ruta), antes + 1);
    auto p = servidor.pedidos().back();
    EXPECT_EQ(p.metodo, "POST");
    EXPECT_EQ(p.valor("jugador"), "jugadora01");
    EXPECT_EQ(p.valor("usuario"), "<none>") << "no API account";
    alertas.press(1);
    master.QUITAESCENA("registrarse");
  }
}

TEST_F(RegistrarseTest, TheCloseButtonAsksAndYesGoesBackWithTheRecordUntouched) {
  // A full copy taken before the screen opens, so the comparison at the end covers the whole
  // record and not a few chosen fields.
  Game antes = game;
  abrirDesde("perdio", "registrarse");
  escribir("usuario", "jugadora01");
  tocar("cerrar");
  ASSERT_EQ(ultimoTitulo(), "JUGAR COMO INVITADO?");
  alertas.press(2);  // NO
  EXPECT_TRUE(buscar("usuario"));
  tocar("cerrar");
  alertas.press(1);  // SI
  EXPECT_FALSE(buscar("usuario")) << "the form goes at once";
  // The form disappears with the answer, but the scene lasts longer: still there at 250 and gone
  // by 350, later than after an accepted log-in.
  ui.advance(250);
  EXPECT_EQ(actual(), "registrarse");
  ui.advance(100);
  ui.frames(2);
  EXPECT_EQ(actual(), "perdio");
  EXPECT_EQ(game, antes);
}

TEST_F(RegistrarseTest, TheFormAndTheConnectingOverlayInBothLanguages) {
  // The check has to stay unanswered, or the overlay could be gone before its text is read and the
  // picture taken.
  settings.server = servidorMudo();
  for (int idioma : {1, 2}) {
    SCOPED_TRACE(idioma);
    game.idioma = idioma;
    abrirDesde("menu", "registrarse");
    EXPECT_TRUE(texto(idioma == 1 ? "Cuenta TOVIK" : "TOVIK Account")) << "drawn without the leading blanks and tabs";
    EXPECT_TRUE(texto(idioma == 1 ? "Logueate con tu usuario y contraseña TOVIK!" : "Tovik's username and password to login!"));
    loguear("jugadora01", "clave1234");
    ui.frames(2);
    auto letrero = texto(idioma == 1 ? "Conectando..." : "Conecting...");
    ASSERT_TRUE(letrero);
    EXPECT_NEAR(TestApp::read(*letrero).y, 30, 1) << "near the top, clear of the keyboard";
    ASSERT_TRUE(ui.screenshot(foto(idioma == 1 ? "registrarse-es" : "registrarse-en")));
    master.QUITAESCENA("registrarse");
    ui.frames(2);
  }
}

}  // namespace
}  // namespace tovik::testing
