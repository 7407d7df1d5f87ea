#pragma once
// The level card's set-up: which row the level plays, the settings it writes into the
// record for the play scene, and the card's fixed texts.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "flow/rules/texto.hpp"
#include "shell/data/game.hpp"
#include "shell/data/niveles.hpp"

namespace tovik::flow {

// The row a level plays, or the end of the levels. With a downloaded level file (a
// JSON array with rows) that file decides how many levels there are; a row of it that
// fails the row checks falls back to the built-in row of the same level.
struct BusquedaNivel {
  std::optional<niveles::Fila> fila;  // nothing: the end-of-levels path
  bool delArchivo = false;            // the row came from the downloaded file
  bool filaMala = false;              // the downloaded row was unusable
};
BusquedaNivel buscarNivel(const std::optional<nlohmann::json>& archivo, int nivel);

// Mode, target, the three difficulty values, colours and `NOEP`; the stone and police
// cells only on a level with stones, so an earlier level's cells stay otherwise.
// Police and water are written by their own step (introducciones.hpp).
void escribirAjustes(Game& game, const niveles::Fila& fila);

inline constexpr Par kFinDeNiveles{
    "Wow! Vas muy lejos, espéranos un poco, ya estamos terminando los próximos niveles... cosas nuevas vendrán!",
    "Wow! your are at the end for this moment, but we are working so hard on the next levels...give us just few "
    "days please!"};
inline constexpr int kEsperaFinDeNivelesMs = 10000;

inline constexpr Par kTituloNivel{"Nivel ", "Level "};

// The three difficulty signs, left to right: no specials, multicolour, stones.
struct Senal {
  Par etiqueta;
  std::string_view imagenActiva;
  std::string_view imagenApagada;
};
inline constexpr Senal kSenales[3] = {
    {{"SIN ESPECIALES", "NO Specials"}, "senal.png", "senalb.png"},
    {{"MULTICOLOR", "MULTICOLORS"}, "senalcolores.png", "senalcoloresb.png"},
    {{"BLOQUES", "BLOCKS"}, "senalpiedra.png", "senalpiedrab.png"},
};
inline constexpr Par kSinPistas{"SIN PISTAS ", "NO HINTS "};

// The info panel: the mode's explanation and the difficulty line.
std::string explicacionModo(int modo, int idioma);
std::string lineaDificultad(const Dificultad& dificultad, int idioma);

// The goal line under the signs.
std::string lineaObjetivo(int modo, std::int64_t target, int idioma);

// The goal banner shown at PLAY.
std::string_view tituloBanner(int modo, int idioma);

}  // namespace tovik::flow
