// The friends boards: their rules (rows, slots, pieces of the ranking id list, the
// Twitter replies, the popup's lines), the Facebook board against a recording server
// with the link's token poll, and the Twitter board against the real tovik-server and
// its stand-in (link, friends pages, pictures, the ranking database).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/page_fetcher.hpp"
#include "engine/platform/twitter_client.hpp"
#include "flow/historia_fixture.hpp"
#include "menu/menu/menu.hpp"
#include "menu/rules/tablas_amigos.hpp"
#include "server/consultas.hpp"
#include "server/proceso_servidor.hpp"
#include "shell/servicios/fotos_amigos.hpp"
#include "shell/servicios/vinculo_facebook.hpp"

namespace tovik::testing {
namespace {

using menu::FilaAmigo;

TEST(TablasAmigosReglas, RecordsSlotsAndTheOwnEntrysPlace) {
  struct Caso {
    const char* texto;
    std::vector<std::int64_t> valores;
  };
  // A number counts only when a comma closes it: "7,8,9" gives 7 and 8, and "5" gives nothing. A
  // piece that is not a number becomes 0 and keeps its place, so the values after it do not shift.
  // The empty text is the exception, giving a single 0.
  for (const Caso& c : {Caso{"12,300,4,5,", {12, 300, 4, 5}}, Caso{"", {0}}, Caso{"7,8,9", {7, 8}},
                        Caso{"1,x,3,", {1, 0, 3}}, Caso{"5", {}}}) {
    EXPECT_EQ(menu::leerRecord(c.texto), c.valores) << c.texto;
  }
  EXPECT_TRUE(menu::mismoNumero("0720000000000001", "720000000000001")) << "ids compared as numbers";
  EXPECT_FALSE(menu::mismoNumero("720000000000001", "720000000000002"));
  // Texts that are not numbers do not match even themselves. Otherwise a player without an id
  // would be taken for the owner of a row without one.
  EXPECT_FALSE(menu::mismoNumero("", ""));
  EXPECT_FALSE(menu::mismoNumero("7a", "7a"));
  // Slots fill downwards, five to a column: 1 to 5 go from y 36 to 276, and 6 starts again at 36
  // with x moved from -2 to 150.
  EXPECT_EQ(menu::casilla(1).x, -2);
  EXPECT_EQ(menu::casilla(1).y, 36);
  EXPECT_EQ(menu::casilla(5).y, 276);
  EXPECT_EQ(menu::casilla(6).x, 150);
  EXPECT_EQ(menu::casilla(6).y, 36);
  EXPECT_EQ(menu::casilla(10).y, 276);
  struct Puesto {
    int filas;
    std::int64_t rango, casilla, mostrado;
  };
  // With fewer than ten rows the player goes right after the last one and the rank passed in is
  // ignored: 4 rows and rank 1 give slot 5, rank 5. With ten rows he takes slot 10, over the
  // friend there, and the given rank is shown: 13 stays 13.
  for (Puesto p : {Puesto{0, 7, 1, 1}, Puesto{4, 1, 5, 5}, Puesto{9, 30, 10, 10}, Puesto{10, 13, 10, 13}}) {
    auto r = menu::puestoPropio(p.filas, p.rango);
    EXPECT_EQ(r.casilla, p.casilla) << p.filas;
    EXPECT_EQ(r.rango, p.mostrado) << p.filas;
  }
}

TEST(TablasAmigosReglas, TheRankingIdListComesInPiecesOfAThousandFromTheLastFriend) {
  std::vector<std::string> amigos;
  // The id of friend i ends in i, so position and id can be checked against each other: position
  // 2500 must carry 1000000000000002500.
  for (int i = 1; i <= 2500; ++i) amigos.push_back(std::to_string(1000000000000000000LL + i));
  auto piezas = menu::piezasRanking("720000000000001", amigos);
  // 2500 friends make pieces of 1000, 1000 and 500, numbered downwards: 2500 to 1501, 1500 to 501,
  // 500 to 1.
  ASSERT_EQ(piezas.size(), 3u);
  // The first piece holds a thousand friends plus the player's own entry, which has position 0 and
  // comes before them.
  ASSERT_EQ(piezas[0].size(), 1001u);
  EXPECT_EQ(piezas[0][0].posicion, 0u);
  EXPECT_EQ(piezas[0][0].id, "720000000000001");
  EXPECT_EQ(piezas[0][1].posicion, 2500u);
  EXPECT_EQ(piezas[0][1].id, "1000000000000002500");
  EXPECT_EQ(piezas[0].back().posicion, 1501u);
  EXPECT_EQ(piezas[1].front().posicion, 1500u);
  EXPECT_EQ(piezas[1].back().posicion, 501u);
  // Exactly 500 entries: the player's own one is not repeated in the later pieces.
  ASSERT_EQ(piezas[2].size(), 500u);
  EXPECT_EQ(piezas[2].back().posicion, 1u);
  // The index between brackets is the entry's position, not its place in the list: the second
  // entry goes out as 2, leaving a gap at 1.
  EXPECT_EQ(api::listaRanking(std::vector<api::EntradaRanking>{{0, "7"}, {2, "9"}}), "&am[0]=7&am[2]=9");
  EXPECT_EQ(menu::piezasRanking("7", {}).size(), 1u) << "no friends: the player's entry alone";
}

TEST(TablasAmigosReglas, TwitterIdsComeFromIdStrAndCursorsFromNextCursorStr) {
  // Of the three users only the first has an id_str made of digits. The third has a numeric id,
  // but that is no substitute. The cursor shows why the texts are read: as a floating-point number
  // 1.5e18 cannot hold the final 1 of 1500000000000000001.
  auto pagina = menu::paginaAmigos(nlohmann::json::parse(R"({
    "users": [{"id": 1234567890123456789, "id_str": "1234567890123456789", "screen_name": "largo",
               "profile_image_url": "http://x/a.png"},
              {"id": 5, "id_str": "../../etc", "screen_name": "malo"},
              {"id": 6, "screen_name": "sin_id_str"}],
    "next_cursor": 1.5e18, "next_cursor_str": "1500000000000000001"})"));
  ASSERT_TRUE(pagina);
  ASSERT_EQ(pagina->amigos.size(), 1u) << "an id that is not digits never becomes a file name";
  EXPECT_EQ(pagina->amigos[0].id, "1234567890123456789");
  EXPECT_EQ(pagina->amigos[0].nombre, "largo");
  EXPECT_EQ(pagina->siguiente, "1500000000000000001");
  // The last page is told by a cursor of "0" or by none at all; both leave siguiente empty, which
  // ends the paging.
  EXPECT_FALSE(menu::paginaAmigos(nlohmann::json::parse(R"({"users": [], "next_cursor_str": "0"})"))->siguiente);
  EXPECT_FALSE(menu::paginaAmigos(nlohmann::json::parse(R"({"users": []})"))->siguiente);
  auto perfil = menu::perfilTwitter(nlohmann::json::parse(
      R"({"id": 720000000000001, "id_str": "720000000000001", "friends_count": 3, "profile_image_url": "u"})"));
  ASSERT_TRUE(perfil);
  EXPECT_EQ(perfil->id, "720000000000001");
  EXPECT_EQ(perfil->amigos, 3);
  // A profile with only the numeric id is refused, as it is for friends.
  EXPECT_FALSE(menu::perfilTwitter(nlohmann::json::parse(R"({"id": 720000000000001})")));
}

TEST(TablasAmigosReglas, RowsAndThePopupsLinesInBothLanguages) {
  auto fila = menu::filaAmigo(nlohmann::json::parse(R"({"nombre": "Ana", "idfacebook": "710000000000001",
      "fortuna": "1234567", "nivel": 12, "lujosB": 2500, "lujosM": "40", "lacasa": 0, "coins": 900,
      "negocios": 3, "record": "350,1200000,7,14,"})"),
                              menu::RedAmigos::Facebook);
  ASSERT_TRUE(fila);
  EXPECT_EQ(fila->fortuna, 1234567);
  auto es = menu::lineasDetalle(*fila, 1);
  ASSERT_EQ(es.size(), 11u);
  EXPECT_EQ(es[0], "Nivel: 12");
  EXPECT_EQ(es[1], "TBilletes que generan sus lujos: 2,500");
  EXPECT_EQ(es[3], "NO TIENE NINGUNA CASA AUN!");
  EXPECT_EQ(es[8], "TBilletes en una ronda: 1,200,000");
  EXPECT_EQ(es[10], "Racha más alta: 14");
  // Only the house changes between the two readings: 0 gave the sentence about having none, 2
  // gives the type.
  fila->lacasa = 2;
  auto en = menu::lineasDetalle(*fila, 2);
  EXPECT_EQ(en[3], "House type: 2");
  EXPECT_EQ(en[6], "Best Records: ");
  EXPECT_EQ(en[9], "#Combos: 7");
  EXPECT_FALSE(menu::filaAmigo(nlohmann::json::parse(R"({"nombre": "x", "fortuna": "mucho"})"),
                               menu::RedAmigos::Twitter))
      << "a Twitter row without a numeric fortune is skipped";
  nlohmann::json doce = nlohmann::json::array();
  // Twelve rows go in with fortunes from 12 down to 1, and ten come out.
  for (int i = 0; i < 12; ++i) doce.push_back({{"nombre", "n" + std::to_string(i)}, {"fortuna", 12 - i}});
  EXPECT_EQ(menu::filasFacebook(doce)->size(), 10u);
  // A reply that is valid JSON but not a list gives no rows at all, which is different from an
  // empty list.
  EXPECT_FALSE(menu::filasFacebook(nlohmann::json::object()));
}

// Starts from a player who is already linked: with both the Facebook id and the token present, the
// board can ask for its rows without opening the link first.
class TableroFacebookTest : public EscenasTest {
 protected:
  TableroFacebookTest() {
    real<menu::Menu>("menu");
    game = recordNuevo(kAhora, "es");
    game.usuario = "cuentavieja1";
    game.idfacebook = "710000000000001";
    game.access_token = "ficha";
    game.totalfortuna = 5000;
    enLinea = true;
  }
  // Walks from the menu through its panel to the Facebook board. The waits between the taps give
  // each button time to be there before it is pressed.
  void abrirFacebook() {
    abrir("menu");
    ui.advance(2100);
    tocar("boton menu");
    ui.advance(400);
    tocar("objetivos.png");
    ui.advance(600);
    tocar("ranking2.png");
  }
  // Up to 2500 turns of one frame and a sleep of 2 ms, so a condition that is not met fails after
  // five seconds or more. The frames move the game on, and the sleep gives the server real time to
  // answer. The condition is evaluated once more on return, so it must bear repeating.
  bool hasta(const std::function<bool()>& listo) {
    for (int i = 0; i < 2500 && !listo(); ++i) {
      ui.frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return listo();
  }
  // Rows with one special case each: the first is the only one with a house, the second has
  // fortune 0 and the third carries the player's own id. The others differ by their number, such
  // as level 20 + i.
  static nlohmann::json filas(int n) {
    nlohmann::json f = nlohmann::json::array();
    for (int i = 1; i <= n; ++i) {
      const bool propia = i == 3;
      f.push_back({{"nombre", propia ? "Yo mismo" : "Amigo " + std::to_string(i)},
                   {"idfacebook", propia ? "710000000000001" : std::to_string(810000000000000 + i)},
                   {"fortuna", i == 2 ? 0 : 100000 - i},
                   {"nivel", 20 + i},
                   {"lujosB", 1500},
                   {"lujosM", 30},
                   {"lacasa", i == 1 ? 2 : 0},
                   {"coins", 700},
                   {"negocios", 4},
                   {"record", "350,120000,7,14,"}});
    }
    return f;
  }
};

TEST_F(TableroFacebookTest, TwelveRowsDrawTenTheOwnOneHighlightedAndSeeMoreOpensThePopup) {
  servidor.responder("/tovik/datosamigos.php", filas(12).dump());
  abrirFacebook();
  // The tenth slot is the last one drawn, so waiting for it covers the ones before.
  ASSERT_TRUE(hasta([&] { return bool(buscar("casilla 10")); }));
  ui.advance(400);
  EXPECT_FALSE(buscar("casilla 11"));
  EXPECT_TRUE(texto("Amigo 12") == nullptr);
  auto pedidos = servidor.pedidos();
  ASSERT_EQ(servidor.cuantos("/tovik/datosamigos.php"), 1);
  // Other requests may have reached the same server, so only those to the board's script are
  // examined.
  for (const auto& p : pedidos)
    if (p.ruta == "/tovik/datosamigos.php") { EXPECT_EQ(p.valor("idfacebook"), "710000000000001"); }
  // The friend without a fortune is still in slot 2: the board keeps the order of the reply and
  // does not sort it again.
  EXPECT_FALSE(buscar("ver mas 2")) << "a friend with fortune 0";
  EXPECT_FALSE(buscar("ver mas 3")) << "the player's own row";
  EXPECT_TRUE(buscar("ver mas 1"));
  auto propia = std::dynamic_pointer_cast<engine::Rect>(buscar("casilla 3"));
  ASSERT_TRUE(propia);
  EXPECT_GT(propia->strokeWidth, 0) << "the own row carries the highlight";
  // The first row's fortune, 100000 - 1, with the currency sign and the thousands separated.
  EXPECT_TRUE(texto("$99,999"));
  ASSERT_TRUE(ui.screenshot(std::filesystem::temp_directory_path() / "tovik-tablero-facebook-es.png"));

  tocar("ver mas 1");
  ui.frames(2);
  ASSERT_TRUE(buscar("detalle amigo"));
  EXPECT_TRUE(texto("Mi amigo Amigo 1"));
  // The first row's level is 20 + 1.
  EXPECT_TRUE(texto("Nivel: 21"));
  EXPECT_TRUE(texto("Tiene una casa tipo: 2"));
  EXPECT_TRUE(buscar("detalle casa"));
  EXPECT_TRUE(texto("TBilletes en una ronda: 120,000"));
  ASSERT_TRUE(ui.screenshot(std::filesystem::temp_directory_path() / "tovik-detalle-es.png"));
  tocar("detalle cerrar");
  ui.frames(2);
  EXPECT_FALSE(buscar("detalle amigo"));
}

TEST_F(TableroFacebookTest, EnglishBoardAndPopup) {
  game.idioma = 2;
  servidor.responder("/tovik/datosamigos.php", filas(5).dump());
  abrirFacebook();
  ASSERT_TRUE(hasta([&] { return bool(buscar("casilla 5")); }));
  ui.advance(400);
  EXPECT_TRUE(texto("See More"));
  ASSERT_TRUE(ui.screenshot(std::filesystem::temp_directory_path() / "tovik-tablero-facebook-en.png"));
  // The fourth friend is an ordinary row: with a fortune, not the player, and without a house, so
  // the popup shows the sentence for lacasa 0.
  tocar("ver mas 4");
  ui.frames(2);
  EXPECT_TRUE(texto("My friend Amigo 4"));
  EXPECT_TRUE(texto("DO NOT HAVE A HOUSE YET!"));
  EXPECT_TRUE(texto("Longest Streak: 14"));
  ASSERT_TRUE(ui.screenshot(std::filesystem::temp_directory_path() / "tovik-detalle-en.png"));
}

TEST_F(TableroFacebookTest, ABrokenReplyDrawsNothingAndIsAskedAgain) {
  servidor.responder("/tovik/datosamigos.php", "no es json");
  abrirFacebook();
  // A broken reply draws nothing that could be awaited, so the wait is on the request having
  // arrived and none being left pending.
  ASSERT_TRUE(hasta([&] { return servidor.cuantos("/tovik/datosamigos.php") == 1 && http.pendingCount() == 0; }));
  ui.advance(400);
  EXPECT_FALSE(buscar("casilla 1"));
  EXPECT_FALSE(visible("esperando amigos"));
  tocar("tablero cerrar");
  ui.advance(900);
  servidor.responder("/tovik/datosamigos.php", filas(2).dump());
  // The panel is still open after the board closes, so its button is pressed directly. The second
  // press has to send a new request: a failed reply must not count as the board's answer.
  tocar("ranking2.png");
  ASSERT_TRUE(hasta([&] { return bool(buscar("casilla 2")); })) << servidor.cuantos("/tovik/datosamigos.php");
}

// Not linked: the link opens, and once its token is stored the board asks on its own.
class TableroFacebookVinculoTest : public TableroFacebookTest {
 protected:
  // Undoes the link that the parent class set up, and sends the sign-in page straight to the
  // redirect address with a code, so nobody has to type anything. The members exist before this
  // body runs, so the address put in the context is that of a finished object.
  TableroFacebookVinculoTest() {
    game.idfacebook.clear();
    game.access_token.reset();
    settings.facebookAppId = "987654";
    paginas.redirect(settings.facebookGraphBase() + "v2.0/dialog/oauth", settings.redirectPageAddress() + "?code=X");
    context.vinculoFacebook = &vinculo;
  }
  // Must stay declared before vinculo, which receives it by reference while being built.
  engine::ScriptedPageFetcher paginas;
  shell::servicios::VinculoFacebook vinculo{context, paginas, nullptr};
};

TEST_F(TableroFacebookVinculoTest, TheTokenIsAwaitedAndTheBoardAskedWithoutAnotherPress) {
  // The exchange answers in the form key=value, while the profile after it is JSON; the link needs
  // both before the board can ask.
  servidor.responder("/facebook/v2.0/oauth/access_token", "access_token=nueva");
  servidor.responder("/facebook/v2.0/me", R"({"id": "710000000000001", "first_name": "Ana"})");
  servidor.responder("/tovik/datosamigos.php", filas(4).dump());
  abrirFacebook();
  // The button was pressed once, in abrirFacebook, so these rows come from the board's own wait
  // for the token.
  ASSERT_TRUE(hasta([&] { return bool(buscar("casilla 4")); }));
  EXPECT_EQ(game.access_token, "nueva");
  EXPECT_EQ(game.fecha, kAhora) << "the board stamps the record after a link";
}

TEST_F(TableroFacebookVinculoTest, ALinkThatEndsWithoutATokenStopsTheWait) {
  // Refusing the exchange ends the link without a token, which leaves the board waiting for
  // something that will not come.
  servidor.responder("/facebook/v2.0/oauth/access_token", "error", 400);
  abrirFacebook();
  ASSERT_TRUE(hasta([&] { return !vinculo.enCurso(); }));
  // The link has opened its pages by now; the same number after the long wait shows that it was
  // not started again.
  const auto abiertos = paginas.fetched().size();
  // Moves the clock on by 50,000 in steps, so that a wait repeated at intervals has many chances
  // to fire before it must have given up.
  for (int i = 0; i < 25; ++i) ui.advance(2000);
  ui.frames(2);
  EXPECT_EQ(servidor.cuantos("/tovik/datosamigos.php"), 0);
  EXPECT_EQ(paginas.fetched().size(), abiertos) << "no second link";
  game.access_token = "tarde";  // a token from elsewhere is not waited for any more
  for (int i = 0; i < 3; ++i) ui.advance(2000);
  EXPECT_EQ(servidor.cuantos("/tovik/datosamigos.php"), 0);
}

}  // namespace
}  // namespace tovik::testing

