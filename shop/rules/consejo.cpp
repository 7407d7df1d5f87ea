/*
 * Chooses what the shop should recommend from the player's record and puts it into words.
 * `aconsejar` fills up to two independent parts, a booster upgrade and a purchase, each with its
 * price and whether the player can pay it. The text functions take one part and the balance again
 * to work out what is missing, so the balance must be the one the advice was made with.
 */
#include "shop/rules/consejo.hpp"

#include <algorithm>
#include <array>

#include "shell/data/formato.hpp"
#include "shop/rules/catalogo.hpp"
#include "shop/rules/economia.hpp"

namespace tovik::shop {

namespace {

using flow::Par;

// Rows follow the booster numbers 1 to 8, and each pair holds the Spanish text, then the English
// one.
const std::array<std::array<Par, 3>, 8> kLineas{{
    {{{"Probabilidad de aparición.", "Appear Probability."},
      {"Valor tendrán las monedas.", "TCoins value"},
      {"Valor tendrá este bono.", "TRAT Bonus Value."}}},
    {{{"Probabilidad de aparición.", "Appear Probability."},
      {"Fuerte será la explosión.", "Stronger Explosion"},
      {"Rápido llena Super Especial.", "Super Special gets full color!"}}},
    {{{"Probabilidad de aparición.", "Appear Probability."},
      {"Cohetes podrás lanzar.", "Rockets to launch"},
      {"Rápido llena Super Especial.", "Super Special gets full color!"}}},
    {{{"Probabilidad de aparición.", "Appear Probability."},
      {"Tiempo añade al reloj.", "Time added to the clock"},
      {"Rápido llena Super Especial.", "Super Special gets full color!"}}},
    {{{"Probabilidad de aparición.", "Appear Probability."},
      {"Combinaciones automáticas.", "Automatic combinations"},
      {"Rápido llena Super Especial.", "Super Special gets full color!"}}},
    {{{"Probabilidad de aparición.", "Appear Probability."},
      {"Dispáros tendrá la pistola de Quorvito .", "Shoots for Quorvito's Gun"},
      {"Rápido llena Super Especial.", "Super Special gets full color!"}}},
    {{{"Probabilidad de aparición.", "Appear Probability."},
      {"Pintura tendrá el rolo de Quorvito.", "Paint for Quorvito's Roller"},
      {"Rápido llena Super Especial.", "Super Special gets full color!"}}},
    {{{"Rápido se llenará la barra.", "Yellow bar growth"},
      {"", "TCoins will destroy!"},
      {"Monedas destruirá .", ""}}},
}};

std::string s(std::string_view v) { return std::string(v); }

}  // namespace

// `k` must be 1 to 8, as it is not checked. The reference is to constant data and stays valid
// after the call.
const std::array<Par, 3>& lineasVentaja(int k) { return kLineas[std::size_t(k - 1)]; }

// `ventaja` stays empty when no booster is at level 1 to 4, and `compra` when every business and
// luxury is owned.
Consejo aconsejar(const Game& g) {
  Consejo c;
  for (int k = 1; k <= 8; ++k) {
    // A list shorter than eight counts the absent boosters as level 0, which the next line passes
    // over.
    const int nivel = std::size_t(k - 1) < g.unlock.size() ? g.unlock[std::size_t(k - 1)] : 0;
    if (nivel < 1 || nivel > 4) continue;
    // The stored `nivel` is the target, one above the booster's present level, so this keeps the
    // lowest level and lets later boosters win ties: with boosters 2 and 5 both at level 1, the
    // test for 5 is 1 <= 2 - 1 and 5 replaces 2.
    if (!c.ventaja || nivel <= c.ventaja->nivel - 1) {
      // Steps are indexed from 0, so the present level points at the step to the next: level 2
      // reads kPasos[2], the 4000 coins for level 3.
      const std::int64_t precio = kPasos[std::size_t(nivel)].precio;
      c.ventaja = ConsejoVentaja{k, nivel + 1, precio, g.coins >= precio};
    }
  }

  Game copia = g;  // Economia reads through a reference; nothing is written here
  Economia eco(copia);
  // The first business not owned is the advice, whether or not it can be paid; luxuries and houses
  // get their turn once all five are owned.
  for (int b = 1; b <= int(kNegocios.size()); ++b) {
    if (eco.negocioPropio(b)) continue;
    const Negocio& n = kNegocios[std::size_t(b - 1)];
    c.compra = ConsejoCompra{Bloque::Negocio, b, n.precio, g.totalfortuna >= n.precio, n.billetes, n.monedas};
    return c;
  }
  for (int n = 1; n <= int(kLujos.size()); ++n) {
    if (eco.lujoPropio(n)) continue;
    // A luxury without room turns the advice into a house. Luxury 11 needs (11 + 4) / 5 = 3
    // houses; a player with one is pointed to house 2, at 3700000.
    if (g.lacasa < casasNecesarias(n)) {
      // Houses come one at a time: the next one, whatever this luxury needs in the end.
      const int casa = std::clamp(g.lacasa + 1, 1, 3);
      const std::int64_t precio = kCasas[std::size_t(casa - 1)];
      // The earnings are zero because the house texts do not use them.
      c.compra = ConsejoCompra{Bloque::Casa, casa, precio, precio <= g.totalfortuna, 0, 0};
      return c;
    }
    const Lujo& l = kLujos[std::size_t(n - 1)];
    c.compra = ConsejoCompra{Bloque::Lujo, n, l.precio, g.totalfortuna >= l.precio, l.billetes, l.monedas};
    return c;
  }
  return c;
}

std::string textoVentaja(const ConsejoVentaja& v, std::int64_t monedas, int idioma) {
  const bool en = idioma == 2;
  if (v.alcanza) {
    return (en ? "I RECOMMEND YOU TO: Upgrade this special to level " : "TE RECOMIENDO: Mejorar este especial al nivel ") +
           std::to_string(v.nivel) + (en ? " for only " : " por tan solo ") + formato(v.precio) +
           (en ? " TCoins." : " TMonedas.");
  }
  // Reached when the price is above the balance, so the difference is positive: 4000 - 1500 leaves
  // 2500 to go.
  const std::string m = formato(v.precio - monedas);
  return en ? "NEXT BOOSTER UPGRADE! take it to the next level only " + m + " TCoins is missing!"
            : "PROXIMA MEJORA DE VENTAJA! para llevarlo a su proximo nivel solo te faltan " + m + " TMonedas, animo!";
}

std::string textoCompra(const ConsejoCompra& c, std::int64_t fortuna, int idioma) {
  const bool en = idioma == 2;
  // `m` is zero or negative when the purchase is affordable; only the branches for a price out of
  // reach print it.
  const std::string p = formato(c.precio), m = formato(c.precio - fortuna), b = formato(c.billetes),
                    mo = formato(c.monedas);
  switch (c.tipo) {
    case Bloque::Negocio:
      if (c.alcanza) {
        return en ? "Buy this business for " + p + " TBills. and earn " + b + " TBills and " + mo +
                        " TCoins at the and of each round!"
                  : "Compra este negocio por " + p + " TBilletes. y ganaremos " + b + " TBilletes y " + mo +
                        " TMonedas al final de cada partida!";
      }
      return en ? "You are almost buying this business, just " + m + " TBills is missing and you earn " + b +
                      " TBills and " + mo + " TCoins at the end of each round!"
                : "Ya casi compramos este negocio, solo nos falta " + m + " TBilletes. y ganaremos " + b +
                      " TBilletes y " + mo + " TMonedas al final de cada partida!";
    case Bloque::Casa:
      if (c.alcanza) {
        return s(en ? " TBills to buy this house and keep those luxuries that generate benefits to you after each round"
                    : " Compra esta casa y podrás albergar tus lujos que generan beneficios despues de cada partida!");
      }
      return en ? "You need $" + m + " " + " to buy this house and keep your luxuries. You will earn TBills and TCoins "
                                           "at the end of each round!"
                : "Necesitas $" + m + " " + " para comprar esta casa y poder albergar tus lujos. Así recibirás "
                                            "TBilletes y TMonedas al final de cada partida! ";
    case Bloque::Lujo:
      if (c.alcanza) {
        return en ? "Bue this luxury piece for " + p + " TBills. and earn " + b + " TBills and " + mo +
                        " TCoins at the end of each round!"
                  : "Compra este lujo por " + p + " TBilletes. y ganaremos " + b + " TBilletes y " + mo +
                        " TMonedas al final de cada partida!";
      }
      return en ? "You are almost buying this luxury piece, only " + m + " TBills is missing. and will earn " + b +
                      " TBills. And generate " + mo + " TCoins at the end of each round!"
                : "Ya casi compramos este lujo, solo nos falta " + m + " TBilletes. Y ganaremos " + b +
                      " TBilletes y " + mo + " TMonedas al final de cada partida!";
  }
  // Reached only for a kind other than the three above, each of which returns in both of its
  // branches.
  return {};
}

}  // namespace tovik::shop
