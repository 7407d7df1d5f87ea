/*
 * The checks that script handlers share before they act. `leerConsulta` matches the request
 * against the allowed forms and then has the API account checked; the other helpers validate
 * single values or mount a script under its method. A handler that gets nothing from
 * `leerConsulta` just returns, since the error answer is already written.
 */
#include "server/lectura.hpp"

#include <sodium.h>

#include "server/registro.hpp"
#include "server/respuestas.hpp"

namespace tovik::servidor {
namespace {

// sodium_memcmp takes one length for both sides, so the sizes must be equal before it runs.
bool igualSeguro(const std::string& a, const std::string& b) {
  return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string clavesEsperadas(const api::Script& script) {
  std::string texto;
  for (const auto& clave : script.claves) {
    if (!texto.empty()) texto += ",";
    texto += clave.nombre;
  }
  return texto;
}

}  // namespace

bool cuentaAceptada(const Ajustes& ajustes, const Consulta& consulta, httplib::Response& res) {
  // A form without the account key is let through unchecked.
  if (!consulta.script().posicion(api::kUsuarioApi)) return true;
  bool aceptada = false;
  for (const CuentaApi& cuenta : ajustes.cuentasApi) {
    // The single & compares the password even when the user differs, so a wrong name does not
    // shorten the work. With no accounts configured, each form that carries the key is refused.
    aceptada = aceptada || (igualSeguro(consulta[api::kUsuarioApi], cuenta.usuario) &
                            igualSeguro(consulta[api::kPasswordApi], cuenta.password));
  }
  if (!aceptada) responderError(res, 403, "api account", "the API account (usuario, password) was refused");
  return aceptada;
}

std::optional<Consulta> leerConsulta(const Ajustes& ajustes, const httplib::Request& req, httplib::Response& res,
                                     std::initializer_list<const api::Script*> formas) {
  // The first form that reads wins, and a refused account ends the search. `formas` must not be
  // empty: the error below takes its keys from the first one.
  for (const api::Script* forma : formas) {
    auto valores = api::leer(*forma, consultaDe(req));
    if (!valores) continue;
    Consulta consulta(*forma, std::move(*valores));
    if (!cuentaAceptada(ajustes, consulta, res)) return std::nullopt;
    return consulta;
  }
  responderError(res, 400, "keys", "expected the keys " + clavesEsperadas(**formas.begin()) + " in this order");
  return std::nullopt;
}

void responderMalo(httplib::Response& res, std::string_view clave) {
  responderError(res, 400, "value", "malformed value of " + std::string(clave));
}

// The script's other method gets a 405 of its own, so a path that needs both GET and POST cannot
// be mounted through here.
void montarScript(httplib::Server& servidor, const api::Script& script, httplib::Server::Handler manejador) {
  const std::string ruta = "/" + std::string(script.ruta);
  bool get = script.metodo == api::Metodo::Get;
  auto otro = [get](const httplib::Request&, httplib::Response& res) {
    responderError(res, 405, "method", get ? "this script answers GET" : "this script answers POST");
  };
  if (get) {
    servidor.Get(ruta, std::move(manejador));
    servidor.Post(ruta, otro);
  } else {
    servidor.Post(ruta, std::move(manejador));
    servidor.Get(ruta, otro);
  }
}

std::optional<long long> enteroEn(const std::string& texto, long long minimo, long long maximo) {
  // A point is refused even for a whole value such as "5.0". Both limits are included: with 1 and
  // 5, "5" passes and "6" does not.
  if (!numeroValido(texto) || texto.find('.') != std::string::npos) return std::nullopt;
  auto numero = numeroJson(texto);
  if (!numero.is_number_integer()) return std::nullopt;
  long long valor = numero.get<long long>();
  if (valor < minimo || valor > maximo) return std::nullopt;
  return valor;
}

// Each id must end in a comma. "12,15," finds commas at 2 and 5, moves `inicio` to 3 and then 6,
// the end, and gives two ids. An empty text gives an empty list, not nothing; duplicates stay in.
// One bad id, or one more than `maximo`, refuses the whole text.
std::optional<std::vector<std::string>> idsDe(const std::string& texto, std::size_t maximo) {
  std::vector<std::string> ids;
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    std::size_t coma = texto.find(',', inicio);
    if (coma == std::string::npos) return std::nullopt;
    std::string id = texto.substr(inicio, coma - inicio);
    if (!idSocialValido(id) || ids.size() == maximo) return std::nullopt;
    ids.push_back(std::move(id));
    inicio = coma + 1;
  }
  return ids;
}

}  // namespace tovik::servidor
