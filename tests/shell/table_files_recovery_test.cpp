// The saved record's load when its main file is missing or damaged beside a backup, and
// when a damaged file cannot be moved aside: what was there is never written over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/files/files.hpp"
#include "engine/files_scratch_folder.hpp"
#include "engine/platform/secure_store.hpp"
#include "engine/portable/json.hpp"
#include "shell/data/tablas.hpp"
#include "shell/table_files.hpp"
#include "support/test_app.hpp"

namespace tovik::testing {
namespace {

namespace fs = std::filesystem;

class RecordRecoveryTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kNow = 1800000000;

  RecordRecoveryTest() { files.createFolders(); }
  fs::path stored() const { return paths.documents / "xlsm32v55.json"; }
  fs::path backup() const { return paths.documents / "xlsm32v55.json.bak"; }
  // Where a damaged main file is moved at `kNow`.
  fs::path aside() const { return paths.documents / ("xlsm32v55.json.bad" + std::to_string(kNow)); }
  std::optional<int> levelIn(const fs::path& p) const {
    auto text = tablas::unscramble(ScratchFolder::contents(p));
    if (!text) return std::nullopt;
    auto value = json::decode(*text);
    if (!value || !value->contains("levelcompleto")) return std::nullopt;
    return (*value)["levelcompleto"].get<int>();
  }
  // A main file at level 50 over a backup at level 42.
  void twoSaves() {
    Game g = recordNuevo(1700000000, "es");
    g.usuario = "jugadora1";
    g.contrasena = "secreta123";
    g.levelcompleto = 42;
    ASSERT_TRUE(tables.saveGame(g));
    g.levelcompleto = 50;
    ASSERT_TRUE(tables.saveGame(g));
    ASSERT_EQ(levelIn(stored()), 50);
    ASSERT_EQ(levelIn(backup()), 42);
  }

  ScratchFolder scratch;
  engine::FolderPaths paths = engine::FolderPaths::inside(scratch.path(), scratch / "assets");
  engine::Files files{paths};
  engine::MemorySecureStore secrets;
  Random random{3};
  shell::TableFiles tables{files, secrets, random};
  LogCapture log;
};

TEST_F(RecordRecoveryTest, AMissingMainFileIsRebuiltFromAGoodBackup) {
  twoSaves();
  fs::remove(stored());
  auto loaded = tables.loadGame(kNow, "es");
  EXPECT_EQ(loaded.origin, shell::RecordOrigin::FromBackup);
  EXPECT_TRUE(loaded.saved);
  EXPECT_EQ(loaded.game.levelcompleto, 42);
  EXPECT_EQ(loaded.game.usuario, "jugadora1");
  EXPECT_EQ(loaded.game.contrasena, "secreta123") << "the secrets come from protected storage";
  EXPECT_EQ(levelIn(stored()), 42) << "the main file is written again";
  EXPECT_EQ(levelIn(backup()), 42) << "the backup stays as it was";
  EXPECT_TRUE(log.contains("saved record missing: the backup was loaded"));
  EXPECT_EQ(ScratchFolder::entries(paths.documents), 2) << "nothing damaged, nothing moved aside";
  // And the next start reads the main file.
  EXPECT_EQ(tables.loadGame(kNow, "es").origin, shell::RecordOrigin::Loaded);
}

TEST_F(RecordRecoveryTest, ADamagedFileThatCannotBeMovedAsideIsNeverWrittenOver) {
  for (bool withBackup : {false, true}) {
    SCOPED_TRACE(withBackup ? "with a backup" : "without a backup");
    fs::remove_all(paths.documents);
    files.createFolders();
    twoSaves();
    if (!withBackup) fs::remove(backup());
    const std::string damaged = ScratchFolder::contents(stored()).substr(0, 40);
    ScratchFolder::put(stored(), damaged);
    // A folder that is not empty under the aside name: the rename cannot happen.
    ScratchFolder::put(aside() / "taken", "x");

    auto loaded = tables.loadGame(kNow, "es");
    EXPECT_FALSE(loaded.saved);
    EXPECT_EQ(ScratchFolder::contents(stored()), damaged) << "the damaged file is untouched";
    EXPECT_TRUE(log.contains("could not be moved aside"));
    if (withBackup) {
      EXPECT_EQ(loaded.origin, shell::RecordOrigin::FromBackup);
      EXPECT_EQ(loaded.game.levelcompleto, 42);
      EXPECT_EQ(levelIn(backup()), 42) << "the backup is untouched";
    } else {
      EXPECT_EQ(loaded.origin, shell::RecordOrigin::FreshAfterBadFile);
      EXPECT_EQ(loaded.game.levelcompleto, 1);
    }
  }
}

}  // namespace
}  // namespace tovik::testing
