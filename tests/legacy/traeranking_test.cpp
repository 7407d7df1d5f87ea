// The older rankings module: the ranking id list in chunks and the ten positions as rules;
// then its boards against a recording server, its Facebook fetch on the scripted plug-in,
// the close area, and the helper's three fields.
#include <gtest/gtest.h>

#include "engine/device/device.hpp"
#include "legacy/rules/rankings.hpp"
#include "legacy/traeranking/traeranking.hpp"
#include "legados_fixture.hpp"

namespace tovik::testing {
namespace {

namespace rk = legacy::rankings;
using Kind = engine::FacebookEvent::Kind;

// Ids are fifteen digits and count from 1, so friend k sits at index k - 1 and ends in k:
// `ids(66)` runs from 500000000000001 to 500000000000066. The `LL` makes the sum 64-bit, since
// these values don't fit in 32 bits.
std::vector<std::string> ids(int n) {
  std::vector<std::string> out;
  for (int k = 1; k <= n; ++k) out.push_back(std::to_string(500000000000000LL + k));
  return out;
}

// `trozos` walks the friends from the last to the first, and friend k keeps the key `am[k]`
// whichever chunk it lands in. With 66 friends and 65 a request, the first chunk is `am[0]` and
// `am[66]` down to `am[2]`, 66 entries; the second is `am[1]` alone.
TEST(RankingsTrozos, ChunksCloseAtTheirSizeOrWithTheFirstFriendAndOnlyTheFirstCarriesThePlayer) {
  struct Caso {
    int amigos;
    std::size_t porPedido;
    std::vector<std::size_t> tamanos;  // entries a chunk, am[0] included
  };
  // `porPedido` counts friends, not entries, so a full first chunk holds one more than it. The
  // pairs 65/66 and 95/96 sit on either side of each limit. With no friends there is no chunk at
  // all, not even one for the player.
  const Caso casos[] = {{65, 65, {66}}, {66, 65, {66, 1}}, {95, 95, {96}}, {96, 95, {96, 1}}, {1, 95, {2}},
                        {0, 95, {}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.amigos);
    const auto t = rk::trozos("900", ids(c.amigos), c.porPedido);
    std::vector<std::size_t> tam;
    for (const auto& x : t) tam.push_back(x.size());
    EXPECT_EQ(tam, c.tamanos);
    // The case of zero friends ends here; the checks below index `t[0]`, which it doesn't have.
    if (t.empty()) continue;
    EXPECT_EQ(t[0][0], (rk::Clave{"am[0]", "900"}));
    EXPECT_EQ(t[0][1], (rk::Clave{"am[" + std::to_string(c.amigos) + "]", ids(c.amigos).back()})) << "from the last";
    if (t.size() == 2) {
      EXPECT_EQ(t[1], (std::vector<rk::Clave>{{"am[1]", ids(1)[0]}})) << "one id, no am[0]";
    }
  }
}

// Only the first row carries `posicionjugador`, as the rule reads it from there. `posicion` is raw
// JSON so that a case can pass a number, text or null.
nlohmann::json filasMundo(int n, nlohmann::json posicion) {
  nlohmann::json f = nlohmann::json::array();
  for (int k = 1; k <= n; ++k) f.push_back({{"nombre", "R" + std::to_string(k)}, {"fortuna", 1000 - k}});
  // The guard keeps the array empty for n = 0: indexing a non-const JSON array past its end would
  // add an element, and the case without rows would then have one.
  if (n > 0) f[0]["posicionjugador"] = std::move(posicion);
  return f;
}

// `posicionjugador` counts from 0 while the numbers drawn count from 1. The player replaces the
// row at that place and pushes nobody down: position 2 of five rows gives R1, R2, Yo, R4, R5.
TEST(RankingsPosiciones, ThePlayersPositionFromTheFirstRow) {
  struct Caso {
    const char* nombre;
    nlohmann::json filas;
    std::vector<std::string> esperadas;  // "n.name" per position, "" when empty, "*" marks the player's
  };
  // Position 9 is the last that falls within the ten. At 10 the player is out of them, so the
  // tenth place is given up to show them under their real number: R10 goes and "11.Yo" takes its
  // place. With fewer rows than ten, the places left over are empty.
  const Caso casos[] = {
      {"posicionjugador 0", filasMundo(12, 0), {"*1.Yo", "2.R2", "3.R3", "4.R4", "5.R5", "6.R6", "7.R7", "8.R8", "9.R9", "10.R10"}},
      {"posicionjugador 9", filasMundo(12, 9), {"1.R1", "2.R2", "3.R3", "4.R4", "5.R5", "6.R6", "7.R7", "8.R8", "9.R9", "*10.Yo"}},
      {"posicionjugador 10", filasMundo(12, 10), {"1.R1", "2.R2", "3.R3", "4.R4", "5.R5", "6.R6", "7.R7", "8.R8", "9.R9", "*11.Yo"}},
      {"digits as text", filasMundo(3, "1"), {"1.R1", "*2.Yo", "3.R3", "", "", "", "", "", "", ""}},
      {"five rows, the player third", filasMundo(5, 2), {"1.R1", "2.R2", "*3.Yo", "4.R4", "5.R5", "", "", "", "", ""}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto p = rk::posiciones(c.filas, "Yo", 77);
    ASSERT_TRUE(p);
    // Each place becomes one string, so a single comparison covers number, name, the player's mark
    // and the empty places, and a failure prints the whole board.
    std::vector<std::string> vistas;
    for (const auto& x : *p)
      vistas.push_back(!x ? "" : (x->propia ? "*" : "") + std::to_string(x->numero) + "." + x->nombre);
    EXPECT_EQ(vistas, c.esperadas);
  }
  // Text that is no number, a null, no rows, an object in place of the array and a negative
  // position all give no result, which is different from a board of ten empty places.
  for (const auto& malo : {filasMundo(3, "abc"), filasMundo(3, nlohmann::json()), filasMundo(0, 0),
                           nlohmann::json::object(), filasMundo(3, -1)})
    EXPECT_FALSE(rk::posiciones(malo, "Yo", 77)) << malo.dump().substr(0, 60);
}

class TraerankingTest : public LegadosTest {
 protected:
  // These values come back in the tests below: 4321 as `mifortuna=4321` in the requests and as "
  // $4,321" on the board, the nationality as a request field and as the country board's title.
  TraerankingTest() {
    game.totalfortuna = 4321;
    game.nacionalidad = "Costa Rica";
    game.idtwitter = "700000000000001";
  }
  // Saves the list under the current user, in the shape the fetch also writes: id, name and a
  // fortune of 0. The name is N and the last three characters of the id, so an id must have at
  // least three or `substr` throws.
  void guardarLista(const char* archivo, const std::vector<std::string>& lista) {
    nlohmann::json l = nlohmann::json::array();
    for (const auto& id : lista) l.push_back({{"id", id}, {"nombre", "N" + id.substr(id.size() - 3)}, {"fortuna", 0}});
    // In a helper a failed ASSERT only leaves the helper; the test that called it goes on.
    ASSERT_TRUE(tables.saveTable(l, archivo, game.usuario));
  }
  // `columna` is the id's key, `idfacebook` or `idtwitter` according to the board. Fortunes are
  // text and rise with k, so the richest row arrives last and a board in the right order can't
  // come from the order of arrival: of six rows, the sixth holds "600".
  static nlohmann::json filasAmigos(int n, const char* columna) {
    nlohmann::json f = nlohmann::json::array();
    for (int k = 1; k <= n; ++k)
      f.push_back({{"nombre", "F" + std::to_string(k)}, {columna, std::to_string(600000000000000LL + k)},
                   {"fortuna", std::to_string(100 * k)}});
    return f;
  }
  // Counts names from 1 until the first one missing, so a gap hides the rows after it. The prefix
  // must bring its trailing space, as in "tw ".
  int filas(const char* prefijo) {
    int n = 0;
    while (ui.findByName(std::string(prefijo) + std::to_string(n + 1))) ++n;
    return n;
  }
};

TEST_F(TraerankingTest, WorldAndCountryBoardsSideBySideWithTheOlderAccount) {
  for (int idioma : {1, 2}) {
    SCOPED_TRACE(idioma);
    game.idioma = idioma;
    // The object and the log capture belong to one turn of the loop, so the single request
    // expected of each board below is counted for that language alone.
    legacy::Traeranking t(context);
    // Fifteen rows with the player at position 10, the case where the tenth place shows number 11.
    servidor.responder("/tovik/datosamigosmundial.php", filasMundo(15, 10).dump());
    servidor.responder("/tovik/datosamigospais.php", [] {
      auto f = filasMundo(5, 2);
      for (auto& r : f) r["nacionalidad"] = "Costa Rica";
      return f.dump();
    }());
    LogCapture registro;
    t.rankDOS();
    // Each board comes from its own request, so both last rows are awaited before anything is
    // read.
    ASSERT_TRUE(esperar([&] { return ui.findByName("mundo 10") != nullptr && ui.findByName("pais 5") != nullptr; }));
    EXPECT_TRUE(ui.findText(idioma == 1 ? "Mundial" : "World"));
    EXPECT_TRUE(ui.findText("Costa Rica"));
    // Object names follow the place on the board and the text follows the rank: place 10 reads
    // "11.".
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(ui.findByName("numero mundo 10"))->text(), "11.");
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(ui.findByName("mundo 10"))->text(), "Yo");
    EXPECT_TRUE(ui.findText(" $4,321"));
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(ui.findByName("pais 3"))->text(), "Yo");
    EXPECT_FALSE(ui.findByName("pais 6"));
    const auto mundo = enviados(registro, "tovik/datosamigosmundial.php");
    const auto pais = enviados(registro, "tovik/datosamigospais.php");
    ASSERT_EQ(mundo.size(), 1u);
    ASSERT_EQ(pais.size(), 1u);
    // The two scripts get a different `am[0]` for the same player: the world call sends
    // `jugadorprueba1`, the country call 12345678. The log shows the password masked, and the
    // blank of the nationality goes out as %20.
    EXPECT_EQ(mundo[0], "usuario=tovikviejo&password=***&jugador=123&am[0]=jugadorprueba1&mifortuna=4321");
    EXPECT_EQ(pais[0], "usuario=tovikviejo&password=***&jugador=123&am[0]=12345678&nacionalidad=Costa%20Rica&mifortuna=4321");
    captura("traeranking-" + std::to_string(idioma));
  }
  // A world reply without a numeric position draws its title alone; the country draws nothing.
  legacy::Traeranking t(context);
  servidor.responder("/tovik/datosamigosmundial.php", filasMundo(4, "abc").dump());
  servidor.responder("/tovik/datosamigospais.php", "not json");
  t.rankDOS();
  // Three country requests are the two of the loop and this one. The reply "not json" draws
  // nothing that could be awaited, so the test waits until no request is pending; otherwise the
  // children could be counted before the world reply was handled.
  ASSERT_TRUE(esperar([&] { return servidor.cuantos("/tovik/datosamigospais.php") == 3 && http.pendingCount() == 0; }));
  auto g = t.grupo().lock();
  ASSERT_EQ(g->numChildren(), 2u) << "the title and its shadow";
}

