#include "shell/sync/registro_servidor.hpp"

#include <array>
#include <charconv>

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
std::string idTexto(const std::string& id) { return id.empty() ? "0" : id; }

std::optional<std::int64_t> entero(std::string_view t) {
  std::int64_t v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec == std::errc{} && end == t.data() + t.size() && !t.empty()) return v;
  // A decimal text such as "12.0" still names a whole number.
  double d = 0;
  auto [end2, ec2] = std::from_chars(t.data(), t.data() + t.size(), d);
  if (ec2 == std::errc{} && end2 == t.data() + t.size() && !t.empty() && d == static_cast<double>(static_cast<std::int64_t>(d)))
    return static_cast<std::int64_t>(d);
  return std::nullopt;
}

// Numbers may come as numbers or as texts.
std::optional<std::int64_t> numero(const nlohmann::json& v) {
  if (v.is_number_integer()) return v.get<std::int64_t>();
  if (v.is_number_float()) {
    double d = v.get<double>();
    if (d == static_cast<double>(static_cast<std::int64_t>(d))) return static_cast<std::int64_t>(d);
    return std::nullopt;
  }
  if (v.is_string()) return entero(v.get<std::string>());
  return std::nullopt;
}

std::optional<std::string> texto(const nlohmann::json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.get<std::int64_t>());
  if (v.is_number()) return v.dump();
  return std::nullopt;
}

// Ids that mean "not linked" when 0.
std::optional<std::string> idDe(const nlohmann::json& v) {
  auto t = texto(v);
  if (t && *t == "0") return std::string();
  return t;
}

template <class T>
void ponerNumero(const nlohmann::json& r, const char* clave, T& campo) {
  auto it = r.find(clave);
  if (it == r.end()) return;
  if (auto n = numero(*it)) campo = static_cast<T>(*n);
}

template <class T>
void ponerNumeroOpcional(const nlohmann::json& r, const char* clave, std::optional<T>& campo) {
  auto it = r.find(clave);
  if (it == r.end()) return;
  if (auto n = numero(*it)) campo = static_cast<T>(*n);
}

void ponerTexto(const nlohmann::json& r, const char* clave, std::string& campo) {
  auto it = r.find(clave);
  if (it == r.end()) return;
  if (auto t = texto(*it)) campo = *t;
}

void ponerId(const nlohmann::json& r, const char* clave, std::string& campo) {
  auto it = r.find(clave);
  if (it == r.end()) return;
  if (auto t = idDe(*it)) campo = *t;
}

std::optional<std::vector<int>> digitosDe(const nlohmann::json& r, const char* clave) {
  auto it = r.find(clave);
  if (it == r.end()) return std::nullopt;
  if (auto t = texto(*it)) return leerDigitos(*t);
  return std::nullopt;
}

// Position i of the download over position i of the record; later positions stay.
void elementoAElemento(const std::vector<int>& bajada, std::vector<int>& lista) {
  if (lista.size() < bajada.size()) lista.resize(bajada.size(), 0);
  for (std::size_t i = 0; i < bajada.size(); ++i) lista[i] = bajada[i];
}

}  // namespace

std::optional<std::vector<int>> leerDigitos(std::string_view t) {
  std::vector<int> out;
  for (std::size_t i = 0; i < t.size(); i += 2) {
    char c = t[i];
    if (c < '0' || c > '9') return std::nullopt;
    out.push_back(c - '0');
  }
  return out;
}

std::optional<std::vector<std::int64_t>> leerListaComas(std::string_view t) {
  if (t.find(',') == std::string_view::npos) return std::vector<std::int64_t>{0};
  std::vector<std::int64_t> out;
  std::size_t start = 0;
  for (std::size_t comma = t.find(','); comma != std::string_view::npos; comma = t.find(',', start)) {
    auto n = entero(t.substr(start, comma - start));
    if (!n) return std::nullopt;
    out.push_back(*n);
    start = comma + 1;
  }
  return out;
}

int negociosContados(const Game& g) {
  int n = 0;
  for (auto m : g.Mnegocios) n += m > 0 ? 1 : 0;
  return n;
}

