/*
 * Works out where documents, caches, temporaries and assets live, from a given data folder or else
 * from the environment. fromEnvironment fills one FolderPaths and of() picks a path from it by
 * enum value. Paths are only computed here; creating the folders is left to the caller.
 */
#include "engine/files/folders.hpp"

#include <cstdlib>

namespace tovik::engine {
namespace {

std::filesystem::path fromXdg(const char* variable, const char* fallbackUnderHome) {
  const char* set = std::getenv(variable);
  // Unset, empty and relative values all fall through to HOME. With HOME=/home/u and no
  // XDG_CACHE_HOME, the cache folder is /home/u/.cache/tovik.
  if (set && *set && std::filesystem::path(set).is_absolute()) return std::filesystem::path(set) / "tovik";
  const char* home = std::getenv("HOME");
  std::filesystem::path base = (home && *home) ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
  return base / fallbackUnderHome / "tovik";
}

// The build tree's assets while they exist; an installed game keeps them in
// <prefix>/share/tovik/assets beside <prefix>/bin.
std::filesystem::path resourceFolder() {
  std::error_code error;
  if (std::filesystem::is_directory(TOVIK_ASSET_DIR, error)) return TOVIK_ASSET_DIR;
  // The error_code overload reports a failure through error instead of throwing.
  auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return TOVIK_ASSET_DIR;
  // Two parents up from the program: /usr/bin/game gives /usr, hence /usr/share/tovik/assets.
  return program.parent_path().parent_path() / "share/tovik/assets";
}

}  // namespace

FolderPaths FolderPaths::fromEnvironment(const std::optional<std::filesystem::path>& dataDir) {
  if (dataDir) return inside(*dataDir, resourceFolder());
  FolderPaths paths;
  paths.documents = fromXdg("XDG_DATA_HOME", ".local/share");
  paths.caches = fromXdg("XDG_CACHE_HOME", ".cache");
  // Nested in the caches here, whereas inside() puts tmp beside them.
  paths.temporary = paths.caches / "tmp";
  paths.resource = resourceFolder();
  return paths;
}

FolderPaths FolderPaths::inside(const std::filesystem::path& dataDir, std::filesystem::path resource) {
  // The values follow the declaration order of the members.
  return {dataDir / "documents", dataDir / "caches", dataDir / "tmp", std::move(resource)};
}

const std::filesystem::path& FolderPaths::of(Folder folder) const {
  switch (folder) {
    case Folder::Documents: return documents;
    case Folder::Caches: return caches;
    case Folder::Temporary: return temporary;
    case Folder::Resource: return resource;
  }
  return documents;
}

std::string_view folderName(Folder folder) {
  switch (folder) {
    case Folder::Documents: return "documents";
    case Folder::Caches: return "caches";
    case Folder::Temporary: return "temporary";
    case Folder::Resource: return "resource";
  }
  return "?";
}

}  // namespace tovik::engine
