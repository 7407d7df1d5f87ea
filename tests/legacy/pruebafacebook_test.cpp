// The Facebook log-in test scene on the scripted plug-in: what the square asks for, what
// each event writes, and that the close button leads to the menu and late events do nothing.
#include <gtest/gtest.h>

#include "engine/display/display.hpp"
#include "engine/platform/facebook_plugin.hpp"
#include "shell/app_shell_fixture.hpp"

namespace tovik::testing {
namespace {

using engine::FacebookEvent;
using Kind = engine::FacebookEvent::Kind;

// Plays the part of Facebook by hand: nothing is answered until a test emits an event, so the
// scene's text can be read between any two steps. The constructor enters the scene through the
// master and waits until it takes touches. Tests then tap the square, emit session or request
// events, and check both the text on screen and the requests the plug-in recorded.
class PruebaFacebookTest : public AppShellTest {
 protected:
  PruebaFacebookTest() {
    context.facebook = &facebook;
    settings.facebookAppId = "1234567890123";
    registry.add("pruebafacebook",
                 [](shell::AppContext& c) { return shell::SceneRegistry::global().make("pruebafacebook", c); });
    master.NUEVAESCENA("pruebafacebook", "fade");
    ui.frames(1);
    ui.advance(1100);  // the blocker lets touches through
  }
  std::string texto() {
    // A missing text gives a marker instead of a null access, so the failed comparison says what
    // happened.
    auto t = std::dynamic_pointer_cast<engine::Text>(ui.findByName("friends text"));
    return t ? t->text() : "<none>";
  }
  void tocar(const std::string& nombre) {
    auto o = ui.findByName(nombre);
    ASSERT_TRUE(o) << nombre;
    ui.tap(o->x, o->y);
  }
  engine::ScriptedFacebookPlugin facebook;
};

TEST_F(PruebaFacebookTest, TheSquareLogsInAndTheFriendsFirstNamesFollowTheSessionLine) {
  EXPECT_EQ(texto(), "Amigos");
  tocar("log-in square");
  EXPECT_EQ(texto(), "ah");
  ASSERT_EQ(facebook.logins.size(), 1u);
  EXPECT_EQ(facebook.logins[0].appId, "1234567890123");
  // The vectors are compared in order, so moving a permission fails this too.
  EXPECT_EQ(facebook.logins[0].permissions, (std::vector<std::string>{"basic_info", "publish_actions", "user_friends"}));

  facebook.emit({.kind = Kind::Session, .phase = "login", .token = "EAAx"});
  EXPECT_EQ(texto(), "Sesion iniciada");
  ASSERT_EQ(facebook.requests.size(), 1u);
  EXPECT_EQ(facebook.requests[0].path, "me/friends?fields=id,first_name,installed");
  EXPECT_EQ(facebook.requests[0].method, engine::HttpMethod::Get);

  facebook.emit({.kind = Kind::Request,
                 .response = R"({"data": [{"id": "1", "first_name": "Ana"}, {"id": "2", "first_name": "Luis"}]})"});
  // Names are appended to the session line in reply order with no separator: "Sesion iniciada" +
  // "Ana" + "Luis".
  EXPECT_EQ(texto(), "Sesion iniciadaAnaLuis");
  EXPECT_TRUE(ui.screenshot(ui.documentsDir() / "pruebafacebook.png"));
  // A failed or unreadable reply changes nothing.
  facebook.emit({.kind = Kind::Request, .isError = true, .response = R"({"data": [{"first_name": "X"}]})"});
  // This body is not JSON, so the scene has to survive a failed parse and keep its text.
  facebook.emit({.kind = Kind::Request, .response = "<html>"});
  EXPECT_EQ(texto(), "Sesion iniciadaAnaLuis");

  // The square starts again from "ah".
  tocar("log-in square");
  // The text is replaced, not extended, so the names from the first log-in are gone.
  EXPECT_EQ(texto(), "ah");
  EXPECT_EQ(facebook.logins.size(), 2u);
}

TEST_F(PruebaFacebookTest, CancelledOrFailedLogInsAskForNothing) {
  struct Caso {
    FacebookEvent evento;
    const char* texto;
  };
  // A cancelled log-in writes the same line as a successful one, so only the empty request list
  // tells them apart. In the second case the error flag outweighs the "login" phase.
  const Caso casos[] = {
      {{.kind = Kind::Session, .phase = "loginCancelled"}, "Sesion iniciada"},
      {{.kind = Kind::Session, .phase = "login", .isError = true}, "hubo un error intentelo denuevo"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    // Tapping first puts "ah" back, so text left from the previous case cannot pass the check.
    tocar("log-in square");
    facebook.emit(c.evento);
    EXPECT_EQ(texto(), c.texto);
    EXPECT_TRUE(facebook.requests.empty());
  }
}

TEST_F(PruebaFacebookTest, CloseLeadsToTheMenuAndLaterEventsDoNothing) {
  tocar("log-in square");
  tocar("close");
  ui.frames(1);
  EXPECT_EQ(master.actual, "menu");
  EXPECT_EQ(master.anterior, "pruebafacebook");
  // A good log-in normally asks for the friends list at once; with the scene gone it must not.
  facebook.emit({.kind = Kind::Session, .phase = "login", .token = "EAAx"});
  EXPECT_TRUE(facebook.requests.empty());
}

}  // namespace
}  // namespace tovik::testing
