#include "server/sociales.hpp"

#include <string>
#include <vector>

#include "server/lectura.hpp"
#include "server/registro.hpp"
#include "server/respuestas.hpp"
#include "shell/data/api.hpp"
#include "shell/data/game.hpp"

namespace tovik::servidor {
namespace {

// The Twitter board finds accounts by the id in their record.
constexpr const char* kEsquema = R"sql(
CREATE INDEX IF NOT EXISTS cuentas_idtwitter ON cuentas(json_extract(registro, '$.idtwitter'));
)sql";

// The columns of a ranking row, the same for both boards.
constexpr const char* kColumnas =
    "SELECT usuario, fortuna, idfacebook, json_extract(registro, '$.idtwitter'), registro FROM cuentas ";

nlohmann::json filaDe(SQLite::Statement& st) {
  const std::string usuario = st.getColumn(0).getString();
  nlohmann::json registro = nlohmann::json::parse(st.getColumn(4).getString(), nullptr, false);
  if (!registro.is_object()) registro = nlohmann::json::object();
  auto campo = [&](const char* clave, nlohmann::json porDefecto) {
    auto it = registro.find(clave);
    return it != registro.end() && !it->is_null() ? *it : porDefecto;
  };
  nlohmann::json nombre = campo("nombre", "");
  if (!nombre.is_string() || nombre.get<std::string>().empty()) nombre = usuario;
  const auto idtwitter = st.getColumn(3);
  return {{"nombre", nombre},
          {"idfacebook", st.getColumn(2).getString()},
          {"idtwitter", idtwitter.isNull() ? "0" : idtwitter.getString()},
          {"fortuna", st.getColumn(1).getInt64()},
          {"nivel", campo("nivel", 0)},
          {"lujosB", campo("lujosb", 0)},
          {"lujosM", campo("lujosm", 0)},
          {"lacasa", campo("lacasa", 0)},
          {"coins", campo("coins", 0)},
          {"negocios", campo("negocios", 0)},
          {"record", campo("record", "0")}};
}

// The ids of a ranking id list as a JSON array for json_each; nothing when one is not an id.
std::optional<std::string> idsDeLista(const std::vector<api::EntradaRanking>& entradas) {
  nlohmann::json ids = nlohmann::json::array();
  for (const api::EntradaRanking& e : entradas) {
    if (!idSocialValido(e.id)) return std::nullopt;
    if (e.id != "0") ids.push_back(e.id);
  }
  return ids.dump();
}

}  // namespace

ScriptsSociales::ScriptsSociales(const Ajustes& ajustes, Almacen& almacen) : ajustes_(ajustes), almacen_(almacen) {
  almacen_.conEscritor([](SQLite::Database& db) { db.exec(kEsquema); });
}

void ScriptsSociales::montar(httplib::Server& servidor) {
  // Rows of the accounts whose id (Facebook or Twitter) is in a JSON array, richest first.
  auto filas = [this](const std::string& sql, const std::function<void(SQLite::Statement&)>& enlazar) {
    nlohmann::json respuesta = nlohmann::json::array();
    almacen_.conLector([&](SQLite::Database& db) {
      SQLite::Statement st(db, std::string(kColumnas) + sql);
      enlazar(st);
      while (st.executeStep()) respuesta.push_back(filaDe(st));
    });
    return respuesta;
  };
  // A script's own keys followed by a ranking id list, API account checked; nothing when
  // the query is not of that form, no values when the account was refused (answered).
  auto conLista = [this](const api::Script& script, const httplib::Request& req,
                         httplib::Response& res) -> std::optional<api::ConsultaConLista> {
    auto leida = api::leerConLista(script, consultaDe(req), kMaxLista);
    if (!leida) return std::nullopt;
    if (!cuentaAceptada(ajustes_, Consulta(script, leida->valores), res)) {
      leida->valores.clear();  // answered already
    }
    return leida;
  };

  // The player's Facebook friends with an account and the player himself, richest first;
  // or, asked with a ranking id list, the accounts of those ids.
  montarScript(servidor, api::kDatosAmigos, [this, filas, conLista](const httplib::Request& req,
                                                                    httplib::Response& res) {
    if (auto lista = conLista(api::kDatosAmigosLista, req, res)) {
      if (lista->valores.empty()) return;
      auto ids = idsDeLista(lista->entradas);
      if (!ids) return responderMalo(res, "am");
      return responderJson(res, filas("WHERE idfacebook IN (SELECT value FROM json_each(?1)) "
                                      "ORDER BY fortuna DESC, usuario",
                                      [&](SQLite::Statement& st) { st.bind(1, *ids); }));
    }
    auto consulta = leerConsulta(ajustes_, req, res, {&api::kDatosAmigos});
    if (!consulta) return;
    const std::string& id = (*consulta)["idfacebook"];
    if (!idSocialValido(id)) return responderMalo(res, "idfacebook");
    if (id == "0") return responderJson(res, nlohmann::json::array());
    responderJson(res, filas("WHERE idfacebook IN (SELECT amigo FROM amigos WHERE jugador = ?1 UNION SELECT ?1) "
                             "ORDER BY fortuna DESC, usuario LIMIT ?2",
                             [&](SQLite::Statement& st) {
                               st.bind(1, id);
                               st.bind(2, kFilasFacebook);
                             }));
  });

  // Every account whose Twitter id the list names (the asker's own among them).
  montarScript(servidor, api::kDatosAmigosTw, [filas, conLista](const httplib::Request& req, httplib::Response& res) {
    auto lista = conLista(api::kDatosAmigosTw, req, res);
    if (!lista) return responderError(res, 400, "keys", "expected usuario,password,jugador then am[n] entries");
    if (lista->valores.empty()) return;
    auto ids = idsDeLista(lista->entradas);
    if (!ids) return responderMalo(res, "am");
    responderJson(res, filas("WHERE json_extract(registro, '$.idtwitter') IN (SELECT value FROM json_each(?1)) "
                             "ORDER BY fortuna DESC, usuario",
                             [&](SQLite::Statement& st) { st.bind(1, *ids); }));
  });

  // Binds the Twitter id to this account and clears it from every other.
  montarScript(servidor, api::kDesvinculaTw, [this](const httplib::Request& req, httplib::Response& res) {
    auto consulta = leerConsulta(ajustes_, req, res, {&api::kDesvinculaTw});
    if (!consulta) return;
    const std::string& idtwitter = (*consulta)["idtwitter"];
    const std::string& jugador = (*consulta)["jugador"];
    if (!idSocialValido(idtwitter) || idtwitter == "0") return responderMalo(res, "idtwitter");
    if (!esInvitado(jugador) && !nombreCuentaValido(jugador)) return responderMalo(res, "jugador");
    int quitadas = 0;
    if (!esInvitado(jugador)) {
      almacen_.conEscritor([&](SQLite::Database& db) {
        SQLite::Statement poner(db, "UPDATE cuentas SET registro = json_set(registro, '$.idtwitter', ?1) "
                                    "WHERE usuario = ?2");
        poner.bind(1, idtwitter);
        poner.bind(2, jugador);
        if (poner.exec() == 0) return;
        SQLite::Statement quitar(db, "UPDATE cuentas SET registro = json_set(registro, '$.idtwitter', '0') "
                                     "WHERE json_extract(registro, '$.idtwitter') = ?1 AND usuario <> ?2");
        quitar.bind(1, idtwitter);
        quitar.bind(2, jugador);
        quitadas = quitar.exec();
      });
    }
    responderJson(res, {{"result", quitadas > 0 ? "200" : "403"}});
  });
}

}  // namespace tovik::servidor
