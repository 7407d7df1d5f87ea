// The level card's friends band against the real local server and its Facebook stand-in:
// linking on the card, the gift counter, taking a gift (a ration only for a DELETE that
// succeeded), answering an ask through the send dialog, and the guest prompt.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include "engine/platform/page_fetcher.hpp"
#include "flow/rules/papas.hpp"
#include "server/proceso_servidor.hpp"
#include "shell/servicios/dialogo_solicitudes.hpp"
#include "shell/servicios/fotos_amigos.hpp"
#include "shell/servicios/vinculo_facebook.hpp"
#include "transjugar_fixture.hpp"

namespace tovik::testing::flujo {
namespace {

namespace papas = flow::papas;

TEST(PapasSolicitudes, CountedListedAndTakenAsTheCardReadsThem) {
  const auto respuesta = nlohmann::json::parse(R"({"data": [
    {"id": "11_9", "from": {"id": "2", "name": "Bruno"}, "data": "enviapapas"},
    {"id": "12_9", "from": {"id": "3", "name": "Carla"}, "data": "pidepapas"},
    {"id": "13_9", "from": {"id": "4", "name": "Diego"}},
    {"id": "14_9", "data": "enviapapas"},
    {"id": "../x", "from": {"id": "5", "name": "Elena"}, "data": "enviapapas"},
    {"id": "15", "from": {"id": "6 OR 1=1", "name": "Malo"}, "data": "pidepapas"},
    {"id": "16_9", "from": {"id": "7", "name": "Fede"}, "data": "otra"}
  ]})");
  const auto s = papas::leerSolicitudes(respuesta);
  // Every request with data counts; the invitation does not; unusable ids are not listed.
  EXPECT_EQ(s.pendientes, 6);
  ASSERT_EQ(s.filas.size(), 3u);
  EXPECT_TRUE(s.filas[0].regalo());
  EXPECT_EQ(s.filas[1].nombre, "Carla");
  EXPECT_FALSE(s.filas[2].regalo());  // another kind counts as an ask on screen...
  const auto listo = papas::alPulsarListo(s.filas, {true, true, true});
  EXPECT_EQ(listo.borrarRegalos, std::vector<std::string>{"11_9"});
  EXPECT_EQ(listo.pedidores, std::vector<std::string>{"3"});  // ...but is never answered
  EXPECT_EQ(papas::listaComas(listo.regalos), "2,");
  EXPECT_EQ(papas::alPulsarListo(s.filas, {false, false, false}).regalos.size(), 0u);
  for (const char* malo : {R"([])", R"({"data": 3})", R"({})"}) {
    EXPECT_EQ(papas::leerSolicitudes(nlohmann::json::parse(malo)).pendientes, 0) << malo;
  }
}

TEST(LeerFinDialogo, OnlyARequestIdMeansTheFriesWentOut) {
  using shell::servicios::FinDialogo;
  struct Caso {
    std::string direccion;
    FinDialogo fin;
    std::vector<std::string> para;
  };
  const Caso casos[] = {
      {"http://h/home.php?request=77&to[0]=2&to[1]=3", FinDialogo::Enviado, {"2", "3"}},
      {"http://h/home.php?request=77&to%5B0%5D=2#_=_", FinDialogo::Enviado, {"2"}},
      {"http://h/home.php?request=77&to[0]=2&to[1]=..%2Fx", FinDialogo::Enviado, {"2"}},
      {"http://h/home.php?error_code=4201&error_message=User%20canceled", FinDialogo::Cancelado, {}},
      {"http://h/home.php", FinDialogo::Cancelado, {}},
      {"http://h/home.php?to[0]=2", FinDialogo::Cancelado, {}},
  };
  for (const Caso& c : casos) {
    auto r = shell::servicios::leerFinDialogo(c.direccion);
    EXPECT_EQ(r.fin, c.fin) << c.direccion;
    EXPECT_EQ(r.para, c.para) << c.direccion;
  }
}

