/*
 * Holds the wording and pictures of banners, cans, stages and boosters in constant tables, and
 * hands out rows by their 1-based number. The lookups go through `en`, which pulls an out-of-range
 * number to the nearest end, so a caller gets a real row for any integer. Texts come back as
 * Spanish and English pairs, and the language is picked later through `Par::texto`. Picture names
 * for cans and stages are built on each call and returned as new strings.
 */
#include "shell/data/objetivos_textos.hpp"

#include <algorithm>
#include <array>

namespace tovik::objetivos {

namespace {

// Row order is the flag order: row 0 is flag 1, and the four bills rows are flags 6 to 9, rising
// from 50K to 500K as in the steps of `calculo`. Moving a row would put another objective's words
// on the banner. Each row gives picture, width, height, then the Spanish and English title; at
// half scale the first one, 160 by 201, shows as 80 by 100.5.
constexpr std::array<ContenidoBanner, 10> kBanners{{
    {"raton bomba sola.png", 160, 201, {"!!!Tutorial completado!!", "!!!Tutorial Completed!!"}},
    {"cajaregistradora.png", 141, 161, {"EL CHICO NUEVO!", "THE NEW GUY!"}},
    {"cajaregistradora.png", 141, 161, {"UN NEGOCIO 5 ESTRELLAS", "UN NEGOCIO 5 ESTRELLAS"}},
    {"cajaregistradora.png", 141, 161, {"EL MUNDO ES TUYO!", "THE WORLD IT'S YOURS!"}},
    {"bolsa vagabundofull.png", 100, 107, {"300 Monedas", "300 COINS IN A ROUND"}},
    {"bolsadinero.png", 100, 126, {"50K TBILLETES", "50K TBILLS"}},
    {"bolsadinero.png", 100, 126, {"150K TBILLETES", "150K TBILLS"}},
    {"bolsadinero.png", 100, 126, {"250K TBILLETES", "250K TBILLS"}},
    {"bolsadinero.png", 100, 126, {"500K TBILLETES", "500K TBILLS"}},
    {"candado3.png", 100, 126, {"Todo Desbloqueado!", "EVERYTHING UNLOCKED!"}},
}};

// Row 0 is can 1, the one without a gift. The amounts are plain words here, so changing a can's
// effect elsewhere means editing both languages by hand.
constexpr std::array<Par, 6> kLatas{{
    {"sin ventajas", "No Gifts"},
    {"Lata Lechera agrega la mitad de tus monedas.", "The Milk give you half more Tcoins"},
    {"La Sabrosa te regala 10 Segundos extras en el reloj!", "Tasty one give you 10 extra seconds to the clock."},
    {"La Multiplicadora duplica tus monedas y suma $1,500 TBilletes en cada partida!",
     "The Multiplier adds you $1,500 TBills and multiply your TCoins X 2."},
    {"Sopa'e Cebolla multiplica tus Monedas X 3 y te suma $5,000 TBilletes!",
     "Onions Soup's multiply your coins X 3 and give you $5,000 TBills."},
    {"Té de Limón multiplica tus monedas X 5 y te suma $25,000 TBilletes!",
     "Lemon Tea's multiply your coins X 5 and give you $25,000 TBills."},
}};

// Background number of stages 1..6.
constexpr std::array<int, 6> kOrdenFondos{5, 4, 6, 2, 1, 3};

// Rows follow booster kinds 1 to 8, the same order as `kNivelVentajas`, so the two must be
// reordered together: row 0 unlocks at level 3 and row 7 at level 5. Each row holds a picture and
// two paragraphs, both as Spanish then English. Neighbouring literals are joined with nothing
// between them, so the space before a closing quote is what keeps the words apart; a comma slipped
// in there would start the next language instead.
constexpr std::array<ContenidoVentaja, 8> kVentajas{{
    {"especial MONEDARATON.png",
     {"Moneda bonificadora, solo combinala con otra de su mismo color y recibe un bono adicional de TBilletes y "
      "TMonedas.",
      "Golden Coin, just match it with one of its same color to earn aditional amount of TBills and TCoins."},
     {"Puedes mejorarla en la tienda así aumentas el valor de este bono y el valor de las monedas comunes. ",
      "You can upgrate it at the store to earn a higher bonus and increase the common coins value."}},
    {"especial bomba.png",
     {"Al combinarla con otras de su color, destruye un grupo de Tmonedas y va llenando el Super Especial.",
      "When you match it, it's destroy a group of tcoins and the Super Specials starts to get full of color."},
     {"Una vez lleno de color dispáralo para una gran explosión. *Puedes mover la bomba al punto que quieras "
      "explotar...",
      "Once its full, launch it to see a big explotion. *You can move it to the point you want to destroy."}},
    {"especial missil.png",
     {"Al combinarla con otras de su color, destruye una columna de Tmonedas y va llenando el Super Especial.",
      "When you match it, it's destroy a column of Tcoins and the Super Specials starts to get full of color."},
     {"Una vez lleno de color dispáralo y podrás destruir tantas filas como cohetes tengas. *Puedes cambiar la "
      "posición de los cohetes...",
      "Once its full, launch it to destroy as rows as rockets you have. *You can move the rockets to specific row."}},
    {"especial tiempo.png",
     {"Al combinarla con otras de su color, suma 3 segundos extras en el reloj y va llenando el Super Especial.",
      "When you match it, add 3 extra second to the clock and the Super Specials starts to get full of color."},
     {"Una vez lleno se dispara de forma automática frizando el tiempo tantos segundos como desarrollado esté el "
      "especial.",
      "Once its full, its get launched automatically freezing the time as long as higher level it is. "}},
    {"especial binoculares.png",
     {"Al combinarla con otras de su color, activa pistas más rápidas y va llenando el Super Especial.",
      "When you match it, it's activate faster hints Super Specials starts to get full of color."},
     {"Una vez lleno se dispara de forma automática y el ratón entra a jugar por ti.",
      "Once its full, it's get launch automatically and TRat plays for you."}},
    {"especial pistola.png",
     {"Unica moneda especial que NO necesitas combinarla, solo deslízala hacia la moneda del tipo que quieras "
      "destruir.",
      "The only special coin you don't need to match, just swap it with the color you want to destroy."},
     {"Una vez lleno dispáralo y el ratón entrará armado y con tantos tiros como desarrollada esté su pistola para "
      "derribar las monedas.",
      "Once its full, launch it see TRat shooting the coins down."}},
    {"especial pintura.png",
     {"Al combinarla con otras de su color, salpica de pintura algunas monedas, cambiandolas de color y haciendolas "
      "combinar facilmente.",
      "Paint a group of Tcoins when you match it with another of the same color and Super Specials starts getting "
      "full."},
     {"Una vez lleno el Super Especial, dispáralo, selecciona el color y pasa el rolo sobre las monedas para pintar "
      "gran parte del tablero.",
      "Once its full launch it, choose the color and paint the board of Tcoins."}},
    {"especial raton taladro.png",
     {"Debes ser rápido tanto como para llenar la barra amarilla y lanzar el TRat Demoledor.",
      "You must be faster to fill the yellow bar and launch the THammer."},
     {"Cuando esto pase solo sacude tu dispositivo tanto como puedas y veras caer las monedas en la lata.",
      "When you see it shake your device to see the TCoins drop into your can."}},
}};

// Clamps before the conversion to an unsigned index, since a negative number would otherwise wrap
// to a huge one. With the ten banners, 0 and -3 give row 0, 10 gives row 9 and 25 also gives row
// 9. The returned reference points into a table that lives as long as the program, so callers may
// keep it.
template <class T, std::size_t N>
const T& en(const std::array<T, N>& tabla, int n) {
  return tabla[std::size_t(std::clamp(n, 1, int(N)) - 1)];
}

}  // namespace

// A flag above 10 yields the everything-unlocked banner rather than an error, so the caller has to
// leave out flags that have no banner.
const ContenidoBanner& banner(int flag) { return en(kBanners, flag); }
const Par& textoLata(int lata) { return en(kLatas, lata); }
// The bounds 1 and 6 repeat the size of `kLatas`, so text and picture agree even out of range: can
// 9 gives the sixth text and "lata6.png". A longer table needs a new bound here too.
std::string imagenLata(int lata) { return "lata" + std::to_string(std::clamp(lata, 1, 6)) + ".png"; }
// The stage is not the number in the file name: stage 1 gives "fondostamanos/storeFondo5.png" and
// stage 4 gives "fondostamanos/storeFondo2.png".
std::string imagenEscenario(int escenario) {
  return "fondostamanos/storeFondo" + std::to_string(en(kOrdenFondos, escenario)) + ".png";
}
const ContenidoVentaja& ventaja(int kind) { return en(kVentajas, kind); }

}  // namespace tovik::objetivos