namespace tovik::testing {
namespace {

// The Twitter board against the real tovik-server: its Twitter stand-in signs the seeded
// user in at once and follows as many made-up users (19-digit ids) as the test asks.
class TableroTwitterTest : public EscenasTest {
 protected:
  static constexpr const char* kYo = "720000000000001";
  // Each test has to call this first: the server, its client and the Twitter client are null until
  // then. It is not done in the constructor because the number of friends is an argument of the
  // server process.
  void arrancar(int amigos) {
    real<menu::Menu>("menu");
    server_ = std::make_unique<pruebas::ProcesoServidor>(
        std::vector<std::string>{"--tw-standin-friends", std::to_string(amigos)});
    const auto archivo = ui.documentsDir() / "ajustes-twitter.json";
    // The order matters: the server writes the settings file, the game loads it, and only then can
    // the Twitter client take its configuration from those settings.
    server_->ajustesDelJuego(archivo);
    settings = engine::Settings::load(archivo);
    cliente_ = server_->cliente();
    twitter_ = std::make_unique<engine::TwitterClient>(http, paginas_, nullptr,
                                                       engine::TwitterConfig::fromSettings(settings));
    context.twitter = twitter_.get();
    context.fotos = &fotos_;
    game = recordNuevo(kAhora, "es");
    game.usuario = "cuentatw0001";
    game.contrasena = "clave1234";
    game.totalfortuna = 100;
    enLinea = true;
  }
  // The body runs before the members are destroyed, so the context lets go of both services while
  // they still exist.
  ~TableroTwitterTest() override {
    context.twitter = nullptr;
    context.fotos = nullptr;
  }
  // The ASSERT inside leaves only this helper; the test itself goes on, though already marked as
  // failed.
  void cuenta(const std::string& usuario, pruebas::Cambios cambios) {
    cambios["jugador"] = usuario;
    auto r = cliente_->Post(pruebas::objetivo(api::kInscribir, cambios).c_str());
    ASSERT_TRUE(r && r->status == 200) << usuario;
  }
  std::string idAmigo(int i) { return std::to_string(1000000000000000000LL + i); }
  void abrirTwitter() {
    abrir("menu");
    ui.advance(2100);
    tocar("boton menu");
    ui.advance(400);
    tocar("objetivos.png");
    ui.advance(600);
    tocar("ranking3.png");
  }
  // Limited by the clock, 30 seconds, and not by a number of turns, since here the answers come
  // from a separate process.
  bool hasta(const std::function<bool()>& listo) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!listo() && std::chrono::steady_clock::now() < fin) {
      ui.frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return listo();
  }
  // The list is stored under the user's name. A table that is missing or is not a list counts as
  // 0, the same as no friends saved.
  std::size_t guardados() {
    auto lista = tables.loadTable("amigostw.json", game.usuario);
    return lista && lista->is_array() ? lista->size() : 0;
  }

