/*
 * Checks how settings are built up in layers: built-in defaults, then a JSON file, then command
 * line values, with later layers replacing earlier ones. Values left unset, such as the probe's
 * host and port, are worked out from the server address when asked for, so moving the server moves
 * them too. The fixture writes JSON texts to a scratch folder and gathers the log lines above
 * info, which lets tests check both the resulting values and the complaints. The address tests at
 * the end need neither.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/log.hpp"
#include "engine/settings/api_query.hpp"
#include "engine/settings/settings.hpp"
#include "files_scratch_folder.hpp"

namespace {

using namespace tovik::engine;
using tovik::testing::ScratchFolder;

struct SettingsTest : ::testing::Test {
  ScratchFolder scratch;
  std::vector<std::string> errors;
  void SetUp() override {
    // The sink holds a pointer to this fixture, so TearDown must remove it before the fixture is
    // gone. Lines add up over a whole test unless it clears them.
    tovik::log::setSink([this](std::string_view level, std::string_view line) {
      if (level != "info") errors.emplace_back(line);
    });
  }
  void TearDown() override { tovik::log::setSink(nullptr); }
  // Writes over the same file on each call, so a test can load several texts in turn.
  Settings loadText(std::string_view text) {
    ScratchFolder::put(scratch / "settings.json", text);
    return Settings::load(scratch / "settings.json");
  }
};

TEST_F(SettingsTest, BuiltInDefaultsPointAtTheLocalServerAndHoldNoSecret) {
  Settings settings = Settings::load(std::nullopt);
  EXPECT_EQ(settings.server, "http://127.0.0.1:8642/");
  // No probe host or port is set here; both are taken from the server's address.
  EXPECT_EQ(settings.probeTarget(), "127.0.0.1");
  EXPECT_EQ(settings.probeTargetPort(), 8642);
  EXPECT_EQ(settings.facebookGraphBase(), "http://127.0.0.1:8642/facebook/");
  EXPECT_EQ(settings.twitterRestBase(), "http://127.0.0.1:8642/twitter/");
  EXPECT_EQ(settings.redirectPageAddress(), "http://127.0.0.1:8642/home.php");
  EXPECT_TRUE(settings.apiAccount.password.empty());
  EXPECT_TRUE(settings.facebookClientSecret.empty());
  EXPECT_TRUE(settings.twitterConsumerSecret.empty());
}

TEST_F(SettingsTest, TheShippedFileLoadsCleanlyAndSetsEveryKey) {
  std::ifstream in(std::string(TOVIK_SOURCE_DIR) + "/config/settings.json");
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Settings settings = loadText(text);
  // The message is only built when the check fails, so front() is never called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  for (std::string_view key : Settings::keys()) {
    // Searches the raw text, not the parsed values, so a key shown in a comment of the file counts
    // as documented too.
    EXPECT_NE(text.find("\"" + std::string(key) + "\":"), std::string::npos) << key << " is not documented";
  }
  EXPECT_FALSE(settings.apiAccount.usuario.empty());
  EXPECT_FALSE(settings.apiAccount.password.empty());
  EXPECT_NE(settings.apiAccount.usuario, settings.olderApiAccount.usuario);
  EXPECT_EQ(settings.probeTargetPort(), 8642);
  EXPECT_EQ(Settings::defaultFile(), std::filesystem::path(TOVIK_ASSET_DIR).parent_path() / "config/settings.json");
}

TEST_F(SettingsTest, FileValuesReplaceTheDefaults) {
  Settings settings = loadText(R"({
    // comments are allowed
    "server": "https://games.example:9443/base/",
    "api-user": "cuenta", "api-password": "clave1",
    "older-api-user": "vieja", "older-api-password": "clave0",
    "facebook-graph": "https://graph.example/", "probe-port": 8080
  })");
  EXPECT_EQ(settings.server, "https://games.example:9443/base/");
  EXPECT_EQ(settings.apiAccount.usuario, "cuenta");
  EXPECT_EQ(settings.apiAccount.password, "clave1");
  EXPECT_EQ(settings.olderApiAccount.usuario, "vieja");
  EXPECT_EQ(settings.olderApiAccount.password, "clave0");
  EXPECT_EQ(settings.facebookGraphBase(), "https://graph.example/");
  // The host still follows the server, while the port given in the file wins over the server's
  // 9443: each half of the probe's target is settled on its own.
  EXPECT_EQ(settings.probeTarget(), "games.example");
  EXPECT_EQ(settings.probeTargetPort(), 8080);
  EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsTest, BrokenFilesFallBackToTheDefaultsWithALogLine) {
  // Covers text that does not parse, valid JSON that is not an object, values of the wrong type,
  // and a port above 65535.
  const char* cases[] = {"{ \"server\": ", "[1, 2]", "\"text\"", "{\"server\": 5}", "{\"probe-port\": \"x\"}",
                         "{\"probe-port\": 99999}", "{\"api-user\": null}"};
  for (const char* text : cases) {
    errors.clear();
    Settings settings = loadText(text);
    EXPECT_EQ(settings.server, "http://127.0.0.1:8642/") << text;
    // 0 stands for a port that was not set, which makes the probe use the server's.
    EXPECT_EQ(settings.probePort, 0) << text;
    // Exactly one line for each broken file, which is why the list is cleared at the start of
    // every round.
    EXPECT_EQ(errors.size(), 1u) << text;
  }
  Settings missing = Settings::load(scratch / "absent.json");
  EXPECT_EQ(missing.server, "http://127.0.0.1:8642/");
}

TEST_F(SettingsTest, UnknownKeysAreLoggedAndIgnored) {
  Settings settings = loadText(R"({"servidor": "x", "server": "http://10.0.0.2:80/"})");
  EXPECT_EQ(settings.server, "http://10.0.0.2:80/");
  // The misspelt key costs one line and does not stop the known key beside it from being read.
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(SettingsTest, CommandLineOverridesWinAndTheProbeFollowsTheServer) {
  Settings settings = loadText(R"({"server": "http://127.0.0.1:8642/", "api-user": "a"})");
  // Names work with or without the leading dashes. Those that are not settings come back as they
  // were written and in order, so the caller can deal with its own options.
  auto unknown = settings.override(
      {{"--server", "http://192.168.1.5:9000/"}, {"api-user", "b"}, {"--data-dir", "/tmp/x"}, {"seed", "4"}});
  EXPECT_EQ(unknown, (std::vector<std::string>{"--data-dir", "seed"}));
  EXPECT_EQ(settings.server, "http://192.168.1.5:9000/");
  EXPECT_EQ(settings.apiAccount.usuario, "b");
  EXPECT_EQ(settings.probeTarget(), "192.168.1.5");
  EXPECT_EQ(settings.probeTargetPort(), 9000);
  settings.override({{"probe-host", "example.org"}, {"probe-port", "80"}});
  EXPECT_EQ(settings.probeTarget(), "example.org");
  EXPECT_EQ(settings.probeTargetPort(), 80);
  // A value that cannot be read leaves the earlier 80 in place and logs a line. The count of 1
  // also shows that the unknown names above were not logged as errors.
  settings.override({{"probe-port", "eighty"}});
  EXPECT_EQ(settings.probeTargetPort(), 80);
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(SettingsTest, ARunReadsTheNamedFileThenTheCommandLine) {
  ScratchFolder::put(scratch / "mine.json", R"({"server": "http://10.1.1.1:7000/", "api-user": "file"})");
  // The file sets both values and the line replaces only the user, so the server is still the
  // file's. The unknown trace option passes without a complaint.
  Settings settings = Settings::forRun(
      {{"--settings", (scratch / "mine.json").string()}, {"--api-user", "line"}, {"--trace", ""}});
  EXPECT_EQ(settings.server, "http://10.1.1.1:7000/");
  EXPECT_EQ(settings.apiAccount.usuario, "line");
  EXPECT_EQ(settings.probeTargetPort(), 7000);
  Settings shipped = Settings::forRun({{"--server", "http://127.0.0.1:9999/"}});
  EXPECT_FALSE(shipped.apiAccount.password.empty()) << "the shipped file by default";
  EXPECT_EQ(shipped.probeTargetPort(), 9999);
  EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsTest, ScriptsAndTheAccountQueryFollowTheSettings) {
  Settings settings;
  // The server is given without its closing slash, and script() still joins it correctly and adds
  // the tovik folder.
  settings.override({{"server", "http://10.0.0.9:8642"}, {"api-user", "cuenta"}, {"api-password", "p&w"}});
  EXPECT_EQ(settings.script("login2.php"), "http://10.0.0.9:8642/tovik/login2.php");
  Query query = apiQuery(settings.apiAccount);
  query.add("jugador", "ana");
  // Account first, then added pairs in order. The & inside the value must become %26, or it would
  // end the value and start another parameter.
  EXPECT_EQ(query.text(), "usuario=cuenta&password=p%26w&jugador=ana");
}

TEST(SettingsAddress, EveryServerAddressHasOneSlashWhicheverFormTheSettingHas) {
  for (const char* server : {"http://127.0.0.1:8642", "http://127.0.0.1:8642/"}) {
    SCOPED_TRACE(server);
    Settings settings;
    // Set directly, past loading and overriding, so the slash has to be put right where addresses
    // are joined.
    settings.server = server;
    EXPECT_EQ(settings.address("tovik/fecha.php"), "http://127.0.0.1:8642/tovik/fecha.php");
    EXPECT_EQ(settings.address("/tovik/fecha.php"), "http://127.0.0.1:8642/tovik/fecha.php");
    EXPECT_EQ(settings.script("imagenes/@2xCover.png"), "http://127.0.0.1:8642/tovik/imagenes/@2xCover.png");
    EXPECT_EQ(settings.facebookGraphBase(), "http://127.0.0.1:8642/facebook/");
    EXPECT_EQ(settings.twitterRestBase(), "http://127.0.0.1:8642/twitter/");
    EXPECT_EQ(settings.redirectPageAddress(), "http://127.0.0.1:8642/home.php");
  }
}

TEST(SettingsSecrets, PasswordsAndSecretsAreMarked) {
  const std::set<std::string_view> secret = {"api-password", "older-api-password", "facebook-client-secret",
                                             "twitter-consumer-secret", "facebook-user-token"};
  // Compares both ways: a secret left unmarked fails, and so does a plain key marked as secret. A
  // new secret key must be added to the set above.
  for (std::string_view key : Settings::keys()) EXPECT_EQ(Settings::isSecret(key), secret.count(key) > 0) << key;
}

TEST(SettingsAddress, HostAndPortOfAnAddress) {
  struct Case {
    const char* address;
    // Empty means the address must be refused. Otherwise a missing port becomes 80 for http and
    // 443 for https, user details are dropped, and the brackets of an IPv6 host are removed.
    std::optional<HostPort> expected;
  };
  const Case cases[] = {
      {"http://127.0.0.1:8642/", HostPort{"127.0.0.1", 8642}},
      {"http://example.org/tovik/", HostPort{"example.org", 80}},
      {"https://example.org", HostPort{"example.org", 443}},
      {"https://user:pw@example.org:8443/x?y=1", HostPort{"example.org", 8443}},
      {"http://[::1]:8642/", HostPort{"::1", 8642}},
      {"http://:80/", std::nullopt},
      {"http://host:0/", std::nullopt},
      {"http://host:99999/", std::nullopt},
      {"ftp://host/", std::nullopt},
      {"127.0.0.1:8642", std::nullopt},
  };
  for (const auto& c : cases) {
    auto got = hostPortOf(c.address);
    // Stops the test on a mismatch, so once got holds a value, reading expected below is valid
    // too.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.address;
    if (got) {
      EXPECT_EQ(got->host, c.expected->host) << c.address;
      EXPECT_EQ(got->port, c.expected->port) << c.address;
    }
  }
}

}  // namespace
