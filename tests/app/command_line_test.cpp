// The `tovik` binary's own command line: asking for help prints the usage and starts no game.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#ifdef TOVIK_GAME_BIN

namespace {

namespace fs = std::filesystem;

struct Salida {
  int status = -1;
  std::string out;
};

Salida run(const std::string& arguments) {
  Salida r;
  const std::string command = "'" + std::string(TOVIK_GAME_BIN) + "' " + arguments + " 2>&1";
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) r.out.append(buffer, n);
    r.status = pclose(pipe);
  }
  return r;
}

TEST(TovikCommandLine, HelpPrintsTheUsageAndExitsWithoutStartingAGame) {
  const fs::path dataDir = fs::temp_directory_path() / ("tovik-help-" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  for (const char* help : {"--help", "-h"}) {
    SCOPED_TRACE(help);
    const Salida r = run(std::string(help) + " --headless --data-dir '" + dataDir.string() + "'");
    ASSERT_TRUE(WIFEXITED(r.status));
    EXPECT_EQ(WEXITSTATUS(r.status), 0);
    EXPECT_EQ(r.out.rfind("usage: tovik", 0), 0u) << r.out;
    EXPECT_FALSE(fs::exists(dataDir)) << "a game was started";
  }
  // An option it does not understand is still refused.
  const Salida bad = run("stray");
  ASSERT_TRUE(WIFEXITED(bad.status));
  EXPECT_EQ(WEXITSTATUS(bad.status), 2);
  EXPECT_NE(bad.out.find("usage: tovik"), std::string::npos);
}

}  // namespace
#endif
