// The sayings of the quote screens: traditional proverbs on money, work and luck, in
// the game's own words, with their origin as the author line.
#include "flow/rules/frases.hpp"

namespace tovik::flow {

namespace {

// Labels 29 of the 71 sayings, the first and the last among them, so after the wrap from 71 to 1
// the same author line shows twice running. Rewording it changes all those rows.
constexpr Par kPopular{"Refrán popular", "Old proverb"};
// Labels 13 sayings, from 2 to 66. It stays separate from kPopular because the author line is the
// visible difference between the two groups.
constexpr Par kEspanol{"Refrán español", "Spanish proverb"};
// Labels sayings 4, 17 and 25, at indexes 3, 16 and 24.
constexpr Par kLatino{"Proverbio latino", "Latin proverb"};
// Labels sayings 10 and 18; a change here shows on both screens.
constexpr Par kChino{"Proverbio chino", "Chinese proverb"};
// Used by saying 6 alone, at index 5.
constexpr Par kArabe{"Proverbio árabe", "Arab proverb"};
// Labels sayings 8, 20 and 27. Saying 8 takes 75 bytes in Spanish and 60 in English, so pasosAutor
// gives 180 / 60 = 3 steps for one text and 150 / 60 = 2 for the other: the drop has to be worked
// out from the text on screen, not once per row.
constexpr Par kIngles{"Proverbio inglés", "English proverb"};
// Used by saying 9 alone, at index 8.
constexpr Par kPersa{"Proverbio persa", "Persian proverb"};
// Used by saying 13 alone; kHebreo is a separate label with its own row, so the two are not
// interchangeable.
constexpr Par kJudio{"Proverbio judío", "Jewish proverb"};
// Used by saying 23 alone, at index 22.
constexpr Par kTurco{"Proverbio turco", "Turkish proverb"};
// Used by saying 28 alone, at index 27.
constexpr Par kFrances{"Proverbio francés", "French proverb"};
// Used by saying 29 alone, at index 28.
constexpr Par kAfricano{"Proverbio africano", "African proverb"};
// Labels sayings 30 and 68, the two about sowing and idling by season. It names a trade instead of
// a people, as kMercaderes and kMarinero do.
constexpr Par kCampesino{"Refrán campesino", "Farmers' saying"};
// Used by saying 34 alone, at index 33.
constexpr Par kIndio{"Proverbio indio", "Indian proverb"};
// Labels sayings 35 and 70.
constexpr Par kCallejero{"Dicho callejero", "Street saying"};
// Labels sayings 38, 43 and 65, at indexes 37, 42 and 64.
constexpr Par kMercaderes{"Dicho de mercaderes", "Merchants' saying"};
// Used by saying 42 alone, at index 41.
constexpr Par kHebreo{"Proverbio hebreo", "Hebrew proverb"};
// Used by saying 48 alone, at index 47.
constexpr Par kRuso{"Proverbio ruso", "Russian proverb"};
// Labels sayings 54 and 69. Close to kPopular in Spanish, but both languages word it differently,
// so merging the two would change the author line on those screens.
constexpr Par kDicho{"Dicho popular", "Folk saying"};
// Used by saying 59 alone, at index 58.
constexpr Par kItaliano{"Proverbio italiano", "Italian proverb"};
// Used by saying 62 alone; it names a region, not one country.
constexpr Par kOriental{"Proverbio oriental", "Eastern proverb"};
// Used by saying 63 alone, at index 62.
constexpr Par kMarinero{"Refrán marinero", "Sailors' saying"};

// The position of a row is its number, and `game.frase` keeps nothing but that number: a player at
// 40 gets whatever row stands at index 40 next, as saying 41. Inserting or moving a row therefore
// shifts what players see, while rewording one does not. Keep the row count equal to
// kNumeroFrases: an extra row fails to compile, but a missing one compiles and leaves an empty
// saying at the end. Each row copies its label at compile time, so the labels must stand above the
// table and remain constant expressions.
constexpr std::array<Frase, kNumeroFrases> kFrases{{
    {{"El dinero ahorrado hoy es el pan de mañana.", "Money saved today is tomorrow's bread."}, kPopular},
    {{"Quien madruga encuentra las monedas que otros no ven.",
      "Whoever rises early finds the coins that others never see."},
     kEspanol},
    {{"Poco a poco se llena el cántaro.", "Little by little the jug fills up."}, kPopular},
    {{"La suerte ayuda a quien trabaja.", "Luck helps the one who works."}, kLatino},
    {{"El que no arriesga no gana.", "Who risks nothing wins nothing."}, kPopular},
    {{"Gasta según lo que tienes, no según lo que deseas.", "Spend by what you have, not by what you wish for."},
     kArabe},
    {{"Una moneda en el bolsillo vale más que diez en una promesa.",
      "One coin in the pocket is worth more than ten in a promise."},
     kPopular},
    {{"El trabajo duro no ha matado a nadie, pero la pereza ha arruinado a muchos.",
      "Hard work never killed anyone, but idleness has ruined many."},
     kIngles},
    {{"Las deudas crecen mientras uno duerme.", "Debts grow while you sleep."}, kPersa},
    {{"Con paciencia, la hoja de morera se vuelve seda.", "With patience, the mulberry leaf becomes silk."},
     kChino},
    {{"El dinero va a donde ya hay dinero.", "Money goes where money already is."}, kPopular},
    {{"No cuentes la ganancia antes de cerrar el trato.", "Do not count the profit before the deal is closed."},
     kPopular},
    {{"La pobreza no es vergüenza, pero tampoco es comodidad.", "Poverty is no shame, but it is no comfort either."},
     kJudio},
    {{"Manos ocupadas, bolsillo lleno.", "Busy hands, full pocket."}, kPopular},
    {{"El que guarda, siempre tiene.", "The one who keeps always has."}, kEspanol},
    {{"Más vale poco y seguro que mucho y dudoso.", "Better a little that is sure than a lot that is doubtful."},
     kPopular},
    {{"La fortuna sonríe a los audaces.", "Fortune smiles on the bold."}, kLatino},
    {{"Un camino de mil monedas empieza con una sola.", "A road of a thousand coins begins with a single one."},
     kChino},
    {{"El dinero prestado vuelve con menos amigos.", "Lent money comes back with fewer friends."}, kPopular},
    {{"Quien compra lo que no necesita, pronto venderá lo que necesita.",
      "Who buys what he does not need will soon sell what he needs."},
     kIngles},
    {{"La avaricia rompe el saco.", "Greed bursts the sack."}, kEspanol},
    {{"El oro brilla, pero el trabajo alimenta.", "Gold shines, but work feeds."}, kPopular},
    {{"Cuando la suerte toca a tu puerta, ábrele rápido.", "When luck knocks at your door, open it quickly."},
     kTurco},
    {{"El que mucho abarca poco aprieta.", "Who grasps at too much holds on to little."}, kEspanol},
    {{"La gota constante perfora la piedra.", "The steady drop wears through the stone."}, kLatino},
    {{"No hay atajo sin trabajo.", "There is no shortcut without work."}, kPopular},
    {{"Un centavo ahorrado es un centavo ganado.", "A penny saved is a penny earned."}, kIngles},
    {{"El dinero es buen sirviente pero mal amo.", "Money is a good servant but a bad master."}, kFrances},
    {{"La riqueza del perezoso se va como el humo.", "The lazy man's riches go up like smoke."}, kAfricano},
    {{"Quien siembra en primavera cosecha en otoño.", "Who sows in spring reaps in autumn."}, kCampesino},
    {{"El rico come cuando quiere, el pobre cuando puede.", "The rich eat when they like, the poor when they can."},
     kPopular},
    {{"La suerte es loca y a cualquiera toca.", "Luck is crazy and may touch anyone."}, kEspanol},
    {{"El que tiene un oficio tiene un tesoro.", "Whoever has a trade has a treasure."}, kPopular},
    {{"No gastes el agua del pozo antes de que llueva.", "Do not use up the well's water before the rain comes."},
     kIndio},
    {{"Las monedas hacen ruido, los billetes hablan bajito.", "Coins make noise, bills speak softly."}, kCallejero},
    {{"Al que a buen árbol se arrima, buena sombra lo cobija.", "Lean on a good tree and good shade will cover you."},
     kEspanol},
    {{"El dinero no crece en los árboles, crece con el esfuerzo.",
      "Money does not grow on trees, it grows with effort."},
     kPopular},
    {{"Cada moneda tiene dos caras, y cada negocio también.", "Every coin has two sides, and so does every deal."},
     kMercaderes},
    {{"El que nada debe, nada teme.", "Who owes nothing fears nothing."}, kPopular},
    {{"Hombre prevenido vale por dos.", "A prepared man is worth two."}, kEspanol},
    {{"Una mano lava la otra, y las dos llenan la bolsa.", "One hand washes the other, and both fill the purse."},
     kPopular},
    {{"La prisa por hacerse rico es el camino más corto a la pobreza.",
      "The rush to get rich is the shortest road to being poor."},
     kHebreo},
    {{"El mercado enseña más que los libros.", "The market teaches more than books."}, kMercaderes},
    {{"Cuando el lujo entra por la puerta, el ahorro sale por la ventana.",
      "When luxury comes in by the door, savings fly out of the window."},
     kPopular},
    {{"A Dios rogando y con el mazo dando.", "Pray to heaven but keep swinging the hammer."}, kEspanol},
    {{"El tiempo es oro.", "Time is gold."}, kPopular},
    {{"Quien no cuida un centavo nunca llegará al peso.", "Who scorns a cent will never reach a dollar."},
     kPopular},
    {{"La buena suerte llega a pie y la mala a caballo.", "Good luck comes on foot and bad luck on horseback."},
     kRuso},
    {{"Deudor que mucho promete, poco paga.", "A debtor who promises much pays little."}, kPopular},
    {{"El ojo del amo engorda el ganado.", "The owner's eye fattens the cattle."}, kEspanol},
    {{"No pongas todos los huevos en la misma canasta.", "Do not put all your eggs in one basket."}, kPopular},
    {{"El dinero fácil se va tan rápido como llegó.", "Easy money leaves as fast as it came."}, kPopular},
    {{"Quien tiene tienda, que la atienda.", "Who owns a shop should mind the shop."}, kEspanol},
    {{"La suerte del tonto dura un día; la del trabajador, toda la vida.",
      "A fool's luck lasts a day; a worker's lasts a lifetime."},
     kDicho},
    {{"Grano a grano llena la gallina el buche.", "Grain by grain the hen fills her crop."}, kEspanol},
    {{"Más vale pájaro en mano que cien volando.", "A bird in the hand is worth a hundred in the air."},
     kPopular},
    {{"El sudor de hoy es la comodidad de mañana.", "Today's sweat is tomorrow's comfort."}, kPopular},
    {{"El que paga lo que debe sabe lo que tiene.", "Who pays what he owes knows what he has."}, kEspanol},
    {{"Una fortuna se construye con ladrillos pequeños.", "A fortune is built from small bricks."}, kItaliano},
    {{"El hambre agudiza el ingenio.", "Hunger sharpens the wits."}, kPopular},
    {{"No es más rico el que más tiene, sino el que menos necesita.",
      "The richest is not the one who has most, but the one who needs least."},
     kPopular},
    {{"Las oportunidades son como el amanecer: si esperas mucho, te las pierdes.",
      "Chances are like the sunrise: wait too long and you miss them."},
     kOriental},
    {{"Barco parado no gana flete.", "A ship in port earns no freight."}, kMarinero},
    {{"Quien juega con fuego se quema, y quien juega con deudas también.",
      "Who plays with fire gets burned, and so does who plays with debt."},
     kPopular},
    {{"La moneda que no circula no da fruto.", "A coin that never moves bears no fruit."}, kMercaderes},
    {{"Del dicho al hecho hay mucho trecho.", "From saying to doing is a long stretch."}, kEspanol},
    {{"Cuentas claras conservan amistades.", "Clear accounts keep friendships."}, kPopular},
    {{"Quien no trabaja en verano pasa hambre en invierno.", "Who idles in summer goes hungry in winter."},
     kCampesino},
    {{"La suerte no se compra, pero se busca.", "Luck cannot be bought, but it can be sought."}, kDicho},
    {{"El rico de mañana es el que hoy no se rinde.", "Tomorrow's rich man is the one who does not give up today."},
     kCallejero},
    {{"Roma no se hizo en un día, ni una fortuna tampoco.", "Rome was not built in a day, and neither is a fortune."},
     kPopular},
}};

}  // namespace

// Returns a reference to static storage, valid for the whole run, with no copy made. A number from
// siguienteFrase needs 1 taken off before indexing: 1..71 becomes 0..70, and operator[] on
// std::array does not check the range.
const std::array<Frase, kNumeroFrases>& frases() { return kFrases; }

}  // namespace tovik::flow
