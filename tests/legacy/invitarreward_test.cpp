// The invite-for-reward popup: its grid, picking, the request dialog's address, and
// what a sent, cancelled or failed dialog pays and keeps (pay by the friends the return
// address names, up to 250 invitations; a cancel keeps the invitable list).
#include <gtest/gtest.h>

#include "engine/platform/page_fetcher.hpp"
#include "legacy/invitarreward/invitarreward.hpp"
#include "legacy/rules/invitaciones.hpp"
#include "legados_fixture.hpp"

namespace tovik::testing {
namespace {

namespace iv = legacy::invitaciones;

TEST(InvitacionesRegreso, OnlyTheRedirectPageIsAReturnAndErrorsOrTheBareFragmentCancel) {
  const std::string pagina = "http://127.0.0.1:9/home.php";
  struct Caso {
    const char* direccion;
    iv::Regreso regreso;
  };
  // The page must match in host, port and full path: port 8 for 9, or home.php2, is some other
  // page. A matching page counts as sent even without a query. Only an error code, or an empty
  // query followed by the bare fragment, turns it into a cancel.
  const Caso casos[] = {{"http://127.0.0.1:9/home.php?request=1&to%5B0%5D=5", iv::Regreso::Enviada},
                        {"http://127.0.0.1:9/home.php", iv::Regreso::Enviada},
                        {"http://127.0.0.1:9/facebook/v2.0/dialog/apprequests?to=1", iv::Regreso::Otra},
                        {"http://127.0.0.1:9/home.php2", iv::Regreso::Otra},
                        {"http://127.0.0.1:9/home.php?error_code=4201", iv::Regreso::Cancelada},
                        {"http://127.0.0.1:9/home.php?#_=_", iv::Regreso::Cancelada},
                        {"http://127.0.0.1:8/home.php?request=1", iv::Regreso::Otra},
                        {"http://facebook.local/dialog", iv::Regreso::Otra},
                        {"not an address", iv::Regreso::Otra}};
  for (const auto& c : casos) EXPECT_EQ(iv::regreso(c.direccion, pagina), c.regreso) << c.direccion;
  // Both spellings of the key are read, to%5B0%5D and to[1], while request, x and the fragment are
  // passed over.
  EXPECT_EQ(iv::invitados("http://h/home.php?request=9&to%5B0%5D=AVa&to[1]=AVb&x=1#_=_"),
            (std::vector<std::string>{"AVa", "AVb"}));
  // A return that names nobody gives an empty list, and so no pay, although the dialog counts as
  // sent.
  EXPECT_TRUE(iv::invitados("http://h/home.php?request=9").empty());
}

TEST(InvitacionesPago, EveryReturnedFriendPaysUpToTheLimitOf250) {
  struct Caso {
    std::size_t devueltos;
    std::int64_t total;
    int invitados;
    std::int64_t nuevoTotal;
  };
  // Only the room left under 250 is paid: from 240, twelve returned friends pay for 10, which is
  // 10,000 bills and 200 coins. A total already past the limit, such as 400, pays nothing and is
  // not lowered to 250.
  const Caso casos[] = {{2, 0, 2, 2}, {12, 240, 10, 250}, {3, 250, 0, 250}, {1, 400, 0, 400}, {0, 5, 0, 5}};
  for (const auto& c : casos) {
    auto p = iv::pagar(c.devueltos, c.total);
    EXPECT_EQ(p.invitados, c.invitados);
    EXPECT_EQ(p.billetes, 1000 * c.invitados);
    EXPECT_EQ(p.monedas, 20 * c.invitados);
    EXPECT_EQ(p.total, c.nuevoTotal);
  }
  // 100 + 3 leaves 250 - 103 = 147 to invite. At the limit the second part is dropped and the
  // sentence ends in its space.
  EXPECT_EQ(iv::textoGracias(1, iv::pagar(3, 100)),
            "Has recibido $3,000 TBilletes y 60 TMonedas por invitar a tus amigos. Aún puedes invitar 147 más!");
  EXPECT_EQ(iv::textoGracias(2, iv::pagar(12, 240)),
            "You have earn $10,000 TBills and 200 TCoins for invite your friends. ");
}

class InvitarRewardTest : public LegadosTest {
 protected:
  InvitarRewardTest() {
    // The context keeps a pointer to the fixture's own fetcher, so no popup may outlive the
    // fixture. The two addresses come from the settings, so that the scripted routes match what
    // the popup builds.
    context.paginasWeb = &paginas;
    dialogo = settings.facebookGraphBase() + "v2.0/dialog/apprequests";
    pagina = settings.redirectPageAddress();
  }
  // The list is shared, not copied: the popup removes the invited friends from this same object,
  // and the tests read the result through their own pointer.
  static std::shared_ptr<nlohmann::json> lista(int n) {
    auto l = std::make_shared<nlohmann::json>(nlohmann::json::array());
    for (int k = 0; k < n; ++k)
      l->push_back({{"id", "AVinv" + std::to_string(k)}, {"first_name", std::string(1, char('A' + k % 26))},
                    {"picture", {{"data", {{"url", "http://127.0.0.1:9/nada.png"}}}}}});
    return l;
  }
  // A tile is a group and its first child is what takes the touch. The result is null when there
  // is no such tile, as for a place past the end.
  std::shared_ptr<engine::DisplayObject> fondo(int lugar) {
    auto f = std::dynamic_pointer_cast<engine::Group>(ui.findByName("ficha " + std::to_string(lugar)));
    return f ? f->children().front() : nullptr;
  }
  // The button acts on release.
  void invitar() {
    auto b = ui.findByName("invitar");
    ASSERT_TRUE(b);
    ui.tap(b->contentPosition().x, b->contentPosition().y);
  }
  // The stored list carries the player's Facebook id in its file name. No value means that nothing
  // was written, which is how the cancel tests tell that the list was left alone.
  std::optional<nlohmann::json> guardada() { return tables.loadTable("100000000000001ni.json"); }