#ifdef TOVIK_SERVER_BIN
class BandaAmigosTest : public FlujoTest {
 protected:
  BandaAmigosTest() {
    settings.server = "http://127.0.0.1:" + std::to_string(local.puerto()) + "/";
    settings.apiAccount = {pruebas::CuentaApiPrueba::usuario, pruebas::CuentaApiPrueba::password};
    settings.facebookAppId = pruebas::CuentaApiPrueba::facebookApp;
    settings.facebookClientSecret = pruebas::CuentaApiPrueba::facebookSecreto;
    context.vinculoFacebook = &vinculo;
    context.dialogoSolicitudes = &dialogoSolicitudes;
    context.fotos = &fotos;
    enLinea = true;
    game.usuario = "jugador01";
    game.levelcompleto = 6;
    game.sustento = 40;
  }
  void abrirTarjeta() {
    abrir("transjugar");
    ui.frames(30);  // the panel and the band in place
  }
  // Replies and frames until `listo` holds; virtual time moves a frame at a time.
  // Replies, pages and frames until `listo` holds, within a generous real-time bound:
  // the web pop-up's pages are not among the counted requests.
  bool hasta(const std::function<bool()>& listo) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!listo() && std::chrono::steady_clock::now() < fin) {
      ui.deliverUntil([&] { return listo() || http.pendingCount() == 0; });
      ui.frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return listo();
  }
  std::string cuenta() {
    auto t = std::dynamic_pointer_cast<engine::Text>(buscar("gift count"));
    return t ? t->text() : "";
  }
  static std::shared_ptr<engine::DisplayObject> dentro(const std::shared_ptr<engine::DisplayObject>& o,
                                                        const std::string& nombre) {
    auto g = std::dynamic_pointer_cast<engine::Group>(o);
    if (!g) return nullptr;
    for (const auto& hijo : g->children()) {
      if (hijo->name == nombre) return hijo;
      if (auto x = dentro(hijo, nombre)) return x;
    }
    return nullptr;
  }
  void tocarDentro(const std::string& padre, const std::string& hijo) {
    auto p = buscar(padre);
    ASSERT_TRUE(p) << padre;
    auto o = dentro(p, hijo);
    ASSERT_TRUE(o) << hijo;
    auto s = TestApp::read(*o);
    ui.tap(s.x, s.y);
  }
  // Links through the card's connect button against the stand-in.
  void vincularEnLaTarjeta() {
    abrirTarjeta();
    ASSERT_TRUE(buscar("connect"));
    tocar("connect");
    ASSERT_TRUE(hasta([&] { return game.access_token.has_value() && !buscar("connect") && buscar("gift count"); }));
  }

  pruebas::ProcesoServidor local{{"--fb-standin-user", "710000000000001"}};
  engine::CurlPageFetcher paginas{ui.app().events()};
  shell::servicios::VinculoFacebook vinculo{context, paginas, nullptr};
  shell::servicios::DialogoSolicitudes dialogoSolicitudes{context, paginas, nullptr};
  shell::servicios::FotosAmigos fotos{context};
};

TEST_F(BandaAmigosTest, ALinkOnTheCardBringsTheGiftCounterTheRankingAndTheFoodIcon) {
  vincularEnLaTarjeta();
  EXPECT_EQ(cuenta(), "2");  // a gift and an ask, not the invitation; fetched before `me` answered
  ASSERT_TRUE(hasta([&] { return game.idfacebook == "710000000000001"; }));  // a gift and an ask; the invitation is not counted
  ASSERT_TRUE(hasta([&] { return bool(buscar("ask for food")); }));
  // The ranking about two seconds after the friends list came: no friend has played here.
  ui.advance(2100);
  ASSERT_TRUE(hasta([&] { return bool(buscar("level ranking")); }));
  EXPECT_TRUE(texto(std::string(
      "Wow! Tal parece que vas en un nivel sin competencia, NINGUNO DE TUS AMIGOS HA LLEGADO HASTA AQUI!")));
}

