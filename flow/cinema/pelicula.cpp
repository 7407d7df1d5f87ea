/*
 * Maps a completed level to its film by an ordered run of tests and holds the ending's credits as
 * fixed tables.
 */
#include "flow/cinema/pelicula.hpp"

namespace tovik::flow::cinema {

// The first match wins, so the exact levels must stay between the ranges: 50 gets three stills,
// while 51 drops through to caption 2. Levels 317 to 350 and those above 351 match nothing and
// give Ninguna.
Pelicula peliculaPara(int L) {
  if (L < 50) return Fija{1, 1};
  if (L == 50) return Tres{{1, 2, 3}, 5000, 2000, 6000, 2000, false, 12050, 2100};
  if (L < 120) return Fija{4, 2};
  if (L < 165) return Fija{4, 4};
  if (L == 165) return Tres{{4, 8, 9}, 3500, 1500, 3500, 1500, false, 9050, 2500};
  if (L < 261) return Fija{5, 3};
  if (L < 316) return Fija{5, 5};
  if (L == 316) return Tres{{5, 6, 7}, 4500, 2000, 5000, 2000, true, 12050, 2100};
  if (L == 351) return Final{};
  return Ninguna{};
}

// The build's credits.
const std::array<Credito, 11> kCreditos{{
    {"MATEO SALAZAR", "Programación"},
    {"LUCIA FERRER", "Dir. Creativo"},
    {"DIEGO MONTERO", "Dibujos"},
    {"CAMILA RIVAS", "Entintado Digital"},
    {"ANDRES QUINTERO", "Color"},
    {"VALERIA OCHOA", "Color"},
    {"SEBASTIAN PAREDES", "Efectos de Sonido"},
    {"GABRIELA SOTO", "Musica General"},
    {"TOMAS ARANGO", "Colaboración Musical"},
    {"RAFAEL CORDERO", "DESARROLLADOR SENIOR DEL SERVIDOR"},
    {"TOVIK", "GRACIAS A TODOS"},
}};
const std::string_view kEstudioExterno = "VOCES Y MUSICA: ESTUDIO CASA SONORA";

}  // namespace tovik::flow::cinema
