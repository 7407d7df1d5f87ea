// Fries between friends on the real tovik-server: the Facebook stand-in's app requests
// (the request dialog, `me/apprequests`, DELETE) and the game server's bookkeeping
// (`posiblerequests.php`, `enviarrequests.php`, `requestsrecibido.php`).
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/consultas.hpp"
#include "server/proceso_servidor.hpp"
#include "shell/data/api.hpp"

namespace tovik {
namespace {

using pruebas::CuentaApiPrueba;

// Ana is the user the server signs in. Bruno, Carla and Diego are her friends and Elena is not,
// which the dialog test relies on.
constexpr const char* kAna = "710000000000001";
constexpr const char* kBruno = "710000000000002";
constexpr const char* kCarla = "710000000000003";
constexpr const char* kDiego = "710000000000004";
constexpr const char* kElena = "710000000000005";

// Each test starts its own server, because the tests count stored requests exactly: three waiting
// for a fresh Ana, one per friend after a dialog. A server shared between tests would carry
// requests over and change those counts.
class ServidorSolicitudes : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor_ = std::make_unique<pruebas::ProcesoServidor>(std::vector<std::string>{"--fb-standin-user", kAna});
    cliente_ = servidor_->cliente();
  }
  void TearDown() override { servidor_->parar(); }

  // Serves both as the redirect_uri sent and as the prefix cut from the Location header, so the
  // two must stay the same string.
  std::string redireccion() const { return "http://127.0.0.1:" + std::to_string(servidor_->puerto()) + "/home.php"; }

  // Gets Ana's access token in two steps: the login dialog redirects with a code, and the exchange
  // turns that code into a token. The redirect is never followed; the code is read from its
  // Location header.
  std::string ficha() {
    auto dialogo = cliente_->Get(("/facebook/v2.0/dialog/oauth?client_id=" + std::string(CuentaApiPrueba::facebookApp) +
                                  "&redirect_uri=" + api::codificar(redireccion()))
                                     .c_str());
    // The 6 is the length of "?code=", which stands between the redirect address and the code.
    std::string codigo = dialogo->get_header_value("Location").substr(redireccion().size() + 6);
    // The exchange repeats the redirect_uri given to the dialog, as OAuth expects, and adds the
    // app secret.
    auto canje =
        cliente_->Get(("/facebook/v2.0/oauth/access_token?client_id=" + std::string(CuentaApiPrueba::facebookApp) +
                       "&redirect_uri=" + api::codificar(redireccion()) + "&client_secret=" +
                       CuentaApiPrueba::facebookSecreto + "&code=" + api::codificar(codigo))
                          .c_str());
    // The body starts with "access_token=", 13 characters, and the token runs from there to the
    // first ampersand.
    return canje->body.substr(13, canje->body.find('&') - 13);
  }

  // Gives the waiting requests of the token's owner, or a JSON null when no reply came.
  nlohmann::json peticiones(const std::string& token) {
    auto r = cliente_->Get(("/facebook/v2.0/me/apprequests?access_token=" + token).c_str());
    return r ? nlohmann::json::parse(r->body, nullptr, false) : nullptr;
  }

  // The request dialog as the web pop-up opens it; the reply itself (redirect or page).
  httplib::Result dialogo(const std::string& to, const std::string& datos = "pidepapas") {
    // The address and the recipients are encoded here, but datos goes in as it is, so it must
    // already be fit for a URL.
    std::string destino = "/facebook/v2.0/dialog/apprequests?app_id=" + std::string(CuentaApiPrueba::facebookApp) +
                          "&message=Tengo%20Hambre&redirect_uri=" + api::codificar(redireccion()) +
                          "&action_type=askfor&data=" + datos + "&title=Hambre&to=" + api::codificar(to) +
                          "&object_id=1&frictionless=1&display=touch";
    return cliente_->Get(destino.c_str());
  }

  // Requests stored for `para`, read from the stand-in's file.
  int guardadasPara(const std::string& para) {
    // Looks at the stored rows directly, read-only because the server is running on the same file,
    // so a test can tell what was kept from what the reply claims.
    SQLite::Database db((servidor_->datos() / "solicitudes.sqlite").string(), SQLite::OPEN_READONLY);
    SQLite::Statement st(db, "SELECT count(*) FROM peticiones WHERE para = ?");
    st.bind(1, para);
    // A count gives one row even when nothing matches, so a single step is enough and the result
    // is then 0.
    st.executeStep();
    return st.getColumn(0).getInt();
  }

