/*
 * Turns one upload, given as values in the script's key order, into a Subida, and holds the format
 * checks that the other scripts reuse. leerSubida walks the script's keys, finds the rule of each
 * with campoDe, tests the raw text with valorValido and only then files it, either in a member of
 * Subida or in the JSON record under its stored name. It stops at the first bad value and hands
 * back its key, so a caller gets a whole upload or nothing. No state is kept between calls.
 */
#include "server/registro.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace tovik::servidor {
namespace {

// The kind picks both the check in valorValido and the destination in leerSubida. A new kind needs
// a case in valorValido, or its keys are refused by the final false.
enum class Tipo { CuentaApi, Jugador, Clave, Numero, Texto, ListaLarga, Lista, Bool, IdSocial, Correo, Dispositivo };

struct Campo {
  std::string_view clave;     // query key
  // Several keys may feed one field, as "sc" and "fortuna" do; if a script carried both, the later
  // in its key order would win.
  std::string_view guardado;  // stored field (the download reply's key); empty: not in the record
  Tipo tipo;
};

// These limits count bytes, not characters: an "é" in a name uses two of the 100.
constexpr std::size_t kMaxNombre = 100;
constexpr std::size_t kMaxTextoLargo = 4096;
constexpr std::size_t kMaxLista = 4096;
constexpr std::size_t kMaxCorreo = 254;
constexpr std::size_t kMaxDispositivo = 200;
// Wider than the 8 to 12 characters asked at account creation, so a wrong password of another
// length reaches the password check instead of failing as malformed.
constexpr std::size_t kMaxClaveSubida = 64;

// Keys of both uploads; the order on the wire is the shared description's.
constexpr Campo kCampos[] = {
    {"usuario", "", Tipo::CuentaApi},
    {"password", "", Tipo::CuentaApi},
    {"idfb", "idfacebook", Tipo::IdSocial},
    {"idfacebook", "idfacebook", Tipo::IdSocial},
    {"fb", "", Tipo::IdSocial},
    {"jugador", "", Tipo::Jugador},
    {"clave", "", Tipo::Clave},
    {"tw", "idtwitter", Tipo::IdSocial},
    {"idtwitter", "idtwitter", Tipo::IdSocial},
    {"nombre", "nombre", Tipo::Texto},
    {"nacion", "nacionalidad", Tipo::Texto},
    {"nivel", "nivel", Tipo::Numero},
    {"bombas", "bombas", Tipo::Numero},
    {"autos", "autos", Tipo::Numero},
    {"ropa", "ropa", Tipo::Numero},
    {"negocios", "negocios", Tipo::Numero},
    {"listaautos", "listaautos", Tipo::ListaLarga},
    {"listaropa", "listaropa", Tipo::ListaLarga},
    {"listanegocios", "listanegocios", Tipo::Lista},
    {"lacasa", "lacasa", Tipo::Numero},
    {"riqueza", "riqueza", Tipo::Numero},
    {"coins", "coins", Tipo::Numero},
    {"sustento", "sustento", Tipo::Numero},
    {"prestige", "prestige", Tipo::Numero},
    {"objetivos", "objetivos", Tipo::Lista},
    {"fondos", "fondos", Tipo::Lista},
    {"latas", "latas", Tipo::Lista},
    {"ventajas", "ventajas", Tipo::Lista},
    {"probabilidadespecial", "probabilidadespecial", Tipo::Numero},
    {"paquetemonedas", "paquetemonedas", Tipo::Lista},
    {"noads", "noads", Tipo::Bool},
    {"paquete", "paquete", Tipo::Numero},
    {"social", "social", Tipo::Lista},
    {"fondo", "fondo", Tipo::Numero},
    {"lata", "lata", Tipo::Numero},
    {"sc", "fortuna", Tipo::Numero},
    {"fortuna", "fortuna", Tipo::Numero},
    {"record", "record", Tipo::Lista},
    {"lujoslista", "lujoslista", Tipo::Lista},
    {"lujosm", "lujosm", Tipo::Numero},
    {"lujosb", "lujosb", Tipo::Numero},
    {"fecha", "fecha", Tipo::Numero},
    {"boveda", "boveda", Tipo::Numero},
    {"ultimagratis", "ultimagratis", Tipo::Numero},
    {"email", "", Tipo::Correo},
};

// Null means the table does not know the key; leerSubida reports that like a malformed value.
const Campo* campoDe(const api::Script& script, std::string_view clave) {
  // The two scripts share every key but `id`: invitations total in one, device id in the other.
  static constexpr Campo kIdActualizar{"id", "id", Tipo::Numero};
  static constexpr Campo kIdInscribir{"id", "", Tipo::Dispositivo};
  // Compares addresses, not contents: callers must pass api::kInscribir itself, since a copy would
  // get the numeric rule for `id`.
  if (clave == "id") return &script == &api::kInscribir ? &kIdInscribir : &kIdActualizar;
  for (const Campo& campo : kCampos) {
    if (campo.clave == clave) return &campo;
  }
  return nullptr;
}

// An empty text passes, so callers set the minimum length themselves.
bool alfanumerico(std::string_view texto) {
  for (char c : texto) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!ok) return false;
  }
  return true;
}

