/*
 * Turns a Facebook requests reply into rows for the fries dialog, then sorts the chosen rows into
 * gifts and asks. leerSolicitudes checks ids before a row is listed, and alPulsarListo copies them
 * on without another check, so rows should come from there.
 */
#include "flow/rules/papas.hpp"

#include <algorithm>

namespace tovik::flow::papas {
namespace {

// Compares against '0'..'9' directly, which leaves locale and signed characters out of it; empty
// text fails.
bool digitos(std::string_view t, std::size_t maximo) {
  return !t.empty() && t.size() <= maximo && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A missing or non-string member gives empty text instead of an exception, so a numeric id is
// later refused as empty.
std::string texto(const nlohmann::json& objeto, const char* clave) {
  auto it = objeto.find(clave);
  return it != objeto.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

bool idSolicitudValido(std::string_view id) {
  // Splits at the first "_": "12_34" passes, while "12_" and "1_2_3" fail on the second part.
  const auto raya = id.find('_');
  if (raya == std::string_view::npos) return digitos(id, 32);
  return digitos(id.substr(0, raya), 32) && digitos(id.substr(raya + 1), 32);
}

Solicitudes leerSolicitudes(const nlohmann::json& respuesta) {
  Solicitudes s;
  if (!respuesta.is_object()) return s;
  auto data = respuesta.find("data");
  if (data == respuesta.end() || !data->is_array()) return s;
  for (const auto& e : *data) {
    if (!e.is_object() || !e.contains("data")) continue;
    // Counted before the sender is checked, so `pendientes` can exceed the number of rows.
    ++s.pendientes;
    auto de = e.find("from");
    if (de == e.end() || !de->is_object()) continue;
    Solicitud fila{texto(e, "id"), texto(*de, "id"), texto(*de, "name"), texto(e, "data")};
    if (!idSolicitudValido(fila.id) || !digitos(fila.deId, 32) || fila.deId == "0") continue;
    s.filas.push_back(std::move(fila));
  }
  return s;
}

Listo alPulsarListo(const std::vector<Solicitud>& filas, const std::vector<bool>& elegidos) {
  Listo l;
  // The two vectors match by index; the shorter one ends the loop.
  for (std::size_t i = 0; i < filas.size() && i < elegidos.size(); ++i) {
    if (!elegidos[i]) continue;
    const Solicitud& f = filas[i];
    if (f.regalo()) {
      // Sender and request id are pushed together, so both lists stay aligned; a sender with two
      // chosen gifts appears twice.
      l.regalos.push_back(f.deId);
      l.borrarRegalos.push_back(f.id);
    } else if (f.datos == "pidepapas") {
      l.pedidores.push_back(f.deId);
      l.borrarPedidos.push_back(f.id);
    }
  }
  return l;
}

// The last id keeps its comma: 12 and 34 give "12,34,", and an empty list gives empty text.
std::string listaComas(const std::vector<std::string>& ids) {
  std::string t;
  for (const auto& id : ids) t += id + ",";
  return t;
}

}  // namespace tovik::flow::papas
