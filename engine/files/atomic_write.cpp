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