  std::unique_ptr<pruebas::ProcesoServidor> server_;
  std::unique_ptr<httplib::Client> cliente_;
  // Declared before twitter_, which uses it: members are destroyed in reverse order, so the
  // fetcher outlives the client.
  engine::CurlPageFetcher paginas_{ui.app().events()};
  std::unique_ptr<engine::TwitterClient> twitter_;
  shell::servicios::FotosAmigos fotos_{context};
};

TEST_F(TableroTwitterTest, FourFriendsLinkedDrawnWithThePlayerInTheFifthSlotAndRefetchedWithoutRepeats) {
  arrancar(4);
  cuenta(game.usuario, {});
  // The fortunes go from 1000 to 4000 and the player holds 100, so Amigo4 comes first and the
  // player fifth.
  for (int i = 1; i <= 4; ++i)
    cuenta("amigotw000" + std::to_string(i), {{"idtwitter", idAmigo(i)}, {"fortuna", std::to_string(1000 * i)},
                                               {"nombre", "Amigo" + std::to_string(i)}});
  abrirTwitter();
  ASSERT_TRUE(hasta([&] { return bool(buscar("casilla 5")); }));
  ui.advance(400);
  EXPECT_EQ(game.idtwitter, kYo);
  EXPECT_TRUE(buscar("aviso twitter")) << "the warning follows every completed binding";
  EXPECT_EQ(guardados(), 4u);
  auto lista = *tables.loadTable("amigostw.json", game.usuario);
  EXPECT_EQ(lista[0]["id"], idAmigo(1)) << "19-digit ids read from id_str, every digit kept";
  EXPECT_EQ(texto("Amigo4") != nullptr, true);
  // The link's upload stored him with his Twitter id: his own row is the fifth, highlighted.
  auto propia = std::dynamic_pointer_cast<engine::Rect>(buscar("casilla 5"));
  ASSERT_TRUE(propia);
  EXPECT_GT(propia->strokeWidth, 0);
  EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(buscar("rango 5"))->text(), "5");
  EXPECT_TRUE(buscar("ver mas 5"));
  EXPECT_FALSE(buscar("casilla 6"));
  // Pictures are kept under the Twitter id, for the player as well as for his friends.
  EXPECT_TRUE(files.exists("twpic/" + std::string(kYo) + ".png"));
  EXPECT_TRUE(files.exists("twpic/" + idAmigo(3) + ".png"));
  ASSERT_TRUE(ui.screenshot(std::filesystem::temp_directory_path() / "tovik-aviso-twitter-es.png"));
  tocar("aviso twitter boton");
  ui.frames(2);
  EXPECT_FALSE(buscar("aviso twitter"));
  ASSERT_TRUE(ui.screenshot(std::filesystem::temp_directory_path() / "tovik-tablero-twitter-es.png"));
  // The first slot belongs to the richest friend, the one with 4000.
  tocar("ver mas 1");
  ui.frames(2);
  EXPECT_TRUE(texto("Mi amigo Amigo4"));
  tocar("detalle cerrar");
  ui.frames(2);