TEST_F(BandaAmigosTest, AGiftAddsARationOnlyOnceItsDeleteSucceeded) {
  vincularEnLaTarjeta();
  tocar("gift icon");
  ASSERT_TRUE(buscar("fries dialog"));
  ASSERT_TRUE(buscar("fries row 1"));
  ASSERT_TRUE(buscar("fries row 2"));
  EXPECT_TRUE(texto("Bruno Díaz te ha enviado unas papitas fritas."));
  EXPECT_TRUE(texto("Carla Ruiz te ha pedido unas papitas fritas..."));
  // The sender's picture comes through the shared cache and takes the placeholder's place.
  auto foto = [&] {
    auto slot = std::dynamic_pointer_cast<engine::Group>(dentro(buscar("fries row 1"), "picture"));
    auto img = slot && !slot->children().empty() ? std::dynamic_pointer_cast<engine::Image>(slot->children()[0]) : nullptr;
    return img ? img->path() : std::string();
  };
  ASSERT_TRUE(hasta([&] { return foto() == "fbpic/710000000000002.png"; })) << foto();
  tocarDentro("fries row 1", "fries toggle");
  tocar("fries done");
  EXPECT_FALSE(buscar("fries dialog"));
  ASSERT_TRUE(hasta([&] { return game.sustento == 41 && cuenta() == "1"; }));

  // The same gift again (Facebook has it no more): its DELETE fails, nothing is added.
  const auto antes = game.sustento;
  master.QUITAESCENA("transjugar", "fade");
  master.NUEVAESCENA("menu", "fade");
  ui.frames(2);
  abrirTarjeta();
  ASSERT_TRUE(hasta([&] { return cuenta() == "1"; }));
  tocar("gift icon");
  ASSERT_TRUE(buscar("fries row 1"));
  EXPECT_FALSE(buscar("fries row 2"));
  EXPECT_TRUE(texto("Carla Ruiz te ha pedido unas papitas fritas..."));
  tocar("fries close");
  EXPECT_FALSE(buscar("fries dialog"));
  EXPECT_EQ(game.sustento, antes);
}

TEST_F(BandaAmigosTest, AnAnsweredAskIsDeletedOnceTheFriesWentOutAndTheCounterGoes) {
  vincularEnLaTarjeta();
  // The stand-in's dialog ends at once; a player's takes longer than `me` takes to name him,
  // and the server's note of the fries sent carries his id.
  ASSERT_TRUE(hasta([&] { return game.idfacebook == "710000000000001"; }));
  tocar("gift icon");
  tocarDentro("fries row 1", "fries toggle");
  tocarDentro("fries row 2", "fries toggle");
  tocar("fries done");
  // The gift's DELETE and the send dialog's redirect, then the ask's DELETE.
  ASSERT_TRUE(hasta([&] { return !buscar("gift counter"); }));
  EXPECT_EQ(game.sustento, 41);
  EXPECT_FALSE(dialogoSolicitudes.abierto());
  // Carla got her fries, and the game server noted them (its post may still be on its
  // way when the counter goes).
  SQLite::Database db((local.datos() / "solicitudes.sqlite").string(), SQLite::OPEN_READONLY);
  auto contar = [&](const char* sql) {
    SQLite::Statement st(db, sql);
    return st.executeStep() ? st.getColumn(0).getInt() : -1;
  };
  EXPECT_EQ(contar("SELECT count(*) FROM peticiones WHERE para = '710000000000003' AND datos = 'enviapapas'"), 1);
  const char* notas =
      "SELECT count(*) FROM envios WHERE accion = 'enviar' AND de = '710000000000001' AND para = '710000000000003'";
  ASSERT_TRUE(hasta([&] { return contar(notas) > 0; }));
  EXPECT_EQ(contar(notas), 1);
}

TEST_F(BandaAmigosTest, AGuestGetsTheGuestPromptAndLogsInWithNothingOfTheCardLeft) {
  game.usuario = "invitado";
  abrirTarjeta();
  tocar("connect");
  EXPECT_FALSE(vinculo.enCurso());
  ui.advance(500);  // the dialog's pop-in
  ASSERT_TRUE(texto("Loguearte"));
  tocar("dialog button 2");
  ui.frames(3);
  EXPECT_EQ(actual(), "registrarse");
  EXPECT_EQ(aperturas["registrarse"], 1);
  EXPECT_EQ(ui.app().tweens().live(), 0u) << "the card's timers went with it";
}
#endif

}  // namespace
}  // namespace tovik::testing::flujo
