// The development stand-ins for Facebook and Twitter, walked through the flows the game runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <nlohmann/json.hpp>

#include "server/proceso_servidor.hpp"
#include "shell/data/api.hpp"

namespace tovik {
namespace {

using pruebas::CuentaApiPrueba;

// One server, signed in as Ana, serves all tests here, so scores, posts and drawn pictures stay
// between them. Each test gets its own tokens and a new client.
class ServidorStandins : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { servidor_ = new pruebas::ProcesoServidor({"--fb-standin-user", "710000000000001"}); }
  static void TearDownTestSuite() {
    delete servidor_;
    servidor_ = nullptr;
  }
  void SetUp() override { cliente_ = servidor_->cliente(); }

  // No reply gives a JSON null and an unreadable body a discarded value, so a broken answer shows
  // up as a failed comparison and not as a parse exception.
  nlohmann::json json(const httplib::Result& r) { return r ? nlohmann::json::parse(r->body, nullptr, false) : nullptr; }

  // The game's Facebook link up to the token: dialog, redirect with the code, exchange.
  std::string fichaFacebook() {
    const std::string redireccion = "http://127.0.0.1:" + std::to_string(servidor_->puerto()) + "/home.php";
    auto dialogo = cliente_->Get(("/facebook/v2.0/dialog/oauth?client_id=" + std::string(CuentaApiPrueba::facebookApp) +
                                  "&redirect_uri=" + api::codificar(redireccion) +
                                  "&display=touch&scope=user_games_activity%2Cfriends_games_activity")
                                     .c_str());
    // The client does not follow the redirect, so home.php is never loaded and the code can be
    // read from the Location header.
    EXPECT_EQ(dialogo->status, 302);
    std::string destino = dialogo->get_header_value("Location");
    EXPECT_EQ(destino.rfind(redireccion + "?code=", 0), 0u) << destino;
    // Skips the address and the 6 characters of "?code=".
    std::string codigo = destino.substr(redireccion.size() + 6);
    auto canje =
        cliente_->Get(("/facebook/v2.0/oauth/access_token?client_id=" + std::string(CuentaApiPrueba::facebookApp) +
                       "&redirect_uri=" + api::codificar(redireccion) +
                       "&client_secret=" + CuentaApiPrueba::facebookSecreto + "&code=" + api::codificar(codigo))
                          .c_str());
    EXPECT_EQ(canje->body.rfind("access_token=", 0), 0u) << canje->body;
    // The search starts after the 13 characters of "access_token=". For a body
    // "access_token=ABC&x" it finds position 16, and the token is the 3 characters from 13.
    auto fin = canje->body.find('&', 13);
    EXPECT_NE(fin, std::string::npos);
    return canje->body.substr(13, fin - 13);
  }

