/*
 * Holds the adviser's texts in one constant table and finds a topic in it by key. The overlay
 * keeps a pointer to the topic it found and reads its pages at each press, so entries have to stay
 * where they are for the whole run. The language is not chosen here but when the pages are asked
 * for, where 2 means English and any other value Spanish.
 */
#include "shell/progreso/ayuda_temas.hpp"

namespace tovik::shell::ayuda {

// Built at the first call and never changed afterwards. That is what lets `tema` hand out plain
// pointers to its elements: a table that grew later could move them and leave an open overlay with
// a dangling one.
const std::vector<Tema>& temas() {
  // Each entry is the key, the Spanish pages and the English pages, in that order, and each string
  // literal is one page. A comma left out between two literals would join them into a single page
  // without an error. Both languages need at least one page, because the overlay shows the first
  // without checking. Page counts may differ: "policia" has two in Spanish and three in English,
  // so it takes two or three presses to dismiss. Figures such as the 10 minutes, the 7 seconds or
  // the 3 bombs are plain text, so changing those rules means editing both languages here.
  static const std::vector<Tema> kTemas{
      {"policia",
       {"HEY! Cuidado con Direzo, este policía ha dejado monedas en el tablero y si no las eliminas puedas meterte en problemas serios. Debes lograr bajar las monedas con forma de placa de policía hasta la última fila y ellas desaparecerán o también utilizando algún especial.",
        "No trates de combinarlas, elíminalas todas y no recibirás penalidad...Si al final de la partida quedan menos de 5 recibiras multas de descuentos en el objetivo del juego pero si resultan ser más quedarás bajo arresto por 10 minutos."},
       {"HEY! watch out! Direzo is there, he left some badges onboard eliminate them all or you will be in troubles!",
        "Just take them down to the last row and will disappear or using a special, do not try to match them, eliminate all of them to avoid charges!",
        "More than 1 become a discount to your goal but more than 4 will take you to jail for 10 minutes!"}},
      {"arrestado",
       {"Dejaste muchas placas de Direzo, para la próxima no permitas más de 4 en el tablero o volverás a estar aquí... Puedes esperar 10 minutos o pagar con TBilletes o TMonedas y si tienes algún amigo en facebook también puedes hacer una llamada!"},
       {"You left a lot of Direzo's Badges onboard, next time dont allow more than 4 or you will be here again... Could wait 10 minutes or pay with TBills or TCoins maybe a friend on Facebook pay the fine for you!"}},
      {"lluvia",
       {"OH! OH! Deberás ser más rápido ahora, el agua empezará a subir y las monedas no se deslizan bajo el agua... Pero si haces combinaciones y combos puede que el agua baje y te permita lograr el objetivo!"},
       {"You must be faster, the water will goes up and TCoins do not swap under the water... But some combinations can pull down de water for achive your goal"}},
      {"extratime",
       {"Si te hace falta más tiempo puedes conseguir 7 segundos extras por pocas TMonedas. Sólo activa el cuadro naranja de allá abajo y listo! Si te arrepientes lo tocas y se desactiva nuevamente!"},
       {"If you need more time just push this orange button to recive 7 extra seconds for few TCoins! You can push button again if you change your decision."}},
      {"mision",
       {"Tu misión es tener todo el dinero posible para comprar tus lujos y propiedades nuevamente. En la tienda tengo de todo para ayudarte, pasa por allá cuando gustes pero ahora a la calle a trabajar, Ve por tu dinero muchacho!!!"},
       {"Remeber, your mission here it's to collect as much money as you can to recover your properties and luxury pieces. I have everything you need at my store, visit us when you like but now go to work on street, go for your money kid!"}},
      {"store", {"Las ventajas se van desbloqueando solas, espera el momento oportuno para mejorarlas, puedes aumentar la frecuencia con que aparecen, lo rápido que se llenan de color y su poder. Los TBilletes y TMonedas son difíciles de conseguir no los malgastes porque luego te hará falta.", "Los negocios, y lujos generan beneficios que te permiten acercarte más al objetivo, si lo logras retienes esos beneficios de lo contrario no te sumarán nada, pero siempre es una buena inversión, tenlo en mente..."}, {"Boosters get unlock by itself, wait the perfect moment to upgrade them, you can increase Don't waist TBills or TCoins because later you should need it.", "Business and luxury pieces makes TBills when you win the game, if you dont no benefits will be added, keep in mind!"}},
      {"bombas",
       {"Ya viste las bombas que puedes lanzar cuando pausas el juego? si no la has visto al pausar el juego están a tu derecha, te hemos regalado 3 para que las pruebes"},
       {"Did you see the furious bombs you could launch on paused game menu? if you don't, pause the game and you will see it to the right, you should have 3 to start"}},
      {"latas",
       {"En la tienda también encontrarás diferentes latas, estas se van desbloqueando en niveles más avanzados pero te dan muchisimos beneficios, si algún día tienes suficiente TMonedas puedes comprarla sin pensarlo 2 veces."},
       {"At the store we also have cans that help you a lot, it´s get unlock itself but if you reach this amount of TCoins to buy it do not hesitate, and you will see the differences..."}},
      {"lujos",
       {"Las piezas lujosas necesitan de una casa para poder ser compradas, pero una vez la tienes todo es beneficio, recuerda que al final de cada partida tanto estas como los negocios y las latas te ayudan bastante, pasa por la tienda cuando gustes."},
       {"You need a house before buy some luxury pieces, maybe a little complicated but when you buy a luxury pieces its give you a lot of benefits, like business, and cans at the end of the game, visit the store sometimes"}},
      {"fb",
       {"Aún no te conectas con Facebook, es una gran ventaja recibir comida gratis y otras ayudas además de ver como les va a tus amigos en cada nivel y cual de todos es más rico!"},
       {"You haven't login with Facebook yet, it's good to recieve food and another help for free. Also you can see how are your friends doing on each level and whos the richest one!"}},
      {"menu",
       {"En el menú principal puedes encontrar los objetivos logrados, el ranqueo de facebook, ranqueo de twitter y el ranqueo mundial, así como también tu perfil y puedes husmear un poco a tus amigos..."},
       {"At the main menu you can find the objectives of the game, the facebook's ranking, twitter's ranking and world rank. Also your profile and can check your friends profile..."}},
  };
  // Returned by reference to the static table; a copy would give `tema` pointers into a temporary.
  return kTemas;
}

// The result belongs to the table, so callers neither free it nor need to copy it.
const Tema* tema(std::string_view clave) {
  // Taken by reference, since the address of the element itself is returned; the address of a loop
  // copy would be invalid on return.
  for (const auto& t : temas()) {
    // The match is exact, including case, and the first one wins, so a repeated key would hide the
    // later entry. Asking for "lluvia" passes "policia" and "arrestado" and returns the third
    // entry.
    if (t.clave == clave) return &t;
  }
  // An unknown key or an empty one ends here, as no entry has an empty key; callers have to test
  // for null before reading pages.
  return nullptr;
}

}  // namespace tovik::shell::ayuda