std::int64_t billetesPorRonda(std::size_t i) { return i < kBilletes.size() ? kBilletes[i] : 0; }
std::int64_t monedasPorRonda(std::size_t i) { return i < kMonedas.size() ? kMonedas[i] : 0; }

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
  v.pop_back();
  return v;
}

bool aplicarDescarga(Game& g, const nlohmann::json& r, int nivelLocal, bool forzar) {
  if (!r.is_object()) return false;
  auto nivelIt = r.find("nivel");
  if (nivelIt == r.end()) return false;
  auto nivel = numero(*nivelIt);
  if (!nivel) return false;
  if (!forzar && nivelLocal >= *nivel) return false;

  g.levelcompleto = static_cast<int>(*nivel);
  g.nivel = 1;
  if (auto it = r.find("id"); it != r.end()) {
    if (auto n = numero(*it)) {
      if (!g.totalinvitacionesfb) g.totalinvitacionesfb = InvitacionesFb{};
      g.totalinvitacionesfb->total = *n;
    }
  }
  ponerNumeroOpcional(r, "ultimagratis", g.fechaultimagratis);
  ponerNumeroOpcional(r, "boveda", g.ultimaboveda);
  ponerTexto(r, "usuario", g.usuario);
  ponerTexto(r, "nombre", g.nombre);
  ponerId(r, "idfacebook", g.idfacebook);
  ponerId(r, "idtwitter", g.idtwitter);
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
  ponerNumero(r, "prestige", g.prestige);
  if (auto d = digitosDe(r, "objetivos")) elementoAElemento(*d, g.objetivos);
  if (auto d = digitosDe(r, "fondos")) elementoAElemento(*d, g.Sfondos);
  if (auto d = digitosDe(r, "latas")) elementoAElemento(*d, g.Slatas);
  if (auto d = digitosDe(r, "ventajas")) {
    elementoAElemento(*d, g.unlock);
    if (g.Sventajas.size() < d->size()) g.Sventajas.resize(d->size(), 0);
    for (std::size_t i = 0; i < d->size(); ++i)
      if ((*d)[i] >= 1) g.Sventajas[i] = 1;
  }
  if (auto d = digitosDe(r, "paquetemonedas")) elementoAElemento(*d, g.Spaquetemonedas);
  if (auto d = digitosDe(r, "social")) elementoAElemento(*d, g.social);
  ponerNumero(r, "probabilidadespecial", g.probabilidadespecial);
  ponerNumero(r, "paquete", g.paquetemoneda);
  ponerNumero(r, "fondo", g.fondo);
  ponerNumero(r, "lata", g.lata);
  if (auto it = r.find("contrasena"); it != r.end()) {
    if (auto t = texto(*it)) g.contrasena = *t;
  }
  if (auto it = r.find("noads"); it != r.end()) {
    if (it->is_boolean()) g.NOADDS = it->get<bool>();
    else if (auto t = texto(*it); t && (*t == "true" || *t == "false")) g.NOADDS = *t == "true";
  }
  ponerNumero(r, "lujosm", g.lujosM);
  ponerNumero(r, "lujosb", g.lujosB);
  if (auto d = digitosDe(r, "lujoslista")) g.lujoslista = *d;
  if (auto it = r.find("record"); it != r.end()) {
    if (auto t = texto(*it))
      if (auto lista = leerListaComas(*t)) g.record = *lista;
  }
  if (auto d = digitosDe(r, "listanegocios")) {
    g.listanegocios = *d;
    g.totalnegocios = 0;
    for (std::size_t i = 0; i < d->size(); ++i) {
      if (g.Rnegocios.size() <= i) g.Rnegocios.resize(i + 1, 0);
      if (g.Mnegocios.size() <= i) g.Mnegocios.resize(i + 1, 0);
      bool owned = (*d)[i] == 1;
      g.totalnegocios += owned ? 1 : 0;
      g.Rnegocios[i] = owned ? billetesPorRonda(i) : 0;
      g.Mnegocios[i] = owned ? monedasPorRonda(i) : 0;
    }
  }
  return true;
}

}  // namespace tovik::shell::sync
