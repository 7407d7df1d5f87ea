/*
 * Two handlers share one path: the GET takes one player id and deletes notes for it, the POST
 * takes a list of note ids. Each answers a bad request itself and otherwise returns what
 * `solicitudes_` reports under "borradas".
 */
#include "server/borrar_solicitudes.hpp"

#include <nlohmann/json.hpp>

#include "server/lectura.hpp"
#include "server/registro.hpp"
#include "server/respuestas.hpp"
#include "shell/data/api.hpp"

namespace tovik::servidor {

void BorrarSolicitudes::montar(httplib::Server& servidor) {
  // One path, a form per method, so both are mounted here.
  const std::string ruta = "/" + std::string(api::kBorrarSolicitudes.ruta);
  servidor.Get(ruta, [this](const httplib::Request& req, httplib::Response& res) {
    auto consulta = leerConsulta(ajustes_, req, res, {&api::kBorrarSolicitudes});
    if (!consulta) return;
    const std::string& id = (*consulta)["ids"];
    if (!idSocialValido(id) || id == "0") return responderMalo(res, "ids");
    responderJson(res, {{"result", "true"}, {"borradas", solicitudes_.borrarCerradas(id)}});
  });
  servidor.Post(ruta, [this](const httplib::Request& req, httplib::Response& res) {
    auto consulta = leerConsulta(ajustes_, req, res, {&api::kBorrarSolicitudesLista});
    if (!consulta) return;
    // Each id needs its comma, the last one too: "12,15," is two ids, "12,15" is refused. So is a
    // list over kMaxIds, as a whole.
    auto ids = idsDe((*consulta)["ids"], kMaxIds);
    if (!ids) return responderMalo(res, "ids");
    responderJson(res, {{"result", "true"}, {"borradas", solicitudes_.borrarNotas(*ids)}});
  });
}

}  // namespace tovik::servidor