TEST_F(TraerankingTest, FacebookBoardAsksSixtyFiveIdsAtATimeOneAfterAnotherAndDrawsTheTenRichest) {
  // At 65 friends a request, 66 is the smallest list that needs a second one.
  guardarLista("amigosfb.json", ids(66));
  // Both requests get the same six rows, so twelve reach the board and every fortune appears
  // twice.
  servidor.responder("/tovik/datosamigos.php", filasAmigos(6, "idfacebook").dump());
  legacy::Traeranking t(context);
  LogCapture registro;
  t.rankFACEBOOK(5);
  ASSERT_TRUE(esperar([&] { return ui.findByName("fb 10") != nullptr; }));
  EXPECT_FALSE(ui.findByName("fb 11")) << "twelve rows, ten drawn";
  const auto pedidos = enviados(registro, "tovik/datosamigos.php");
  ASSERT_EQ(pedidos.size(), 2u);
  // `am[0]` and 65 friends. The next check pins the order inside the request: `am[66]` comes right
  // after the player.
  EXPECT_EQ(cuentaClaves(pedidos[0], "am["), 66u);
  EXPECT_NE(pedidos[0].find("jugador=123&am[0]=100000000000001&am[66]="), std::string::npos);
  EXPECT_EQ(pedidos[1], "usuario=tovikviejo&password=***&jugador=123&am[1]=500000000000001");
  auto primero = std::dynamic_pointer_cast<engine::Group>(ui.findByName("fb 1"));
  bool rico = false;
  // A row is a group whose texts have no names of their own, so its children are searched. "$600"
  // is 100 * 6, the last row of a reply, and finding it in the first place shows that the rows
  // were sorted.
  for (const auto& h : primero->children())
    if (auto tx = std::dynamic_pointer_cast<engine::Text>(h)) rico = rico || tx->text() == "$600";
  EXPECT_TRUE(rico) << "the richest first";

  // Other modes with a list do nothing.
  const int antes = servidor.cuantos("/tovik/datosamigos.php");
  t.rankFACEBOOK(3);
  EXPECT_TRUE(facebook.logins.empty());
  EXPECT_EQ(servidor.cuantos("/tovik/datosamigos.php"), antes);
}

