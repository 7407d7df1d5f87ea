#pragma once
// deleterequests.php: the game server's notes of fries sent and asked for between
// Facebook friends (kept by `Solicitudes`) lose what the caller names. The menu's GET
// names the player's Facebook id: his notes already taken or answered go. The POST
// names stored note ids, as a comma list.
#include <httplib.h>

#include "server/ajustes.hpp"
#include "server/solicitudes.hpp"

namespace tovik::servidor {

class BorrarSolicitudes {
 public:
  // Note ids one deletion takes at most.
  static constexpr std::size_t kMaxIds = 1000;

  BorrarSolicitudes(const Ajustes& ajustes, Solicitudes& solicitudes) : ajustes_(ajustes), solicitudes_(solicitudes) {}
  void montar(httplib::Server& servidor);

 private:
  const Ajustes& ajustes_;
  Solicitudes& solicitudes_;
};

}  // namespace tovik::servidor
