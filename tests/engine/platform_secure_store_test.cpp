// The secrets file: what survives a restart, what a deletion leaves, and who may read it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/files/file_writer.hpp"
#include "engine/platform/file_secure_store.hpp"
#include "files_scratch_folder.hpp"
#include "support/process_state.hpp"
#include "support/test_app.hpp"

namespace tovik::engine {
namespace {

using tovik::testing::ScratchFolder;

// Returns the permission bits, or -1 when the path can't be read, which matches no expected mode.
// The shared writer is finished first, as a write still under way could leave the file missing or
// its mode not yet set.
int modeOf(const std::filesystem::path& path) {
  FileWriter::shared().finishAll();
  struct stat info{};
  return ::stat(path.c_str(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

TEST(PlatformSecureStore, ARestartSeesSetAndRemovedSecrets) {
  ScratchFolder folder;
  {
    FileSecureStore store(folder / "secrets");
    ASSERT_TRUE(store.set("contrasena", "p@ss \"word\""));
    ASSERT_TRUE(store.set("access_token", "EAAtoken"));
    ASSERT_TRUE(store.remove("access_token"));
    // Removing a name that was never stored counts as success, so callers need not check first.
    EXPECT_TRUE(store.remove("never-stored"));
  }
  FileSecureStore again(folder / "secrets");
  // The value holds a space and double quotes, so it comes back whole only if the file format
  // escapes it properly.
  EXPECT_EQ(again.get("contrasena"), "p@ss \"word\"");
  // A removed secret reads as no value at all, which differs from an empty string.
  EXPECT_EQ(again.get("access_token"), std::nullopt);
}

TEST(PlatformSecureStore, FileAndFolderAreTheUsersAlone) {
  ScratchFolder folder;
  FileSecureStore store(folder / "secrets");
  ASSERT_TRUE(store.set("contrasena", "x"));
  EXPECT_EQ(modeOf(store.file()), 0600);
  EXPECT_EQ(modeOf(store.file().parent_path()), 0700);
  ::chmod(store.file().c_str(), 0644);
  FileSecureStore reopened(folder / "secrets");  // tightens a loosened file
  EXPECT_EQ(modeOf(reopened.file()), 0600);
}

TEST(PlatformSecureStore, BrokenFileStartsEmptyAndIsLogged) {
  ScratchFolder folder;
  ScratchFolder::put(folder / "secrets" / "secrets.json", "{not json");
  ::chmod((folder / "secrets" / "secrets.json").c_str(), 0600);
  // Capture starts before the store is opened, so a complaint made while reading the file is not
  // missed.
  tovik::testing::LogCapture log;
  FileSecureStore store(folder / "secrets");
  EXPECT_EQ(store.get("contrasena"), std::nullopt);
  EXPECT_TRUE(log.contains("unreadable"));
  // A broken file must not block later writes: the new value replaces it, and a third store opened
  // on the same folder reads it back.
  EXPECT_TRUE(store.set("contrasena", "fresh"));
  EXPECT_EQ(FileSecureStore(folder / "secrets").get("contrasena"), "fresh");
}

TEST(PlatformSecureStore, DesktopStoreWithoutASessionBusUsesTheFile) {
  ScratchFolder folder;
  // With no bus address the desktop store has no keyring to talk to and must fall back to
  // secrets.json, which is checked below.
  tovik::testing::ScopedEnv noBus("DBUS_SESSION_BUS_ADDRESS", nullptr);
  tovik::testing::LogCapture log;
  auto store = makeDesktopSecureStore(folder / "secrets");
  ASSERT_TRUE(store->set("contrasena", "x-secret"));
  ASSERT_TRUE(store->set("access_token", "t-secret"));
  ASSERT_TRUE(store->remove("access_token"));
  // The file check looks at the disk directly, so the writer has to be done before it.
  FileWriter::shared().finishAll();
  EXPECT_TRUE(std::filesystem::exists(folder / "secrets" / "secrets.json"));
  auto restarted = makeDesktopSecureStore(folder / "secrets");
  EXPECT_EQ(restarted->get("contrasena"), "x-secret");
  EXPECT_EQ(restarted->get("access_token"), std::nullopt);
  EXPECT_FALSE(log.contains("x-secret"));  // no value reaches the log
  EXPECT_FALSE(log.contains("t-secret"));
}

}  // namespace
}  // namespace tovik::engine
