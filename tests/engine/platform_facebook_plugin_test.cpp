// The desktop Facebook plug-in against the real server's Facebook stand-in: a log-in
// that ends with a token, Graph requests with it, a log-in refused as a cancel, and the
// request dialog that completes at once naming its recipients.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "engine/event_queue.hpp"
#include "engine/platform/facebook_plugin.hpp"
#include "support/test_app.hpp"

#ifdef TOVIK_SERVER_BIN
#include "server/proceso_servidor.hpp"

namespace tovik::engine {
namespace {

using Kind = FacebookEvent::Kind;
using tovik::pruebas::CuentaApiPrueba;

// Drives the plug-in over HTTP against a server process started for the test, and gathers what it
// reports in one list. Replies come through the event queue, so a test makes a call and then waits
// until the list has grown; the log-in takes index 0 and later replies follow from 1. Member order
// matters: the server must exist before its port goes into base, and the queue, the HTTP client
// and the page fetcher before the plug-in that uses them.
struct FacebookPluginTest : ::testing::Test {
  explicit FacebookPluginTest(std::vector<std::string> extra = {}) : servidor(std::move(extra)) {}
  bool esperar(const std::function<bool()>& listo) { return tovik::testing::deliverUntil(events, listo); }
  void entrar() {
    // The listener given at log-in also hears later requests and dialogs, which is why those calls
    // pass none of their own.
    fb.login(CuentaApiPrueba::facebookApp, [this](const FacebookEvent& e) { eventos.push_back(e); },
                 {"basic_info", "user_friends"});
    ASSERT_TRUE(esperar([this] { return !eventos.empty(); }));
  }
  tovik::pruebas::ProcesoServidor servidor;
  std::string base = "http://127.0.0.1:" + std::to_string(servidor.puerto()) + "/";
  EventQueue events;
  HttpClient http{events};
  CurlPageFetcher pages{events};
  StandinFacebookPlugin plugin{http, pages, events,
                               {base + "facebook/", base + "home.php", CuentaApiPrueba::facebookSecreto}};
  // Default arguments come from the static type, so a request made with just a path uses those
  // declared in FacebookPlugin; the method then comes out as Get.
  FacebookPlugin& fb = plugin;  // the callers' view, with its default arguments
  std::vector<FacebookEvent> eventos;
};

TEST_F(FacebookPluginTest, LogInGivesATokenThatGraphRequestsCarry) {
  entrar();
  ASSERT_EQ(eventos.size(), 1u);
  EXPECT_EQ(eventos[0].kind, Kind::Session);
  EXPECT_EQ(eventos[0].phase, "login");
  EXPECT_FALSE(eventos[0].isError);
  // With a start position of 0, rfind can match only at the front, so a result of 0 means the
  // token begins with this prefix.
  EXPECT_EQ(eventos[0].token.rfind("EAAstandin", 0), 0u) << eventos[0].token;

  fb.request("me/friends?fields=id,first_name,installed");
  ASSERT_TRUE(esperar([this] { return eventos.size() == 2; }));
  EXPECT_EQ(eventos[1].kind, Kind::Request);
  EXPECT_FALSE(eventos[1].isError);
  EXPECT_NE(eventos[1].response.find("\"first_name\""), std::string::npos) << eventos[1].response;
  EXPECT_EQ(eventos[1].path, "me/friends?fields=id,first_name,installed") << "a reply names the call it answers";
  EXPECT_EQ(eventos[1].method, HttpMethod::Get);

  // A failed call must still produce an event, marked as an error; otherwise the wait below would
  // never see a third one.
  fb.request("v2.0/me/nothing-here");
  ASSERT_TRUE(esperar([this] { return eventos.size() == 3; }));
  EXPECT_TRUE(eventos[2].isError);
}

TEST_F(FacebookPluginTest, RequestDialogCompletesAtOnceWithItsRecipients) {
  entrar();
  // The trailing comma must not add an empty recipient: "11,22," gives two entries. Comparing
  // parsed JSON keeps key order and spacing out of the check.
  plugin.showDialog("apprequests", {{"to", "11,22,"}, {"data", "regalo"}});
  ASSERT_TRUE(esperar([this] { return eventos.size() == 2; }));
  EXPECT_EQ(eventos[1].kind, Kind::Dialog);
  EXPECT_TRUE(eventos[1].didComplete);
  EXPECT_EQ(nlohmann::json::parse(eventos[1].response),
            nlohmann::json::parse(R"({"request":"standinapprequests","to":[{"user_id":"11"},{"user_id":"22"}]})"));
}

TEST_F(FacebookPluginTest, TheFriendPickerReportsToItsOwnListenerAndAnEmptyDialogHasNoRecipients) {
  entrar();
  std::vector<FriendPickerEvent> elegidos;
  plugin.pickFriends([&](const FriendPickerEvent& e) { elegidos.push_back(e); });
  plugin.showDialog("apprequests", {{"data", "regalo"}});
  // The picker's result goes to elegidos alone, so eventos holds two entries, the log-in and the
  // dialog.
  ASSERT_TRUE(esperar([&] { return elegidos.size() == 1 && eventos.size() == 2; }));
  EXPECT_EQ(elegidos[0].name, "friends");
  EXPECT_EQ(elegidos[0].type, "done");
  EXPECT_EQ(nlohmann::json::parse(eventos[1].response)["to"], nlohmann::json::array());
}

// The test framework creates fixtures without arguments, so different server options need a
// derived fixture that passes them on.
struct FacebookPluginSinUsuario : FacebookPluginTest {
  FacebookPluginSinUsuario() : FacebookPluginTest({"--fb-standin-user", "0"}) {}
};

TEST_F(FacebookPluginSinUsuario, ARefusedLogInIsACancel) {
  entrar();
  ASSERT_EQ(eventos.size(), 1u);
  EXPECT_EQ(eventos[0].phase, "loginCancelled");
  EXPECT_TRUE(eventos[0].token.empty());
}

}  // namespace
}  // namespace tovik::engine
#endif
