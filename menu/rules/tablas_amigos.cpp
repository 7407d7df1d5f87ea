/*
 * Turns the friends boards' server replies and the Twitter replies into plain structs, and works
 * out slot positions, popup lines and the id pieces a ranking request carries. Replies are checked
 * from the outside in: a wrong outer type gives nullopt, while a missing or unreadable field
 * usually falls back to empty text or 0 through `texto`, `monto` and `entero`. No state is kept
 * between calls.
 */
#include "menu/rules/tablas_amigos.hpp"

#include <algorithm>

#include "menu/rules/tablas_fortuna.hpp"
#include "shell/data/formato.hpp"

namespace tovik::menu {
namespace {

bool soloDigitos(std::string_view s) {
  return !s.empty() && s.size() <= 32 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An id as text: a digit string, or a whole number the JSON carried exactly.
std::string idDe(const nlohmann::json& fila, const char* clave) {
  // `texto` gives a JSON number as its dump, so 123 passes as "123", while -5 or 1.5 holds a
  // character that is not a digit and ends as an empty id.
  std::string id = texto(fila, clave);
  return soloDigitos(id) ? id : std::string();
}

std::string numero(std::int64_t v) { return formato(v); }

}  // namespace

// Compares as text, so ids too long for 64 bits still compare exactly: "007" equals "7". The last
// character is kept, so "000" becomes "0". Empty or non-digit text matches nothing, not even
// itself.
bool mismoNumero(std::string_view a, std::string_view b) {
  auto sinCeros = [](std::string_view s) {
    while (s.size() > 1 && s.front() == '0') s.remove_prefix(1);
    return s;
  };
  return soloDigitos(a) && soloDigitos(b) && sinCeros(a) == sinCeros(b);
}

Casilla casilla(int k) {
  // Slot 7 gives i = 1 and so {150, 96}. Out of range, 0 lands on slot 1 and 12 on slot 10.
  const int i = (std::clamp(k, 1, kCasillas) - 1) % 5;
  return {k <= 5 ? -2.0 : 150.0, 36.0 + 60.0 * i};
}

std::optional<FilaAmigo> filaAmigo(const nlohmann::json& fila, RedAmigos red) {
  if (!fila.is_object()) return std::nullopt;
  FilaAmigo f;
  f.nombre = texto(fila, "nombre");
  f.id = idDe(fila, red == RedAmigos::Facebook ? "idfacebook" : "idtwitter");
  auto fortuna = fila.find("fortuna");
  std::optional<std::int64_t> monto = fortuna == fila.end() ? std::nullopt : entero(*fortuna);
  if (!monto && red == RedAmigos::Twitter) return std::nullopt;
  f.fortuna = monto.value_or(0);
  // The local `monto` hides the function of that name, hence the `menu::`.
  f.nivel = menu::monto(fila, "nivel");
  f.lujosB = menu::monto(fila, "lujosB");
  f.lujosM = menu::monto(fila, "lujosM");
  f.lacasa = menu::monto(fila, "lacasa");
  f.coins = menu::monto(fila, "coins");
  f.negocios = menu::monto(fila, "negocios");
  f.record = leerRecord(texto(fila, "record"));
  return f;
}

std::optional<std::vector<FilaAmigo>> filasFacebook(const nlohmann::json& respuesta) {
  if (!respuesta.is_array()) return std::nullopt;
  std::vector<FilaAmigo> filas;
  for (const auto& f : respuesta) {
    if (filas.size() == std::size_t(kCasillas)) break;
    // A row that is not an object keeps its place, empty.
    filas.push_back(filaAmigo(f, RedAmigos::Facebook).value_or(FilaAmigo{}));
  }
  return filas;
}

std::vector<std::int64_t> leerRecord(std::string_view t) {
  if (t.empty()) return {0};
  std::vector<std::int64_t> valores;
  std::size_t inicio = 0;
  // "5,8," gives {5, 8}, "5,8" gives {5}, and text without a comma gives an empty list. A piece
  // that is no number becomes 0, which keeps the later ones at their index.
  for (std::size_t coma = t.find(','); coma != std::string_view::npos; coma = t.find(',', inicio)) {
    valores.push_back(entero(nlohmann::json(std::string(t.substr(inicio, coma - inicio)))).value_or(0));
    inicio = coma + 1;
  }
  return valores;
}

std::vector<std::string> lineasDetalle(const FilaAmigo& f, int idioma) {
  const bool es = idioma != 2;
  // The list may hold fewer than four values; an index past its end reads 0.
  auto record = [&](std::size_t i) { return numero(i < f.record.size() ? f.record[i] : 0); };
  std::string casa = f.lacasa == 0 ? std::string(kSinCasa(idioma))
                                   : std::string(es ? "Tiene una casa tipo: " : "House type: ") + numero(f.lacasa);
  return {
      std::string(es ? "Nivel: " : "Level: ") + numero(f.nivel),
      std::string(es ? "TBilletes que generan sus lujos: " : "TBills generated from luxuries: ") + numero(f.lujosB),
      std::string(es ? "TMonedas que generan sus lujos: " : "TCoins generated from luxuries: ") + numero(f.lujosM),
      casa,
      std::string(es ? "Total de Tmonedas: " : "Total TCoins: ") + numero(f.coins),
      std::string(es ? "Negocios comprados: " : "Owned Business: ") + numero(f.negocios),
      std::string(es ? "Sus mejores records han sido: " : "Best Records: "),
      std::string(es ? "Tmonedas en una ronda: " : "TCoins in a game: ") + record(0),
      std::string(es ? "TBilletes en una ronda: " : "TBills in a game: ") + record(1),
      std::string("#Combos: ") + record(2),
      std::string(es ? "Racha más alta: " : "Longest Streak: ") + record(3),
  };
}

std::vector<std::vector<api::EntradaRanking>> piezasRanking(const std::string& propio,
                                                            const std::vector<std::string>& amigos) {
  std::vector<std::vector<api::EntradaRanking>> piezas(1);
  piezas.front().push_back({0, propio});
  std::size_t enPieza = 0;
  for (std::size_t n = amigos.size(); n >= 1; --n) {
    // The player's entry is not counted, so the first piece can hold 1001. With 2500 friends the
    // pieces carry 2500 to 1501, 1500 to 501 and 500 to 1. A piece is opened only when another
    // friend is waiting, so exactly 1000 friends leave no empty one behind.
    if (enPieza == kIdsPorPieza) {
      piezas.emplace_back();
      enPieza = 0;
    }
    piezas.back().push_back({n, amigos[n - 1]});
    ++enPieza;
  }
  return piezas;
}

PuestoPropio puestoPropio(int filasDibujadas, std::int64_t rango) {
  // With 4 rows drawn he takes slot 5 and shows 5, whatever `rango` says.
  if (filasDibujadas < kCasillas) return {filasDibujadas + 1, filasDibujadas + 1};
  return {kCasillas, rango};
}

std::optional<PerfilTwitter> perfilTwitter(const nlohmann::json& r) {
  if (!r.is_object()) return std::nullopt;
  PerfilTwitter p;
  p.id = idDe(r, "id_str");
  if (p.id.empty()) return std::nullopt;
  p.amigos = monto(r, "friends_count");
  p.imagen = texto(r, "profile_image_url");
  return p;
}

std::optional<PaginaAmigos> paginaAmigos(const nlohmann::json& r) {
  if (!r.is_object()) return std::nullopt;
  PaginaAmigos p;
  auto usuarios = r.find("users");
  // Without a `users` list the page is empty but still valid, and its cursor is read all the same.
  if (usuarios != r.end() && usuarios->is_array()) {
    for (const auto& u : *usuarios) {
      if (!u.is_object()) continue;
      AmigoTwitter a{idDe(u, "id_str"), texto(u, "screen_name"), texto(u, "profile_image_url")};
      if (a.id.empty()) continue;  // an id that is not digits never becomes a file name
      p.amigos.push_back(std::move(a));
    }
  }
  const std::string cursor = texto(r, "next_cursor_str");
  if (soloDigitos(cursor) && cursor.find_first_not_of('0') != std::string::npos) p.siguiente = cursor;
  return p;
}

}  // namespace tovik::menu
