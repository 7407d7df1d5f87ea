// Start-up against the real local game server, headless, until the first scene opens;
// and the record's upload and download through the server's scripts.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <algorithm>
#include <fstream>

#include "app_shell_fixture.hpp"
#include "shell/data/tablas.hpp"
#include "shell/servicios/descargas_iniciales.hpp"
#include "support/process_state.hpp"
#include "shell/data/api.hpp"
#include "shell/startup/shell.hpp"
#include "shell/sync/registro_servidor.hpp"
#include "shell/sync/sincronizacion.hpp"

#ifdef TOVIK_SERVER_BIN
#include "server/proceso_servidor.hpp"
#endif

namespace tovik::testing {
namespace {

#ifdef TOVIK_SERVER_BIN

using pruebas::CuentaApiPrueba;
using pruebas::ProcesoServidor;

class ArranqueTest : public ::testing::Test {
 protected:
  ArranqueTest() {
    registry.add("historia", [this](shell::AppContext& c) { return std::make_unique<LoggingScene>(c, log); });
  }

  shell::ShellOptions options() {
    shell::ShellOptions o;
    o.dataDir = ui.documentsDir() / "data";
    o.settingOverrides = {{"server", "http://127.0.0.1:" + std::to_string(server.puerto()) + "/"},
                          {"api-user", CuentaApiPrueba::usuario},
                          {"api-password", CuentaApiPrueba::password}};
    auto secrets = std::make_unique<engine::MemorySecureStore>();
    secretStore = secrets.get();
    o.secrets = std::move(secrets);
    o.registry = &registry;
    o.language = "es";
    return o;
  }
  // Frames until `done` holds; while the shell's requests are out the clock holds still
  // and their replies are delivered as they come.
  bool runUntil(shell::Shell& shell, const std::function<bool()>& done) {
    return ui.framesUntil(done, [&shell] { return shell.context().http.pendingCount() > 0; });
  }
  // An account on the server holding `game` as its record.
  void createAccount(const Game& game) {
    auto values = shell::sync::valoresInscribir(game, CuentaApiPrueba::usuario, CuentaApiPrueba::password,
                                                "prueba@example.com", 1700000000, "test");
    auto query = api::consulta(api::kInscribir, values);
    ASSERT_TRUE(query);
    auto res = server.cliente()->Post("/" + std::string(api::kInscribir.ruta) + "?" + *query);
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;
  }

