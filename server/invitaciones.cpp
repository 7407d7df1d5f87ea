/*
 * Keeps invitations between Facebook ids in an SQLite table and mounts the two scripts that write
 * to it. One handler checks sender, name and receivers and stores a row for each new pair; the
 * other marks the rows of one receiver as accepted. Both handlers answer with the number of rows
 * changed. One mutex covers each use of the single connection after the constructor.
 */
#include "server/invitaciones.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "server/lectura.hpp"
#include "server/registro.hpp"
#include "server/respuestas.hpp"
#include "shell/data/api.hpp"

namespace tovik::servidor {
namespace {

// The key on the pair is what makes a repeated invitation a conflict; the index serves `marcar`,
// which searches by receiver alone.
constexpr const char* kEsquema = R"(
CREATE TABLE IF NOT EXISTS invitaciones(
  envia TEXT NOT NULL,
  recibio TEXT NOT NULL,
  nombre TEXT NOT NULL,
  enviada INTEGER NOT NULL,
  aceptada INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(envia, recibio)
);
CREATE INDEX IF NOT EXISTS invitaciones_recibio ON invitaciones(recibio);
)";
constexpr std::size_t kMaxNombre = 200;

// Made 0600 before SQLite opens it: who invited whom is the server user's alone.
std::string privado(const std::filesystem::path& archivo) {
  std::filesystem::create_directories(archivo.parent_path());
  // The mode given to open counts only when the file is created, so fchmod also narrows one that
  // already exists.
  if (int fd = ::open(archivo.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); fd >= 0) {
    ::fchmod(fd, 0600);
    ::close(fd);
  }
  return archivo.string();
}

}  // namespace

// `privado` must run before the database opens: OPEN_READWRITE without OPEN_CREATE fails on a
// missing file, while an empty one is a valid empty database.
Invitaciones::Invitaciones(const Ajustes& ajustes, int esperaMs)
    : ajustes_(ajustes), db_(privado(ajustes.datos / kArchivo), SQLite::OPEN_READWRITE, esperaMs) {
  db_.exec(kEsquema);
}

int Invitaciones::invitar(const std::string& envia, const std::string& nombre,
                          const std::vector<std::string>& recibidos) {
  std::lock_guard lock(cerrojo_);
  const auto ahora = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  // All rows or none: an exception before the commit rolls the batch back.
  SQLite::Transaction transaccion(db_);
  SQLite::Statement st(db_,
                       "INSERT INTO invitaciones(envia, recibio, nombre, enviada) VALUES(?1, ?2, ?3, ?4) "
                       "ON CONFLICT(envia, recibio) DO NOTHING");
  int nuevas = 0;
  for (const auto& id : recibidos) {
    st.bind(1, envia);
    st.bind(2, id);
    st.bind(3, nombre);
    st.bind(4, static_cast<int64_t>(ahora));
    // exec gives 1 for a new row and 0 for a conflict. For ids 5, 7, 5 with 7 already stored the
    // sum is 1 + 0 + 0 = 1. An existing row keeps its first name and time.
    nuevas += st.exec();
    st.reset();
  }
  transaccion.commit();
  return nuevas;
}

int Invitaciones::marcar(const std::string& recibio) {
  std::lock_guard lock(cerrojo_);
  // Rows already accepted are left out, so a second call for the same id returns 0.
  SQLite::Statement st(db_, "UPDATE invitaciones SET aceptada = 1 WHERE recibio = ?1 AND aceptada = 0");
  st.bind(1, recibio);
  return st.exec();
}

void Invitaciones::montar(httplib::Server& servidor) {
  montarScript(servidor, api::kInvitaciones, [this](const httplib::Request& req, httplib::Response& res) {
    auto c = leerConsulta(ajustes_, req, res, {&api::kInvitaciones});
    if (!c) return;
    const std::string& envia = (*c)["envia"];
    if (!idSocialValido(envia) || envia == "0") return responderMalo(res, "envia");
    if (!textoValido((*c)["nombre"], kMaxNombre)) return responderMalo(res, "nombre");
    auto recibidos = idsDe((*c)["jugador"], kMaxIds);
    // A single "0" refuses the whole list, before anything is stored.
    if (!recibidos || std::find(recibidos->begin(), recibidos->end(), "0") != recibidos->end())
      return responderMalo(res, "jugador");
    const int nuevas = invitar(envia, (*c)["nombre"], *recibidos);
    responderJson(res, {{"result", "200"}, {"invitados", nuevas}});
  });
  montarScript(servidor, api::kMarcarInvitacion, [this](const httplib::Request& req, httplib::Response& res) {
    auto c = leerConsulta(ajustes_, req, res, {&api::kMarcarInvitacion});
    if (!c) return;
    const std::string& recibio = (*c)["recibio"];
    if (!idSocialValido(recibio) || recibio == "0") return responderMalo(res, "recibio");
    responderJson(res, {{"result", "200"}, {"marcadas", marcar(recibio)}});
  });
}

}  // namespace tovik::servidor