bool soloDigitos(std::string_view texto) {
  if (texto.empty()) return false;
  for (char c : texto) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Well-formed UTF-8 (no overlongs, no surrogates).
bool utf8Valido(std::string_view texto) {
  std::size_t i = 0;
  while (i < texto.size()) {
    auto b = static_cast<unsigned char>(texto[i]);
    int extra;
    std::uint32_t cp;
    if (b < 0x80) {
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1, cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2, cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3, cp = b & 0x07;
    } else {
      return false;
    }
    // The character's last byte sits at i + extra and must exist before the loop reads it; a text
    // cut in mid-character ends here.
    if (i + std::size_t(extra) >= texto.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      auto c = static_cast<unsigned char>(texto[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: C3 A9 starts as 3, and (3 << 6) | 0x29 gives 0xE9.
      cp = (cp << 6) | (c & 0x3F);
    }
    // Smallest code point allowed for each count of extra bytes. C0 80 decodes to 0, below 0x80,
    // so it is refused as overlong.
    static constexpr std::uint32_t kMinimo[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinimo[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += std::size_t(extra) + 1;
  }
  return true;
}

bool valorValido(Tipo tipo, std::string_view valor) {
  switch (tipo) {
    case Tipo::CuentaApi:
      return true;  // checked before the values are read
    case Tipo::Jugador:
      // Accepts names shorter than an account's, so the guest's "0" gets through and the script
      // can answer it in its own way.
      return valor.size() <= 20 && !valor.empty() && alfanumerico(valor);
    case Tipo::Clave:
      return valor.size() <= kMaxClaveSubida && textoValido(valor, kMaxClaveSubida);
    case Tipo::Numero:
      return numeroValido(valor);
    case Tipo::Texto:
      return textoValido(valor, kMaxNombre);
    case Tipo::ListaLarga:
      // Checked as text only; unlike Lista, the commas and digits are not verified.
      return textoValido(valor, kMaxTextoLargo);
    case Tipo::Lista:
      return listaValida(valor, kMaxLista);
    case Tipo::Bool:
      return valor == "true" || valor == "false";
    case Tipo::IdSocial:
      return idSocialValido(valor);
    case Tipo::Correo:
      return textoValido(valor, kMaxCorreo);
    case Tipo::Dispositivo:
      return textoValido(valor, kMaxDispositivo);
  }
  return false;
}

}  // namespace

bool nombreCuentaValido(std::string_view nombre) {
  return nombre.size() >= 8 && nombre.size() <= 20 && alfanumerico(nombre);
}

bool contrasenaValida(std::string_view clave) { return clave.size() >= 8 && clave.size() <= 12 && alfanumerico(clave); }

// Empty text is refused by soloDigitos, so "none" has to arrive as "0".
bool idSocialValido(std::string_view id) { return id.size() <= 32 && soloDigitos(id); }

bool numeroValido(std::string_view texto) {
  // As the client writes numbers ("%.14g"): an optional "-", digits, an optional
  // fraction, an optional exponent.
  std::size_t i = 0;
  // Consumes the whole run of digits, then tells whether it had 1 to `maximo` of them; "5." and
  // ".5" fail for having none.
  auto digitos = [&](std::size_t maximo) {
    std::size_t n = 0;
    while (i < texto.size() && texto[i] >= '0' && texto[i] <= '9') ++i, ++n;
    return n > 0 && n <= maximo;
  };
  if (i < texto.size() && texto[i] == '-') ++i;
  // Eighteen digits fit in a long long, so numeroJson can keep a plain whole number exact.
  if (!digitos(18)) return false;
  if (i < texto.size() && texto[i] == '.') {
    ++i;
    if (!digitos(18)) return false;
  }
  if (i < texto.size() && (texto[i] == 'e' || texto[i] == 'E')) {
    ++i;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) ++i;
    if (!digitos(3)) return false;
    // An exponent lets a short text name a huge number: "1e999" becomes infinite and "9e18" passes
    // the limit. The copy supplies the terminating zero that strtod needs and a string_view may
    // lack.
    double valor = std::strtod(std::string(texto).c_str(), nullptr);
    if (!std::isfinite(valor) || std::fabs(valor) > 1e18) return false;
  }
  return i == texto.size();
}

bool listaValida(std::string_view texto, std::size_t maximo) {
  if (texto.size() > maximo) return false;
  // A lone "0" is the one number taken without a closing comma.
  if (texto.empty() || texto == "0") return true;
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    std::size_t coma = texto.find(',', inicio);
    // "5,-3," passes; "5,3" fails here because its last element has no comma.
    if (coma == std::string_view::npos) return false;
    std::string_view elemento = texto.substr(inicio, coma - inicio);
    if (!elemento.empty() && elemento.front() == '-') elemento.remove_prefix(1);
    // The minus is already removed, so "-," leaves an empty element, which soloDigitos refuses.
    if (elemento.size() > 18 || !soloDigitos(elemento)) return false;
    inicio = coma + 1;
  }
  return true;
}

bool textoValido(std::string_view texto, std::size_t maximo) {
  if (texto.size() > maximo || !utf8Valido(texto)) return false;
  for (char c : texto) {
    auto b = static_cast<unsigned char>(c);
    // Testing single bytes cannot hit part of a longer character, whose bytes are all 0x80 or
    // above.
    if (b < 0x20 || b == 0x7F) return false;
  }
  return true;
}

// Call it only on text numeroValido has accepted; it reports no error of its own.
nlohmann::json numeroJson(std::string_view texto) {
  long long entero = 0;
  auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), entero);
  // from_chars stops at "." or "e", so only a plain whole number reaches the end; "2.50" goes on
  // to strtod.
  if (error == std::errc() && fin == texto.data() + texto.size()) return entero;
  double valor = std::strtod(std::string(texto).c_str(), nullptr);
  // Whole values stay whole numbers in the reply ("1e+15" is 1000000000000000).
  if (valor == std::trunc(valor) && std::fabs(valor) <= 9e15) return static_cast<long long>(valor);
  // Fractions and whole values beyond 9e15, such as "1e17", stay floating point.
  return valor;
}

