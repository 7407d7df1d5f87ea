/*
 * Holds the table of server scripts and the code that turns values into query text and back. Each
 * script points at a fixed key list, and the order of that list is the contract: `consulta` pairs
 * values with keys by index, and `leer` accepts the pairs only in that same order. Both go through
 * `codificar` and `decodificar`, so a value containing "&" or "=" cannot break the pairs apart.
 * `leerConLista` splits off the script's own pairs, hands them to `leer` and parses the ranking
 * entries behind them itself. Nothing here sends or receives; failures come back as an empty
 * optional.
 */
#include "shell/data/api.hpp"

#include <array>

namespace tovik::api {
namespace {

// `k` makes an ordinary key and `secreto` one that `consultaParaLog` masks; sending and reading
// treat both alike.
constexpr Clave k(std::string_view nombre) { return Clave{nombre, false}; }
constexpr Clave secreto(std::string_view nombre) { return Clave{nombre, true}; }

constexpr Clave kCuentaApi[] = {k("usuario"), secreto("password")};

// The same four keys in two orders. Both lists belong to login2.php, and since `leer` compares
// names position by position, text written for one is refused by the other; the order alone tells
// a download from a log-in check.
constexpr Clave kClavesDescarga[] = {k("usuario"), secreto("password"), k("jugador"), secreto("clave")};
constexpr Clave kClavesComprobacion[] = {k("jugador"), secreto("clave"), k("usuario"), secreto("password")};

// The record upload and the first upload send the same fields in the same order; the
// rows marked below carry another key in the first upload.
constexpr Clave kClavesActualizar[] = {k("usuario"),
                                       secreto("password"),
                                       k("idfb") /* idfacebook */,
                                       k("fb"),
                                       k("jugador"),
                                       secreto("clave"),
                                       k("tw") /* idtwitter */,
                                       k("nombre"),
                                       k("nacion"),
                                       k("nivel"),
                                       k("bombas"),
                                       k("autos"),
                                       k("ropa"),
                                       k("negocios"),
                                       k("listaautos"),
                                       k("listaropa"),
                                       k("listanegocios"),
                                       k("lacasa"),
                                       k("riqueza"),
                                       k("coins"),
                                       k("sustento"),
                                       k("prestige"),
                                       k("objetivos"),
                                       k("fondos"),
                                       k("latas"),
                                       k("ventajas"),
                                       k("probabilidadespecial"),
                                       k("paquetemonedas"),
                                       k("noads"),
                                       k("paquete"),
                                       k("social"),
                                       k("fondo"),
                                       k("lata"),
                                       k("sc") /* fortuna */,
                                       k("record"),
                                       k("lujoslista"),
                                       k("lujosm"),
                                       k("lujosb"),
                                       k("fecha"),
                                       k("id") /* email */,
                                       k("boveda") /* id */,
                                       k("ultimagratis") /* absent */};

// Indexes 0 to 38, up to `fecha`, match the list above place by place; then `email` and `id` stand
// where the other has `id` and `boveda`, and there is no 42nd key. A key added or moved in one
// list has to be added or moved in the other to keep them in step.
constexpr Clave kClavesInscribir[] = {k("usuario"),
                                      secreto("password"),
                                      k("idfacebook"),
                                      k("fb"),
                                      k("jugador"),
                                      secreto("clave"),
                                      k("idtwitter"),
                                      k("nombre"),
                                      k("nacion"),
                                      k("nivel"),
                                      k("bombas"),
                                      k("autos"),
                                      k("ropa"),
                                      k("negocios"),
                                      k("listaautos"),
                                      k("listaropa"),
                                      k("listanegocios"),
                                      k("lacasa"),
                                      k("riqueza"),
                                      k("coins"),
                                      k("sustento"),
                                      k("prestige"),
                                      k("objetivos"),
                                      k("fondos"),
                                      k("latas"),
                                      k("ventajas"),
                                      k("probabilidadespecial"),
                                      k("paquetemonedas"),
                                      k("noads"),
                                      k("paquete"),
                                      k("social"),
                                      k("fondo"),
                                      k("lata"),
                                      k("fortuna"),
                                      k("record"),
                                      k("lujoslista"),
                                      k("lujosm"),
                                      k("lujosb"),
                                      k("fecha"),
                                      secreto("email"),
                                      k("id")};

constexpr Clave kClavesExiste[] = {k("id"), k("usuario"), secreto("password")};
constexpr Clave kClavesLostPassword[] = {k("jugador")};
constexpr Clave kClavesInscribirAmigos[] = {k("usuario"), secreto("password"), k("jugador"), k("amigos")};
constexpr Clave kClavesNivelesInsertar[] = {k("usuario"), secreto("password"), k("idfacebook"),
                                            k("nombre"),  k("nivel"),          k("valor")};
constexpr Clave kClavesNivelesRanking[] = {k("usuario"), secreto("password"), k("nivel"), k("idfacebook")};
constexpr Clave kClavesDesvinculaFb[] = {k("usuario"), secreto("password"), k("idfacebook"), k("jugador")};
constexpr Clave kClavesMarcarInvitacion[] = {k("usuario"), secreto("password"), k("recibio")};
constexpr Clave kClavesInvitaciones[] = {k("usuario"), secreto("password"), k("envia"), k("nombre"), k("jugador")};
// Here `am[0]` is a fixed key with its own place in the list, not a ranking entry, so plain `leer`
// handles it; its brackets are percent-encoded by `consulta`.
constexpr Clave kClavesMundial[] = {k("usuario"), secreto("password"), k("jugador"), k("am[0]"), k("mifortuna")};
constexpr Clave kClavesPais[] = {k("usuario"),     secreto("password"), k("jugador"),
                                 k("am[0]"),       k("nacionalidad"),   k("mifortuna")};
constexpr Clave kClavesBorrarSolicitudes[] = {k("usuario"), secreto("password"), k("ids")};
constexpr Clave kClavesDatosAmigos[] = {k("usuario"), secreto("password"), k("idfacebook")};
// Only the pairs that come before the ranking entries. The `am[n]` entries vary in number, so they
// are not listed here and `leerConLista` must be used to read such a query.
constexpr Clave kClavesConLista[] = {k("usuario"), secreto("password"), k("jugador")};
constexpr Clave kClavesDesvinculaTw[] = {k("usuario"), secreto("password"), k("idtwitter"), k("jugador")};

constexpr Clave kClavesPosibleRequests[] = {k("usuario"), secreto("password"), k("idfacebook"), k("accion"),
                                            k("tipo")};
constexpr Clave kClavesEnviarRequests[] = {k("usuario"), secreto("password"), k("accion"), k("tipo"),
                                           k("jugador"), k("nombre"),          k("envia")};
constexpr Clave kClavesRequestsRecibido[] = {k("usuario"), secreto("password"), k("ids"), k("tipo"),
                                             k("forma"),   k("idfacebook")};

// A key dropped or added by mistake stops the build here, since a changed count would make
// `consulta` and `leer` refuse value lists of the old length.
static_assert(std::size(kClavesActualizar) == 42);
static_assert(std::size(kClavesInscribir) == 41);
static_assert(std::size(kCuentaApi) == 2);

// Plain ASCII ranges rather than the library's character tests, so the result does not depend on
// the locale and the bytes of accented letters are always escaped.
bool sinEscape(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

// Takes both cases, though `codificar` writes capitals only: 'B' and 'b' both give 11. Any other
// character gives -1, which `decodificar` turns into a failure.
int valorHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

// With no keys, `consulta` yields an empty text for an empty value list, and `leer` accepts
// nothing but an empty text. The spans in these constants refer to the arrays above, which live
// for the whole run.
const Script kFecha{"tovik/fecha.php", Metodo::Get, {}};
const Script kDescarga{"tovik/login2.php", Metodo::Get, kClavesDescarga};
const Script kComprobacion{"tovik/login2.php", Metodo::Get, kClavesComprobacion};
const Script kActualizar{"tovik/updatedatos2.php", Metodo::Post, kClavesActualizar};
const Script kInscribir{"tovik/inscribir.php", Metodo::Post, kClavesInscribir};
const Script kExiste{"tovik/existe.php", Metodo::Get, kClavesExiste};
const Script kLostPassword{"tovik/lostpassword.php", Metodo::Post, kClavesLostPassword};
const Script kLostPassword2{"tovik/lostpassword2.php", Metodo::Post, kClavesLostPassword};
const Script kInscribirAmigos{"tovik/inscribiramigos.php", Metodo::Get, kClavesInscribirAmigos};
const Script kNivelesInsertar{"tovik/nivelesinsertar.php", Metodo::Post, kClavesNivelesInsertar};
const Script kNivelesRanking{"tovik/nivelesranking.php", Metodo::Get, kClavesNivelesRanking};
const Script kDesvinculaFb{"tovik/desvinculafb.php", Metodo::Post, kClavesDesvinculaFb};
const Script kMundial{"tovik/datosamigosmundial.php", Metodo::Get, kClavesMundial};
const Script kPais{"tovik/datosamigospais.php", Metodo::Get, kClavesPais};
const Script kMarcarInvitacion{"tovik/marcarinvitacion.php", Metodo::Post, kClavesMarcarInvitacion};
const Script kInvitaciones{"tovik/invitaciones.php", Metodo::Post, kClavesInvitaciones};
const Script kPosibleRequests{"tovik/posiblerequests.php", Metodo::Get, kClavesPosibleRequests};
const Script kEnviarRequests{"tovik/enviarrequests.php", Metodo::Post, kClavesEnviarRequests};
const Script kRequestsRecibido{"tovik/requestsrecibido.php", Metodo::Post, kClavesRequestsRecibido};
// These two share path and keys and differ only in method, so a route has to be matched on path
// and method together.
const Script kBorrarSolicitudes{"tovik/deleterequests.php", Metodo::Get, kClavesBorrarSolicitudes};
const Script kBorrarSolicitudesLista{"tovik/deleterequests.php", Metodo::Post, kClavesBorrarSolicitudes};
// Same path and same method as the entry after it; only the third key, `idfacebook` or `jugador`,
// tells the two queries apart.
const Script kDatosAmigos{"tovik/datosamigos.php", Metodo::Get, kClavesDatosAmigos};
const Script kDatosAmigosLista{"tovik/datosamigos.php", Metodo::Get, kClavesConLista};
const Script kDatosAmigosTw{"tovik/datosamigostw.php", Metodo::Get, kClavesConLista};
const Script kDesvinculaTw{"tovik/desvinculatw.php", Metodo::Post, kClavesDesvinculaTw};

// A script added above must be entered here too, with the array size raised, or code that walks
// this list will not see it. The array is static because the returned span only refers to it, and
// its entries point at the constants themselves, not at copies.
std::span<const Script* const> todos() {
  static const std::array<const Script*, 25> lista{
      &kFecha,          &kDescarga,        &kComprobacion,    &kActualizar,     &kInscribir,    &kExiste,
      &kLostPassword,   &kLostPassword2,   &kInscribirAmigos, &kNivelesInsertar, &kNivelesRanking,
      &kDesvinculaFb,   &kMundial,         &kPais,
      &kPosibleRequests, &kEnviarRequests, &kRequestsRecibido,
      &kBorrarSolicitudes, &kBorrarSolicitudesLista, &kDatosAmigos, &kDatosAmigosLista, &kDatosAmigosTw,
      &kDesvinculaTw,   &kMarcarInvitacion, &kInvitaciones};
  return lista;
}

// Compares with the plain name, so ask for "am[0]" and not its encoded form. The index found is
// also the index of the value in what `leer` returns.
std::optional<std::size_t> Script::posicion(std::string_view clave) const {
  for (std::size_t i = 0; i < claves.size(); ++i) {
    if (claves[i].nombre == clave) return i;
  }
  return std::nullopt;
}

// Works byte by byte, so a UTF-8 letter of two bytes becomes two escapes: "ñ" is C3 B1 and travels
// as "%C3%B1".
std::string codificar(std::string_view valor) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Three characters per byte is the worst case, so the text never has to grow again.
  out.reserve(valor.size() * 3);
  for (char ch : valor) {
    // Without the cast, a byte from 0x80 up could be negative where char is signed, and the shift
    // below would index outside `kHex`.
    auto c = static_cast<unsigned char>(ch);
    if (sinEscape(c)) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

// Undoes `codificar`. A real plus sign survives the round trip because it is sent as "%2B"; only a
// bare "+" becomes a blank.
std::optional<std::string> decodificar(std::string_view texto) {
  std::string out;
  out.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size(); ++i) {
    char c = texto[i];
    if (c == '+') {
      out.push_back(' ');
    } else if (c == '%') {
      // Both digits must exist: "%4" has size 2, so 0 + 2 >= 2 fails, while "%41" has size 3 and
      // passes.
      if (i + 2 >= texto.size()) return std::nullopt;
      int alto = valorHex(texto[i + 1]);
      int bajo = valorHex(texto[i + 2]);
      if (alto < 0 || bajo < 0) return std::nullopt;
      // For "%C3" this is 12 * 16 + 3 = 195, stored as one byte.
      out.push_back(static_cast<char>(alto * 16 + bajo));
      // Skips the two digits; the loop's own step then passes the percent sign.
      i += 2;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// The count is checked first because values are matched to keys by index alone; one value missing
// in the middle would shift all later ones to the wrong key.
std::optional<std::string> consulta(const Script& script, std::span<const std::string> valores) {
  if (valores.size() != script.claves.size()) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < valores.size(); ++i) {
    if (i > 0) out.push_back('&');
    out += codificar(script.claves[i].nombre);  // "am[0]" travels as "am%5B0%5D"
    out.push_back('=');
    out += codificar(valores[i]);
  }
  return out;
}

// Never fails, unlike `consulta`: it walks the keys, so a short value list leaves the last ones
// blank and extra values are ignored. For `kDescarga` with a, b, c, d it gives
// "usuario=a&password=***&jugador=c&clave=***".
std::string consultaParaLog(const Script& script, std::span<const std::string> valores) {
  std::string out;
  for (std::size_t i = 0; i < script.claves.size(); ++i) {
    if (i > 0) out.push_back('&');
    out += codificar(script.claves[i].nombre);
    out.push_back('=');
    if (script.claves[i].secreta) {
      // Masked without looking at the value, so the log does not even show whether it was empty or
      // missing.
      out += "***";
    } else if (i < valores.size()) {
      out += codificar(valores[i]);
    }
  }
  return out;
}

// Splits on "&" and "=" before decoding, so an encoded "%26" inside a value stays part of that
// value. An empty value, as in "jugador=", is accepted and read as an empty text.
std::optional<std::vector<std::string>> leer(const Script& script, std::string_view texto) {
  std::vector<std::string> valores;
  valores.reserve(script.claves.size());
  // The loop below would find one pair without "=" in an empty text and refuse it, so a script
  // without keys needs this case.
  if (texto.empty()) {
    if (script.claves.empty()) return valores;
    return std::nullopt;
  }
  std::size_t inicio = 0;
  // The test is <= so that a trailing "&" gives one more, empty pair, which is refused for lacking
  // "=". After the last pair `inicio` is size + 1 and the loop ends.
  while (inicio <= texto.size()) {
    std::size_t fin = texto.find('&', inicio);
    if (fin == std::string_view::npos) fin = texto.size();
    std::string_view par = texto.substr(inicio, fin - inicio);
    std::size_t igual = par.find('=');
    if (igual == std::string_view::npos) return std::nullopt;
    // Guards the index into `claves` two lines down when the text has more pairs than keys.
    if (valores.size() >= script.claves.size()) return std::nullopt;
    auto nombre = decodificar(par.substr(0, igual));
    // The next expected key is the one at the number of values read so far, so an unknown,
    // repeated or misplaced key fails here.
    if (!nombre || *nombre != script.claves[valores.size()].nombre) return std::nullopt;
    auto valor = decodificar(par.substr(igual + 1));
    if (!valor) return std::nullopt;
    valores.push_back(std::move(*valor));
    inicio = fin + 1;
  }
  // Fewer pairs than keys pass the loop without an error and are caught here.
  if (valores.size() != script.claves.size()) return std::nullopt;
  return valores;
}

// Starts with "&" because it is appended straight to the text of `consulta`. Position 3 with id 55
// gives "&am[3]=55".
std::string listaRanking(std::span<const EntradaRanking> entradas) {
  std::string out;
  for (const EntradaRanking& e : entradas) out += "&am[" + std::to_string(e.posicion) + "]=" + codificar(e.id);
  return out;
}

// For "usuario=a&password=b&jugador=123&am[1]=55" and three keys, the cut lands on the "&" at
// index 32; `leer` gets what lies before it and the loop below reads "am[1]=55".
std::optional<ConsultaConLista> leerConLista(const Script& script, std::string_view texto, std::size_t maximo) {
  // The script's own keys end where their count of pairs does.
  std::size_t corte = 0;
  // Every key but the last must be followed by "&". After the last one `corte` stays on the
  // separator itself, or at npos when no entries follow, which is valid and leaves `entradas`
  // empty.
  for (std::size_t i = 0; i < script.claves.size(); ++i) {
    corte = texto.find('&', corte);
    if (i + 1 < script.claves.size()) {
      if (corte == std::string_view::npos) return std::nullopt;
      ++corte;
    }
  }
  ConsultaConLista c;
  auto valores = leer(script, texto.substr(0, corte));
  if (!valores) return std::nullopt;
  c.valores = std::move(*valores);
  // From here `inicio` stands on the "&" before an entry, hence the + 1 and - 1 in the cuts below.
  std::size_t inicio = corte;
  while (inicio != std::string_view::npos && inicio < texto.size()) {
    std::size_t fin = texto.find('&', inicio + 1);
    std::string_view par = texto.substr(inicio + 1, fin == std::string_view::npos ? std::string_view::npos : fin - inicio - 1);
    std::size_t igual = par.find('=');
    // Checked before the entry is added, so exactly `maximo` entries pass and one more refuses the
    // whole query.
    if (igual == std::string_view::npos || c.entradas.size() == maximo) return std::nullopt;
    auto nombre = decodificar(par.substr(0, igual));
    auto valor = decodificar(par.substr(igual + 1));
    // Checked after decoding, so plain and encoded brackets both work. Five characters is the
    // shortest valid name, "am[1]", and ensures that the cut below has at least one character to
    // take.
    if (!nombre || !valor || nombre->size() < 5 || nombre->rfind("am[", 0) != 0 || nombre->back() != ']')
      return std::nullopt;
    // Drops "am[" and "]": "am[12]" has size 6, so two characters from index 3 give "12".
    const std::string numero = nombre->substr(3, nombre->size() - 4);
    // Nine digits at most keeps the number within 32 bits, so `std::stoul` cannot throw; the digit
    // test also keeps out signs and blanks, which it would accept.
    if (numero.empty() || numero.size() > 9 || numero.find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
    c.entradas.push_back({std::stoul(numero), std::move(*valor)});
    inicio = fin;
  }
  return c;
}

}  // namespace tovik::api
