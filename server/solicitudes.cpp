/*
 * Keeps app requests and fries notes in one SQLite file and mounts the scripts that work on the
 * notes. A request stays listed for its recipient until deleted; a note starts open, is closed
 * when its recipient takes or answers it, and can then be cleared away. The handlers check the
 * query first, and anotar, recibido and posibles take their ids as given. After construction, db_
 * is used with cerrojo_ held.
 */
#include "server/solicitudes.hpp"

#include <algorithm>
#include <ctime>

#include "server/almacen.hpp"
#include "server/lectura.hpp"
#include "server/registro.hpp"
#include "server/respuestas.hpp"
#include "shell/data/api.hpp"

namespace tovik::servidor {
namespace {

// SQLite assigns numero and id on insert, above the highest one present, so ascending order is
// insertion order. cerrado 0 marks an open note. The envios index puts the columns recibido
// compares before id, so the oldest open note is found without sorting.
constexpr const char* kEsquema = R"sql(
CREATE TABLE IF NOT EXISTS peticiones(
  numero INTEGER PRIMARY KEY,
  de TEXT NOT NULL,
  para TEXT NOT NULL,
  mensaje TEXT NOT NULL,
  datos TEXT,
  creada INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS peticiones_para ON peticiones(para, numero);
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

long long ahora() { return static_cast<long long>(std::time(nullptr)); }

// Expects the column order of the SELECT in recibidas. The id is built, not stored: row 12 for
// recipient 34 reads "12_34", the form borrar takes apart again.
PeticionApp leerPeticion(SQLite::Statement& st) {
  PeticionApp p;
  p.para = st.getColumn(2).getString();
  p.id = std::to_string(st.getColumn(0).getInt64()) + "_" + p.para;
  p.de = st.getColumn(1).getString();
  p.mensaje = st.getColumn(3).getString();
  if (!st.getColumn(4).isNull()) p.datos = st.getColumn(4).getString();
  p.creada = st.getColumn(5).getInt64();
  return p;
}

}  // namespace

// The loop ends when the next start reaches the end of the text, so one trailing comma is
// accepted: "5,7,5," gives 5 and 7, while ",5" and "5,,7" fail on the empty piece. An empty text
// gives an empty list, not a failure.
std::optional<std::vector<std::string>> listaIds(const std::string& texto, std::size_t maximo) {
  std::vector<std::string> ids;
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    std::size_t coma = texto.find(',', inicio);
    std::string id = texto.substr(inicio, coma == std::string::npos ? std::string::npos : coma - inicio);
    if (id.empty() || id == "0" || !idSocialValido(id)) return std::nullopt;
    // Repeats are dropped before the limit is tested: with maximo 2, "5,7,5" passes and "5,7,9"
    // fails.
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
      if (ids.size() == maximo) return std::nullopt;
      ids.push_back(std::move(id));
    }
    if (coma == std::string::npos) break;
    inicio = coma + 1;
  }
  return ids;
}

Solicitudes::Solicitudes(const std::filesystem::path& carpeta, int esperaMs)
    : juego_(carpeta / "tovik.sqlite"),
      esperaMs_(esperaMs),
      db_(archivoPrivado(carpeta / kArchivo), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, esperaMs) {
  db_.exec("PRAGMA journal_mode=WAL");
  db_.exec(kEsquema);
}

std::vector<PeticionApp> Solicitudes::enviar(const std::string& de, const std::vector<std::string>& para,
                                             const std::string& mensaje, const std::optional<std::string>& datos) {
  std::lock_guard lock(cerrojo_);
  // An exception before the commit rolls everything back, so either all recipients get their
  // request or none does.
  SQLite::Transaction transaccion(db_);
  SQLite::Statement st(db_, "INSERT INTO peticiones(de, para, mensaje, datos, creada) VALUES(?, ?, ?, ?, ?)");
  std::vector<PeticionApp> hechas;
  for (const std::string& destino : para) {
    st.reset();
    st.bind(1, de);
    st.bind(2, destino);
    st.bind(3, mensaje);
    if (datos) {
      st.bind(4, *datos);
    } else {
      st.bind(4);
    }
    st.bind(5, static_cast<int64_t>(ahora()));
    st.exec();
    // The rowid just inserted is numero, so this id equals the one recibidas builds later. The
    // lock keeps another thread's insert on this connection from slipping in between.
    hechas.push_back({std::to_string(db_.getLastInsertRowid()) + "_" + destino, de, destino, mensaje, datos, ahora()});
  }
  transaccion.commit();
  return hechas;
}

std::vector<PeticionApp> Solicitudes::recibidas(const std::string& para) {
  std::lock_guard lock(cerrojo_);
  SQLite::Statement st(db_,
                       "SELECT numero, de, para, mensaje, datos, creada FROM peticiones WHERE para = ? ORDER BY numero");
  st.bind(1, para);
  std::vector<PeticionApp> filas;
  while (st.executeStep()) filas.push_back(leerPeticion(st));
  return filas;
}

