// The Facebook link: the dialog's redirect (code, error, fragments), the code exchange,
// `me`, the friend batches and the unlink box; one link at a time, its end heard by
// every caller, and no link for a guest.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/platform/page_fetcher.hpp"
#include "engine/platform/web_view.hpp"
#include "engine/portable/json.hpp"
#include "engine/ui/system_layer.hpp"
#include "servicios_fixture.hpp"
#include "shell/servicios/vinculo_facebook.hpp"

#ifdef TOVIK_SERVER_BIN
#include "server/proceso_servidor.hpp"
#endif

namespace tovik::testing {
namespace {

using shell::servicios::Inicio;
using shell::servicios::Regreso;
using shell::servicios::VinculoFacebook;

// Checks the small parsers on fixed text, then runs VinculoFacebook against an HTTP server inside
// the test whose routes play both Facebook and the game server. A link goes from nuevo to the
// dialog in the web view, takes the code from the redirect, exchanges it for a token, asks me for
// the id and name, and then sends the friends and the unlink request. The route handlers note what
// they receive under a mutex; the tests keep the app running with llega and read those notes
// through copia. Replies are set before nuevo starts the link that will use them.
TEST(LeerRedireccion, TheCodeEndsAtAmpersandOrFragmentAndIsDecoded) {
  const std::string pagina = "http://game.test/home.php";
  struct Case {
    std::string direccion;
    Regreso tipo;
    std::string codigo;
  };
  // The code is percent-decoded, so A%2Fb%3D becomes A/b=. An empty code or a broken escape such
  // as %zz counts as an error, while the bare page, or a code found after the fragment sign, is no
  // return at all. The last row carries the redirect page inside a parameter of the dialog's
  // address: the match must be made from the start of the address, or the dialog itself would pass
  // for the return.
  for (const Case& c : {Case{pagina + "?code=X#_=_", Regreso::Codigo, "X"},
                        Case{pagina + "?code=X&state=Y", Regreso::Codigo, "X"},
                        Case{pagina + "?state=Y&code=A%2Fb%3D", Regreso::Codigo, "A/b="},
                        Case{pagina + "?error=access_denied&error_reason=user_denied", Regreso::Error, ""},
                        Case{pagina + "?code=", Regreso::Error, ""},
                        Case{pagina + "?code=%zz", Regreso::Error, ""},
                        Case{pagina, Regreso::Otra, ""},
                        Case{pagina + "#code=X", Regreso::Otra, ""},
                        Case{"http://game.test/other.php?code=X", Regreso::Otra, ""},
                        Case{"http://facebook.test/dialog/oauth?redirect_uri=" + pagina + "?code=X", Regreso::Otra, ""}}) {
    auto r = shell::servicios::leerRedireccion(c.direccion, pagina);
    EXPECT_EQ(r.tipo, c.tipo) << c.direccion;
    EXPECT_EQ(r.codigo, c.codigo) << c.direccion;
  }
}

TEST(FichaDe, TheTokenWithOrWithoutTheRestOfTheReply) {
  struct Case {
    const char* respuesta;
    std::optional<std::string> ficha;
  };
  // The token ends at an ampersand or at a line end. An empty token gives nullopt, like a JSON
  // error or an empty reply, so a caller can't take it for a usable one.
  for (const Case& c : {Case{"access_token=EAAx&expires=5183999", "EAAx"}, Case{"access_token=EAAx", "EAAx"},
                        Case{"access_token=EAAx\n", "EAAx"}, Case{"access_token=", std::nullopt},
                        Case{"access_token=&expires=1", std::nullopt}, Case{"{\"error\":{}}", std::nullopt},
                        Case{"", std::nullopt}})
    EXPECT_EQ(shell::servicios::fichaDe(c.respuesta), c.ficha) << c.respuesta;
}

TEST(PideAviso, Only403KeepsTheBoxAway) {
  struct Case {
    const char* respuesta;
    bool aviso;
  };
  // 403 is recognised as a number and as text. An object without a result still asks for the box;
  // a reply that is not an object does not, whatever it holds.
  for (const Case& c : {Case{R"({"result":403})", false}, Case{R"({"result":"403"})", false},
                        Case{R"({"result":"200"})", true}, Case{R"({"result":200})", true}, Case{R"({})", true},
                        Case{R"([])", false}, Case{R"("403")", false}})
    EXPECT_EQ(shell::servicios::pideAviso(nlohmann::json::parse(c.respuesta)), c.aviso) << c.respuesta;
}

// A Facebook of the test's own, whose dialog goes where the test says, and a game
// server that notes the batches and the unlink.
class VinculoTest : public ServiciosTest {
 protected:
  VinculoTest() {
    auto& r = servidor.rutas();
    r.Get("/facebook/v2.0/dialog/oauth", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      dialogos.push_back(req.get_param_value("client_id") + " " + req.get_param_value("redirect_uri") + " " +
                         req.get_param_value("scope"));
      // destino is appended as it stands, so it brings its own question mark and fragment. Left
      // empty, the redirect goes to the bare page, which leerRedireccion classes as Otra, and the
      // link stays open.
      res.set_redirect(req.get_param_value("redirect_uri") + destino);
    });
    r.Get("/facebook/v2.0/oauth/access_token", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      codigos.push_back(req.get_param_value("code"));
      secretos.push_back(req.get_param_value("client_secret"));
      res.set_content(respuestaFicha, "text/plain");
    });
    r.Get("/facebook/v2.0/me", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      tokensMe.push_back(req.get_param_value("access_token"));
      res.set_content(respuestaMe, "application/json");
    });
    r.Get("/facebook/v2.0/me/friends", [this](const httplib::Request&, httplib::Response& res) {
      nlohmann::json data = nlohmann::json::array();
      // The ids run from 500001 upwards; with the default 901 friends the last one is 500901, one
      // more than fits in a batch of 900.
      for (int i = 1; i <= amigos; ++i) data.push_back({{"id", std::to_string(500000 + i)}, {"first_name", "A"}});
      res.set_content(json::encode({{"data", data}}).value(), "application/json");
    });
    r.Get("/tovik/inscribiramigos.php", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      const auto lote = req.get_param_value("amigos");
      // A batch is measured by its commas, and each id brings one of its own: a batch with a
      // single friend counts 1, not 0.
      lotes.push_back(std::size_t(std::count(lote.begin(), lote.end(), ',')));
      res.set_content("{}", "application/json");
    });
    r.Post("/tovik/desvinculafb.php", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      desvinculos.push_back(req.get_param_value("idfacebook") + " " + req.get_param_value("jugador"));
      res.set_content(respuestaDesvinculo, "application/json");
    });
    r.Get("/home.php", [this](const httplib::Request&, httplib::Response& res) {
      ++paginasCargadas;
      res.set_content("<html></html>", "text/html");
    });
    servidor.start();
    settings.server = servidor.base();
    settings.facebookAppId = "987654";
    settings.facebookClientSecret = "secreto";
    settings.apiAccount = {"api", "apipass"};
    game.usuario = "jugador01";
    // Takes the place of a screen that would keep the view's closer: it is stored in master.QW,
    // where a test can call it as the back key would.
    master.preparaquitarwebview = [this](std::function<void()> cerrar) { master.QW = std::move(cerrar); };
  }
  // Waits in real time too: the web view's pages come from a thread of their own.
  bool llega(const std::function<bool()>& hecho) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < fin) {
      // Running the app and sleeping for real take turns, so that answers from other threads get
      // time to arrive and are then handled here. The deadline of ten seconds turns a link that
      // hangs into a failed check.
      if (hasta(hecho, 20)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more after the deadline, for a condition met during the last sleep.
    return hecho();
  }
  template <class T>
  std::vector<T> copia(const std::vector<T>& v) {
    // The list comes in by reference and is copied while the lock is held, so the caller can
    // compare the result while handlers go on adding to the original.
    std::lock_guard lock(mutex);
    return v;
  }

  ServidorDePrueba servidor;
  // Holds an escape and a fragment on purpose: the exchange must receive C/ode1, decoded and
  // without the tail.
  std::string destino = "?code=C%2Fode1#_=_";
  std::string respuestaFicha = "access_token=EAAficha&expires=5183999";
  std::string respuestaMe = R"({"id":"4242","first_name":"Ana"})";
  std::string respuestaDesvinculo = R"({"result":"200"})";
  int amigos = 901;
  // Stops the server before the members are destroyed. The mutex and the lists used by the
  // handlers are declared after servidor, so they would go before it.
  ~VinculoTest() override { servidor.stop(); }

  std::mutex mutex;
  std::vector<std::string> dialogos, codigos, secretos, tokensMe, desvinculos;
  std::vector<std::size_t> lotes;
  // Atomic because the page's handler counts without taking the mutex.
  std::atomic<int> paginasCargadas{0};
  engine::CurlPageFetcher paginas{ui.app().events()};
  engine::SystemLayer capa{ui.app()};
  // Declared last because it is given paginas and a pointer to capa; it is therefore also
  // destroyed before them.
  VinculoFacebook vinculo{context, paginas, &capa};
};

