#pragma once
// The record as the game server's upload and download carry it: the upload's values in
// their wire order and the rules that write a downloaded copy over the record. Pure
// functions; the requests themselves are in sincronizacion.hpp.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/data/game.hpp"

namespace tovik::shell::sync {

// Each element followed by ","; an empty list is "0".
template <class T>
std::string listaComas(const std::vector<T>& lista) {
  if (lista.empty()) return "0";
  std::string out;
  for (const auto& v : lista) out += std::to_string(v) + ",";
  return out;
}

// A comma list read back: every piece between commas as a whole number, text after the
// last comma too ("5" is {5}, "1,1," is {1, 1}, "" is {}); nothing when a piece is no number.
std::optional<std::vector<std::int64_t>> leerLista(std::string_view texto);

// Sizes the download pads or cuts its lists to, and the ranges it clamps to.
inline constexpr std::size_t kObjetivos = 21, kEscenarios = 6, kLatas = 6, kVentajas = 8, kPaquetesMonedas = 3,
                             kSocial = 5, kRecords = 4, kNegocios = 20, kLujosCorto = 16, kLujosLargo = 20;
inline constexpr int kNivelVentajaMaximo = 5;
inline constexpr int kPrestigeMaximo = 12;

// The number of businesses as the upload counts them: incomes above 0.
int negociosContados(const Game& game);

// The 42 values of the record upload in wire order, after the API account.
std::vector<std::string> valoresActualizar(const Game& game, std::string_view apiUsuario, std::string_view apiPassword);

// The 41 values of the first record upload (account creation) in wire order.
std::vector<std::string> valoresInscribir(const Game& game, std::string_view apiUsuario, std::string_view apiPassword,
                                          std::string_view email, std::int64_t ahora, std::string_view dispositivo);

// Bills and coins per round of business i (0-based) as the download derives them.
std::int64_t billetesPorRonda(std::size_t negocio);
std::int64_t monedasPorRonda(std::size_t negocio);

// The level of a download reply: nothing when the reply is no object or its `nivel` is
// missing or no whole number of 1 or more (such a reply changes nothing).
std::optional<int> nivelDescargado(const nlohmann::json& respuesta);

// Writes a downloaded copy over the record. Without `forzar` nothing changes unless the
// server's level is higher than the record's `levelcompleto` now. A field whose value is
// malformed keeps its value (logged). True when the copy was applied.
bool aplicarDescarga(Game& game, const nlohmann::json& respuesta, bool forzar);

}  // namespace tovik::shell::sync
