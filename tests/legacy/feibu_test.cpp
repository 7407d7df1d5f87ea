// The Facebook friends cache: the registration batches, the fortunes requests and the
// ranking as rules; then the session on the scripted plug-in against a recording server,
// the questions it answers, its overlay, and its database closed once per loading.
#include <gtest/gtest.h>

#include <algorithm>

#include "legacy/feibu/feibu.hpp"
#include "legacy/rules/amigosfb.hpp"
#include "legados_fixture.hpp"

namespace tovik::testing {
namespace {

namespace af = legacy::amigosfb;
using Kind = engine::FacebookEvent::Kind;

// Friends are numbered from 1, so k is both the id and the argument of the predicate; the
// predicate's answer goes into the third member, which says whether that friend plays.
std::vector<af::Amigo> lista(int n, const std::function<bool(int)>& juega) {
  std::vector<af::Amigo> out;
  for (int k = 1; k <= n; ++k) out.push_back({std::to_string(k), "A", juega(k)});
  return out;
}
// Sizes are read by counting commas: an id is followed by its own comma, the last one too, so
// "1,2," counts as 2 and an empty batch as 0.
std::vector<std::size_t> tamanos(const std::vector<std::string>& lotes) {
  std::vector<std::size_t> out;
  for (const auto& l : lotes) out.push_back(std::size_t(std::count(l.begin(), l.end(), ',')));
  return out;
}

// lotesInscripcion takes the whole list and a flag: true collects the friends who play, false the
// others. The two calls over one list must together cover it.
TEST(AmigosFbLotes, RegistrationBatchesOf900AndTheLastSentEvenEmpty) {
  struct Caso {
    const char* nombre;
    int n;
    std::function<bool(int)> juega;
    std::vector<std::size_t> juegan, otros;
  };
  // A batch is closed at 900 ids only when the list goes on after it. Exactly 900 players give
  // {900}, but one more friend who does not play gives {900, 0}, because the last batch is still
  // sent, though empty. Every other friend of 2,000 gives 1,000 on each side, so 900 and 100 in
  // both columns.
  const Caso casos[] = {
      {"1,950 all playing", 1950, [](int) { return true; }, {900, 900, 150}, {0}},
      {"none playing", 5, [](int) { return false; }, {0}, {5}},
      {"exactly 900 playing", 900, [](int) { return true; }, {900}, {0}},
      {"900 playing then one not", 901, [](int k) { return k <= 900; }, {900, 0}, {1}},
      {"every other of 2,000", 2000, [](int k) { return k % 2 == 0; }, {900, 100}, {900, 100}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto l = lista(c.n, c.juega);
    EXPECT_EQ(tamanos(af::lotesInscripcion(l, true)), c.juegan);
    EXPECT_EQ(tamanos(af::lotesInscripcion(l, false)), c.otros);
  }
  // An empty list gives no batch at all, which differs from a list with friends but no match: that
  // one gives a single empty batch.
  EXPECT_TRUE(af::lotesInscripcion({}, true).empty());
  EXPECT_EQ(af::lotesInscripcion(lista(2, [](int) { return true; }), true), (std::vector<std::string>{"1,2,"}));
}

// One id over the limit of 1,000 forces a second request. Its desde is 1000 because the index
// counts over all ids and does not start again at 0 for each request.
TEST(AmigosFbLotes, FortunesAskedForAThousandIdsARequestCountedOverAll) {
  std::vector<std::string> ids;
  for (int k = 0; k < 1001; ++k) ids.push_back(std::to_string(k));
  auto lotes = af::lotesFortunas(ids);
  ASSERT_EQ(lotes.size(), 2u);
  EXPECT_EQ(lotes[0].desde, 0u);
  EXPECT_EQ(lotes[0].ids.size(), 1000u);
  EXPECT_EQ(lotes[1].desde, 1000u);
  EXPECT_EQ(lotes[1].ids, (std::vector<std::string>{"1000"}));
  // With exactly 1,000 ids there is one request and no empty one after it.
  ids.pop_back();
  EXPECT_EQ(af::lotesFortunas(ids).size(), 1u);
  EXPECT_TRUE(af::lotesFortunas({}).empty());
}

TEST(AmigosFbRanking, TheTenthIsThePlayerOnlyWhenMoreThanTenAreRicher) {
  // Row k has a fortune of 1000 - 10k, so the rows arrive already in descending order. Their place
  // is left at 0, which shows that ranking() fills it in.
  auto filas = [](int n) {
    std::vector<af::Puesto> out;
    for (int k = 0; k < n; ++k) out.push_back({"F" + std::to_string(k), 1000 - k * 10, std::to_string(k), 0});
    return out;
  };
  // The id "900" lies outside the row ids, which end at 14 here, so finding it in the tenth entry
  // can only mean the player.
  const af::Puesto yo{"Yo", 0, "900", 0};
  struct Caso {
    int filas;
    std::int64_t fortuna;  // the player's
    std::size_t entradas;
    std::int64_t posDecima;
    bool decimaEsElJugador;
  };
  // The place given to the player is the number of richer friends, not that number plus one. A
  // fortune of 885 has rows 0 to 11 above it (1000 to 890), so the tenth entry becomes the
  // player's with place 12. With 905 only ten are richer and the tenth friend stays. With six rows
  // the player is not added, even at -1.
  const Caso casos[] = {
      {15, 1000 - 12 * 10 + 5, 10, 12, true},   // 12 richer
      {15, 1000 - 10 * 10 + 5, 10, 10, false},  // 10 richer
      {15, 1000 - 10 * 10, 10, 10, false},      // an equal fortune is not richer
      {6, -1, 6, 0, false},                      // all six richer
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.filas);
    auto r = af::ranking(filas(c.filas), c.fortuna, {yo.nombre, c.fortuna, yo.idfacebook, 0});
    ASSERT_EQ(r.size(), c.entradas);
    // The last entry is left out of this check, since its place may be the player's and jump from
    // 9 to 12.
    for (std::size_t i = 0; i + 1 < r.size(); ++i) EXPECT_EQ(r[i].pos, std::int64_t(i) + 1);
    if (c.entradas == 10) {
      EXPECT_EQ(r[9].pos, c.posDecima);
      EXPECT_EQ(r[9].idfacebook == "900", c.decimaEsElJugador);
    }
  }
}

class FeibuTest : public LegadosTest {
 protected:
  // These are the default answers for a normal session: the player is known to Graph as Ana and
  // the unlink question gets "403", which raises no warning. A test that needs another answer
  // scripts the same path again, before the session asks for it.
  FeibuTest() {
    servidor.responder("/facebook/me", R"({"id":"100000000000001","first_name":"Ana"})");
    servidor.responder("/tovik/desvinculafb.php", R"({"result":"403"})");
    servidor.responder("/tovik/marcarinvitacion.php", R"({"result":"200","marcadas":1})");
  }
  // Loads the cache and runs its session up to the friends list.
  legacy::Feibu& conAmigos(const nlohmann::json& lista) {
    legacy::Feibu& f = modulos.feibu();
    f.nuevo();
    // Both counters are taken before the log-in because a test may run several sessions. Comparing
    // with a fixed number would let the wait end on the requests of an earlier session.
    const std::size_t pedidas = facebook.requests.size();
    const int desvinculos = servidor.cuantos("/tovik/desvinculafb.php");
    facebook.emit({.kind = Kind::Session, .phase = "login", .token = "EAAx"});
    // The friends list is handed over only after the friends request was made, the unlink question
    // reached the server and no HTTP call is pending. The tests can then rely on the state those
    // answers leave.
    EXPECT_TRUE(esperar([&] {
      return facebook.requests.size() > pedidas && servidor.cuantos("/tovik/desvinculafb.php") > desvinculos &&
             http.pendingCount() == 0;
    }));
    // This event completes the session: the friends are stored and amigos(false) turns true.
    facebook.emit({.kind = Kind::Request, .response = lista.dump(), .path = "me/friends"});
    return f;
  }
};

TEST_F(FeibuTest, TheSessionTakesThePlayerMarksTheInvitationStoresAndRegistersTheFriends) {
  LogCapture registro;
  // With "0" as the starting id, the id checked further down can only have come from the answer to
  // /facebook/me.
  game.idfacebook = "0";
  legacy::Feibu& f = modulos.feibu();
  // The first call starts the session and returns no value; a call while it is already started
  // returns true and makes no second log-in or overlay.
  EXPECT_FALSE(f.nuevo().has_value());
  ASSERT_TRUE(ui.findText("Espera...!")) << "the waiting overlay";
  ASSERT_EQ(facebook.logins.size(), 1u);
  EXPECT_EQ(facebook.logins[0].appId, "1234567890123");
  EXPECT_TRUE(facebook.logins[0].permissions.empty());
  EXPECT_EQ(f.nuevo(), std::optional<bool>(true)) << "a second call changes nothing";
  EXPECT_TRUE(ui.findText("Espera...!"));

  facebook.emit({.kind = Kind::Session, .phase = "login", .token = "EAAx"});
  auto marcas = pedidosA("/tovik/marcarinvitacion.php", 1);
  ASSERT_EQ(marcas.size(), 1u);
  EXPECT_EQ(marcas[0].metodo, "POST");
  EXPECT_EQ(marcas[0].valor("recibio"), "100000000000001");
  EXPECT_EQ(game.idfacebook, "100000000000001");
  EXPECT_EQ(game.nombre, "Ana");
  auto desvincula = pedidosA("/tovik/desvinculafb.php", 1);
  ASSERT_EQ(desvincula.size(), 1u);
  EXPECT_EQ(desvincula[0].valor("jugador"), "jugadorprueba1");
  ASSERT_EQ(facebook.requests.size(), 1u);
  EXPECT_EQ(facebook.requests[0].path, "me/friends");
  EXPECT_EQ(facebook.requests[0].params.at("fields"), "installed,id,first_name");
  // The log-in, the player's record and the invitation are done by now, but readiness depends on
  // the friends list alone.
  EXPECT_FALSE(f.amigos(false)) << "not ready before the friends list";

  facebook.emit({.kind = Kind::Request, .response = amigos(1950, [](int) { return true; }).dump(),
                 .path = "me/friends"});
  EXPECT_FALSE(ui.findText("Espera...!"));
  // The batches are read from the log, so the capture has to exist before the friends list is
  // emitted.
  auto lotes = enviados(registro, "tovik/inscribiramigos.php");
  std::vector<std::size_t> tam;
  for (const auto& q : lotes) {
    EXPECT_NE(q.find("&jugador=100000000000001&amigos="), std::string::npos);
    tam.push_back(comas(q));
  }
  // All 1,950 friends play: 900 + 900 + 150 for the players, then the single empty batch for those
  // who do not.
  EXPECT_EQ(tam, (std::vector<std::size_t>{900, 900, 150, 0})) << "three batches of players, one empty of the others";

  EXPECT_TRUE(f.amigos(false));
  auto juegan = f.AMIGOSJUEGAN();
  ASSERT_TRUE(juegan);
  // The string stops at 999 ids although 1,950 friends play. The id is 15 digits long, so the 16
  // characters compared next are the first id with its comma.
  EXPECT_EQ(std::count(juegan->begin(), juegan->end(), ','), 999);
  EXPECT_EQ(juegan->substr(0, 16), "200000000000001,");
  EXPECT_EQ(f.posiblesinvitaciones()->size(), 0u);
}

TEST_F(FeibuTest, FortunesInAThousandIdsARequestThenTheRankingWithThePlayersPlace) {
  // The two sizes lie on either side of the request limit: 1,000 friends fit in one request, 1,001
  // need a second that holds a single id.
  for (int n : {1000, 1001}) {
    SCOPED_TRACE(n);
    modulos.recargaFeibu();
    legacy::Feibu& f = conAmigos(amigos(n, [](int) { return true; }));
    // The capture starts after the session is up, so only what actualizafortunas() sends is looked
    // at.
    LogCapture registro;
    f.actualizafortunas();
    auto pedidos = enviados(registro, "tovik/datosamigos.php");
    ASSERT_EQ(pedidos.size(), n == 1000 ? 1u : 2u);
    EXPECT_EQ(pedidos[0].rfind("usuario=tovikapp&password=***&jugador=123&am[0]=200000000000001&", 0), 0u);
    EXPECT_EQ(cuentaClaves(pedidos[0], "am["), 1000u);
    EXPECT_NE(pedidos[0].find("&am[999]=200000000001000"), std::string::npos);
    if (n == 1001) {
      EXPECT_EQ(cuentaClaves(pedidos[1], "am["), 1u);
      // The index goes on at am[1000] in the second request; starting again at am[0] would break
      // the count over all friends.
      EXPECT_NE(pedidos[1].find("&jugador=123&am[1000]=200000000001001"), std::string::npos) << pedidos[1];
    }
    // No answer may still be on its way when the next turn reloads the module.
    ASSERT_TRUE(esperar([&] { return http.pendingCount() == 0; }));
  }

  // 15 friends, 12 of them richer than the player.
  modulos.recargaFeibu();
  nlohmann::json filas = nlohmann::json::array();
  // Friend k gets 2000 - 100k, from 1900 down to 500. The ids and fortunes are sent as strings,
  // and the module has to turn the fortunes into numbers before it can rank them.
  for (int k = 1; k <= 15; ++k)
    filas.push_back({{"idfacebook", std::to_string(300000000000000LL + k)}, {"fortuna", std::to_string(2000 - k * 100)}});
  servidor.responder("/tovik/datosamigos.php", filas.dump());
  nlohmann::json quince = {{"data", nlohmann::json::array()}};
  for (int k = 1; k <= 15; ++k)
    quince["data"].push_back({{"id", std::to_string(300000000000000LL + k)}, {"first_name", "F" + std::to_string(k)},
                              {"installed", true}});
  legacy::Feibu& f = conAmigos(quince);
  // Friend 12 has 800 and friend 13 has 700, so 750 leaves twelve richer. That is more than ten,
  // so the tenth entry becomes the player's, with place 12.
  game.totalfortuna = 750;  // F1..F12 have 1900 .. 800
  f.actualizafortunas();
  // A ranking may already be there before the fortunes arrive, so the wait is for the first served
  // figure, 1900, and not just for a filled list.
  ASSERT_TRUE(esperar([&] {
    auto r = f.leaderboard();
    return r && !r->empty() && (*r)[0].fortuna == 1900;
  }));
  auto r = *f.leaderboard();
  ASSERT_EQ(r.size(), 10u);
  EXPECT_EQ(r[0].nombre, "F1");
  EXPECT_EQ(r[8].nombre, "F9");
  EXPECT_EQ(r[9].nombre, "Ana") << "the player, named by Graph";
  EXPECT_EQ(r[9].fortuna, 750);
  EXPECT_EQ(r[9].pos, 12);
}

TEST_F(FeibuTest, SentFriesPlayStateAndInvitationsMarkTheirRows) {
  // Friends 1 and 2 play, 3 and 4 do not. Only those who play can be asked for fries, and only the
  // others can be invited.
  legacy::Feibu& f = conAmigos(amigos(4, [](int k) { return k <= 2; }));
  auto sin = f.sinpedirpapas();
  ASSERT_TRUE(sin);
  EXPECT_FALSE(sin->aborta);
  EXPECT_EQ(sin->amigos.size(), 2u);
  const std::string uno = "200000000000001";
  struct Caso {
    nlohmann::json enviado;
    std::size_t quedan;  // friends not sent fries afterwards
  };
  // The cases run in order on one row and each starts from what the last one left. True marks
  // friend 1 as sent, so only friend 2 remains. Null and false leave that mark alone. The text
  // "tr" takes it away, which brings the count back to 2, and the final true sets it again.
  const Caso casos[] = {{true, 1}, {nlohmann::json(), 1}, {false, 1}, {"tr", 2}, {true, 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.enviado.dump());
    f.actualizamandeinstalled(2, uno, c.enviado);
    EXPECT_EQ(f.sinpedirpapas()->amigos.size(), c.quedan);
  }
  EXPECT_EQ(f.posiblesinvitaciones()->size(), 2u);
  // An invited friend leaves the invitable list but does not become a player: the count of ids
  // further down stays at three, not four.
  f.INVITACIONHECHA({"200000000000003"});
  EXPECT_EQ(f.posiblesinvitaciones()->size(), 1u);
  // With 0 as first argument and no sent value, friend 4 moves from the invitable friends to those
  // who play, so AMIGOSJUEGAN then holds 1, 2 and 4.
  f.actualizamandeinstalled(0, "200000000000004", nlohmann::json());
  EXPECT_TRUE(f.posiblesinvitaciones()->empty());
  const std::string juegan = *f.AMIGOSJUEGAN();
  EXPECT_EQ(std::count(juegan.begin(), juegan.end(), ','), 3);
  EXPECT_EQ(f.hayamigos(), std::optional<bool>(true));
}

TEST_F(FeibuTest, AFailedOrCancelledLogInKeepsTheFacebookLinkAndClosesTheOverlayOnce) {
  struct Caso {
    engine::FacebookEvent evento;
    std::string idfacebook;
  };
  // An error and a cancel both leave the stored Facebook id as it was. Only a logout resets it to
  // "0".
  const Caso casos[] = {{{.kind = Kind::Session, .phase = "login", .isError = true}, "100000000000001"},
                        {{.kind = Kind::Session, .phase = "loginCancelled"}, "100000000000001"},
                        {{.kind = Kind::Session, .phase = "logout"}, "0"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.evento.phase);
    game.idfacebook = "100000000000001";
    // A reload gives each case a session that has not started; on a started one nuevo() would
    // change nothing and no overlay would come.
    legacy::Feibu& f = modulos.recargaFeibu();
    f.nuevo();
    ASSERT_TRUE(ui.findText("Espera...!"));
    facebook.emit(c.evento);
    EXPECT_FALSE(ui.findText("Espera...!"));
    EXPECT_EQ(game.idfacebook, c.idfacebook);
    EXPECT_FALSE(f.conectado());
    facebook.emit(c.evento);  // closing again changes nothing
    // None of the three endings may go on to the friends request or to the player's record.
    EXPECT_TRUE(facebook.requests.empty());
    EXPECT_EQ(servidor.cuantos("/facebook/me"), 0);
  }
  // remueve takes the overlay away as well.
  legacy::Feibu& f = modulos.recargaFeibu();
  f.nuevo();
  f.remueve();
  EXPECT_FALSE(ui.findText("Espera...!"));
}

TEST_F(FeibuTest, AServerThatFailsMakesTheFriesListAbortAndAnUnlinkShowsTheWarningForTheRun) {
  // The failing invitation mark sets the server failure, and the "200" to the unlink question is
  // the answer that raises the warning.
  servidor.responder("/tovik/marcarinvitacion.php", R"({"error":"busy"})", 503);
  servidor.responder("/tovik/desvinculafb.php", R"({"result":"200"})");
  legacy::Feibu& f = modulos.feibu();
  f.nuevo();
  facebook.emit({.kind = Kind::Session, .phase = "login", .token = "EAAx"});
  ASSERT_TRUE(esperar([&] { return servidor.cuantos("/tovik/desvinculafb.php") == 1 && http.pendingCount() == 0; }));
  auto sin = f.sinpedirpapas();
  ASSERT_TRUE(sin);
  // Both conditions are needed for the abort: the friends list has not arrived and a request
  // failed. hayamigos() has no value at this stage, which is not the same as false.
  EXPECT_TRUE(sin->aborta) << "not ready and the server failed";
  EXPECT_FALSE(f.hayamigos().has_value());
  // The warning is checked once the friends list has arrived; a failed invitation mark does not
  // keep the session from finishing.
  facebook.emit({.kind = Kind::Request, .response = amigos(2, [](int) { return true; }).dump(), .path = "me/friends"});
  EXPECT_TRUE(ui.findText("AVISO!"));
  captura("feibu-aviso");
  tocar(ui.findByName("entendido"));
  EXPECT_FALSE(ui.findText("AVISO!"));

  // The unlink flag outlives the reload; the other flags start afresh.
  servidor.responder("/tovik/marcarinvitacion.php", R"({"result":"200"})");
  // The server now answers "403", which raises no warning of its own, so the one seen after the
  // reload must come from the flag kept from the first session.
  servidor.responder("/tovik/desvinculafb.php", R"({"result":"403"})");
  legacy::Feibu& otro = conAmigos(amigos(2, [](int) { return true; }));
  (void)otro;
  modulos.recargaFeibu();
  legacy::Feibu& g = conAmigos(amigos(2, [](int) { return true; }));
  EXPECT_TRUE(ui.findText("AVISO!"));
  EXPECT_FALSE(g.sinpedirpapas()->aborta);
}

TEST_F(FeibuTest, TheWaitingOverlayInBothLanguagesHoldsEveryTouch) {
  int toques = 0;
  // This probe covers the whole 320 by 480 screen on the dialog layer. It is added before the
  // overlay, so the overlay lies above it and must take the touches first.
  auto sonda = ui.display().newRect(*dialogLayer, 160, 240, 320, 480);
  sonda->addTouchListener([&](const engine::TouchEvent& e) {
    // Only the release is counted, so one tap adds exactly 1 and not one for each phase.
    toques += e.phase == engine::TouchPhase::Ended;
    return true;
  });
  for (int idioma : {1, 2}) {
    game.idioma = idioma;
    modulos.recargaFeibu().nuevo();
    ASSERT_TRUE(ui.findText(idioma == 1 ? "Espera...!" : "Wait...!"));
    EXPECT_TRUE(ui.findText(idioma == 1 ? std::string(legacy::amigosfb::kEsperaTexto(1))
                                        : std::string(legacy::amigosfb::kEsperaTexto(2))));
    captura("feibu-espera-" + std::to_string(idioma));
    ui.tap(160, 240);
    EXPECT_EQ(toques, 0);
  }
  modulos.feibu().remueve();
  // The same tap now reaches the probe. Without this check, a probe that never receives touches
  // would let the zeros above pass.
  ui.tap(160, 240);
  EXPECT_EQ(toques, 1);
}

TEST_F(FeibuTest, TheReloadFlagOpensTheLevelCardAgainOnceTheFriendsAreIn) {
  master.NUEVAESCENA("transjugar", "fade");
  ui.frames(2);
  // The count is taken after the first card is built, so that building is not mistaken for the
  // reopening.
  const auto antes = log.built.size();
  legacy::Feibu& f = modulos.feibu();
  // nuevo() is not called in this test: amigos(true) answers false, and the log-in event that
  // follows still leads to the friends request.
  EXPECT_FALSE(f.amigos(true));
  facebook.emit({.kind = Kind::Session, .phase = "login", .token = "EAAx"});
  ASSERT_TRUE(esperar([&] { return !facebook.requests.empty() && http.pendingCount() == 0; }));
  facebook.emit({.kind = Kind::Request, .response = amigos(2, [](int) { return true; }).dump(), .path = "me/friends"});
  ui.frames(2);
  // Exactly one more scene is built. The text compared next is cut to 11 characters, the scene's
  // name and its colon, so the rest of the entry does not matter.
  ASSERT_EQ(log.built.size(), antes + 1);
  EXPECT_EQ(log.built.back().substr(0, 11), "transjugar:");
}

TEST_F(FeibuTest, AModuleReloadedManyTimesClosesEachDatabaseOnce) {
  LogCapture registro;
  modulos.feibu().nuevo();
  // One loading plus five reloads make six databases. Each reload closes the one before it, so
  // five are closed here and the sixth is still open.
  for (int i = 0; i < 5; ++i) modulos.recargaFeibu().nuevo();
  auto cierres = [&] {
    const auto lines = registro.lines();
    return std::count_if(lines.begin(), lines.end(),
                         [](const std::string& l) { return l.find("fbjugadorprueba1.sqlite closed") != std::string::npos; });
  };
  EXPECT_EQ(cierres(), 5) << "each unloaded loading closed its own";
  ui.app().injectSystem(engine::SystemEventType::ApplicationExit);
  ui.frames(1);
  EXPECT_EQ(cierres(), 6) << "the exit closes the live one, the stale listeners are gone";
  // A second exit finds the database already closed, and the reload after it unloads a module with
  // nothing left to close, so the count stays at 6.
  ui.app().injectSystem(engine::SystemEventType::ApplicationExit);
  ui.frames(1);
  modulos.recargaFeibu();
  EXPECT_EQ(cierres(), 6) << "a closed database is not closed again";
  EXPECT_TRUE(files.exists("fbjugadorprueba1.sqlite"));
}

TEST_F(FeibuTest, AnAccountNameThatCannotNameAFileKeepsNoCache) {
  // The account name is part of the cache's file name, so one with a path in it gives an empty
  // archivo() and nothing is opened.
  game.usuario = "../otro";
  legacy::Feibu& f = modulos.feibu();
  f.nuevo();
  EXPECT_TRUE(f.archivo().empty());
  // Without a cache the answer is a definite false, not the missing value of a session that is
  // still loading.
  EXPECT_EQ(f.hayamigos(), std::optional<bool>(false));
  EXPECT_FALSE(f.amigos(false));
  // The name is refused as a whole: it is not shortened to "otro" and used.
  EXPECT_FALSE(files.exists("fbotro.sqlite"));
}

}  // namespace
}  // namespace tovik::testing
