/*
 * Builds complete, valid requests for any described script, so that a test names only the values
 * it cares about. Each key is looked up in three layers: the caller's changes, then the values
 * particular to the script, then the common defaults. The values come out in the script's key
 * order, because the shared encoder matches them to keys by position, and `objetivo` turns them
 * into a path with its query. A key that no layer knows raises an error with its name, so a key
 * added to a description needs a value here or from the caller.
 */
#include "server/consultas.hpp"

#include <stdexcept>

#include "server/proceso_servidor.hpp"

namespace tovik::pruebas {
namespace {

// The table is a local static, built on the first call and constant afterwards, so it does not
// depend on the order in which static objects of other source files are set up.
const std::map<std::string, std::string>& comunes() {
  static const std::map<std::string, std::string> m = {
      {"usuario", CuentaApiPrueba::usuario},
      {"password", CuentaApiPrueba::password},
      {"idfb", "0"},
      {"idfacebook", "0"},
      {"fb", "0"},
      {"jugador", "jugadorprueba1"},
      {"clave", "clave1234"},
      {"tw", "0"},
      {"idtwitter", "0"},
      {"nombre", "Jugador Uno"},
      {"nacion", "Estados Unidos"},
      {"nivel", "12"},
      {"bombas", "3"},
      {"autos", "2"},
      {"ropa", "1"},
      {"negocios", "2"},
      {"listaautos", "0"},
      {"listaropa", "0"},
      {"listanegocios", "1,1,0,"},
      {"lacasa", "0"},
      {"riqueza", "1500"},
      {"coins", "350"},
      {"sustento", "40"},
      {"prestige", "0"},
      {"objetivos", "1,0,0,"},
      {"fondos", "1,0,0,0,0,0,"},
      {"latas", "1,0,0,0,0,0,"},
      {"ventajas", "2,0,1,0,0,0,0,0,"},
      {"probabilidadespecial", "40"},
      {"paquetemonedas", "0"},
      {"noads", "false"},
      {"paquete", "0"},
      {"social", "0,0,"},
      {"fondo", "1"},
      {"lata", "2"},
      {"sc", "2000000"},
      {"fortuna", "2000000"},
      {"record", "12,300,4,5,"},
      {"lujoslista", "0"},
      {"lujosm", "0"},
      {"lujosb", "0"},
      {"fecha", "0"},
      {"email", "jugador@correo.com"},
      {"boveda", "0"},
      {"ultimagratis", "0"},
      {"amigos", "100000000000002,"},
      {"valor", "1500"},
      {"am[0]", "jugadorprueba1"},
      {"mifortuna", "2000000"},
      {"nacionalidad", "United States"},
      {"recibio", "100000000000001"},
      {"accion", "pedir"},
      {"tipo", "papitas"},
      {"envia", "100000000000001"},
      {"ids", "100000000000002,"},
      {"forma", "enviar"},
  };
  return m;
}

// Keys whose meaning depends on the script.
std::map<std::string, std::string> propias(const api::Script& script) {
  // Scripts are told apart by address, so this works for the shared description objects
  // themselves; a copy of one would fall through to the common defaults. "id" has no common
  // default because it differs by script: "8" here, a player's name for kExiste.
  if (&script == &api::kActualizar) return {{"id", "8"}};
  if (&script == &api::kInscribir) return {{"id", "dispositivo-1"}};
  if (&script == &api::kExiste) return {{"id", "jugadorprueba1"}};
  if (&script == &api::kInscribirAmigos) return {{"jugador", "100000000000001"}};
  if (&script == &api::kInvitaciones) return {{"jugador", "100000000000002,"}};
  if (&script == &api::kEnviarRequests) return {{"jugador", "100000000000002,"}};
  if (&script == &api::kBorrarSolicitudes) return {{"ids", "100000000000001"}};
  if (&script == &api::kBorrarSolicitudesLista) return {{"ids", "1,2,"}};
  if (&script == &api::kDatosAmigosLista || &script == &api::kDatosAmigosTw) return {{"jugador", "123"}};
  if (&script == &api::kDatosAmigos) return {{"idfacebook", "100000000000001"}};
  if (&script == &api::kDesvinculaTw) return {{"idtwitter", "720000000000001"}};
  // The common "idfacebook" is "0"; these scripts get a nonzero id instead.
  if (&script == &api::kNivelesInsertar || &script == &api::kNivelesRanking || &script == &api::kDesvinculaFb ||
      &script == &api::kPosibleRequests || &script == &api::kRequestsRecibido) {
    return {{"idfacebook", "100000000000001"}};
  }
  return {};
}

}  // namespace

std::vector<std::string> valores(const api::Script& script, const Cambios& cambios) {
  auto especiales = propias(script);
  std::vector<std::string> v;
  for (const auto& clave : script.claves) {
    std::string nombre(clave.nombre);
    // The first layer that has the key wins: "nivel" is "12" by default, but a change to "7" gives
    // "7". A change for a key the script lacks is never looked up, so it is ignored without an
    // error, and a misspelt key goes unnoticed.
    if (auto it = cambios.find(nombre); it != cambios.end()) {
      v.push_back(it->second);
    } else if (auto it = especiales.find(nombre); it != especiales.end()) {
      v.push_back(it->second);
    } else if (auto it = comunes().find(nombre); it != comunes().end()) {
      v.push_back(it->second);
    } else {
      // Reached for a key with no value in any layer, for instance an "id" in a script that
      // `propias` does not list.
      throw std::logic_error("no test value for key " + nombre);
    }
  }
  return v;
}

std::string objetivo(const api::Script& script, const Cambios& cambios) {
  auto v = valores(script, cambios);
  std::string ruta = "/" + std::string(script.ruta);
  auto texto = api::consulta(script, v);
  // A script without keys has an empty query and gets the path alone, with no question mark. For
  // kNivelesRanking the query ends in "nivel=12&idfacebook=100000000000001", the first from the
  // common values and the second from the script's own.
  return texto->empty() ? ruta : ruta + "?" + *texto;
}

}  // namespace tovik::pruebas
