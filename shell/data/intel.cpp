/*
 * Picks one tip text for a record: a number is drawn from a range set by the record's prestige,
 * then looked up in a fixed bilingual table. The draw and the lookup are separate functions, so a
 * known tip can be fetched without randomness, and the combined call only chains them. The table's
 * order carries meaning, because players at the first prestige are limited to its leading twelve
 * entries. Nothing is stored between calls, so the same tip can come up twice in a row.
 */
#include "shell/data/intel.hpp"

#include <algorithm>
#include <array>

#include "shell/data/estatus.hpp"

namespace tovik::intel {

namespace {

// Both members view string literals, which live for the whole program, so views handed out by
// consejo never dangle.
struct Consejo {
  std::string_view es;
  std::string_view en;
};

// Position decides who sees a tip: entries 1 to 12 are open to everyone, 13 to 17 only once sorteo
// widens its range. Inserting a tip among the first twelve pushes the twelfth into the restricted
// part. The size is fixed by kConsejos: too many entries fail to compile, while too few compile
// and leave empty texts at the end.
constexpr std::array<Consejo, kConsejos> kTextos{{
    {"Recuerda mejorar tus ventajas en la tienda, para poder lograr mejores resultados! ",
     "Remember to upgrade your boosters at the Store for better results! "},
    {"Las latas te dan ventajas adicionales, quizás alguna de ella puede ayudarte con este nivel.",
     "The cans give you aditional advantages, maybe one of them can help you with this level."},
    {"Comprar un negocio puede ser costoso, pero generan ingresos que te ayudan a conseguir mayores beneficios en "
     "cada partida! ",
     "Buying a bussines could be expensive, but it's help you to obtain greater incomes on each round!"},
    {"En cada partida T, hace el esfuerzo de ir a las calles a colectar dinero, esto lo pone hambriento a veces...",
     "On each round T, makes a big effort in the streets to collect some money, that makes him hungry sometimes..."},
    {"Tienes bombas especiales extras en el menu de Opciones, al pausar el juego",
     "You have extra bombs at Option's menu when you pause the game"},
    {"Al lanzar un especial de cohetes, tienes unos segundos para moverlos en la fila que deseas destruir!",
     "When you launch special rockets have some seconds to move it to the row you want to destroy."},
    {"Las bombas especiales pueden ser movidas hasta poco antes de que estallen, esto te permite romper el grupo que "
     "desees.",
     "The special bombs can be move to the best position before it explote! that's let you break an specific group "
     "of coins."},
    {"Cuando llenas la barra amarrilla del Ratón Demoledor, sacude tu dispositivo para colectar grupos de TMonedas",
     "When the yellow bar it's full shake your device for the T Hammer work breaking coins."},
    {"Cada nivel tiene sus objetivos diferentes fíjate bien que tipo de nivel estas jugando para que hagas lo "
     "correcto!",
     "Each level has its own target, pay attention to this to make exactly what you need to success the level."},
    {"Puedes barajar las monedas 2 veces por cada partida, adminístralas bien, puede que te quedes sin "
     "movimientos...",
     "You can shuffle the coins board twice but be carefull to waste them because you can be without possible "
     "movement sometimes..."},
    {"Asegúrate de darle de comer a T antes de quedarte sin TMonedas. Puedes pedir alguna ración de comida a tus "
     "amigos.",
     "Make sure to eat before ran out of coins. Can ask for food to your Facebook's Friends!"},
    {"Tanto el especial de las pistas con el del tiempo se lanzan de forma automática, al pausar puedes ver como va "
     "su llenado.",
     "The Timer and Hint's specials are launch automatically, when pause the game you see how full they are!"},
    {"TRat ama los lujos por eso te generan beneficios adicionales al final de cada partida, desbloquealos todos.",
     "TRat love luxuries that's why he pay you for them at the end of the game!"},
    {"No seas un pobretón toda la vida, esfuérzate un poco más!",
     "Come' on overcome yourself and dont be a poor man forever!!!"},
    {"Hay gente tan pobre que lo único que tiene es dinero...",
     "There's people as poor as the only thing they have its money..."},
    {"Las monedas multicolores no cambian de color solo andan disfrazándose para distraerte!",
     "The multicolor coin is not changing its color only try to distract you!"},
    {"Las Rocas no se mueven pero algunos especiales pueden romperla.",
     "The rocks can be move it, but some specials can destroy them."},
}};

}  // namespace

// Tips are numbered from 1, so the clamped number is shifted down by one. Out-of-range numbers
// give the nearest end: 0 reads index 0 and 40 reads index 16.
std::string_view consejo(int n, int idioma) {
  const auto& c = kTextos[std::size_t(std::clamp(n, 1, kConsejos) - 1)];
  return idioma == 2 ? c.en : c.es;
}

// The 12 must stay in step with the table's order above.
int sorteo(int prestige, Random& rng) { return rng.range(1, estatus::todosLosConsejos(prestige) ? kConsejos : 12); }

// The drawn number is already within the table, so the clamp in consejo leaves it unchanged.
std::string_view IN(const Game& game, Random& rng) { return consejo(sorteo(game.prestige, rng), game.idioma); }

}  // namespace tovik::intel
