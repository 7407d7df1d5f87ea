/*
 * Follows an invitation from the suggested friends to the paid reward. sugerencias picks the ids
 * for the dialog, leerFinInvitacion reads the recipients from the redirect address, and
 * pagarInvitaciones adds the new ones to the record. leerRegistroInvitaciones and
 * tablaInvitaciones turn that record from and into JSON; saving it and crediting the money are
 * left to the caller.
 */
#include "menu/rules/invitaciones.hpp"

#include <algorithm>

#include "shell/data/api.hpp"
#include "shell/data/formato.hpp"

namespace tovik::menu {
namespace {

// The empty test matters because all_of is true for an empty range.
bool digitos(std::string_view s) {
  return !s.empty() && s.size() <= 32 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Entries without a text id are skipped and do not use up one of the 50 places.
std::vector<std::string> sugerencias(const nlohmann::json& lista) {
  std::vector<std::string> ids;
  if (!lista.is_array()) return ids;
  for (const auto& e : lista) {
    if (ids.size() == kMaxSugerencias) break;
    if (e.is_object() && e.contains("id") && e["id"].is_string()) ids.push_back(e["id"].get<std::string>());
  }
  return ids;
}

std::string sugerenciasJson(const std::vector<std::string>& ids) { return nlohmann::json(ids).dump(); }

std::optional<FinInvitacion> leerFinInvitacion(std::string_view direccion, std::string_view pagina) {
  // An empty page must be refused first, since every address starts with empty text.
  if (pagina.empty() || !direccion.starts_with(pagina)) return std::nullopt;
  std::string_view resto = direccion.substr(pagina.size());
  FinInvitacion fin;
  if (resto.starts_with("?error")) {
    fin.cancelada = true;
    return fin;
  }
  // Landing on the page without a query is still a result: not cancelled, with nobody invited.
  if (!resto.starts_with('?')) return fin;
  resto.remove_prefix(1);
  resto = resto.substr(0, resto.find('#'));
  // Pairs are split before decoding, so an encoded "&" or "=" inside a value cannot break them.
  // "?to[0]=12&to[1]=12&x=3" gives just "12".
  while (!resto.empty()) {
    const std::size_t corte = resto.find('&');
    std::string_view par = resto.substr(0, corte);
    // The npos case is needed to end the loop: npos + 1 wraps to 0 and would keep the same text
    // forever.
    resto = corte == std::string_view::npos ? std::string_view{} : resto.substr(corte + 1);
    const std::size_t igual = par.find('=');
    if (igual == std::string_view::npos) continue;
    auto clave = api::decodificar(par.substr(0, igual));
    auto valor = api::decodificar(par.substr(igual + 1));
    if (!clave || !valor || !clave->starts_with("to[") || !clave->ends_with("]")) continue;
    // Only digit ids are kept: they go into the record and its file.
    if (!digitos(*valor)) continue;
    if (std::find(fin.invitados.begin(), fin.invitados.end(), *valor) == fin.invitados.end())
      fin.invitados.push_back(std::move(*valor));
  }
  return fin;
}

// Changes the record in place and returns a count, not money. With total at 249 and two new ids,
// the first is paid and the second stops at the limit, so the result is 1.
std::int64_t pagarInvitaciones(InvitacionesFb& registro, const std::vector<std::string>& recibidos) {
  std::int64_t pagadas = 0;
  for (const std::string& id : recibidos) {
    if (registro.total >= kMaxInvitaciones) break;
    if (std::find(registro.invitados.begin(), registro.invitados.end(), id) != registro.invitados.end()) continue;
    registro.invitados.push_back(id);
    ++registro.total;
    ++pagadas;
  }
  return pagadas;
}

std::string textoGracias(int idioma, std::int64_t pagadas, std::int64_t total) {
  const std::string monto = formato(pagadas * kPremioInvitacion);
  // Expects the total after payment: 12 leaves 238.
  const std::string quedan = std::to_string(std::max<std::int64_t>(0, kMaxInvitaciones - total));
  if (idioma == 2)
    return "You have earned $" + monto + " TBills for sending " + std::to_string(pagadas) +
           " invites to your facebook friends, remember you can invite" + quedan + " more!";
  return "Has recibido la suma de $" + monto + " TBilletes por enviar " + std::to_string(pagadas) +
         " invitaciones a tus amigos de facebook, recuerda que puedes invitar hasta " + quedan + " más!";
}

std::string archivoInvitaciones(std::string_view idfacebook) { return std::string(idfacebook) + "i.json"; }

std::optional<InvitacionesFb> leerRegistroInvitaciones(const nlohmann::json& t) {
  if (!t.is_object()) return std::nullopt;
  InvitacionesFb r;
  auto total = t.find("total");
  if (total == t.end() || !total->is_number_integer()) return std::nullopt;
  // Clamps a stored total into 0..250, so 900 reads as 250 and nothing more is paid.
  r.total = std::clamp<std::int64_t>(total->get<std::int64_t>(), 0, kMaxInvitaciones);
  if (auto i = t.find("invitados"); i != t.end() && i->is_array()) {
    for (const auto& id : *i)
      if (id.is_string()) r.invitados.push_back(id.get<std::string>());
  }
  return r;
}

nlohmann::json tablaInvitaciones(const InvitacionesFb& r) { return {{"total", r.total}, {"invitados", r.invitados}}; }

}  // namespace tovik::menu
