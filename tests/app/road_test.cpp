// The main road, played by the real `tovik` binary: headless, a fixed seed and a script
// of taps, against the real local server. Its `--trace` must match the expected file
// kept beside this test. After an intended change to the road, regenerate it with
//   TOVIK_UPDATE_ROAD=1 ./build/tovik_tests --gtest_filter='Road.*'
// and read the diff before committing it.
#include <gtest/gtest.h>

#include <cstdio>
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
#include "shell/table_files.hpp"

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

// Runs the game to the end of a script and returns what it traced.
std::string playRoad(int port, const fs::path& dataDir, const std::string& script = "road.script") {
  using tovik::pruebas::CuentaApiPrueba;
  std::string command = "LC_ALL=es_ES.UTF-8 LANG=es_ES.UTF-8 '" + std::string(TOVIK_GAME_BIN) +
                        "' --headless --seed 7 --trace --script '" + (kHere / script).string() +
                        "' --data-dir '" + dataDir.string() + "' --server http://127.0.0.1:" +
                        std::to_string(port) + "/ --api-user " + CuentaApiPrueba::usuario + " --api-password " +
                        CuentaApiPrueba::password + " 2>'" + (dataDir / "stderr.txt").string() + "'";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    int status = pclose(pipe);
    EXPECT_EQ(status, 0) << "tovik exited badly; its log is in " << (dataDir / "stderr.txt");
  }
  return out;
}

// The saved record of a finished run.
nlohmann::json savedRecord(const fs::path& dataDir) {
  tovik::engine::Files files(tovik::engine::FolderPaths::fromEnvironment(dataDir));
  tovik::engine::MemorySecureStore secrets;
  tovik::Random random(1);
  tovik::shell::TableFiles tables(files, secrets, random);
  return tables.loadTable("game.json").value_or(nlohmann::json());
}

// Start, story, card, round, tally, quote, lost screen; there a guest creates an account
// and plays a second round. Then, on a fresh device, a guest's round and a log-in into
// that account: its progress comes down.
TEST(Road, StartStoryCardRoundTallyQuoteLostAndTheNextCardTraceAsExpected) {
  tovik::pruebas::ProcesoServidor server;
  fs::path dataDir = fs::temp_directory_path() / ("tovik-road-" + std::to_string(server.puerto()));
  fs::path otherDevice = fs::temp_directory_path() / ("tovik-road-login-" + std::to_string(server.puerto()));
  for (const auto& d : {dataDir, otherDevice}) {
    fs::remove_all(d);
    fs::create_directories(d);
  }

  std::string actual = playRoad(server.puerto(), dataDir);
  const nlohmann::json first = savedRecord(dataDir);
  actual += "# log-in on a fresh device\n" + playRoad(server.puerto(), otherDevice, "road_login.script");
  const nlohmann::json second = savedRecord(otherDevice);
  EXPECT_EQ(first.value("usuario", ""), "caminante1");
  EXPECT_EQ(second.value("usuario", ""), "caminante1") << "logged in on the second device";
  // The first leg's one match earned coins; the second device's guest earned none.
  EXPECT_GT(first.value("coins", 0), 0);
  EXPECT_EQ(second.value("coins", -1), first.value("coins", -2)) << "the account's progress came down";
  EXPECT_EQ(second.value("nacionalidad", ""), "Rep. Dominicana");
  EXPECT_EQ(second.value("levelcompleto", -1), first.value("levelcompleto", -2));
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
}

}  // namespace
#endif