  struct Respuesta {
    int estado = 0;
    nlohmann::json cuerpo;
  };
  // The status stays 0 when no reply comes, so every comparison with a real HTTP code fails.
  Respuesta pedir(const api::Script& script, const pruebas::Cambios& cambios) {
    std::string destino = pruebas::objetivo(script, cambios);
    auto r = script.metodo == api::Metodo::Get ? cliente_->Get(destino.c_str()) : cliente_->Post(destino.c_str());
    if (!r) return {};
    return {r->status, nlohmann::json::parse(r->body, nullptr, false)};
  }
  // Puede per friend id, in reply order.
  std::vector<std::pair<std::string, std::string>> posibles(const std::string& idfacebook) {
    auto r = pedir(api::kPosibleRequests, {{"idfacebook", idfacebook}});
    // An EXPECT and not an ASSERT, since an ASSERT can only be used in a function returning void.
    EXPECT_EQ(r.estado, 200) << r.cuerpo;
    std::vector<std::pair<std::string, std::string>> filas;
    for (const auto& f : r.cuerpo) filas.emplace_back(f["idfacebook"], f["puede"]);
    return filas;
  }

  std::unique_ptr<pruebas::ProcesoServidor> servidor_;
  std::unique_ptr<httplib::Client> cliente_;
};

TEST_F(ServidorSolicitudes, AFreshStandInUserHasAGiftAnAskAndAnInvitationThatDeleteOnce) {
  const std::string token = ficha();
  auto lista = peticiones(token);
  ASSERT_EQ(lista["data"].size(), 3u) << lista;
  EXPECT_EQ(lista["data"][0]["from"]["id"], kBruno);
  EXPECT_EQ(lista["data"][0]["data"], "enviapapas");
  EXPECT_EQ(lista["data"][1]["from"]["id"], kCarla);
  EXPECT_EQ(lista["data"][1]["data"], "pidepapas");
  EXPECT_FALSE(lista["data"][2].contains("data"));  // an invitation
  const std::string regalo = lista["data"][0]["id"];
  // A request id is made of the request's own part, an underscore and the recipient's id, so Ana's
  // id follows the underscore.
  EXPECT_EQ(regalo.substr(regalo.find('_') + 1), kAna);

  struct Caso {
    std::string ruta;
    int estado;
  };
  // The order matters, as all cases act on one server: the first deletes the gift, so the
  // identical second one no longer finds it. The third puts Bruno in the recipient's half of the
  // id, and the last tries Carla's ask with a token that was never issued.
  const Caso casos[] = {
      {"/facebook/v2.0/" + regalo + "?access_token=" + token, 200},
      {"/facebook/v2.0/" + regalo + "?access_token=" + token, 400},  // gone already
      {"/facebook/" + regalo.substr(0, regalo.find('_')) + "_" + kBruno + "?access_token=" + token, 400},
      {"/facebook/v2.0/" + std::string(lista["data"][1]["id"]) + "?access_token=nada", 400},
  };
  for (const Caso& c : casos) {
    auto r = cliente_->Delete(c.ruta.c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, c.estado) << c.ruta << " " << r->body;
  }
  // Three requests less the deleted gift; the refused calls removed nothing.
  EXPECT_EQ(peticiones(token)["data"].size(), 2u);
}

TEST_F(ServidorSolicitudes, TheRequestDialogSendsOncePerFriendAndRedirectsWithItsRecipients) {
  // Bruno is named twice, Elena is not a friend, and the list ends in a comma, as the game's id
  // lists here do. Only Bruno and Carla should remain, once each.
  auto r = dialogo(std::string(kBruno) + "," + kBruno + "," + kCarla + "," + kElena + ",");
  ASSERT_TRUE(r);
  ASSERT_EQ(r->status, 302);
  const std::string destino = r->get_header_value("Location");
  // Searching backwards from position 0 can only match at the start, so this is a prefix test.
  ASSERT_EQ(destino.rfind(redireccion() + "?request=", 0), 0u) << destino;
  // Elena is no friend of Ana's: Facebook leaves her out.
  EXPECT_NE(destino.find(std::string("&to[0]=") + kBruno + "&to[1]=" + kCarla), std::string::npos) << destino;
  EXPECT_EQ(destino.find("to[2]"), std::string::npos) << destino;
  EXPECT_EQ(guardadasPara(kBruno), 1);
  EXPECT_EQ(guardadasPara(kCarla), 1);
  EXPECT_EQ(guardadasPara(kElena), 0);

  std::string muchos;
  // Fifty-one well-formed ids. None is a friend's, but that alone would give a redirect, as
  // Elena's case shows, so the 400 comes from their number.
  for (int i = 0; i < 51; ++i) muchos += std::to_string(720000000000000LL + i) + ",";
  struct Caso {
    std::string to;
    int estado;
  };
  // One bad id is enough to refuse a whole list. A valid id that is no friend's is a different
  // matter: the dialog returns to the game with an error_code instead of answering 400.
  for (const Caso& c : {Caso{muchos, 400}, Caso{"7100,abc,", 400}, Caso{"0,", 400}, Caso{kElena, 302}}) {
    auto otra = dialogo(c.to);
    ASSERT_TRUE(otra);
    EXPECT_EQ(otra->status, c.estado) << c.to;
    if (c.estado == 302) {
      EXPECT_NE(otra->get_header_value("Location").find("error_code="), std::string::npos);
    }
  }
  EXPECT_EQ(guardadasPara(kBruno), 1);  // refused dialogs sent nothing
}

