#pragma once
// Fries between Facebook friends: the stand-in's app requests (what the request dialog
// sends and `me/apprequests` lists) and the game server's own bookkeeping of who sent
// or asked for fries and who took them (`enviarrequests.php`, `requestsrecibido.php`),
// with `posiblerequests.php`, the friends a player may ask. Kept in a file of its own
// beside the accounts' file, whose friend pairs and players it only reads.
#include <SQLiteCpp/SQLiteCpp.h>
#include <httplib.h>

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/ajustes.hpp"

namespace tovik::servidor {

struct PeticionApp {
  std::string id;  // "<number>_<recipient>", as Graph names a request to one user
  std::string de, para, mensaje;
  std::optional<std::string> datos;  // "enviapapas", "pidepapas"; none for an invitation
  long long creada = 0;
};

struct Posible {
  std::string idfacebook, nombre;
  bool puede = true;
};

class Solicitudes {
 public:
  static constexpr const char* kArchivo = "solicitudes.sqlite";
  // Recipients one request dialog takes at most (Facebook's own limit).
  static constexpr std::size_t kMaxDestinatarios = 50;
  // Ids one bookkeeping call takes at most.
  static constexpr std::size_t kMaxIds = 1000;
  // A friend asked for fries is not offered again for this long, unless he answered.
  static constexpr long long kEsperaPedirSegundos = 24 * 3600;

  explicit Solicitudes(const std::filesystem::path& carpeta, int esperaMs = 5000);

  // Stand-in: one request from `de` to each of `para` (already checked, no repeats).
  std::vector<PeticionApp> enviar(const std::string& de, const std::vector<std::string>& para,
                                  const std::string& mensaje, const std::optional<std::string>& datos);
  std::vector<PeticionApp> recibidas(const std::string& para);
  // False when `para` holds no request of that id.
  bool borrar(const std::string& id, const std::string& para);
  // Requests a fresh stand-in holds, so the card has fries to show before anyone sends.
  void sembrar(const std::string& para, const std::vector<std::string>& amigos);

  // Game server: fries sent ("enviar") or asked for ("pedir") by `de` to each of `para`.
  int anotar(const std::string& accion, const std::string& de, const std::vector<std::string>& para,
             const std::string& nombre);
  // `para` took the gifts of `de` ("enviar") or answered their asks ("pedir"): the
  // oldest open note from each is closed. The number closed.
  int recibido(const std::string& forma, const std::vector<std::string>& de, const std::string& para);
  // The player's registered friends who play (an account or a level score on the server),
  // each marked when he asked them within the wait and they have not answered.
  std::vector<Posible> posibles(const std::string& idfacebook);
  // deleterequests.php: the notes for `para` already closed, or the notes of these ids
  // whatever their state. The number deleted.
  int borrarCerradas(const std::string& para);
  int borrarNotas(const std::vector<std::string>& ids);

 private:
  std::filesystem::path juego_;  // the accounts' file, read only
  int esperaMs_;
  std::mutex cerrojo_;
  SQLite::Database db_;
};

// The three game-server scripts over the store.
class ScriptsSolicitudes {
 public:
  ScriptsSolicitudes(const Ajustes& ajustes, Solicitudes& solicitudes) : ajustes_(ajustes), solicitudes_(solicitudes) {}
  void montar(httplib::Server& servidor);

 private:
  const Ajustes& ajustes_;
  Solicitudes& solicitudes_;
};

// A comma list of ids ("1,2," or "1,2"), each digits only (not "0"), repeats dropped in
// their first place; nothing on any malformed id or past `maximo` distinct ids.
std::optional<std::vector<std::string>> listaIds(const std::string& texto, std::size_t maximo);

}  // namespace tovik::servidor
