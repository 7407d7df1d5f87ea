// The main road, played by the real `tovik` binary: headless, a fixed seed and a script
// of taps, against the real local server. Its `--trace` must match the expected file
// kept beside this test. After an intended change to the road, regenerate it with
//   TOVIK_UPDATE_ROAD=1 ./build/tovik_tests --gtest_filter='Road.*'
// and read the diff before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#if defined(TOVIK_GAME_BIN) && defined(TOVIK_SERVER_BIN)
#include <nlohmann/json.hpp>

#include "engine/files/files.hpp"
#include "engine/platform/secure_store.hpp"
#include "engine/random.hpp"
#include "server/proceso_servidor.hpp"
#include "shell/data/game.hpp"
#include "shell/table_files.hpp"
#include "support/program_run.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kHere = fs::path(TOVIK_SOURCE_DIR) / "tests" / "app";

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the game to the end of its script and returns what it traced. The game gets its
// own server, data folder, settings, Spanish locale and environment (no session bus).
std::string playRoad(const tovik::pruebas::ProcesoServidor& server, const fs::path& dataDir,
                     const std::string& script = "road.script") {
  server.ajustesDelJuego(dataDir / "settings.json");
  auto run = tovik::testing::runProgram(
      {TOVIK_GAME_BIN, "--headless", "--seed", "7", "--trace", "--script", (kHere / script).string(),
       "--data-dir", (dataDir / "data").string(), "--settings", (dataDir / "settings.json").string()},
      {dataDir / "home", "es_ES.UTF-8"}, dataDir / "stderr.txt");
  EXPECT_EQ(run.exitCode, 0) << "tovik exited badly; its log is in " << (dataDir / "stderr.txt");
  return run.out;
}

// The saved record a run left in its data folder.
nlohmann::json savedRecord(const fs::path& dataDir) {
  tovik::engine::Files files(tovik::engine::FolderPaths::fromEnvironment(dataDir / "data"));
  tovik::engine::MemorySecureStore secrets;
  tovik::Random random(1);
  tovik::shell::TableFiles tables(files, secrets, random);
  return tables.loadTable("game.json").value_or(nlohmann::json());
}

// A device whose saved player is starving: the record as an earlier run would have left it.
// Two of the stand-in user's friends have played the level he is on.
void friendsOnLevelSixty(const tovik::pruebas::ProcesoServidor& server) {
  auto cliente = server.cliente();
  const std::string cuenta = std::string("usuario=") + tovik::pruebas::CuentaApiPrueba::usuario +
                             "&password=" + tovik::pruebas::CuentaApiPrueba::password;
  for (const char* fila : {"idfacebook=710000000000002&nombre=Bruno&nivel=60&valor=4200",
                           "idfacebook=710000000000003&nombre=Carla&nivel=60&valor=3100"}) {
    auto r = cliente->Post(("/tovik/nivelesinsertar.php?" + cuenta + "&" + fila).c_str());
    ASSERT_TRUE(r && r->status == 200);
  }
}

