#pragma once
// What the menu's profile and objectives panels show, from the record alone: the
// credit-bureau report (avatar by art tier, four boxes, eight counter bars), the 21
// objective rows, and the three leaderboard tabs with their titles and tints.
#include <array>
#include <string>
#include <vector>

#include "flow/rules/texto.hpp"
#include "shell/data/game.hpp"

namespace tovik::menu {

inline constexpr flow::Par kReporteNombre{"Nombre", "Name "};
inline constexpr flow::Par kReporteEstatus{"Estatus Social ", "Social Status "};
inline constexpr flow::Par kReporteFortuna{"Total Fortuna ", "Fortune Value "};
inline constexpr flow::Par kReporteNivel{"Nivel ", "Level "};

struct Caja {
  std::string etiqueta;
  std::string valor;
};

struct Barra {
  std::string etiqueta;  // empty for the last bar, whose one text is its value
  std::string valor;
};

struct Reporte {
  std::string avatar;          // picture of the status's art tier
  std::array<Caja, 4> cajas;   // name, status, fortune, level
  std::array<Barra, 8> barras;
};

// The report in `idioma` for the record as it is now.
Reporte reporte(const Game& g, int idioma);

inline constexpr flow::Par kTituloObjetivos{"MIS LOGROS!", "ACHIEVEMENTS!"};
inline constexpr flow::Par kLineaPestanas{"COMPARA TU FORTUNA CON OTROS JUGADORES!",
                                          "COMPARE YOUR FORTUNE WITH OTHER PLAYERS!"};
inline constexpr flow::Par kEsperandoAmigos{"ESPERANDO AMIGOS...", "WAITING FOR FRIENDS..."};
inline constexpr flow::Par kTablasDesconectadoTitulo{"DESCONECTADO!", "DISCONECTED!"};
inline constexpr flow::Par kTablasDesconectadoTexto{"Estas desconectado, necesitas internet para acceder a los ranqueos!",
                                                    "You need internet conection to see the leaderboards!"};

struct FilaObjetivo {
  flow::Par titulo;
  flow::Par texto;
};
inline constexpr int kObjetivos = 21;
// Row n (1..21) of the objectives list.
const FilaObjetivo& filaObjetivo(int n);
// A flag above 0 is done; a record with fewer flags shows fewer rows.
struct EstadoObjetivo {
  int numero;  // 1-based
  bool hecho;
};
std::vector<EstadoObjetivo> objetivos(const Game& g);

// The leaderboard tabs, left to right.
enum class Pestana { Mundial = 1, Facebook = 2, Twitter = 3 };
inline constexpr std::array<Pestana, 3> kPestanas{Pestana::Mundial, Pestana::Facebook, Pestana::Twitter};
struct DatosPestana {
  const char* imagen;
  flow::Par titulo;
  std::array<int, 3> tinte;   // of the board's backdrop
  bool tituloBlanco;          // the title's top copy shows (all but the world board)
};
const DatosPestana& pestana(Pestana p);

}  // namespace tovik::menu
