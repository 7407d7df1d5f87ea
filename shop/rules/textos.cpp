/*
 * Builds the shop's confirmation questions, resale questions and the panels shown when money is
 * short, in the language asked for. Sentences are joined from two-language pieces and the
 * catalogue's names and prices. The panels for bills are filled in directly, while those for coins
 * go through monedas, which adds the unlock level for locked items. Nothing here reads or changes
 * the player's record, so levels, houses and some prices come in as arguments.
 */
#include "shop/rules/textos.hpp"

#include <algorithm>

#include "shell/data/formato.hpp"

namespace tovik::shop {

namespace {

// The confirmation's pieces, joined with nothing between them.
constexpr Par kDesbloquearP{" Desbloquear ", " Unlock "};
constexpr Par kPor{" por ", " for"};
constexpr Par kMonedasP{" TMonedas.", "TCoins"};
constexpr Par kBilletesP{" TBilletes.", "TBills"};
constexpr Par kMejorarP{" Mejorar ", "Upgrade "};
constexpr Par kAlNivel{" al nivel ", " to the level "};
constexpr Par kAdquirir{"Adquirir ", "To purchase "};
constexpr Par kPiezaLujo{"esta pieza de lujo ", " this luxury piece "};
constexpr Par kPrimeraCasa{"Comprar tu primera casa por la suma de ", "Buy your first house for "};
constexpr Par kCasaMejor{"Casa mejor por la suma de ", "Better house for "};

// The panel's texts.
constexpr Par kNegocioCaro{"Un negocio muy caro para ti mi amigo!", "Expensive Taste ma' friend!!!"};
constexpr Par kSiQuieresTener{"Si quieres tener ", "If you Want to buy "};
constexpr Par kJuegaDinero{", sigue jugando hasta reunir el dinero!", ", keep playing until you get the money!"};
constexpr Par kLujoCaro{"No te alcanza el dinero para este lujo!", "You don't have enough money!"};
constexpr Par kLujoMensaje{"Los lujos generan TMonedas y TBilletes adicionales pero son una inversión cuantiosa...",
                           "Luxuries generate TCoins and TBills but are an expensive investment"};
constexpr Par kCasaCara{"Ups!!! casa muy costosa amigo!", "Ups!!! Expensive house my friend!"};
constexpr Par kCasaMensaje{"Sigue jugando hasta completar la suma que te falta!",
                           "Keep playing until you complete the amount!"};
constexpr Par kNecesitasMonedas{"Necesitas TMonedas!", "You Need TCoins!"};
constexpr Par kSiQuieres{"Si quieres ", "If you Want "};
constexpr Par kDesbloquearV{"desbloquear ", "to unlock "};
constexpr Par kMejorarV{"mejorar ", "to upgrade "};
constexpr Par kJuegaMonedas{", sigue jugando para conseguir las TMonedas!", ", keep playing to get the TCoins!"};

// Copies the view into a string of its own, so the pieces can be chained with + and the result
// does not depend on the source text.
std::string s(std::string_view v) { return std::string(v); }

// The shared shape of the coin panels. The values fill FormaPanel by position, so reordering its
// fields would change their meaning here. `nivel` is used only with `candado`; otherwise
// lineaNivel stays empty.
FormaPanel monedas(std::string mensaje, std::string monto, int idioma, int nivel, bool candado) {
  FormaPanel f{s(kNecesitasMonedas(idioma)), std::move(mensaje), std::move(monto), false, candado, {}};
  if (candado) f.lineaNivel = s(kSeDesbloquea(idioma)) + std::to_string(nivel);
  return f;
}

}  // namespace

// Which arguments count depends on the type: `nivel` matters only to boosters and `casas` only to
// houses, while luxuries and houses leave out `nombre`.
std::string mensajeConfirmacion(Tipo tipo, int idioma, const std::string& nombre, const std::string& precio, int nivel,
                                int casas) {
  const int i = idioma;
  switch (tipo) {
    case Tipo::Ventaja:
      if (nivel == 0) return s(kDesbloquearP(i)) + nombre + s(kPor(i)) + precio + s(kMonedasP(i));
      // An upgrade ignores `precio` and takes the text of the step being bought: at level 2 the
      // question names level 3 and shows kPasos[2], the step Economia::ventaja charges. A booster
      // at the top level has no next step and must not get here.
      return s(kMejorarP(i)) + nombre + s(kAlNivel(i)) + std::to_string(nivel + 1) + s(kPor(i)) +
             s(kPasos[std::size_t(nivel)].texto) + s(kMonedasP(i));
    case Tipo::Lata:
    case Tipo::Escenario:
      return s(kDesbloquearP(i)) + nombre + s(kPor(i)) + precio + s(kMonedasP(i));
    case Tipo::Negocio:
      return s(kAdquirir(i)) + nombre + s(kPor(i)) + precio + s(kBilletesP(i));
    case Tipo::Lujo:
      return s(kAdquirir(i)) + s(kPiezaLujo(i)) + s(kPor(i)) + precio + s(kBilletesP(i));
    case Tipo::Casa:
      // With no house owned the text speaks of a first house; from one on, of a better one.
      return s(casas == 0 ? kPrimeraCasa(i) : kCasaMejor(i)) + precio + s(kBilletesP(i));
  }
  return {};
}

// Any type other than a business is looked up among the luxuries, so only those two types belong
// here, with `numero` counting from 1.
std::string mensajeReventa(Tipo tipo, int numero, int idioma) {
  const bool negocio = tipo == Tipo::Negocio;
  const std::int64_t precio =
      negocio ? kNegocios[std::size_t(numero - 1)].precio : kLujos[std::size_t(numero - 1)].precio;
  // Bills and coins come from the same reventa and monedasReventa that Economia pays with, so the
  // amounts asked about match those credited. The coins depend on the number alone: business 3 and
  // luxury 3 return the same.
  const std::string r = formato(reventa(precio));
  const std::string c = std::to_string(monedasReventa(numero));  // never grouped
  if (idioma == 2) {
    return std::string(negocio ? "Sure you want to re-sell this business and only recive $"
                               : "Sure you want to re-sell this luxury piece and only recive $") +
           r + " TBills and " + c + " TCoins for it?";
  }
  return std::string(negocio ? "Estas seguro desear revender este negocio y recibir $"
                             : "Estas seguro desear revender este lujo y recibir $") +
         r + " TBilletes y " + c + " TMonedas por el?";
}

FormaPanel formaNegocio(int b, int idioma) {
  const Negocio& n = kNegocios[std::size_t(b - 1)];
  return {s(kNegocioCaro(idioma)), s(kSiQuieresTener(idioma)) + s(n.nombre(idioma)) + s(kJuegaDinero(idioma)),
          formato(n.precio), true, false, {}};
}

FormaPanel formaLujo(int n, int idioma) {
  return {s(kLujoCaro(idioma)), s(kLujoMensaje(idioma)), formato(kLujos[std::size_t(n - 1)].precio), true, false, {}};
}

// The price is an argument because it depends on how many houses are owned, which this function
// does not know.
FormaPanel formaCasa(std::int64_t precio, int idioma) {
  return {s(kCasaCara(idioma)), s(kCasaMensaje(idioma)), formato(precio), true, false, {}};
}

FormaPanel formaVentaja(int k, int nivel, int idioma) {
  const Ventaja& v = kVentajas[std::size_t(k - 1)];
  const Par& verbo = nivel == 0 ? kDesbloquearV : kMejorarV;
  // The step's text is the price of leaving the current level. The cap keeps the index on the last
  // step, so a level equal to kNivelMaximo still shows a price. Only level 0 draws the lock and
  // its unlock level.
  return monedas(s(kSiQuieres(idioma)) + s(verbo(idioma)) + s(v.nombre(idioma)) + s(kJuegaMonedas(idioma)),
                 s(kPasos[std::size_t(std::min(nivel, kNivelMaximo - 1))].texto), idioma, v.nivelTexto, nivel == 0);
}

FormaPanel formaEscenario(int i, int idioma) {
  const Escenario& e = kEscenarios[std::size_t(i - 1)];
  // The lock is always on here, since Economia refuses a stage for coins only while it is still
  // locked; choosing an unlocked one costs nothing.
  return monedas(s(kSiQuieres(idioma)) + s(e.nombre(idioma)) + s(kJuegaMonedas(idioma)), s(e.precioTexto), idioma,
                 e.nivelTexto, true);
}

FormaPanel formaLata(int i, int idioma) {
  const Lata& l = kLatas[std::size_t(i - 1)];
  // Built like the stage panel, with the can's own price text and unlock level from the catalogue.
  return monedas(s(kSiQuieres(idioma)) + s(l.nombre(idioma)) + s(kJuegaMonedas(idioma)), s(l.precioTexto), idioma,
                 l.nivelTexto, true);
}

}  // namespace tovik::shop
