// Facebook invitations from the menu: the rules (the redirect's recipients, the reward
// and its cap, the suggestions, the thank-you text) and the menu's one-second check, its
// banner and the dialog in a web pop-up whose pages a scripted fetcher answers.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/page_fetcher.hpp"
#include "engine/platform/web_view.hpp"
#include "flow/historia_fixture.hpp"
#include "menu/menu/menu.hpp"
#include "menu/rules/invitaciones.hpp"
#include "shell/data/api.hpp"

namespace tovik::testing {
namespace {

constexpr const char* kPagina = "http://127.0.0.1/home.php";

// A result means that the address is the redirect page and the dialog is over. An address
// elsewhere gives none, even with a `to` in it, and the bare page is an end without recipients.
TEST(InvitacionesReglas, TheRedirectNamesEachDigitRecipientOnce) {
  // Brackets are read both encoded and plain. The second 101 is dropped as a repeat and "../x" for
  // not being digits, and the fragment after # doesn't stick to 103, which leaves 101, 102 and
  // 103.
  auto fin = menu::leerFinInvitacion(
      std::string(kPagina) + "?request=77&to%5B0%5D=101&to[1]=102&to%5B2%5D=101&to%5B3%5D=..%2Fx&to%5B4%5D=103#_=_",
      kPagina);
  ASSERT_TRUE(fin);
  EXPECT_FALSE(fin->cancelada);
  EXPECT_EQ(fin->invitados, (std::vector<std::string>{"101", "102", "103"}));
  EXPECT_TRUE(menu::leerFinInvitacion(std::string(kPagina) + "?error_code=4201&error_message=x", kPagina)->cancelada);
  EXPECT_FALSE(menu::leerFinInvitacion("http://facebook.test/dialog?to%5B0%5D=1", kPagina));
  EXPECT_TRUE(menu::leerFinInvitacion(kPagina, kPagina)->invitados.empty());
}

TEST(InvitacionesReglas, EachNewFriendPaysOnceUpTo250InAll) {
  struct Caso {
    std::int64_t total;
    std::vector<std::string> ya, recibidos;
    std::int64_t pagadas, totalFinal;
  };
  std::vector<std::string> doce;
  for (int i = 1; i <= 12; ++i) doce.push_back(std::to_string(500 + i));
  // From 249, two new friends pay once and stop at 250; from 250 nobody pays. With 7 and 8 already
  // on the list, only 9 counts and the total goes from 3 to 4.
  for (const Caso& c : {Caso{0, {}, doce, 12, 12}, Caso{249, {}, {"1", "2"}, 1, 250}, Caso{250, {}, {"1"}, 0, 250},
                        Caso{3, {"7", "8"}, {"7", "9", "8"}, 1, 4}}) {
    InvitacionesFb r{c.total, c.ya};
    EXPECT_EQ(menu::pagarInvitaciones(r, c.recibidos), c.pagadas) << c.total;
    EXPECT_EQ(r.total, c.totalFinal);
    // The list grows by exactly the friends paid, so one who arrives past the cap is not noted
    // down either.
    EXPECT_EQ(r.invitados.size(), c.ya.size() + std::size_t(c.pagadas));
  }
  InvitacionesFb r;
  menu::pagarInvitaciones(r, doce);
  // New friends are added in the order received: 500 + 11 is at index 10.
  EXPECT_EQ(r.invitados[10], "511") << "the 11th and 12th are kept too";
  EXPECT_EQ(r.invitados[11], "512");
}

TEST(InvitacionesReglas, SuggestionsTheFileAndTheThanks) {
  nlohmann::json lista = nlohmann::json::array();
  // 120 candidates against a limit of 50, taken from the front of the list.
  for (int i = 1; i <= 120; ++i) lista.push_back({{"id", "AVinvitable" + std::to_string(i)}});
  auto ids = menu::sugerencias(lista);
  ASSERT_EQ(ids.size(), 50u);
  auto json = nlohmann::json::parse(menu::sugerenciasJson(ids), nullptr, false);
  ASSERT_TRUE(json.is_array()) << "suggestions are valid JSON";
  EXPECT_EQ(json.size(), 50u);
  EXPECT_EQ(json[0], "AVinvitable1");
  EXPECT_EQ(menu::sugerenciasJson({}), "[]");
  // The arguments are language, invitations just sent and total so far. Each pays 1,000, so 12
  // give $12,000, and 250 - 12 leaves 238.
  EXPECT_EQ(menu::textoGracias(1, 12, 12),
            "Has recibido la suma de $12,000 TBilletes por enviar 12 invitaciones a tus amigos de facebook, recuerda "
            "que puedes invitar hasta 238 más!");
  EXPECT_EQ(menu::textoGracias(2, 1, 250),
            "You have earned $1,000 TBills for sending 1 invites to your facebook friends, remember you can invite0 "
            "more!");
  EXPECT_EQ(menu::archivoInvitaciones("55"), "55i.json");
  // Writing and reading back must agree. A total that is text makes the whole record unreadable;
  // it isn't taken as 0.
  auto leido = menu::leerRegistroInvitaciones(menu::tablaInvitaciones({7, {"1", "2"}}));
  ASSERT_TRUE(leido);
  EXPECT_EQ(leido->total, 7);
  EXPECT_FALSE(menu::leerRegistroInvitaciones(nlohmann::json::parse(R"({"total": "siete"})")));
}

class InvitacionesMenuTest : public EscenasTest {
 protected:
  // The player is linked to Facebook, online and without an invitation record, so opening the menu
  // has to load one or start it. `amigosaexluir` holds the friend that a new record begins with,
  // and `master.lista` the 120 candidates for suggestions.
  InvitacionesMenuTest() {
    real<menu::Menu>("menu");
    game = recordNuevo(kAhora, "es");
    game.usuario = "cuentavieja1";
    game.idfacebook = "710000000000001";
    game.access_token = "ficha";
    game.amigosaexluir = std::vector<std::string>{"710000000000002"};
    game.totalinvitacionesfb.reset();
    enLinea = true;
    settings.facebookAppId = "987654";
    nlohmann::json lista = nlohmann::json::array();
    for (int i = 1; i <= 120; ++i) lista.push_back({{"id", "AVinvitable" + std::to_string(i)}});
    master.lista = lista;
    // The dialog's pages are answered by the scripted fetcher, which also keeps the addresses
    // asked for.
    context.paginasWeb = &paginas;
  }
  // The scripted redirect is registered under this address, so it is built from the same settings
  // as the menu's own request.
  std::string dialogo() { return settings.facebookGraphBase() + "v2.0/dialog/apprequests"; }
  // The menu checks the invitations one second after opening; 1100 ms goes past that, and the two
  // frames let its result show.
  void abrirMenu() {
    abrir("menu");
    ui.advance(1100);
    ui.frames(2);
  }
  engine::ScriptedPageFetcher paginas;
};

TEST_F(InvitacionesMenuTest, TheBannerOpensTheDialogAndEachNewFriendPaysOnce) {
  std::string vuelta = settings.redirectPageAddress() + "?request=9";
  // Twelve different friends, each as an encoded `to[i]`. Together with the repeated one added
  // next, thirteen recipients must pay for twelve.
  for (int i = 0; i < 12; ++i) vuelta += "&to%5B" + std::to_string(i) + "%5D=" + std::to_string(790000000000001 + i);
  vuelta += "&to%5B12%5D=790000000000001";  // one friend named twice
  paginas.redirect(dialogo(), vuelta);
  game.totalfortuna = 1000;
  abrirMenu();
  ASSERT_TRUE(esperar([&] { return servidor.cuantos("/tovik/deleterequests.php") == 1; }));
  // The clean-up call carries the player's own Facebook id.
  EXPECT_EQ(servidor.pedidos().back().valor("ids"), "710000000000001");
  ASSERT_TRUE(buscar("invitafb"));
  ui.advance(600);
  EXPECT_TRUE(visible("invitafb"));
  ASSERT_TRUE(game.totalinvitacionesfb);
  EXPECT_EQ(game.totalinvitacionesfb->invitados, (std::vector<std::string>{"710000000000002"}))
      << "a new record starts with the friends who already play";
  ASSERT_TRUE(ui.screenshot(std::filesystem::temp_directory_path() / "tovik-banner-invitacion-es.png"));

  tocar("invitafb");
  ui.frames(2);
  EXPECT_FALSE(buscar("invitafb"));
  ASSERT_EQ(paginas.fetched().size(), 1u);
  const std::string direccion = paginas.fetched()[0];
  std::vector<std::string> claves;
  for (const char* k : {"app_id=", "&message=", "&redirect_uri=", "&title=", "&frictionless=1", "&display=touch",
                        "&max_recipients=250", "&suggestions="})
    claves.push_back(k);
  // Each search starts where the last key was found, so a parameter out of its order is not found
  // and fails.
  std::size_t donde = 0;
  for (const auto& k : claves) {
    const auto en = direccion.find(k, donde);
    ASSERT_NE(en, std::string::npos) << k << " in order in " << direccion;
    donde = en;
  }
  // 13 is the length of "&suggestions=". It is the last parameter, so the rest of the address is
  // its value, decoded once before it is parsed.
  auto sugerencias = api::decodificar(direccion.substr(direccion.find("&suggestions=") + 13));
  ASSERT_TRUE(sugerencias);
  auto json = nlohmann::json::parse(*sugerencias, nullptr, false);
  ASSERT_TRUE(json.is_array()) << *sugerencias;
  EXPECT_EQ(json.size(), 50u);
  EXPECT_NE(direccion.find("title=Gana%201%2C000%20TBilletes%20c%2Fu%20%20%21%21%21"), std::string::npos)
      << "the title encoded once";

  // Twelve friends at 1,000 each take the fortune from 1000 to 13000.
  EXPECT_EQ(game.totalinvitacionesfb->total, 12);
  EXPECT_EQ(game.totalfortuna, 13000);
  // The 50 suggested leave the list whether or not they were invited: 120 - 50 is 70, and the next
  // dialog would start at number 51.
  EXPECT_EQ(master.lista->size(), 70u);
  EXPECT_EQ((*master.lista)[0]["id"], "AVinvitable51");
  auto archivo = tables.loadTable("710000000000001i.json");
  ASSERT_TRUE(archivo);
  EXPECT_EQ((*archivo)["total"], 12);
  // The twelve paid and the friend who already played. `total` stays at 12 because that one was
  // never paid for, so the two numbers needn't match.
  EXPECT_EQ((*archivo)["invitados"].size(), 13u);
  // The shortened list is saved too, in a file of its own beside the record.
  EXPECT_EQ(tables.loadTable("710000000000001ni.json")->size(), 70u);
  auto guardado = tables.loadTable("game.json");
  ASSERT_TRUE(guardado) << "the record is saved with the invitation file";
  EXPECT_EQ((*guardado)["totalfortuna"], 13000);
  EXPECT_TRUE(texto("Invitaciones enviadas!"));
  EXPECT_TRUE(texto("Gracias"));
  ASSERT_TRUE(ui.screenshot(std::filesystem::temp_directory_path() / "tovik-gracias-invitacion-es.png"));
}

TEST_F(InvitacionesMenuTest, EnglishBannerRisesAwayAfterFiveSecondsAndACancelPaysNothing) {
  game.idioma = 2;
  paginas.redirect(dialogo(), settings.redirectPageAddress() + "?error_code=4201&error_message=Canceled");
  abrirMenu();
  ASSERT_TRUE(buscar("invitafb"));
  ui.advance(600);
  ASSERT_TRUE(ui.screenshot(std::filesystem::temp_directory_path() / "tovik-banner-invitacion-en.png"));
  // Together with the 600 ms before, this covers the banner's five seconds and its way out.
  ui.advance(5600);
  ui.frames(2);
  EXPECT_FALSE(buscar("invitafb")) << "gone after its five seconds";
  // The next menu shows it again; a cancelled dialog pays nothing and keeps the list.
  master.QUITAESCENA("menu");
  abrirMenu();
  ASSERT_TRUE(buscar("invitafb"));
  tocar("invitafb");
  ui.frames(2);
  // A cancel leaves everything as it was: no payment, the 50 suggestions still on the list and no
  // invitation file written.
  EXPECT_EQ(game.totalinvitacionesfb->total, 0);
  EXPECT_EQ(master.lista->size(), 120u);
  EXPECT_FALSE(tables.loadTable("710000000000001i.json"));
}

TEST_F(InvitacionesMenuTest, TheBannerGoesWithTheMenu) {
  abrirMenu();
  ASSERT_TRUE(buscar("invitafb"));
  master.QUITAESCENA("menu");
  // Another scene takes the menu's place, where a banner that didn't belong to the menu would
  // still be found.
  master.NUEVAESCENA("transjugar");
  ui.frames(2);
  EXPECT_FALSE(buscar("invitafb"));
}

TEST_F(InvitacionesMenuTest, NoLinkNoCallAndAFullRecordNoBanner) {
  // An id of "0" means that no Facebook account is linked, so neither the clean-up call nor the
  // banner happens.
  game.idfacebook = "0";
  abrirMenu();
  ui.frames(3);
  EXPECT_EQ(servidor.cuantos("/tovik/deleterequests.php"), 0);
  EXPECT_FALSE(buscar("invitafb"));
  master.QUITAESCENA("menu");
  game.idfacebook = "710000000000001";
  // The list is empty and the total is 250, which shows that the total alone decides about the
  // banner.
  ASSERT_TRUE(tables.saveTable(menu::tablaInvitaciones({250, {}}), "710000000000001i.json"));
  abrirMenu();
  // A full record stops only the banner; the clean-up call still goes out, and waiting for it
  // proves that the menu's check has run.
  ASSERT_TRUE(esperar([&] { return servidor.cuantos("/tovik/deleterequests.php") == 1; }));
  ui.frames(2);
  EXPECT_FALSE(buscar("invitafb"));
  // Nothing in this test sets 250 on the game itself, so it was read from the saved file when the
  // menu opened with the link restored.
  EXPECT_EQ(game.totalinvitacionesfb->total, 250);
}

}  // namespace
}  // namespace tovik::testing