  // A missing own picture fetches the friends again, from an empty list.
  files.remove("twpic/" + std::string(kYo) + ".png");
  tocar("boton menu");
  ui.advance(400);
  tocar("objetivos.png");
  ui.advance(600);
  tocar("ranking3.png");
  // Waits for the picture to come back and not for the board alone, which would not show that the
  // friends were fetched again.
  ASSERT_TRUE(hasta([&] { return files.exists("twpic/" + std::string(kYo) + ".png") && buscar("casilla 5"); }));
  ASSERT_TRUE(hasta([&] { return http.pendingCount() == 0; }));
  ui.frames(3);
  // Four and not eight: the second fetch replaced the first list instead of adding to it.
  EXPECT_EQ(guardados(), 4u) << "no friend twice";
}

TEST_F(TableroTwitterTest, TwelveFriendsGiveNineRowsAndThePlayersRankWithoutHisOwnStoredRow) {
  arrancar(12);
  game.idioma = 2;
  cuenta(game.usuario, {});
  // Fortunes from 1000 to 12000 put the twelfth friend first, the one whose name holds quotes and
  // SQL, so it has to pass through the database and reach the screen unchanged.
  for (int i = 1; i <= 12; ++i)
    cuenta("amigotw" + std::to_string(1000 + i),
           {{"idtwitter", idAmigo(i)}, {"fortuna", std::to_string(1000 * i)},
            {"nombre", i == 12 ? "'); DROP TABLE tw;--" : "Friend" + std::to_string(i)}});
  abrirTwitter();
  ASSERT_TRUE(hasta([&] { return bool(buscar("casilla 10")); }));
  ASSERT_TRUE(hasta([&] { return http.pendingCount() == 0; }));
  ui.advance(400);
  EXPECT_TRUE(texto("WARNING!"));
  ASSERT_TRUE(ui.screenshot(std::filesystem::temp_directory_path() / "tovik-aviso-twitter-en.png"));
  tocar("aviso twitter boton");
  ui.frames(2);
  // The link's upload stored him at 100; what he holds now is less: his rank counts friends only.
  game.totalfortuna = 50;
  tocar("boton menu");
  ui.advance(400);
  tocar("objetivos.png");
  ui.advance(600);
  tocar("ranking3.png");
  ASSERT_TRUE(hasta([&] { return bool(buscar("casilla 10")); }));
  ui.advance(400);
  EXPECT_TRUE(texto("'); DROP TABLE tw;--")) << "stored and shown as it is";
  // Nine friends and the player fill the ten slots. His name is taken from the local record, and
  // his rank does not follow from the slot.
  EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(buscar("nombre 10"))->text(), game.usuario);
  EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(buscar("rango 10"))->text(), "13")
      << "twelve friends richer; the player's own stored row is not counted";
  // The slots go down from 12000 in steps of 1000, so the ninth holds 4000, Friend4.
  EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(buscar("nombre 9"))->text(), "Friend4");
  EXPECT_TRUE(texto("See More"));
  ASSERT_TRUE(ui.screenshot(std::filesystem::temp_directory_path() / "tovik-tablero-twitter-en.png"));
}

