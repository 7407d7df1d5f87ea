/*
 * Imitates a push service with files: a frame hook polls an inbox folder and passes each parsed
 * notification to the handler given to init. The device ids take a separate path, from device.json
 * or freshly made, to the ids handler through a posted event. Polling by the hook starts with
 * init, and the ids are reported once both init and onIds have been called, in either order.
 */
#include "engine/platform/push.hpp"

#include <algorithm>
#include <random>

#include "engine/files/atomic_write.hpp"
#include "engine/log.hpp"

namespace tovik::engine {
namespace {

namespace fs = std::filesystem;
constexpr double kPollMs = 1000;

std::string randomHex(std::size_t length) {
  std::random_device device;
  static constexpr char hex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < length; ++i) out += hex[device() % 16];
  return out;
}

}  // namespace

// Parsing runs without exceptions: broken text gives a discarded value, which is not an object and
// so yields nothing. A field that is missing or of the wrong type keeps its default, so
// {"message": 5} is still a notification, with an empty message.
std::optional<PushNotification> parsePushNotification(const std::string& text) {
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  PushNotification out;
  if (auto m = json.find("message"); m != json.end() && m->is_string()) out.message = m->get<std::string>();
  if (auto d = json.find("additionalData"); d != json.end() && d->is_object()) out.additionalData = *d;
  if (auto a = json.find("isActive"); a != json.end() && a->is_boolean()) out.isActive = a->get<bool>();
  return out;
}

FolderPush::FolderPush(App& app, fs::path folder) : app_(app), folder_(std::move(folder)), inbox_(folder_ / "inbox") {
  hook_ = app_.onFrame([this](double now) {
    // lastPollMs_ starts far in the past, so the first frame after init polls at once. After a
    // poll at 5000 ms the next comes at 6000 ms or later.
    if (!started_ || now - lastPollMs_ < kPollMs) return;
    lastPollMs_ = now;
    poll();
  });
}

FolderPush::~FolderPush() { app_.removeFrameHook(hook_); }

void FolderPush::init(const std::string& appId, const std::string& senderId, PushHandler handler) {
  handler_ = std::move(handler);
  std::error_code ec;
  fs::create_directories(inbox_, ec);
  if (ec) log::warn("push: cannot make " + inbox_.string() + ": " + ec.message());
  log::info("push: stand-in for app " + (appId.empty() ? std::string("(unset)") : appId) + ", sender " +
            (senderId.empty() ? std::string("(unset)") : senderId) + "; notifications are read from " +
            inbox_.string());
  started_ = true;
  // The service answers with the ids later, not inside init.
  app_.events().post(lifetime_.guard([this] { reportIds(); }));
}

void FolderPush::onIds(PushIdsHandler handler) {
  idsHandler_ = std::move(handler);
  // Before init nothing is posted here, because init posts the report itself.
  if (started_) app_.events().post(lifetime_.guard([this] { reportIds(); }));
}

void FolderPush::reportIds() {
  // Both init and onIds may post this call; the flag lets only the first one with a handler
  // report.
  if (idsReported_ || !idsHandler_) return;
  fs::path file = folder_ / "device.json";
  std::string playerId, token;
  if (auto text = readLatest(file)) {
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_object()) {
      playerId = json.value("playerId", "");
      token = json.value("pushToken", "");
    }
  }
  // The two ids are kept as a pair: if either is missing, both are made anew. When saving fails
  // they are still reported, but the next run will not find them.
  if (playerId.empty() || token.empty()) {
    playerId = randomHex(8) + "-" + randomHex(4) + "-" + randomHex(4) + "-" + randomHex(4) + "-" + randomHex(12);
    token = randomHex(64);
    if (!writeAtomically(file, nlohmann::json{{"playerId", playerId}, {"pushToken", token}}.dump(2))) {
      log::warn("push: could not keep the device ids in " + file.string());
    }
  }
  idsReported_ = true;
  idsHandler_(playerId, token);
}

std::optional<PushNotification> FolderPush::readFile(const fs::path& file) {
  auto text = readLatest(file);
  auto notification = text ? parsePushNotification(*text) : std::nullopt;
  if (!notification) log::warn("push: " + file.string() + " is not a notification");
  return notification;
}

// True means the file was read as a notification, even when no handler is set to receive it.
bool FolderPush::deliverFile(const fs::path& file) {
  auto notification = readFile(file);
  if (!notification) return false;
  log::info("push: notification from " + file.filename().string());
  if (handler_) handler_(*notification);
  return true;
}

void FolderPush::poll() {
  if (!handler_) return;  // files wait for a handler
  std::error_code ec;
  std::vector<fs::path> files;
  // The names are collected first because the loop below removes and renames files in this same
  // folder.
  for (auto it = fs::directory_iterator(inbox_, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  }
  // Names compare as text, so "10.json" comes before "9.json".
  std::sort(files.begin(), files.end());  // in the order they were named
  for (auto& file : files) {
    auto notification = readFile(file);
    // Out of the inbox before delivery, so a file is never delivered twice.
    std::error_code failed;
    if (notification) {
      fs::remove(file, failed);
    } else {
      // "a.json" becomes "a.json.bad", whose extension is ".bad", so later polls pass over it.
      fs::rename(file, fs::path(file).concat(".bad"), failed);
    }
    if (failed) {
      log::warn("push: cannot clear " + file.string() + "; the inbox is no longer read");
      // A file that cannot be cleared would come up again at each poll. The hook therefore stops
      // until init is called again, and this file is not delivered.
      started_ = false;
      return;
    }
    if (!notification) continue;
    log::info("push: notification from " + file.filename().string());
    handler_(*notification);
  }
}

}  // namespace tovik::engine
