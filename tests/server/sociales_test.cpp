// The friends boards' scripts on the real tovik-server.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/consultas.hpp"
#include "server/proceso_servidor.hpp"

namespace tovik {
namespace {

using pruebas::Cambios;
using pruebas::objetivo;

// One server process serves the whole suite, so every account a test creates is still there for
// the tests after it. The tests keep apart by using their own account names and id ranges (83...,
// 84... and 86...), and a new test needs its own as well.
class ServidorSociales : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { servidor_ = new pruebas::ProcesoServidor(); }
  static void TearDownTestSuite() {
    delete servidor_;
    servidor_ = nullptr;
  }
  void SetUp() override { cliente_ = servidor_->cliente(); }

  struct Respuesta {
    int estado = 0;
    nlohmann::json cuerpo;
  };
  // Sends the target with the verb the script declares; parameters travel in the target even for a
  // POST. With no reply the status stays 0, which matches no expected code, and a body that is not
  // JSON becomes a discarded value instead of an exception.
  Respuesta pedirA(const api::Script& script, const std::string& destino) {
    auto r = script.metodo == api::Metodo::Get ? cliente_->Get(destino.c_str()) : cliente_->Post(destino.c_str());
    if (!r) return {};
    return {r->status, nlohmann::json::parse(r->body, nullptr, false)};
  }
  Respuesta pedir(const api::Script& script, const Cambios& cambios = {}) {
    return pedirA(script, objetivo(script, cambios));
  }
  Respuesta conLista(const api::Script& script, const std::vector<api::EntradaRanking>& lista) {
    return pedirA(script, objetivo(script) + api::listaRanking(lista));
  }
  // Takes the changes by value so the account name can be added to the caller's set. The ASSERT
  // leaves only this helper, so the calling test still runs on after a failed sign-up.
  void crearCuenta(const std::string& nombre, Cambios cambios) {
    cambios["jugador"] = nombre;
    auto r = pedir(api::kInscribir, cambios);
    ASSERT_EQ(r.estado, 200) << nombre << " " << r.cuerpo;
  }
  static pruebas::ProcesoServidor* servidor_;
  std::unique_ptr<httplib::Client> cliente_;
};
pruebas::ProcesoServidor* ServidorSociales::servidor_ = nullptr;

TEST_F(ServidorSociales, FacebookBoardAnswersTheRichestTenOfThePlayerAndHisFriends) {
  const std::string yo = "830000000000000";
  std::string amigos;
  // Friends hold 1000 to 12000 and the player 5500, thirteen candidates for ten rows. The board
  // should run from 12000 down to 6000 (seven rows), then the player in eighth place, then 5000
  // and 4000.
  for (int i = 1; i <= 12; ++i) {
    const std::string id = std::to_string(830000000000000LL + i);
    crearCuenta("amigofb" + std::to_string(100 + i),
                {{"idfacebook", id}, {"fortuna", std::to_string(i * 1000)}, {"nombre", "Amigo " + std::to_string(i)}});
    amigos += id + ",";
  }
  crearCuenta("yofacebook1", {{"idfacebook", yo}, {"fortuna", "5500"}, {"lacasa", "2"}, {"record", "9,8,7,6,"}});
  // Richer than everybody else here, so he would head the board if rows were not limited to
  // friends.
  crearCuenta("extrano0001", {{"idfacebook", "839999999999999"}, {"fortuna", "99999999"}});
  // The friend list is stored under the player's Facebook id, passed as jugador, and not under his
  // account name.
  ASSERT_EQ(pedir(api::kInscribirAmigos, {{"jugador", yo}, {"amigos", amigos}}).estado, 200);

  auto r = pedir(api::kDatosAmigos, {{"idfacebook", yo}});
  ASSERT_EQ(r.estado, 200) << r.cuerpo;
  ASSERT_TRUE(r.cuerpo.is_array());
  ASSERT_EQ(r.cuerpo.size(), 10u);
  EXPECT_EQ(r.cuerpo[0]["nombre"], "Amigo 12");
  EXPECT_EQ(r.cuerpo[0]["fortuna"], 12000);
  // Records that the player's own row turned up; without it the checks inside the if could be
  // skipped and the test would still pass.
  bool propia = false;
  for (const auto& fila : r.cuerpo) {
    EXPECT_NE(fila["idfacebook"], "839999999999999");  // not a friend
    for (const char* clave : {"nivel", "lujosB", "lujosM", "lacasa", "coins", "negocios", "record"})
      EXPECT_TRUE(fila.contains(clave)) << clave;
    if (fila["idfacebook"] == yo) {
      propia = true;
      EXPECT_EQ(fila["lacasa"], 2);
      EXPECT_EQ(fila["record"], "9,8,7,6,");
      // This account was created without a nombre, so the name expected here is a default and not
      // a value set above.
      EXPECT_EQ(fila["nombre"], "Jugador Uno");
    }
  }
  EXPECT_TRUE(propia);
  // An id of 0 is answered with an empty board, while one with letters in it is refused outright.
  EXPECT_EQ(pedir(api::kDatosAmigos, {{"idfacebook", "0"}}).cuerpo, nlohmann::json::array());
  EXPECT_EQ(pedir(api::kDatosAmigos, {{"idfacebook", "83abc"}}).estado, 400);

  // The list form: the accounts of the ids sent, whoever they are.
  auto lista = conLista(api::kDatosAmigosLista, {{0, yo}, {1, "839999999999999"}});
  ASSERT_EQ(lista.estado, 200) << lista.cuerpo;
  ASSERT_EQ(lista.cuerpo.size(), 2u);
  // The stranger was sent second but comes first, in line with his larger fortune.
  EXPECT_EQ(lista.cuerpo[0]["idfacebook"], "839999999999999");
}

TEST_F(ServidorSociales, TwitterBoardAnswersEveryListedAccountWithNamesAsStored) {
  const std::string largo = "1234567890123456789";  // past what a double holds exactly
  const std::string malicioso = "'); DROP TABLE tw;--";
  crearCuenta("twittero001", {{"idtwitter", largo}, {"fortuna", "777"}, {"nombre", malicioso}});
  crearCuenta("twittero002", {{"idtwitter", "840000000000002"}, {"fortuna", "888"}});
  // The richest of the three is left out of the first list, so the reply of exactly two rows shows
  // that only listed ids are answered.
  crearCuenta("twittero003", {{"idtwitter", "840000000000003"}, {"fortuna", "999"}});

  std::vector<api::EntradaRanking> lista{{0, "840000000000002"}};
  // Adds indices 1000 down to 1, with the long id at index 1 and so pushed last. The other 999 ids
  // match no account made here. The unsigned counter stops at 0 and never wraps.
  for (std::size_t i = 1000; i >= 1; --i) lista.push_back({i, i == 1 ? largo : std::to_string(850000000000000 + i)});
  auto r = conLista(api::kDatosAmigosTw, lista);  // 1001 entries: a whole first piece
  ASSERT_EQ(r.estado, 200) << r.cuerpo;
  ASSERT_EQ(r.cuerpo.size(), 2u);
  // Fortune 888 comes before 777.
  EXPECT_EQ(r.cuerpo[0]["idtwitter"], "840000000000002");
  EXPECT_EQ(r.cuerpo[1]["idtwitter"], largo);
  EXPECT_EQ(r.cuerpo[1]["nombre"], malicioso);
  EXPECT_EQ(r.cuerpo[1]["fortuna"], 777);

  lista.push_back({1001, "840000000000003"});
  EXPECT_EQ(conLista(api::kDatosAmigosTw, lista).estado, 400);  // one more than a piece holds
  EXPECT_EQ(conLista(api::kDatosAmigosTw, {{0, "84' OR 1=1 --"}}).estado, 400);
  // Encoded brackets read the same.
  auto codificada = pedirA(api::kDatosAmigosTw, objetivo(api::kDatosAmigosTw) + "&am%5B0%5D=840000000000003");
  ASSERT_EQ(codificada.cuerpo.size(), 1u);
  EXPECT_EQ(codificada.cuerpo[0]["fortuna"], 999);
}

TEST_F(ServidorSociales, TwitterUnlinkMovesTheIdToTheAskingAccount) {
  crearCuenta("twvinculo01", {{"idtwitter", "860000000000001"}});
  crearCuenta("twvinculo02", {});
  auto r = pedir(api::kDesvinculaTw, {{"idtwitter", "860000000000001"}, {"jugador", "twvinculo02"}});
  ASSERT_EQ(r.estado, 200) << r.cuerpo;
  EXPECT_EQ(r.cuerpo["result"], "200");
  // Reads an account back by name and password. The accounts were created without a clave, so
  // clave1234 has to match the default one.
  auto descarga = [&](const std::string& nombre) {
    return pedir(api::kDescarga, {{"jugador", nombre}, {"clave", "clave1234"}}).cuerpo;
  };
  // An account without a Twitter link reports the id as the string 0.
  EXPECT_EQ(descarga("twvinculo01")["idtwitter"], "0");
  EXPECT_EQ(descarga("twvinculo02")["idtwitter"], "860000000000001");
  // The id now belongs to the asking account, so a second request has nothing to move. That
  // refusal is the result field of the body, whereas a malformed id is refused by the HTTP status.
  EXPECT_EQ(pedir(api::kDesvinculaTw, {{"idtwitter", "860000000000001"}, {"jugador", "twvinculo02"}}).cuerpo["result"],
            "403");
  EXPECT_EQ(pedir(api::kDesvinculaTw, {{"idtwitter", "86x"}, {"jugador", "twvinculo02"}}).estado, 400);
}

}  // namespace
}  // namespace tovik
