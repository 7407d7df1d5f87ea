// The friends cache's test screen: one text per question, acting on touch-down.
#include <gtest/gtest.h>

#include "legacy/feibu/feibu.hpp"
#include "legados_fixture.hpp"

namespace tovik::testing {
namespace {

using Kind = engine::FacebookEvent::Kind;

// Opens the test screen with the loopback server's answers already set, then drives it by tapping
// its texts. The first tap creates the friends cache, which stays in `modulos`, so the test can
// question the same object that the screen acts on.
class PrfbTest : public LegadosTest {
 protected:
  PrfbTest() {
    settings.facebookTestFriendId = "200000000000002";
    servidor.responder("/facebook/me", R"({"id":"100000000000001","first_name":"Ana"})");
    servidor.responder("/tovik/desvinculafb.php", R"({"result":"403"})");
    registry.add("prfb", [](shell::AppContext& c) { return shell::SceneRegistry::global().make("prfb", c); });
    master.NUEVAESCENA("prfb", "fade");
    ui.frames(1);
    ui.advance(1100);  // the blocker lets touches through
  }
  // Finds an object whose name is its text. This overload hides the base fixture's tocar(), which
  // takes an object.
  void tocar(const std::string& texto) {
    auto o = ui.findByName(texto);
    ASSERT_TRUE(o) << texto;
    ui.tap(o->contentPosition().x, o->contentPosition().y);
  }
};

TEST_F(PrfbTest, EachTextAsksTheCacheAndShowsNothing) {
  for (const char* t : {"ver amigos", "actualizar fortunas", "lista sin jugar", "lista sin pedir papas",
                        "Actualizar installed"})
    EXPECT_TRUE(ui.findText(t)) << t;
  captura("prfb");
  tocar("ver amigos");
  ASSERT_NE(modulos.feibuCargado(), nullptr) << "the first question loads the cache, which logs in";
  EXPECT_EQ(facebook.logins.size(), 1u);
  ASSERT_TRUE(ui.findText("Espera...!"));
  facebook.emit({.kind = Kind::Session, .phase = "login", .token = "EAAx"});
  // Both the plug-in request and the HTTP traffic must settle before the friends list is handed
  // over.
  ASSERT_TRUE(esperar([&] { return !facebook.requests.empty() && http.pendingCount() == 0; }));
  facebook.emit({.kind = Kind::Request, .response = amigos(3, [](int) { return true; }).dump(), .path = "me/friends"});
  legacy::Feibu& f = *modulos.feibuCargado();
  // Marks friend 2 of the 3 as already sent fries, which leaves 3 - 1 = 2. The id equals
  // facebookTestFriendId, so the tap below undoes exactly this mark.
  f.actualizamandeinstalled(2, "200000000000002", true);
  EXPECT_EQ(f.sinpedirpapas()->amigos.size(), 2u);
  tocar("Actualizar installed");
  EXPECT_EQ(f.sinpedirpapas()->amigos.size(), 3u) << "\"tr\" marks the set friend as not sent fries";
  EXPECT_EQ(facebook.logins.size(), 1u);
}

}  // namespace
}  // namespace tovik::testing
