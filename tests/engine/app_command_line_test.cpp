/*
 * Checks the command line and the input scripts, first as parsers and then in use. `parseOptions`
 * and `parseScript` return either a result or an error text, and a `ScriptPlayer` feeds the parsed
 * steps to an app on its virtual clock. When the game and server programs are available to the
 * build, the last tests run the real game in folders of their own and compare exit codes, output,
 * pictures and logs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/options.hpp"
#include "engine/app/script.hpp"
#include "engine/app/script_player.hpp"
#include "files_scratch_folder.hpp"
#include "support/process_state.hpp"
#include "support/program_run.hpp"
#include "support/test_app.hpp"
#if defined(TOVIK_GAME_BIN) && defined(TOVIK_SERVER_BIN)
#include "server/proceso_servidor.hpp"
#endif

namespace {
using namespace tovik::engine;

// `--server` and `--offline` have no field in `Options` that is read here; they are fetched by
// name through `value`. An option given without a value reads as "true", and an absent one gives
// the caller's default.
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

// Covers a missing value, text or trailing letters in a number, a negative seed, a word that
// belongs to no option, an option standing where a value is due, and a width of 5.
TEST(CommandLine, BadLinesAreRefusedWithAReason) {
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
           {"--run-ms"}, {"--run-ms", "soon"}, {"--seed", "-1"}, {"--seed", "12abc"}, {"stray"}, {"--script", "--trace"},
           {"--width", "5"}}) {
    auto r = parseOptions(args);
    EXPECT_FALSE(r.ok()) << args[0];
  }
}

// Help is a normal result, not an error, and may follow other options. It must not land in
// `extra`, where options for the services are kept.
TEST(CommandLine, HelpInEitherFormAsksForTheUsage) {
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
           {"--help"}, {"-h"}, {"--headless", "-h"}, {"--data-dir", "/tmp/d", "--help"}}) {
    auto r = parseOptions(args);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.options.help) << args.back();
    EXPECT_EQ(r.options.extra.count("help"), 0u);
  }
  EXPECT_FALSE(parseOptions({"--headless"}).options.help);
}

// Steps are sorted by time, so `quit`, written first, comes out last but still remembers its
// source line, 2. The comment and the blank line give no step, and the carriage return at the end
// must not become part of the screenshot path.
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
    // `rfind` from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(r.error.rfind(c.where, 0), 0u) << r.error;
    EXPECT_TRUE(r.steps.empty());
  }
}

// Records each touch as phase@x,time. The tap at 100 gives phases 0 and 2 at the same moment. The
// drag starts at 200, lasts 100 and so ends at x 100 at time 300, with at least one event in
// between.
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
  // Asks for 1000 ms, but the clock is expected to stop near 400, where the script quits.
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

#if defined(TOVIK_GAME_BIN) && defined(TOVIK_SERVER_BIN)
// Reads as binary so pictures compare byte for byte. A file that can't be opened gives an empty
// string.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A folder for one run of the real program: its server, settings, data, home, log.
class TovikBinary : public ::testing::Test {
 protected:
  // Runs the program headless with `args` after its own settings and data folder; the
  // run's folder is `name` inside the test's folder.
  tovik::testing::ProgramResult run(const std::string& name, std::vector<std::string> args) {
    auto dir = scratch.path() / name;
    // Creates the run's own folder along with `data`, which must exist before the settings file is
    // written into it.
    std::filesystem::create_directories(dir / "data");
    server.ajustesDelJuego(dir / "settings.json");
    std::vector<std::string> argv = {TOVIK_GAME_BIN, "--headless", "--settings", (dir / "settings.json").string(),
                                     "--data-dir", (dir / "data").string()};
    argv.insert(argv.end(), args.begin(), args.end());
    // The program gets its home and locale from here, and its log goes to `stderr.txt` in the
    // run's folder, where a test can read it afterwards.
    return tovik::testing::runProgram(argv, {dir / "home", "es_ES.UTF-8"}, dir / "stderr.txt");
  }

  // Declared before the server, so the folder is removed only after the server object is gone.
  tovik::testing::ScratchFolder scratch;
  tovik::pruebas::ProcesoServidor server;
};

TEST_F(TovikBinary, AScriptedHeadlessRunRepeatsExactly) {
  const auto dir = scratch.path();
  {
    // The inner block closes the file, so the whole script is on disk before a run reads it.
    std::ofstream script(dir / "run.txt");
    script << "at 100 tap 60 400\nat 300 drag 60 400 260 100 300\nat 800 screenshot " << (dir / "mid.png").string()
           << "\nat 900 key back\n";
  }
  // Each run starts from an empty documents folder, as a first launch does.
  auto runOnce = [&](const std::string& name) {
    // Only the folder and the final picture's name change between runs; size, seed and script are
    // the same.
    return run(name, {"--width", "320", "--height", "480", "--seed", "7", "--trace", "--script",
                      (dir / "run.txt").string(), "--screenshot", (dir / (name + ".png")).string()});
  };
  auto first = runOnce("a");
  // Has to be read before the second run, because both runs write their middle picture to the same
  // `mid.png`.
  auto mid = readFile(dir / "mid.png");
  auto second = runOnce("b");
  EXPECT_EQ(first.exitCode, 0);
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_FALSE(first.out.empty());
  EXPECT_EQ(first.out, second.out);
  EXPECT_FALSE(mid.empty());
  EXPECT_EQ(readFile(dir / "a.png"), readFile(dir / "b.png"));
  EXPECT_EQ(mid, readFile(dir / "mid.png"));

  std::ofstream(dir / "bad.txt") << "at 100 tap 1 2\nat 200 jump\n";
  EXPECT_EQ(run("bad-script", {"--script", (dir / "bad.txt").string()}).exitCode, 2);
  EXPECT_EQ(run("bad-option", {"--run-ms", "never"}).exitCode, 2);
}

// The run sees none of the test's environment: a session bus named there is not used
// (the secrets go to the file inside the data folder), nor the test's home.
TEST_F(TovikBinary, ARunNeverReachesTheSessionBusOrTheHomeOfTheTest) {
  // Both variables are set in the test's own process and point inside the scratch folder, so a
  // program that inherited them would leave traces there or in its log.
  tovik::testing::ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (scratch / "no-bus").string()).c_str());
  tovik::testing::ScopedEnv home("HOME", (scratch / "test-home").c_str());
  auto result = run("alone", {"--run-ms", "500"});
  EXPECT_EQ(result.exitCode, 0);
  const std::string log = readFile(scratch / "alone" / "stderr.txt");
  EXPECT_NE(log.find("secure store: using the private file in " + (scratch / "alone" / "data").string()),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("Secret Service"), std::string::npos) << log;
  // The test never creates this folder, so its existence would mean that the program had used the
  // test's home.
  EXPECT_FALSE(std::filesystem::exists(scratch / "test-home"));
}
#endif

}  // namespace
