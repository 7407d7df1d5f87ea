#pragma once
// Reading one script's query on the server: the keys against the shared description,
// the API account where it travels, and the checks several scripts share.
#include <httplib.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/ajustes.hpp"
#include "shell/data/api.hpp"

namespace tovik::servidor {

using Valores = std::vector<std::string>;

class Consulta {
 public:
  Consulta(const api::Script& script, Valores valores) : script_(script), valores_(std::move(valores)) {}
  const std::string& operator[](std::string_view clave) const { return valores_[*script_.posicion(clave)]; }
  const Valores& valores() const { return valores_; }
  const api::Script& script() const { return script_; }

 private:
  const api::Script& script_;
  Valores valores_;
};

// The first form the query fits; a wrong API account answers 403, keys that fit no form 400.
std::optional<Consulta> leerConsulta(const Ajustes& ajustes, const httplib::Request& req, httplib::Response& res,
                                     std::initializer_list<const api::Script*> formas);
// The API account of values read some other way; answers 403 itself when refused.
bool cuentaAceptada(const Ajustes& ajustes, const Consulta& consulta, httplib::Response& res);
void responderMalo(httplib::Response& res, std::string_view clave);
// Mounts the script's handler under its method; the other method answers 405.
void montarScript(httplib::Server& servidor, const api::Script& script, httplib::Server::Handler manejador);

std::optional<long long> enteroEn(const std::string& texto, long long minimo, long long maximo);
// Comma list of social ids, each followed by ","; nothing on any malformed id.
std::optional<std::vector<std::string>> idsDe(const std::string& texto, std::size_t maximo);

}  // namespace tovik::servidor
