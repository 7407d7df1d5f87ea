/*
 * Tests the Files layer that keeps saves, caches and read-only assets in separate folders: which
 * names it accepts, how it replaces a file, and where the folders lie. Each test works in its own
 * scratch folder. Writes may reach the disk later on the file writer's thread, so a read through
 * Files already sees the new content, while a check of the disk itself must first wait for the
 * writer, as the scratch folder's helpers do.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/files/atomic_write.hpp"
#include "engine/files/files.hpp"
#include "engine/files/file_writer.hpp"
#include "files_scratch_folder.hpp"
#include "support/process_state.hpp"

namespace {

using tovik::engine::Files;
using tovik::engine::Folder;
using tovik::engine::FolderPaths;
using tovik::testing::ScratchFolder;

struct FilesTest : ::testing::Test {
  ScratchFolder scratch;
  // Uses scratch for its paths, so it must be declared after it.
  Files files{FolderPaths::inside(scratch.path(), scratch / "assets")};
  void SetUp() override { ASSERT_TRUE(files.createFolders()); }
};

TEST_F(FilesTest, PathsStayInsideTheirFolder) {
  // Absolute names and those with a ".." step are refused, even "a/..", which would not leave the
  // folder. The name with a null byte is given its length, 3, because a plain literal would end at
  // "a".
  const std::pair<std::string, bool> cases[] = {
      {"game.json", true},
      {"fbpic/1234567", true},
      {"Peña ñ.json", true},
      {"Cafe\xcc\x81.json", true},  // a combining accent, kept as given
      {"./a", true},
      {"", false},
      {"/etc/passwd", false},
      {"..", false},
      {"../outside", false},
      {"fbpic/../../outside", false},
      {"a/..", false},
      {std::string("a\0b", 3), false},
  };
  for (const auto& [name, allowed] : cases) {
    auto path = files.pathFor(name);
    EXPECT_EQ(bool(path), allowed) << name;
    if (path) {
      // Compared as text: the name is joined on as given, so "./a" keeps its dot and the accent
      // its bytes.
      EXPECT_EQ(path->string(), (scratch / "documents").string() + "/" + name);
    }
    // The write is tried only for refused names, so allowed ones create nothing.
    EXPECT_FALSE(!allowed && files.write(name, "x")) << name;
  }
}

TEST_F(FilesTest, WriteReadRenameRemoveInEachWritableFolder) {
  for (Folder folder : {Folder::Documents, Folder::Caches, Folder::Temporary}) {
    EXPECT_FALSE(files.exists("x.json", folder));
    EXPECT_FALSE(files.read("x.json", folder));
    ASSERT_TRUE(files.write("x.json", "first", folder));
    // The length 12 counts 6 letters, the null byte and 5 more; content must not stop at the null.
    ASSERT_TRUE(files.write("x.json", std::string("second\0bytes", 12), folder));
    EXPECT_EQ(files.read("x.json", folder), std::string("second\0bytes", 12));
    EXPECT_TRUE(files.rename("x.json", "y.json", folder));
    EXPECT_FALSE(files.exists("x.json", folder));
    EXPECT_TRUE(files.remove("y.json", folder));
    EXPECT_FALSE(files.exists("y.json", folder));
    EXPECT_EQ(ScratchFolder::entries(files.paths().of(folder)), 0) << "no temporary left behind";
  }
}

TEST_F(FilesTest, ResourceFolderIsReadOnly) {
  // Put on disk directly, since Files refuses to write in this folder.
  ScratchFolder::put(scratch / "assets/toviksounds/a.mp3", "sound");
  EXPECT_EQ(files.read("toviksounds/a.mp3", Folder::Resource), "sound");
  EXPECT_FALSE(files.write("toviksounds/a.mp3", "changed", Folder::Resource));
  EXPECT_FALSE(files.remove("toviksounds/a.mp3", Folder::Resource));
  EXPECT_EQ(files.read("toviksounds/a.mp3", Folder::Resource), "sound");
}

TEST_F(FilesTest, CreateFolderAndBackupMark) {
  EXPECT_TRUE(files.createFolder("fbpic"));
  EXPECT_TRUE(files.createFolder("fbpic"));  // already there
  EXPECT_TRUE(files.write("fbpic/123", "jpeg"));
  EXPECT_FALSE(files.createFolder("../escape"));
  EXPECT_FALSE(files.isExcludedFromBackup("fbpic/123"));
  files.excludeFromBackup("fbpic/123");
  EXPECT_TRUE(files.isExcludedFromBackup("fbpic/123"));
  // The mark belongs to a name within one folder, so the same name under Caches is unmarked.
  EXPECT_FALSE(files.isExcludedFromBackup("fbpic/123", Folder::Caches));
}

// A crash after the temporary was written but before the rename.
TEST_F(FilesTest, InterruptedReplaceLeavesTheOldFileWhole) {
  ASSERT_TRUE(files.write("xlsm32v55.json", "old record"));
  auto target = *files.pathFor("xlsm32v55.json");
  auto staged = tovik::engine::stageBesides(target, "new rec");  // ...and the process dies here
  ASSERT_TRUE(staged);
  EXPECT_EQ(staged->parent_path(), target.parent_path()) << "same folder, so the rename is atomic";
  EXPECT_EQ(files.read("xlsm32v55.json"), "old record");

  // The next save replaces the file and clears the leftover once it lands.
  ASSERT_TRUE(files.write("xlsm32v55.json", "newer record"));
  EXPECT_EQ(files.read("xlsm32v55.json"), "newer record");
  // Waits for the save to land; before that the leftover may still be there.
  ASSERT_TRUE(tovik::engine::FileWriter::shared().finish(target));
  EXPECT_FALSE(std::filesystem::exists(*staged));
  EXPECT_EQ(ScratchFolder::entries(target.parent_path()), 1);
}

TEST_F(FilesTest, FailedRenameReportsFalseAndLeavesNoTemporary) {
  // A non-empty folder in the target's place cannot be replaced by a file.
  ScratchFolder::put(scratch / "documents/game.json/inside", "x");
  EXPECT_FALSE(files.write("game.json", "record"));
  EXPECT_EQ(ScratchFolder::contents(scratch / "documents/game.json/inside"), "x");
  // Only the game.json folder itself may be left, with no temporary beside it.
  EXPECT_EQ(ScratchFolder::entries(scratch / "documents"), 1);
  // A missing folder: nothing can be staged.
  EXPECT_FALSE(files.write("nofolder/game.json", "record"));
}

using tovik::testing::ScopedEnv;

TEST(FolderPaths, FollowXdgOrTheDataFolder) {
  ScopedEnv home("HOME", "/home/player");
  {
    ScopedEnv data("XDG_DATA_HOME", "/srv/data"), cache("XDG_CACHE_HOME", "/srv/cache");
    auto xdg = FolderPaths::fromEnvironment();
    EXPECT_EQ(xdg.documents, "/srv/data/tovik");
    EXPECT_EQ(xdg.caches, "/srv/cache/tovik");
    EXPECT_EQ(xdg.resource, TOVIK_ASSET_DIR);
  }
  {
    // A relative path or an empty value counts as not set, so both folders fall back to places
    // under HOME.
    ScopedEnv data("XDG_DATA_HOME", "relative/is/ignored"), cache("XDG_CACHE_HOME", "");
    auto fallback = FolderPaths::fromEnvironment();
    EXPECT_EQ(fallback.documents, "/home/player/.local/share/tovik");
    EXPECT_EQ(fallback.caches, "/home/player/.cache/tovik");
  }
  // A folder given by the caller takes the place of HOME and the XDG variables and holds all three
  // writable folders.
  auto own = FolderPaths::fromEnvironment(std::filesystem::path("/tmp/run1"));
  EXPECT_EQ(own.documents, "/tmp/run1/documents");
  EXPECT_EQ(own.caches, "/tmp/run1/caches");
  EXPECT_EQ(own.temporary, "/tmp/run1/tmp");
}

}  // namespace
