/*
 * Reads a reward amount leniently and words it for the notice. monto turns whatever JSON it gets
 * into a number of 0 or more, and textoMonto formats such a number.
 */
#include "legacy/rules/recompensa.hpp"

#include <charconv>

#include "shell/data/formato.hpp"

namespace tovik::legacy::recompensa {

std::int64_t monto(const nlohmann::json& dado) {
  if (dado.is_number_integer()) return std::max<std::int64_t>(0, dado.get<std::int64_t>());
  if (dado.is_number_float()) return std::max<std::int64_t>(0, std::int64_t(dado.get<double>()));
  if (!dado.is_string()) return 0;
  const auto& texto = dado.get_ref<const std::string&>();
  std::int64_t valor = 0;
  auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  // Text must be a number to its last character: "2500" gives 2500, "2500x" gives 0.
  if (error != std::errc() || fin != texto.data() + texto.size() || valor < 0) return 0;
  return valor;
}

std::string textoMonto(std::int64_t valor, int idioma) {
  return "$ " + formato(valor) + (idioma == 2 ? "TBills!" : " TBilletes!");
}

}  // namespace tovik::legacy::recompensa
