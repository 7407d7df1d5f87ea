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

// The characters at positions 1, 3, 5, ... each as one digit; nothing when one is no digit.
std::optional<std::vector<int>> leerDigitos(std::string_view texto);
// Cut at every ","; text after the last comma is dropped; no comma at all gives {0}.
// Nothing when a piece is no number.
std::optional<std::vector<std::int64_t>> leerListaComas(std::string_view texto);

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

// Writes a downloaded copy over the record. `nivelLocal` is `levelcompleto` at the
// call; without `forzar` nothing changes unless the server's level is higher.
// True when the copy was applied.
bool aplicarDescarga(Game& game, const nlohmann::json& respuesta, int nivelLocal, bool forzar);

}  // namespace tovik::shell::sync
