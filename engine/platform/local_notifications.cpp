/*
 * Keeps local notifications with the second at which each is due, in a JSON file or only in
 * memory. The file variant loads its list on construction and rewrites the whole file after each
 * schedule or cancel, so pending ones survive a restart. Both variants leave out what is already
 * due when asked what is pending; nothing here presents a notification.
 */
#include "engine/platform/local_notifications.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/files/atomic_write.hpp"
#include "engine/log.hpp"

namespace tovik::engine {
namespace {

std::vector<ScheduledNotification> dueLater(std::vector<ScheduledNotification> all, std::int64_t now) {
  // Due exactly now counts as past. The stable sort below keeps notifications with equal times in
  // their existing order.
  std::erase_if(all, [now](const ScheduledNotification& s) { return s.fireAt <= now; });
  std::stable_sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.fireAt < b.fireAt; });
  return all;
}

ScheduledNotification make(std::uint64_t id, std::int64_t now, const LocalNotification& n) {
  // Fractions round up to whole seconds: at 1000, a delay of 2.2 gives 1003. A negative delay
  // counts as 0 and gives 1000, which is already due.
  return {id, now + std::int64_t(std::ceil(std::max(0.0, n.seconds))), n};
}

nlohmann::json toJson(const ScheduledNotification& s) {
  return {{"id", s.id},
          {"fireAt", s.fireAt},
          {"seconds", s.notification.seconds},
          {"alert", s.notification.alert},
          {"badge", s.notification.badge},
          {"sound", s.notification.sound},
          {"custom", s.notification.custom}};
}

}  // namespace

std::int64_t systemSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

FileLocalNotifications::FileLocalNotifications(std::filesystem::path file, WallClock now)
    : file_(std::move(file)), now_(std::move(now)) {
  auto text = readLatest(file_);
  if (!text) return;
  // With exceptions off, broken text parses to a discarded value, which then fails the array test.
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_array()) {
    log::warn("notifications: " + file_.string() + " is unreadable; starting with none pending");
    return;
  }
  for (auto& item : json) {
    if (!item.is_object()) continue;
    ScheduledNotification s;
    s.id = item.value("id", std::uint64_t(0));
    s.fireAt = item.value("fireAt", std::int64_t(0));
    s.notification.seconds = item.value("seconds", 0.0);
    s.notification.alert = item.value("alert", "");
    s.notification.badge = item.value("badge", 0);
    s.notification.sound = item.value("sound", "");
    if (auto c = item.find("custom"); c != item.end()) s.notification.custom = *c;
    scheduled_.push_back(std::move(s));
    // New ids start above the highest one loaded, so they do not repeat a stored id.
    nextId_ = std::max(nextId_, scheduled_.back().id + 1);
  }
}

void FileLocalNotifications::save() const {
  nlohmann::json out = nlohmann::json::array();
  for (auto& s : scheduled_) out.push_back(toJson(s));
  if (!writeAtomically(file_, out.dump(2))) log::error("notifications: could not write " + file_.string());
}

void FileLocalNotifications::cancelAll() {
  log::info("notifications: cancelled " + std::to_string(scheduled_.size()) + " pending");
  scheduled_.clear();
  save();
}

std::uint64_t FileLocalNotifications::schedule(const LocalNotification& notification) {
  auto s = make(nextId_++, now_(), notification);
  log::info("notifications: in " + std::to_string(s.fireAt - now_()) + " s, badge " +
            std::to_string(notification.badge) + ": " + notification.alert);
  // Expired entries leave the stored list here, not at loading. The new one is appended after the
  // sort, so back() below is the new one even when it is due first.
  scheduled_ = dueLater(std::move(scheduled_), now_());
  scheduled_.push_back(std::move(s));
  save();
  return scheduled_.back().id;
}

std::vector<ScheduledNotification> FileLocalNotifications::pending() const { return dueLater(scheduled_, now_()); }

std::uint64_t MemoryLocalNotifications::schedule(const LocalNotification& notification) {
  scheduled_.push_back(make(nextId_, now_(), notification));
  return nextId_++;
}

std::vector<ScheduledNotification> MemoryLocalNotifications::pending() const { return dueLater(scheduled_, now_()); }

}  // namespace tovik::engine