bool Solicitudes::borrar(const std::string& id, const std::string& para) {
  // "<number>_<recipient>", or the bare number the dialog's redirect names.
  const auto raya = id.find('_');
  const std::string numero = id.substr(0, raya);
  // Eighteen digits always fit a signed 64-bit number, so stoll below cannot overflow.
  if (numero.empty() || numero.size() > 18 || !std::all_of(numero.begin(), numero.end(), ::isdigit)) return false;
  // For para "34", both "12_34" and "12" go on to the delete and "12_35" does not. The delete
  // matches para too, so a bare number cannot remove another user's request.
  if (raya != std::string::npos && id.substr(raya + 1) != para) return false;
  std::lock_guard lock(cerrojo_);
  SQLite::Statement st(db_, "DELETE FROM peticiones WHERE numero = ? AND para = ?");
  st.bind(1, static_cast<int64_t>(std::stoll(numero)));
  st.bind(2, para);
  return st.exec() > 0;
}

void Solicitudes::sembrar(const std::string& para, const std::vector<std::string>& amigos) {
  {
    // The lock must end with this block: enviar takes the same non-recursive mutex and would
    // deadlock. A single stored request, whoever it is for, is enough to skip the seeding.
    std::lock_guard lock(cerrojo_);
    SQLite::Statement hay(db_, "SELECT 1 FROM peticiones LIMIT 1");
    if (hay.executeStep()) return;
  }
  // A gift, an ask and an invitation, one from each of the first three friends.
  static const std::optional<std::string> kDatos[] = {"enviapapas", "pidepapas", std::nullopt};
  static const char* const kMensajes[] = {"Aqui Te mando tus papitas fritas", "Tengo Hambre!!!", "Juega Tovik!"};
  for (std::size_t i = 0; i < amigos.size() && i < std::size(kDatos); ++i) {
    enviar(amigos[i], {para}, kMensajes[i], kDatos[i]);
  }
}

// Adds a new open note per recipient even when an earlier one is still open, so notes can pile up
// and recibido closes them one by one.
int Solicitudes::anotar(const std::string& accion, const std::string& de, const std::vector<std::string>& para,
                        const std::string& nombre) {
  std::lock_guard lock(cerrojo_);
  SQLite::Transaction transaccion(db_);
  SQLite::Statement st(db_, "INSERT INTO envios(accion, de, para, nombre, fecha) VALUES(?, ?, ?, ?, ?)");
  for (const std::string& destino : para) {
    st.reset();
    st.bind(1, accion);
    st.bind(2, de);
    st.bind(3, destino);
    st.bind(4, nombre);
    st.bind(5, static_cast<int64_t>(ahora()));
    st.exec();
  }
  transaccion.commit();
  return int(para.size());
}

// Each entry of `de` closes at most one note. If 34 holds open gifts 3 and 8 from 12, one call
// closes 3, the next closes 8 and a third counts 0. A sender named twice would close two, which
// the script avoids by passing a list from listaIds.
int Solicitudes::recibido(const std::string& forma, const std::vector<std::string>& de, const std::string& para) {
  std::lock_guard lock(cerrojo_);
  SQLite::Transaction transaccion(db_);
  SQLite::Statement st(db_,
                       "UPDATE envios SET cerrado = 1 WHERE id = (SELECT id FROM envios WHERE para = ?1 AND "
                       "accion = ?2 AND de = ?3 AND cerrado = 0 ORDER BY id LIMIT 1)");
  int cerrados = 0;
  for (const std::string& quien : de) {
    st.reset();
    st.bind(1, para);
    st.bind(2, forma);
    st.bind(3, quien);
    cerrados += st.exec();
  }
  transaccion.commit();
  return cerrados;
}

int Solicitudes::borrarCerradas(const std::string& para) {
  std::lock_guard lock(cerrojo_);
  SQLite::Statement st(db_, "DELETE FROM envios WHERE para = ? AND cerrado <> 0");
  st.bind(1, para);
  return st.exec();
}

int Solicitudes::borrarNotas(const std::vector<std::string>& ids) {
  std::lock_guard lock(cerrojo_);
  // One bound JSON array, whatever the count.
  SQLite::Statement st(db_, "DELETE FROM envios WHERE id IN (SELECT CAST(value AS INTEGER) FROM json_each(?))");
  // The ids travel as text, such as ["3","8"], and the query casts them. An empty list becomes []
  // and deletes nothing.
  st.bind(1, nlohmann::json(ids).dump());
  return st.exec();
}

