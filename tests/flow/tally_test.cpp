// The round-end tally driven headless over a stand-in play scene, on to the quote
// screen, the won screen, the cut-scenes and the lost screen; and its share bar.
#include "flow/tally/efectoscierre.hpp"

#include <algorithm>
#include <fstream>

#include "engine/platform/twitter_client.hpp"
#include "flow/cinema/cinema.hpp"
#include "flow/frases/frases.hpp"
#include "flow/ganado/ganado.hpp"
#include "flow/tally/textos_compartir.hpp"
#include "historia_fixture.hpp"

namespace tovik::testing {
namespace {

// Starts each test from the same player, so the sums in the assertions can be read off the
// constructor: level 7, 1,000 coins and a fortune of 20,000. A test calls finDeRonda with a
// result, moves the virtual clock to a point of the tally, and leaves through jugar.
class TallyTest : public EscenasTest {
 protected:
  TallyTest() {
    real<flow::Frases>("frases1", 1);
    real<flow::Frases>("frases2", 2);
    real<flow::Ganado>("002");
    real<flow::Cinema>("CINEMA");
    context.twitter = &twitter;
    game.usuario = "ana";
    game.lata = 2;  // can 1: no bonus
    game.levelcompleto = 7;
    game.coins = 1000;
    game.totalfortuna = 20000;
  }
  // Runs before the members and the base are destroyed, so the tally is discarded while the
  // scripted Twitter client and master still exist.
  ~TallyTest() override {
    flow::tally::descartar(master);
  }

  // Time-up of a round: the play scene is up and the tally goes over it.
  void finDeRonda(play::ResultadoRonda r) {
    abrir("jugar2");
    // Guards the dereference of master.requerido below. A fatal assertion leaves only this helper;
    // the calling test goes on.
    ASSERT_EQ(actual(), "jugar2");
    // The tally becomes a child of the play scene's own group, so it shares the life of that
    // scene.
    master.requerido->group().insert(flow::tally::efectoscierre(context, r));
  }
  std::string textoDe(const std::string& nombre) {
    auto t = std::dynamic_pointer_cast<engine::Text>(buscar(nombre));
    return t ? t->text() : "<none>";
  }
  void jugar() {
    tocar("tally play");
    ui.frames(2);
  }
  // pasado is the verdict of the play itself and is independent of target, so a case can make the
  // two disagree. combos matters to mode 3 and racha to mode 4.
  static play::ResultadoRonda ronda(std::int64_t billetes, std::int64_t monedas, int modo, std::int64_t target,
                                    bool pasado, int combos = 0, int racha = 0) {
    return {.dineroronda = billetes, .monedasronda = monedas, .losmultiples = combos, .RACHAMASLARGA = racha,
            .textoObjetivo = "GOAL", .modo = modo, .target = target, .pasonivel = pasado};
  }

