#pragma once
// The four places a file can live, like the engine's system directories.
#include <filesystem>
#include <optional>
#include <string_view>

namespace tovik::engine {

enum class Folder { Documents, Caches, Temporary, Resource };

struct FolderPaths {
  std::filesystem::path documents;
  std::filesystem::path caches;
  std::filesystem::path temporary;
  std::filesystem::path resource;

  // Documents and caches under XDG_DATA_HOME/tovik and XDG_CACHE_HOME/tovik (defaults
  // ~/.local/share and ~/.cache); with a data folder (`--data-dir`) all three writable
  // folders live inside it. The resource folder is the assets folder of the build tree,
  // or of the installation (<prefix>/share/tovik/assets) when the build tree is gone.
  static FolderPaths fromEnvironment(const std::optional<std::filesystem::path>& dataDir = std::nullopt);
  // Everything inside one folder (tests, `--data-dir`).
  static FolderPaths inside(const std::filesystem::path& dataDir, std::filesystem::path resource);

  const std::filesystem::path& of(Folder folder) const;
};

// Name of a folder for log lines.
std::string_view folderName(Folder folder);

}  // namespace tovik::engine
