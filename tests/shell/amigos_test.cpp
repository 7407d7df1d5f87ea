// Facebook friends at start-up and the picture cache: batches of 900 ids, invitable
// friends fetched once and then read from their file, pictures shared per file and
// only for ids that are digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/portable/json.hpp"
#include "servicios_fixture.hpp"
#include "shell/data/api.hpp"
#include "shell/servicios/amigos_facebook.hpp"
#include "shell/servicios/fotos_amigos.hpp"

#ifdef TOVIK_SERVER_BIN
#include "server/proceso_servidor.hpp"
#endif

namespace tovik::testing {
namespace {

using shell::servicios::AmigosFacebook;
using shell::servicios::FotosAmigos;
using shell::servicios::Red;

// Ids run from 100001 upwards, so ids(2) gives 100001 and 100002, and ids(0) an empty list. The
// friends route answers with the same sequence, which is why a test can name the first friend it
// expects.
std::vector<std::string> ids(int n) {
  std::vector<std::string> out;
  for (int i = 1; i <= n; ++i) out.push_back(std::to_string(100000 + i));
  return out;
}

// Counts ids by counting commas, which is exact only because the last id of a batch has its comma
// too: "1,22," counts 2. Without that trailing comma each total would be one short.
std::vector<std::size_t> cuantosPorLote(const std::vector<std::string>& lotes) {
  std::vector<std::size_t> out;
  for (const auto& l : lotes) out.push_back(std::size_t(std::count(l.begin(), l.end(), ',')));
  return out;
}

TEST(LotesDeIds, NineHundredIdsABatchEachFollowedByAComma) {
  struct Case {
    int amigos;
    std::vector<std::size_t> lotes;
  };
  // The sizes sit on the edges: 900 fills one batch and leaves no empty one behind it, 1801 fills
  // two and leaves a single id for the third, and no friends give no batch at all.
  for (const Case& c : {Case{0, {}}, Case{1, {1}}, Case{900, {900}}, Case{1000, {900, 100}}, Case{1801, {900, 900, 1}}})
    EXPECT_EQ(cuantosPorLote(shell::servicios::lotesDeIds(ids(c.amigos))), c.lotes) << c.amigos;
  EXPECT_EQ(shell::servicios::lotesDeIds({"1", "22"}), (std::vector<std::string>{"1,22,"}));
}

TEST(IdValido, OnlyDigitIdsBecomeFileNames) {
  struct Case {
    const char* id;
    bool valid;
  };
  // Digits alone are not enough: zero is refused, written as 0 or as 000, and so is a number of 33
  // digits.
  for (Case c : {Case{"100001", true}, Case{"0", false}, Case{"000", false}, Case{"", false}, Case{"../x", false},
                 Case{"12a", false}, Case{"1/2", false}, Case{"-5", false}, Case{"123456789012345678901234567890123", false}}) {
    EXPECT_EQ(shell::servicios::idValido(c.id), c.valid) << c.id;
    EXPECT_EQ(shell::servicios::archivoFoto(Red::Facebook, c.id).has_value(), c.valid) << c.id;
  }
  EXPECT_EQ(shell::servicios::archivoFoto(Red::Twitter, "77"), "twpic/77.png");
  EXPECT_EQ(shell::servicios::archivoInvitables("55"), "55ni.json");
  EXPECT_FALSE(shell::servicios::archivoInvitables("../55"));
}

// A Graph stand-in with as many friends as a test wants, and a game server that notes
// every batch it is sent.
class AmigosTest : public ServiciosTest {
 protected:
  // The handlers run on the server's threads, so the vectors they fill are guarded by mutex and
  // the counters are atomic. Routes are registered before start(), and base() is read after it.
  // The player is left linked, with an id and a token, so a test only has to take away what it
  // wants missing.
  AmigosTest() {
    servidor.rutas().Get("/facebook/v2.0/me/friends", [this](const httplib::Request& req, httplib::Response& res) {
      nlohmann::json data = nlohmann::json::array();
      for (const auto& id : ids(amigos)) data.push_back({{"id", id}, {"first_name", "A"}});
      std::lock_guard lock(mutex);
      tokens.push_back(req.get_param_value("access_token"));
      res.set_content(json::encode({{"data", data}}).value(), "application/json");
    });
    servidor.rutas().Get("/facebook/v2.0/me/invitable_friends", [this](const httplib::Request&, httplib::Response& res) {
      nlohmann::json data = nlohmann::json::array();
      for (int k = 1; k <= 620; ++k) data.push_back({{"id", "AV" + std::to_string(k)}});
      ++invitablesPedidos;
      res.set_content(json::encode({{"data", data}}).value(), "application/json");
    });
    servidor.rutas().Get("/tovik/inscribiramigos.php", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      lotes.push_back(req.get_param_value("amigos"));
      jugadores.push_back(req.get_param_value("jugador"));
      res.set_content("{}", "application/json");
    });
    servidor.rutas().Get(R"(/facebook/v2.0/(\d+)/picture)", [this](const httplib::Request& req, httplib::Response& res) {
      ++fotosPedidas;
      // Picture 404 is the failing one: its id is all digits, so it is requested like any other,
      // but the answer is a scrap of HTML with status 404.
      res.set_content(req.matches[1].str() == "404" ? std::string("<html>") : png, "image/png");
      if (req.matches[1].str() == "404") res.status = 404;
    });
    servidor.start();
    settings.server = servidor.base();
    game.idfacebook = "4242";
    game.access_token = "EAAtoken";
  }
  std::size_t lotesRecibidos() {
    std::lock_guard lock(mutex);
    return lotes.size();
  }

