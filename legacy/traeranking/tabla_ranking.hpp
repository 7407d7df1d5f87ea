#pragma once
// The SQLite file an older ranking sorts friends' rows in ("twitter.sqlite" with table
// `tw`, "facebook.sqlite" with `fb`): deleted and made again before each board, rows
// from the server's replies with bound values, read back richest first.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/db/database.hpp"
#include "engine/files/files.hpp"
#include "legacy/rules/rankings.hpp"

namespace tovik::legacy {

class TablaRanking {
 public:
  // `archivo` in the documents folder; `tabla` and `columnaId` are fixed names of ours.
  TablaRanking(std::string archivo, std::string tabla, std::string columnaId)
      : archivo_(std::move(archivo)), tabla_(std::move(tabla)), columnaId_(std::move(columnaId)) {}

  // Deletes the file and makes the table again, empty.
  bool nueva(engine::Files& files);
  // Each row (`nombre`, the id column, `fortuna`) of a decoded reply; a fortune that is
  // not a number is stored as 0.
  void insertar(const nlohmann::json& filas);
  std::vector<rankings::FilaFb> porFortuna(std::size_t limite = 0);

 private:
  std::string archivo_, tabla_, columnaId_;
  engine::SqlDatabase db_;
};

}  // namespace tovik::legacy
