/*
 * Prepares the contents of the profile report, the objectives list and the leaderboard tabs from
 * the game's saved data, without drawing anything. reporte fills boxes and bars with finished text
 * in the chosen language, while objetivos gives numbers and states whose texts filaObjetivo looks
 * up. The fixed tables are matched by position, so their order is part of the rules.
 */
#include "menu/rules/paneles.hpp"

#include <algorithm>

#include "shell/data/estatus.hpp"
#include "shell/data/formato.hpp"

namespace tovik::menu {
namespace {

// Entry i labels bar i in reporte, so a reordering here must be matched by the values assigned
// there.
constexpr flow::Par kBarras[] = {
    {"Objetivos Logrados", "Objetives Achieved"},
    {"Negocios Comprados ", "Owned Business"},
    {"TMonedas que generan mis lujos", "TCoins from my luxuries"},
    {"TBilletes que generan mis lujos", "TBills from my luxuries"},
    {"Latas desbloqueadas", "Unlocked Cans"},
    {"Escenarios desbloqueadas", "Unlocked Stages"},
    {"Ventajas desbloqueadas", "Unlocked PowerUps"},
};
constexpr flow::Par kRacha{"Racha más larga: ", "Longest Streak: "};
constexpr flow::Par kCombos{"Mayor # de combos: ", "Higher # of combos: "};

// Gives "matching/size". For {1, 0, 2, -1} it is "2/4" when only positives count and "3/4" when
// any non-zero value does; an empty list gives "0/0".
template <class T>
std::string cuenta(const std::vector<T>& lista, bool soloPositivos) {
  auto n = std::count_if(lista.begin(), lista.end(), [&](T v) { return soloPositivos ? v > 0 : v != 0; });
  return std::to_string(n) + "/" + std::to_string(lista.size());
}

// A list shorter than expected reads as 0 instead of being indexed past its end.
std::int64_t entrada(const std::vector<std::int64_t>& lista, std::size_t i) { return i < lista.size() ? lista[i] : 0; }

// Row i describes objective i + 1 and belongs to g.objetivos[i]. Inserting a row in the middle
// would shift the texts away from the saved progress.
constexpr FilaObjetivo kFilas[kObjetivos] = {
    {{"TUTORIAL", "TUTORIAL"}, {"Completa el tutorial basico.", "Complete the basic tutorial."}},
    {{"EL CHICO NUEVO!", "THE NEW GUY!"}, {"Compra tu primer negocio.", "Buy your first business"}},
    {{"UN NEGOCIO 5 ESTRELLAS", "A 5 STARS BUSINESS"}, {"Comprar 5 negocios.", "Buy 5 Business."}},
    {{"EL MUNDO ES MIO!", "THE WORLD IT'S MINE!"}, {"Comprar todos los negocios.", "Buy all the busisness."}},
    {{"300 MONEDAS", "300 COINS"}, {"Conseguir 300 monedas en una ronda.", "Collect 300 coins in the same round!"}},
    {{"$50 K", "$50 K"},
     {"Conseguir $50,000 TBilletes en una ronda.", "Collect $50,000 TBills in the same round."}},
    {{"$150 K", "$150 K"},
     {"Conseguir $150,000 TBilletes en una ronda.", "Collect $150,000 TBills in the same round."}},
    {{"$250 K", "$ 250 K"}, {"Conseguir $250,000 TBilletes en una ronda.", "Collect $250K TBills in the same round."}},
    {{"BEBE DE 1/2 MILLON DE TBILLETES", "1/2 MILLION TBILLS BABY"},
     {"Conseguir $500,000 TBilletes en una ronda.", "Collect $500,000 TBills in the same round."}},
    {{"EL CERRAJERO", "LOCKSMITH"}, {"Desbloquear todo.", "Unlock Everything."}},
    {{"LIMOSNERO", "THE BEGGER"},
     {"Cambiar tu estatus a Limosnero, nivel 36.", "Upgrade your social status to a Begger, level 36."}},
    {{"POBRECITO", "LITTLE POORMAN"}, {"Convertirte en Pobrecito, estatus nivel 71.", "Become a Poor Man level 71."}},
    {{"AL FIN TENGO EMPLEO.", "THANKS GOD! I HAVE A JOB."}, {"Llegar al nivel 106.", "Reach level 106"}},
    {{"EL GERENTE", "THE GENERAL MANAGER"},
     {"Ascender a Gerente, nivel 141.", "You have been promoted to Supervisor at level 141."}},
    {{"METIDO EN NEGOCIOS", "GETTING IN THE BUSINESS"},
     {"Comenzar a Negociar, nivel 176.", "Getting into the business, level 176."}},
    {{"ACCIONADO EN LA BOLSA", "WALL STREET GUY"},
     {"Convertirte en Accionista Internacional, nivel 211.", "Become an international Investor, level 211."}},
    {{"SONRIENDO A CAMARAS", "SMILE FOR THE CAMERA"},
     {"Llegar al estatus Celebridad, nivel 246.", "You ara a Celebrity on level 246."}},
    {{"QUIERES UN CONSEJO?", "YOU WANT SOME ADVICE?"},
     {"Eres un Guru Financiero si llegas al nivel 281.", "Gurus comes at level 281."}},
    {{"ME SOBRAN LOS MILLONES", "SPREDING MY MONEY OUT"},
     {"Te sobran los millones en el nivel 316", "You're going to be full of money at level 316. "}},
    {{"PIMP", "IM DA' PIMP"},
     {"Te haz convertido en un PIMP, nivel 351", "Where's my steering wheels? U da' PIMP!, level 351."}},
    {{"SOY TOVIK!", "TOVIK"}, {"...", "..."}},
};

// Ordered by the numeric value of Pestana, starting at 1, because pestana indexes by it.
constexpr DatosPestana kDatosPestanas[] = {
    {"ranking4.png", {"Lideres Mundiales", "World Leaderboard"}, {250, 250, 250}, false},
    {"ranking2.png", {"Lideres de Facebook", "Facebook Leaderboard"}, {9, 79, 119}, true},
    {"ranking3.png", {"Lideres de Twitter", "Twitter Leaderboard"}, {30, 161, 236}, true},
};

}  // namespace

Reporte reporte(const Game& g, int idioma) {
  // The picture and the status title both come from this one value, so they cannot disagree.
  const int status = estatus::estatus(g.levelcompleto);
  Reporte r;
  r.avatar = std::string(estatus::imagenDeArte(estatus::nivelDeArte(status), estatus::Pantalla::Perfil));
  // The guest's name is replaced only in English; otherwise g.nombre is shown as stored.
  const bool invitadoEnIngles = g.usuario == "invitado" && idioma == 2;
  r.cajas = {Caja{std::string(kReporteNombre(idioma)), invitadoEnIngles ? "GUEST" : g.nombre},
             Caja{std::string(kReporteEstatus(idioma)), std::string(estatus::titulo(status, idioma))},
             Caja{std::string(kReporteFortuna(idioma)), formato(g.totalfortuna)},
             Caja{std::string(kReporteNivel(idioma)), std::to_string(g.levelcompleto)}};
  // Only the first seven bars get a label here; the eighth carries its labels inside its value.
  for (std::size_t i = 0; i < 7; ++i) r.barras[i].etiqueta = std::string(kBarras[i](idioma));
  // Objectives count when above zero, the same test that objetivos uses, so the two panels agree.
  r.barras[0].valor = cuenta(g.objetivos, true);
  r.barras[1].valor = std::to_string(g.totalnegocios) + "/5";
  r.barras[2].valor = formato(g.lujosM);
  r.barras[3].valor = formato(g.lujosB);
  r.barras[4].valor = cuenta(g.Slatas, false);
  r.barras[5].valor = cuenta(g.Sfondos, false);
  r.barras[6].valor = cuenta(g.Sventajas, false);
  // Joins two records in one line: entry 2 is the combos and entry 3 the longest streak.
  r.barras[7].valor = std::string(kCombos(idioma)) + formato(entrada(g.record, 2)) + "        " +
                      std::string(kRacha(idioma)) + formato(entrada(g.record, 3));
  return r;
}

// Takes numbers from 1 and clamps them: 0 gives the first row, and a number past the end gives the
// last.
const FilaObjetivo& filaObjetivo(int n) { return kFilas[std::clamp(n, 1, kObjetivos) - 1]; }

std::vector<EstadoObjetivo> objetivos(const Game& g) {
  std::vector<EstadoObjetivo> filas;
  // The shorter of the two lengths wins, so an old or short list gives fewer rows and extra
  // entries are ignored.
  const int n = std::min<int>(int(g.objetivos.size()), kObjetivos);
  // Stores i + 1, the number filaObjetivo expects.
  for (int i = 0; i < n; ++i) filas.push_back({i + 1, g.objetivos[std::size_t(i)] > 0});
  return filas;
}

// The tab's numeric value must be 1, 2 or 3; subtracting 1 gives the table row.
const DatosPestana& pestana(Pestana p) { return kDatosPestanas[int(p) - 1]; }

}  // namespace tovik::menu
