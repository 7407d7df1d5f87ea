#pragma once
// The push service. Init takes the app's id on the service and the messaging sender
// number (settings of the build) and the notification handler; the device's player id
// and push token are reported once, to the ids handler. Each notification brings its
// message, its additional data (null when it has none) and whether the app was active.
#include <filesystem>
#include <functional>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/app.hpp"
#include "engine/core/lifetime.hpp"

namespace tovik::engine {

struct PushNotification {
  std::string message;
  nlohmann::json additionalData;  // null: none
  bool isActive = true;
};
using PushHandler = std::function<void(const PushNotification&)>;
using PushIdsHandler = std::function<void(const std::string& playerId, const std::string& pushToken)>;

class PushService {
 public:
  virtual ~PushService() = default;
  virtual void init(const std::string& appId, const std::string& senderId, PushHandler handler) = 0;
  virtual void onIds(PushIdsHandler handler) = 0;
};

// The desktop stand-in. Notifications are JSON files dropped into `<folder>/inbox/`:
//   {"message": "text", "additionalData": {"incrementomonedas": "50"}}
// The folder is looked at about once a second on a frame hook; each file is delivered
// once and removed (a file that does not read is moved aside as ".bad" and logged).
// The device ids are made up once and kept in `<folder>/device.json`.
class FolderPush : public PushService {
 public:
  FolderPush(App& app, std::filesystem::path folder);
  ~FolderPush() override;
  void init(const std::string& appId, const std::string& senderId, PushHandler handler) override;
  void onIds(PushIdsHandler handler) override;

  // Delivers one notification file now (a file named on the command line); the file
  // stays. False when it does not read.
  bool deliverFile(const std::filesystem::path& file);
  void poll();
  const std::filesystem::path& inbox() const { return inbox_; }

 private:
  void reportIds();
  std::optional<PushNotification> readFile(const std::filesystem::path& file);
  App& app_;
  std::filesystem::path folder_, inbox_;
  PushHandler handler_;
  PushIdsHandler idsHandler_;
  bool started_ = false, idsReported_ = false;
  double lastPollMs_ = -1e9;
  ListenerId hook_ = 0;
  Lifetime lifetime_;
};

// Reads one notification's JSON text; nothing when it is not an object.
std::optional<PushNotification> parsePushNotification(const std::string& text);

// Test double: tests hand it notifications and ids.
class ScriptedPush : public PushService {
 public:
  void init(const std::string& appId, const std::string& senderId, PushHandler handler) override {
    appId_ = appId, senderId_ = senderId, handler_ = std::move(handler);
  }
  void onIds(PushIdsHandler handler) override { idsHandler_ = std::move(handler); }
  // False when nothing listens yet.
  bool receive(const PushNotification& notification) { return handler_ ? (handler_(notification), true) : false; }
  bool reportIds(const std::string& playerId, const std::string& token) {
    return idsHandler_ ? (idsHandler_(playerId, token), true) : false;
  }
  const std::string& appId() const { return appId_; }
  const std::string& senderId() const { return senderId_; }

 private:
  std::string appId_, senderId_;
  PushHandler handler_;
  PushIdsHandler idsHandler_;
};

}  // namespace tovik::engine
