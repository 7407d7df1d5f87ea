#pragma once
// Gifts: one power-up at full strength for the next round, at fixed early levels and at
// random below level 60. `REGALO` holds the gift level of kinds 1-8 (index 0-7), the
// PLAY counter (index 8) and the kind of the current gift (index 9).
#include <optional>
#include <string>

#include "engine/random.hpp"
#include "flow/rules/texto.hpp"
#include "shell/data/game.hpp"

namespace tovik::flow {

inline constexpr int kNivelRegaloMaximo = 5;

enum class Regalo { Ninguno, Aleatorio, Fijo };

// The gift rule when the card opens: a random gift once the counter has reached
// 3 + L/d (d 30 below level 30, 20 below 60, else 5) with no gift pending and specials
// allowed; else the fixed gift of levels 2, 3, 5, 7, 9 and 12, which sets the pending
// kind and resets the counter.
Regalo reglaRegalo(Game& game);

// The fixed gift kind of a level; nothing on other levels.
std::optional<int> regaloFijo(int nivel);

// The gift screen's slots: every slot cleared, then the pending kind (a kind drawn from
// 2 to 8 when none is pending) set to the top strength. Returns the kind.
int cargarRegalo(Game& game, Random& random);

// The whole step: the rule, then the screen's slots unless the police walk-in runs on
// this visit. Returns the kind shown; nothing means the panel comes at once.
std::optional<int> aplicarRegalo(Game& game, bool caminataPolicia, Random& random);

// PLAY's count: reset together with the pending kind once it has reached 10 + L/28.
void avanzarContadorPlay(Game& game);

struct TipoRegalo {
  Par nombre;
  std::string_view imagen;
};
// Kinds 2 to 8.
const TipoRegalo& tipoRegalo(int kind);

inline constexpr Par kTituloRegalo{"UN REGALO!!", "A GIFT!!!"};
inline constexpr Par kCargado{" esta cargado a su máximo nivel!", " it's fully loaded with the maximum power!"};
inline constexpr Par kNotaRegalo{
    "Estara disponible en la proxima partida solamente... Recuerda pasar por la Tienda para desbloquear y mejorar "
    "tus ventajas!!!",
    "Will be available only for the next round... Remember to visit the Store to unlock and upgrade your "
    "Specials!!!"};
inline constexpr Par kCortesia{"Cortesia de la Tienda Trat!!!", "Courtesy of TRat's Store!!!"};

// The gift's line: the kind's name and the loaded note.
std::string lineaRegalo(int kind, int idioma);

}  // namespace tovik::flow
