// The record's exchanges as the game sees them over loopback: one upload at a time, the
// outcome always heard, the record saved whatever the connectivity, and downloads
// checked when they arrive and held back while a round is on screen.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "shell/app_shell_fixture.hpp"
#include "shell/sync/invitado.hpp"
#include "shell/sync/sincronizacion.hpp"

namespace tovik::testing {
namespace {

using shell::sync::Descarga;
using shell::sync::Subida;

// Answers the record scripts; a test may hold the replies until it lets them go.
class ServidorRetenido {
 public:
  ServidorRetenido() {
    // Runs on the server's threads while the test reads and sets the same fields, so everything
    // shared is touched under mutex_.
    auto manejar = [this](const httplib::Request& req, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      if (req.path == "/tovik/updatedatos2.php") subidas_.push_back(req.get_param_value("nivel"));
      if (req.path == "/tovik/login2.php") ++descargas_;
      ++llegados_;
      // The arrival is counted and announced before the reply is held, so llegaron and subidas see
      // a request that has not been answered yet.
      cambio_.notify_all();
      // The wait gives up the mutex, which lets the test call soltar or change the answer
      // meanwhile. Status and body are chosen only afterwards, so a value set during the hold
      // applies to the held reply.
      cambio_.wait(lock, [&] { return !retener_; });
      // Each queued status serves one reply of any path; once the queue is empty the answer is 200
      // again.
      res.status = estados_.empty() ? 200 : estados_.front();
      if (!estados_.empty()) estados_.pop_front();
      res.set_content(req.path == "/tovik/login2.php" ? descarga_ : R"({"result":"true"})", "application/json");
    };
    servidor_.set_keep_alive_max_count(1);  // no idle connection holds up the stop
    servidor_.Get(".*", manejar);
    servidor_.Post(".*", manejar);
    puerto_ = servidor_.bind_to_any_port("127.0.0.1");
    hilo_ = std::thread([this] { servidor_.listen_after_bind(); });
    while (!servidor_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~ServidorRetenido() {
    // A handler still held would keep the server from finishing, and the join below would never
    // return, so the replies are let go first.
    soltar();
    servidor_.stop();
    hilo_.join();
  }
  std::string direccion() const { return "http://127.0.0.1:" + std::to_string(puerto_) + "/"; }
  void retener() {
    std::lock_guard lock(mutex_);
    retener_ = true;
  }
  void soltar() {
    std::lock_guard lock(mutex_);
    retener_ = false;
    cambio_.notify_all();
  }
  void estados(std::deque<int> e) {
    std::lock_guard lock(mutex_);
    estados_ = std::move(e);
  }
  void descarga(std::string cuerpo) {
    std::lock_guard lock(mutex_);
    descarga_ = std::move(cuerpo);
  }
  // Waits (in real time) until `n` requests have arrived in all.
  bool llegaron(int n) {
    std::unique_lock lock(mutex_);
    // The count runs from the server's construction and covers every path, so a later call must
    // add the requests already seen. It gives up after five seconds and returns false.
    return cambio_.wait_for(lock, std::chrono::seconds(5), [&] { return llegados_ >= n; });
  }
  std::vector<std::string> subidas() {
    std::lock_guard lock(mutex_);
    return subidas_;
  }

 private:
  httplib::Server servidor_;
  std::thread hilo_;
  int puerto_ = 0;
  std::mutex mutex_;
  std::condition_variable cambio_;
  bool retener_ = false;
  int llegados_ = 0;
  int descargas_ = 0;
  std::deque<int> estados_;
  std::string descarga_ = "{}";
  std::vector<std::string> subidas_;
};

// A scene that plays a round, as the play scene does.
class EscenaDeRonda : public shell::Scene {
 public:
  using Scene::Scene;
  void build(const shell::SceneParams&) override {}
  bool guardaRonda() const override { return true; }
};

class SincronizacionTest : public AppShellTest {
 protected:
  SincronizacionTest() {
    // The server member is already listening when this body runs, so its port is known. It is also
    // destroyed before the base fixture's members.
    settings.server = servidor.direccion();
    registry.add("jugar2", [](shell::AppContext& c) { return std::make_unique<EscenaDeRonda>(c); });
  }
  shell::sync::Sincronizacion& sync() { return shell::sync::sincronizacion(context); }
  // Frames until `listo` holds; false after a few real seconds.
  bool hasta(const std::function<bool()>& listo) {
    // 2500 turns with a 2 ms sleep give at least five seconds of real time, which the server's
    // threads need because frames alone do not wait for them.
    for (int i = 0; i < 2500 && !listo(); ++i) {
      ui.frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return listo();
  }
  std::optional<nlohmann::json> guardado() { return tables.loadTable("game.json"); }

  ServidorRetenido servidor;
};

TEST_F(SincronizacionTest, AnUploadSavesFirstAndAlwaysTellsItsOutcome) {
  struct Caso {
    bool enLinea;
    int estado;
    Subida esperado;
  };
  for (Caso c : {Caso{true, 200, Subida::Enviada}, Caso{true, 500, Subida::Error}, Caso{true, 403, Subida::Error},
                 Caso{false, 200, Subida::SinConexion}}) {
    SCOPED_TRACE(c.estado);
    online = c.enLinea;
    servidor.estados({c.estado});
    // The coins differ from one row to the next (1200, 1500, 1403, 1200), so a file left over from
    // the previous row cannot satisfy the check below.
    game.coins = 1000 + c.estado;
    std::optional<Subida> oido;
    int veces = 0;
    sync().update([&](Subida s) {
      oido = s;
      ++veces;
    });
    EXPECT_FALSE(oido) << "never inside the call";
    auto archivo = guardado();
    ASSERT_TRUE(archivo) << "saved at the call, whatever comes back";
    EXPECT_EQ((*archivo)["coins"], 1000 + c.estado);
    ASSERT_TRUE(hasta([&] { return oido.has_value(); }));
    EXPECT_EQ(*oido, c.esperado);
    // Extra frames give a second call of the callback the chance to show up in veces.
    ui.frames(3);
    EXPECT_EQ(veces, 1);
  }
}

TEST_F(SincronizacionTest, UploadsGoOneAtATimeAndTheNewestWaitingRecordReplacesAnOlderOne) {
  // Holding the replies keeps level 5 in flight while 6 and 7 are requested: 6 waits, then 7 takes
  // its place.
  servidor.retener();
  std::vector<std::string> oidos;
  for (int nivel : {5, 6, 7}) {
    game.levelcompleto = nivel;
    // nivel is captured by value because the callbacks run after the loop has ended.
    sync().update([&, nivel](Subida s) { oidos.push_back(std::to_string(nivel) + (s == Subida::Enviada ? " ok" : " no")); });
  }
  ASSERT_TRUE(servidor.llegaron(1));
  EXPECT_TRUE(sync().subiendo());
  EXPECT_TRUE(sync().subidaEnEspera());
  ui.frames(5);
  EXPECT_EQ(servidor.subidas(), (std::vector<std::string>{"5"})) << "nothing else travels beside the first";
  servidor.soltar();
  ASSERT_TRUE(hasta([&] { return oidos.size() == 3; }));
  EXPECT_EQ(servidor.subidas(), (std::vector<std::string>{"5", "7"})) << "the record of level 6 was overtaken";
  // The caller of the overtaken upload is still answered: level 6 hears the outcome of the upload
  // that carried level 7.
  EXPECT_EQ(oidos, (std::vector<std::string>{"5 ok", "6 ok", "7 ok"}));
  EXPECT_FALSE(sync().subiendo());
}

TEST_F(SincronizacionTest, ADownloadComparesLevelsWhenItsReplyArrives) {
  // The player is at level 5 when asking; the server holds level 6; a round passes
  // (level 6) while the reply travels: equal levels, so the round just played stays.
  game.levelcompleto = 5;
  game.coins = 50;
  servidor.descarga(R"({"nivel": "6", "coins": "1"})");
  servidor.retener();
  std::optional<Descarga> oido;
  sync().descarga("jugadorprueba", "clave1234", false, [&](Descarga d) { oido = d; });
  ASSERT_TRUE(servidor.llegaron(1));
  // Changed after the request has arrived but before its reply leaves. Compared with the level at
  // asking, 6 against 5 would be applied and coins would become 1; compared now, 6 against 6
  // changes nothing.
  game.levelcompleto = 6;
  game.coins = 900;
  servidor.soltar();
  ASSERT_TRUE(hasta([&] { return oido.has_value(); }));
  EXPECT_EQ(*oido, Descarga::SinCambios);
  EXPECT_EQ(game.coins, 900);

  // Forced, a lower level is applied all the same.
  oido.reset();
  // The server still answers level 6 with 1 coin and the player is also at 6, so only the true
  // flag makes this one apply.
  sync().descarga("jugadorprueba", "clave1234", true, [&](Descarga d) { oido = d; });
  ASSERT_TRUE(hasta([&] { return oido.has_value(); }));
  EXPECT_EQ(*oido, Descarga::Aplicada);
  EXPECT_EQ(game.levelcompleto, 6);
  EXPECT_EQ(game.coins, 1);
  EXPECT_EQ((*guardado())["coins"], 1);
}

TEST_F(SincronizacionTest, ADownloadArrivingDuringARoundWaitsForTheNextScene) {
  master.NUEVAESCENA("jugar2");
  ui.frames(2);
  ASSERT_EQ(master.actual, "jugar2");
  game.levelcompleto = 3;
  servidor.descarga(R"({"nivel": 9, "coins": 4444})");
  std::optional<Descarga> oido;
  sync().descarga("jugadorprueba", "clave1234", false, [&](Descarga d) { oido = d; });
  // Waits until the reply has arrived and been parked, so the frames that follow test the holding
  // back and not a slow network.
  ASSERT_TRUE(hasta([&] { return sync().descargasEnEspera() == 1; }));
  ui.frames(10);
  EXPECT_FALSE(oido);
  EXPECT_EQ(game.coins, 0) << "nothing written while the round shows";
  game.levelcompleto = 4;  // the round passed
  master.QUITAESCENA("jugar2");
  // Entering a scene that holds no round releases the parked download; level 9 is above the
  // player's 4, so it is applied.
  master.NUEVAESCENA("frases1");
  ASSERT_TRUE(hasta([&] { return oido.has_value(); }));
  EXPECT_EQ(*oido, Descarga::Aplicada);
  EXPECT_EQ(game.levelcompleto, 9);
  EXPECT_EQ(game.coins, 4444);
}

TEST_F(SincronizacionTest, AReplyThatIsNoRecordOrNoReplyChangesNothing) {
  // In turn: no JSON, an object without a level, a level that is not a number, an array, and an
  // empty body.
  for (const char* cuerpo : {"<html>oops</html>", R"({"result":"false"})", R"({"nivel":"x"})", "[1,2]", ""}) {
    SCOPED_TRACE(cuerpo);
    Game antes = game;
    servidor.descarga(cuerpo);
    std::optional<Descarga> oido;
    // Forced, so the level comparison cannot be the reason that nothing changes.
    sync().descarga("jugadorprueba", "clave1234", true, [&](Descarga d) { oido = d; });
    ASSERT_TRUE(hasta([&] { return oido.has_value(); }));
    EXPECT_EQ(*oido, Descarga::Error);
    EXPECT_EQ(game, antes);
  }
  servidor.estados({500});
  // A well-formed record this time, so only the 500 can be the cause of the error.
  servidor.descarga(R"({"nivel": 40})");
  std::optional<Descarga> oido;
  sync().descarga("jugadorprueba", "clave1234", true, [&](Descarga d) { oido = d; });
  ASSERT_TRUE(hasta([&] { return oido.has_value(); }));
  EXPECT_EQ(*oido, Descarga::Error) << "an error status is no record";
  EXPECT_EQ(game.levelcompleto, 1);
}

TEST_F(SincronizacionTest, TheGuestResetRefillsTheSameRecordAndSavesExactlyTheGuestFields) {
  game.usuario = "jugadorviejo";
  game.contrasena = "clave1234";
  game.access_token = "token";
  game.levelcompleto = 40;
  game.totalfortuna = 2000000;
  game.maxefectos = 0.3;
  game.maxmusica = 0;
  // The starting idioma is the opposite of the expected one: on an English device it goes from 1
  // to 2, otherwise from 2 to 1. A reset that left it alone would fail either way.
  const bool ingles = device.language() == "en";
  game.idioma = ingles ? 1 : 2;  // chosen in the menu against the device's preference
  // This field and the next three, the unknown key in otros included, are absent from the expected
  // keys below, so the reset must drop them from the file.
  game.ultimaboveda = 5;
  game.nuncamas = true;
  game.bombasayuda = true;
  game.otros["clavenueva"] = 1;
  const Game* mismo = &game;
  shell::sync::invitado(context);
  EXPECT_EQ(&game, mismo);
  EXPECT_TRUE(esInvitado(game));
  EXPECT_EQ(game.idioma, ingles ? 2 : 1) << "the device's language, not the menu's choice";
  // The two volumes are carried over from the old record, 0 included, so silence is not mistaken
  // for an unset value.
  EXPECT_EQ(game.maxefectos, 0.3);
  EXPECT_EQ(game.maxmusica, 0);
  EXPECT_FALSE(game.access_token);
  EXPECT_EQ(game.tutorialbasico, 1);
  EXPECT_EQ(game.valorllenado, (std::vector<int>{1, 1, 1, 2, 3}));
  EXPECT_EQ(game.lujoslista.size(), 20u);
  EXPECT_EQ(game.nacionalidad, "United States");
  ASSERT_TRUE(game.totalinvitacionesfb);
  EXPECT_EQ(game.totalinvitacionesfb->total, 0);

  auto archivo = guardado();
  ASSERT_TRUE(archivo);
  std::set<std::string> claves;
  // Only the top-level names are gathered. Comparing whole sets makes both a missing key and an
  // extra one fail, so a field newly saved for guests has to be added to the list.
  for (const auto& [k, v] : archivo->items()) claves.insert(k);
  const std::set<std::string> esperadas{
      "RATIOX", "RATIOY", "SUF", "maxefectos", "maxmusica", "usuario", "nombre", "nacionalidad", "idioma",
      "idfacebook", "idtwitter", "facebook", "twitter", "totalinvitacionesfb", "invitaciones", "social", "coins",
      "totalfortuna", "riqueza", "levelcompleto", "nivel", "prestige", "record", "objetivos", "bombas", "sustento",
      "papas", "papaspedidas", "ultimafecha", "negocios", "totalnegocios", "listanegocios", "Rnegocios", "Mnegocios",
      "lacasa", "lujoslista", "lujosM", "lujosB", "Sfondos", "fondo", "Slatas", "lata", "unlock", "Sventajas",
      "deshabilitado", "probabilidadespecial", "valorllenado", "paquetemoneda", "Spaquetemonedas", "NOADDS",
      "listaautos", "listaropa", "ropa", "modo", "target", "dificultad", "REGALO", "tutorialbasico", "efectos",
      "musica", "cliente", "promo", "tutorial", "tutorialstore", "id", "fecha"};
  EXPECT_EQ(claves, esperadas);
  EXPECT_FALSE(tables.loadGame(0, "es").game.access_token) << "no token comes back at the next start";
}

}  // namespace
}  // namespace tovik::testing