  engine::ScriptedPageFetcher paginas;
  std::string dialogo, pagina;
};

TEST_F(InvitarRewardTest, PickedFriendsGoToTheDialogAndTheReturnedOnesArePaidAndLeaveTheList) {
  auto l = lista(4);  // A, B, C, D
  // The redirect plays the user's answer: as soon as the dialog is requested, the browser is sent
  // to the return page with two friends named. Who is paid depends on this address, not on the
  // tiles picked.
  paginas.redirect(dialogo, pagina + "?request=77&to%5B0%5D=AVinv1&to%5B1%5D=AVinv2#_=_");
  game.totalfortuna = 500;
  game.coins = 10;
  auto popup = legacy::invitarreward::nuevo(context, l);
  ASSERT_TRUE(popup.lock());
  EXPECT_TRUE(ui.findText("Invitar 0 Amigos"));
  // Tiles count from 1 and the list from 0, so tiles 2 and 3 are AVinv1 and AVinv2. The second
  // touch on tile 4 takes its pick back, which leaves two.
  tocar(fondo(2));
  tocar(fondo(3));
  tocar(fondo(4));
  tocar(fondo(4));
  EXPECT_TRUE(ui.findText("Invitar 2 Amigos"));
  invitar();
  ASSERT_EQ(paginas.fetched().size(), 1u) << "the return address is judged, not loaded";
  const std::string& url = paginas.fetched()[0];
  // The recipients are joined with a comma after each id, the last included, and the commas are
  // escaped as %2C.
  EXPECT_EQ(url.rfind(dialogo + "?app_id=1234567890123&message=Tiene%20buenos%20graficos", 0), 0u) << url;
  EXPECT_NE(url.find("&title=Debes%20jugar%20Tovik!!!&to=AVinv1%2CAVinv2%2C&frictionless=1&display=touch"),
            std::string::npos)
      << url;
  EXPECT_FALSE(popup.lock());
  // Two friends pay 2 x 1,000 bills and 2 x 20 coins: 500 becomes 2,500 and 10 becomes 50.
  EXPECT_EQ(game.totalfortuna, 2500);
  EXPECT_EQ(game.coins, 50);
  EXPECT_EQ(game.totalinvitacionesfb->total, 2);
  EXPECT_TRUE(ui.findText("Invitaciones Enviadas!"));
  EXPECT_TRUE(ui.findText("Has recibido $2,000 TBilletes y 40 TMonedas por invitar a tus amigos. Aún puedes invitar 248 más!"));
  // The invited friends leave the shared list, the order of the others is kept, and the shortened
  // list is what gets stored, so they are not offered again.
  ASSERT_EQ(l->size(), 2u);
  EXPECT_EQ((*l)[0]["id"], "AVinv0");
  EXPECT_EQ((*l)[1]["id"], "AVinv3");
  EXPECT_EQ(guardada(), *l);
  // The reward must be on disk as well as in memory, or a restart would lose it while the invited
  // friends stay removed.
  auto saved = tables.loadTable("game.json");
  ASSERT_TRUE(saved);
  EXPECT_EQ((*saved)["totalfortuna"], 2500);
}

TEST_F(InvitarRewardTest, TheLimitOf250CapsThePayAndTheSentence) {
  struct Caso {
    std::int64_t total;
    int picks;
    std::int64_t billetes;
    const char* cola;
  };
  // The first case crosses the limit, 240 + 12, and is paid for 10 with no remainder in the
  // sentence. The second stays under it: 103 used, 147 left.
  const Caso casos[] = {{240, 12, 10000, "invite your friends. "}, {100, 3, 3000, "You can invite 147 more!"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.total);
    game.idioma = 2;
    game.totalfortuna = 0;
    game.totalinvitacionesfb = InvitacionesFb{c.total, {}};
    std::string vuelta = pagina + "?request=1";
    // The return address names each picked friend under an escaped index, to[0], to[1] and so on,
    // so picked and returned friends are the same here.
    for (int k = 0; k < c.picks; ++k) vuelta += "&to%5B" + std::to_string(k) + "%5D=AVinv" + std::to_string(k);
    paginas.redirect(dialogo, vuelta);
    legacy::invitarreward::nuevo(context, lista(c.picks));
    for (int k = 1; k <= c.picks; ++k) tocar(fondo(k));
    invitar();
    EXPECT_EQ(game.totalfortuna, c.billetes);
    EXPECT_EQ(game.totalinvitacionesfb->total, std::min<std::int64_t>(250, c.total + c.picks));
    // The expected text comes from the same rule the popup uses. The check on its ending ties it
    // to a fixed wording, so a change in the rule alone would still be noticed.
    const std::string gracias = iv::textoGracias(2, iv::pagar(std::size_t(c.picks), c.total));
    EXPECT_TRUE(gracias.ends_with(c.cola)) << gracias;
    EXPECT_TRUE(ui.findText(gracias));
    EXPECT_TRUE(ui.findText("Friend Invites Sent!"));
    master.aviso();
  }
}

TEST_F(InvitarRewardTest, ACancelledOrFailedDialogPaysNothingAndKeepsTheList) {
  // The two forms of cancelling are an error code and the empty query with the bare fragment. Both
  // reach the return page, so the popup closes just as it does after a sent dialog, but without
  // pay.
  for (const std::string cola : {"?error_code=4201&error_message=cancel", "?#_=_"}) {
    SCOPED_TRACE(cola);
    paginas.redirect(dialogo, pagina + cola);
    auto l = lista(3);
    auto popup = legacy::invitarreward::nuevo(context, l);
    tocar(fondo(1));
    invitar();
    EXPECT_FALSE(popup.lock()) << "the return closes the popup";
    EXPECT_EQ(game.totalfortuna, 0);
    EXPECT_EQ(l->size(), 3u);
    EXPECT_FALSE(guardada()) << "the list is not written";
  }
  // A dialog that cannot load closes the pop-up; the popup stays.
  paginas.route(dialogo, {.isError = true, .errorMessage = "offline"});
  // A failed load never reaches the return page, so nothing is decided: the web view goes away,
  // and the popup stays with its pick for another try.
  auto popup = legacy::invitarreward::nuevo(context, lista(3));
  tocar(fondo(1));
  invitar();
  EXPECT_TRUE(popup.lock());
  EXPECT_FALSE(master.WEBVIEW);
  // Nothing picked: nothing opens.
  const auto antes = paginas.fetched().size();
  // Tile 1 is still picked from the failed try, so this touch takes the pick back and the button
  // is pressed with none.
  tocar(fondo(1));
  invitar();
  EXPECT_EQ(paginas.fetched().size(), antes);
  EXPECT_TRUE(popup.lock());
  tocar(ui.findByName("close"));
  EXPECT_FALSE(popup.lock());
  // The time lets every transition that ends by itself run out; a repeating one left behind by the
  // popup would still be counted.
  ui.advance(2000);
  EXPECT_EQ(ui.app().tweens().live(), 0u) << "the pulse ended with the popup";
}

TEST_F(InvitarRewardTest, SixtyEntriesShowFiftyTilesInBothLanguages) {
  for (int idioma : {1, 2}) {
    game.idioma = idioma;
    auto l = lista(60);
    auto popup = legacy::invitarreward::nuevo(context, l);
    // The grid stops at 50 tiles, but the list itself is not cut: it still has its 60 entries
    // after the popup closes.
    EXPECT_TRUE(ui.findByName("ficha 50"));
    EXPECT_FALSE(ui.findByName("ficha 51"));
    EXPECT_TRUE(ui.findText(idioma == 1 ? "Gana $1,000 TBilletes!" : "Earn $1,000 TBills!"));
    EXPECT_TRUE(ui.findText(idioma == 1 ? "Es más ventajoso caminar acompañados!" : "It's Better to walk together!"));
    tocar(fondo(1));
    EXPECT_TRUE(ui.findText(idioma == 1 ? "Invitar 1 Amigos" : "Invite 1 Friends"));
    ui.advance(1100);  // the grid's first scroll
    captura("invitarreward-" + std::to_string(idioma));
    tocar(ui.findByName("close"));
    EXPECT_FALSE(popup.lock());
    EXPECT_EQ(l->size(), 60u);
  }
  // No list at all: no tiles, the count 0, nothing saved on a press.
  auto popup = legacy::invitarreward::nuevo(context, nullptr);
  EXPECT_FALSE(ui.findByName("ficha 1"));
  // A null list must not be followed when the button is pressed: no address is fetched and no file
  // is written.
  invitar();
  EXPECT_TRUE(paginas.fetched().empty());
  EXPECT_FALSE(guardada());
}

}  // namespace
}  // namespace tovik::testing
