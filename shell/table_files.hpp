#pragma once
// `saveTable` / `loadTable`: tables kept as scrambled JSON files in the documents
// folder under their stored names, and the saved record `Game` on top of them.
//
// A save replaces the file atomically and keeps the previous good file as a backup
// ("<stored>.bak"); a failed write returns false. The record's two secrets never reach
// the file: each save writes or deletes them in protected storage to match the record.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/files/files.hpp"
#include "engine/platform/secure_store.hpp"
#include "engine/random.hpp"
#include "shell/data/game.hpp"

namespace tovik::shell {

// How the record came to be at load.
enum class RecordOrigin { Loaded, FromBackup, Fresh, FreshAfterBadFile };

struct RecordLoad {
  Game game;
  RecordOrigin origin = RecordOrigin::Fresh;
  bool saved = true;  // a fresh record could be written (it stays in memory either way)
  bool secretsMoved = false;  // the file still held secrets; they went to protected storage
  std::vector<std::string> keptAside;  // names the damaged files were moved to, for telling the player
};

// What reading one table file found.
enum class TableRead { Ok, Missing, Undecodable };

class TableFiles {
 public:
  TableFiles(engine::Files& files, engine::SecureStore& secrets, Random& random);

  // The stored form of `table` under the stored name of `logical`; false on any failure.
  // `usuario` names the player for the friend lists' file names.
  bool saveTable(const nlohmann::json& table, std::string_view logical, std::string_view usuario = {},
                 engine::Folder folder = engine::Folder::Documents);
  // The table under `logical` (from its backup when the file is missing or damaged), or
  // nothing when neither reads (logged).
  std::optional<nlohmann::json> loadTable(std::string_view logical, std::string_view usuario = {},
                                          engine::Folder folder = engine::Folder::Documents);
  // The same, telling a missing file from a damaged one (of the main file, when the
  // backup does not read either).
  TableRead readTable(std::string_view logical, std::string_view usuario, engine::Folder folder,
                      nlohmann::json& out);

  // The saved record: its file plus the secrets in protected storage.
  bool saveGame(const Game& game);
  // Loads "game.json"; when it is missing builds the fresh record and saves it; when it
  // is undecodable tries the backup, else moves the bad file aside and starts fresh.
  RecordLoad loadGame(std::int64_t now, std::string_view systemLanguage);

  // Stored names of the record's file and of its backup.
  static std::string backupName(std::string_view stored) { return std::string(stored) + ".bak"; }
  // The protected-storage keys of the record's secrets.
  static constexpr const char* kContrasenaKey = "contrasena";
  static constexpr const char* kAccessTokenKey = "access_token";

 private:
  TableRead readStored(const std::string& stored, engine::Folder folder, nlohmann::json& out) const;
  bool writeSecrets(const Game& game);

  engine::Files& files_;
  engine::SecureStore& secrets_;
  Random& random_;
};

}  // namespace tovik::shell
