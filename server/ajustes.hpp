#pragma once
// What one run of the server is given: where it listens and keeps its data, and the
// settings of the build it shares with the client (the API accounts, the Facebook and
// Twitter identities its stand-ins answer for). Those come from the client's settings
// file (config/settings.json by default, the same keys) and `--name value`.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tovik::servidor {

struct CuentaApi {
  std::string usuario;
  std::string password;
};

// Cost of the password hashes: the interactive limits, or the library's minimum for
// test runs, where hundreds of accounts are made in seconds.
enum class CosteHash { Interactivo, Minimo };

// How the account replies (login2.php, existe.php) write their numbers: as numbers, as
// numeric texts, or mixed key by key, as an older server did; the client must read all three.
enum class Numeros { Numeros, Textos, Mezcla };

struct Ajustes {
  int puerto = 0;  // 0: any free port
  std::filesystem::path datos;
  std::filesystem::path archivoAjustes;
  std::vector<CuentaApi> cuentasApi;  // the current one first, then the older one
  std::string facebookAppId;
  std::string facebookSecreto;
  std::string twitterClave;
  std::string twitterSecreto;
  std::string twitterCuentaJuego;  // the game's own account, which the follow button follows
  std::string twitterNombreJuego;  // its handle without the at sign
  std::string facebookUsuario;     // the seeded user the Facebook stand-in signs in
  std::string twitterUsuario;      // the seeded user the Twitter stand-in signs in
  // When set, the signed-in Twitter user follows this many made-up users (19-digit ids)
  // instead of his seeded friends, for boards of any size.
  std::optional<int> twitterAmigos;
  std::string fuente;              // TrueType font of the generated art
  CosteHash coste = CosteHash::Interactivo;
  Numeros numeros = Numeros::Numeros;
  int hilos = 0;  // 0: chosen from the machine
  // How long a write waits for a database another process holds before it answers 503.
  int esperaOcupadaMs = 5000;
};

// Reads the command line and the settings file; a message on the first bad argument.
struct LecturaAjustes {
  std::optional<Ajustes> ajustes;
  std::string error;
};
LecturaAjustes leerAjustes(int argc, const char* const* argv);

}  // namespace tovik::servidor
