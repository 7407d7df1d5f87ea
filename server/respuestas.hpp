#pragma once
// Reply helpers shared by every route: JSON bodies and the JSON error form.
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace tovik::servidor {

void responderJson(httplib::Response& res, const nlohmann::json& cuerpo, int estado = 200);
// {"error": codigo, "mensaje": texto}
void responderError(httplib::Response& res, int estado, std::string_view codigo, std::string_view mensaje);
// The query text of a request: everything after "?" in its target, still encoded.
std::string_view consultaDe(const httplib::Request& req);

}  // namespace tovik::servidor
