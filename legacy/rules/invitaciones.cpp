/*
 * Judges the address a dialog returns to, takes the invited ids from its query, and works out the
 * reward and its texts. regreso classifies the address and invitados reads the ids separately,
 * without checking that class. pagar needs just their count and the total so far, and textoGracias
 * words the Pago it returns. Nothing is stored here, so keeping the new total is up to the caller.
 */
#include "legacy/rules/invitaciones.hpp"

#include <algorithm>

#include "shell/data/api.hpp"
#include "shell/data/formato.hpp"

namespace tovik::legacy::invitaciones {

// An empty page is refused first because it would be a prefix of every address.
Regreso regreso(std::string_view direccion, std::string_view pagina) {
  // The redirect page itself, not just its host: Facebook's dialogs may be served from
  // that host too (the local stand-in is).
  if (pagina.empty() || direccion.substr(0, pagina.size()) != pagina) return Regreso::Otra;
  const auto resto = direccion.substr(pagina.size());
  // The page must end here or go on with a query or fragment; a page ending in "/fin" doesn't
  // match an address with "/final".
  if (!resto.empty() && resto[0] != '?' && resto[0] != '#') return Regreso::Otra;
  for (const char* cola : {"?error", "?#_=_"}) {
    const std::string malo = std::string(pagina) + cola;
    // This is a prefix test too, so "?error_code=1" also counts as cancelled.
    if (direccion.substr(0, malo.size()) == malo) return Regreso::Cancelada;
  }
  return Regreso::Enviada;
}

std::vector<std::string> invitados(std::string_view direccion) {
  std::vector<std::string> ids;
  auto q = direccion.find('?');
  if (q == std::string_view::npos) return ids;
  std::string_view resto = direccion.substr(q + 1);
  if (auto h = resto.find('#'); h != std::string_view::npos) resto = resto.substr(0, h);
  while (!resto.empty()) {
    const auto fin = resto.find('&');
    const std::string_view par = resto.substr(0, fin);
    const auto igual = par.find('=');
    if (igual != std::string_view::npos) {
      // Pairs are split before decoding, so an encoded "&" or "=" stays inside its value. A pair
      // that fails to decode is skipped.
      auto clave = api::decodificar(par.substr(0, igual));
      auto valor = api::decodificar(par.substr(igual + 1));
      if (clave && valor && clave->rfind("to[", 0) == 0 && clave->back() == ']' && !valor->empty())
        ids.push_back(*valor);
    }
    // Without this break npos + 1 would wrap to 0, nothing would be removed and the loop wouldn't
    // end.
    if (fin == std::string_view::npos) break;
    resto.remove_prefix(fin + 1);
  }
  return ids;
}

Pago pagar(std::size_t devueltos, std::int64_t total) {
  Pago p;
  // Both clamps bound the places left to 0 through 250. With a total of 245 and 8 returned ids, 5
  // are paid: 5000 billetes, 100 monedas and a new total of 250.
  const std::int64_t quedan = std::max<std::int64_t>(0, kLimite - std::max<std::int64_t>(0, total));
  p.invitados = int(std::min<std::size_t>(devueltos, std::size_t(quedan)));
  p.billetes = kBilletesPorAmigo * p.invitados;
  p.monedas = kMonedasPorAmigo * p.invitados;
  p.total = total + p.invitados;
  return p;
}

std::string textoGracias(int idioma, const Pago& pago) {
  const std::string billetes = formato(pago.billetes), monedas = formato(pago.monedas);
  const std::string quedan = std::to_string(kLimite - pago.total);
  if (idioma == 2) {
    return "You have earn $" + billetes + " TBills and " + monedas + " TCoins for invite your friends. " +
           (pago.total < kLimite ? "You can invite " + quedan + " more!" : "");
  }
  return "Has recibido $" + billetes + " TBilletes y " + monedas + " TMonedas por invitar a tus amigos. " +
         (pago.total < kLimite ? "Aún puedes invitar " + quedan + " más!" : "");
}

std::string textoBotonInvitar(int idioma, int elegidos) {
  return idioma == 2 ? "Invite " + std::to_string(elegidos) + " Friends" : "Invitar " + std::to_string(elegidos) + " Amigos";
}

}  // namespace tovik::legacy::invitaciones
