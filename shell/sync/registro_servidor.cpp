/*
 * Translates the player's record to and from the game server's form. `valoresActualizar()` and
 * `valoresInscribir()` turn a `Game` into an ordered list of texts; `aplicarDescarga()` goes the
 * other way, writing a JSON reply over the record once its level is accepted. The helpers between
 * them share one rule: a missing key leaves its field alone, and a malformed value does too, with
 * a warning in the log. Nothing here sends or saves anything; that is left to the callers.
 */
#include "shell/sync/registro_servidor.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/log.hpp"

namespace tovik::shell::sync {
namespace {

// The download's own business table: price 2 % as bills per round (0 where no price),
// and coins per round.
constexpr std::array<std::int64_t, 20> kBilletes{9000,   19200,  30000,  50000,  100000,  13600,  16864,
                                                  20000,  24000,  30000,  60000,  91500,   136000, 200000,
                                                  320000, 500000, 1000000, 2000000, 0,      0};
constexpr std::array<std::int64_t, 23> kMonedas{10,   40,   105,  208,  500,   48,    75,    110,
                                                 165,  240,  360,  525,  890,   1150,  1100,  3500,
                                                 5000, 6200, 10000, 12600, 14000, 18725, 25000};

std::string numeroTexto(std::int64_t v) { return std::to_string(v); }
// An unlinked account is an empty id in the record and "0" on the wire; `idDe()` turns it back.
std::string idTexto(const std::string& id) { return id.empty() ? "0" : id; }

// The whole text has to be a number: "12" and "12.0" give 12, while "12.5", " 12" and "12abc" give
// nothing.
std::optional<std::int64_t> entero(std::string_view t) {
  if (t.empty()) return std::nullopt;
  std::int64_t v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec == std::errc{} && end == t.data() + t.size()) return v;
  // A decimal text such as "12.0" still names a whole number.
  double d = 0;
  auto [end2, ec2] = std::from_chars(t.data(), t.data() + t.size(), d);
  // The bound 9e18 lies below the largest 64-bit integer (about 9.22e18), so the cast cannot
  // overflow. Whole numbers too long for the first parse end up here and are refused.
  if (ec2 == std::errc{} && end2 == t.data() + t.size() && std::fabs(d) < 9e18 && d == std::trunc(d))
    return static_cast<std::int64_t>(d);
  return std::nullopt;
}

// Numbers may come as numbers or as numeric texts.
std::optional<std::int64_t> numero(const nlohmann::json& v) {
  // The JSON library counts unsigned values as integers too; one above INT64_MAX would turn
  // negative when read as signed, so it is refused.
  if (v.is_number_integer()) return v.is_number_unsigned() && v.get<std::uint64_t>() > INT64_MAX
                                        ? std::nullopt
                                        : std::optional<std::int64_t>(v.get<std::int64_t>());
  if (v.is_number_float()) {
    double d = v.get<double>();
    if (std::isfinite(d) && std::fabs(d) < 9e18 && d == std::trunc(d)) return static_cast<std::int64_t>(d);
    return std::nullopt;
  }
  if (v.is_string()) return entero(v.get<std::string>());
  return std::nullopt;
}

// Lists travel as comma texts; a number alone (numeric-text tolerance) is a list of one.
std::optional<std::string> textoDeLista(const nlohmann::json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (auto n = numero(v)) return std::to_string(*n);
  return std::nullopt;
}

// Facebook and Twitter ids exceed 2^53: digit texts only, never read through a double.
std::optional<std::string> idDe(const nlohmann::json& v) {
  std::string t;
  if (v.is_string()) {
    t = v.get<std::string>();
  } else if (v.is_number_integer()) {
    t = v.dump();
  } else {
    return std::nullopt;
  }
  // Digits only, so a negative number or an empty text is malformed and the stored id stays,
  // whereas "0" is valid and clears it.
  if (t.empty() || t.size() > 32 || t.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  if (t == "0") return std::string();  // 0: not linked
  return t;
}

void malo(const char* clave) { log::warn(std::string("record download: ") + clave + " is malformed; the field stays"); }

// A readable number outside the limits is not malformed: it is clamped to the nearest one. By
// default the limits are those of the field's type, so the cast cannot wrap. A JSON null counts as
// malformed.
template <class T>
void ponerNumero(const nlohmann::json& r, const char* clave, T& campo, std::int64_t minimo = std::numeric_limits<T>::min(),
                 std::int64_t maximo = std::numeric_limits<T>::max()) {
  auto it = r.find(clave);
  if (it == r.end()) return;
  auto n = numero(*it);
  if (!n) return malo(clave);
  campo = static_cast<T>(std::clamp<std::int64_t>(*n, minimo, maximo));
}

template <class T>
void ponerNumeroOpcional(const nlohmann::json& r, const char* clave, std::optional<T>& campo) {
  auto it = r.find(clave);
  if (it == r.end()) return;
  auto n = numero(*it);
  if (!n) return malo(clave);
  campo = static_cast<T>(*n);
}

// Text fields take texts only.
void ponerTexto(const nlohmann::json& r, const char* clave, std::string& campo) {
  auto it = r.find(clave);
  if (it == r.end()) return;
  if (!it->is_string()) return malo(clave);
  campo = it->get<std::string>();
}

void ponerId(const nlohmann::json& r, const char* clave, std::string& campo) {
  auto it = r.find(clave);
  if (it == r.end()) return;
  auto id = idDe(*it);
  if (!id) return malo(clave);
  campo = *id;
}

// Gives nothing for a missing or malformed list, but an empty vector for an empty text. Callers
// must keep the two apart: an empty list leaves the values of `elementoAElemento()` standing and
// makes `reemplazar()` zero the whole field.
std::optional<std::vector<std::int64_t>> listaDe(const nlohmann::json& r, const char* clave) {
  auto it = r.find(clave);
  if (it == r.end()) return std::nullopt;
  auto t = textoDeLista(*it);
  auto lista = t ? leerLista(*t) : std::nullopt;
  if (!lista) malo(clave);
  return lista;
}

// Position i of the download over position i of the record, within the list's size;
// later positions stay.
template <class T>
void elementoAElemento(const std::vector<std::int64_t>& bajada, std::vector<T>& lista, std::size_t tam,
                       std::int64_t minimo = std::numeric_limits<T>::min(),
                       std::int64_t maximo = std::numeric_limits<T>::max()) {
  // Brings the record's list to its fixed size first, so short or absent lists gain zeros and the
  // writes below stay in range. With size 6, a record of 1,0,0,0,0,0 and a download of "0,1" give
  // 0,1,0,0,0,0.
  lista.resize(tam, 0);
  for (std::size_t i = 0; i < std::min(bajada.size(), tam); ++i)
    lista[i] = static_cast<T>(std::clamp(bajada[i], minimo, maximo));
}

// The download takes the list's place, padded with zeros or cut to the list's size.
template <class T>
void reemplazar(const std::vector<std::int64_t>& bajada, std::vector<T>& lista, std::size_t tam) {
  // Nothing of the old list survives: with size 4, a download of "5,7" gives 5,7,0,0.
  lista.assign(tam, 0);
  for (std::size_t i = 0; i < std::min(bajada.size(), tam); ++i)
    lista[i] = static_cast<T>(std::clamp<std::int64_t>(bajada[i], std::numeric_limits<T>::min(),
                                                       std::numeric_limits<T>::max()));
}

}  // namespace

// One unreadable element rejects the whole list, since skipping it would shift the later
// positions. "1,,2" therefore gives nothing, while a single trailing comma is harmless: "1,2,"
// gives 1 and 2.
std::optional<std::vector<std::int64_t>> leerLista(std::string_view t) {
  std::vector<std::int64_t> out;
  std::size_t inicio = 0;
  while (inicio < t.size()) {
    std::size_t coma = std::min(t.find(',', inicio), t.size());
    auto n = entero(t.substr(inicio, coma - inicio));
    if (!n) return std::nullopt;
    out.push_back(*n);
    inicio = coma + 1;
  }
  return out;
}

// Goes by the coins each business pays per round, not by the ownership list or the stored count.
int negociosContados(const Game& g) {
  int n = 0;
  for (auto m : g.Mnegocios) n += m > 0 ? 1 : 0;
  return n;
}

// Positions past the end of a table pay 0. The tables differ in length and content: business 18
// pays no bills but 10000 coins.
std::int64_t billetesPorRonda(std::size_t i) { return i < kBilletes.size() ? kBilletes[i] : 0; }
std::int64_t monedasPorRonda(std::size_t i) { return i < kMonedas.size() ? kMonedas[i] : 0; }

// The order is the contract: values are known by position only, and `valoresInscribir()`
// overwrites some of them by index, so adding or moving one here means adjusting those indexes.
// Absent times and empty ids or passwords go out as "0", an absent invitation total as "8".
std::vector<std::string> valoresActualizar(const Game& g, std::string_view apiUsuario, std::string_view apiPassword) {
  auto opcional = [](const std::optional<std::int64_t>& v) { return v ? numeroTexto(*v) : std::string("0"); };
  std::string totalInvitaciones = g.totalinvitacionesfb ? numeroTexto(g.totalinvitacionesfb->total) : "8";
  return {
      std::string(apiUsuario),
      std::string(apiPassword),
      idTexto(g.idfacebook),
      idTexto(g.idfacebook),
      g.usuario,
      g.contrasena.empty() ? "0" : g.contrasena,
      idTexto(g.idtwitter),
      g.nombre,
      g.nacionalidad,
      numeroTexto(g.levelcompleto),
      numeroTexto(g.bombas),
      numeroTexto(g.papas),
      numeroTexto(g.invitaciones),
      numeroTexto(g.negocios),
      g.listaautos,
      g.listaropa,
      listaComas(g.listanegocios),
      numeroTexto(g.lacasa),
      numeroTexto(g.riqueza),
      numeroTexto(g.coins),
      numeroTexto(g.sustento),
      numeroTexto(g.prestige),
      listaComas(g.objetivos),
      listaComas(g.Sfondos),
      listaComas(g.Slatas),
      listaComas(g.unlock),
      numeroTexto(g.probabilidadespecial),
      listaComas(g.Spaquetemonedas),
      g.NOADDS ? "true" : "false",
      numeroTexto(g.paquetemoneda),
      listaComas(g.social),
      numeroTexto(g.fondo),
      numeroTexto(g.lata),
      numeroTexto(g.totalfortuna),
      listaComas(g.record),
      listaComas(g.lujoslista),
      numeroTexto(g.lujosM),
      numeroTexto(g.lujosB),
      opcional(g.fechaultimagratis),
      totalInvitaciones,
      opcional(g.ultimaboveda),
      opcional(g.fechaultimagratis),
  };
}

std::vector<std::string> valoresInscribir(const Game& g, std::string_view apiUsuario, std::string_view apiPassword,
                                          std::string_view email, std::int64_t ahora, std::string_view dispositivo) {
  // The same fields as the upload, but: `ropa` itself, `negocios` as stored, the time
  // now, the e-mail and the device in place of the invitation total, vault and video times.
  auto v = valoresActualizar(g, apiUsuario, apiPassword);
  v[12] = numeroTexto(g.ropa);
  v[13] = numeroTexto(g.negocios);
  v[38] = numeroTexto(ahora);
  v[39] = std::string(email);
  v[40] = std::string(dispositivo);
  // Drops the second copy of the last free-gift time, leaving 41 values where the upload has 42.
  v.pop_back();
  return v;
}

// The level decides whether a reply is usable at all: it must be an object whose "nivel" is a
// whole number from 1 up to the largest int.
std::optional<int> nivelDescargado(const nlohmann::json& r) {
  if (!r.is_object()) return std::nullopt;
  auto it = r.find("nivel");
  if (it == r.end()) return std::nullopt;
  auto n = numero(*it);
  if (!n || *n < 1 || *n > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*n);
}

// Both refusals come before the first write, so a false result means the record is untouched.
// Without `forzar` only a higher level wins: at local level 12, a download with 12 is refused and
// one with 13 is applied. Past this point a bad field is skipped by itself and the result is still
// true.
bool aplicarDescarga(Game& g, const nlohmann::json& r, bool forzar) {
  auto nivel = nivelDescargado(r);
  if (!nivel) return false;
  if (!forzar && g.levelcompleto >= *nivel) return false;

  g.levelcompleto = *nivel;
  g.nivel = 1;
  if (auto it = r.find("id"); it != r.end()) {
    if (auto n = numero(*it)) {
      // The total is created when absent; otherwise only the number changes and the rest of the
      // structure is kept.
      if (!g.totalinvitacionesfb) g.totalinvitacionesfb = InvitacionesFb{};
      g.totalinvitacionesfb->total = *n;
    } else {
      malo("id");
    }
  }
  ponerNumeroOpcional(r, "ultimagratis", g.fechaultimagratis);
  ponerNumeroOpcional(r, "boveda", g.ultimaboveda);
  ponerTexto(r, "usuario", g.usuario);
  ponerTexto(r, "nombre", g.nombre);
  ponerId(r, "idfacebook", g.idfacebook);
  ponerId(r, "idtwitter", g.idtwitter);
  // Server keys and record fields do not share names here: "autos" fills `papas` and "ropa" fills
  // `invitaciones`.
  ponerNumero(r, "autos", g.papas);
  ponerNumero(r, "ropa", g.invitaciones);
  ponerNumero(r, "negocios", g.negocios);
  ponerNumero(r, "bombas", g.bombas);
  ponerNumero(r, "lacasa", g.lacasa);
  if (r.contains("lacasa")) g.casa = g.lacasa;
  ponerNumero(r, "fortuna", g.totalfortuna);
  ponerTexto(r, "nacionalidad", g.nacionalidad);
  ponerNumero(r, "riqueza", g.riqueza);
  ponerNumero(r, "coins", g.coins);
  ponerNumero(r, "sustento", g.sustento);
  ponerNumero(r, "prestige", g.prestige, 1, kPrestigeMaximo);
  if (auto d = listaDe(r, "objetivos")) elementoAElemento(*d, g.objetivos, kObjetivos);
  if (auto d = listaDe(r, "fondos")) elementoAElemento(*d, g.Sfondos, kEscenarios);
  if (auto d = listaDe(r, "latas")) elementoAElemento(*d, g.Slatas, kLatas);
  if (auto d = listaDe(r, "ventajas")) {
    elementoAElemento(*d, g.unlock, kVentajas, 0, kNivelVentajaMaximo);
    g.Sventajas.resize(kVentajas, 0);
    // Levels of 1 or more also set the matching flag; a 0 does not clear one. A download of "2,0"
    // sets the first flag and leaves the second as it was.
    for (std::size_t i = 0; i < std::min(d->size(), kVentajas); ++i)
      if ((*d)[i] >= 1) g.Sventajas[i] = 1;
  }
  if (auto d = listaDe(r, "paquetemonedas")) elementoAElemento(*d, g.Spaquetemonedas, kPaquetesMonedas);
  if (auto d = listaDe(r, "social")) elementoAElemento(*d, g.social, kSocial);
  ponerNumero(r, "probabilidadespecial", g.probabilidadespecial);
  ponerNumero(r, "paquete", g.paquetemoneda);
  ponerNumero(r, "fondo", g.fondo, 1, kEscenarios);
  // Valid cans start at 2, so a downloaded 0 or 1 becomes 2.
  ponerNumero(r, "lata", g.lata, 2, kLatas + 1);
  if (auto it = r.find("contrasena"); it != r.end()) {
    if (it->is_string()) {
      g.contrasena = it->get<std::string>();
    } else if (auto n = numero(*it)) {
      g.contrasena = std::to_string(*n);
    } else {
      malo("contrasena");
    }
  }
  // The uploads send `NOADDS` as "true" or "false"; the server's copy comes back alike.
  if (auto it = r.find("noads"); it != r.end()) {
    // Only a JSON boolean or the exact texts are taken; a 1 or "TRUE" is malformed and the flag
    // stays.
    if (it->is_boolean()) g.NOADDS = it->get<bool>();
    else if (it->is_string() && (*it == "true" || *it == "false")) g.NOADDS = *it == "true";
    else malo("noads");
  }
  ponerNumero(r, "lujosm", g.lujosM);
  ponerNumero(r, "lujosb", g.lujosB);
  if (auto d = listaDe(r, "lujoslista")) {
    // The first run's list holds 16 luxuries, a guest reset's 20: a longer download keeps 20.
    std::size_t tam = g.lujoslista.size() == kLujosLargo || d->size() > kLujosCorto ? kLujosLargo : kLujosCorto;
    reemplazar(*d, g.lujoslista, tam);
  }
  if (auto d = listaDe(r, "record")) reemplazar(*d, g.record, kRecords);
  if (auto d = listaDe(r, "listanegocios")) {
    reemplazar(*d, g.listanegocios, kNegocios);
    // The ownership list is the source for the total and both income lists, so they are rebuilt
    // together. A download of "1,0,1" gives a total of 2, with 9000 bills and 10 coins at position
    // 0, and 30000 bills and 105 coins at position 2.
    g.totalnegocios = 0;
    // The income lists only ever grow here; entries past `kNegocios` in a longer one keep their
    // values.
    if (g.Rnegocios.size() < kNegocios) g.Rnegocios.resize(kNegocios, 0);
    if (g.Mnegocios.size() < kNegocios) g.Mnegocios.resize(kNegocios, 0);
    for (std::size_t i = 0; i < kNegocios; ++i) {
      // Exactly 1 means owned; any other number counts as not owned and zeroes that position's
      // income.
      bool owned = g.listanegocios[i] == 1;
      g.totalnegocios += owned ? 1 : 0;
      g.Rnegocios[i] = owned ? billetesPorRonda(i) : 0;
      g.Mnegocios[i] = owned ? monedasPorRonda(i) : 0;
    }
  }
  return true;
}

}  // namespace tovik::shell::sync