  static pruebas::ProcesoServidor* servidor_;
  std::unique_ptr<httplib::Client> cliente_;
};
pruebas::ProcesoServidor* ServidorStandins::servidor_ = nullptr;

TEST_F(ServidorStandins, FacebookLinkPlayerAndFriends) {
  std::string ficha = fichaFacebook();
  auto me = json(cliente_->Get(("/facebook/v2.0/me?fields=id%2Cfirst_name&access_token=" + ficha).c_str()));
  EXPECT_EQ(me["id"], "710000000000001");
  EXPECT_EQ(me["first_name"], "Ana");
  auto amigos = json(cliente_->Get(("/facebook/v2.0/me/friends?fields=id%2Cfirst_name&access_token=" + ficha).c_str()));
  ASSERT_TRUE(amigos["data"].is_array());
  std::vector<std::string> ids;
  for (const auto& a : amigos["data"]) ids.push_back(a["id"]);
  // Compared as a whole, so the order and the absence of anybody else are checked too.
  EXPECT_EQ(ids, (std::vector<std::string>{"710000000000002", "710000000000003", "710000000000004"}));
  auto invitables =
      json(cliente_->Get(("/facebook/v2.0/me/invitable_friends?limit=5&fields=id&access_token=" + ficha).c_str()));
  // The limit sent is 5 and five come back, so there are at least that many people to invite.
  EXPECT_EQ(invitables["data"].size(), 5u);
  // The picture is fetched without a token, unlike the calls above.
  auto foto = cliente_->Get("/facebook/v2.0/710000000000003/picture?type=normal");
  EXPECT_EQ(foto->status, 200);
  EXPECT_EQ(foto->get_header_value("Content-Type"), "image/png");
}

TEST_F(ServidorStandins, FacebookRefusesWhatTheRealOneWould) {
  // The code is the one inside the JSON error, not the HTTP status, which is 400 for every case.
  struct Caso {
    std::string destino;
    int codigo;
  };
  // A made-up token gets the same code as no token at all. A wrong secret and an unknown app id
  // each have a code of their own.
  const Caso casos[] = {
      {"/facebook/v2.0/me?fields=id&access_token=EAAstandin710000000000001.00", 190},
      {"/facebook/v2.0/me?fields=id", 190},
      {"/facebook/v2.0/oauth/access_token?client_id=" + std::string(CuentaApiPrueba::facebookApp) +
           "&redirect_uri=x&client_secret=otro&code=x",
       1},
      {"/facebook/v2.0/dialog/oauth?client_id=999&redirect_uri=x", 191},
  };
  for (const Caso& c : casos) {
    auto r = cliente_->Get(c.destino.c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 400) << c.destino;
    EXPECT_EQ(json(r)["error"]["code"], c.codigo) << c.destino;
  }
}

TEST_F(ServidorStandins, FacebookScoresAndFeed) {
  std::string ficha = fichaFacebook();
  EXPECT_EQ(json(cliente_->Post(("/facebook/v2.0/me/scores?score=25000&access_token=" + ficha).c_str()))["success"],
            true);
  // Sent between the good score and the reading of the board, so the 25000 found below also shows
  // that a refused score changes nothing.
  EXPECT_EQ(cliente_->Post(("/facebook/v2.0/me/scores?score=abc&access_token=" + ficha).c_str())->status, 400);
  auto puntajes = json(cliente_->Get(
      ("/facebook/v2.0/" + std::string(CuentaApiPrueba::facebookApp) + "/scores?access_token=" + ficha).c_str()));
  // Only users with a score are listed, and Ana is the only one who has posted any.
  ASSERT_EQ(puntajes["data"].size(), 1u);
  EXPECT_EQ(puntajes["data"][0]["user"]["id"], "710000000000001");
  EXPECT_EQ(puntajes["data"][0]["score"], 25000);
  // The message has spaces and an exclamation mark, so it is encoded before it goes into the
  // query.
  auto post = json(cliente_->Post(("/facebook/v2.0/me/feed?access_token=" + ficha +
                                   "&message=" + api::codificar("Acabo de pasar el nivel 3 de TOVIK!"))
                                      .c_str()));
  // A post's id begins with its author's id and an underscore; the rest is left unchecked.
  EXPECT_EQ(post["id"].get<std::string>().rfind("710000000000001_", 0), 0u);
}

// Walks the three steps of the sign-in, each needing a value from the one before: a request token,
// the redirect that brings the verifier, and the exchange for the access token. The calls after
// that use the access token only.
TEST_F(ServidorStandins, TwitterSignInAndTheCallsInUse) {
  // Builds the Authorization header with the fields common to all calls. The extra fields are
  // appended as they are, so each set must begin with a comma.
  auto cabecera = [](std::string campos) {
    return httplib::Headers{{"Authorization", "OAuth oauth_consumer_key=\"" +
                                                  std::string(CuentaApiPrueba::twitterClave) +
                                                  "\", oauth_signature_method=\"HMAC-SHA1\"" + campos}};
  };
  // The callback is percent-encoded inside its header field and comes back decoded at the start of
  // the Location below.
  auto solicitud = cliente_->Post("/twitter/oauth/request_token",
                                  cabecera(", oauth_callback=\"http%3A%2F%2F127.0.0.1%2Ftw\""), "", "text/plain");
  ASSERT_EQ(solicitud->status, 200) << solicitud->body;
  httplib::Params p;
  // The reply is form-encoded text and not JSON, so it is split like a query string.
  httplib::detail::parse_query_text(solicitud->body, p);
  std::string rt = p.find("oauth_token")->second;
  auto autoriza =
      cliente_->Get(("/twitter/oauth/authenticate?force_login=true&oauth_token=" + api::codificar(rt)).c_str());
  ASSERT_EQ(autoriza->status, 302);
  std::string vuelta = autoriza->get_header_value("Location");
  ASSERT_EQ(vuelta.rfind("http://127.0.0.1/tw?oauth_token=", 0), 0u) << vuelta;
  httplib::Params q;
  // Only the part after the question mark is parsed, which is where oauth_verifier is found.
  httplib::detail::parse_query_text(vuelta.substr(vuelta.find('?') + 1), q);
  // The exchange needs both the request token and the verifier; the last check of this test shows
  // it refused without a verifier.
  auto acceso = cliente_->Post("/twitter/oauth/access_token",
                               cabecera(", oauth_token=\"" + api::codificar(rt) + "\", oauth_verifier=\"" +
                                        api::codificar(q.find("oauth_verifier")->second) + "\""),
                               "", "text/plain");
  ASSERT_EQ(acceso->status, 200) << acceso->body;
  httplib::Params a;
  httplib::detail::parse_query_text(acceso->body, a);
  EXPECT_EQ(a.find("screen_name")->second, "ana_tovik");
  // From here on the access token takes the place of the request token.
  auto conFicha = cabecera(", oauth_token=\"" + api::codificar(a.find("oauth_token")->second) + "\"");

  auto perfil = json(cliente_->Get(
      "/twitter/1.1/users/show.json?screen_name=ana_tovik&skip_status=true&include_entities=false", conFicha));
  EXPECT_EQ(perfil["id"], 720000000000001LL);
  // Agrees with the three names gathered from the friend pages below.
  EXPECT_EQ(perfil["friends_count"], 3);
  // Only the path is compared, since the address before it depends on the server's port.
  EXPECT_NE(perfil["profile_image_url"].get<std::string>().find("/twitter/pictures/720000000000001.png"),
            std::string::npos);

  // Pages of two friends until next_cursor_str is "0".
  std::vector<std::string> amigos;
  std::string cursor = "-1";
  // Cursor -1 asks for the first page. Three friends at two a page take two rounds; the limit of
  // five ends the loop even if the cursor never becomes "0".
  for (int pagina = 0; pagina < 5 && cursor != "0"; ++pagina) {
    auto r =
        json(cliente_->Get(("/twitter/friends/list.json?skip_status=true&count=2&cursor=" + cursor).c_str(), conFicha));
    for (const auto& u : r["users"]) amigos.push_back(u["screen_name"]);
    cursor = r["next_cursor_str"];
  }
  EXPECT_EQ(amigos, (std::vector<std::string>{"bruno_tovik", "carla_tovik", "diego_tovik"}));

  // The game's own account comes from the settings.
  auto sigue = json(cliente_->Post("/twitter/1.1/friendships/create.json?user_id=730000000000009&follow=true", conFicha,
                                   "", "text/plain"));
  EXPECT_EQ(sigue["screen_name"], "JuegoPrueba");
  EXPECT_EQ(sigue["following"], true);
  // Any id but the known one tried above is not simply accepted: this one is answered as not
  // found.
  EXPECT_EQ(cliente_->Post("/twitter/1.1/friendships/create.json?user_id=123&follow=true", conFicha, "", "text/plain")
                ->status,
            404);
  // The empty file name and type make the status an ordinary form field, while the picture is sent
  // as a file. The explicit length fixes the picture's content at four bytes.
  httplib::MultipartFormDataItems partes = {{"status", "Acabo de pasar el nivel 4 de TOVIK!", "", ""},
                                            {"media[]", std::string("\x89PNG", 4), "tovikshare.jpg", "image/jpeg"}};
  auto tuit = cliente_->Post("/twitter/1.1/statuses/update_with_media.json", conFicha, partes);
  ASSERT_EQ(tuit->status, 200) << tuit->body;
  EXPECT_EQ(json(tuit)["text"], "Acabo de pasar el nivel 4 de TOVIK!");

  // This header names the app but carries no user token, which is not enough to read a profile.
  auto sinFicha = cliente_->Get("/twitter/1.1/users/show.json?screen_name=ana_tovik", cabecera(""));
  EXPECT_EQ(sinFicha->status, 401);
  EXPECT_EQ(cliente_->Post("/twitter/oauth/access_token", conFicha, "", "text/plain")->status, 401);
}

// Pictures are drawn and kept for the seeded users only: made-up ids share one face, so
// asking for many cannot fill the disk. What the server keeps is its user's alone.
TEST_F(ServidorStandins, PicturesOfUnknownIdsStoreNothingNewAndKeysArePrivate) {
  namespace fs = std::filesystem;
  // The error code keeps a folder that does not exist from throwing; it counts as 0 files.
  auto cuantos = [&] {
    std::error_code e;
    auto it = fs::directory_iterator(servidor_->datos() / "retratos", e);
    return e ? 0 : int(std::distance(it, fs::directory_iterator()));
  };
  // Asked for before the first count, so that the seeded users' own pictures are part of the
  // baseline and not mistaken for growth.
  for (const char* ruta : {"/facebook/v2.0/710000000000002/picture?type=normal", "/twitter/pictures/720000000000002.png"}) {
    auto r = cliente_->Get(ruta);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200) << ruta;
  }
  const int sembrados = cuantos();
  // Twenty unknown ids on two networks make forty requests, every one answered with a picture, yet
  // at most two files may be added.
  for (int i = 0; i < 20; ++i) {
    const std::string id = std::to_string(900000000000000LL + i);
    for (const std::string& ruta : {"/facebook/v2.0/" + id + "/picture", "/twitter/pictures/" + id + ".png"}) {
      auto r = cliente_->Get(ruta.c_str());
      ASSERT_TRUE(r);
      EXPECT_EQ(r->status, 200) << ruta;
      EXPECT_EQ(r->get_header_value("Content-Type"), "image/png") << ruta;
    }
  }
  EXPECT_LE(cuantos(), sembrados + 2) << "one shared face per network";

  for (const char* archivo : {"tovik.sqlite", "standin-facebook.key", "standin-twitter.key"}) {
    auto permisos = fs::status(servidor_->datos() / archivo).permissions();
    // No group or other bit may be set: mode 0600 passes and 0640 fails. A missing file fails as
    // well, because its permissions read as unknown, with all bits set.
    EXPECT_EQ(permisos & (fs::perms::group_all | fs::perms::others_all), fs::perms::none) << archivo;
  }
}

}  // namespace
}  // namespace tovik