// Two passes: friends and names from the accounts' file, then the player's own asks from db_. The
// lock covers just the second, so reading the accounts does not hold up the other methods.
std::vector<Posible> Solicitudes::posibles(const std::string& idfacebook) {
  std::vector<Posible> filas;
  // A read-only open does not create the file and would throw, so without one the answer is an
  // empty list.
  if (!std::filesystem::exists(juego_)) return filas;
  // Friend pairs are stored both ways; a friend's name is his account's, else the one
  // his latest level score carries.
  SQLite::Database juego(juego_.string(), SQLite::OPEN_READONLY, esperaMs_);
  SQLite::Statement st(juego,
                       "SELECT a.amigo, coalesce("
                       "(SELECT json_extract(c.registro, '$.nombre') FROM cuentas c WHERE c.idfacebook = a.amigo "
                       "ORDER BY c.usuario LIMIT 1), "
                       "(SELECT n.nombre FROM niveles n WHERE n.idfacebook = a.amigo ORDER BY n.nivel DESC LIMIT 1)) "
                       "FROM amigos a WHERE a.jugador = ?1 AND a.amigo <> ?1 ORDER BY a.amigo");
  st.bind(1, idfacebook);
  while (st.executeStep()) {
    if (st.getColumn(1).isNull()) continue;
    filas.push_back({st.getColumn(0).getString(), st.getColumn(1).getString(), true});
  }
  std::lock_guard lock(cerrojo_);
  SQLite::Statement pedido(db_,
                           "SELECT 1 FROM envios WHERE para = ?1 AND de = ?2 AND accion = 'pedir' AND cerrado = 0 "
                           "AND fecha > ?3 LIMIT 1");
  for (Posible& p : filas) {
    pedido.reset();
    pedido.bind(1, p.idfacebook);
    pedido.bind(2, idfacebook);
    // The comparison is strict: an ask noted at 1000 blocks the friend until the clock reaches
    // 87400. The friend is para in that note, so his own recibido with "pedir" can close it
    // sooner.
    pedido.bind(3, static_cast<int64_t>(ahora() - kEsperaPedirSegundos));
    p.puede = !pedido.executeStep();
  }
  return filas;
}

// The handlers run after montar has returned, so they copy idPropio, and this object must outlive
// their use by the server.
void ScriptsSolicitudes::montar(httplib::Server& servidor) {
  auto idPropio = [](const std::string& id) { return id != "0" && !id.empty() && idSocialValido(id); };

  montarScript(servidor, api::kPosibleRequests, [this, idPropio](const httplib::Request& req, httplib::Response& res) {
    auto c = leerConsulta(ajustes_, req, res, {&api::kPosibleRequests});
    if (!c) return;
    const std::string& idfacebook = (*c)["idfacebook"];
    if (!idPropio(idfacebook)) return responderMalo(res, "idfacebook");
    if ((*c)["accion"] != "pedir") return responderMalo(res, "accion");
    if ((*c)["tipo"] != "papitas") return responderMalo(res, "tipo");
    nlohmann::json filas = nlohmann::json::array();
    for (const Posible& p : solicitudes_.posibles(idfacebook)) {
      filas.push_back({{"idfacebook", p.idfacebook}, {"nombre", p.nombre}, {"puede", p.puede ? "si" : "no"}});
    }
    responderJson(res, filas);
  });

  montarScript(servidor, api::kEnviarRequests, [this, idPropio](const httplib::Request& req, httplib::Response& res) {
    auto c = leerConsulta(ajustes_, req, res, {&api::kEnviarRequests});
    if (!c) return;
    const std::string& accion = (*c)["accion"];
    if (accion != "enviar" && accion != "pedir") return responderMalo(res, "accion");
    if ((*c)["tipo"] != "papitas") return responderMalo(res, "tipo");
    auto jugadores = listaIds((*c)["jugador"], Solicitudes::kMaxIds);
    // An empty text passes listaIds, so it has to be refused here. Repeats are already gone:
    // "5,5,7" answers anotados 2.
    if (!jugadores || jugadores->empty()) return responderMalo(res, "jugador");
    const std::string& nombre = (*c)["nombre"];
    if (!textoValido(nombre, 100)) return responderMalo(res, "nombre");
    const std::string& envia = (*c)["envia"];
    if (!idPropio(envia)) return responderMalo(res, "envia");
    const int n = solicitudes_.anotar(accion, envia, *jugadores, nombre);
    responderJson(res, {{"result", "true"}, {"anotados", n}});
  });

  montarScript(servidor, api::kRequestsRecibido, [this, idPropio](const httplib::Request& req, httplib::Response& res) {
    auto c = leerConsulta(ajustes_, req, res, {&api::kRequestsRecibido});
    if (!c) return;
    // An empty list is a Done with nothing taken: answered, nothing closed.
    auto ids = listaIds((*c)["ids"], Solicitudes::kMaxIds);
    if (!ids) return responderMalo(res, "ids");
    if ((*c)["tipo"] != "papitas") return responderMalo(res, "tipo");
    const std::string& forma = (*c)["forma"];
    if (forma != "enviar" && forma != "pedir") return responderMalo(res, "forma");
    const std::string& idfacebook = (*c)["idfacebook"];
    if (!idPropio(idfacebook)) return responderMalo(res, "idfacebook");
    // Here the caller is the notes' recipient and ids are their senders, the reverse of
    // enviarrequests. forma is matched against the accion stored by anotar, hence the same two
    // words.
    const int n = solicitudes_.recibido(forma, *ids, idfacebook);
    responderJson(res, {{"result", "true"}, {"cerrados", n}});
  });
}

}  // namespace tovik::servidor
