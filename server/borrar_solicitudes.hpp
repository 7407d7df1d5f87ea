#pragma once
// deleterequests.php: the game server's notes of fries sent and asked for between
// Facebook friends (table `envios` of "solicitudes.sqlite", beside the accounts' file)
// lose what the caller names. The menu's GET names the player's Facebook id: his notes
// already taken or answered go. The POST names stored note ids, as a comma list.
#include <SQLiteCpp/SQLiteCpp.h>
#include <httplib.h>

#include <mutex>

#include "server/ajustes.hpp"

namespace tovik::servidor {

class BorrarSolicitudes {
 public:
  static constexpr const char* kArchivo = "solicitudes.sqlite";
  // Note ids one deletion takes at most.
  static constexpr std::size_t kMaxIds = 1000;

  explicit BorrarSolicitudes(const Ajustes& ajustes);
  void montar(httplib::Server& servidor);

  // The notes for `para` that are closed; the number deleted.
  int cerradasPara(const std::string& para);
  int porIds(const std::vector<std::string>& ids);

 private:
  const Ajustes& ajustes_;
  std::mutex cerrojo_;
  SQLite::Database db_;
};

}  // namespace tovik::servidor