TEST_F(ServidorSolicitudes, FriendsWhoPlayMayBeAskedUntilAskedAndAgainOnceTheyAnswer) {
  // Ana's friends on the server: Bruno and Carla play (level scores), Diego never did.
  ASSERT_EQ(pedir(api::kInscribirAmigos, {{"jugador", kAna},
                                          {"amigos", std::string(kBruno) + "," + kCarla + "," + kDiego + ","}})
                .estado,
            200);
  // A level score is what marks a friend as a player. Diego gets none, so he must be missing from
  // every list below although he is Ana's friend. Carla's name carries SQL text that has to come
  // back unchanged.
  for (auto [id, nombre] : {std::pair{kBruno, "Bruno"}, std::pair{kCarla, "'); DROP TABLE envios;--"}}) {
    ASSERT_EQ(pedir(api::kNivelesInsertar, {{"idfacebook", id}, {"nombre", nombre}, {"nivel", "3"}}).estado, 200);
  }
  using Filas = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(posibles(kAna), (Filas{{kBruno, "si"}, {kCarla, "si"}}));
  // Asked again in full because posibles keeps only the id and the puede field, not the name.
  auto r = pedir(api::kPosibleRequests, {{"idfacebook", kAna}});
  EXPECT_EQ(r.cuerpo[1]["nombre"], "'); DROP TABLE envios;--");

  auto pide = pedir(api::kEnviarRequests, {{"accion", "pedir"}, {"jugador", std::string(kBruno) + "," + kBruno + ","},
                                           {"nombre", "Ana"}, {"envia", kAna}});
  ASSERT_EQ(pide.estado, 200) << pide.cuerpo;
  // Bruno appears twice in the list but is noted once, and only he changes to "no"; Carla may
  // still be asked.
  EXPECT_EQ(pide.cuerpo["anotados"], 1);
  EXPECT_EQ(posibles(kAna), (Filas{{kBruno, "no"}, {kCarla, "si"}}));

  // Bruno answers Ana's ask: he may be asked again.
  auto responde = pedir(api::kRequestsRecibido, {{"ids", std::string(kAna) + ","}, {"forma", "pedir"}, {"idfacebook", kBruno}});
  ASSERT_EQ(responde.estado, 200) << responde.cuerpo;
  // The roles are reversed from the ask: ids now holds who asked and idfacebook who answers.
  // Closing that one entry is what turns Bruno back to "si".
  EXPECT_EQ(responde.cuerpo["cerrados"], 1);
  EXPECT_EQ(posibles(kAna), (Filas{{kBruno, "si"}, {kCarla, "si"}}));

  // Done with nothing taken is answered; malformed lists and values are refused.
  auto vacio = pedir(api::kRequestsRecibido, {{"ids", ""}, {"idfacebook", kAna}});
  EXPECT_EQ(vacio.estado, 200);
  // An empty ids list is a normal answer with nothing to close, while an empty jugador list for an
  // ask is refused below.
  EXPECT_EQ(vacio.cuerpo["cerrados"], 0);
  struct Caso {
    const api::Script* script;
    pruebas::Cambios cambios;
  };
  // Each case changes one parameter and leaves the others as objetivo fills them in, so a 400
  // points to that one value.
  const Caso malos[] = {
      {&api::kRequestsRecibido, {{"ids", "7100,abc,"}}},
      {&api::kRequestsRecibido, {{"forma", "borrar"}}},
      {&api::kRequestsRecibido, {{"idfacebook", "0"}}},
      {&api::kEnviarRequests, {{"jugador", ""}}},
      {&api::kEnviarRequests, {{"accion", "robar"}}},
      {&api::kEnviarRequests, {{"tipo", "monedas"}}},
      {&api::kEnviarRequests, {{"envia", "0"}}},
      {&api::kPosibleRequests, {{"idfacebook", "12a"}}},
      {&api::kPosibleRequests, {{"accion", "enviar"}}},
  };
  for (const Caso& c : malos) {
    auto m = pedir(*c.script, c.cambios);
    EXPECT_EQ(m.estado, 400) << c.script->ruta << " " << m.cuerpo;
  }
}

}  // namespace
}  // namespace tovik
