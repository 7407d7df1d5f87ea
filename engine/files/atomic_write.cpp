/*
 * Replaces files whole and reads them back, with the shared FileWriter in between. The two write
 * calls return once the bytes are staged; the writer's thread later calls commitStaged to put them
 * in place. Until then readLatest answers from the writer's memory.
 */
#include "engine/files/atomic_write.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/files/file_writer.hpp"
#include "engine/log.hpp"

namespace tovik::engine {
namespace {

// Makes a rename itself durable, since it changes the folder's entries. Best effort: failures go
// unreported. A bare file name has an empty parent, hence ".".
void syncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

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

bool writeAtomicallyKeeping(const std::filesystem::path& target, std::string_view bytes,
                            const std::filesystem::path& backup) {
  return FileWriter::shared().write(target, bytes, {.backup = backup});
}

bool writeAtomically(const std::filesystem::path& target, std::string_view bytes) {
  return FileWriter::shared().write(target, bytes, {});
}

std::optional<std::string> readLatest(const std::filesystem::path& file) {
  // Asked before the disk: the writer drops its copy only after the rename, so a write landing in
  // between is still found.
  if (auto bytes = FileWriter::shared().unlanded(file)) return bytes;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace tovik::engine
