/*
 * Decides when the rating prompt shows, applies its answer to the record and handles the review
 * page's addresses. `rate` ends the prompting for good, and `intentos` is the counter that spaces
 * the prompts; this code resets it but does not advance it.
 */
#include "menu/rules/valoracion.hpp"

#include "shell/data/game.hpp"

namespace tovik::menu {
namespace {

constexpr std::string_view kHttp = "http://";

// "host[:port]" of an address, lower-cased; empty when it has no scheme.
std::string anfitrion(std::string_view direccion) {
  const auto esquema = direccion.find("://");
  if (esquema == std::string_view::npos) return {};
  direccion.remove_prefix(esquema + 3);
  // The path is cut off before the '@' search, so an '@' in a path cannot remove the host. A port
  // stays and takes part in the comparison.
  const auto fin = direccion.find_first_of("/?#");
  std::string h(direccion.substr(0, fin));
  if (const auto arroba = h.rfind('@'); arroba != std::string::npos) h.erase(0, arroba + 1);
  for (char& c : h) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return h;
}

}  // namespace

bool pedirValoracion(Game& g) {
  if (g.rate.value_or(false) || g.levelcompleto <= 5) return false;
  // The first call past level 5 only starts the counter; the prompt needs it to reach 3.
  if (!g.intentos) {
    g.intentos = 0;
    return false;
  }
  if (*g.intentos <= 2) return false;
  g.intentos = 0;
  return true;
}

bool responderValoracion(Game& g, int boton) {
  switch (boton) {
    case 1:
      g.rate = true;
      return false;
    case 2:
      // `rate` is left as it is: opening the page is not yet a rating.
      return true;
    case 3:
      g.intentos = -4;  // back at the seventh start from this one
      return false;
    default:
      return false;
  }
}

std::string paginaResena(std::string_view plataforma, int idioma, std::string_view android, std::string_view ios) {
  if (plataforma != "android") return std::string(ios);
  std::string d(android);
  // An address that already has a query gets "&hl=es", otherwise "?hl=es".
  if (idioma == 1) d += std::string(d.find('?') == std::string::npos ? "?" : "&") + "hl=es";
  return d;
}

bool esSitioPropio(std::string_view direccion, std::string_view paginaRedireccion) {
  if (direccion.substr(0, kHttp.size()) != kHttp) return false;
  const std::string propio = anfitrion(paginaRedireccion);
  return !propio.empty() && anfitrion(direccion) == propio;
}

}  // namespace tovik::menu
