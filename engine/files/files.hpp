#pragma once
// File services of the game: names are relative to one of the four folders, like
// system.pathForFile(name, system.DocumentsDirectory). Names built from ids or user
// names go through pathFor, which refuses anything that would leave its folder.
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/files/folders.hpp"

namespace tovik::engine {

class Files {
 public:
  explicit Files(FolderPaths paths);

  // Creates the documents, caches and temporary folders; false when one cannot be made.
  bool createFolders() const;
  const FolderPaths& paths() const { return paths_; }

  // The full path of `name` inside `folder`; nothing for an empty or absolute name,
  // a ".." part, or a NUL byte. Other bytes (accents, combining marks) are kept as given.
  std::optional<std::filesystem::path> pathFor(std::string_view name, Folder folder = Folder::Documents) const;

  bool exists(std::string_view name, Folder folder = Folder::Documents) const;
  std::optional<std::string> read(std::string_view name, Folder folder = Folder::Documents) const;
  // Replaces the file whole (temporary, flush, rename), the disk's part on the writer
  // thread (see FileWriter); reads see the new bytes at once. The resource folder is read-only.
  bool write(std::string_view name, std::string_view bytes, Folder folder = Folder::Documents) const;
  // The same, keeping the file it replaces as `backup`, once the new bytes are on disk.
  bool writeKeeping(std::string_view name, std::string_view bytes, std::string_view backup,
                    Folder folder = Folder::Documents) const;
  bool remove(std::string_view name, Folder folder = Folder::Documents) const;
  bool rename(std::string_view from, std::string_view to, Folder folder = Folder::Documents) const;
  // Creates the folder and its parents; true when it exists afterwards.
  bool createFolder(std::string_view name, Folder folder = Folder::Documents) const;

  // Desktop systems back up nothing on their own: the mark is only remembered.
  void excludeFromBackup(std::string_view name, Folder folder = Folder::Documents);
  bool isExcludedFromBackup(std::string_view name, Folder folder = Folder::Documents) const;

 private:
  FolderPaths paths_;
  std::set<std::filesystem::path> excludedFromBackup_;
};

}  // namespace tovik::engine
