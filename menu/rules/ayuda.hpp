/*
 * Keeps the help's wording and figures as compile-time constants, so changing a text or a value
 * means editing the tables here. Each `flow::Par` holds the Spanish text first and the English
 * second, and both must be changed together. The special coins are described by one table, a row
 * per section, while the basic coins' values are a plain array read through `textoValor`.
 */
#pragma once
// The how-to-play help's texts and figures: the match rule, what coins and bills are
// for, the bills each basic coin is worth (the help's own figures, whatever the
// boosters), the seven special coins and the drill.
#include <array>
#include <string>
#include <string_view>

#include "flow/rules/texto.hpp"

namespace tovik::menu {

inline constexpr flow::Par kAyudaTitulo{"Cómo Jugar?", "How to Play?"};
inline constexpr flow::Par kAyudaTutorial{"Jugar Tutorial", "Play Tutorial"};
inline constexpr flow::Par kAyudaCombina{"Combina de forma horizontal o vertical 3 o más monedas del mismo tipo!",
                                         "Match horizontal or vertical 3 or more coins of the same color!"};
inline constexpr flow::Par kAyudaMonedas{"La cantidad de monedas que acumules te servirán para comprar en la tienda",
                                         "The amount of coins that you earn, its the money for the Store!"};
inline constexpr flow::Par kAyudaBilletes{
    "Si logras el objetivo del nivel recibes el valor de cada moneda en TBilletes",
    "If you successed the level target you will earn the value of each coins in TBills"};
// Heading for the figures in `kValoresBasicos`.
inline constexpr flow::Par kAyudaValores{"Cantidad de TBilletes por tipo de moneda básica",
                                         "Amount of TBills for each basic coin color"};
inline constexpr flow::Par kAyudaEspeciales{"Monedas y Botones Especiales", "Coins & Specials Buttons"};
// This text and the next describe two different bars: the first fills to bring the drill down, the
// second is the drill's own shake bar, filled by quick matches.
inline constexpr flow::Par kAyudaTaladro{
    "Cuando su barra se llena, el taladro cae sobre el tablero: agita el teléfono para que perfore monedas.",
    "When its bar is full the drill drops onto the board: shake the phone to make it bore through coins."};
inline constexpr flow::Par kAyudaAgitar{
    "Muchas combinaciones hechas rápido llenan la barra de agitar del taladro.",
    "Many matches made quickly fill the drill's shake bar."};

// Bills per basic coin, colours 1 to 7.
inline constexpr std::array<int, 7> kValoresBasicos{5, 10, 25, 50, 100, 250, 500};
// Colours outside 1 to 7 are clamped to the nearest end, so the array is never read out of bounds:
// 3 gives "$25", 0 gives "$5" and 9 gives "$500".
std::string textoValor(int color);  // "$5" .. "$500"

// One special coin's section: its coin (colour and the play scene's special picture),
// its two sentences and the picture at its right ("" none; a sheet plays its demo).
struct SeccionEspecial {
  // Basic coin colour, 1 to 7. It is numbered separately from `especial`, and the two often
  // differ.
  int color;
  int especial;  // the play scene's special coin sheet, 1 rat .. 7 roller
  flow::Par descripcion, nota;
  // A view, not a copy: it must point at text that outlives the table, as the string literals
  // below do.
  std::string_view imagen;
  // True for the pictures that are sheets, false for the single pictures and for the section
  // without one.
  bool animada;
};

// Shared by the paint, bomb, rocket and gunslinger sections, so a change of wording here reaches
// all four. The rat, clock and binoculars carry their own notes, because they have no Super
// Special or launch by themselves.
inline constexpr flow::Par kNotaSuper{"Cada combinación suma color al Super Especial, que se lanza cuando se llena.",
                                      "Every match adds colour to the Super Special, launched when it is full."};

// Rows follow colour order, 1 to 7, but the second number does not: colour 1 uses special sheet 7,
// colour 4 sheet 1 and colour 7 sheet 6. Swapping the two numbers would still compile and show the
// wrong coin. The order within a row is colour, sheet, description, note, picture, animated; the
// rat's row leaves the picture empty. The array's size is fixed at seven, so another section needs
// the size raised as well.
inline constexpr std::array<SeccionEspecial, 7> kSecciones{{
    {1, 7,
     {"La pintura cambia el color de un grupo de monedas: combínala con monedas de su color para activarla.",
      "The paint recolours a group of coins: match it with coins of its colour to set it off."},
     kNotaSuper, "especial pinturasheet.png", true},
    {2, 2,
     {"Combinada con una de su color, la bomba destruye el grupo de monedas que la rodea.",
      "Matched with one of its colour, the bomb destroys the group of coins around it."},
     kNotaSuper, "especial bombasheet.png", true},
    {3, 3,
     {"Combinado con uno de su color, el cohete destruye una columna entera.",
      "Matched with one of its colour, the rocket destroys a whole column."},
     kNotaSuper, "especial misilsheet.png", true},
    {4, 1,
     {"La moneda del ratón vale más que las otras: combinada, paga más TBilletes.",
      "The rat coin is worth more than the others: matched, it pays more TBills."},
     {"No tiene Super Especial; su valor, y con él el de las monedas básicas, sube en la tienda.",
      "It has no Super Special; its value, and the basic coins' with it, can be raised in the shop."},
     "", false},
    {5, 4,
     {"Combinada, la moneda del reloj suma segundos al tiempo.", "Matched, the clock coin adds seconds to the time."},
     {"Estos especiales se lanzan solos cuando se llenan; su avance se ve en el menú de pausa.",
      "These specials launch themselves when full; their fill shows in the pause menu."},
     "especial tiempo.png", false},
    {6, 5,
     {"Combinada, la moneda de los binoculares hace que las pistas lleguen más seguido.",
      "Matched, the binoculars coin makes the hints come more often."},
     {"Se lanza sola cuando se llena, y entonces el ratón juega por ti.",
      "It launches itself when full, and then the rat plays for you."},
     "especial binoculares.png", false},
    {7, 6,
     {"El ratón pistolero combina con cualquier moneda, y sus disparos derriban monedas.",
      "The gunslinger rat matches with any coin, and his shots knock coins down."},
     kNotaSuper, "especial pistolasheet.png", true},
}};

}  // namespace tovik::menu
