#include "engine/files/file_writer.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "engine/files/atomic_write.hpp"
#include "engine/log.hpp"

namespace tovik::engine {
namespace {

namespace fs = std::filesystem;

std::atomic<unsigned> stagedCount{0};

std::string stagedPrefix(const fs::path& target) { return "." + target.filename().string() + ".tmp-"; }

fs::path freshStagedName(const fs::path& target) {
  return target.parent_path() /
         (stagedPrefix(target) + std::to_string(::getpid()) + "-" + std::to_string(stagedCount++));
}

// Temporaries a write that died midway left beside `target`, but for `keep` (a write on its way).
void removeLeftovers(const fs::path& target, const std::set<fs::path>& keep) {
  std::error_code error;
  std::string prefix = stagedPrefix(target);
  for (const auto& entry : fs::directory_iterator(target.parent_path(), error)) {
    if (entry.path().filename().string().starts_with(prefix) && !keep.count(entry.path()))
      fs::remove(entry.path(), error);
  }
}

// The bytes in a fresh file, not yet synced: the writer syncs it before the rename.
std::optional<fs::path> stage(const fs::path& target, std::string_view bytes, bool ownerOnly) {
  fs::path staged = freshStagedName(target);
  int fd = ::open(staged.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly ? 0600 : 0666);
  if (fd < 0) return std::nullopt;
  std::size_t done = 0;
  bool ok = true;
  while (ok && done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += std::size_t(n);
  }
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(staged.c_str());
    return std::nullopt;
  }
  return staged;
}

bool syncFile(const fs::path& file) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

// `from` as `to`: a second name for the same file where the file system allows it,
// else a synced copy, put in place by a rename.
bool keepAs(const fs::path& from, const fs::path& to) {
  fs::path staged = freshStagedName(to);
  if (::link(from.c_str(), staged.c_str()) != 0) {
    std::error_code error;
    if (!fs::copy_file(from, staged, error) || !syncFile(staged)) {
      fs::remove(staged, error);
      return false;
    }
  }
  if (std::rename(staged.c_str(), to.c_str()) != 0) {
    std::error_code ignored;
    fs::remove(staged, ignored);
    return false;
  }
  return true;
}

}  // namespace

std::optional<fs::path> stageBesides(const fs::path& target, std::string_view bytes) {
  auto staged = stage(target, bytes, false);
  if (staged && !syncFile(*staged)) {
    std::error_code ignored;
    fs::remove(*staged, ignored);
    return std::nullopt;
  }
  return staged;
}

FileWriter& FileWriter::shared() {
  static FileWriter writer;
  static std::once_flag forkHandlers;
  std::call_once(forkHandlers, [] { ::pthread_atfork(beforeFork, afterForkInParent, afterForkInChild); });
  return writer;
}

// fork() copies the lists and locks but not the thread: the child leaves the parent's
// writes to the parent and starts afresh. The old state is never freed, since its lock
// and thread belong to the parent, but stays reachable, so a child that ends through
// exit() has no leak to report.
void FileWriter::beforeFork() { shared().state_->mutex.lock(); }
void FileWriter::afterForkInParent() { shared().state_->mutex.unlock(); }
void FileWriter::afterForkInChild() {
  static State* leftByParents = nullptr;
  FileWriter& writer = shared();
  State* parents = writer.state_.release();
  parents->older = leftByParents;
  leftByParents = parents;
  writer.state_ = std::make_unique<State>();
}

FileWriter::FileWriter() = default;

FileWriter::~FileWriter() {
  State& state = *state_;
  {
    std::lock_guard lock(state.mutex);
    state.stopping = true;
  }
  state.changed.notify_all();
  if (state.thread) state.thread->join();
}

