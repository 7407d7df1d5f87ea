// The ask-for-fries script on the scripted plug-in: the picker, the log-in and the ask
// dialog it opens on each successful log-in, and what it tells the game server.
#include <gtest/gtest.h>

#include "legados_fixture.hpp"

namespace tovik::testing {
namespace {

using Kind = engine::FacebookEvent::Kind;

class OtraformaTest : public LegadosTest {
 protected:
  OtraformaTest() { settings.friesObjectEs = "obj-es"; }
  std::vector<PedidoGrabado> envios(std::size_t n) { return pedidosA("/tovik/enviarrequests.php", n); }
};

TEST_F(OtraformaTest, LoadingRunsItOnceTheDialogsRecipientsAreToldToTheServer) {
  game.idioma = 2;
  LogCapture registro;
  modulos.cargaOtraforma();
  modulos.cargaOtraforma();  // loaded already: nothing runs again
  ASSERT_EQ(facebook.pickers.size(), 1u);
  ASSERT_EQ(facebook.logins.size(), 1u);
  EXPECT_EQ(facebook.logins[0].appId, "1234567890123");
  EXPECT_TRUE(facebook.logins[0].permissions.empty());
  facebook.pickers[0]({.type = "done", .data = {{"1", "Ana"}}});
  EXPECT_TRUE(registro.contains("otraforma: 1 = Ana"));

  facebook.emit({.kind = Kind::Session, .phase = "loginCancelled"});
  facebook.emit({.kind = Kind::Session, .phase = "login", .isError = true});
  EXPECT_TRUE(facebook.dialogs.empty());
  facebook.emit({.kind = Kind::Session, .phase = "login", .token = "EAAx"});
  ASSERT_EQ(facebook.dialogs.size(), 1u);
  const auto& d = facebook.dialogs[0];
  EXPECT_EQ(d.action, "apprequests");
  EXPECT_EQ(d.params, (std::map<std::string, std::string>{{"frictionless", "1"},
                                                          {"title", "Help this begger!"},
                                                          {"message", "Could you send me a French Fries Please? im too hungry!!!"},
                                                          {"data", "regalo"},
                                                          {"action_type", "askfor"},
                                                          {"object_id", "obj-es"}}))
      << "the Spanish fries object in both languages, no recipients";

  facebook.emit({.kind = Kind::Dialog, .didComplete = true,
                 .response = R"({"request":"9","to":[{"user_id":"11"},{"user_id":22},{"user_id":"33"}]})"});
  auto e = envios(1);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].metodo, "POST");
  EXPECT_EQ(e[0].valor("accion"), "pedir");
  EXPECT_EQ(e[0].valor("tipo"), "papitas");
  EXPECT_EQ(e[0].valor("jugador"), "11,22,33,");
  EXPECT_EQ(e[0].valor("nombre"), "Yo");
  EXPECT_EQ(e[0].valor("envia"), "100000000000001");

  // An error, a response that is not JSON or has no `to`: nothing is sent.
  facebook.emit({.kind = Kind::Dialog, .isError = true, .response = R"({"to":[{"user_id":"1"}]})"});
  facebook.emit({.kind = Kind::Dialog, .response = "request=9&to[0]=1"});
  facebook.emit({.kind = Kind::Dialog, .response = R"({"request":"9"})"});
  // A dialog with nobody chosen still tells the server, with an empty list.
  facebook.emit({.kind = Kind::Dialog, .response = R"({"request":"9","to":[]})"});
  e = envios(2);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[1].valor("jugador"), "");

  // Dropped, it stays with the plug-in: a later log-in asks again; a new load runs it again.
  modulos.descargaOtraforma();
  facebook.emit({.kind = Kind::Session, .phase = "login", .token = "EAAy"});
  EXPECT_EQ(facebook.dialogs.size(), 2u);
  modulos.cargaOtraforma();
  EXPECT_EQ(facebook.logins.size(), 2u);
  EXPECT_EQ(facebook.pickers.size(), 2u);
}

}  // namespace
}  // namespace tovik::testing
