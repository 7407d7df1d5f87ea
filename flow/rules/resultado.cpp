/*
 * Turns the game record and the friends' score lists into plain values for the two end screens,
 * without drawing anything. Raw JSON first goes through tolerant readers that drop unusable rows,
 * so the ranking and the ticker reason over typed values. Ranking places follow the order of the
 * incoming list, which is not sorted here. Only the tip pacing changes what it is given, the
 * record and the caller's counter; the other functions read their arguments and return a result.
 */
#include "flow/rules/resultado.hpp"

#include <cmath>

#include "shell/data/estatus.hpp"
#include "shell/data/formato.hpp"

namespace tovik::flow {

namespace {

constexpr int kNivelSinConsejos = 50;
constexpr double kAnchoBanda = 140;
constexpr double kAnchoFueraDeEscalera = 144;

// A score as a number: a JSON number, or a text that is wholly a number.
std::optional<std::int64_t> numero(const nlohmann::json& valor) {
  if (valor.is_number_integer()) return valor.get<std::int64_t>();
  if (valor.is_number_float()) {
    const double d = valor.get<double>();
    // Above 2^53, about 9.007e15, a double no longer holds every integer, so larger magnitudes are
    // refused before the cast; NaN and infinity go the same way.
    if (!std::isfinite(d) || std::fabs(d) > 9.0e15) return std::nullopt;
    // Rounds towards minus infinity: 12.9 gives 12 and -1.5 gives -2.
    return std::int64_t(std::floor(d));
  }
  if (valor.is_string()) {
    const auto& texto = valor.get_ref<const std::string&>();
    if (texto.empty()) return std::nullopt;
    std::size_t usados = 0;
    try {
      const double d = std::stod(texto, &usados);
      // `usados` is where parsing stopped, so "12abc" stops at 2 of 5 and is refused; a text with
      // no number, or one out of range, throws and ends as nothing too.
      if (usados != texto.size() || !std::isfinite(d) || std::fabs(d) > 9.0e15) return std::nullopt;
      return std::int64_t(std::floor(d));
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// Numeric ids become decimal text, because they are compared with `idfacebook`, which is a string:
// 123 matches "123".
std::optional<std::string> idComoTexto(const nlohmann::json& id) {
  if (id.is_string()) return id.get<std::string>();
  if (id.is_number_integer()) return std::to_string(id.get<std::int64_t>());
  return std::nullopt;
}

std::string primerNombre(const std::string& nombre) { return nombre.substr(0, nombre.find(' ')); }

struct Entrada {
  std::string id;
  std::string nombre;
  std::int64_t score;
};

std::vector<Entrada> entradasValidas(const nlohmann::json& lista) {
  std::vector<Entrada> entradas;
  if (!lista.is_array()) return entradas;
  for (const auto& e : lista) {
    // Each `contains` must come before its `[]`: on a const JSON object, reading an absent key is
    // undefined.
    if (!e.is_object() || !e.contains("user") || !e["user"].is_object() || !e.contains("score")) continue;
    const auto& user = e["user"];
    auto id = user.contains("id") ? idComoTexto(user["id"]) : std::nullopt;
    auto score = numero(e["score"]);
    if (!id || !score) continue;
    // A missing name does not drop the row; it stays with an empty one, so later places do not
    // shift.
    std::string nombre = user.contains("name") && user["name"].is_string() ? user["name"].get<std::string>() : "";
    entradas.push_back({*id, std::move(nombre), *score});
  }
  return entradas;
}

}  // namespace

bool pasoConsejos(Game& game, int& numjugadas) {
  if (game.levelcompleto >= kNivelSinConsejos) return false;
  if (!game.nuncamas) game.nuncamas = false;
  if (*game.nuncamas) return false;
  // Counting from 0, three calls raise the counter to 3 and the fourth returns true and resets it.
  // The early returns above leave it untouched.
  if (numjugadas >= 3) {
    numjugadas = 0;
    return true;
  }
  numjugadas += 1;
  return false;
}

BarraEstatus barraEstatus(const Game& game, PantallaFinal pantalla) {
  const int nivel = game.levelcompleto;
  const double ancho = nivel >= estatus::kFinDeEscalera ? kAnchoFueraDeEscalera : estatus::progreso(nivel) * kAnchoBanda;
  // With a `progreso` of 0.5 the band part is 70: below prestige 12 that gives 0 to 70, while from
  // 12 on the won screen goes from 140 to 210 and the lost screen stays at 140.
  if (game.prestige >= 12) {
    if (pantalla == PantallaFinal::Gano) return {kAnchoBanda, kAnchoBanda + ancho};
    return {kAnchoBanda, kAnchoBanda};
  }
  return {0, ancho};
}

std::vector<std::string_view> titulosEstatus(const Game& game) {
  std::vector<std::string_view> titulos{estatus::tituloDePrestige(game.prestige, game.idioma).titulo};
  const int s = estatus::estatus(game.levelcompleto);
  // A status of 9 adds titles 11, 10 and 9 after the prestige one; a status above 11 adds none.
  for (int i = 11; i >= s; --i) titulos.push_back(estatus::titulo(i, game.idioma));
  return titulos;
}

FuenteRanking fuenteRanking(const Game& game, bool enLinea, PantallaFinal pantalla) {
  if (!enLinea) return FuenteRanking::SinConexion;
  const bool sinId = game.idfacebook.empty() || game.idfacebook == "0";
  const bool invitado = esInvitado(game);
  const bool sinToken = pantalla == PantallaFinal::Gano && !game.access_token;
  if (sinId || invitado || sinToken) return FuenteRanking::SinVincular;
  return FuenteRanking::Cache;
}

Ranking ranking(const nlohmann::json& lista, const Game& game, PantallaFinal pantalla) {
  const auto entradas = entradasValidas(lista);
  const int n = int(entradas.size());
  const bool vinculado = !game.idfacebook.empty() && game.idfacebook != "0";
  const bool buscar = vinculado && (pantalla == PantallaFinal::Perdio || n > 10);

  Ranking r;
  if (buscar) {
    for (int i = 0; i < n; ++i) {
      // No break here: if an id appears twice, the last place found wins.
      if (entradas[std::size_t(i)].id == game.idfacebook) r.posicion = i + 1;
    }
  }
  auto fila = [&](int i) {
    const auto& e = entradas[std::size_t(i)];
    // The own row is marked even when no lookup was made, so a short won list can show it without
    // a highlight.
    const bool propia = vinculado && e.id == game.idfacebook;
    return FilaRanking{i + 1, e.id, propia ? std::string(kTu(game.idioma)) : primerNombre(e.nombre), e.score, propia};
  };

  const int k = n < 10 ? n : 10;
  // From place 10 on, the own row takes the tenth slot: place 14 shows places 1 to 9, then 14,
  // highlighted at index 9.
  if (r.posicion >= 10) {
    for (int i = 0; i < 9; ++i) r.filas.push_back(fila(i));
    FilaRanking propia = fila(r.posicion - 1);
    propia.puesto = r.posicion;
    r.filas.push_back(propia);
    r.resaltada = 9;
  } else {
    for (int i = 0; i < k; ++i) r.filas.push_back(fila(i));
    if (r.posicion >= 1) r.resaltada = r.posicion - 1;
  }

  const int p = r.posicion;
  if (p >= 7) {
    r.desplazamiento = 420;
  } else if (p >= 5) {
    r.desplazamiento = 286;
  } else if (p >= 1 || pantalla == PantallaFinal::Gano) {
    // The won screen also lands here with place 0; the lost screen then sets no scroll.
    r.desplazamiento = 125;
  }
  return r;
}

std::optional<std::string> textoTicker(const Game& game) {
  if (!game.ValorASubir || !game.res || !game.res->is_array()) return std::nullopt;
  struct Amigo {
    std::string nombre;
    std::int64_t score;
  };
  std::vector<Amigo> amigos;
  for (const auto& fila : *game.res) {
    // Skipped rows use up no slot: the first four usable ones count.
    if (amigos.size() == 4) break;
    if (!fila.is_object() || !fila.contains("nombre") || !fila["nombre"].is_string() || !fila.contains("score")) {
      continue;
    }
    auto score = numero(fila["score"]);
    if (!score) continue;
    amigos.push_back({fila["nombre"].get<std::string>(), *score});
  }
  if (amigos.empty()) return std::nullopt;

  const std::int64_t valor = *game.ValorASubir;
  int puesto = 1;
  std::string superados;
  for (const auto& a : amigos) {
    // A tie counts as being behind. With 500 against 900, 500, 300 and 100, `puesto` ends at 3 and
    // the last two names are collected.
    if (valor <= a.score) {
      puesto += 1;
    } else {
      superados += a.nombre + ", ";
    }
  }
  const int idioma = game.idioma;
  static constexpr Par kUnidades[4] = {{" TBilletes.", " TBills."},
                                       {" TMonedas.", " TCoins."},
                                       {" Combos.", " Combos."},
                                       {" Como Racha Más Larga.", " As Longest Streak."}};
  const std::string unidad = game.modo >= 1 && game.modo <= 4 ? std::string(kUnidades[game.modo - 1](idioma)) : "";
  const std::string cifra = formato(valor) + unidad;
  const std::string saludo(Par{"!ENHORABUENA! ", "CONGRATULATIONS!"}(idioma));
  const std::string conTuMarca(Par{" CON TU MARCA DE ", " WITH YOUR SCORE OF "}(idioma));

  if (puesto == 1) {
    return saludo + std::string(Par{"ACABAS DE SUPERAR A: ", "YOU HAVE BEAT :"}(idioma)) + superados +
           std::string(Par{" IMPUSISTE UNA MARCA DE ", " YOU SET HIGHER SCORE OF "}(idioma)) + cifra +
           std::string(Par{" EN EL NIVEL ", " ON LEVEL "}(idioma)) + std::to_string(game.levelcompleto - 1) + ".";
  }
  if (puesto <= 3) {
    const Par ordinal = puesto == 2 ? Par{"2do.", "2nd."} : Par{"3ro.", "3rd."};
    return saludo + std::string(Par{"CLASIFICASTE ", "CLASIFIED "}(idioma)) + std::string(ordinal(idioma)) +
           std::string(Par{" EN ESTE NIVEL. SUPERARASTE A TUS AMIGOS DE FACEBOOK: ",
                           " AT THIS LEVEL. YOU BEAT FACEBOOK FRIENDS: "}(idioma)) +
           superados + conTuMarca + cifra;
  }
  return conTuMarca + cifra +
         std::string(Par{" TE QUEDASTE DESTRAS DE TUS AMIGOS, PERO HAY MAS NIVELES POR SUPERAR ADELANTE!",
                         " YOU ARE BEHIND ALL YOUR FRIENDS, BUT DONT WORRY THERE'S MORE LEVELS AHEAD, BEAT THEM "
                         "ALL!"}(idioma));
}

std::string_view destinoJugar(const Game& game) { return game.sustento > 0 ? "transjugar" : "vendingmachine"; }

}  // namespace tovik::flow
