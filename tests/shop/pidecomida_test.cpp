// Asking friends for fries: the rules of the givers' list and of an ask, and the overlay
// against the real local server's request dialog (a sent ask, a refused one).
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/platform/page_fetcher.hpp"
#include "shell/app_shell_fixture.hpp"
#include "shell/servicios/dialogo_solicitudes.hpp"
#include "shell/servicios/fotos_amigos.hpp"
#include "shop/pidecomida/pidecomida.hpp"
#include "shop/rules/pidecomida.hpp"

#ifdef TOVIK_SERVER_BIN
#include "server/proceso_servidor.hpp"
#endif

namespace tovik::testing {
namespace {

namespace pc = shop::pidecomida;

// Tests asking friends for fries at three levels: the rules on plain values, the overlay with a
// friends file written by hand, and the overlay against a local server process when that binary is
// built in. The server's answer is reduced to a list of possible givers and saved to a file named
// after the user, which the overlay polls until it can show them. An ask splits the list into
// those asked and those left. Only after the dialog has sent it are the rest written back and the
// asks added to the record, so the tests watch the file and the record together.
std::vector<pc::Amigo> amigos(int n) {
  std::vector<pc::Amigo> v;
  for (int i = 1; i <= n; ++i) v.push_back({std::to_string(800000 + i), "Amigo" + std::to_string(i)});
  return v;
}

TEST(PidecomidaReglas, GiversFromTheServersAnswer) {
  const auto respuesta = nlohmann::json::parse(R"([
    {"idfacebook": "2", "nombre": "Bruno", "puede": "si"},
    {"idfacebook": "3", "nombre": "Carla", "puede": "no"},
    {"idfacebook": "4", "nombre": "Diego"},
    {"idfacebook": "../5", "nombre": "Malo", "puede": "si"},
    {"idfacebook": 6, "nombre": "Numero"},
    {"idfacebook": "0", "nombre": "Nadie"},
    "texto"
  ])");
  auto v = pc::posiblesDeRespuesta(respuesta);
  ASSERT_TRUE(v);
  // Bruno says yes and Diego's row lacks the field, which counts as yes. The others fall out: a
  // no, an id that is not just digits, an id that is a number instead of a string, the id 0, and a
  // row that is no object.
  EXPECT_EQ(*v, (std::vector<pc::Amigo>{{"2", "Bruno"}, {"4", "Diego"}}));
  // Anything but an array gives no list at all, which differs from an empty one. The second sample
  // is a string that merely contains brackets.
  for (const char* no : {R"({"error": "x"})", R"("[]")", "3"}) {
    EXPECT_FALSE(pc::posiblesDeRespuesta(nlohmann::json::parse(no))) << no;
  }
  // Every row "no": an empty list, so the next opening says there is nobody to ask.
  auto todosNo = pc::posiblesDeRespuesta(nlohmann::json::parse(R"([{"idfacebook": "2", "nombre": "B", "puede": "no"}])"));
  ASSERT_TRUE(todosNo);
  EXPECT_TRUE(todosNo->empty());
  EXPECT_EQ(pc::desdeArchivo(pc::comoArchivo(*v)), *v);
  EXPECT_EQ(pc::archivoPosibles("jugador01"), "ampojugador01.json");
  // The user name becomes part of a file name, so one holding path characters gives no name.
  EXPECT_FALSE(pc::archivoPosibles("../x"));
}

TEST(PidecomidaReglas, AnAskTakesTheChosenInListOrder) {
  const auto cinco = amigos(5);
  // The flags run parallel to the list: true sends that friend's id to para, false keeps the
  // friend in quedan, both in list order.
  auto p = pc::pedir(cinco, {false, true, false, true, false});
  EXPECT_EQ(p.para, (std::vector<std::string>{"800002", "800004"}));
  EXPECT_EQ(p.quedan, (std::vector<pc::Amigo>{cinco[0], cinco[2], cinco[4]}));
  EXPECT_EQ(pc::listaComas(p.para), "800002,800004,");
  // Flags shorter than the list are accepted, and a friend without one counts as not chosen.
  EXPECT_TRUE(pc::pedir(cinco, {}).para.empty());
  EXPECT_EQ(pc::etiquetaPedir(2, 1), "Pedir 2 Papas fritas");
  EXPECT_EQ(pc::etiquetaPedir(0, 2), "Ask for 0 French fries");
}

TEST(PidecomidaReglas, ThePollLoadsTenTimesAtMost) {
  struct Caso {
    // No value means no file could be loaded yet, so polling goes on. An empty list is an answer
    // and ends the polling at once, even after a single load.
    std::optional<std::vector<pc::Amigo>> lista;
    int cargas;
    pc::Sondeo sondeo;
  };
  const Caso casos[] = {{std::nullopt, 0, pc::Sondeo::Cargar},
                        {std::nullopt, 9, pc::Sondeo::Cargar},
                        {std::nullopt, 10, pc::Sondeo::SinAmigos},
                        {std::vector<pc::Amigo>{}, 1, pc::Sondeo::SinAmigos},
                        {amigos(1), 1, pc::Sondeo::Mostrar}};
  for (const Caso& c : casos) EXPECT_EQ(pc::siguienteSondeo(c.lista, c.cargas), c.sondeo) << c.cargas;
}

class PidecomidaTest : public AppShellTest {
 protected:
  PidecomidaTest() {
    // The user name decides the file the overlay reads, which is why the helpers below use
    // ampojugador01.json.
    game.usuario = "jugador01";
    game.idfacebook = "710000000000001";
    game.access_token = "token";
    game.nombre = "Ana";
  }
  void guardar(const std::vector<pc::Amigo>& lista) {
    ASSERT_TRUE(tables.saveTable(pc::comoArchivo(lista), "ampojugador01.json"));
  }
  // A missing file and an empty list both come back empty.
  std::vector<pc::Amigo> enArchivo() {
    auto t = tables.loadTable("ampojugador01.json");
    return t ? pc::desdeArchivo(*t) : std::vector<pc::Amigo>{};
  }
  std::shared_ptr<engine::DisplayObject> buscar(const std::string& n) { return ui.findByName(n); }
  void tocar(const std::string& nombre) {
    auto o = buscar(nombre);
    // A failed ASSERT leaves only this helper, not the test that called it, but it does keep the
    // missing object from being read.
    ASSERT_TRUE(o) << nombre;
    auto s = TestApp::read(*o);
    ui.tap(s.x, s.y);
  }
  // The friend's button: a touch toggles it as it begins.
  void elegir(int n) {
    auto o = buscar("friend " + std::to_string(n));
    ASSERT_TRUE(o);
    auto s = TestApp::read(*o);
    ui.tap(s.x, s.y);
  }
  // Counts upward from friend 1 and stops at the first number not found.
  int mostrados() {
    int n = 0;
    while (buscar("friend " + std::to_string(n + 1))) ++n;
    return n;
  }
};

TEST_F(PidecomidaTest, AFileOfThirtyOneShowsThirtyAndNoFileEndsWithTheNoFriendsText) {
  guardar(amigos(31));
  pc::nuevo(context);
  ui.frames(1);
  EXPECT_TRUE(buscar("waiting"));
  // Just past the 1.2 seconds between loads, so the file has been read.
  ui.advance(1300);
  ui.frames(1);
  EXPECT_EQ(mostrados(), 30);
  EXPECT_FALSE(buscar("waiting"));
  EXPECT_TRUE(ui.findText("Pedir 0 Papas fritas"));
  elegir(3);
  elegir(5);
  elegir(5);
  // Friend 5 was touched twice and is off again, so only friend 3 counts.
  EXPECT_TRUE(ui.findText("Pedir 1 Papas fritas"));
  tocar("close");
  EXPECT_FALSE(buscar("pidecomida"));

  // The backup goes too, and the check that follows confirms that nothing can be loaded from
  // either.
  for (const char* f : {"ampojugador01.json", "ampojugador01.json.bak"}) {
    files.remove(f);
  }
  ASSERT_TRUE(enArchivo().empty());
  game.idioma = 2;
  pc::nuevo(context);
  // Nine waits are not enough for the text to show; the tenth, after this loop, brings it.
  for (int i = 0; i < 9; ++i) {  // ten loads, 1.2 s apart
    ui.advance(1200);
    ui.frames(1);
  }
  EXPECT_FALSE(ui.findText("It's look like you dont have friends to ask for French Fries...Maybe later!"));
  ui.advance(1200);
  ui.frames(1);
  EXPECT_TRUE(ui.findText("It's look like you dont have friends to ask for French Fries...Maybe later!"));
}

TEST_F(PidecomidaTest, ClosedBeforeTheListCameNothingShowsLaterAndTheRecordCountsPast50) {
  game.papaspedidas = 49;
  pc::nuevo(context);
  // With 49 asks on the record, opening leaves the date alone; with 50 it writes the current time.
  EXPECT_EQ(game.ultimafecha, 0);
  tocar("close");
  game.papaspedidas = 50;
  pc::nuevo(context);
  // The five seconds allow for the clock moving on between the opening and this check.
  EXPECT_GE(game.ultimafecha, device.epochSeconds() - 5);
  ui.frames(1);
  tocar("close");
  // The file appears only after both overlays were closed. A poll still running would find it in
  // the next 2.5 seconds and draw the friends.
  guardar(amigos(3));
  ui.advance(2500);
  ui.frames(2);
  EXPECT_FALSE(buscar("friend 1"));
  EXPECT_EQ(ui.app().tweens().live(), 0u);
}

#ifdef TOVIK_SERVER_BIN
// Adds the real request dialog and a server process of its own to the overlay tests. The members
// start before the constructor's body runs, so the port is known when the address is put together.
class PidecomidaServidorTest : public PidecomidaTest {
 protected:
  PidecomidaServidorTest() {
    settings.server = "http://127.0.0.1:" + std::to_string(local.puerto()) + "/";
    settings.apiAccount = {pruebas::CuentaApiPrueba::usuario, pruebas::CuentaApiPrueba::password};
    settings.facebookAppId = pruebas::CuentaApiPrueba::facebookApp;
    context.dialogoSolicitudes = &dialogo;
    context.fotos = &fotos;
  }
  // Replies, pages and frames until `listo` holds, within a generous real-time bound:
  // the web pop-up's pages are not among the counted requests.
  bool hasta(const std::function<bool()>& listo) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!listo() && std::chrono::steady_clock::now() < fin) {
      // Also returns when no counted request is pending, so that the frames below can move the web
      // pop-up along instead of waiting on replies that will not come.
      ui.deliverUntil([&] { return listo() || http.pendingCount() == 0; });
      ui.frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more, so a condition met just as the time ran out still counts.
    return listo();
  }
  // Reads the server's own database, opened read-only, and counts the asks noted from Ana to this
  // friend.
  int notas(const std::string& para) {
    SQLite::Database db((local.datos() / "solicitudes.sqlite").string(), SQLite::OPEN_READONLY);
    SQLite::Statement st(db, "SELECT count(*) FROM envios WHERE accion = 'pedir' AND de = '710000000000001' AND para = ?");
    st.bind(1, para);
    // A count gives one row even when nothing matches, so the step's result needs no check.
    st.executeStep();
    return st.getColumn(0).getInt();
  }

