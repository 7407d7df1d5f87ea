#include "engine/files/atomic_write.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/log.hpp"

namespace tovik::engine {
namespace {

std::atomic<unsigned> stagedCount{0};

std::string stagedPrefix(const std::filesystem::path& target) { return "." + target.filename().string() + ".tmp-"; }

void removeLeftovers(const std::filesystem::path& target) {
  std::error_code error;
  std::string prefix = stagedPrefix(target);
  for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), error)) {
    if (entry.path().filename().string().starts_with(prefix)) std::filesystem::remove(entry.path(), error);
  }
}

void syncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::filesystem::path> stageBesides(const std::filesystem::path& target, std::string_view bytes) {
  std::filesystem::path staged = target.parent_path() /
      (stagedPrefix(target) + std::to_string(::getpid()) + "-" + std::to_string(stagedCount++));
  std::FILE* file = std::fopen(staged.c_str(), "wb");
  if (!file) return std::nullopt;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = std::fflush(file) == 0 && ok;
  ok = ::fsync(::fileno(file)) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  if (!ok) {
    std::error_code ignored;
    std::filesystem::remove(staged, ignored);
    return std::nullopt;
  }
  return staged;
}

bool commitStaged(const std::filesystem::path& staged, const std::filesystem::path& target) {
  if (std::rename(staged.c_str(), target.c_str()) != 0) {
    tovik::log::warn("files: cannot replace " + target.string() + ": " + std::strerror(errno));
    std::error_code ignored;
    std::filesystem::remove(staged, ignored);
    return false;
  }
  syncFolder(target.parent_path());
  return true;
}

namespace {

// `from` as `to`: a second name for the same file where the file system allows it,
// else a synced copy, put in place by a rename.
bool keepAs(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::path staged =
      to.parent_path() / (stagedPrefix(to) + std::to_string(::getpid()) + "-" + std::to_string(stagedCount++));
  if (::link(from.c_str(), staged.c_str()) != 0) {
    std::error_code error;
    if (!std::filesystem::copy_file(from, staged, error)) return false;
    int fd = ::open(staged.c_str(), O_RDONLY);
    bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!synced) {
      std::filesystem::remove(staged, error);
      return false;
    }
  }
  if (std::rename(staged.c_str(), to.c_str()) != 0) {
    std::error_code ignored;
    std::filesystem::remove(staged, ignored);
    return false;
  }
  return true;
}

}  // namespace

bool writeAtomicallyKeeping(const std::filesystem::path& target, std::string_view bytes,
                            const std::filesystem::path& backup) {
  auto staged = stageBesides(target, bytes);
  if (!staged) {
    tovik::log::warn("files: cannot write beside " + target.string());
    return false;
  }
  if (!keepAs(target, backup)) tovik::log::warn("files: could not keep " + target.string() + " as a backup");
  if (!commitStaged(*staged, target)) return false;
  removeLeftovers(target);
  removeLeftovers(backup);
  return true;
}

bool writeAtomically(const std::filesystem::path& target, std::string_view bytes) {
  auto staged = stageBesides(target, bytes);
  if (!staged) {
    tovik::log::warn("files: cannot write beside " + target.string());
    return false;
  }
  if (!commitStaged(*staged, target)) return false;
  removeLeftovers(target);
  return true;
}

}  // namespace tovik::engine
