/*
 * Converts the game record to and from its JSON file and keeps the two secrets apart from it.
 * `campos` names every field once and drives both directions: `archivoJson` passes it an
 * `Escritor`, `leerArchivo` a `Lector`. Tag types in that list choose the form of fields that are
 * not plain. Reading is tolerant: a bad field is noted in `clavesMalas` and the rest is still
 * read, and keys unknown to `campos` are kept in `otros`, so the next write puts them back.
 * Secrets leave through `secretos` and return through `ponerSecretos`.
 */
#include "shell/data/game.hpp"

#include <cmath>
#include <limits>
#include <set>

namespace tovik {

namespace {

using nlohmann::json;

// How a field differs from its plain JSON form.
struct IdOCero {};              // text id, written as 0 while empty
struct Presencia {              // help flag: only its presence counts
  int escrito;                  // 1: written as true; 0: written as 0
};
struct Secreto {};              // never in the file

// `G` is const when writing and mutable when reading, so one list serves both. The names are the
// file format: rename one and the old key counts as unknown, lands in `otros`, and the field stays
// at its default. A field of a new type needs its own `escribir` and `leer`.
template <class G, class V>
void campos(G& g, V&& v) {
  v("usuario", g.usuario);
  v("contrasena", g.contrasena, Secreto{});
  v("nombre", g.nombre);
  v("nacionalidad", g.nacionalidad);
  v("idfacebook", g.idfacebook, IdOCero{});
  v("access_token", g.access_token, Secreto{});
  v("amigosaexluir", g.amigosaexluir);
  v("idtwitter", g.idtwitter, IdOCero{});
  v("totalinvitacionesfb", g.totalinvitacionesfb);
  v("invitaciones", g.invitaciones);
  v("social", g.social);
  v("coins", g.coins);
  v("totalfortuna", g.totalfortuna);
  v("riqueza", g.riqueza);
  v("levelcompleto", g.levelcompleto);
  v("prestige", g.prestige);
  v("record", g.record);
  v("objetivos", g.objetivos);
  v("bombas", g.bombas);
  v("sustento", g.sustento);
  v("papas", g.papas);
  v("papaspedidas", g.papaspedidas);
  v("negocios", g.negocios);
  v("totalnegocios", g.totalnegocios);
  v("listanegocios", g.listanegocios);
  v("Rnegocios", g.Rnegocios);
  v("Mnegocios", g.Mnegocios);
  v("lacasa", g.lacasa);
  v("lujoslista", g.lujoslista);
  v("lujosM", g.lujosM);
  v("lujosB", g.lujosB);
  v("Sfondos", g.Sfondos);
  v("fondo", g.fondo);
  v("Slatas", g.Slatas);
  v("lata", g.lata);
  v("unlock", g.unlock);
  v("Sventajas", g.Sventajas);
  v("deshabilitado", g.deshabilitado);
  v("probabilidadespecial", g.probabilidadespecial);
  v("valorllenado", g.valorllenado);
  v("paquetemoneda", g.paquetemoneda);
  v("Spaquetemonedas", g.Spaquetemonedas);
  v("NOADDS", g.NOADDS);
  v("listaautos", g.listaautos);
  v("listaropa", g.listaropa);
  v("modo", g.modo);
  v("target", g.target);
  v("dificultad", g.dificultad);
  v("NOEP", g.NOEP);
  v("vcolores", g.vcolores);
  v("policia", g.policia);
  v("limitepolicia", g.limitepolicia);
  v("agua", g.agua);
  v("ValorASubir", g.ValorASubir);
  v("res", g.res);
  v("arrestado", g.arrestado);
  v("fechaarresto", g.fechaarresto);
  v("REGALO", g.REGALO);
  v("tutorialbasico", g.tutorialbasico);
  v("menuayudasayuda", g.menuayudasayuda, Presencia{1});
  v("storemostradoayuda", g.storemostradoayuda, Presencia{0});
  v("latasayudamostrada", g.latasayudamostrada, Presencia{1});
  v("bombasayuda", g.bombasayuda, Presencia{1});
  v("lujosayudasayuda", g.lujosayudasayuda, Presencia{1});
  v("motivacionafb1", g.motivacionafb1, Presencia{1});
  v("motivacionafb2", g.motivacionafb2, Presencia{1});
  v("motivacionafb3", g.motivacionafb3, Presencia{1});
  v("publicidadayuda", g.publicidadayuda, Presencia{1});
  v("ayudaextratime", g.ayudaextratime, Presencia{1});
  v("infodelluvia", g.infodelluvia, Presencia{0});
  v("infodearresto", g.infodearresto, Presencia{0});
  v("viocinemapolicia", g.viocinemapolicia);
  v("frase", g.frase);
  v("nuncamas", g.nuncamas);
  v("intentos", g.intentos);
  v("rate", g.rate);
  v("ultimaboveda", g.ultimaboveda);
  v("fechaultimagratis", g.fechaultimagratis);
  v("agregasustentopornecesidad", g.agregasustentopornecesidad);
  v("idioma", g.idioma);
  v("efectos", g.efectos);
  v("musica", g.musica);
  v("maxefectos", g.maxefectos);
  v("maxmusica", g.maxmusica);
  v("SUF", g.SUF);
  v("RATIOX", g.RATIOX);
  v("RATIOY", g.RATIOY);
  v("nivel", g.nivel);
  v("fecha", g.fecha);
  v("twitter", g.twitter);
  v("facebook", g.facebook);
  v("ropa", g.ropa);
  v("casa", g.casa);
  v("ultimafecha", g.ultimafecha);
  v("id", g.id);
  v("cliente", g.cliente);
  v("promo", g.promo);
  v("tutorial", g.tutorial);
  v("tutorialstore", g.tutorialstore);
  v("falsas", g.falsas);
  v("onfire", g.onfire);
  v("gamethriveid", g.gamethriveid);
  v("gamethrivetoken", g.gamethrivetoken);
}

// ---- writing ----

json escribir(const std::string& s) { return s; }
json escribir(int n) { return n; }
json escribir(std::int64_t n) { return n; }
json escribir(double d) { return d; }
// Without this overload a flag would be promoted to int and written as 1 or 0, which the bool
// reader refuses.
json escribir(bool b) { return b; }
json escribir(const json& j) { return j; }
json escribir(const InvitacionesFb& inv) { return json{{"total", inv.total}, {"invitados", inv.invitados}}; }
json escribir(const Dificultad& d) {
  if (!d.piedras) return d.valores;
  // With stones the table has both its entries and a named list.
  json out = json::object();
  // The keys are texts counted from 1, so `valores[0]` goes under "1"; the reader adds the same 1.
  for (std::size_t i = 0; i < d.valores.size(); ++i) out[std::to_string(i + 1)] = d.valores[i];
  out["piedras"] = *d.piedras;
  return out;
}
template <class T>
json escribir(const std::vector<T>& lista) {
  // Starts as an array so that an empty list is written as [] and not as null, which the list
  // reader refuses.
  json out = json::array();
  for (const auto& e : lista) out.push_back(escribir(e));
  return out;
}

struct Escritor {
  json& out;
  template <class T>
  void operator()(const char* clave, const T& valor) {
    out[clave] = escribir(valor);
  }
  template <class T>
  void operator()(const char* clave, const std::optional<T>& valor) {
    // An empty optional writes no key, and `Lector` reads a missing key back as empty.
    if (valor) out[clave] = escribir(*valor);
  }
  void operator()(const char* clave, const std::string& id, IdOCero) {
    if (id.empty()) {
      out[clave] = 0;
    } else {
      out[clave] = id;
    }
  }
  void operator()(const char* clave, bool visto, Presencia p) {
    // Unseen means no key at all; writing false would read back as seen, because only presence is
    // tested.
    if (!visto) return;
    if (p.escrito) {
      out[clave] = true;
    } else {
      out[clave] = 0;
    }
  }
  // Accepts the field and does nothing, so the list can name the secrets without them reaching the
  // file.
  template <class T>
  void operator()(const char*, const T&, Secreto) {}
};

// ---- reading ----

template <class I>
bool leerEntero(const json& j, I& out) {
  // Must come before the signed test: nlohmann's `is_number_integer` is also true for unsigned
  // values, and one above the signed 64-bit range would turn negative in the conversion there.
  if (j.is_number_unsigned()) {
    auto u = j.get<std::uint64_t>();
    if (u > std::uint64_t(std::numeric_limits<I>::max())) return false;
    out = I(u);
    return true;
  }
  if (j.is_number_integer()) {
    auto i = j.get<std::int64_t>();
    if (i < std::int64_t(std::numeric_limits<I>::min()) || i > std::int64_t(std::numeric_limits<I>::max())) return false;
    out = I(i);
    return true;
  }
  if (j.is_number_float()) {
    // Some writers give every number a decimal point.
    double d = j.get<double>();
    // 3.0 is taken as 3, while 3.5 is refused rather than rounded.
    if (!std::isfinite(d) || d != std::floor(d)) return false;
    // The upper limit is the negated minimum, a power of two that a double holds exactly. For 64
    // bits the maximum itself would round up to 2^63 and let that value through to a cast it does
    // not fit. For int, 2147483647.0 passes and 2147483648.0 does not.
    if (d < double(std::numeric_limits<I>::min()) || d >= -double(std::numeric_limits<I>::min())) return false;
    out = I(d);
    return true;
  }
  return false;
}

bool leer(const json& j, int& out) { return leerEntero(j, out); }
bool leer(const json& j, std::int64_t& out) { return leerEntero(j, out); }
bool leer(const json& j, double& out) {
  if (!j.is_number()) return false;
  out = j.get<double>();
  return std::isfinite(out);
}
bool leer(const json& j, bool& out) {
  // Strict on purpose of type: 0 and 1 are not taken as flags but reported as bad.
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}
bool leer(const json& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}
bool leer(const json& j, json& out) {
  out = j;
  return true;
}
// Ids come as texts or as numbers; 0 (or "0", or "") means none.
bool leerId(const json& j, std::string& out) {
  std::int64_t n = 0;
  if (j.is_string()) {
    out = j.get<std::string>();
  } else if (leerEntero(j, n)) {
    out = std::to_string(n);
  } else {
    return false;
  }
  // Brings the three forms of "none" to the empty text, the counterpart of the 0 that `Escritor`
  // writes for an empty id.
  if (out == "0") out.clear();
  return true;
}
// Chosen over the template below for lists of texts, so that ids stored as numbers are accepted.
// It replaces the list whole and keeps no old tail; one bad element refuses it and leaves `out`
// untouched.
bool leer(const json& j, std::vector<std::string>& out) {
  if (!j.is_array()) return false;
  std::vector<std::string> ids;
  for (const auto& e : j) {
    std::string id;
    if (!leerId(e, id)) return false;
    ids.push_back(std::move(id));
  }
  out = std::move(ids);
  return true;
}
// A list shorter than this build's (an older file) keeps this build's values past its end,
// so that readers can index every entry.
template <class T>
bool leer(const json& j, std::vector<T>& out) {
  if (!j.is_array()) return false;
  std::vector<T> lista;
  for (const auto& e : j) {
    T v{};
    if (!leer(e, v)) return false;
    lista.push_back(v);
  }
  // With five values in the record and three in the file, entries 3 and 4 come from the record. A
  // longer list in the file is kept whole.
  for (std::size_t i = lista.size(); i < out.size(); ++i) lista.push_back(out[i]);
  out = std::move(lista);
  return true;
}
bool leer(const json& j, InvitacionesFb& out) {
  if (!j.is_object()) return false;
  InvitacionesFb inv;
  // A missing part keeps its default, but a part of the wrong type refuses the whole object, and
  // `out` is assigned only once both are good.
  if (auto it = j.find("total"); it != j.end() && !leer(*it, inv.total)) return false;
  if (auto it = j.find("invitados"); it != j.end() && !leer(*it, inv.invitados)) return false;
  out = std::move(inv);
  return true;
}
bool leer(const json& j, Dificultad& out) {
  Dificultad d;
  // The two shapes `escribir` produces: a plain array without stones, an object with them.
  // Numbered entries missing from the object keep the default in `d`.
  if (j.is_array()) {
    if (!leer(j, d.valores)) return false;
  } else if (j.is_object()) {
    for (std::size_t i = 0; i < d.valores.size(); ++i) {
      auto it = j.find(std::to_string(i + 1));
      if (it != j.end() && !leer(*it, d.valores[i])) return false;
    }
    if (auto it = j.find("piedras"); it != j.end()) {
      std::vector<int> piedras;
      if (!leer(*it, piedras)) return false;
      d.piedras = std::move(piedras);
    }
  } else {
    return false;
  }
  out = std::move(d);
  return true;
}

// Reads each field from `archivo` and notes in `conocidas` every name asked for. It holds
// references, so the file and the `Lectura` must outlive it.
struct Lector {
  const json& archivo;
  Lectura& lectura;
  std::set<std::string> conocidas;