  ProcesoServidor server;
  TestApp ui;
  shell::SceneRegistry registry;
  SceneLog log;
  engine::MemorySecureStore* secretStore = nullptr;
};

TEST_F(ArranqueTest, FirstRunFetchesTheImagesAndOpensTheStory) {
  shell::Shell shell(ui.app(), options());
  shell.arrancar();
  auto& m = shell.master();
  EXPECT_EQ(shell.recordLoad().origin, shell::RecordOrigin::Fresh);
  EXPECT_EQ(shell.game().intentos, 0);
  EXPECT_TRUE(shell.blocker()->active());
  EXPECT_TRUE(ui.findByName("splash"));
  ASSERT_TRUE(runUntil(shell, [&] { return !log.built.empty(); })) << "images missing: " << m.totaladescargar;
  EXPECT_EQ(m.actual, "historia");
  EXPECT_EQ(log.built, (std::vector<std::string>{"historia:0"}));
  EXPECT_EQ(m.totaladescargar, 0);
  for (auto name : shell::kImagenesHD) EXPECT_TRUE(shell.files().exists(std::string(name))) << name;
  EXPECT_TRUE(shell.files().exists("zidevuda.json"));
  EXPECT_TRUE(shell.tables().loadTable("zidevuda.json"));
  // The story's group lies at the back of `pantalla`, under the dialog layer and the blocker.
  EXPECT_EQ(m.pantalla->child(0), m.escena.lock());
  EXPECT_TRUE(shell.files().exists("fbpic"));
}

// The Twitter client belongs to its run: a second app gets one of its own, still there
// once the first has gone.
TEST_F(ArranqueTest, EachRunBuildsItsOwnTwitterClient) {
  TestApp otra;
  auto primera = std::make_unique<shell::Shell>(ui.app(), options());
  shell::ShellOptions o = options();
  o.dataDir = otra.documentsDir() / "data";
  shell::Shell segunda(otra.app(), std::move(o));
  engine::Twitter* suyo = segunda.context().twitter;
  ASSERT_TRUE(primera->context().twitter);
  ASSERT_TRUE(suyo);
  EXPECT_NE(primera->context().twitter, suyo);
  primera.reset();
  EXPECT_EQ(segunda.context().twitter, suyo);
}

TEST_F(ArranqueTest, RegisteredPlayersRecordArrivesWhenTheServerIsFurtherOn) {
  Game remote = recordNuevo(1700000000, "es");
  remote.usuario = "jugadoraprueba";
  remote.contrasena = "Clave1234";
  remote.levelcompleto = 25;
  remote.coins = 3100;
  remote.listanegocios[0] = 1;
  createAccount(remote);

  // The device holds an older copy of the same account.
  auto o = options();
  {
    engine::Files files(engine::FolderPaths::inside(*o.dataDir, TOVIK_ASSET_DIR));
    files.createFolders();
    Random rng(3);
    shell::TableFiles tables(files, *secretStore, rng);
    Game local = remote;
    local.levelcompleto = 3;
    local.coins = 10;
    local.tutorialbasico = 1;
    ASSERT_TRUE(tables.saveGame(local));
    // The HD images are there already: this start fetches none.
    for (auto name : shell::kImagenesHD) files.write(std::string(name), "png");
  }
  shell::Shell shell(ui.app(), std::move(o));
  shell.arrancar();
  EXPECT_EQ(shell.game().intentos, 0);
  ASSERT_TRUE(runUntil(shell, [&] { return shell.game().levelcompleto == 25; }));
  EXPECT_EQ(shell.game().coins, 3100);
  EXPECT_EQ(shell.game().totalnegocios, 1);
  EXPECT_EQ(shell.game().Rnegocios[0], 9000);
  // Applied and saved: the next start reads the server's level.
  auto saved = shell.tables().loadTable("game.json");
  ASSERT_TRUE(saved);
  EXPECT_EQ((*saved)["levelcompleto"], 25);
}

TEST_F(ArranqueTest, UploadThenForcedDownloadBringsTheRecordBack) {
  Game remote = recordNuevo(1700000000, "es");
  remote.usuario = "subidaprueba";
  remote.contrasena = "Clave5678";
  createAccount(remote);

  shell::Shell shell(ui.app(), options());
  auto& g = shell.game();
  g.usuario = "subidaprueba";
  g.contrasena = "Clave5678";
  g.levelcompleto = 12;
  g.coins = 4242;
  g.fecha = 1700000000;
  std::optional<shell::sync::Subida> answered;
  shell::sync::update(shell.context(), [&](shell::sync::Subida s) { answered = s; });
  EXPECT_FALSE(g.fecha);  // the upload clears it and saves at once
  ASSERT_TRUE(runUntil(shell, [&] { return answered.has_value(); }));
  EXPECT_EQ(*answered, shell::sync::Subida::Enviada);

  g.levelcompleto = 40;
  g.coins = 0;
  std::optional<shell::sync::Descarga> applied;
  shell::sync::descarga(shell.context(), "subidaprueba", "Clave5678", true,
                        [&](shell::sync::Descarga d) { applied = d; });
  ASSERT_TRUE(runUntil(shell, [&] { return applied.has_value(); }));
  EXPECT_EQ(*applied, shell::sync::Descarga::Aplicada);
  EXPECT_EQ(g.levelcompleto, 12);
  EXPECT_EQ(g.coins, 4242);
}

TEST_F(ArranqueTest, OfflineUploadSavesTheRecordAndSaysSoWhileTheDownloadAsksNothing) {
  auto o = options();
  o.settingOverrides["probe-port"] = "1";  // nothing listens there
  shell::Shell shell(ui.app(), std::move(o));
  shell.game().coins = 77;
  std::optional<shell::sync::Subida> subida;
  std::optional<shell::sync::Descarga> bajada;
  shell::sync::update(shell.context(), [&](shell::sync::Subida s) { subida = s; });
  shell::sync::descarga(shell.context(), "x", "y", false, [&](shell::sync::Descarga d) { bajada = d; });
  EXPECT_FALSE(subida) << "never inside the call";
  ASSERT_TRUE(runUntil(shell, [&] { return subida && bajada; }));
  EXPECT_EQ(*subida, shell::sync::Subida::SinConexion);
  EXPECT_EQ(*bajada, shell::sync::Descarga::SinConexion);
  auto saved = shell.tables().loadTable("game.json");
  ASSERT_TRUE(saved) << "an offline round must not live only in memory";
  EXPECT_EQ((*saved)["coins"], 77);
}

// The data folder is a file: nothing can be written, every image download fails. The
// splash says so in the player's language within seconds and the requests stop.
TEST_F(ArranqueTest, AnUnwritableDataFolderIsToldOnTheSplashAndTheImagesStopBeingAsked) {
  struct Case {
    const char* idioma;
    const char* linea1;
  };
  const Case cases[] = {{"es", "No se puede escribir en la carpeta del juego..."},
                        {"en", "The game's data folder cannot be written..."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idioma);
    TraceCapture trace(true);
    auto o = options();
    o.dataDir = ui.documentsDir() / (std::string("archivo-") + c.idioma);
    std::ofstream(*o.dataDir) << "a file where the folder should be";
    o.language = c.idioma;
    shell::Shell shell(ui.app(), std::move(o));
    const double inicio = ui.app().nowMs();
    shell.arrancar();
    ASSERT_TRUE(runUntil(shell, [&] {
      auto t = ui.findByName("download text 1");
      return t && std::static_pointer_cast<engine::Text>(t)->text() == c.linea1;
    }));
    EXPECT_LE(ui.app().nowMs() - inicio, 10000);
    auto pedidas = [&] {
      return std::count_if(trace.lines().begin(), trace.lines().end(),
                           [](const std::string& l) { return l.find("tovik/imagenes/") != std::string::npos; });
    };
    const auto hastaAhora = pedidas();
    EXPECT_LE(hastaAhora, 11 * shell::servicios::kIntentosImagen);
    // Twenty seconds on: not one more request, the message still up, no story.
    const double fin = ui.app().nowMs() + 20000;
    ASSERT_TRUE(runUntil(shell, [&] { return ui.app().nowMs() >= fin; }));
    EXPECT_EQ(pedidas(), hastaAhora);
    EXPECT_TRUE(ui.findByName("download text 2"));
    EXPECT_TRUE(log.built.empty());
    ui.display().stage().removeAll();
  }
}

// Both the saved record and its backup are damaged: both are kept aside, and the player
// is told (with the folder that holds them) as the story opens, before the fresh game.
TEST_F(ArranqueTest, ADamagedRecordAndBackupAreKeptAsideAndTheFreshGameIsAnnounced) {
  auto o = options();
  const std::string guardado = *tablas::storedName("game.json", {});
  {
    engine::Files files(engine::FolderPaths::inside(*o.dataDir, TOVIK_ASSET_DIR));
    files.createFolders();
    ASSERT_TRUE(files.write(guardado, "not a scrambled table"));
    ASSERT_TRUE(files.write(shell::TableFiles::backupName(guardado), "{ cut off"));
    for (auto name : shell::kImagenesHD) files.write(std::string(name), "png");
  }
  shell::Shell shell(ui.app(), std::move(o));
  shell.arrancar();
  ASSERT_EQ(shell.recordLoad().origin, shell::RecordOrigin::FreshAfterBadFile);
  ASSERT_EQ(shell.recordLoad().keptAside.size(), 2u);
  for (const auto& aparte : shell.recordLoad().keptAside) EXPECT_TRUE(shell.files().exists(aparte)) << aparte;
  // Nothing shows over the splash; the notice comes with the story.
  EXPECT_FALSE(shell.master().dialogoabierto);
  ASSERT_TRUE(runUntil(shell, [&] { return shell.master().actual == "historia"; }));
  EXPECT_TRUE(shell.master().dialogoabierto);
  auto titulo = std::static_pointer_cast<engine::Text>(ui.findByName("dialog title"));
  auto texto = std::static_pointer_cast<engine::Text>(ui.findByName("dialog text"));
  ASSERT_TRUE(titulo && texto);
  EXPECT_EQ(titulo->text(), "Partida da\xC3\xB1" "ada");
  EXPECT_NE(texto->text().find(shell.files().pathFor(guardado)->parent_path().string()), std::string::npos);
  // A second save does not push the damaged backup out: it is aside already.
  ASSERT_TRUE(shell.tables().saveGame(shell.game()));
  ASSERT_TRUE(shell.tables().saveGame(shell.game()));
  for (const auto& aparte : shell.recordLoad().keptAside) EXPECT_TRUE(shell.files().exists(aparte)) << aparte;
}

#else

TEST(ArranqueTest, NeedsTheLocalServer) { GTEST_SKIP() << "tovik-server is not built in this configuration"; }

#endif

}  // namespace
}  // namespace tovik::testing
