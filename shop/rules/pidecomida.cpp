/*
 * Filters the friends who can be asked for fries, converts them to and from the file's JSON, and
 * splits the list when an ask is made. The server's reply and the stored file pass through the
 * same row check, amigoDe. An absent list and an empty one mean different things: siguienteSondeo
 * loads again for the first and gives up on the second.
 */
#include "shop/rules/pidecomida.hpp"

#include <algorithm>

#include "shell/data/tablas.hpp"

namespace tovik::shop::pidecomida {
namespace {

bool idValido(std::string_view id) {
  return !id.empty() && id.size() <= 32 && id != "0" && std::all_of(id.begin(), id.end(), [](char c) {
    return c >= '0' && c <= '9';
  });
}

std::optional<Amigo> amigoDe(const nlohmann::json& fila) {
  if (!fila.is_object()) return std::nullopt;
  auto id = fila.find("idfacebook");
  auto nombre = fila.find("nombre");
  // The type is tested before get, which throws when the value is not a string.
  if (id == fila.end() || !id->is_string() || !idValido(id->get<std::string>())) return std::nullopt;
  if (nombre == fila.end() || !nombre->is_string()) return std::nullopt;
  return Amigo{id->get<std::string>(), nombre->get<std::string>()};
}

}  // namespace

std::optional<std::string> archivoPosibles(std::string_view usuario) {
  if (!tablas::usuarioValido(usuario)) return std::nullopt;
  return "ampo" + std::string(usuario) + ".json";
}

std::optional<std::vector<Amigo>> posiblesDeRespuesta(const nlohmann::json& respuesta) {
  if (!respuesta.is_array()) return std::nullopt;
  std::vector<Amigo> amigos;
  for (const auto& fila : respuesta) {
    // value() throws on a non-object, hence the test before it. A row without `puede` compares
    // null with "no" and is kept.
    if (fila.is_object() && fila.value("puede", nlohmann::json()) == "no") continue;
    if (auto a = amigoDe(fila)) amigos.push_back(std::move(*a));
  }
  return amigos;
}

nlohmann::json comoArchivo(const std::vector<Amigo>& amigos) {
  // Starting from an array makes an empty list come out as [] and not null.
  nlohmann::json lista = nlohmann::json::array();
  for (const Amigo& a : amigos) lista.push_back({{"idfacebook", a.idfacebook}, {"nombre", a.nombre}});
  return lista;
}

std::vector<Amigo> desdeArchivo(const nlohmann::json& archivo) {
  std::vector<Amigo> amigos;
  if (!archivo.is_array()) return amigos;
  for (const auto& fila : archivo) {
    if (auto a = amigoDe(fila)) amigos.push_back(std::move(*a));
  }
  return amigos;
}

Sondeo siguienteSondeo(const std::optional<std::vector<Amigo>>& lista, int cargas) {
  if (lista) return lista->empty() ? Sondeo::SinAmigos : Sondeo::Mostrar;
  // With no list yet, counts 0 to 9 ask for another load and 10 ends the poll.
  return cargas < kMaxCargas ? Sondeo::Cargar : Sondeo::SinAmigos;
}

Pedido pedir(const std::vector<Amigo>& lista, const std::vector<bool>& elegidos) {
  Pedido p;
  for (std::size_t i = 0; i < lista.size(); ++i) {
    // The marks match the list by position, and friends beyond the end of `elegidos` count as not
    // chosen: three friends with one true mark give one id in `para` and two friends in `quedan`.
    if (i < elegidos.size() && elegidos[i]) {
      p.para.push_back(lista[i].idfacebook);
    } else {
      p.quedan.push_back(lista[i]);
    }
  }
  return p;
}

std::string listaComas(const std::vector<std::string>& ids) {
  std::string texto;
  for (const auto& id : ids) texto += id + ",";
  return texto;
}

std::string etiquetaPedir(int cuantos, int idioma) {
  const std::string n = std::to_string(cuantos);
  return idioma == 2 ? "Ask for " + n + " French fries" : "Pedir " + n + " Papas fritas";
}

}  // namespace tovik::shop::pidecomida
