#include "engine/files/folders.hpp"

#include <cstdlib>

namespace tovik::engine {
namespace {

std::filesystem::path fromXdg(const char* variable, const char* fallbackUnderHome) {
  const char* set = std::getenv(variable);
  if (set && *set && std::filesystem::path(set).is_absolute()) return std::filesystem::path(set) / "tovik";
  const char* home = std::getenv("HOME");
  std::filesystem::path base = (home && *home) ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
  return base / fallbackUnderHome / "tovik";
}

}  // namespace

FolderPaths FolderPaths::fromEnvironment(const std::optional<std::filesystem::path>& dataDir) {
  if (dataDir) return inside(*dataDir, TOVIK_ASSET_DIR);
  FolderPaths paths;
  paths.documents = fromXdg("XDG_DATA_HOME", ".local/share");
  paths.caches = fromXdg("XDG_CACHE_HOME", ".cache");
  paths.temporary = paths.caches / "tmp";
  paths.resource = TOVIK_ASSET_DIR;
  return paths;
}

FolderPaths FolderPaths::inside(const std::filesystem::path& dataDir, std::filesystem::path resource) {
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
