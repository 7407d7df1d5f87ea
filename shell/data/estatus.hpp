#pragma once
// The ladder of eleven social statuses: which status a level stands at, how far it is
// through the status's band, the titles and the pictures chosen by status.
#include <array>
#include <string_view>

namespace tovik::estatus {

// Lower bounds of statuses 2 to 11; status 1 starts at 0 and status 11 ends before 360.
inline constexpr std::array<int, 10> kLimites{12, 28, 50, 80, 120, 165, 206, 261, 316, 351};
inline constexpr int kFinDeEscalera = 360;
inline constexpr std::string_view kTituloFuera = "TOVIK";  // beyond the ladder, both languages

// 1..11 for a level (`levelcompleto`); 11 from 351 on.
int estatus(int nivel);

struct Banda {
  int desde;  // lower bound (0 for status 1)
  int hasta;  // next bound (360 for status 11)
};
Banda banda(int estatus);

// (level - lower bound) / (band end - lower bound), from 0 to below 1; 1 (full) from 360 on.
double progreso(int nivel);

// Title of a status 1..11 in `idioma` (2 English, anything else Spanish).
std::string_view titulo(int estatus, int idioma);

// The first title of the won and lost screens: status `prestige`'s, or "TOVIK" with the
// bar full from 12 on. A prestige below 1 (a broken server value) reads as status 1.
struct TituloDePrestige {
  std::string_view titulo;
  bool barraLlena;
};
TituloDePrestige tituloDePrestige(int prestige, int idioma);

// Pictures by status: tier 1 (statuses 1-2), 2 (3-5), 3 (6-8), 4 (9-11).
int nivelDeArte(int estatus);
enum class Pantalla { Gano, Perdio, Perfil };
std::string_view imagenDeArte(int nivelDeArte, Pantalla pantalla);

// A level that opens a status: exactly one of the ten lower bounds.
bool esNivelDeEstatus(int nivel);
// The objective flag (1-based) of statuses 2..11.
inline constexpr int banderaDeEstatus(int estatus) { return estatus + 9; }

// Tips 13-17 join the draw unless `prestige` is exactly 1.
inline constexpr bool todosLosConsejos(int prestige) { return prestige != 1; }

}  // namespace tovik::estatus
