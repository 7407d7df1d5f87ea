/*
 * Sorts gift and ask requests into rows and turns the marked rows into what Done has to send,
 * credit or delete. There are two separate paths: filas reads a Graph reply and its rows go to
 * alPulsarListo with a parallel list of marks, while guardadas reads saved rows and Marcadas
 * gathers them one at a time. Either way the recipients form a comma-ended text, the form
 * dialogoEnvio takes as its "to" value.
 */
#include "legacy/rules/peticiones.hpp"

#include <algorithm>

namespace tovik::legacy::peticiones {
namespace {

// Gives "" for a missing key or another type, so callers need just one emptiness test.
std::string texto(const nlohmann::json& objeto, const char* clave) {
  if (!objeto.is_object() || !objeto.contains(clave)) return {};
  const auto& v = objeto[clave];
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.get<std::int64_t>());
  return {};
}

}  // namespace

std::vector<Entrada> filas(const nlohmann::json& respuesta, std::string_view idfacebook) {
  std::vector<Entrada> out;
  if (!respuesta.is_object() || !respuesta.contains("data") || !respuesta["data"].is_array()) return out;
  for (const auto& peticion : respuesta["data"]) {
    if (out.size() == kMaxFilas) break;
    if (!peticion.is_object() || !peticion.contains("from") || !peticion["from"].is_object()) continue;
    const std::string dato = texto(peticion, "data");
    const std::string de = texto(peticion["from"], "id");
    // The sender's id is compared as text, which is why texto turns numeric ids into digits first.
    if (dato.empty() || de.empty() || de == idfacebook) continue;
    Entrada e{dato == "comida", texto(peticion["from"], "name"), de, texto(peticion, "id")};
    if (dato != "comida" && dato != "regalo") continue;
    // Just asks are merged by sender, and the first one wins; a gift from the same friend doesn't
    // block an ask.
    if (e.pide && std::any_of(out.begin(), out.end(), [&](const Entrada& o) { return o.pide && o.id == de; })) continue;
    out.push_back(std::move(e));
  }
  return out;
}

std::optional<std::vector<Guardada>> guardadas(const nlohmann::json& res) {
  if (!res.is_array()) return std::nullopt;
  std::vector<Guardada> out;
  for (const auto& e : res) {
    if (out.size() == kMaxFilas) break;
    // An element that isn't an object still makes a row, a gift with empty texts, so row i stays
    // element i of res.
    out.push_back({texto(e, "accion") == "pedir", texto(e, "nombre"), texto(e, "idfacebook"), texto(e, "id")});
  }
  return out;
}

void Marcadas::marcar(const Guardada& g) {
  // Every call counts and appends, so marking the same row twice enters it twice.
  ++filas;
  if (g.pide) {
    if (!g.idfacebook.empty()) pedidores += g.idfacebook + ",";
  } else {
    ++regalos;
  }
  if (!g.id.empty()) ids += g.id + ",";
}

Listo alPulsarListo(const std::vector<Entrada>& entradas, const std::vector<bool>& marcadas) {
  Listo l;
  // Stops at the shorter list; entries without a mark count as unmarked.
  for (std::size_t i = 0; i < entradas.size() && i < marcadas.size(); ++i) {
    if (!marcadas[i]) continue;
    const Entrada& e = entradas[i];
    if (e.pide) {
      l.destinatarios += e.id + ",";
      l.respondidas.push_back(e.idrequest);
    } else {
      l.regalos.push_back(e.idrequest);
    }
  }
  return l;
}

std::map<std::string, std::string> dialogoEnvio(const std::string& destinatarios, int idioma,
                                                const std::string& objetoPapas) {
  // "regalo" is the data value filas reads as a gift, so the request shows up as one for its
  // recipient.
  return {{"frictionless", "true"},
          {"title", std::string(kDialogoTitulo(idioma))},
          {"message", std::string(kDialogoMensaje(idioma))},
          {"data", "regalo"},
          {"to", destinatarios},
          {"action_type", "send"},
          {"object_id", objetoPapas}};
}

}  // namespace tovik::legacy::peticiones