  // Declared first, so it is started before the dialog and the page fetcher and stopped after
  // them.
  pruebas::ProcesoServidor local{{"--fb-standin-user", "710000000000001"}};
  engine::CurlPageFetcher paginas{ui.app().events()};
  shell::servicios::DialogoSolicitudes dialogo{context, paginas, nullptr};
  shell::servicios::FotosAmigos fotos{context};
};

TEST_F(PidecomidaServidorTest, ASentAskTakesTheFriendsFromTheFileCountsThemAndTellsTheServer) {
  // Ana's friends Bruno and Diego second and fourth of five.
  std::vector<pc::Amigo> lista{{"800001", "Uno"}, {"710000000000002", "Bruno"}, {"800003", "Tres"},
                               {"710000000000004", "Diego"}, {"800005", "Cinco"}};
  guardar(lista);
  // Starts at 49 so that two friends asked in one go must add two: 51.
  game.papaspedidas = 49;
  pc::nuevo(context);
  ui.advance(1300);
  ui.frames(1);
  ASSERT_EQ(mostrados(), 5);
  elegir(2);
  elegir(4);
  tocar("ask");
  // The overlay closes by itself once the ask was sent.
  ASSERT_TRUE(hasta([&] { return !buscar("pidecomida"); }));
  EXPECT_EQ(game.papaspedidas, 51);
  EXPECT_EQ(enArchivo(), (std::vector<pc::Amigo>{lista[0], lista[2], lista[4]}));
  // The note reaches the server in a later request, so closing the overlay is not enough to wait
  // for.
  ASSERT_TRUE(hasta([&] { return http.pendingCount() == 0 && notas("710000000000004") == 1; }));
  EXPECT_EQ(notas("710000000000002"), 1);
}