TEST_F(VinculoTest, TheLinkRunsFromTheDialogToTheFriendBatchesAndTheUnlinkBox) {
  int finales = 0;
  ASSERT_EQ(vinculo.nuevo([&] { ++finales; }), Inicio::Abierto);
  EXPECT_TRUE(master.WEBVIEW);
  EXPECT_TRUE(ui.findByName("web-close")) << "the view has a close control";
  // The callback marks the end of the link itself, once the id and name are known. The batches and
  // the unlink box come later and need a wait of their own.
  ASSERT_TRUE(llega([&] { return finales == 1; }));
  EXPECT_FALSE(master.WEBVIEW);
  EXPECT_FALSE(vinculo.webAbierta());
  EXPECT_EQ(paginasCargadas, 0) << "the redirect page is never loaded";
  EXPECT_EQ(copia(dialogos), (std::vector<std::string>{"987654 " + servidor.base() + "home.php " +
                                                       "user_games_activity,friends_games_activity"}));
  EXPECT_EQ(copia(codigos), (std::vector<std::string>{"C/ode1"}));
  EXPECT_EQ(copia(secretos), (std::vector<std::string>{"secreto"}));
  EXPECT_EQ(copia(tokensMe), (std::vector<std::string>{"EAAficha"}));
  EXPECT_EQ(game.access_token, "EAAficha");
  EXPECT_EQ(game.idfacebook, "4242");
  EXPECT_EQ(game.nombre, "Ana");
  // Reads the record back through the tables, so the check covers what was saved and not just the
  // game in memory.
  auto guardado = tables.loadGame(ahora, "es");
  EXPECT_EQ(guardado.game.idfacebook, "4242") << "the record is saved once the id arrives";

  ASSERT_TRUE(llega([&] { return copia(lotes).size() == 2 && ui.findByName("aviso desvinculo"); }));
  auto tamanos = copia(lotes);
  // The two batches may reach the server in either order, so the sizes are sorted before they are
  // compared.
  std::sort(tamanos.begin(), tamanos.end());
  EXPECT_EQ(tamanos, (std::vector<std::size_t>{1, 900}));
  ASSERT_TRUE(game.amigosaexluir);
  // The record keeps the friends of both batches together: 900 + 1.
  EXPECT_EQ(game.amigosaexluir->size(), 901u);
  EXPECT_EQ(copia(desvinculos), (std::vector<std::string>{"4242 jugador01"}));

  // The box in each language; its button alone removes it.
  for (int idioma : {1, 2}) {
    // The box of the first pass has been closed by its button, so a whole second link is run to
    // bring up another one, this time with the language set to 2.
    if (idioma == 2) {
      game.idioma = 2;
      bool otra = false;
      ASSERT_EQ(vinculo.nuevo([&] { otra = true; }), Inicio::Abierto);
      ASSERT_TRUE(llega([&] { return otra && ui.findByName("aviso desvinculo"); }));
    }
    const auto textos = shell::servicios::textosAvisoDesvinculo(idioma);
    auto titulo = std::dynamic_pointer_cast<engine::Text>(ui.findByName("titulo"));
    ASSERT_TRUE(titulo);
    EXPECT_EQ(titulo->text(), textos.titulo);
    EXPECT_TRUE(ui.screenshot(ui.documentsDir() / ("aviso-desvinculo-" + std::to_string(idioma) + ".png")));
    ui.tap(160, 60);  // the dimmed layer takes the touch; the box stays
    EXPECT_TRUE(ui.findByName("aviso desvinculo"));
    auto boton = ui.findText(std::string(textos.boton));
    ASSERT_TRUE(boton);
    auto at = TestApp::read(*boton);
    ui.tap(at.x, at.y);
    // The removal is looked for after two more frames, not straight after the tap.
    ui.frames(2);
    EXPECT_FALSE(ui.findByName("aviso desvinculo"));
  }
}