  ServidorDePrueba servidor;
  std::string png = pngValido();
  int amigos = 1000;
  std::mutex mutex;
  std::vector<std::string> tokens, lotes, jugadores;
  std::atomic<int> invitablesPedidos{0}, fotosPedidas{0};
  AmigosFacebook facebook{context};
};

TEST_F(AmigosTest, AThousandFriendsGoOutAsNineHundredAndOneHundred) {
  facebook.registrar();
  // This waits for the server's side only; the frames after it give the client time to deal with
  // the replies before the record is checked.
  ASSERT_TRUE(hasta([&] { return lotesRecibidos() == 2; }));
  ui.frames(5);
  // Held to the end of the test, since handlers write these vectors. lotesRecibidos() takes the
  // same mutex, so it must not be called from here on.
  std::lock_guard lock(mutex);
  auto tamanos = cuantosPorLote(lotes);  // sent one after the other, they may arrive in either order
  std::sort(tamanos.begin(), tamanos.end());
  EXPECT_EQ(tamanos, (std::vector<std::size_t>{100, 900}));
  EXPECT_EQ(jugadores, (std::vector<std::string>{"4242", "4242"}));
  EXPECT_EQ(tokens, (std::vector<std::string>{"EAAtoken"}));
  ASSERT_TRUE(game.amigosaexluir);
  EXPECT_EQ(game.amigosaexluir->size(), 1000u);
  EXPECT_EQ(game.amigosaexluir->front(), "100001");
}

TEST_F(AmigosTest, NoFriendsSendsNothingAndANotLinkedOrOfflinePlayerAsksNothing) {
  amigos = 0;
  // The old entry gives the wait below its meaning: the list can become empty only if the reply
  // replaces it.
  game.amigosaexluir = std::vector<std::string>{"1"};
  facebook.registrar();
  ASSERT_TRUE(hasta([&] { return game.amigosaexluir && game.amigosaexluir->empty(); }));
  ui.frames(10);
  EXPECT_EQ(lotesRecibidos(), 0u);

  struct Case {
    const char* what;
    std::string idfacebook;
    std::optional<std::string> token;
    bool online;
  };
  // Each case takes away one condition and keeps the other two, so each is shown to stop the
  // request by itself.
  for (const Case& c : {Case{"not linked", "", "EAAtoken", true}, Case{"no token", "4242", std::nullopt, true},
                        Case{"offline", "4242", "EAAtoken", false}}) {
    game.idfacebook = c.idfacebook;
    game.access_token = c.token;
    online = c.online;
    facebook.registrar();
  }
  ui.frames(20);
  std::lock_guard lock(mutex);
  // The one token is from the linked call at the top; the three calls in the loop added none.
  EXPECT_EQ(tokens.size(), 1u);
}

TEST_F(AmigosTest, InvitableFriendsAreFetchedOnceKeptToFiveHundredAndReadFromTheirFile) {
  facebook.invitablesMasTarde();
  ui.advance(2400);
  // The request is put off: 2400 ms in, none has gone out yet. The wait below then runs on until
  // the list has arrived.
  EXPECT_EQ(invitablesPedidos, 0);
  ASSERT_TRUE(hasta([&] { return master.lista.has_value(); }));
  EXPECT_EQ(master.lista->size(), 500u);
  // The route offers 620 entries; index 499 holding AV500 shows that the first 500 are kept in the
  // order they came.
  EXPECT_EQ((*master.lista)[499]["id"], "AV500");
  auto guardada = tables.loadTable("4242ni.json");
  ASSERT_TRUE(guardada);
  EXPECT_EQ(*guardada, *master.lista);

  // With the list emptied and a second object made, the list has to come from 4242ni.json, as it
  // would at the next start.
  master.lista.reset();
  AmigosFacebook otroArranque(context);
  otroArranque.invitables();
  EXPECT_TRUE(master.lista.has_value());  // from the file, at once
  ui.frames(10);
  EXPECT_EQ(invitablesPedidos, 1);
}

TEST_F(AmigosTest, TwoRequestsForOnePictureShareOneDownload) {
  FotosAmigos fotos(context);
  int llegadas = 0;
  auto primera = fotos.facebook("100001", false, [&](const shell::servicios::Foto& f) {
    EXPECT_EQ(f.archivo, "fbpic/100001.png");
    ++llegadas;
  });
  // Asked while the first download is still out: both calls return the placeholder at once, and
  // the one download later calls both listeners.
  auto segunda = fotos.facebook("100001", false, [&](const shell::servicios::Foto&) { ++llegadas; });
  EXPECT_EQ(primera.archivo, "usuario.png");
  EXPECT_EQ(segunda.archivo, "usuario.png");
  EXPECT_TRUE(fotos.descargando(Red::Facebook, "100001"));
  ASSERT_TRUE(hasta([&] { return llegadas == 2; }));
  EXPECT_EQ(fotosPedidas, 1);
  auto tercera = fotos.facebook("100001");
  EXPECT_TRUE(tercera.cacheada);
  EXPECT_EQ(tercera.carpeta, engine::ImageFolder::Documents);
  EXPECT_EQ(fotosPedidas, 1);
}

TEST_F(AmigosTest, BadIdsAndFailedPicturesKeepThePlaceholderAndNoFile) {
  FotosAmigos fotos(context);
  for (const char* id : {"../x", "0", "", "12a"}) {
    auto f = fotos.facebook(id);
    EXPECT_EQ(f.archivo, "usuario.png") << id;
    EXPECT_FALSE(fotos.descargando(Red::Facebook, id)) << id;
  }
  bool llego = false;
  fotos.facebook("404", false, [&](const shell::servicios::Foto&) { llego = true; });
  // The listener is not called for a picture that failed, so the end can't be awaited through it;
  // the wait is on descargando turning false instead.
  ASSERT_TRUE(hasta([&] { return !fotos.descargando(Red::Facebook, "404"); }));
  EXPECT_FALSE(llego);
  EXPECT_FALSE(files.exists("fbpic/404.png"));
  EXPECT_FALSE(files.exists("fbpic/404.png.descarga"));
  ui.frames(5);
  EXPECT_EQ(fotosPedidas, 1);  // nothing was asked for the bad ids
}

#ifdef TOVIK_SERVER_BIN
// The local server's Facebook stand-in, signed in through its own OAuth dialog.
TEST_F(ServiciosTest, TheLocalServersFacebookStandInTakesTheFriendRegistration) {
  pruebas::ProcesoServidor server;
  // Our client goes before the server stops, so no open connection holds its shutdown.
  engine::HttpClient cliente{ui.app().events()};
  vigilar(cliente);
  // Hides the fixture's context. It is given the same objects except for the HTTP client, so
  // facebook and fotos below must be built from this one for their requests to go through cliente.
  shell::AppContext context{ui.app(), master, game, audio, cliente, files, settings, device, secrets, tables};
  settings.server = "http://127.0.0.1:" + std::to_string(server.puerto()) + "/";
  settings.apiAccount = {pruebas::CuentaApiPrueba::usuario, pruebas::CuentaApiPrueba::password};
  auto navegador = server.cliente();
  auto dialogo = navegador->Get(std::string("/facebook/dialog/oauth?client_id=") + pruebas::CuentaApiPrueba::facebookApp +
                              "&redirect_uri=http://127.0.0.1/");
  ASSERT_TRUE(dialogo);
  std::string destino = dialogo->get_header_value("Location");
  // Skips the five characters of code= and takes the rest of the address, so the code has to be
  // its last parameter.
  auto code = destino.substr(destino.find("code=") + 5);
  auto ficha = navegador->Get(std::string("/facebook/oauth/access_token?client_id=") +
                            pruebas::CuentaApiPrueba::facebookApp + "&client_secret=" +
                            pruebas::CuentaApiPrueba::facebookSecreto + "&code=" + code);
  ASSERT_TRUE(ficha);
  ASSERT_EQ(ficha->status, 200) << ficha->body;
  // Takes what lies between the first = and the first &: in access_token=T&expires=9 they are at
  // 12 and 14, so one character is read from 13, the T.
  auto token = ficha->body.substr(ficha->body.find('=') + 1, ficha->body.find('&') - ficha->body.find('=') - 1);
  auto yo = navegador->Get("/facebook/me?access_token=" + token);
  ASSERT_TRUE(yo);
  game.idfacebook = json::decode(yo->body).value()["id"].get<std::string>();
  game.access_token = token;

  AmigosFacebook facebook(context);
  facebook.registrar();
  facebook.invitables();
  ASSERT_TRUE(hasta([&] { return game.amigosaexluir.has_value() && master.lista.has_value(); }));
  EXPECT_FALSE(game.amigosaexluir->empty());
  EXPECT_FALSE(master.lista->empty());
  FotosAmigos fotos(context);
  bool llego = false;
  fotos.facebook(game.amigosaexluir->front(), true, [&](const shell::servicios::Foto&) { llego = true; });
  ASSERT_TRUE(hasta([&] { return llego; }));
}
#endif

}  // namespace
}  // namespace tovik::testing
