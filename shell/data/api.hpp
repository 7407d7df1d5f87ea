#pragma once
// The game server's scripts as the wire carries them: path, method and the query keys
// in their order. The client's request builder sends from this description and the
// server reads with it, so the two sides cannot drift apart. Every value travels in the
// query string, POST included, percent-encoded as UTF-8.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tovik::api {

enum class Metodo { Get, Post };

struct Clave {
  std::string_view nombre;
  bool secreta = false;  // never written to a log (passwords, the e-mail address)
};

struct Script {
  std::string_view ruta;  // under the server's base address, e.g. "tovik/login2.php"
  Metodo metodo;
  std::span<const Clave> claves;

  // Position of a key; nothing when the script does not carry it.
  std::optional<std::size_t> posicion(std::string_view clave) const;
};

// Server time; no API account.
extern const Script kFecha;
// login2.php, record download: API account first, then `jugador`, `clave`.
extern const Script kDescarga;
// login2.php, log-in check: `jugador`, `clave`, then the API account.
extern const Script kComprobacion;
// updatedatos2.php, record upload: 42 keys.
extern const Script kActualizar;
// inscribir.php, first record upload: 41 keys.
extern const Script kInscribir;
// existe.php, name check: `id`, then the API account.
extern const Script kExiste;
// lostpassword.php (Spanish) and lostpassword2.php (English): `jugador` alone, no API account.
extern const Script kLostPassword;
extern const Script kLostPassword2;
extern const Script kInscribirAmigos;
extern const Script kNivelesInsertar;
extern const Script kNivelesRanking;
extern const Script kDesvinculaFb;
// The world and country fortune boards: API account, `jugador`, `am[0]`, [`nacionalidad`,]
// `mifortuna`; each answers up to ten rows, best first, and the asker's position.
extern const Script kMundial;
extern const Script kPais;
// The older invitation scripts: marcarinvitacion.php marks the invitations a Facebook id
// received as taken up (`recibio`); invitaciones.php records the invitations `envia`
// sent to `jugador`, a comma list of Facebook ids each followed by ",".
extern const Script kMarcarInvitacion;
extern const Script kInvitaciones;
// Fries between Facebook friends: the friends who may be asked (`idfacebook`, `accion`,
// `tipo`), fries sent or asked for (`accion`, `tipo`, `jugador`, `nombre`, `envia`) and
// the gifts taken or asks answered (`ids`, `tipo`, `forma`, `idfacebook`).
extern const Script kPosibleRequests;
extern const Script kEnviarRequests;
extern const Script kRequestsRecibido;
// deleterequests.php: the menu's GET with `ids` = the player's Facebook id (the requests
// stored for him go), and the POST with `ids` = a comma list of stored request ids.
extern const Script kBorrarSolicitudes;
extern const Script kBorrarSolicitudesLista;
// The Facebook friends board: API account, `idfacebook`; up to ten ranking rows.
extern const Script kDatosAmigos;
// The same script asked for a ranking id list: API account, `jugador` "123", then the list.
extern const Script kDatosAmigosLista;
// The Twitter friends board: API account, `jugador` "123", then a ranking id list of Twitter ids.
extern const Script kDatosAmigosTw;
// Binds a Twitter id to an account, taking it from any other: API account, `idtwitter`, `jugador`.
extern const Script kDesvinculaTw;

// One entry "am[n]=id" of a ranking id list, sent after a script's own keys.
struct EntradaRanking {
  std::size_t posicion = 0;
  std::string id;
};
// "&am[n]=id..." with the brackets written plainly (ids are digits, nothing to encode).
std::string listaRanking(std::span<const EntradaRanking> entradas);
struct ConsultaConLista {
  std::vector<std::string> valores;     // the script's own keys, in order
  std::vector<EntradaRanking> entradas; // in the order sent
};
// The script's keys exactly, then nothing but `am[n]` entries (brackets plain or
// encoded), at most `maximo` of them; nothing otherwise.
std::optional<ConsultaConLista> leerConLista(const Script& script, std::string_view consulta, std::size_t maximo);

// Every script above, for the server's routes and the tests.
std::span<const Script* const> todos();

// The API account's two keys.
inline constexpr std::string_view kUsuarioApi = "usuario";
inline constexpr std::string_view kPasswordApi = "password";

// Percent-encoding of one value: letters, digits and "-_.~" stay, every other byte
// becomes %XX (a blank is "%20").
std::string codificar(std::string_view valor);
// The reverse; "+" reads as a blank like the form encoding. Nothing on a broken escape.
std::optional<std::string> decodificar(std::string_view texto);

// Values in key order -> the query text (without "?"); nothing when the count differs.
std::optional<std::string> consulta(const Script& script, std::span<const std::string> valores);
// The same with every secret value written as "***", for logs.
std::string consultaParaLog(const Script& script, std::span<const std::string> valores);
// Query text -> values in key order; nothing unless the keys are exactly the script's
// keys in the script's order, each once, and every value decodes.
std::optional<std::vector<std::string>> leer(const Script& script, std::string_view consulta);

}  // namespace tovik::api