TEST_F(VinculoTest, ARefusalOrABrokenExchangeEndsTheLinkWithNothingWritten) {
  struct Case {
    const char* what;
    std::string destino, ficha, me;
    bool token;
  };
  // Each row breaks a later step. The refusal ends the link although a good token reply is
  // waiting; the exchange error has no access_token for fichaDe to find; in the last row the token
  // is already stored when me answers without an id, so the token stays and the id remains 0.
  for (const Case& c : {Case{"refused", "?error=access_denied#_=_", "access_token=EAAficha", "{}", false},
                        Case{"exchange error", "?code=X", R"({"error":{"message":"bad"}})", "{}", false},
                        Case{"me fails", "?code=X", "access_token=EAAficha", R"({"error":{}})", true}}) {
    destino = c.destino;
    respuestaFicha = c.ficha;
    respuestaMe = c.me;
    // Puts the record back to unlinked, so that a token found after the row can only come from
    // that row.
    game.access_token.reset();
    game.idfacebook = "0";
    bool terminado = false;
    ASSERT_EQ(vinculo.nuevo([&] { terminado = true; }), Inicio::Abierto) << c.what;
    // A failed link must call its callback too; otherwise a caller would wait for good.
    ASSERT_TRUE(llega([&] { return terminado; })) << c.what;
    EXPECT_FALSE(master.WEBVIEW) << c.what;
    EXPECT_EQ(game.access_token.has_value(), c.token) << c.what;
    EXPECT_EQ(game.idfacebook, "0") << c.what;
  }
  // Gives a batch or an unlink request sent after the end time to show up before the lists are
  // checked for being empty.
  ui.frames(20);
  EXPECT_TRUE(copia(desvinculos).empty());
  EXPECT_TRUE(copia(lotes).empty());
}

