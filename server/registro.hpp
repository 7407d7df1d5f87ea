#pragma once
// The player record as the server keeps it: which query key of the two uploads feeds
// which stored field, how each value must look, and the download reply built back
// from it. Every value is checked before anything is written.
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/data/api.hpp"

namespace tovik::servidor {

// The parts of one upload the account table keeps in columns of their own.
struct Subida {
  std::string jugador;
  std::string clave;
  std::string email;                                   // first upload only
  std::string dispositivo;                             // first upload only
  nlohmann::json registro = nlohmann::json::object();  // stored field -> value, by reply key
};

// Reads the values of kActualizar or kInscribir (in the script's key order) into a Subida;
// on the first malformed value, its key in `error`.
std::optional<Subida> leerSubida(const api::Script& script, std::span<const std::string> valores, std::string& error);

// Account names: 8 to 20 ASCII letters and digits.
bool nombreCuentaValido(std::string_view nombre);
// Passwords chosen at account creation: 8 to 12 ASCII letters and digits.
bool contrasenaValida(std::string_view clave);
// The guest's names ("invitado", "0") are never an account: esInvitado of shell/data/game.hpp.

// Facebook and Twitter ids: "0" (none) or up to 32 digits.
bool idSocialValido(std::string_view id);
// Decimal numbers as the client writes them: an optional "-", digits, an optional fraction.
bool numeroValido(std::string_view texto);
// Comma lists: "0" or elements of digits each followed by ",".
bool listaValida(std::string_view texto, std::size_t maximo);
// Printable UTF-8 without control characters, at most `maximo` bytes.
bool textoValido(std::string_view texto, std::size_t maximo);

// JSON number of a valid numero (whole numbers stay whole).
nlohmann::json numeroJson(std::string_view texto);

}  // namespace tovik::servidor
