#pragma once
// The settings of the build: addresses, accounts and identifiers the game uses but
// never writes in its code. They come from one JSON settings file (config/settings.json
// documents every key and its default) and from `--name value` on the command line.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovik::engine {

// A built-in game-server account, sent first as `usuario` and `password`.
struct ApiAccount {
  std::string usuario;
  std::string password;
};

struct Settings {
  // Game server base address; every script lies in its folder "tovik/".
  std::string server = "http://127.0.0.1:8642/";
  ApiAccount apiAccount;       // the current one
  ApiAccount olderApiAccount;  // the one the older leaderboard modules send
  std::string supportEmail;

  std::string facebookAppId;
  std::string facebookClientSecret;
  std::string facebookGraph;  // empty: the server's Facebook stand-in, "<server>facebook/"
  std::string friesObjectEs;
  std::string friesObjectEn;
  std::string redirectPage;   // empty: "<server>home.php"
  // A Facebook user access token the older rankings module hands its helper when the
  // game runs in the development simulator; empty by default.
  std::string facebookUserToken;
  // The friend the friends cache's test screen marks as not sent fries.
  std::string facebookTestFriendId;

  std::string advertisingAppIdAndroid;
  std::string advertisingAppIdIos;
  std::string pushAppId;
  std::string pushSenderId;

  std::string twitterConsumerKey;
  std::string twitterConsumerSecret;
  std::string twitterCallbackHost;
  std::string twitterRest;  // empty: the server's Twitter stand-in, "<server>twitter/"
  std::string twitterHandle;
  std::string twitterAccountId;

  std::string storePageAndroid;
  std::string storePageIos;

  // Connectivity probe target; empty host / port 0 follow the game server's address.
  std::string probeHost;
  int probePort = 0;

  // Every game-server address is built here, so `server` may be given with or without
  // its trailing slash: address("tovik/fecha.php") -> "<server>/tovik/fecha.php".
  std::string address(std::string_view path) const;
  // The address of a game-server script: address("tovik/<name>").
  std::string script(std::string_view name) const;

  // The addresses with their defaults filled in from `server`.
  std::string facebookGraphBase() const;
  std::string redirectPageAddress() const;
  std::string twitterRestBase() const;
  std::string probeTarget() const;  // host
  int probeTargetPort() const;

  // Reads a settings file over the built-in defaults. A missing file keeps the defaults;
  // a broken one is logged and keeps them too. Unknown keys are logged and ignored.
  static Settings load(const std::optional<std::filesystem::path>& file);
  // The file shipped with the build (config/settings.json of the source tree).
  static std::filesystem::path defaultFile();

  // Applies `--name value` pairs (names as in the settings file, with or without the
  // dashes: "server", "--api-user", "probe-port" ...); names that are not settings are
  // left for others. Returns the names it did not know.
  std::vector<std::string> override(const std::map<std::string, std::string>& values);

  // The settings of a run: the file named by `--settings` (else defaultFile()), then
  // the command-line values over it.
  static Settings forRun(const std::map<std::string, std::string>& options);

  // Sets one key; false when the key is unknown or the value does not fit.
  bool set(std::string_view key, std::string_view value);
  // Key names that hold secrets (never logged).
  static bool isSecret(std::string_view key);
  static std::vector<std::string_view> keys();
};

// Host and port of an http(s) address ("http://h:1/x" -> h, 1; default ports 80 and 443).
struct HostPort {
  std::string host;
  int port = 0;
};
std::optional<HostPort> hostPortOf(std::string_view address);

}  // namespace tovik::engine
