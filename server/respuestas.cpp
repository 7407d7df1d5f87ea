#include "server/respuestas.hpp"

namespace tovik::servidor {

void responderJson(httplib::Response& res, const nlohmann::json& cuerpo, int estado) {
  res.status = estado;
  // Replacing bad UTF-8 keeps a reply from ever failing to encode; stored texts are checked anyway.
  res.set_content(cuerpo.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "application/json");
}

void responderError(httplib::Response& res, int estado, std::string_view codigo, std::string_view mensaje) {
  responderJson(res, {{"error", codigo}, {"mensaje", mensaje}}, estado);
}

std::string_view consultaDe(const httplib::Request& req) {
  std::string_view objetivo = req.target;
  auto interrogacion = objetivo.find('?');
  return interrogacion == std::string_view::npos ? std::string_view{} : objetivo.substr(interrogacion + 1);
}

}  // namespace tovik::servidor
