// Writes that land on the file writer's thread: what a reader sees meanwhile, the order
// they land in, that the end of a run lands them all, and how failures still show.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/files/file_writer.hpp"
#include "engine/files/files.hpp"
#include "files_scratch_folder.hpp"
#include "support/process_state.hpp"
#include "support/test_app.hpp"

// A child forked from this threaded test cannot be searched for leaks at its exit (the
// leak checker lists the parent's threads, which the child has not got): the child that
// ends through exit() turns the search off for itself.
namespace {
bool leakSearchOff = false;
}  // namespace
extern "C" int __lsan_is_turned_off() { return leakSearchOff; }

namespace tovik::engine {
namespace {

using tovik::testing::ScratchFolder;

class FilesWriterTest : public ::testing::Test {
 protected:
  ScratchFolder scratch;
  Files files{FolderPaths::inside(scratch.path(), scratch / "assets")};
  FilesWriterTest() { files.createFolders(); }
  // Keeps the writer busy for a while, so the writes that follow wait their turn.
  void busyWriter() {
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(files.write("lastre" + std::to_string(i), std::string(1 << 20, 'x')));
  }
};

TEST_F(FilesWriterTest, AReadRightAfterAWriteSeesItThroughAnyFilesOfTheProcess) {
  Files other{files.paths()};
  busyWriter();
  ASSERT_TRUE(files.write("xlsm32v55.json", "first"));
  EXPECT_TRUE(files.exists("xlsm32v55.json"));
  EXPECT_EQ(files.read("xlsm32v55.json"), "first");
  ASSERT_TRUE(files.write("xlsm32v55.json", "second"));
  EXPECT_EQ(other.read("xlsm32v55.json"), "second");
  EXPECT_TRUE(other.exists("xlsm32v55.json"));
  // Renaming or removing waits for the write, so it cannot land afterwards and undo them.
  ASSERT_TRUE(files.write("amigos.json", "ids"));
  EXPECT_TRUE(files.rename("amigos.json", "amigos.json.bad1"));
  ASSERT_TRUE(files.write("fotos.json", "x"));
  EXPECT_TRUE(files.remove("fotos.json"));
  ASSERT_TRUE(FileWriter::shared().finishAll());
  EXPECT_EQ(ScratchFolder::contents(scratch / "documents/xlsm32v55.json"), "second");
  EXPECT_FALSE(files.exists("amigos.json"));
  EXPECT_EQ(files.read("amigos.json.bad1"), "ids");
  EXPECT_FALSE(files.exists("fotos.json"));
}

// Rounds of quick saves, some overtaking others that still wait: each file ends with its
// last write, the backup with the write before it, as saves landing one by one leave them.
TEST_F(FilesWriterTest, WritesLandInOrderAndTheLastOfEachFileWins) {
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE(round);
    if (round % 2) busyWriter();
    const std::string r = std::to_string(round);
    ASSERT_TRUE(files.write("a.json", "a1 " + r));
    ASSERT_TRUE(files.write("b.json", "b1 " + r));
    ASSERT_TRUE(files.writeKeeping("a.json", "a2 " + r, "a.json.bak"));
    ASSERT_TRUE(files.writeKeeping("a.json", "a3 " + r, "a.json.bak"));
    ASSERT_TRUE(files.write("b.json", "b2 " + r));
    ASSERT_TRUE(FileWriter::shared().finishAll());
    EXPECT_EQ(ScratchFolder::contents(scratch / "documents/a.json"), "a3 " + r);
    EXPECT_EQ(ScratchFolder::contents(scratch / "documents/a.json.bak"), "a2 " + r);
    EXPECT_EQ(ScratchFolder::contents(scratch / "documents/b.json"), "b2 " + r);
  }
  // A write without a backup after one with: the backup is the file the first one replaced.
  busyWriter();
  ASSERT_TRUE(files.writeKeeping("a.json", "a4", "a.json.bak"));
  ASSERT_TRUE(files.write("a.json", "a5"));
  ASSERT_TRUE(FileWriter::shared().finishAll());
  EXPECT_EQ(ScratchFolder::contents(scratch / "documents/a.json"), "a5");
  EXPECT_EQ(ScratchFolder::contents(scratch / "documents/a.json.bak"), "a3 29");
  for (int i = 0; i < 20; ++i) files.remove("lastre" + std::to_string(i));
  EXPECT_EQ(ScratchFolder::entries(scratch / "documents"), 3) << "no temporary left";
}

// A run that ends (by returning from main or exit(), or by its App going) has every write
// on disk; a forked child writes through a writer of its own.
TEST_F(FilesWriterTest, TheEndOfARunLandsEveryWrite) {
  busyWriter();  // the parent's writer is busy when the child is made
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way == 0 ? "exit()" : "the App goes");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (way == 1) {
        {
          tovik::testing::TestApp app;
          for (int i = 0; i < 20; ++i)
            if (!files.write("fin" + std::to_string(i), std::string(1 << 20, char('a' + i)))) _exit(3);
          if (!files.write("game.json", "the last save")) _exit(3);
        }
        _exit(0);  // skips exit's clean-up: only the App's end lands the writes
      }
      leakSearchOff = true;
      for (int i = 0; i < 20; ++i)
        if (!files.write("fin" + std::to_string(i), std::string(1 << 20, char('a' + i)))) std::exit(3);
      if (!files.write("game.json", "the last save")) std::exit(3);
      std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(ScratchFolder::contents(scratch / "documents/game.json"), "the last save");
    EXPECT_EQ(ScratchFolder::contents(scratch / "documents/fin19"), std::string(1 << 20, 'a' + 19));
    for (int i = 0; i < 20; ++i) std::filesystem::remove(scratch / "documents" / ("fin" + std::to_string(i)));
    std::filesystem::remove(scratch / "documents/game.json");
  }
}

TEST_F(FilesWriterTest, AFailureToWriteIsLoggedAndReported) {
  tovik::testing::LogCapture log;
  // What stops a write before it is queued is reported by the write itself.
  EXPECT_FALSE(files.write("nofolder/game.json", "record"));
  EXPECT_TRUE(log.contains("files: cannot write beside"));
  ScratchFolder::put(scratch / "documents/carpeta/inside", "x");
  EXPECT_FALSE(files.write("carpeta", "record"));
  EXPECT_TRUE(log.contains("files: cannot replace"));
  // What stops it on the writer's thread is logged there and reported to whoever waits for it.
  busyWriter();
  ASSERT_TRUE(files.write("game.json", "record"));
  std::filesystem::create_directories(scratch / "documents/game.json/inside");
  EXPECT_FALSE(FileWriter::shared().finish(*files.pathFor("game.json")));
  EXPECT_TRUE(log.contains("files: cannot replace " + files.pathFor("game.json")->string()));
  EXPECT_TRUE(FileWriter::shared().finish(*files.pathFor("game.json"))) << "reported once";
  EXPECT_TRUE(std::filesystem::is_directory(scratch / "documents/game.json/inside"));
}

}  // namespace
}  // namespace tovik::engine
