// The Facebook ranking prototype: the saved ranking with the player's own place as a rule
// (no row at all gives the player's entry alone), then the module against a recording
// server and the scripted plug-in: chunks of 95, the fetch's stages, a failed `me`.
#include <gtest/gtest.h>

#include "legacy/leaderboard/leaderboard.hpp"
#include "legacy/rules/rankings.hpp"
#include "legados_fixture.hpp"

namespace tovik::testing {
namespace {

namespace rk = legacy::rankings;
using Kind = engine::FacebookEvent::Kind;

// Row k has a fortune of 2000 - 100k. The row at yoEn takes the player's id "900"; since k starts
// at 1, the default 0 leaves him out.
std::vector<rk::FilaFb> filas(int n, int yoEn = 0) {
  std::vector<rk::FilaFb> out;
  for (int k = 1; k <= n; ++k) out.push_back({"F" + std::to_string(k), k == yoEn ? "900" : std::to_string(k), 2000 - 100 * k});
  return out;
}

TEST(RankingsLeaderboard, TheLastEntryBecomesThePlayersUnlessHeIsAmongThem) {
  struct Caso {
    const char* nombre;
    std::vector<rk::FilaFb> filas;
    std::int64_t fortuna;
    std::size_t entradas;
    std::int64_t posicionUltima;
    const char* idUltima;
    std::int64_t fortunaUltima;
  };
  // Here the place is the number of richer rows plus one, unlike in amigosfb::ranking. With 650,
  // rows 1 to 13 (1900 to 700) are richer, so the place is 14. With 700, row 13 is only equal and
  // the place is 13. Five rows stay five: the last is replaced by the player, who keeps his true
  // place, 6.
  const Caso casos[] = {
      {"among the ten", filas(12, 3), 1700, 10, 10, "10", 1000},
      {"fourteenth", filas(15), 2000 - 100 * 14 + 50, 10, 14, "900", 650},
      {"five rows without him", filas(5), 0, 5, 6, "900", 0},
      {"an equal fortune does not count", filas(15), 2000 - 100 * 13, 10, 13, "900", 700},
      {"no row at all", {}, 77, 1, 1, "900", 77},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto e = rk::leaderboard(c.filas, "900", "Yo", c.fortuna);
    ASSERT_EQ(e.size(), c.entradas);
    EXPECT_EQ(e.back().posicion, c.posicionUltima);
    EXPECT_EQ(e.back().id, c.idUltima);
    EXPECT_EQ(e.back().fortuna, c.fortunaUltima);
  }
  const auto t = rk::comoTabla(rk::leaderboard({}, "900", "Yo", 77));
  EXPECT_EQ(t, nlohmann::json::parse(R"([{"posicion":1,"id":"900","nombre":"Yo","fortuna":77}])"));
}

class LeaderboardTest : public LegadosTest {
 protected:
  // The list is stored under the account name, where the module looks for it. With a list in
  // place, rankFACEBOOK() can skip the log-in and go straight to the fortunes.
  void guardarLista(int n) {
    nlohmann::json l = nlohmann::json::array();
    for (int k = 1; k <= n; ++k) l.push_back({{"nombre", "N"}, {"id", std::to_string(500000000000000LL + k)}, {"fortuna", 0}});
    ASSERT_TRUE(tables.saveTable(l, "amigosfb.json", game.usuario));
  }
  // The fortunes rise with k, so the rows arrive poorest first and the module has to sort them
  // itself.
  static std::string filasServidor(int n) {
    nlohmann::json f = nlohmann::json::array();
    for (int k = 1; k <= n; ++k)
      f.push_back({{"nombre", "F" + std::to_string(k)}, {"idfacebook", std::to_string(600000000000000LL + k)},
                   {"fortuna", 100 * k}});
    return f.dump();
  }
  std::optional<nlohmann::json> guardado() { return tables.loadTable("leaderboardfb.json"); }
};

// The player goes along in the first request as am[0], and the friends are taken from the end of
// the list: am[96] down to am[2] are 95 friends, which makes 96 keys. Friend 1 is left for the
// second request.
TEST_F(LeaderboardTest, NinetyFiveIdsARequestAllAtOnceThenTheSavedTen) {
  guardarLista(96);
  servidor.responder("/tovik/datosamigos.php", filasServidor(6));
  game.totalfortuna = 50;
  legacy::Leaderboard l(context);
  // The capture must be in place before rankFACEBOOK(), which sends both requests without waiting
  // for the first answer.
  LogCapture registro;
  l.rankFACEBOOK();
  // The file is written only when both answers are in, so its appearance is the sign that the
  // ranking is complete.
  ASSERT_TRUE(esperar([&] { return guardado().has_value(); }));
  const auto pedidos = enviados(registro, "tovik/datosamigos.php");
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(cuentaClaves(pedidos[0], "am["), 96u);
  EXPECT_EQ(pedidos[0].rfind("usuario=tovikapp&password=***&jugador=123&am[0]=100000000000001&am[96]=", 0), 0u);
  EXPECT_EQ(pedidos[1], "usuario=tovikapp&password=***&jugador=123&am[1]=500000000000001");
  auto t = *guardado();
  ASSERT_EQ(t.size(), 10u);
  EXPECT_EQ(t[0]["fortuna"], 600);
  // The server gives the same six rows to both requests, so there are twelve, from 600 down to
  // 100, and repeated ids are not merged. All are richer than 50, which makes the place 12 + 1 =
  // 13.
  EXPECT_EQ(t[9], (nlohmann::json{{"posicion", 13}, {"id", "100000000000001"}, {"nombre", "Yo"}, {"fortuna", 50}}))
      << "twelve rows richer: the tenth place is the player's";
}

TEST_F(LeaderboardTest, AFetchWaitsForTheListAndEveryPictureThenRanks) {
  servidor.responder("/facebook/v2.0/me", R"({"id":"100000000000077","first_name":"Eva"})");
  servidor.responder("/tovik/datosamigos.php", filasServidor(2));
  legacy::Leaderboard l(context);
  l.rankFACEBOOK(1);
  ASSERT_EQ(facebook.logins.size(), 1u);
  EXPECT_TRUE(facebook.logins[0].permissions.empty());
  facebook.emit({.kind = Kind::Session, .phase = "login", .token = "EAAx"});
  ASSERT_EQ(facebook.requests.size(), 1u);
  EXPECT_EQ(facebook.requests[0].path, "me/friends");
  EXPECT_EQ(facebook.requests[0].params.at("fields"), "installed,id,first_name");
  // Friend 2 does not have the game and is left out of the stored list, so two of the three
  // remain.
  facebook.emit({.kind = Kind::Request, .response = amigos(3, [](int k) { return k != 2; }).dump()});
  auto lista = tables.loadTable("amigosfb.json", game.usuario);
  ASSERT_TRUE(lista);
  EXPECT_EQ(lista->size(), 2u);
  // The pictures fail here (the server answers no image); each end counts all the same.
  ASSERT_TRUE(esperar([&] { return guardado().has_value(); }));
  // The ranking is saved only after the answer about the player has come as well, so his new id
  // and name are already in place here.
  EXPECT_EQ(game.idfacebook, "100000000000077");
  EXPECT_EQ(game.nombre, "Eva");
  // Two friends and the player fit in one chunk, hence a single request.
  EXPECT_EQ(servidor.cuantos("/tovik/datosamigos.php"), 1);
}

TEST_F(LeaderboardTest, AFailedMeKeepsTheRecordAndNoFriendWithTheGameStopsThere) {
  servidor.responder("/facebook/v2.0/me", R"({"error":{"code":190}})", 400);
  legacy::Leaderboard l(context);
  l.rankFACEBOOK();  // no saved list: a fetch
  // A cancelled log-in asks for nothing, but it does not end the module's session: the log-in that
  // follows is still taken up.
  facebook.emit({.kind = Kind::Session, .phase = "loginCancelled"});
  EXPECT_TRUE(facebook.requests.empty());
  facebook.emit({.kind = Kind::Session, .phase = "login", .token = "EAAx"});
  facebook.emit({.kind = Kind::Request, .response = amigos(2, [](int) { return true; }).dump()});
  // The wait ends when the answer about the player has been handled, so the checks after it see
  // the final state and not one that is still loading.
  ASSERT_TRUE(esperar([&] { return servidor.cuantos("/facebook/v2.0/me") == 1 && http.pendingCount() == 0; }));
  // The failed answer holds no id or name, and the stored ones must not be overwritten with empty
  // values.
  EXPECT_EQ(game.idfacebook, "100000000000001");
  EXPECT_EQ(game.nombre, "Yo");
  EXPECT_FALSE(guardado()) << "the ranking does not run";

  servidor.responder("/facebook/v2.0/me", R"({"id":"100000000000001","first_name":"Yo"})");
  legacy::Leaderboard otro(context);
  // An empty list is already stored, and the argument 1 makes the module log in and fetch all the
  // same.
  tables.saveTable(nlohmann::json::array(), "amigosfb.json", game.usuario);
  otro.rankFACEBOOK(1);
  facebook.emit({.kind = Kind::Session, .phase = "login", .token = "EAAx"});
  facebook.emit({.kind = Kind::Request, .response = amigos(2, [](int) { return false; }).dump()});
  // The server's count runs over the whole test, so the second session's question about the player
  // is number 2.
  ASSERT_TRUE(esperar([&] { return http.pendingCount() == 0 && servidor.cuantos("/facebook/v2.0/me") == 2; }));
  EXPECT_EQ(tables.loadTable("amigosfb.json", game.usuario), nlohmann::json::array());
  // This count also covers the whole test: neither the failed session nor the one without players
  // asks for fortunes.
  EXPECT_EQ(servidor.cuantos("/tovik/datosamigos.php"), 0);
  // One log-in belongs to each of the two modules. A third would mean that the empty list had been
  // taken for a missing one and fetched again.
  EXPECT_EQ(facebook.logins.size(), 2u) << "no new log-in for an empty list";
  EXPECT_FALSE(guardado());
}

}  // namespace
}  // namespace tovik::testing
