/*
 * Builds the server's settings from the command line and a JSON settings file, and gives back
 * either a full set or the first error found. The command line is read to its end before the file
 * is opened, because one of its options names that file. Keys shared with the client are held
 * aside meanwhile and laid over the file's values afterwards. Only then are the needed keys
 * checked, so each may come from either source.
 */
#include "server/ajustes.hpp"

#include <charconv>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#ifndef TOVIK_SERVER_SETTINGS
// Used when the build defines no path of its own; being relative, it is resolved against the
// working directory.
#define TOVIK_SERVER_SETTINGS "config/settings.json"
#endif
#ifndef TOVIK_SERVER_FONT
#define TOVIK_SERVER_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
#endif

namespace tovik::servidor {
namespace {

// The keys the settings file and `--name value` share; the server needs the first ones.
constexpr const char* kClavesNecesarias[] = {
    "api-user",        "api-password",           "older-api-user",       "older-api-password",
    "facebook-app-id", "facebook-client-secret", "twitter-consumer-key", "twitter-consumer-secret"};
constexpr const char* kClavesOpcionales[] = {"twitter-account-id", "twitter-handle"};

// Decides which names are accepted both as options and as keys of the file, so a new shared key
// has to be added to one of the two lists.
bool esCompartida(const std::string& nombre) {
  for (const char* clave : kClavesNecesarias) {
    if (nombre == clave) return true;
  }
  for (const char* clave : kClavesOpcionales) {
    if (nombre == clave) return true;
  }
  return false;
}

// The whole text must be a number within the range: "80x", " 80", "+80" and an empty text all give
// nullopt, as does a number too large for int.
std::optional<int> entero(const std::string& texto, int minimo, int maximo) {
  int valor = 0;
  auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  if (error != std::errc() || fin != texto.data() + texto.size() || valor < minimo || valor > maximo) {
    return std::nullopt;
  }
  return valor;
}

}  // namespace

LecturaAjustes leerAjustes(int argc, const char* const* argv) {
  Ajustes a;
  a.archivoAjustes = TOVIK_SERVER_SETTINGS;
  a.fuente = TOVIK_SERVER_FONT;
  a.facebookUsuario = "710000000000001";
  a.twitterUsuario = "720000000000001";
  std::map<std::string, std::string> compartidas;

  for (int i = 1; i < argc; ++i) {
    std::string nombre = argv[i];
    // Options come strictly in pairs, so a last name without a value is refused here too.
    if (nombre.rfind("--", 0) != 0 || i + 1 >= argc) return {std::nullopt, "expected --name value at " + nombre};
    nombre = nombre.substr(2);
    // The next argument is taken as the value whatever it looks like: "--data --port" sets the
    // data folder to "--port".
    std::string valor = argv[++i];
    if (nombre == "port") {
      auto p = entero(valor, 0, 65535);
      if (!p) return {std::nullopt, "bad --port " + valor};
      a.puerto = *p;
    } else if (nombre == "data") {
      a.datos = valor;
    } else if (nombre == "settings") {
      a.archivoAjustes = valor;
    } else if (nombre == "font") {
      a.fuente = valor;
    } else if (nombre == "fb-standin-user") {
      a.facebookUsuario = valor;
    } else if (nombre == "tw-standin-user") {
      a.twitterUsuario = valor;
    } else if (nombre == "tw-standin-friends") {
      // Zero is a valid count and differs from an unset option, so the test below asks whether
      // there is a value, not whether it is nonzero.
      a.twitterAmigos = entero(valor, 0, 100000);
      if (!a.twitterAmigos) return {std::nullopt, "--tw-standin-friends takes 0 to 100000"};
    } else if (nombre == "hash-cost") {
      if (valor == "interactive") {
        a.coste = CosteHash::Interactivo;
      } else if (valor == "minimum") {
        a.coste = CosteHash::Minimo;
      } else {
        return {std::nullopt, "bad --hash-cost " + valor + " (interactive or minimum)"};
      }
    } else if (nombre == "numbers-as-text") {
      if (valor == "no") {
        a.numeros = Numeros::Numeros;
      } else if (valor == "yes") {
        a.numeros = Numeros::Textos;
      } else if (valor == "mixed") {
        a.numeros = Numeros::Mezcla;
      } else {
        return {std::nullopt, "bad --numbers-as-text " + valor + " (no, yes or mixed)"};
      }
    } else if (nombre == "threads") {
      auto n = entero(valor, 1, 1024);
      if (!n) return {std::nullopt, "bad --threads " + valor};
      a.hilos = *n;
    } else if (nombre == "busy-ms") {
      auto n = entero(valor, 0, 600000);
      if (!n) return {std::nullopt, "bad --busy-ms " + valor};
      a.esperaOcupadaMs = *n;
    } else if (esCompartida(nombre)) {
      // When an option is repeated the last one wins.
      compartidas[nombre] = valor;
    } else {
      return {std::nullopt, "unknown option --" + nombre};
    }
  }
  if (a.datos.empty()) return {std::nullopt, "--data DIR is required"};

  // File values first, the command line over them.
  std::map<std::string, std::string> valores;
  std::ifstream archivo(a.archivoAjustes);
  if (!archivo) return {std::nullopt, "cannot read settings file " + a.archivoAjustes.string()};
  std::stringstream texto;
  texto << archivo.rdbuf();
  // Parsing without exceptions gives a discarded value for malformed text, which is not an object
  // and so ends in the error below.
  auto json = nlohmann::json::parse(texto.str(), nullptr, false, /*ignore_comments=*/true);
  if (!json.is_object()) return {std::nullopt, "settings file is not a JSON object: " + a.archivoAjustes.string()};
  for (const auto& [clave, valor] : json.items()) {
    // Unknown keys and values that are not strings are passed over; a needed key written as a
    // number is therefore reported later as missing.
    if (esCompartida(clave) && valor.is_string()) valores[clave] = valor.get<std::string>();
  }
  for (const auto& [clave, valor] : compartidas) valores[clave] = valor;

  for (const char* clave : kClavesNecesarias) {
    // Indexing creates an empty entry for an absent key, so missing and empty are one case. An
    // empty value on the command line also hides a good one from the file.
    if (valores[clave].empty()) return {std::nullopt, std::string("setting ") + clave + " is missing or empty"};
  }
  a.cuentasApi = {{valores["api-user"], valores["api-password"]},
                  {valores["older-api-user"], valores["older-api-password"]}};
  a.facebookAppId = valores["facebook-app-id"];
  a.facebookSecreto = valores["facebook-client-secret"];
  a.twitterClave = valores["twitter-consumer-key"];
  a.twitterSecreto = valores["twitter-consumer-secret"];
  a.twitterCuentaJuego = valores["twitter-account-id"];
  a.twitterNombreJuego = valores["twitter-handle"];
  // Drops one leading at sign, so "@name" and "name" give the same handle.
  if (!a.twitterNombreJuego.empty() && a.twitterNombreJuego.front() == '@') a.twitterNombreJuego.erase(0, 1);
  return {a, {}};
}

}  // namespace tovik::servidor
