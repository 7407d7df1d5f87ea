/*
 * Keeps one SQLite table of ranking rows and lets SQLite do the sorting. A board is built by
 * calling `nueva`, then `insertar` for each decoded reply, then `porFortuna`. While the database
 * is not open, the last two quietly do nothing and return no rows.
 */
#include "legacy/traeranking/tabla_ranking.hpp"

#include "engine/log.hpp"

namespace tovik::legacy {

bool TablaRanking::nueva(engine::Files& files) {
  // The database is closed before its file is removed, so the open below starts on a new, empty
  // file.
  db_.close();
  files.remove(archivo_);
  auto ruta = files.pathFor(archivo_);
  if (!ruta || !db_.open(*ruta)) {
    log::warn("ranking: " + archivo_ + " could not be made");
    return false;
  }
  return db_.exec("CREATE TABLE IF NOT EXISTS " + tabla_ + " (id INTEGER PRIMARY KEY autoincrement, nombre, " +
                  columnaId_ + ", fortuna INTEGER)");
}

void TablaRanking::insertar(const nlohmann::json& filas) {
  if (!filas.is_array() || !db_.isOpen()) return;
  auto t = db_.transaction();
  // Table and column names cannot be bound in SQL, so they are joined into the text; the row
  // values are bound.
  const std::string sql = "INSERT INTO " + tabla_ + " (nombre, " + columnaId_ + ", fortuna) VALUES (?1, ?2, ?3)";
  for (const auto& f : filas) {
    // `value` throws on a json that is not an object, so such an entry is skipped before it is
    // called.
    if (!f.is_object()) continue;
    db_.run(sql, {rankings::textoDe(f, "nombre"), rankings::textoDe(f, columnaId_.c_str()),
                  rankings::fortunaDe(f.value("fortuna", nlohmann::json())).value_or(0)});
  }
  t.commit();
}

std::vector<rankings::FilaFb> TablaRanking::porFortuna(std::size_t limite) {
  std::vector<rankings::FilaFb> out;
  if (!db_.isOpen()) return out;
  std::string sql = "SELECT nombre, " + columnaId_ + " AS ident, fortuna FROM " + tabla_ + " ORDER BY fortuna DESC";
  // A limit of 0 means every row.
  if (limite > 0) sql += " LIMIT " + std::to_string(limite);
  if (auto filas = db_.query(sql))
    for (const auto& f : *filas) out.push_back({f.text("nombre"), f.text("ident"), f.integer("fortuna")});
  return out;
}

}  // namespace tovik::legacy
