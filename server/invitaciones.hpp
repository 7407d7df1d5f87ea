#pragma once
// The older Facebook invitation scripts: invitaciones.php records who invited whom,
// marcarinvitacion.php marks the invitations a Facebook id received as taken up once
// that friend opens a session in the game. Kept in a file of their own beside the
// accounts' ("invitaciones.sqlite"), one connection behind a lock.
#include <httplib.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "server/ajustes.hpp"

namespace tovik::servidor {

class Invitaciones {
 public:
  static constexpr const char* kArchivo = "invitaciones.sqlite";
  // Ids one invitation request takes at most (the popups pick at most 50).
  static constexpr std::size_t kMaxIds = 250;

  Invitaciones(const Ajustes& ajustes, int esperaMs);
  void montar(httplib::Server& servidor);

  // The new invitations among `recibidos` (an id invited twice by one sender counts once).
  int invitar(const std::string& envia, const std::string& nombre, const std::vector<std::string>& recibidos);
  // How many pending invitations to `recibio` became taken up.
  int marcar(const std::string& recibio);

 private:
  const Ajustes& ajustes_;
  std::mutex cerrojo_;
  SQLite::Database db_;
};

}  // namespace tovik::servidor
