/*
 * Turns a name and a folder into a checked path, then hands the work to the disk or the shared
 * FileWriter. Operations that take a name resolve it through pathFor and give up when that yields
 * nothing. Writes return before they land, so exists and read consult the writer too, while remove
 * and rename wait for it. Operations that change files refuse the resource folder.
 */
#include "engine/files/files.hpp"

#include "engine/files/atomic_write.hpp"
#include "engine/files/file_writer.hpp"
#include "engine/log.hpp"

namespace tovik::engine {

Files::Files(FolderPaths paths) : paths_(std::move(paths)) {}

bool Files::createFolders() const {
  bool ok = true;
  for (Folder folder : {Folder::Documents, Folder::Caches, Folder::Temporary}) {
    std::error_code error;
    std::filesystem::create_directories(paths_.of(folder), error);
    // Judged by what is there afterwards, so a folder that already existed counts as success.
    if (!std::filesystem::is_directory(paths_.of(folder))) {
      tovik::log::error("files: cannot create the " + std::string(folderName(folder)) + " folder " +
                        paths_.of(folder).string());
      ok = false;
    }
  }
  return ok;
}

std::optional<std::filesystem::path> Files::pathFor(std::string_view name, Folder folder) const {
  // System calls stop at a NUL, so a name holding one would reach a different file than the one
  // checked.
  if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
  std::filesystem::path relative{std::string(name)};
  if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) return std::nullopt;
  // Whole parts are compared: "a/../b" is refused although it stays inside, while "a..b" passes.
  for (const auto& part : relative) {
    if (part == "..") return std::nullopt;
  }
  return paths_.of(folder) / relative;
}

bool Files::exists(std::string_view name, Folder folder) const {
  auto path = pathFor(name, folder);
  std::error_code error;
  // A file's first write may still be only staged, with nothing at the path yet, so the writer is
  // asked first.
  return path && (FileWriter::shared().pending(*path) || std::filesystem::exists(*path, error));
}

std::optional<std::string> Files::read(std::string_view name, Folder folder) const {
  auto path = pathFor(name, folder);
  if (!path) return std::nullopt;
  return readLatest(*path);
}

bool Files::write(std::string_view name, std::string_view bytes, Folder folder) const {
  if (folder == Folder::Resource) {
    tovik::log::warn("files: the resource folder is read-only: " + std::string(name));
    return false;
  }
  auto path = pathFor(name, folder);
  if (!path) {
    tovik::log::warn("files: refused file name \"" + std::string(name) + "\"");
    return false;
  }
  // True means staged, not landed. The file's own folder must exist already: "scores/a.json" fails
  // until "scores" has been created.
  return writeAtomically(*path, bytes);
}

bool Files::writeKeeping(std::string_view name, std::string_view bytes, std::string_view backup, Folder folder) const {
  if (folder == Folder::Resource) {
    tovik::log::warn("files: the resource folder is read-only: " + std::string(name));
    return false;
  }
  auto path = pathFor(name, folder);
  auto kept = pathFor(backup, folder);
  if (!path || !kept) {
    tovik::log::warn("files: refused file name \"" + std::string(path ? backup : name) + "\"");
    return false;
  }
  return writeAtomicallyKeeping(*path, bytes, *kept);
}

bool Files::remove(std::string_view name, Folder folder) const {
  auto path = pathFor(name, folder);
  if (folder == Folder::Resource || !path) return false;
  FileWriter::shared().finish(*path);  // a write landing later would bring the file back
  std::error_code error;
  return std::filesystem::remove(*path, error);
}

bool Files::rename(std::string_view from, std::string_view to, Folder folder) const {
  auto source = pathFor(from, folder);
  auto target = pathFor(to, folder);
  if (folder == Folder::Resource || !source || !target) return false;
  // Both waits matter: a late write of the source would recreate it after the move, and one of the
  // target would overwrite the moved file.
  FileWriter::shared().finish(*source);
  FileWriter::shared().finish(*target);
  std::error_code error;
  std::filesystem::rename(*source, *target, error);
  return !error;
}

bool Files::createFolder(std::string_view name, Folder folder) const {
  auto path = pathFor(name, folder);
  if (!path || folder == Folder::Resource) return false;
  std::error_code error;
  std::filesystem::create_directories(*path, error);
  return std::filesystem::is_directory(*path, error);
}

// Marks are keyed by full path, need no existing file and last only as long as this object.
void Files::excludeFromBackup(std::string_view name, Folder folder) {
  if (auto path = pathFor(name, folder)) excludedFromBackup_.insert(*path);
}

bool Files::isExcludedFromBackup(std::string_view name, Folder folder) const {
  auto path = pathFor(name, folder);
  return path && excludedFromBackup_.count(*path) > 0;
}

}  // namespace tovik::engine
