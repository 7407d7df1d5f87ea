#include "server/borrar_solicitudes.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "server/lectura.hpp"
#include "server/registro.hpp"
#include "server/respuestas.hpp"
#include "shell/data/api.hpp"

namespace tovik::servidor {
namespace {

// The notes enviarrequests.php writes and requestsrecibido.php closes.
constexpr const char* kEsquema = R"sql(
CREATE TABLE IF NOT EXISTS envios(
  id INTEGER PRIMARY KEY,
  accion TEXT NOT NULL,
  de TEXT NOT NULL,
  para TEXT NOT NULL,
  nombre TEXT NOT NULL,
  fecha INTEGER NOT NULL,
  cerrado INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS envios_abiertos ON envios(para, accion, de, cerrado, id);
)sql";

// The server user's alone, like the accounts' file.
std::string archivoPrivado(const std::filesystem::path& archivo) {
  int fd = ::open(archivo.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::fchmod(fd, 0600);
    ::close(fd);
  }
  for (const char* cola : {"-wal", "-shm"}) ::chmod((archivo.string() + cola).c_str(), 0600);
  return archivo.string();
}

}  // namespace

BorrarSolicitudes::BorrarSolicitudes(const Ajustes& ajustes)
    : ajustes_(ajustes),
      db_(archivoPrivado(ajustes.datos / kArchivo), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
          ajustes.esperaOcupadaMs) {
  db_.exec("PRAGMA journal_mode=WAL");
  db_.exec(kEsquema);
}

int BorrarSolicitudes::cerradasPara(const std::string& para) {
  std::lock_guard lock(cerrojo_);
  SQLite::Statement st(db_, "DELETE FROM envios WHERE para = ? AND cerrado <> 0");
  st.bind(1, para);
  return st.exec();
}

int BorrarSolicitudes::porIds(const std::vector<std::string>& ids) {
  std::lock_guard lock(cerrojo_);
  // One bound JSON array, whatever the count.
  SQLite::Statement st(db_, "DELETE FROM envios WHERE id IN (SELECT CAST(value AS INTEGER) FROM json_each(?))");
  st.bind(1, nlohmann::json(ids).dump());
  return st.exec();
}

void BorrarSolicitudes::montar(httplib::Server& servidor) {
  // One path, a form per method, so both are mounted here.
  const std::string ruta = "/" + std::string(api::kBorrarSolicitudes.ruta);
  servidor.Get(ruta, [this](const httplib::Request& req, httplib::Response& res) {
    auto consulta = leerConsulta(ajustes_, req, res, {&api::kBorrarSolicitudes});
    if (!consulta) return;
    const std::string& id = (*consulta)["ids"];
    if (!idSocialValido(id) || id == "0") return responderMalo(res, "ids");
    responderJson(res, {{"result", "true"}, {"borradas", cerradasPara(id)}});
  });
  servidor.Post(ruta, [this](const httplib::Request& req, httplib::Response& res) {
    auto consulta = leerConsulta(ajustes_, req, res, {&api::kBorrarSolicitudesLista});
    if (!consulta) return;
    auto ids = idsDe((*consulta)["ids"], kMaxIds);
    if (!ids) return responderMalo(res, "ids");
    responderJson(res, {{"result", "true"}, {"borradas", porIds(*ids)}});
  });
}

}  // namespace tovik::servidor
