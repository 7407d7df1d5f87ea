#pragma once
// Local notifications of the app: cancel every pending one; schedule one after a number
// of seconds with an alert text, a badge number, an optional sound file and custom data.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tovik::engine {

struct LocalNotification {
  double seconds = 0;
  std::string alert{};
  int badge = 0;
  std::string sound{};  // empty: the system's sound
  nlohmann::json custom = nlohmann::json::object();
};

struct ScheduledNotification {
  std::uint64_t id = 0;
  std::int64_t fireAt = 0;  // seconds of the system clock's epoch
  LocalNotification notification;
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  virtual void cancelAll() = 0;
  virtual std::uint64_t schedule(const LocalNotification& notification) = 0;
  // Those not yet due, soonest first.
  virtual std::vector<ScheduledNotification> pending() const = 0;
};

using WallClock = std::function<std::int64_t()>;  // seconds since the epoch
std::int64_t systemSeconds();

// The desktop implementation shows nothing: it keeps the schedule in one JSON file (read
// back at start, so a restart sees what the last run left) and logs every change.
class FileLocalNotifications : public LocalNotifications {
 public:
  explicit FileLocalNotifications(std::filesystem::path file, WallClock now = systemSeconds);
  void cancelAll() override;
  std::uint64_t schedule(const LocalNotification& notification) override;
  std::vector<ScheduledNotification> pending() const override;
  const std::filesystem::path& file() const { return file_; }

 private:
  void save() const;
  std::filesystem::path file_;
  WallClock now_;
  std::vector<ScheduledNotification> scheduled_;
  std::uint64_t nextId_ = 1;
};

// Test double: the same schedule in memory.
class MemoryLocalNotifications : public LocalNotifications {
 public:
  explicit MemoryLocalNotifications(WallClock now = systemSeconds) : now_(std::move(now)) {}
  void cancelAll() override { scheduled_.clear(), ++cancels_; }
  std::uint64_t schedule(const LocalNotification& notification) override;
  std::vector<ScheduledNotification> pending() const override;
  int cancels() const { return cancels_; }

 private:
  WallClock now_;
  std::vector<ScheduledNotification> scheduled_;
  std::uint64_t nextId_ = 1;
  int cancels_ = 0;
};

}  // namespace tovik::engine
