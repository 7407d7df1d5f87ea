/*
 * Fills a Settings value from built-in defaults, a JSON file and command-line pairs, and derives
 * addresses from it. One table ties each key name to the member that holds its text, so the file,
 * the command line and the secret check agree on the names. forRun picks the file, load reads it
 * through set, and override then writes the command-line values over the result through the same
 * set. The derived addresses are worked out from the current members on each call, so a later
 * change of the server shows in them at once.
 */
#include "engine/settings/settings.hpp"

#include <charconv>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/log.hpp"

#ifndef TOVIK_ASSET_DIR
// With this fallback, defaultFile gives the relative path "config/settings.json", which depends on
// the working directory.
#define TOVIK_ASSET_DIR "assets"
#endif

namespace tovik::engine {
namespace {

// A row fills either `text`, or `account` together with `accountField`: the first picks the
// account inside Settings, the second the string inside that account. The probe port is a number
// and fills neither, so set must deal with it by name.
struct Key {
  std::string_view name;
  std::string Settings::*text;
  std::string ApiAccount::*accountField;
  ApiAccount Settings::*account;
  bool secret;
};

// One row per key of the settings file; the documented defaults live in config/settings.json.
const Key keyTable[] = {
    {"server", &Settings::server, nullptr, nullptr, false},
    {"api-user", nullptr, &ApiAccount::usuario, &Settings::apiAccount, false},
    {"api-password", nullptr, &ApiAccount::password, &Settings::apiAccount, true},
    {"older-api-user", nullptr, &ApiAccount::usuario, &Settings::olderApiAccount, false},
    {"older-api-password", nullptr, &ApiAccount::password, &Settings::olderApiAccount, true},
    {"support-email", &Settings::supportEmail, nullptr, nullptr, false},
    {"facebook-app-id", &Settings::facebookAppId, nullptr, nullptr, false},
    {"facebook-client-secret", &Settings::facebookClientSecret, nullptr, nullptr, true},
    {"facebook-graph", &Settings::facebookGraph, nullptr, nullptr, false},
    {"fries-object-es", &Settings::friesObjectEs, nullptr, nullptr, false},
    {"fries-object-en", &Settings::friesObjectEn, nullptr, nullptr, false},
    {"redirect-page", &Settings::redirectPage, nullptr, nullptr, false},
    {"facebook-user-token", &Settings::facebookUserToken, nullptr, nullptr, true},
    {"facebook-test-friend-id", &Settings::facebookTestFriendId, nullptr, nullptr, false},
    {"advertising-app-id-android", &Settings::advertisingAppIdAndroid, nullptr, nullptr, false},
    {"advertising-app-id-ios", &Settings::advertisingAppIdIos, nullptr, nullptr, false},
    {"push-app-id", &Settings::pushAppId, nullptr, nullptr, false},
    {"push-sender-id", &Settings::pushSenderId, nullptr, nullptr, false},
    {"twitter-consumer-key", &Settings::twitterConsumerKey, nullptr, nullptr, false},
    {"twitter-consumer-secret", &Settings::twitterConsumerSecret, nullptr, nullptr, true},
    {"twitter-callback-host", &Settings::twitterCallbackHost, nullptr, nullptr, false},
    {"twitter-rest", &Settings::twitterRest, nullptr, nullptr, false},
    {"twitter-handle", &Settings::twitterHandle, nullptr, nullptr, false},
    {"twitter-account-id", &Settings::twitterAccountId, nullptr, nullptr, false},
    {"store-page-android", &Settings::storePageAndroid, nullptr, nullptr, false},
    {"store-page-ios", &Settings::storePageIos, nullptr, nullptr, false},
    {"probe-host", &Settings::probeHost, nullptr, nullptr, false},
    {"probe-port", nullptr, nullptr, nullptr, false},
};

// Matches exactly, case and dashes included; callers strip leading dashes first. The pointer leads
// into the static table and stays valid.
const Key* findKey(std::string_view name) {
  for (const Key& key : keyTable) {
    if (key.name == name) return &key;
  }
  return nullptr;
}

// An empty address stays empty instead of turning into "/".
std::string withSlash(std::string address) {
  if (!address.empty() && address.back() != '/') address += '/';
  return address;
}

}  // namespace

std::string Settings::address(std::string_view path) const {
  while (path.starts_with('/')) path.remove_prefix(1);
  return withSlash(server) + std::string(path);
}
std::string Settings::script(std::string_view name) const { return address("tovik/" + std::string(name)); }

std::string Settings::facebookGraphBase() const {
  return withSlash(facebookGraph.empty() ? address("facebook/") : facebookGraph);
}
std::string Settings::redirectPageAddress() const {
  return redirectPage.empty() ? address("home.php") : redirectPage;
}
std::string Settings::twitterRestBase() const {
  return withSlash(twitterRest.empty() ? address("twitter/") : twitterRest);
}
std::string Settings::probeTarget() const {
  if (!probeHost.empty()) return probeHost;
  auto target = hostPortOf(server);
  return target ? target->host : "127.0.0.1";
}
int Settings::probeTargetPort() const {
  if (probePort > 0) return probePort;
  auto target = hostPortOf(server);
  return target ? target->port : 80;
}

bool Settings::set(std::string_view name, std::string_view value) {
  const Key* key = findKey(name);
  if (!key) return false;
  // Must come before the member pointers are used, as this key's row has only null ones.
  if (name == "probe-port") {
    int port = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), port);
    // The whole value must be digits in range: "80x" and an empty text fail, and the old port
    // stays. 0 is accepted and means that the port follows the server.
    if (error != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) return false;
    probePort = port;
  } else if (key->text) {
    this->*(key->text) = std::string(value);
  } else {
    (this->*(key->account)).*(key->accountField) = std::string(value);
  }
  return true;
}

