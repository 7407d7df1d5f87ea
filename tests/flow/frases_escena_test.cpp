// The quote screens driven headless: the saying shown, where the button leads and what
// the online step sends.
#include "flow/frases/frases.hpp"

#include "flow/rules/frases.hpp"
#include "historia_fixture.hpp"

namespace tovik::testing {
namespace {

// Registers the same scene class under two names, with 1 and 2 as its language. The app id set
// here is the 777 that the tests look for in the path of the app scores request.
class FrasesTest : public EscenasTest {
 protected:
  FrasesTest() {
    real<flow::Frases>("frases1", 1);
    real<flow::Frases>("frases2", 2);
    settings.facebookAppId = "777";
    game.usuario = "ana";
  }
  // The default token is long enough for the app scores request, which needs more than five
  // characters; a test of the short case passes its own.
  void vincular(std::string token = "EAAstandin123") {
    game.idfacebook = "1001";
    game.access_token = std::move(token);
  }
  // Gives a marker text for an object that is missing or is not a Text, so that a comparison fails
  // with a readable message instead of reading through a null pointer.
  std::string textoDe(const std::string& nombre) {
    auto t = std::dynamic_pointer_cast<engine::Text>(buscar(nombre));
    return t ? t->text() : "<none>";
  }
  // The wait is needed because the button does not exist when the scene opens: it is still absent
  // at 400 ms and there by 900 ms.
  void pulsarJugar() {
    ui.advance(1200);
    tocar("play button");
    ui.frames(2);
  }
};

struct Ruta {
  bool pasado;
  int levelcompleto;
  const char* destino;
};

// Level 12 passed goes through CINEMA and 13 straight to 002, while a failure leads to perdio at
// either kind of level, even at 351.
TEST_F(FrasesTest, TheButtonLeadsByOutcomeAndLevel) {
  for (const Ruta c : {Ruta{true, 12, "CINEMA"}, Ruta{true, 13, "002"}, Ruta{false, 12, "perdio"},
                       Ruta{true, 351, "CINEMA"}, Ruta{false, 351, "perdio"}}) {
    SCOPED_TRACE(std::to_string(c.levelcompleto) + (c.pasado ? " passed" : " failed"));
    aperturas.clear();
    game.levelcompleto = c.levelcompleto;
    abrir("frases1", {}, c.pasado, 100);
    pulsarJugar();
    EXPECT_EQ(actual(), c.destino);
    EXPECT_EQ(abierta(c.destino), 1);
    EXPECT_TRUE(argumentos[c.destino].argument.is_null()) << "no scene arguments";
  }
}

// antes is the count before the scene opens, empty for a player who has seen no saying; mostrado
// is the number expected afterwards, counted from 1.
struct Dicho {
  std::optional<int> antes;
  const char* escena;
  int idioma;
  int mostrado;
};

// The scene's name decides the language, not game.idioma: the row with frases2 and idioma 1
// expects the second language. The count goes on from the stored number, so 5 shows 6, and 71
// wraps to 1.
TEST_F(FrasesTest, SayingsCountOnInTheModulesLanguage) {
  for (const Dicho c : {Dicho{std::nullopt, "frases1", 1, 1}, Dicho{71, "frases2", 2, 1}, Dicho{5, "frases2", 1, 6},
                        Dicho{70, "frases1", 2, 71}}) {
    SCOPED_TRACE(c.mostrado);
    game.frase = c.antes;
    game.idioma = c.idioma;
    abrir(c.escena, {}, false, {});
    // Sayings are numbered from 1 and stored from 0, so number 71 is read at index 70.
    const auto& f = flow::frases()[std::size_t(c.mostrado - 1)];
    const int lengua = std::string(c.escena) == "frases2" ? 2 : 1;
    EXPECT_EQ(game.frase, c.mostrado);
    EXPECT_EQ(textoDe("saying"), f.texto(lengua));
    EXPECT_EQ(textoDe("author"), f.autor(lengua));
    pulsarJugar();
  }
}

// Two samples bracket the step. At 400 ms there is no button and the saying is fully transparent;
// at 900 ms the button is visible and the saying opaque.
TEST_F(FrasesTest, TheButtonComesOnlyAfterTheOnlineStep) {
  abrir("frases1", {}, true, 10);
  ui.advance(400);
  EXPECT_FALSE(buscar("play button"));
  EXPECT_DOUBLE_EQ(TestApp::read(*buscar("saying")).alpha, 0);
  ui.advance(500);
  ASSERT_TRUE(buscar("play button"));
  EXPECT_TRUE(visible("play button"));
  EXPECT_NEAR(TestApp::read(*buscar("saying")).alpha, 1, 1e-9);
}

// The four counts are the requests expected on each path: the record upload, the level score, the
// player's Facebook score and the app scores. An empty valor stands for a round that gave no
// number.
struct Envio {
  const char* caso;
  bool enLinea;
  bool vinculado;
  std::string token;
  bool pasado;
  shell::SceneArg valor;
  int subidas, puntajes, facebook, app;
};

// The rows drop one condition at a time. A failure or a missing number loses only the level score,
// a five-character token only the app scores, a missing link all but the record upload, and being
// offline everything.
TEST_F(FrasesTest, TheOnlineStepSendsWhatTheRoundEarned) {
  for (const Envio& c : std::vector<Envio>{
           {"pass, linked", true, true, "EAAstandin123", true, 5000, 1, 1, 1, 1},
           {"failure, linked: no level score", true, true, "EAAstandin123", false, 700, 1, 0, 1, 1},
           {"pass without a number", true, true, "EAAstandin123", true, {}, 1, 0, 1, 1},
           {"short token: no app scores", true, true, "EAA12", true, 5, 1, 1, 1, 0},
           {"not linked", true, false, "", true, 5, 1, 0, 0, 0},
           {"offline", false, true, "EAAstandin123", true, 5, 0, 0, 0, 0}}) {
    SCOPED_TRACE(c.caso);
    // A recorder made anew for each row starts its counts at zero, so late requests of one row
    // cannot be counted in the next.
    ServidorGrabador local;
    settings.server = local.direccion();
    enLinea = c.enLinea;
    // Clears the link left by the row before. The user name must then be set again, as the cache
    // file's name is built from it.
    game = Game{};
    game.usuario = "ana";
    game.levelcompleto = 9;
    game.totalfortuna = 25000;
    if (c.vinculado) vincular(c.token);
    // An earlier row may have written this file, and the check for the cache below would then pass
    // without a new reply.
    files.remove("leaderboardana.json");
    abrir("frases1", {}, c.pasado, c.valor);
    ui.advance(600);
    const int esperados = c.subidas + c.puntajes + c.facebook + c.app;
    // Waits for at least the expected number of requests; the exact counts per path are compared
    // afterwards, so a request too many that has arrived by then fails too. With nothing expected
    // the wait is met at once.
    EXPECT_TRUE(esperar([&] { return int(local.pedidos().size()) >= esperados; }));
    ui.frames(3);
    esperar([&] { return int(local.pedidos().size()) >= esperados; });
    EXPECT_EQ(local.cuantos("/tovik/updatedatos2.php"), c.subidas);
    EXPECT_EQ(local.cuantos("/tovik/nivelesinsertar.php"), c.puntajes);
    EXPECT_EQ(local.cuantos("/facebook/v2.0/me/scores"), c.facebook);
    EXPECT_EQ(local.cuantos("/facebook/v2.0/777/scores"), c.app);
    for (const auto& p : local.pedidos()) {
      if (p.ruta == "/tovik/nivelesinsertar.php") {
        EXPECT_EQ(p.metodo, "POST");
        // The score belongs to one level below the counter: levelcompleto is 9 here, so 8 is sent.
        EXPECT_EQ(p.valor("nivel"), "8") << "the level just passed";
        EXPECT_EQ(p.valor("valor"), c.valor.dump());
        EXPECT_EQ(p.valor("idfacebook"), "1001");
      }
      if (p.ruta == "/facebook/v2.0/me/scores") {
        EXPECT_EQ(p.valor("score"), "25000");
      }
    }
    if (c.app) {
      EXPECT_TRUE(esperar([&] { return tables.loadTable("leaderboardana.json").has_value(); }))
          << "the app scores reply becomes the cache";
    }
    ui.advance(400);
    EXPECT_TRUE(buscar("play button")) << "the button shows whatever was sent";
    pulsarJugar();
  }
}

// The scene is left at 200 ms, before the online step has built the button. The clock then runs
// past the point where that step is due, which separates its two halves: the sending must still
// happen, the building must not.
TEST_F(FrasesTest, LeftBeforeItsOnlineStepTheScreenStillUploadsButBuildsNothing) {
  enLinea = true;
  vincular();
  game.levelcompleto = 9;
  abrir("frases1", {}, true, 400);
  ui.advance(200);
  master.QUITAESCENA("frases1");  // the back key's way out
  master.NUEVAESCENA("menu");
  ui.frames(2);
  ui.advance(600);
  EXPECT_TRUE(esperar([&] { return servidor.cuantos("/tovik/nivelesinsertar.php") == 1; }))
      << "the round's results still reach the servers";
  EXPECT_FALSE(buscar("play button")) << "nothing is built into the left screen";
  EXPECT_EQ(actual(), "menu");
}

}  // namespace
}  // namespace tovik::testing
