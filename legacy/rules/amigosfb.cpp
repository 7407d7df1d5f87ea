/*
 * Reads a Graph friends reply into records, cuts ids into request-sized batches and builds a
 * ten-place ranking. The functions share no state: the records from amigosDe are what
 * lotesInscripcion takes, while lotesFortunas and ranking work on ids and rows the caller
 * supplies. Input order is kept throughout, so ranking depends on rows that arrive richest first.
 */
#include "legacy/rules/amigosfb.hpp"

namespace tovik::legacy::amigosfb {

std::optional<std::vector<Amigo>> amigosDe(const nlohmann::json& respuesta) {
  if (!respuesta.is_object() || !respuesta.contains("data") || !respuesta["data"].is_array()) return std::nullopt;
  std::vector<Amigo> out;
  for (const auto& e : respuesta["data"]) {
    if (!e.is_object() || !e.contains("id")) continue;
    Amigo a;
    if (e["id"].is_string())
      a.id = e["id"].get<std::string>();
    else if (e["id"].is_number_unsigned() || e["id"].is_number_integer())
      a.id = e["id"].dump();
    else
      continue;
    if (e.contains("first_name") && e["first_name"].is_string()) a.nombre = e["first_name"].get<std::string>();
    a.installed = e.contains("installed") && e["installed"].is_boolean() && e["installed"].get<bool>();
    out.push_back(std::move(a));
  }
  return out;
}

std::vector<std::string> lotesInscripcion(const std::vector<Amigo>& amigos, bool juegan) {
  std::vector<std::string> lotes;
  std::string lote;
  std::size_t enLote = 0;
  for (std::size_t i = 0; i < amigos.size(); ++i) {
    if (amigos[i].installed == juegan) {
      lote += amigos[i].id + ",";
      ++enLote;
    }
    // 1000 matching friends give batches of 900 and 100 ids; an empty friends list gives no batch.
    if (enLote == kPorInscripcion || i + 1 == amigos.size()) {
      lotes.push_back(std::move(lote));
      lote.clear();
      enLote = 0;
    }
  }
  return lotes;
}

std::vector<LoteFortunas> lotesFortunas(const std::vector<std::string>& ids) {
  std::vector<LoteFortunas> lotes;
  for (std::size_t i = 0; i < ids.size(); i += kPorFortunas) {
    // 2500 ids give requests starting at 0, 1000 and 2000, the last with 500 ids.
    LoteFortunas l{i, {}};
    for (std::size_t k = i; k < ids.size() && k < i + kPorFortunas; ++k) l.ids.push_back(ids[k]);
    lotes.push_back(std::move(l));
  }
  return lotes;
}

std::vector<Puesto> ranking(const std::vector<Puesto>& porFortuna, std::int64_t totalfortuna, Puesto jugador) {
  std::int64_t mas = 0;
  for (const auto& p : porFortuna) mas += p.fortuna > totalfortuna;
  std::vector<Puesto> out;
  for (std::size_t i = 0; i < porFortuna.size() && i < kPuestos; ++i) {
    out.push_back(porFortuna[i]);
    out.back().pos = std::int64_t(i) + 1;
  }
  // A list of ten rows or fewer can't meet this test, so out holds ten rows when its last is
  // replaced. With 15 rows, 12 of them richer, the tenth becomes the player's with pos 12.
  if (mas > std::int64_t(std::min(porFortuna.size(), kPuestos))) {
    jugador.pos = mas;
    out.back() = std::move(jugador);
  }
  return out;
}

}  // namespace tovik::legacy::amigosfb