  const json* buscar(const char* clave) {
    // Noted even when the file lacks the key or its value is bad, so a bad value of a known field
    // never ends up in `otros`.
    conocidas.insert(clave);
    auto it = archivo.find(clave);
    if (it == archivo.end()) return nullptr;
    return &*it;
  }
  void mala(const char* clave) { lectura.clavesMalas.emplace_back(clave); }

  template <class T>
  void operator()(const char* clave, T& campo) {
    const json* j = buscar(clave);
    // A missing key is no error and leaves the field at its default.
    if (j && !leer(*j, campo)) mala(clave);
  }
  template <class T>
  void operator()(const char* clave, std::optional<T>& campo) {
    const json* j = buscar(clave);
    if (!j) {
      campo.reset();  // absent in the file: absent in the record
      return;
    }
    if (j->is_null()) {
      campo.reset();
      return;
    }
    T v{};
    if (leer(*j, v)) {
      campo = std::move(v);
    } else {
      // A bad value empties the optional, where a plain field would keep its default.
      campo.reset();
      mala(clave);
    }
  }
  void operator()(const char* clave, std::string& id, IdOCero) {
    const json* j = buscar(clave);
    if (j && !leerId(*j, id)) mala(clave);
  }
  void operator()(const char* clave, bool& visto, Presencia) {
    const json* j = buscar(clave);
    // Even false or 0 counts as seen; only a missing key or null does not. No value is ever
    // reported as bad.
    visto = j && !j->is_null();
  }
  void operator()(const char* clave, std::string& secreto, Secreto) {
    const json* j = buscar(clave);
    if (!j) return;
    // Set as soon as the key is there, before its value is checked, so a caller learns of it even
    // if the secret is unreadable.
    lectura.traiaSecretos = true;
    // Read like an id, so a password stored as the number 1234 becomes "1234", and "0" becomes
    // empty.
    if (!leerId(*j, secreto)) mala(clave);
  }
  void operator()(const char* clave, std::optional<std::string>& secreto, Secreto) {
    const json* j = buscar(clave);
    if (!j) return;
    lectura.traiaSecretos = true;
    std::string s;
    if (leer(*j, s)) {
      secreto = std::move(s);
    } else {
      mala(clave);
    }
  }
};

}  // namespace

bool esInvitado(std::string_view usuario) { return usuario.empty() || usuario == "invitado" || usuario == "0"; }

Game recordNuevo(std::int64_t ahora, std::string_view idiomaDelSistema) {
  Game g;
  g.fecha = ahora;
  g.idioma = idiomaDelSistema == "en" ? 2 : 1;
  return g;
}

json archivoJson(const Game& game) {
  // Kept keys go in first so that `campos` overwrites them where a name occurs in both.
  json out = game.otros.is_object() ? game.otros : json::object();
  campos(game, Escritor{out});
  // The secrets go to protected storage only, whatever the kept keys hold.
  out.erase("contrasena");
  out.erase("access_token");
  return out;
}

std::optional<Lectura> leerArchivo(const json& archivo) {
  if (!archivo.is_object()) return std::nullopt;
  Lectura lectura;
  // A named object, which `campos` takes by reference; the loop below needs the names it
  // collected.
  Lector lector{archivo, lectura, {}};
  campos(lectura.game, lector);
  // Has to run after `campos`, since only then does `conocidas` hold the full list.
  for (const auto& [clave, valor] : archivo.items())
    if (!lector.conocidas.count(clave)) lectura.game.otros[clave] = valor;
  return lectura;
}

Secretos secretos(const Game& game) {
  Secretos s;
  // An empty password is left unset, so `ponerSecretos` will not overwrite one with an empty text.
  if (!game.contrasena.empty()) s.contrasena = game.contrasena;
  s.access_token = game.access_token;
  return s;
}

void ponerSecretos(Game& game, const Secretos& guardados) {
  // A secret that was not stored leaves the game's own in place, for example one just read from a
  // file that still carried it.
  if (guardados.contrasena) game.contrasena = *guardados.contrasena;
  if (guardados.access_token) game.access_token = guardados.access_token;
}

std::string sufijoHD(int anchoPx, int altoPx, std::optional<std::string_view> densidadAndroid) {
  // A known density decides alone and the pixel size is ignored; any other name falls through to
  // the size tests.
  if (densidadAndroid) {
    const auto& d = *densidadAndroid;
    if (d == "ldpi") return "";
    if (d == "mdpi") return "@2x";
    if (d == "hdpi") return "@2.5x";
    if (d == "xhdpi" || d == "xxhdpi" || d == "tvdpi") return "@3x";
  }
  // Only these exact sizes are matched, so 640 x 1136 gives "@2.5x" while 720 x 1280 falls to
  // "@3x".
  if (anchoPx == 320 && altoPx == 480) return "";
  if (anchoPx == 640 && altoPx == 960) return "@2x";
  if (anchoPx == 640 && altoPx == 1136) return "@2.5x";
  return "@3x";
}

}  // namespace tovik