TEST_F(TraerankingTest, OneFailedTwitterReplyOfThreeStillDrawsFromTheOtherTwo) {
  // Friends 2 to 96 carry ids so long that their chunk is refused by the server.
  auto lista = ids(191);
  // At 95 friends a request, 191 friends make three chunks: 191 to 97, then 96 to 2, then friend 1
  // alone. Index k is friend k + 1, so the loop fills exactly the middle chunk with ids of over 90
  // characters.
  for (int k = 1; k <= 95; ++k) lista[std::size_t(k)] = std::string(90, '7') + std::to_string(k);
  guardarLista("amigostw.json", lista);
  servidor.responder("/tovik/datosamigostw.php", filasAmigos(4, "idtwitter").dump());
  legacy::Traeranking t(context);
  LogCapture registro;
  t.rankTWITTER();
  ASSERT_TRUE(esperar([&] { return ui.findByName("tw 1") != nullptr; }));
  // The log holds all three requests while the server counts two, as the refused one never reaches
  // its script. Since this is read as soon as the first row shows, the board must wait until every
  // chunk has been answered or has failed.
  EXPECT_EQ(enviados(registro, "tovik/datosamigostw.php").size(), 3u);
  EXPECT_EQ(servidor.cuantos("/tovik/datosamigostw.php"), 2);
  // Two replies of four rows give eight, fewer than the ten a board draws, so none is cut off.
  EXPECT_EQ(filas("tw "), 8) << "the rows of the two replies that came";

  // The close area clears every board, then is inert until preparasalida.
  auto cierre = t.cierre().lock();
  ASSERT_TRUE(cierre);
  EXPECT_EQ(cierre->x, ui.display().contentWidth() - 26);
  ui.tap(cierre->x, cierre->y);
  EXPECT_EQ(t.grupo().lock()->numChildren(), 0u);
  // The board is filled again so that the next tap has something to clear: the rows staying shows
  // that the area no longer acts, and their going after `preparasalida` shows that it does again.
  t.rankTWITTER();
  ASSERT_TRUE(esperar([&] { return ui.findByName("tw 1") != nullptr; }));
  ui.tap(cierre->x, cierre->y);
  EXPECT_TRUE(ui.findByName("tw 1")) << "inert after a close";
  t.preparasalida();
  ui.tap(cierre->x, cierre->y);
  EXPECT_FALSE(ui.findByName("tw 1"));
}