bool Settings::isSecret(std::string_view name) {
  const Key* key = findKey(name);
  return key && key->secret;
}

std::vector<std::string_view> Settings::keys() {
  std::vector<std::string_view> names;
  for (const Key& key : keyTable) names.push_back(key.name);
  return names;
}

// Keys are visited in map order, where '-' sorts before letters, so when both "--server" and
// "server" are given, the undashed one is applied last and wins.
std::vector<std::string> Settings::override(const std::map<std::string, std::string>& values) {
  std::vector<std::string> unknown;
  for (const auto& [given, value] : values) {
    std::string_view name = given;
    while (name.starts_with('-')) name.remove_prefix(1);
    if (!findKey(name)) {
      // Reported as given, dashes included.
      unknown.push_back(given);
    } else if (!set(name, value)) {
      tovik::log::warn("settings: --" + std::string(name) + " takes a port number from 0 to 65535");
    }
  }
  return unknown;
}

Settings Settings::load(const std::optional<std::filesystem::path>& file) {
  Settings settings;
  if (!file) return settings;
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    tovik::log::info("settings: no file at " + file->string() + ", using the defaults");
    return settings;
  }
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  nlohmann::json document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  if (document.is_discarded() || !document.is_object()) {
    tovik::log::error("settings: " + file->string() + " is not a JSON object, using the defaults");
    return settings;
  }
  // Filled apart from `settings`, which stays at the defaults, so one bad value drops the whole
  // file instead of leaving half of it applied.
  Settings loaded;
  for (const auto& [name, value] : document.items()) {
    bool fits = false;
    if (!findKey(name)) {
      tovik::log::warn("settings: unknown key \"" + name + "\" in " + file->string());
      continue;
    }
    // The port is a number; every other key is a text.
    if (name == "probe-port") {
      // Goes through text so that set's range check covers the file too: 70000 is an integer but
      // is refused there.
      fits = value.is_number_integer() && loaded.set(name, std::to_string(value.get<long long>()));
    } else {
      fits = value.is_string() && loaded.set(name, value.get<std::string>());
    }
    if (!fits) {
      tovik::log::error("settings: bad value for \"" + name + "\" in " + file->string() + ", using the defaults");
      return settings;
    }
  }
  return loaded;
}

Settings Settings::forRun(const std::map<std::string, std::string>& options) {
  std::filesystem::path file = defaultFile();
  // The dashed name is looked up last and wins if both are present.
  for (const char* name : {"settings", "--settings"}) {
    if (auto found = options.find(name); found != options.end()) file = found->second;
  }
  Settings settings = load(file);
  // The returned unknown names, "settings" itself among them, are ignored here.
  settings.override(options);
  return settings;
}

std::filesystem::path Settings::defaultFile() {
  // parent_path drops the last component, so the asset directory must be defined without a
  // trailing slash: "x/assets" leads to "x/config/settings.json", but "x/assets/" to
  // "x/assets/config/settings.json".
  return std::filesystem::path(TOVIK_ASSET_DIR).parent_path() / "config" / "settings.json";
}

std::optional<HostPort> hostPortOf(std::string_view address) {
  int port;
  if (address.starts_with("http://")) {
    address.remove_prefix(7), port = 80;
  } else if (address.starts_with("https://")) {
    address.remove_prefix(8), port = 443;
  } else {
    return std::nullopt;
  }
  address = address.substr(0, address.find_first_of("/?#"));
  if (auto at = address.rfind('@'); at != std::string_view::npos) address.remove_prefix(at + 1);
  std::string_view host = address;
  // A bracketed IPv6 host has colons of its own, so it is cut at the bracket: "[::1]:8080" gives
  // "::1" and leaves ":8080".
  if (address.starts_with('[')) {
    auto close = address.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = address.substr(1, close - 1);
    address.remove_prefix(close + 1);
    if (!address.empty() && address.front() != ':') return std::nullopt;
  } else if (auto colon = address.rfind(':'); colon != std::string_view::npos) {
    host = address.substr(0, colon);
    // The colon is kept, so both host forms reach the port check below in the same shape.
    address.remove_prefix(colon);
  } else {
    address = {};
  }
  if (address.starts_with(':')) {
    address.remove_prefix(1);
    auto [end, error] = std::from_chars(address.data(), address.data() + address.size(), port);
    // Unlike the probe-port setting, 0 is refused here, as is a colon with nothing after it.
    if (error != std::errc() || end != address.data() + address.size() || port <= 0 || port > 65535) return std::nullopt;
  }
  if (host.empty()) return std::nullopt;
  return HostPort{std::string(host), port};
}

}  // namespace tovik::engine
