#pragma once
// Replacing a file goes through a temporary file in the same folder, flushed to disk
// and then renamed over the target, so a crash mid-write leaves the old file whole.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tovik::engine {

// Writes bytes to a fresh temporary beside `target`, flushed and synced; its path, or nothing.
std::optional<std::filesystem::path> stageBesides(const std::filesystem::path& target, std::string_view bytes);
// Renames a staged temporary over `target` and syncs the folder; removes the temporary on failure.
bool commitStaged(const std::filesystem::path& staged, const std::filesystem::path& target);
// Both steps, through the process's FileWriter: staged now, synced and renamed on its
// thread, which also clears temporaries that an earlier crash left beside `target`.
// False when the bytes cannot be staged.
bool writeAtomically(const std::filesystem::path& target, std::string_view bytes);
// The same, and the file being replaced becomes `backup` (replaced whole in its turn),
// only once the new bytes are on disk: a crash at any point leaves the target, old or
// new, and a backup no older than the one before. A backup that cannot be kept is
// logged and the write goes on.
bool writeAtomicallyKeeping(const std::filesystem::path& target, std::string_view bytes,
                            const std::filesystem::path& backup);
// What the file holds, a write still on its way to the disk included; nothing when it
// cannot be read.
std::optional<std::string> readLatest(const std::filesystem::path& file);

}  // namespace tovik::engine
