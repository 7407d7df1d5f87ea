#pragma once
// What the level card introduces before a round: the police film or walk-in, the rain,
// and the one help topic of the level.
#include <optional>
#include <string_view>

#include "shell/data/game.hpp"
#include "shell/data/niveles.hpp"

namespace tovik::flow {

enum class Policia { Ninguna, Pelicula, Caminata };

// On a police level the first three visits play the film (counted in
// `viocinemapolicia`), later ones the walk-in; the level's police count and cells are
// written. Any other level writes `policia` 0 and keeps the cells.
Policia pasoPolicia(Game& game, const niveles::Fila& fila);

struct Lluvia {
  bool llueve = false;
  bool abrirAyuda = false;  // the "lluvia" help, first water level only
};
Lluvia pasoLluvia(Game& game, const niveles::Fila& fila);

// The help topic the panel opens, with its flag marked seen; at most one per visit.
std::optional<std::string_view> temaDeAyuda(Game& game);

}  // namespace tovik::flow