TEST_F(TraerankingTest, WithoutASavedListTheFacebookFriendsAreFetchedThroughThePlugIn) {
  LogCapture registro;
  legacy::Traeranking t(context);
  t.rankFACEBOOK(5);
  EXPECT_TRUE(registro.contains("No hay amigos de facebook"));
  ASSERT_EQ(facebook.logins.size(), 1u);
  EXPECT_EQ(facebook.logins[0].permissions, (std::vector<std::string>{"user_games_activity", "friends_games_activity"}));
  // The steps are chained by events: the missing list starts the login, the session event starts
  // the friends request, and its reply is what gets saved.
  facebook.emit({.kind = Kind::Session, .phase = "login", .token = "EAAx"});
  ASSERT_EQ(facebook.requests.size(), 1u);
  EXPECT_EQ(facebook.requests[0].path, "me/friends?fields=id,first_name,installed");
  // No friend plays: an empty list is saved, nothing asked.
  facebook.emit({.kind = Kind::Request, .response = amigos(2, [](int) { return false; }).dump()});
  // The saved file is an empty array, not a missing one, and finding nobody doesn't start another
  // login.
  EXPECT_EQ(tables.loadTable("amigosfb.json", game.usuario), nlohmann::json::array());
  EXPECT_EQ(servidor.cuantos("/tovik/datosamigos.php"), 0);
  EXPECT_EQ(facebook.logins.size(), 1u) << "it does not log in again";
  // Two of three play: saved, and the board is asked for.
  facebook.emit({.kind = Kind::Request, .response = amigos(3, [](int k) { return k != 2; }).dump()});
  auto l = tables.loadTable("amigosfb.json", game.usuario);
  ASSERT_TRUE(l);
  ASSERT_EQ(l->size(), 2u);
  // Friend 2 doesn't have the game and is skipped, so the second entry saved is the third friend,
  // with a fortune of 0 as in any new list.
  EXPECT_EQ((*l)[1], (nlohmann::json{{"nombre", "Amigo3"}, {"id", "200000000000003"}, {"fortuna", 0}}));
  ASSERT_TRUE(esperar([&] { return servidor.cuantos("/tovik/datosamigos.php") == 1; }));
}