bool FileWriter::write(const fs::path& target, std::string_view bytes, const Options& options) {
  std::error_code error;
  if (fs::is_directory(target, error)) {
    tovik::log::warn("files: cannot replace " + target.string() + ": " + std::strerror(EISDIR));
    return false;
  }
  State& state = *state_;
  {
    // Staged under the lock, so the writer never takes the temporary for a leftover.
    std::lock_guard lock(state.mutex);
    auto staged = stage(target, bytes, options.ownerOnly);
    if (!staged) {
      tovik::log::warn("files: cannot write beside " + target.string());
      return false;
    }
    Job job{target, *staged, options, state.nextNumber++, std::nullopt};
    // A write still waiting is overtaken and never lands as the file; the backup ends as
    // the two in a row would have left it: the overtaken bytes when this write keeps a
    // backup, else whatever the overtaken write would have kept.
    for (auto it = state.waiting.begin(); it != state.waiting.end(); ++it) {
      if (it->target != target) continue;
      if (job.options.backup) {
        if (it->stagedBackup) fs::remove(*it->stagedBackup, error);
        job.stagedBackup = it->staged;
      } else {
        job.options.backup = it->options.backup;
        job.stagedBackup = it->stagedBackup;
        fs::remove(it->staged, error);
      }
      state.waiting.erase(it);
      break;
    }
    state.unlanded[target] = {job.number, std::string(bytes)};
    state.waiting.push_back(std::move(job));
    if (!state.thread) state.thread = std::make_unique<std::thread>([&state] { run(state); });
  }
  state.changed.notify_all();
  return true;
}

std::optional<std::string> FileWriter::unlanded(const fs::path& target) const {
  State& state = *state_;
  std::lock_guard lock(state.mutex);
  auto found = state.unlanded.find(target);
  if (found == state.unlanded.end()) return std::nullopt;
  return found->second.second;
}

bool FileWriter::pending(const fs::path& target) const {
  std::lock_guard lock(state_->mutex);
  return state_->unlanded.contains(target);
}

bool FileWriter::finish(const fs::path& target) {
  State& state = *state_;
  std::unique_lock lock(state.mutex);
  state.changed.wait(lock, [&] { return !state.unlanded.count(target); });
  return state.failed.erase(target) == 0;
}

bool FileWriter::finishAll() {
  State& state = *state_;
  std::unique_lock lock(state.mutex);
  state.changed.wait(lock, [&] { return state.unlanded.empty(); });
  bool ok = state.failed.empty();
  state.failed.clear();
  return ok;
}

void FileWriter::run(State& state) {
  std::unique_lock lock(state.mutex);
  for (;;) {
    state.changed.wait(lock, [&] { return state.stopping || !state.waiting.empty(); });
    if (state.waiting.empty()) return;  // stopping, and nothing left to land
    state.landing = std::move(state.waiting.front());
    state.waiting.pop_front();
    const Job& job = *state.landing;
    lock.unlock();
    bool ok = land(state, job);
    lock.lock();
    if (!ok) state.failed.insert(job.target);
    auto found = state.unlanded.find(job.target);
    if (found != state.unlanded.end() && found->second.first == job.number) state.unlanded.erase(found);
    state.landing.reset();
    state.changed.notify_all();
  }
}

bool FileWriter::land(State& state, const Job& job) {
  std::error_code error;
  if (!syncFile(job.staged)) {
    tovik::log::warn("files: cannot write beside " + job.target.string());
    fs::remove(job.staged, error);
    if (job.stagedBackup) fs::remove(*job.stagedBackup, error);
    return false;
  }
  if (job.stagedBackup) {
    if (!syncFile(*job.stagedBackup) || !commitStaged(*job.stagedBackup, *job.options.backup)) {
      fs::remove(*job.stagedBackup, error);
      tovik::log::warn("files: could not keep " + job.target.string() + " as a backup");
    }
  } else if (job.options.backup && fs::exists(job.target, error) && !keepAs(job.target, *job.options.backup)) {
    tovik::log::warn("files: could not keep " + job.target.string() + " as a backup");
  }
  if (!commitStaged(job.staged, job.target)) return false;
  std::lock_guard lock(state.mutex);
  std::set<fs::path> onTheirWay;
  for (const auto& next : state.waiting) {
    onTheirWay.insert(next.staged);
    if (next.stagedBackup) onTheirWay.insert(*next.stagedBackup);
  }
  removeLeftovers(job.target, onTheirWay);
  if (job.options.backup) removeLeftovers(*job.options.backup, onTheirWay);
  return true;
}

}  // namespace tovik::engine
