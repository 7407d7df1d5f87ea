#include "shell/table_files.hpp"

#include <utility>

#include "engine/log.hpp"
#include "engine/portable/json.hpp"
#include "shell/data/tablas.hpp"

namespace tovik::shell {
namespace {

bool validFolder(engine::Folder folder) {
  switch (folder) {
    case engine::Folder::Documents:
    case engine::Folder::Caches:
    case engine::Folder::Temporary:
    case engine::Folder::Resource:
      return true;
  }
  return false;
}

constexpr std::string_view kGameJson = "game.json";

}  // namespace

TableFiles::TableFiles(engine::Files& files, engine::SecureStore& secrets, Random& random)
    : files_(files), secrets_(secrets), random_(random) {}

TableRead TableFiles::readStored(const std::string& stored, engine::Folder folder, nlohmann::json& out) const {
  auto text = files_.read(stored, folder);
  if (!text) return TableRead::Missing;
  auto plain = tablas::unscramble(*text);
  if (!plain) {
    log::warn("table file is damaged (bad length or characters): " + stored);
    return TableRead::Undecodable;
  }
  auto value = json::decode(*plain);
  if (!value) {
    log::warn("table file does not decode as JSON: " + stored);
    return TableRead::Undecodable;
  }
  out = std::move(*value);
  return TableRead::Ok;
}

TableRead TableFiles::readTable(std::string_view logical, std::string_view usuario, engine::Folder folder,
                                nlohmann::json& out) {
  if (!validFolder(folder)) {
    log::error("Attempted to load a table from an invalid location");
    return TableRead::Missing;
  }
  auto stored = tablas::storedName(logical, usuario);
  if (!stored) {
    log::warn("no file name for the table " + std::string(logical));
    return TableRead::Missing;
  }
  auto main = readStored(*stored, folder, out);
  if (main == TableRead::Ok) return main;
  // A save cut short, or a damaged file: the previous good copy stands in.
  if (readStored(backupName(*stored), folder, out) == TableRead::Ok) {
    log::warn((main == TableRead::Missing ? "table file missing: the backup was loaded: "
                                          : "table file damaged: the backup was loaded: ") + *stored);
    return TableRead::Ok;
  }
  return main;
}

std::optional<nlohmann::json> TableFiles::loadTable(std::string_view logical, std::string_view usuario,
                                                    engine::Folder folder) {
  nlohmann::json out;
  if (readTable(logical, usuario, folder, out) != TableRead::Ok) return std::nullopt;
  return out;
}

bool TableFiles::saveTable(const nlohmann::json& table, std::string_view logical, std::string_view usuario,
                           engine::Folder folder) {
  if (!validFolder(folder)) {
    log::error("Attempted to save a table to an invalid location");
    return false;
  }
  auto stored = tablas::storedName(logical, usuario);
  if (!stored) {
    log::warn("no file name for the table " + std::string(logical));
    return false;
  }
  auto text = json::encode(table);
  if (!text) {
    log::error("table cannot be encoded: " + *stored);
    return false;
  }
  // The file being replaced becomes the backup once the new one is on disk, but only a
  // good one: a damaged file must not push out the last good copy.
  nlohmann::json previous;
  const bool keep = readStored(*stored, folder, previous) == TableRead::Ok;
  const std::string bytes = tablas::scramble(*text, random_);
  if (!(keep ? files_.writeKeeping(*stored, bytes, backupName(*stored), folder) : files_.write(*stored, bytes, folder))) {
    log::error("could not write the table file " + *stored);
    return false;
  }
  trace::emit("save", std::string(logical));
  return true;
}

bool TableFiles::writeSecrets(const Game& game) {
  auto s = secretos(game);
  bool ok = true;
  auto put = [&](const char* key, const std::optional<std::string>& value) {
    // Deleting what the record no longer holds keeps an old account's secret from coming back.
    bool done = value ? secrets_.set(key, *value) : secrets_.remove(key);
    if (!done) {
      log::error(std::string("could not update the protected secret ") + key);
      ok = false;
    }
  };
  put(kContrasenaKey, s.contrasena);
  put(kAccessTokenKey, s.access_token);
  return ok;
}

bool TableFiles::saveGame(const Game& game) {
  bool secretsOk = writeSecrets(game);
  bool fileOk = saveTable(archivoJson(game), kGameJson);
  return secretsOk && fileOk;
}

RecordLoad TableFiles::loadGame(std::int64_t now, std::string_view systemLanguage) {
  const std::string stored = *tablas::storedName(kGameJson, {});
  const auto folder = engine::Folder::Documents;
  RecordLoad result;

  auto fromJson = [&](const nlohmann::json& file, RecordOrigin origin) -> bool {
    auto lectura = leerArchivo(file);
    if (!lectura) {
      log::warn("saved record is not a table: " + stored);
      return false;
    }
    for (const auto& key : lectura->clavesMalas) log::warn("saved record field of the wrong type kept fresh: " + key);
    result.game = std::move(lectura->game);
    Secretos guardados;
    guardados.contrasena = secrets_.get(kContrasenaKey);
    guardados.access_token = secrets_.get(kAccessTokenKey);
    ponerSecretos(result.game, guardados);
    result.origin = origin;
    result.secretsMoved = lectura->traiaSecretos;
    return true;
  };

  // Never overwrite progress we could not read: the damaged file is kept aside.
  auto moveAside = [&](const std::string& damaged) -> bool {
    std::string aside = damaged + ".bad" + std::to_string(now);
    if (files_.rename(damaged, aside, folder)) {
      log::warn("damaged saved record kept as " + aside);
      result.keptAside.push_back(aside);
      return true;
    }
    log::error("damaged saved record could not be moved aside; it is not written over");
    return false;
  };

  nlohmann::json file;
  auto main = readStored(stored, folder, file);
  if (main == TableRead::Ok && fromJson(file, RecordOrigin::Loaded)) {
    // A file from an older build still holds the secrets in the clear: move them out now.
    if (result.secretsMoved) result.saved = saveGame(result.game);
    return result;
  }
  bool mainDamaged = main != TableRead::Missing;

  nlohmann::json backup;
  const auto backupRead = readStored(backupName(stored), folder, backup);
  if (backupRead == TableRead::Ok && fromJson(backup, RecordOrigin::FromBackup)) {
    log::warn(mainDamaged ? "saved record damaged: the backup was loaded" : "saved record missing: the backup was loaded");
    if (mainDamaged && !moveAside(stored)) {
      // Could not move it aside: do not write over it.
      result.saved = false;
      return result;
    }
    // The next save writes the main file again; until then the backup stays as it is.
    result.saved = saveGame(result.game);
    return result;
  }

  if (mainDamaged) {
    if (moveAside(stored)) log::warn("saved record damaged and no backup: starting fresh");
    // The next saves would push the damaged backup out: it goes aside beside the main file.
    if (backupRead != TableRead::Missing) moveAside(backupName(stored));
    result.origin = RecordOrigin::FreshAfterBadFile;
  } else {
    result.origin = RecordOrigin::Fresh;
  }
  result.game = recordNuevo(now, systemLanguage);
  if (mainDamaged && files_.exists(stored, folder)) {
    // Could not move it aside: do not write over it.
    result.saved = false;
    return result;
  }
  result.saved = saveGame(result.game);
  if (!result.saved) log::error("the fresh record could not be saved; it is kept in memory");
  return result;
}

}  // namespace tovik::shell
