#pragma once
// Replacing files without making the event thread wait for the disk. A write stages its
// bytes in a fresh temporary beside the target at once, so what stops a write (a full
// disk, a refused folder, a folder in the target's place) is still reported to the
// caller. One writer thread then does what used to make a frame wait: it syncs the
// temporary, keeps the old file as a backup when asked, renames the temporary over the
// target and syncs the folder, so a crash leaves each file old or new, never half
// written. Writes land in the order they were made; a newer write of a file whose
// earlier write is still waiting takes its place. Until a write has landed, reads
// through this layer get its bytes; the writer finishes every write before it ends.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>

namespace tovik::engine {

class FileWriter {
 public:
  // The process's writer: every file of the game goes through it, so a read anywhere
  // sees a write made anywhere. It finishes its writes at exit. A child made by fork()
  // starts with a writer of its own; the parent's writes are left to the parent.
  static FileWriter& shared();

  FileWriter();
  // Waits for every write to land.
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  struct Options {
    // The file being replaced becomes this one (replaced whole in its turn), only once
    // the new bytes are on disk. A backup that cannot be kept is logged; the write goes on.
    std::optional<std::filesystem::path> backup;
    // The temporary, and so the file, is readable by the user only from the start.
    bool ownerOnly = false;
  };
  // Stages the bytes beside `target` now and queues the rest; false (logged) when they
  // cannot be staged or a folder stands in the target's place.
  bool write(const std::filesystem::path& target, std::string_view bytes, const Options& options);
  // The bytes of the last write of `target` that has not landed yet.
  std::optional<std::string> unlanded(const std::filesystem::path& target) const;
  // A write of `target` has not landed yet.
  bool pending(const std::filesystem::path& target) const;
  // Waits until the writes of `target` have landed; false when one of them failed
  // (logged) since the last wait for it.
  bool finish(const std::filesystem::path& target);
  // Waits until every write has landed; false when one failed since the last wait.
  bool finishAll();

 private:
  struct Job {
    std::filesystem::path target, staged;
    Options options;
    std::uint64_t number = 0;
    // The bytes of an overtaken write, to become the backup in place of the file on disk.
    std::optional<std::filesystem::path> stagedBackup;
  };
  struct State {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> waiting;
    // The write the thread is landing: here rather than on the thread's stack, so a forked
    // child (which has no such thread) still holds what it copied. Touched by that thread only.
    std::optional<Job> landing;
    // The bytes of each file's last write until it lands, with that write's number.
    std::map<std::filesystem::path, std::pair<std::uint64_t, std::string>> unlanded;
    std::set<std::filesystem::path> failed;
    std::uint64_t nextNumber = 1;
    bool stopping = false;
    std::unique_ptr<std::thread> thread;
    State* older = nullptr;  // in a forked child: the states left by the parents before it
  };
  static void run(State& state);
  static bool land(State& state, const Job& job);
  static void beforeFork();
  static void afterForkInParent();
  static void afterForkInChild();

  std::unique_ptr<State> state_ = std::make_unique<State>();
};

}  // namespace tovik::engine
