#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/options.hpp"
#include "engine/app/script.hpp"
#include "engine/app/script_player.hpp"
#include "support/test_app.hpp"

namespace {
using namespace tovik::engine;

TEST(CommandLine, KnownOptionsAreReadAndOthersKeptForTheServices) {
  auto r = parseOptions({"--headless", "--run-ms", "1500", "--screenshot", "out.png", "--seed", "42", "--trace",
                         "--draw-every-frame", "--data-dir", "/tmp/d", "--settings", "s.json", "--script", "run.txt", "--server",
                         "http://127.0.0.1:8080", "--offline"});
  ASSERT_TRUE(r.ok()) << r.error;
  const Options& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.trace);
  EXPECT_TRUE(o.drawEveryFrame);
  EXPECT_FALSE(parseOptions({"--headless"}).options.drawEveryFrame);
  EXPECT_EQ(o.runMs, 1500);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.screenshotPath, "out.png");
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.settingsFile, "s.json");
  EXPECT_EQ(o.scriptFile, "run.txt");
  EXPECT_EQ(o.value("server"), "http://127.0.0.1:8080");
  EXPECT_EQ(o.value("offline"), "true");
  EXPECT_EQ(o.value("absent", "x"), "x");
}

TEST(CommandLine, BadLinesAreRefusedWithAReason) {
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
           {"--run-ms"}, {"--run-ms", "soon"}, {"--seed", "-1"}, {"--seed", "12abc"}, {"stray"}, {"--script", "--trace"},
           {"--width", "5"}}) {
    auto r = parseOptions(args);
    EXPECT_FALSE(r.ok()) << args[0];
  }
}

TEST(Script, EveryActionParsesInTimeOrder) {
  auto r = parseScript(
      "# a run\n"
      "at 2000 quit\n"
      "at 100 tap 160 240\n"
      "\n"
      "at 300 drag 10 20 30 40 500\n"
      "at 900 key back\n"
      "at 950 shake\n"
      "at 1000 screenshot /tmp/a.png\r\n");
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.steps.size(), 6u);
  EXPECT_EQ(r.steps[0].kind, ScriptStep::Kind::Tap);
  EXPECT_EQ(r.steps[0].x1, 160);
  EXPECT_EQ(r.steps[1].kind, ScriptStep::Kind::Drag);
  EXPECT_EQ(r.steps[1].durationMs, 500);
  EXPECT_EQ(r.steps[2].text, "back");
  EXPECT_EQ(r.steps[3].kind, ScriptStep::Kind::Shake);
  EXPECT_EQ(r.steps[4].text, "/tmp/a.png");
  EXPECT_EQ(r.steps[5].kind, ScriptStep::Kind::Quit);
  EXPECT_EQ(r.steps[5].line, 2);
}

TEST(Script, ABadLineIsReportedWithItsNumber) {
  struct Case {
    const char* text;
    const char* where;
  };
  for (const Case c : {Case{"at 10 tap 1 2\nat x tap 1 2\n", "line 2:"}, Case{"tap 1 2\n", "line 1:"},
                       Case{"at 10 tap 1\n", "line 1:"}, Case{"\n\nat 10 drag 1 2 3 4\n", "line 3:"},
                       Case{"at 10 key home\n", "line 1:"}, Case{"at 10 dance\n", "line 1:"},
                       Case{"at 10 quit now\n", "line 1:"}, Case{"at -5 shake\n", "line 1:"},
                       Case{"at 10 screenshot\n", "line 1:"}}) {
    auto r = parseScript(c.text);
    EXPECT_FALSE(r.ok()) << c.text;
    EXPECT_EQ(r.error.rfind(c.where, 0), 0u) << r.error;
    EXPECT_TRUE(r.steps.empty());
  }
}

TEST(Script, APlayerTapsDragsAndQuitsOnTime) {
  tovik::testing::TestApp ui;
  std::vector<std::string> heard;
  auto pad = ui.display().newRect(ui.display().stage(), 160, 240, 320, 480);
  pad->addTouchListener([&](const TouchEvent& e) {
    heard.push_back(std::to_string(int(e.phase)) + "@" + std::to_string(int(e.x)) + "," + std::to_string(int(e.timeMs)));
    return true;
  });
  auto script = parseScript("at 100 tap 10 20\nat 200 drag 0 0 100 0 100\nat 400 quit\n");
  ASSERT_TRUE(script.ok());
  ScriptPlayer player(ui.app(), script.steps);
  ui.advance(1000);
  EXPECT_TRUE(ui.app().quitRequested());
  EXPECT_NEAR(ui.app().nowMs(), 400, 1);
  ASSERT_GE(heard.size(), 5u);
  EXPECT_EQ(heard[0], "0@10,100");
  EXPECT_EQ(heard[1], "2@10,100");
  EXPECT_EQ(heard[2], "0@0,200");
  EXPECT_EQ(heard.back(), "2@100,300");
  EXPECT_TRUE(player.finished());
}

#ifdef TOVIK_GAME_BIN
// Runs the real program headless; returns its exit code and standard output.
std::pair<int, std::string> runTovik(const std::string& args) {
  std::string command = std::string(TOVIK_GAME_BIN) + " " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[512];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
  int status = pipe ? pclose(pipe) : -1;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(TovikBinary, AScriptedHeadlessRunRepeatsExactly) {
  auto dir = std::filesystem::temp_directory_path() / ("tovik-run-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    std::ofstream script(dir / "run.txt");
    script << "at 100 tap 60 400\nat 300 drag 60 400 260 100 300\nat 800 screenshot " << (dir / "mid.png").string()
           << "\nat 900 key back\n";
  }
  // Each run starts from an empty documents folder, as a first launch does.
  auto run = [&](const std::string& name) {
    std::filesystem::create_directories(dir / name);
    return runTovik("--headless --width 320 --height 480 --seed 7 --trace --data-dir " + (dir / name).string() +
                    " --script " + (dir / "run.txt").string() + " --screenshot " + (dir / (name + ".png")).string());
  };
  auto first = run("a");
  auto mid = readFile(dir / "mid.png");
  auto second = run("b");
  EXPECT_EQ(first.first, 0);
  EXPECT_EQ(second.first, 0);
  EXPECT_FALSE(first.second.empty());
  EXPECT_EQ(first.second, second.second);
  EXPECT_FALSE(mid.empty());
  EXPECT_EQ(readFile(dir / "a.png"), readFile(dir / "b.png"));
  EXPECT_EQ(mid, readFile(dir / "mid.png"));

  std::ofstream(dir / "bad.txt") << "at 100 tap 1 2\nat 200 jump\n";
  EXPECT_EQ(runTovik("--headless --script " + (dir / "bad.txt").string()).first, 2);
  EXPECT_EQ(runTovik("--headless --run-ms never").first, 2);
  std::filesystem::remove_all(dir);
}
#endif

}  // namespace
