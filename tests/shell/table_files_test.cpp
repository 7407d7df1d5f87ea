// The record's files: round trip with the secrets kept apart, the backup, torn and
// damaged saves, the move of an older file's secrets, failed writes, and a process
// killed while it saves.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "engine/files/file_writer.hpp"
#include "engine/log.hpp"
#include "engine/portable/json.hpp"
#include "shell/data/tablas.hpp"
#include "app_shell_fixture.hpp"
#include "support/process_state.hpp"

namespace tovik::testing {
namespace {

namespace fs = std::filesystem;

class TableFilesTest : public AppShellTest {
 protected:
  fs::path stored() const { return paths.documents / "xlsm32v55.json"; }
  fs::path backup() const { return paths.documents / "xlsm32v55.json.bak"; }
  // The saves made so far are on disk (they land on the file writer's thread).
  static void landed() { engine::FileWriter::shared().finishAll(); }
  // The disk as another program sees it, once the saves made so far have landed.
  std::string readFile(const fs::path& p) const {
    landed();
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void writeFile(const fs::path& p, const std::string& text) const {
    landed();
    std::ofstream(p, std::ios::binary) << text;
  }
  // The JSON text a file holds, unscrambled.
  std::optional<nlohmann::json> plain(const fs::path& p) const {
    auto text = tablas::unscramble(readFile(p));
    if (!text) return std::nullopt;
    return json::decode(*text);
  }
  std::string scrambled(const nlohmann::json& value) {
    Random rng(5);
    return tablas::scramble(*json::encode(value), rng);
  }
  Game sample() {
    Game g = recordNuevo(1700000000, "es");
    g.usuario = "jugadora1";
    g.contrasena = "secreta123";
    g.access_token = "EAAtoken";
    g.nombre = "Mar\xC3\xAD" "a \xF0\x9F\x90\x80";
    g.totalfortuna = 987654321;
    g.levelcompleto = 42;
    g.otros["claveNueva"] = {1, 2, 3};
    return g;
  }
};

TEST_F(TableFilesTest, RecordRoundTripsWithItsSecretsInProtectedStorage) {
  Game g = sample();
  ASSERT_TRUE(tables.saveGame(g));
  std::string file = readFile(stored());
  auto inFile = plain(stored());
  ASSERT_TRUE(inFile);
  EXPECT_FALSE(inFile->contains("contrasena"));
  EXPECT_FALSE(inFile->contains("access_token"));
  EXPECT_EQ(file.find("secreta123"), std::string::npos);
  EXPECT_EQ(secrets.get("contrasena"), "secreta123");
  EXPECT_EQ(secrets.get("access_token"), "EAAtoken");

  auto loaded = tables.loadGame(1800000000, "en");
  EXPECT_EQ(loaded.origin, shell::RecordOrigin::Loaded);
  EXPECT_EQ(loaded.game, g);
}

TEST_F(TableFilesTest, EachSaveWritesOrDeletesTheSecretsToMatchTheRecord) {
  Game g = sample();
  ASSERT_TRUE(tables.saveGame(g));
  // A guest reset: the old account's token must not come back at the next start.
  g.usuario = "invitado";
  g.contrasena.clear();
  g.access_token.reset();
  ASSERT_TRUE(tables.saveGame(g));
  EXPECT_FALSE(secrets.get("contrasena"));
  EXPECT_FALSE(secrets.get("access_token"));
  auto loaded = tables.loadGame(1800000000, "es");
  EXPECT_FALSE(loaded.game.access_token);
  EXPECT_TRUE(loaded.game.contrasena.empty());
}

TEST_F(TableFilesTest, SaveKeepsThePreviousGoodFileAsBackup) {
  Game g = sample();
  ASSERT_TRUE(tables.saveGame(g));
  g.levelcompleto = 43;
  ASSERT_TRUE(tables.saveGame(g));
  EXPECT_EQ((*plain(stored()))["levelcompleto"], 43);
  EXPECT_EQ((*plain(backup()))["levelcompleto"], 42);
  // A damaged main file does not push the good backup out.
  writeFile(stored(), "garbage\x01");
  g.levelcompleto = 44;
  ASSERT_TRUE(tables.saveGame(g));
  EXPECT_EQ((*plain(stored()))["levelcompleto"], 44);
  EXPECT_EQ((*plain(backup()))["levelcompleto"], 42);
}

TEST_F(TableFilesTest, DamagedSaveIsNeverOverwrittenByAFreshRecord) {
  struct Case {
    const char* what;
    std::function<std::string(const std::string&)> damage;
  };
  const std::vector<Case> cases{
      {"torn in the middle", [](const std::string& s) { return s.substr(0, s.size() / 2); }},
      {"tail cut short", [](const std::string& s) { return s.substr(0, s.size() - 5); }},
      {"a control byte", [](const std::string& s) { return s.substr(0, 10) + "\n" + s.substr(11); }},
      {"empty", [](const std::string&) { return std::string(); }},
  };
  for (const auto& c : cases) {
    for (bool withBackup : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (withBackup ? ", backup" : ", no backup"));
      landed();
      fs::remove_all(paths.documents);
      fs::create_directories(paths.documents);
      Game g = sample();
      ASSERT_TRUE(tables.saveGame(g));
      if (withBackup) {
        g.levelcompleto = 50;
        ASSERT_TRUE(tables.saveGame(g));  // the level-42 file becomes the backup
      }
      std::string good = readFile(stored());
      std::string bad = c.damage(good);
      writeFile(stored(), bad);

      auto loaded = tables.loadGame(1800000000, "es");
      if (withBackup) {
        EXPECT_EQ(loaded.origin, shell::RecordOrigin::FromBackup);
        EXPECT_EQ(loaded.game.levelcompleto, 42);
        EXPECT_EQ(loaded.game.contrasena, "secreta123");
      } else {
        EXPECT_EQ(loaded.origin, shell::RecordOrigin::FreshAfterBadFile);
        EXPECT_EQ(loaded.game.levelcompleto, 1);
      }
      // The damaged bytes are still somewhere in the folder.
      bool kept = false;
      for (const auto& entry : fs::directory_iterator(paths.documents))
        if (entry.path().filename().string().starts_with("xlsm32v55.json.bad")) kept |= readFile(entry.path()) == bad;
      EXPECT_TRUE(kept);
    }
  }
}

TEST_F(TableFilesTest, OlderFileHoldingSecretsHasThemMovedOut) {
  auto legacy = archivoJson(sample());
  legacy["contrasena"] = "vieja1234";
  legacy["access_token"] = "EAAviejo";
  writeFile(stored(), scrambled(legacy));

  auto loaded = tables.loadGame(1800000000, "es");
  EXPECT_EQ(loaded.origin, shell::RecordOrigin::Loaded);
  EXPECT_TRUE(loaded.secretsMoved);
  EXPECT_EQ(loaded.game.contrasena, "vieja1234");
  EXPECT_EQ(loaded.game.access_token, "EAAviejo");
  auto after = plain(stored());
  ASSERT_TRUE(after);
  EXPECT_FALSE(after->contains("contrasena"));
  EXPECT_FALSE(after->contains("access_token"));
  EXPECT_EQ(secrets.get("contrasena"), "vieja1234");
  EXPECT_EQ(secrets.get("access_token"), "EAAviejo");
}

TEST_F(TableFilesTest, FirstRunBuildsAndSavesTheFreshRecordInTheSystemLanguage) {
  struct Case {
    const char* language;
    int idioma;
  };
  for (Case c : {Case{"en", 2}, Case{"es", 1}, Case{"en_GB", 1}}) {
    SCOPED_TRACE(c.language);
    landed();
    fs::remove_all(paths.documents);
    fs::create_directories(paths.documents);
    auto loaded = tables.loadGame(1700000123, c.language);
    EXPECT_EQ(loaded.origin, shell::RecordOrigin::Fresh);
    EXPECT_TRUE(loaded.saved);
    EXPECT_EQ(loaded.game.idioma, c.idioma);
    EXPECT_EQ(loaded.game.fecha, 1700000123);
    landed();
    EXPECT_TRUE(fs::exists(stored()));
  }
}

TEST_F(TableFilesTest, FailedWriteReturnsFalseAndTheFreshRecordStaysInMemory) {
  // A plain file where the documents folder should be: nothing can be written in it.
  fs::remove_all(paths.documents);
  writeFile(paths.documents, "not a folder");
  Game g = sample();
  EXPECT_FALSE(tables.saveGame(g));
  EXPECT_FALSE(tables.saveTable(nlohmann::json{{"a", 1}}, "game.json"));
  auto loaded = tables.loadGame(1700000000, "es");
  EXPECT_FALSE(loaded.saved);
  EXPECT_EQ(loaded.game.usuario, "invitado");
  EXPECT_EQ(loaded.game.levelcompleto, 1);
}

TEST_F(TableFilesTest, TablesUseTheirStoredNamesAndEachSaveIsTraced) {
  TraceCapture trace;
  nlohmann::json amigos = {{"ids", {"1", "2"}}, {"nombre", "Jos\xC3\xA9"}};
  EXPECT_TRUE(tables.saveTable(amigos, "amigostw.json", "invitado"));
  landed();
  EXPECT_TRUE(fs::exists(paths.documents / "amigostwinvitado.json"));
  EXPECT_EQ(tables.loadTable("amigostw.json", "invitado"), amigos);
  // A user name that could reach a path gets no file.
  EXPECT_FALSE(tables.saveTable(amigos, "amigostw.json", "../x"));
  EXPECT_FALSE(tables.loadTable("nothere.json"));
  EXPECT_EQ(trace.lines(), (std::vector<std::string>{"save amigostw.json"}));
}

TEST_F(TableFilesTest, EveryTableFallsBackToItsBackup) {
  const fs::path file = paths.documents / "amigostwinvitado.json";
  const nlohmann::json v1 = {{"ids", {"1"}}}, v2 = {{"ids", {"1", "2"}}};
  ASSERT_TRUE(tables.saveTable(v1, "amigostw.json", "invitado"));
  ASSERT_TRUE(tables.saveTable(v2, "amigostw.json", "invitado"));
  EXPECT_EQ(tables.loadTable("amigostw.json", "invitado"), v2);
  writeFile(file, "garbage\x01");
  EXPECT_EQ(tables.loadTable("amigostw.json", "invitado"), v1);
  fs::remove(file);
  EXPECT_EQ(tables.loadTable("amigostw.json", "invitado"), v1);
  fs::remove(paths.documents / "amigostwinvitado.json.bak");
  EXPECT_FALSE(tables.loadTable("amigostw.json", "invitado"));
}

// A full disk while the new file is written: the file it was to replace is still there.
TEST_F(TableFilesTest, AWriteThatFailsLeavesTheFileItWasToReplace) {
  const nlohmann::json v1 = {{"ids", {"1"}}}, v2 = {{"ids", {"1", "2"}}};
  ASSERT_TRUE(tables.saveTable(v1, "amigostw.json", "invitado"));
  ASSERT_TRUE(tables.saveTable(v2, "amigostw.json", "invitado"));
  nlohmann::json grande = {{"ids", nlohmann::json::array()}};
  for (int i = 0; i < 2000; ++i) grande["ids"].push_back(std::to_string(100000000 + i));

  rlimit antes{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
  auto senal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limite = antes;
  limite.rlim_cur = 4096;  // files stop growing here, as on a full disk
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
  bool guardado = tables.saveTable(grande, "amigostw.json", "invitado");
  setrlimit(RLIMIT_FSIZE, &antes);
  std::signal(SIGXFSZ, senal);

  EXPECT_FALSE(guardado);
  EXPECT_EQ((*plain(paths.documents / "amigostwinvitado.json"))["ids"].size(), 2u);
  EXPECT_EQ(tables.loadTable("amigostw.json", "invitado"), v2);
}

// A child saving the record over and over is killed at random moments; after each kill
// the record loads (from its file or the backup) and is never older than the last save
// the child was told had reached the disk.
TEST_F(TableFilesTest, KilledWhileSavingTheRecordNeverLosesAnAcknowledgedSave) {
  constexpr int kMuertes = 1000;
  std::mt19937 azar(16);
  std::uniform_int_distribution<int> espera(0, 1500);  // microseconds before the kill
  Game g = sample();
  ASSERT_TRUE(tables.saveGame(g));
  std::int64_t confirmado = g.totalfortuna;
  int desdeCopia = 0;
  for (int muerte = 0; muerte < kMuertes; ++muerte) {
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    const std::int64_t base = confirmado + 1;
    pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
      close(tubo[0]);
      Game mio = g;
      for (std::int64_t n = base; n < base + 1000000; ++n) {
        mio.totalfortuna = n;
        if (!tables.saveGame(mio)) _exit(3);
        // Told only once the save has landed.
        if (!engine::FileWriter::shared().finish(stored())) _exit(5);
        if (write(tubo[1], &n, sizeof n) != sizeof n) _exit(4);
      }
      _exit(0);
    }
    close(tubo[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(espera(azar)));
    kill(hijo, SIGKILL);
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFSIGNALED(estado)) << "the child stopped by itself: " << estado;
    std::int64_t n;
    while (read(tubo[0], &n, sizeof n) == sizeof n) confirmado = n;
    close(tubo[0]);

    auto cargado = tables.loadGame(1800000000, "es");
    ASSERT_TRUE(cargado.origin == shell::RecordOrigin::Loaded || cargado.origin == shell::RecordOrigin::FromBackup)
        << "kill " << muerte;
    ASSERT_GE(cargado.game.totalfortuna, confirmado) << "kill " << muerte;
    desdeCopia += cargado.origin == shell::RecordOrigin::FromBackup;
    confirmado = cargado.game.totalfortuna;
  }
  // The main file is whole at every moment, so no load needed the backup.
  EXPECT_EQ(desdeCopia, 0);
}

}  // namespace
}  // namespace tovik::testing
