// The `tovik` binary's own command line: asking for help prints the usage and starts no game.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/program_run.hpp"

#ifdef TOVIK_GAME_BIN

namespace {

namespace fs = std::filesystem;

// Runs the real game program as a child process and judges it from outside, by exit code, printed
// text and the files it leaves. This helper reads back the captured error output.
std::string leer(const fs::path& archivo) {
  std::ifstream in(archivo);
  std::stringstream texto;
  texto << in.rdbuf();
  return texto.str();
}

TEST(TovikCommandLine, HelpPrintsTheUsageAndExitsWithoutStartingAGame) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path carpeta = fs::temp_directory_path() / ("tovik-help-" + std::to_string(::getpid()));
  const fs::path dataDir = carpeta / "data";
  fs::remove_all(carpeta);
  fs::create_directories(carpeta);
  const tovik::testing::ProgramEnvironment entorno{carpeta / "home", "es_ES.UTF-8"};
  for (const char* help : {"--help", "-h"}) {
    SCOPED_TRACE(help);
    const auto r = tovik::testing::runProgram({TOVIK_GAME_BIN, help, "--headless", "--data-dir", dataDir.string()},
                                              entorno, carpeta / "stderr.txt");
    EXPECT_EQ(r.exitCode, 0);
    // `rfind` with position 0 matches only at the very start, so nothing may be printed before the
    // usage.
    EXPECT_EQ(r.out.rfind("usage: tovik", 0), 0u) << r.out;
    EXPECT_FALSE(fs::exists(dataDir)) << "a game was started";
  }
  // An option it does not understand is still refused.
  const auto mal = tovik::testing::runProgram({TOVIK_GAME_BIN, "stray"}, entorno, carpeta / "stderr.txt");
  // A refusal differs from help in two ways: the code is 2, and the usage goes to the error
  // output.
  EXPECT_EQ(mal.exitCode, 2);
  EXPECT_NE(leer(carpeta / "stderr.txt").find("usage: tovik"), std::string::npos);
  fs::remove_all(carpeta);
}

}  // namespace
#endif
