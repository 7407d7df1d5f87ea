// The fries gift popup: which requests make rows, what Done sends and credits, and the
// dialog results that delete the answered asks, on the scripted Facebook plug-in.
#include <gtest/gtest.h>

#include "engine/display/display.hpp"
#include "engine/platform/facebook_plugin.hpp"
#include "legacy/request/request.hpp"
#include "legacy/rules/peticiones.hpp"
#include "shell/app_shell_fixture.hpp"

namespace tovik::testing {
namespace {

namespace pt = legacy::peticiones;
using Kind = engine::FacebookEvent::Kind;

// Builds request lists in the shape Graph returns them and follows each request from row to
// payment. The first two tests check the plain rules: which requests become rows, and how marked
// rows split into askers and gifts. The RequestTest cases open the real popup and answer for
// Facebook through the scripted plug-in, where the order of events matters: log-in, list, Done,
// then dialog results and deletion replies. A null `dato` leaves the `data` key out altogether.
nlohmann::json peticion(const std::string& id, const std::string& de, const std::string& nombre, const char* dato) {
  nlohmann::json p = {{"id", id}, {"from", {{"id", de}, {"name", nombre}}}};
  if (dato) p["data"] = dato;
  return p;
}

// The double braces make a JSON object with the single key `data`, not a nested array.
nlohmann::json respuesta(std::vector<nlohmann::json> peticiones) { return {{"data", peticiones}}; }

TEST(PeticionesFilas, OwnOthersAndRepeatedAsksMakeNoRowGiftsAreNeverMerged) {
  // r2 repeats Ana's ask and is dropped, while Luis's two gifts r3 and r4 both stay. r5 comes from
  // the player's own id 900, r6 has another `data` value, r7 has none and r8 has no sender, so
  // none of these makes a row.
  const auto r = respuesta({peticion("r1", "11", "Ana", "comida"), peticion("r2", "11", "Ana", "comida"),
                            peticion("r3", "12", "Luis", "regalo"), peticion("r4", "12", "Luis", "regalo"),
                            peticion("r5", "900", "Yo", "regalo"), peticion("r6", "13", "Eva", "otra"),
                            peticion("r7", "14", "Sin", nullptr), {{"id", "r8"}, {"data", "regalo"}},
                            peticion("r9", "15", "Bea", "comida")});
  const auto filas = pt::filas(r, "900");
  std::vector<std::string> ids;
  for (const auto& f : filas) ids.push_back(f.idrequest + (f.pide ? " ask" : " gift"));
  EXPECT_EQ(ids, (std::vector<std::string>{"r1 ask", "r3 gift", "r4 gift", "r9 ask"}));
  EXPECT_EQ(filas[0].nombre, "Ana");
  EXPECT_TRUE(pt::filas(nlohmann::json::parse("{}"), "900").empty());
  // A reply of the wrong shape gives no rows instead of an exception.
  EXPECT_TRUE(pt::filas(nlohmann::json::array(), "900").empty());

  std::vector<nlohmann::json> sesenta;
  // Sixty gifts from sixty different senders, so only the limit of 50 rows can shorten the list.
  for (int i = 0; i < 60; ++i) sesenta.push_back(peticion("q" + std::to_string(i), std::to_string(100 + i), "F", "regalo"));
  EXPECT_EQ(pt::filas(respuesta(sesenta), "900").size(), 50u);
}

TEST(PeticionesListo, MarkedAsksGoToTheDialogMarkedGiftsAreCollected) {
  const std::vector<pt::Entrada> e = {{true, "Ana", "11", "r1"}, {false, "Luis", "12", "r3"}, {true, "Bea", "15", "r9"},
                                      {false, "Eva", "13", "r4"}};
  // The marks pair with the entries by position. Ana and Bea are marked asks, so their ids go to
  // the recipients, each followed by a comma, and their requests wait in `respondidas`. Luis is a
  // marked gift; Eva is not marked and appears nowhere.
  auto l = pt::alPulsarListo(e, {true, true, true, false});
  EXPECT_EQ(l.destinatarios, "11,15,");
  EXPECT_EQ(l.respondidas, (std::vector<std::string>{"r1", "r9"}));
  EXPECT_EQ(l.regalos, (std::vector<std::string>{"r3"}));
  EXPECT_TRUE(pt::hayEnvio(l.destinatarios));
  // Here only the two gifts are marked, so there are no recipients and no dialog is to be opened.
  EXPECT_FALSE(pt::hayEnvio(pt::alPulsarListo(e, {false, true, false, true}).destinatarios));
  const auto d = pt::dialogoEnvio("11,15,", 2, "obj-en");
  EXPECT_EQ(d.at("title"), "Here is comming your French Fries!");
  EXPECT_EQ(d.at("data"), "regalo");
  EXPECT_EQ(d.at("action_type"), "send");
  EXPECT_EQ(d.at("frictionless"), "true");
  EXPECT_EQ(d.at("object_id"), "obj-en");
  EXPECT_EQ(d.at("to"), "11,15,");
}

class RequestTest : public AppShellTest {
 protected:
  RequestTest() {
    context.facebook = &facebook;
    settings.facebookAppId = "1234567890123";
    settings.friesObjectEs = "obj-es";
    game.idfacebook = "900";
  }
  // The popup must exist before the log-in is emitted, since it is what reacts by asking for the
  // list. The third step answers that request. Each call therefore records one log-in and one
  // request before the test does anything.
  void abrir(nlohmann::json lista) {
    popup = legacy::request::nuevo(context);
    facebook.emit({.kind = Kind::Session, .phase = "login", .token = "EAAx"});
    facebook.emit({.kind = Kind::Request, .response = lista.dump()});
  }
  // Looks inside the row because its buttons share one name. The cast is unchecked and relies on
  // every object named "request row N" being a group.
  std::shared_ptr<engine::DisplayObject> boton(int fila) {
    auto f = ui.findByName("request row " + std::to_string(fila));
    if (!f) return nullptr;
    auto g = std::static_pointer_cast<engine::Group>(f);
    for (const auto& hijo : g->children())
      if (hijo->name == "row button") return hijo;
    return nullptr;
  }
  // Uses the position on screen, since a button's own x and y are relative to the row that holds
  // it.
  void tocar(const std::shared_ptr<engine::DisplayObject>& o) {
    ASSERT_TRUE(o);
    const auto p = o->contentPosition();
    ui.tap(p.x, p.y);
  }
  engine::ScriptedFacebookPlugin facebook;
  engine::Handle<engine::Group> popup;
};

TEST_F(RequestTest, DoneDeletesMarkedGiftsCreditsEachOnceDeletedAndSendsToMarkedAskers) {
  game.papas = 3;
  abrir(respuesta({peticion("r1", "1000011", "Ana", "comida"), peticion("r3", "1000012", "Luis", "regalo"),
                   peticion("r4", "1000013", "Eva", "regalo")}));
  ASSERT_EQ(facebook.logins.size(), 1u);
  EXPECT_EQ(facebook.logins[0].appId, "1234567890123");
  ASSERT_EQ(facebook.requests.size(), 1u);
  EXPECT_EQ(facebook.requests[0].path, "me/apprequests");
  EXPECT_TRUE(ui.findText("Ana te ha pedido unas papitas fritas..."));
  EXPECT_TRUE(ui.findText("Luis te ha enviado unas papitas fritas."));
  EXPECT_TRUE(ui.screenshot(ui.documentsDir() / "request.png"));

  tocar(boton(1));
  tocar(boton(2));
  tocar(boton(3));
  tocar(boton(3));  // marked and unmarked again: nothing for Eva
  // Full opacity means marked and half means unmarked, so row 3 is back where it started after its
  // two taps.
  EXPECT_EQ(boton(2)->alpha, 1);
  EXPECT_EQ(boton(3)->alpha, 0.5);
  tocar(ui.findByName("done"));
  EXPECT_FALSE(popup.lock()) << "Done closes the popup";
  EXPECT_EQ(game.papas, 3) << "nothing is paid before Facebook confirms the deletion";
  ASSERT_EQ(facebook.dialogs.size(), 1u);
  EXPECT_EQ(facebook.dialogs[0].action, "apprequests");
  // Only Ana asked, so she is the only recipient; Luis's gift takes the other path, the deletion
  // below.
  EXPECT_EQ(facebook.dialogs[0].params.at("to"), "1000011,");
  EXPECT_EQ(facebook.dialogs[0].params.at("object_id"), "obj-es");
  ASSERT_EQ(facebook.requests.size(), 2u);
  // Only r3 is deleted at this point. Eva's r4 was unmarked, and Ana's r1 has to wait until the
  // send is completed, or a cancelled dialog would lose her ask.
  EXPECT_EQ(facebook.requests[1].path, "r3");
  EXPECT_EQ(facebook.requests[1].method, engine::HttpMethod::Delete);

  // The first dialog result is never the send's; a later completed one deletes the asks.
  facebook.emit({.kind = Kind::Dialog, .didComplete = true});
  EXPECT_EQ(facebook.requests.size(), 2u);
  // A result that was not completed deletes nothing, and the popup's code goes on listening for a
  // later one.
  facebook.emit({.kind = Kind::Dialog, .didComplete = false});
  EXPECT_EQ(facebook.requests.size(), 2u);
  facebook.emit({.kind = Kind::Dialog, .didComplete = true});
  ASSERT_EQ(facebook.requests.size(), 3u);
  EXPECT_EQ(facebook.requests[2].path, "r1");
  EXPECT_EQ(facebook.requests[2].method, engine::HttpMethod::Delete);
  // Later Graph replies (the deletions' answers) are not read as a list.
  facebook.emit({.kind = Kind::Request, .response = respuesta({peticion("r7", "17", "X", "regalo")}).dump()});
  EXPECT_FALSE(ui.findByName("request row 1"));
  // The gift's deletion answered: paid once; a repeated or unrelated answer pays nothing.
  facebook.emit({.kind = Kind::Request, .response = "{\"success\":true}", .path = "r1",
                 .method = engine::HttpMethod::Delete});
  // r1 was an ask, so its deletion pays nothing: credit depends on the path matching a collected
  // gift.
  EXPECT_EQ(game.papas, 3);
  facebook.emit({.kind = Kind::Request, .response = "{\"success\":true}", .path = "r3",
                 .method = engine::HttpMethod::Delete});
  // 3 + 1 = 4. The same answer again leaves it at 4, because a gift stops waiting once it is paid.
  EXPECT_EQ(game.papas, 4);
  facebook.emit({.kind = Kind::Request, .response = "{\"success\":true}", .path = "r3",
                 .method = engine::HttpMethod::Delete});
  EXPECT_EQ(game.papas, 4);
}

TEST_F(RequestTest, AGiftWhoseDeletionFailsIsNotCredited) {
  struct Caso {
    bool error;
    const char* cuerpo;
    int papas;
  };
  // The flag alone is not enough: a reply without an error can still say `false` or
  // `"success":false`, and neither pays. A bare `true` counts as success just as the object form
  // does.
  const Caso casos[] = {{true, "{\"error\":{\"code\":100}}", 0}, {false, "false", 0},
                        {false, "{\"success\":false}", 0}, {false, "true", 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cuerpo);
    game.papas = 0;
    // Starts the count afresh so that 2 below means the list request and one deletion.
    facebook.requests.clear();
    abrir(respuesta({peticion("r3", "1000012", "Luis", "regalo")}));
    tocar(boton(1));
    tocar(ui.findByName("done"));
    ASSERT_EQ(facebook.requests.size(), 2u);
    facebook.emit({.kind = Kind::Request, .isError = c.error, .response = c.cuerpo, .path = "r3",
                   .method = engine::HttpMethod::Delete});
    // Every round uses the id r3, so the final 1 also shows that gifts refused earlier are not
    // kept waiting for a later success.
    EXPECT_EQ(game.papas, c.papas);
  }
}

TEST_F(RequestTest, NothingMarkedOrTheCloseButtonChangesNothing) {
  // Leaving by either button with nothing marked must come to the same thing.
  for (const char* salida : {"done", "close"}) {
    SCOPED_TRACE(salida);
    facebook.requests.clear();
    abrir(respuesta({peticion("r3", "12", "Luis", "regalo")}));
    auto o = ui.findByName(salida);
    ASSERT_TRUE(o);
    ui.tap(o->x, o->y);
    EXPECT_FALSE(popup.lock());
    EXPECT_EQ(game.papas, 0);
    EXPECT_TRUE(facebook.dialogs.empty());
    // The one request is the list itself, so no deletion went out.
    EXPECT_EQ(facebook.requests.size(), 1u);
  }
}

TEST_F(RequestTest, AFailedOrCancelledLogInLeavesAnEmptyListThatOnlyCloses) {
  popup = legacy::request::nuevo(context);
  // Both failures reach the same open popup; neither may ask for the list or close it.
  facebook.emit({.kind = Kind::Session, .phase = "loginCancelled"});
  facebook.emit({.kind = Kind::Session, .phase = "login", .isError = true});
  EXPECT_TRUE(facebook.requests.empty());
  EXPECT_FALSE(ui.findByName("request row 1"));
  EXPECT_TRUE(popup.lock());
  ui.advance(3000);  // the Done button pulses meanwhile
  auto done = ui.findByName("done");
  ASSERT_TRUE(done);
  // The pulse moves between 0.73 and 0.75; the tiny margin allows for floating-point rounding at
  // the ends.
  EXPECT_GE(done->xScale, 0.73 - 1e-9);
  EXPECT_LE(done->xScale, 0.75 + 1e-9);
  auto cerrar = ui.findByName("close");
  ui.tap(cerrar->x, cerrar->y);
  EXPECT_FALSE(popup.lock());
  // Time runs on after closing because a repeating pulse that outlived its button would still be
  // counted as live.
  ui.advance(2000);
  EXPECT_EQ(ui.app().tweens().live(), 0u) << "the pulse ended with the popup";
}

}  // namespace
}  // namespace tovik::testing