TEST_F(VinculoTest, OneLinkAtATimeEveryCallerHearsTheEndAndAGuestStartsNone) {
  int primero = 0, segundo = 0;
  ASSERT_EQ(vinculo.nuevo([&] { ++primero; }), Inicio::Abierto);
  // The second call opens nothing, yet its callback is kept and runs when the link already under
  // way ends.
  EXPECT_EQ(vinculo.nuevo([&] { ++segundo; }), Inicio::EnCurso);
  ASSERT_TRUE(llega([&] { return primero == 1 && segundo == 1; }));
  // Extra frames, so that a second dialog or exchange started late would still be counted.
  ui.frames(10);
  EXPECT_EQ(copia(dialogos).size(), 1u);
  EXPECT_EQ(copia(codigos).size(), 1u);

  // The back key closes the view through its closer: the link ends, nothing is sent.
  destino = "";  // the dialog stays on a page of its own
  bool cerrado = false;
  ASSERT_EQ(vinculo.nuevo([&] { cerrado = true; }), Inicio::Abierto);
  // Set while nuevo opens the view, through the fixture's preparaquitarwebview; without it there
  // would be nothing to call.
  ASSERT_TRUE(master.QW);
  master.QW();
  // No frames run between the closer and this check, so the callback has to be called from within
  // the closer.
  EXPECT_TRUE(cerrado);
  EXPECT_FALSE(master.WEBVIEW);
  EXPECT_FALSE(vinculo.enCurso());

  game.usuario = "invitado";
  bool oido = false;
  // Unlike a call made during another link, a guest's callback is dropped: no link exists whose
  // end it could hear.
  EXPECT_EQ(vinculo.nuevo([&] { oido = true; }), Inicio::Invitado);
  EXPECT_FALSE(master.WEBVIEW);
  ui.frames(10);
  EXPECT_FALSE(oido);
  // Still the one code of the first link.
  EXPECT_EQ(copia(codigos).size(), 1u) << "the closed view sent no code";
}

#ifdef TOVIK_SERVER_BIN
// The local server's stand-in dialog signs its user in at once; the link ends linked.
TEST_F(ServiciosTest, TheLinkAgainstTheLocalServersStandIn) {
  pruebas::ProcesoServidor server;
  engine::HttpClient cliente{ui.app().events()};
  vigilar(cliente);
  // Hides the fixture's context of the same name, so that the link's requests go through cliente;
  // the game, the tables and the rest are still the fixture's.
  shell::AppContext context{ui.app(), master, game, audio, cliente, files, settings, device, secrets, tables};
  settings.server = "http://127.0.0.1:" + std::to_string(server.puerto()) + "/";
  settings.apiAccount = {pruebas::CuentaApiPrueba::usuario, pruebas::CuentaApiPrueba::password};
  settings.facebookAppId = pruebas::CuentaApiPrueba::facebookApp;
  settings.facebookClientSecret = pruebas::CuentaApiPrueba::facebookSecreto;
  game.usuario = "jugador01";
  engine::CurlPageFetcher paginas{ui.app().events()};
  // Runs without a system layer: the link must reach its end even when it is given none.
  VinculoFacebook vinculo(context, paginas, nullptr);
  bool terminado = false;
  ASSERT_EQ(vinculo.nuevo([&] { terminado = true; }), Inicio::Abierto);
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The same waiting as in llega, written out because that helper belongs to VinculoTest and this
  // test stands on ServiciosTest.
  while (!terminado && std::chrono::steady_clock::now() < fin) {
    hasta([&] { return terminado; }, 20);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(terminado);
  ASSERT_TRUE(game.access_token);
  EXPECT_EQ(game.idfacebook, "710000000000001");
  EXPECT_EQ(game.nombre, "Ana");
  // The friends are filled in after the callback has reported the end, hence the second wait.
  ASSERT_TRUE(hasta([&] { return game.amigosaexluir.has_value(); }));
  EXPECT_FALSE(game.amigosaexluir->empty());
}
#endif

}  // namespace
}  // namespace tovik::testing
