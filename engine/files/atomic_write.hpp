#pragma once
// Replacing a file goes through a temporary file in the same folder, flushed to disk
// and then renamed over the target, so a crash mid-write leaves the old file whole.
#include <filesystem>
#include <optional>
#include <string_view>

namespace tovik::engine {

// Writes bytes to a fresh temporary beside `target`, flushed and synced; its path, or nothing.
std::optional<std::filesystem::path> stageBesides(const std::filesystem::path& target, std::string_view bytes);
// Renames a staged temporary over `target` and syncs the folder; removes the temporary on failure.
bool commitStaged(const std::filesystem::path& staged, const std::filesystem::path& target);
// Both steps; also clears temporaries that an earlier crash left beside `target`.
bool writeAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace tovik::engine
