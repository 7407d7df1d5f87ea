// Push stand-in: files dropped in the inbox arrive once on a later frame, broken ones are
// set aside, the device ids stay the same across runs. Local notifications: the schedule
// file holds what is pending, cancel all empties it, a restart reads it back.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/local_notifications.hpp"
#include "engine/platform/push.hpp"
#include "files_scratch_folder.hpp"
#include "support/test_app.hpp"

namespace tovik::engine {
namespace {

using tovik::testing::EngineTest;
using tovik::testing::ScratchFolder;

class PlatformPush : public EngineTest {
 protected:
  ScratchFolder folder;
  std::vector<PushNotification> received;
  // The handler copies each notification, because the reference it gets need not outlive the call
  // and the tests look at them after the frames have run.
  PushHandler handler = [this](const PushNotification& n) { received.push_back(n); };
};

TEST_F(PlatformPush, InboxFilesArriveOnceAndBrokenOnesAreSetAside) {
  // The inbox lies under the scratch folder, so the files below are dropped only once init has
  // registered the handler.
  FolderPush push(ui.app(), folder.path());
  push.init("app", "sender", handler);
  ScratchFolder::put(push.inbox() / "1.json", R"({"message":"Hola","additionalData":{"incrementomonedas":"50"}})");
  ScratchFolder::put(push.inbox() / "2.json", R"({"message":"sin datos"})");
  ScratchFolder::put(push.inbox() / "3.json", "{broken");
  // Nothing is delivered by the drop itself. Virtual time has to pass before the inbox is read,
  // and 1500 ms must be enough for all three files.
  ui.advance(1500);
  // ASSERT and not EXPECT, since the lines below index both entries. The order matters too: 1.json
  // must arrive before 2.json.
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].message, "Hola");
  EXPECT_EQ(received[0].additionalData["incrementomonedas"], "50");
  // Missing data leaves a null json value, not an empty object, so a handler can tell the two
  // apart.
  EXPECT_TRUE(received[1].additionalData.is_null());
  EXPECT_FALSE(std::filesystem::exists(push.inbox() / "1.json"));
  EXPECT_TRUE(std::filesystem::exists(push.inbox() / "3.json.bad"));
  // A second, longer wait would show a file being delivered twice, or the set-aside one being
  // picked up again.
  ui.advance(3000);
  EXPECT_EQ(received.size(), 2u);
}

TEST_F(PlatformPush, DeviceIdsComeLaterAndStayTheSameAcrossRuns) {
  std::vector<std::pair<std::string, std::string>> ids;
  // Each pass builds a new FolderPush on the same folder, which stands for a restart: only what
  // lies on disk can carry the ids over.
  for (int run = 0; run < 2; ++run) {
    FolderPush push(ui.app(), folder.path());
    push.onIds([&](const std::string& player, const std::string& token) { ids.emplace_back(player, token); });
    push.init("app", "sender", handler);
    EXPECT_EQ(ids.size(), std::size_t(run));  // not inside init
    ui.frames(2);
    // Exactly one pair per run: 1 after the first pass, 2 after the second. The comparison of
    // ids[0] with ids[1] below relies on it.
    ASSERT_EQ(ids.size(), std::size_t(run + 1));
  }
  EXPECT_FALSE(ids[0].first.empty());
  EXPECT_FALSE(ids[0].second.empty());
  EXPECT_EQ(ids[0], ids[1]);
}

TEST(PlatformPushParse, ReadsOnlyObjects) {
  // ok says whether the text parses into a notification, hasData whether its extra data is kept.
  // The string "x" as additionalData gives true and false: the message stands and the data is
  // dropped.
  struct Case {
    const char* text;
    bool ok;
    bool hasData;
  } cases[] = {
      {R"({"message":"m","additionalData":{"regalo":3}})", true, true},
      {R"({"message":"m","additionalData":"x"})", true, false},
      {R"({})", true, false},
      {R"([1,2])", false, false},
      {"", false, false},
  };
  for (auto& c : cases) {
    auto n = parsePushNotification(c.text);
    EXPECT_EQ(n.has_value(), c.ok) << c.text;
    if (n) {
      EXPECT_EQ(!n->additionalData.is_null(), c.hasData) << c.text;
    }
  }
}

TEST(PlatformLocalNotifications, ScheduleCancelAndRestart) {
  ScratchFolder folder;
  std::int64_t now = 1'000'000;
  // The clock captures now by reference, so moving now forward later is seen by a store without
  // waiting.
  auto clock = [&] { return now; };
  auto file = folder / "notifications.json";
  {
    // The inner block destroys this store before the file is read, so the checks below see what
    // was written and not what is in memory.
    FileLocalNotifications notes(file, clock);
    notes.schedule({.seconds = 14400, .alert = "Bóveda Lista!", .badge = 1, .sound = "toviksounds/a.mp3",
                    .custom = {{"msg", "Puedes volver"}}});
    notes.cancelAll();
    EXPECT_TRUE(notes.pending().empty());
    // The later reminder is scheduled first. The file keeps that order, so json[0] is the week and
    // json[1] the day.
    notes.schedule({.seconds = 604800, .alert = "semana", .badge = 1, .custom = {{"msg", "b"}}});
    notes.schedule({.seconds = 86400, .alert = "día", .badge = 1, .custom = {{"msg", "a"}}});
  }
  auto json = nlohmann::json::parse(ScratchFolder::contents(file));
  ASSERT_EQ(json.size(), 2u);
  EXPECT_EQ(json[0]["alert"], "semana");
  EXPECT_EQ(json[0]["fireAt"], now + 604800);
  EXPECT_EQ(json[1]["custom"]["msg"], "a");

  now += 90000;  // a day and a bit later the one-day reminder is gone
  // The clock stands at 1,090,000. The day reminder was due at 1,086,400 and has passed, while the
  // week one is due at 1,604,800 and stays.
  FileLocalNotifications again(file, clock);
  auto pending = again.pending();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].notification.alert, "semana");
  EXPECT_EQ(pending[0].notification.badge, 1);
}

TEST(PlatformLocalNotifications, MemoryDoubleSortsBySoonest) {
  std::int64_t now = 10;
  MemoryLocalNotifications notes([&] { return now; });
  notes.schedule({.seconds = 50, .alert = "b"});
  // Scheduled second but due first: 10 + 5 = 15 against 10 + 50 = 60, so pending() has to sort by
  // time and not by insertion.
  notes.schedule({.seconds = 5, .alert = "a"});
  auto pending = notes.pending();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].notification.alert, "a");
  EXPECT_EQ(pending[0].fireAt, 15);
  notes.cancelAll();
  // Counts calls to cancelAll, not notifications: two were pending and the count is still 1.
  EXPECT_EQ(notes.cancels(), 1);
  EXPECT_TRUE(notes.pending().empty());
}

}  // namespace
}  // namespace tovik::engine