void starvingPlayer(const fs::path& dataDir) {
  tovik::engine::Files files(tovik::engine::FolderPaths::fromEnvironment(dataDir / "data"));
  files.createFolders();
  tovik::engine::MemorySecureStore secrets;
  tovik::Random random(1);
  tovik::shell::TableFiles tables(files, secrets, random);
  tovik::Game game = tables.loadGame(1'800'000'000, "es").game;
  game.tutorialbasico = 1;
  game.usuario = "hambriento1";  // a registered player, who may link Facebook on the card
  game.sustento = 0;
  game.levelcompleto = 60;
  game.coins = 5000;
  ASSERT_TRUE(tables.saveGame(game));
}

// Start, story, card, round, tally, quote, lost screen, where the guest creates an
// account; the card, the shop, the next round. Then a fresh device: a guest's round and
// a log-in into that account, whose progress comes down. Last, a starving player goes
// from the menu to the vending machine and eats; on the card he links Facebook, sees two
// friends on his level, takes a fries gift, and plays.
TEST(Road, StartStoryCardRoundTallyQuoteLostAccountCardShopNextRoundAndALogInElsewhereTraceAsExpected) {
  tovik::pruebas::ProcesoServidor server;
  fs::path dataDir = fs::temp_directory_path() / ("tovik-road-" + std::to_string(server.puerto()));
  fs::path otherDevice = fs::temp_directory_path() / ("tovik-road-login-" + std::to_string(server.puerto()));
  fs::path hungryDevice = fs::temp_directory_path() / ("tovik-road-hambre-" + std::to_string(server.puerto()));
  for (const auto& d : {dataDir, otherDevice, hungryDevice}) {
    fs::remove_all(d);
    fs::create_directories(d);
  }
  // A push grant waiting at start pays for the shop's leg: a business, a house and a luxury.
  // The second device gets one too, so that its tutorial walks the same board.
  for (const auto& d : {dataDir, otherDevice}) {
    const fs::path buzon = d / "data" / "caches" / "push" / "inbox";
    fs::create_directories(buzon);
    std::ofstream(buzon / "fortuna.json")
        << R"({"message": "road", "additionalData": {"id": "road", "incrementofortuna": 1750000}})";
  }

  std::string actual = playRoad(server, dataDir);
  const nlohmann::json first = savedRecord(dataDir);
  actual += "# log-in on a fresh device\n" + playRoad(server, otherDevice, "road_login.script");
  const nlohmann::json second = savedRecord(otherDevice);
  starvingPlayer(hungryDevice);
  friendsOnLevelSixty(server);
  const std::string hambre = playRoad(server, hungryDevice, "road_hambre.script");
  actual += "# a starving player on a third device\n" + hambre;
  const nlohmann::json third = savedRecord(hungryDevice);
  EXPECT_NE(third["idfacebook"].dump().find("710000000000001"), std::string::npos) << "linked on the card";
  EXPECT_EQ(third.value("sustento", -1), 1) << "2 rations eaten, 1 from the gift, 2 for the round";
  const auto maquina = hambre.find("scene vendingmachine"), tarjeta = hambre.find("scene transjugar", maquina),
             ronda = hambre.find("scene jugar2", tarjeta);
  EXPECT_TRUE(maquina != std::string::npos && tarjeta != std::string::npos && ronda != std::string::npos)
      << "menu, vending machine, card, round";
  EXPECT_EQ(first.value("usuario", ""), "caminante1");
  EXPECT_EQ(second.value("usuario", ""), "caminante1") << "logged in on the second device";
  // The first leg bought a business; the second device's guest did not.
  EXPECT_GT(first.value("totalnegocios", 0), 0);
  EXPECT_EQ(second.value("totalnegocios", -1), first.value("totalnegocios", -2)) << "the account's progress came down";
  EXPECT_EQ(second.value("coins", -1), first.value("coins", -2));
  EXPECT_EQ(second.value("levelcompleto", -1), first.value("levelcompleto", -2));
  EXPECT_EQ(second.value("nacionalidad", ""), "Rep. Dominicana");
  const fs::path expectedFile = kHere / "road.trace";
  if (std::getenv("TOVIK_UPDATE_ROAD")) {
    std::ofstream(expectedFile, std::ios::binary) << actual;
    GTEST_SKIP() << "wrote " << expectedFile;
  }
  const auto got = lines(actual);
  const auto want = lines(readFile(expectedFile));
  ASSERT_FALSE(want.empty()) << "no expected trace at " << expectedFile;
  for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
    const std::string g = i < got.size() ? got[i] : "<end>";
    const std::string w = i < want.size() ? want[i] : "<end>";
    ASSERT_EQ(g, w) << "trace line " << i + 1 << " differs; the games' logs are in " << (dataDir / "stderr.txt")
                    << " and " << (otherDevice / "stderr.txt");
  }
  fs::remove_all(dataDir);
  fs::remove_all(otherDevice);
  fs::remove_all(hungryDevice);
}

}  // namespace
#endif
