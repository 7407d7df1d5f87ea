#pragma once
// The world and country fortune boards read from the server's reply: up to ten rows in
// the reply's order, the asker's own row marked, or, when the asker ranks below the rows
// shown, the last row given over to him with his own rank and the fortune the server
// reported for him (`fens`).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "flow/rules/texto.hpp"

namespace tovik::menu {

inline constexpr flow::Par kTituloMundo{"El Mundo", "The World"};
inline constexpr const char* kPaisPorDefecto = "United States";
inline constexpr std::size_t kFilasTabla = 10;

struct FilaFortuna {
  int rango;  // from 1
  std::string nombre;
  std::int64_t fortuna;
  bool propia;
};

// A whole number from a number or a numeric text; nothing otherwise.
std::optional<std::int64_t> entero(const nlohmann::json& v);
// A row's text (a number reads as its digits) and amount (0 when missing or not a number).
std::string texto(const nlohmann::json& fila, const char* clave);
std::int64_t monto(const nlohmann::json& fila, const char* clave);

// The rows to draw; nothing when the list is empty, not a list, or its first row has no
// numeric `posicionjugador`. Numbers may come as numbers or numeric texts; a missing
// name reads empty and a missing amount 0.
std::optional<std::vector<FilaFortuna>> filasFortuna(const nlohmann::json& respuesta, const std::string& usuario);

// The country board's title: the first row's `nacionalidad`, empty when there is none.
std::string tituloPais(const nlohmann::json& respuesta);

// The country a player without one is ranked in (and keeps).
std::string paisDe(const std::string& nacionalidad);

}  // namespace tovik::menu