TEST_F(PidecomidaServidorTest, AnAskFacebookDidNotSendChangesNothing) {
  const auto lista = amigos(3);  // nobody Ana is friends with: the dialog sends nothing
  guardar(lista);
  pc::nuevo(context);
  ui.advance(1300);
  ui.frames(1);
  elegir(1);
  tocar("ask");
  // Here the overlay stays open, so the wait is for the dialog to close and the requests to end.
  ASSERT_TRUE(hasta([&] { return !dialogo.abierto() && http.pendingCount() == 0; }));
  ui.frames(2);
  EXPECT_TRUE(buscar("pidecomida"));
  EXPECT_EQ(game.papaspedidas, 0);
  EXPECT_EQ(enArchivo(), lista);
  EXPECT_EQ(notas("800001"), 0);
  // The button works again.
  tocar("ask");
  EXPECT_TRUE(dialogo.abierto());
}

TEST_F(PidecomidaServidorTest, TheFetchWritesTheFileForTheNextOpening) {
  auto c = local.cliente();
  // Sets the server up first: this call registers Bruno as Ana's friend, with the id list ending
  // in an encoded comma, and the next stores Bruno's level and the name the file must show.
  ASSERT_TRUE(c->Get(("/tovik/inscribiramigos.php?usuario=" + std::string(pruebas::CuentaApiPrueba::usuario) +
                      "&password=" + pruebas::CuentaApiPrueba::password +
                      "&jugador=710000000000001&amigos=710000000000002%2C")
                         .c_str()));
  ASSERT_TRUE(c->Post(("/tovik/nivelesinsertar.php?usuario=" + std::string(pruebas::CuentaApiPrueba::usuario) +
                       "&password=" + pruebas::CuentaApiPrueba::password +
                       "&idfacebook=710000000000002&nombre=Bruno&nivel=3&valor=10")
                          .c_str()));
  bool fallo = false;
  pc::pedirPosibles(context, [&] { fallo = true; });
  // The callback holds a reference to fallo, so the requests have to finish before the test ends.
  ASSERT_TRUE(hasta([&] { return http.pendingCount() == 0; }));
  EXPECT_FALSE(fallo);
  EXPECT_EQ(enArchivo(), (std::vector<pc::Amigo>{{"710000000000002", "Bruno"}}));
}
#endif

}  // namespace
}  // namespace tovik::testing
