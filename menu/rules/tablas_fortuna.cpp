/*
 * Reads the fortune boards out of a JSON reply whose numbers may be real numbers or text. `entero`
 * does the one strict conversion; `monto` and `texto` wrap it or the raw value with harmless
 * defaults, and `filasFortuna` builds the rows from them and settles which row is the asker's.
 */
#include "menu/rules/tablas_fortuna.hpp"

#include <charconv>
#include <cmath>

namespace tovik::menu {

std::optional<std::int64_t> entero(const nlohmann::json& v) {
  if (v.is_number_integer()) return v.get<std::int64_t>();
  if (v.is_number_float()) {
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 9e18) return std::nullopt;
    return std::int64_t(std::llround(d));
  }
  if (!v.is_string()) return std::nullopt;
  const auto& s = v.get_ref<const std::string&>();
  // Whole numbers are tried first because a double would round large ones above 2^53. Only then is
  // "12.5" or "1e3" read as a double, giving 13 and 1000. The whole text must be used up, so "12a"
  // gives nothing.
  std::int64_t n = 0;
  auto [fin, error] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (error == std::errc() && fin == s.data() + s.size()) return n;
  double d = 0;
  auto [finD, errorD] = std::from_chars(s.data(), s.data() + s.size(), d);
  if (errorD != std::errc() || finD != s.data() + s.size() || !std::isfinite(d) || std::fabs(d) > 9e18)
    return std::nullopt;
  return std::int64_t(std::llround(d));
}

std::string texto(const nlohmann::json& fila, const char* clave) {
  if (!fila.is_object()) return {};
  auto it = fila.find(clave);
  if (it == fila.end()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number()) return it->dump();
  return {};
}

std::int64_t monto(const nlohmann::json& fila, const char* clave) {
  if (!fila.is_object()) return 0;
  auto it = fila.find(clave);
  return it == fila.end() ? 0 : entero(*it).value_or(0);
}

std::optional<std::vector<FilaFortuna>> filasFortuna(const nlohmann::json& respuesta, const std::string& usuario) {
  if (!respuesta.is_array() || respuesta.empty() || !respuesta[0].is_object()) return std::nullopt;
  auto pos = respuesta[0].find("posicionjugador");
  if (pos == respuesta[0].end()) return std::nullopt;
  auto posicion = entero(*pos);
  // The upper bound keeps the later `int(rango)` within range.
  if (!posicion || *posicion < 0 || *posicion > 1'000'000'000) return std::nullopt;
  const std::size_t n = std::min(respuesta.size(), kFilasTabla);
  std::vector<FilaFortuna> filas;
  for (std::size_t k = 0; k < n; ++k) {
    const auto& f = respuesta[k];
    filas.push_back({int(k + 1), texto(f, "usuario"), monto(f, "fortuna"), false});
  }
  const std::int64_t rango = *posicion + 1;
  // `posicionjugador` counts from 0. With ten rows, 9 is rank 10 and is looked for by name, while
  // 10 is rank 11 and overwrites the tenth row.
  if (rango > std::int64_t(n)) {
    FilaFortuna& ultima = filas.back();
    ultima = {int(rango), usuario, monto(respuesta[n - 1], "fens"), true};
  } else {
    for (auto& f : filas) {
      if (f.nombre == usuario) {
        f.propia = true;
        break;
      }
    }
  }
  return filas;
}

std::string tituloPais(const nlohmann::json& respuesta) {
  if (!respuesta.is_array() || respuesta.empty()) return {};
  return texto(respuesta[0], "nacionalidad");
}

std::string paisDe(const std::string& nacionalidad) {
  return nacionalidad.empty() || nacionalidad == "0" ? kPaisPorDefecto : nacionalidad;
}

}  // namespace tovik::menu