TEST_F(TraerankingTest, TheHelpersFieldsAreSetAndTheUserTokenOnlyInTheSimulator) {
  settings.facebookUserToken = "EAAtoken";
  {
    // The fixture's own device is not the simulator, so the token stays unset although the
    // settings hold one.
    legacy::Traeranking t(context);
    EXPECT_EQ(t.libFacebook().FB_App_ID, "1234567890123");
    EXPECT_FALSE(t.libFacebook().FB_Access_Token);
    EXPECT_TRUE(t.libFacebook().isDebug);
  }
  // `otro` differs from the fixture's context only in its device, so the platform alone explains
  // the token below.
  engine::Device simulador{engine::DeviceInfo{.platform = "simulator"}};
  shell::AppContext otro{ui.app(), master, game, audio, http, files, settings, simulador, secrets, tables};
  {
    legacy::Traeranking t(otro);
    EXPECT_EQ(t.libFacebook().FB_Access_Token, std::optional<std::string>("EAAtoken"));
  }
  // `otro` is already built when the token is cleared. The check after it passes only if the
  // context refers to the fixture's settings and holds no copy of them.
  settings.facebookUserToken.clear();
  legacy::Traeranking t(otro);
  EXPECT_FALSE(t.libFacebook().FB_Access_Token) << "no token built in";
}

}  // namespace
}  // namespace tovik::testing