  engine::ScriptedTwitter twitter;
};

TEST_F(TallyTest, FullPassCreditsAtOnceThenQuoteAndWonScreens) {
  finDeRonda(ronda(6000, 300, 1, 5000, true));
  // Stops 100 ms short of the credit; the next step of 150 ms ends 50 ms past it, so both sides of
  // the moment are seen.
  ui.advance(flow::tally::kCredito - 100);
  EXPECT_EQ(game.levelcompleto, 7) << "nothing credited before the credit time";
  EXPECT_EQ(game.coins, 1000);
  ui.advance(150);
  // Level, hand-over value, bills and coins in one step.
  EXPECT_EQ(game.levelcompleto, 8);
  EXPECT_EQ(game.ValorASubir, 6000);
  EXPECT_EQ(game.totalfortuna, 26000);
  EXPECT_EQ(game.riqueza, 6000);
  EXPECT_EQ(game.coins, 1300);
  EXPECT_EQ(game.record[0], 300);
  EXPECT_EQ(game.record[1], 6000);
  // A copy of the whole record taken right after the credit. Comparing it later catches a change
  // to any compared field, not just the ones named here.
  const Game acreditado = game;
  ui.advance(flow::tally::kBarraFinal - flow::tally::kCredito + 100);
  EXPECT_EQ(textoDe("bar text"), "OBJETIVO ALCANZADO!!!");
  EXPECT_EQ(textoDe("bills balance"), "26,000");
  EXPECT_TRUE(buscar("tip bar")) << "offline: the tip bar";
  EXPECT_TRUE(game == acreditado) << "the rest of the tally changed the record: "
                                  << nlohmann::json::diff(archivoJson(acreditado), archivoJson(game)).dump();
  jugar();
  EXPECT_EQ(actual(), "frases1");
  ui.advance(1200);
  tocar("play button");
  ui.frames(2);
  EXPECT_EQ(actual(), "002");
  // A second credit on the way out would show 32,000 here.
  EXPECT_EQ(game.totalfortuna, 26000) << "credited once";
}

// Mode 2 counts coins, so 2,500 bills do not help against a target of 500: the 120 coins are paid,
// 1,000 + 120, and the fortune stays as it was.
TEST_F(TallyTest, FullFailureCreditsCoinsOnlyAndLeadsToTheLostScreen) {
  finDeRonda(ronda(2500, 120, 2, 500, false));
  ui.advance(flow::tally::kCredito + 50);
  EXPECT_EQ(game.levelcompleto, 7);
  EXPECT_EQ(game.coins, 1120);
  EXPECT_EQ(game.totalfortuna, 20000);
  EXPECT_EQ(game.record[1], 2500) << "the bills record takes the total after a failure too";
  ui.advance(flow::tally::kBarraFallo - flow::tally::kCredito);
  EXPECT_EQ(textoDe("bar text"), "OBJETIVO FRACASADO!!!");
  EXPECT_EQ(textoDe("bills total"), "0") << "drained";
  ASSERT_TRUE(buscar("tip bar"));
  jugar();
  EXPECT_EQ(actual(), "frases1");
  // The quote screen comes first after a failure as well; the lost screen must not have been
  // opened yet.
  EXPECT_EQ(argumentos.count("perdio"), 0u);
  ui.advance(1200);
  tocar("play button");
  ui.frames(2);
  EXPECT_EQ(actual(), "perdio");
}

// One count-goal case: what the play reported, whether the tally should pass it, and the count
// behind the goal.
struct Cuenta {
  const char* caso;
  play::ResultadoRonda r;
  bool pasa;
  shell::SceneArg valor;  // the count, also when it stays under the target
};

// In modes 3 and 4 a pass needs either the play's verdict or a count that reaches the target. 6
// combos against 5 pass although the play said no; 2 against 5 pass because it said yes, and the 2
// is still handed over.
TEST_F(TallyTest, CountGoalsPassInTheTallyAndHandTheCountOver) {
  for (const Cuenta& c : std::vector<Cuenta>{
           {"mode 3 failed by play, reached", ronda(10, 10, 3, 5, false, 6), true, 6},
           {"mode 4 failed by play, reached", ronda(10, 10, 4, 8, false, 0, 9), true, 9},
           {"mode 3 passed by play, under: the count still goes", ronda(10, 10, 3, 5, true, 2), true, 2},
           {"mode 4 under", ronda(10, 10, 4, 8, false, 0, 3), false, 3}}) {
    SCOPED_TRACE(c.caso);
    game.levelcompleto = 7;
    // A marker no case produces, so an untouched value can be told from a written one.
    game.ValorASubir = 77;
    finDeRonda(c.r);
    ui.advance(flow::tally::kBarraFallo + 100);
    EXPECT_EQ(game.levelcompleto, c.pasa ? 8 : 7);
    EXPECT_EQ(game.ValorASubir, c.pasa ? std::optional<std::int64_t>(c.valor.get<std::int64_t>()) : 77)
        << "a failure leaves the stored value";
    jugar();
    EXPECT_EQ(actual(), "frases1");
    EXPECT_EQ(master.requerido ? 1 : 0, 1);
    ui.advance(1200);
    tocar("play button");
    ui.frames(2);
  }
}

// The figures count up in steps, and 25 coins or 29 bills are too few to show before the end: both
// read 0 at 1,000 ms and stand whole at 1,820 ms.
TEST_F(TallyTest, AValueBelowThirtyShowsZeroUntilTheLastTick) {
  finDeRonda(ronda(29, 25, 1, 5000, false));
  ui.advance(1000);
  EXPECT_EQ(textoDe("tally value 1"), "0");
  EXPECT_EQ(textoDe("tally value 5"), "0");
  ui.advance(820);
  EXPECT_EQ(textoDe("tally value 1"), "25");
  EXPECT_EQ(textoDe("tally value 5"), "29");
}

// Holds the level before the pass, the time in ms the cut-scene is given, and the scene expected
// after it.
struct Estatus {
  int antes;
  double espera;
  const char* final;
};

TEST_F(TallyTest, PassIntoAStatusLevelGoesThroughTheCutScene) {
  for (const Estatus c : {Estatus{11, 8200, "002"}, Estatus{350, 45200, "menu"}}) {
    SCOPED_TRACE(c.antes);
    // The first case ends on "002" while the second expects no opening of it, so the openings are
    // forgotten between the two.
    aperturas.clear();
    game.levelcompleto = c.antes;
    finDeRonda(ronda(6000, 300, 1, 5000, true));
    ui.advance(flow::tally::kBarraFinal + 100);
    jugar();
    ui.advance(1200);
    tocar("play button");
    ui.frames(2);
    EXPECT_EQ(actual(), "CINEMA");
    ui.advance(c.espera);
    ui.frames(2);
    EXPECT_EQ(actual(), c.final);
    // Wrapped in a std::string because comparing two char pointers would compare addresses, not
    // names.
    if (std::string(c.final) == "menu") {
      EXPECT_EQ(abierta("002"), 0) << "the ending leads to the menu, not the won screen";
    }
  }
}

// The credit is a single step, so cancelling the timers 100 ms after it can stop only the
// animation: level, fortune and coins are already complete.
TEST_F(TallyTest, LeavingBetweenCreditAndBarKeepsTheWholeCredit) {
  finDeRonda(ronda(6000, 300, 1, 5000, true));
  ui.advance(flow::tally::kCredito + 100);
  const Game acreditado = game;
  // The back key's quit-round overlay cancels every timer here.
  ui.app().tweens().cancelAll();
  ui.advance(3000);
  EXPECT_EQ(game.levelcompleto, 8);
  EXPECT_EQ(game.totalfortuna, 26000) << "a raised level never goes without the round's money";
  EXPECT_EQ(game.coins, 1300);
  EXPECT_TRUE(game == acreditado) << nlohmann::json::diff(archivoJson(acreditado), archivoJson(game)).dump();
}

TEST_F(TallyTest, APlaySceneLeftBeforeTheCreditTimeCreditsNothing) {
  finDeRonda(ronda(6000, 300, 1, 5000, true));
  ui.advance(2000);
  master.QUITAESCENA("jugar2");  // the give-up of the back key, its timers left running
  master.NUEVAESCENA("menu");
  ui.frames(2);
  // Gives the timers left behind time to fire. The credit is still pending when the scene goes,
  // and it must then do nothing.
  ui.advance(6000);
  EXPECT_EQ(game.levelcompleto, 7);
  EXPECT_EQ(game.coins, 1000);
  EXPECT_EQ(game.totalfortuna, 20000);
  EXPECT_EQ(abierta("frases1"), 0);
}

// 2 to 7 select lata1 to lata6 by taking one off. 0 and 8 lie outside that range and fall back to
// the first picture.
TEST_F(TallyTest, TheCanColumnShowsTheSelectedCan) {
  struct Caso {
    int lata;
    const char* imagen;
  };
  // `lata` is the can number + 1.
  for (const Caso c : {Caso{2, "lata1.png"}, Caso{5, "lata4.png"}, Caso{7, "lata6.png"}, Caso{0, "lata1.png"}, Caso{8, "lata1.png"}}) {
    SCOPED_TRACE(c.lata);
    game.lata = c.lata;
    // 600 bills against 5,000 fail, so the level stays at 7 from one can to the next.
    finDeRonda(ronda(600, 300, 1, 5000, false));
    auto columna = std::dynamic_pointer_cast<engine::Image>(buscar("column 3"));
    ASSERT_TRUE(columna);
    EXPECT_EQ(columna->path(), c.imagen);
    ui.advance(flow::tally::kBarraFallo + 100);
    jugar();
  }
}

TEST_F(TallyTest, ColumnFlashesBadgeFlashesAndSparklesComeAndGo) {
  // Leaves out objects already marked as removed, which the search could still return.
  auto vivos = [&](const std::string& nombre) {
    return ui.display().findAll([&](const engine::DisplayObject& o) { return o.name == nombre && !o.removed(); });
  };
  game.record = {0, 0, 0, 0};  // every total beats its record
  finDeRonda(ronda(6000, 300, 1, 5000, true));
  ui.advance(100);
  ASSERT_EQ(vivos("column flash").size(), 4u) << "one per column";
  EXPECT_GT(vivos("column flash").front()->alpha, 0.9) << "the first column's is lit";
  EXPECT_LT(vivos("column flash").back()->alpha, 0.1) << "the last column's waits for it";
  ui.advance(1500);
  EXPECT_TRUE(vivos("column flash").empty()) << "each fades and goes";
  EXPECT_FALSE(vivos("tally sparkle").empty()) << "sparkles from 1,300 ms";
  for (const auto& b : vivos("tally sparkle")) EXPECT_LE(b->xScale, 0.25 + 1e-9);
  EXPECT_TRUE(vivos("badge flash").empty());
  // The flash is too short to hit with one big jump, so the clock moves in 20 ms steps until it
  // shows, for at most 3,000 ms.
  for (int i = 0; i < 150 && vivos("badge flash").empty(); ++i) ui.advance(20);
  ASSERT_FALSE(vivos("badge flash").empty()) << "a badge lands under a flash";
  ui.advance(300);
  EXPECT_TRUE(vivos("badge flash").empty()) << "the flash is brief";
  ui.advance(flow::tally::kBarraFinal);
  // Sparkles keep coming while the bar is up and each lives 1.5 s, so the number must settle
  // between 2 and 5. Sparkles that were never removed would push it past the upper bound.
  const auto brillos = vivos("tally sparkle").size();
  EXPECT_GE(brillos, 2u);
  EXPECT_LE(brillos, 5u) << "each sparkle goes after its 1.5 s";
  jugar();
  EXPECT_TRUE(vivos("tally sparkle").empty());
}

TEST_F(TallyTest, SoundsOnlyWithEffectsOn) {
  for (const char* f : {"FX14 - Recuento Final (Disparos 2).mp3", "FX4 - Compra Propiedad.mp3",
                        "FX14 - Recuento Finale Conteo Billetes.mp3"}) {
    sonido(std::string("toviksounds/") + f);
  }
  for (int efectos : {1, 0}) {
    SCOPED_TRACE(efectos);
    // The second pass, with effects off, must not find the calls recorded by the first.
    audio.clearCalls();
    game.efectos = efectos;
    finDeRonda(ronda(6000, 300, 1, 5000, true));
    ui.advance(flow::tally::kBarraFinal + 100);
    const auto s = sonidos();
    auto tocado = [&](const std::string& linea) { return std::find(s.begin(), s.end(), linea) != s.end(); };
    EXPECT_EQ(tocado("28 toviksounds/FX14 - Recuento Final (Disparos 2).mp3"), efectos == 1);
    EXPECT_EQ(tocado("4 toviksounds/FX4 - Compra Propiedad.mp3"), efectos == 1);
    bool cargo = false;
    // Looks at the loads as well as the sounds played: with effects off the FX14 files must not
    // even be read.
    for (const auto& c : audio.calls()) cargo |= c.action == "load" && c.file.find("FX14") != std::string::npos;
    EXPECT_EQ(cargo, efectos == 1) << "nothing is loaded with effects off";
    jugar();
  }
}

// Adds what the share bar needs: a connection and a linked Facebook player. Passing level 11 with
// 5,000 bills gives the two numbers in the share texts, the level just finished and 20,000 + 5,000
// = 25,000.
class TallyCompartirTest : public TallyTest {
 protected:
  TallyCompartirTest() {
    enLinea = true;
    game.access_token = "EAAstandin123";
    game.idfacebook = "1001";
    game.levelcompleto = 11;
  }
  void alaBarra() {
    finDeRonda(ronda(5000, 300, 1, 5000, true));
    ui.advance(flow::tally::kBarraFinal + 100);
    ASSERT_TRUE(buscar("share bar"));
  }
  void pulsar(const std::string& nombre) {
    tocar(nombre);
    ui.frames(1);
  }
};

TEST_F(TallyCompartirTest, NoReturnsExactlyToTheInvitation) {
  alaBarra();
  pulsar("fb logo");
  EXPECT_EQ(textoDe("share text"), flow::compartir::kPreguntaFacebook(1));
  EXPECT_EQ(textoDe("share preview"), flow::compartir::vistaFacebook(11, 25000, 1));
  EXPECT_FALSE(visible("tally play"));
  // Touching the other logo swaps one question for the other without going through No, so the
  // Facebook buttons have to disappear.
  pulsar("tw logo");
  EXPECT_EQ(textoDe("share preview"), flow::compartir::vistaTwitter(11, 25000, 1, settings.twitterHandle));
  EXPECT_FALSE(visible("fb confirm"));
  pulsar("tw confirm no");
  EXPECT_EQ(textoDe("share text"), flow::compartir::kInvitacion(1));
  EXPECT_EQ(textoDe("share preview"), "");
  EXPECT_TRUE(visible("tally play"));
  jugar();
  EXPECT_EQ(actual(), "frases1");
}

// One server answer to the post: its status and body, whether it earns the reward, and the words
// the bar then shows.
struct Posteo {
  const char* caso;
  int status;
  std::string cuerpo;
  bool paga;
  const char* texto;
};

TEST_F(TallyCompartirTest, TheFacebookPostPaysOnlyA2xxWithAnId) {
  for (const Posteo& c : std::vector<Posteo>{
           {"posted", 200, R"({"id":"1001_7"})", true, "POSTEO REALIZADO!"},
           {"error body", 400, R"({"error":{"message":"(#100) Missing message"}})", false, "ERROR"},
           {"2xx without an id", 200, R"({"success":true})", false, "ERROR"},
           {"not JSON", 200, "<html>", false, "ERROR"}}) {
    SCOPED_TRACE(c.caso);
    servidor.responder("/facebook/v2.0/me/feed", c.cuerpo, c.status);
    // Each round of the loop passes a level and adds to the fortune. Setting the start values
    // again keeps the message the same for all four posts: level 11, 25,000.
    game.coins = 1000;
    game.totalfortuna = 20000;
    game.levelcompleto = 11;
    alaBarra();
    // Read after the tally has paid its own 300 coins, so the difference is the share reward
    // alone.
    const auto antes = game.coins;
    pulsar("fb logo");
    pulsar("fb confirm yes");
    ASSERT_TRUE(esperar([&] { return textoDe("share text") == c.texto; })) << textoDe("share text");
    EXPECT_EQ(game.coins, antes + (c.paga ? 100 : 0));
    EXPECT_EQ(bool(buscar("fb logo")), !c.paga) << "the logos stay for another try after an error";
    EXPECT_TRUE(visible("tally play"));
    jugar();
  }
  // Without this flag the checks in the loop would also succeed if no post had reached the server.
  bool vistoMensaje = false;
  for (const auto& p : servidor.pedidos()) {
    if (p.ruta != "/facebook/v2.0/me/feed") continue;
    EXPECT_EQ(p.metodo, "POST");
    EXPECT_EQ(p.valor("message"), flow::compartir::posteoFacebook(11, 25000, 1, settings.twitterHandle));
    vistoMensaje = true;
  }
  EXPECT_TRUE(vistoMensaje);
}

TEST_F(TallyCompartirTest, ATweetCarriesTheTallyAsAJpegAndPaysOnce) {
  alaBarra();
  pulsar("tw logo");
  pulsar("tw confirm yes");
  ASSERT_EQ(twitter.tweets().size(), 1u);
  const auto& t = twitter.tweets()[0];
  EXPECT_EQ(t.message, flow::compartir::tweet(11, 25000, 1, settings.twitterHandle));
  EXPECT_NE(t.message.find("$25000"), std::string::npos);
  EXPECT_EQ(t.image.filename(), "tovikshare.jpg");
  std::ifstream f(t.image, std::ios::binary);
  // Starts as zeros so that a file which cannot be read fails the comparison.
  unsigned char cabecera[2] = {0, 0};
  f.read(reinterpret_cast<char*>(cabecera), 2);
  EXPECT_EQ(cabecera[0], 0xFF);
  EXPECT_EQ(cabecera[1], 0xD8) << "a JPEG written before the tweet";
  const auto antes = game.coins;
  // The scripted client keeps the callback, and the test plays the part of Twitter by calling it.
  // The second call further down stands for a confirmation that arrives twice.
  twitter.tweets()[0].onPosted();
  EXPECT_EQ(game.coins, antes + 100);
  EXPECT_EQ(textoDe("share text"), "TWITTEADO CORRECTAMENTE!");
  const Game pagado = game;
  twitter.tweets()[0].onPosted();
  EXPECT_TRUE(game == pagado) << "once per tally: "
                              << nlohmann::json::diff(archivoJson(pagado), archivoJson(game)).dump();
}

// The reward is one per tally: a tweet still out when the post is confirmed pays nothing
// more when it lands, and the bar keeps the first success's words.
TEST_F(TallyCompartirTest, APostAndATweetInOneTallyPayOnce) {
  servidor.responder("/facebook/v2.0/me/feed", R"({"id":"1001_8"})");
  alaBarra();
  const auto antes = game.coins;
  pulsar("tw logo");
  pulsar("tw confirm yes");
  ASSERT_EQ(twitter.tweets().size(), 1u);
  EXPECT_EQ(game.coins, antes) << "nothing before the tweet is confirmed";
  pulsar("fb logo");
  pulsar("fb confirm yes");
  ASSERT_TRUE(esperar([&] { return textoDe("share text") == "POSTEO REALIZADO!"; })) << textoDe("share text");
  // One request for one confirmation; the reward then has to come from this post, as the tweet is
  // still unconfirmed.
  EXPECT_EQ(servidor.cuantos("/facebook/v2.0/me/feed"), 1);
  EXPECT_EQ(game.coins, antes + 100);
  const Game pagado = game;
  twitter.tweets()[0].onPosted();
  EXPECT_TRUE(game == pagado) << "the tweet paid again: "
                              << nlohmann::json::diff(archivoJson(pagado), archivoJson(game)).dump();
  EXPECT_EQ(textoDe("share text"), "POSTEO REALIZADO!");
  jugar();
  EXPECT_EQ(actual(), "frases1");
  EXPECT_EQ(game.coins, antes + 100);
}

TEST_F(TallyCompartirTest, ATweetThatLandsAfterLeavingStillPaysOnce) {
  alaBarra();
  pulsar("tw logo");
  pulsar("tw confirm yes");
  ASSERT_EQ(twitter.tweets().size(), 1u);
  // The tally's objects are left behind before the confirmation arrives, so the reward cannot
  // depend on them.
  jugar();
  EXPECT_EQ(actual(), "frases1");
  const auto antes = game.coins;
  twitter.tweets()[0].onPosted();
  EXPECT_EQ(game.coins, antes + 100);
}

TEST_F(TallyCompartirTest, NoShareAfterAFailureOrOffline) {
  struct Caso {
    bool enLinea;
    bool pasado;
  };
  // Sharing needs both a pass and a connection. Each case takes away one of them, and the tip bar
  // stands in its place.
  for (const Caso c : {Caso{true, false}, Caso{false, true}}) {
    enLinea = c.enLinea;
    finDeRonda(ronda(5000, 300, 1, c.pasado ? 5000 : 9000, c.pasado));
    ui.advance(flow::tally::kBarraFallo + 100);
    EXPECT_TRUE(buscar("tip bar"));
    EXPECT_FALSE(buscar("share bar"));
    jugar();
  }
}

}  // namespace
}  // namespace tovik::testing
