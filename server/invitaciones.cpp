#include "server/invitaciones.hpp"

#include <sodium.h>
#include <sys/stat.h>

#include <chrono>

#include "server/registro.hpp"
#include "server/respuestas.hpp"
#include "shell/data/api.hpp"

namespace tovik::servidor {
namespace {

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

bool igual(const std::string& a, const std::string& b) {
  return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

// "1,2," -> {"1", "2"}; nothing unless every element is a Facebook id followed by ",".
std::optional<std::vector<std::string>> ids(const std::string& texto, std::size_t maximo) {
  std::vector<std::string> out;
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    const std::size_t coma = texto.find(',', inicio);
    if (coma == std::string::npos || out.size() == maximo) return std::nullopt;
    std::string id = texto.substr(inicio, coma - inicio);
    if (!idSocialValido(id) || id == "0") return std::nullopt;
    out.push_back(std::move(id));
    inicio = coma + 1;
  }
  return out;
}

std::string privado(const std::filesystem::path& archivo) {
  std::filesystem::create_directories(archivo.parent_path());
  { SQLite::Database crear(archivo.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE); }
  ::chmod(archivo.c_str(), 0600);
  return archivo.string();
}

}  // namespace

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
    nuevas += st.exec();
    st.reset();
  }
  transaccion.commit();
  return nuevas;
}

int Invitaciones::marcar(const std::string& recibio) {
  std::lock_guard lock(cerrojo_);
  SQLite::Statement st(db_, "UPDATE invitaciones SET aceptada = 1 WHERE recibio = ?1 AND aceptada = 0");
  st.bind(1, recibio);
  return st.exec();
}

void Invitaciones::montar(httplib::Server& servidor) {
  // Reads the query with the script's keys in order and checks the API account.
  auto leer = [this](const api::Script& script, const httplib::Request& req,
                     httplib::Response& res) -> std::optional<std::vector<std::string>> {
    auto valores = api::leer(script, consultaDe(req));
    if (!valores) {
      responderError(res, 400, "keys", "expected the keys of " + std::string(script.ruta) + " in their order");
      return std::nullopt;
    }
    const std::string& usuario = (*valores)[*script.posicion(api::kUsuarioApi)];
    const std::string& password = (*valores)[*script.posicion(api::kPasswordApi)];
    bool aceptada = false;
    for (const CuentaApi& cuenta : ajustes_.cuentasApi)
      aceptada = aceptada || (igual(usuario, cuenta.usuario) & igual(password, cuenta.password));
    if (!aceptada) {
      responderError(res, 403, "api account", "the API account (usuario, password) was refused");
      return std::nullopt;
    }
    return valores;
  };
  auto otro = [](const httplib::Request&, httplib::Response& res) {
    responderError(res, 405, "method", "this script answers POST");
  };
  const std::string rutaInvitar = "/" + std::string(api::kInvitaciones.ruta);
  const std::string rutaMarcar = "/" + std::string(api::kMarcarInvitacion.ruta);

  servidor.Post(rutaInvitar, [this, leer](const httplib::Request& req, httplib::Response& res) {
    const api::Script& s = api::kInvitaciones;
    auto v = leer(s, req, res);
    if (!v) return;
    const std::string& envia = (*v)[*s.posicion("envia")];
    const std::string& nombre = (*v)[*s.posicion("nombre")];
    if (!idSocialValido(envia) || envia == "0") return responderError(res, 400, "value", "malformed value of envia");
    if (!textoValido(nombre, kMaxNombre)) return responderError(res, 400, "value", "malformed value of nombre");
    auto recibidos = ids((*v)[*s.posicion("jugador")], kMaxIds);
    if (!recibidos) return responderError(res, 400, "value", "malformed value of jugador");
    const int nuevas = this->invitar(envia, nombre, *recibidos);
    responderJson(res, {{"result", "200"}, {"invitados", nuevas}});
  });
  servidor.Get(rutaInvitar, otro);

  servidor.Post(rutaMarcar, [this, leer](const httplib::Request& req, httplib::Response& res) {
    const api::Script& s = api::kMarcarInvitacion;
    auto v = leer(s, req, res);
    if (!v) return;
    const std::string& recibio = (*v)[*s.posicion("recibio")];
    if (!idSocialValido(recibio) || recibio == "0")
      return responderError(res, 400, "value", "malformed value of recibio");
    responderJson(res, {{"result", "200"}, {"marcadas", this->marcar(recibio)}});
  });
  servidor.Get(rutaMarcar, otro);
}

}  // namespace tovik::servidor