TEST_F(TableroTwitterTest, APlayerWhoFollowsNobodyKeepsTheWaitingTextAndSavesNothing) {
  arrancar(0);
  cuenta(game.usuario, {});
  abrirTwitter();
  // With no friends there are no slots to wait for; the warning is the sign that the link was
  // completed.
  ASSERT_TRUE(hasta([&] { return bool(buscar("aviso twitter")); }));
  ASSERT_TRUE(hasta([&] { return http.pendingCount() == 0; }));
  ui.frames(5);
  EXPECT_EQ(game.idtwitter, kYo);
  EXPECT_FALSE(buscar("casilla 1"));
  // Having no friends is not treated as a failed reply, after which the Facebook board hides the
  // same text.
  EXPECT_TRUE(visible("esperando amigos"));
  EXPECT_EQ(guardados(), 0u);
}

}  // namespace
}  // namespace tovik::testing

namespace tovik::testing {
namespace {

TEST_F(TableroTwitterTest, ALinkAnsweredAfterThePanelClosedStillWritesTheRecordAndDrawsNothing) {
  arrancar(4);
  cuenta(game.usuario, {});
  abrirTwitter();
  tocar("boton menu");  // the panel closes while the sign-in is on its way
  // Nothing will be drawn, so the wait watches the record, which the link has to write even
  // without the panel.
  ASSERT_TRUE(hasta([&] { return game.idtwitter == kYo; }));
  ASSERT_TRUE(hasta([&] { return http.pendingCount() == 0; }));
  // A few more frames, so that a board or warning drawn late would be caught by the checks below.
  ui.frames(5);
  EXPECT_TRUE(tables.loadTable("game.json")) << "the link's save happened";
  EXPECT_FALSE(buscar("aviso twitter"));
  EXPECT_FALSE(buscar("casilla 1"));
  EXPECT_EQ(guardados(), 0u) << "the friends are not fetched for a board that is gone";
}

}  // namespace
}  // namespace tovik::testing