std::optional<Subida> leerSubida(const api::Script& script, std::span<const std::string> valores, std::string& error) {
  // Values are matched to keys by position alone, so a different count would pair them wrongly.
  if (valores.size() != script.claves.size()) {
    error = "keys";
    return std::nullopt;
  }
  Subida subida;
  for (std::size_t i = 0; i < valores.size(); ++i) {
    std::string_view clave = script.claves[i].nombre;
    const Campo* campo = campoDe(script, clave);
    if (!campo || !valorValido(campo->tipo, valores[i])) {
      error = std::string(clave);
      return std::nullopt;
    }
    switch (campo->tipo) {
      case Tipo::Jugador:
        subida.jugador = valores[i];
        break;
      case Tipo::Clave:
        subida.clave = valores[i];
        break;
      case Tipo::Correo:
        subida.email = valores[i];
        break;
      case Tipo::Dispositivo:
        subida.dispositivo = valores[i];
        break;
      case Tipo::Numero:
        if (!campo->guardado.empty()) subida.registro[std::string(campo->guardado)] = numeroJson(valores[i]);
        break;
      default:
        // Keys without a stored name, such as "fb", are validated but dropped here.
        if (!campo->guardado.empty()) subida.registro[std::string(campo->guardado)] = valores[i];
        break;
    }
  }
  return subida;
}

}  // namespace tovik::servidor
