/*
 * Prepares the id lists a ranking request carries and shapes the rows that come back. trozos
 * builds the keyed chunks; posiciones lays out a world or country board, reading each field
 * through fortunaDe and textoDe, which tolerate numbers sent as text. leaderboard works instead on
 * typed rows already sorted richest first, and comoTabla turns its entries into JSON. Both boards
 * make sure the player has a place, by giving up a row when needed.
 */
#include "legacy/rules/rankings.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace tovik::legacy::rankings {

std::vector<std::vector<Clave>> trozos(const std::string& propio, const std::vector<std::string>& amigos,
                                       std::size_t porPedido) {
  std::vector<std::vector<Clave>> out;
  if (amigos.empty() || porPedido == 0) return out;
  // The player's own key isn't counted in enTrozo, so the first chunk can hold porPedido + 1
  // pairs. Three friends at 2 a request give am[0], am[3], am[2] and then am[1].
  std::vector<Clave> actual{{"am[0]", propio}};
  std::size_t enTrozo = 0;
  for (std::size_t n = amigos.size(); n >= 1; --n) {
    actual.emplace_back("am[" + std::to_string(n) + "]", amigos[n - 1]);
    if (++enTrozo == porPedido || n == 1) {
      out.push_back(std::move(actual));
      actual.clear();
      enTrozo = 0;
    }
  }
  return out;
}

std::optional<std::int64_t> fortunaDe(const nlohmann::json& v) {
  if (v.is_number_integer()) return v.get<std::int64_t>();
  if (v.is_number_unsigned()) return std::int64_t(std::min<std::uint64_t>(v.get<std::uint64_t>(), INT64_MAX));
  // The fraction is dropped, so 99.9 reads as 99.
  if (v.is_number_float()) return std::int64_t(v.get<double>());
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    std::int64_t n = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // The whole text must be digits, with an optional minus: "120" gives 120, while "120a", " 120"
    // and "" give nothing.
    if (!s.empty() && ec == std::errc() && p == s.data() + s.size()) return n;
  }
  return std::nullopt;
}

std::string textoDe(const nlohmann::json& fila, const char* clave) {
  if (!fila.is_object() || !fila.contains(clave)) return {};
  const auto& v = fila[clave];
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number()) return v.dump();
  return {};
}

std::optional<std::vector<std::optional<Posicion>>> posiciones(const nlohmann::json& filas, const std::string& nombre,
                                                               std::int64_t fortuna) {
  if (!filas.is_array() || filas.empty() || !filas[0].is_object() || !filas[0].contains("posicionjugador"))
    return std::nullopt;
  auto pos = fortunaDe(filas[0]["posicionjugador"]);
  // A negative value is refused because the slot index below is p - 1 and must not drop under 0.
  if (!pos || *pos < 0) return std::nullopt;
  const std::int64_t p = *pos + 1;
  std::vector<std::optional<Posicion>> out(kPosiciones);
  auto fila = [&](std::size_t k) -> std::optional<Posicion> {  // k from 1
    // A missing or malformed row leaves its place empty instead of failing the board; an
    // unreadable fortune counts 0.
    if (k > filas.size() || !filas[k - 1].is_object()) return std::nullopt;
    return Posicion{std::int64_t(k), textoDe(filas[k - 1], "nombre"),
                    fortunaDe(filas[k - 1].value("fortuna", nlohmann::json())).value_or(0), false};
  };
  for (std::size_t k = 1; k <= kPosiciones; ++k) out[k - 1] = fila(k);
  const std::size_t propia = p > std::int64_t(kPosiciones) ? kPosiciones : std::size_t(p);
  // The player's data overwrites the slot and no row is shifted. A posicionjugador of 3 fills slot
  // 4; one of 14 gives p = 15, shown in the tenth slot with number 15.
  out[propia - 1] = Posicion{p, nombre, fortuna, true};
  return out;
}

std::vector<Entrada> leaderboard(const std::vector<FilaFb>& porFortuna, const std::string& idfacebook,
                                 const std::string& nombre, std::int64_t totalfortuna) {
  std::int64_t rango = 1;
  // Equal fortunes don't push the player down: with 12 richer rows the place is 13, however many
  // tie.
  for (const auto& f : porFortuna) rango += f.fortuna > totalfortuna;
  std::vector<Entrada> out;
  for (std::size_t i = 0; i < porFortuna.size() && i < kPosiciones; ++i)
    out.push_back({std::int64_t(i) + 1, porFortuna[i].idfacebook, porFortuna[i].nombre, porFortuna[i].fortuna});
  // A player already among the first ten keeps the row's own place and fortune, and rango goes
  // unused.
  for (const auto& e : out)
    if (e.id == idfacebook) return out;
  Entrada propia{rango, idfacebook, nombre, totalfortuna};
  // With no row to give up, the player's entry is added rather than written into nothing.
  if (out.empty())
    out.push_back(std::move(propia));
  else
    out.back() = std::move(propia);
  return out;
}

nlohmann::json comoTabla(const std::vector<Entrada>& entradas) {
  // Starting from an array makes an empty ranking come out as [] and not null.
  nlohmann::json t = nlohmann::json::array();
  for (const auto& e : entradas)
    t.push_back({{"posicion", e.posicion}, {"id", e.id}, {"nombre", e.nombre}, {"fortuna", e.fortuna}});
  return t;
}

}  // namespace tovik::legacy::rankings
