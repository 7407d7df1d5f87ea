#pragma once
// The quote screens ("frases1" Spanish, "frases2" English): one saying about money,
// work or luck after every round, its author line, where the button leads, and what
// goes to the servers.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "flow/rules/texto.hpp"
#include "shell/data/game.hpp"

namespace tovik::flow {

inline constexpr int kNumeroFrases = 71;

struct Frase {
  Par texto;
  Par autor;  // a proverb's origin
};
// Sayings 1..71 (index 0 is saying 1), the same order in both languages.
const std::array<Frase, kNumeroFrases>& frases();

// The saying of this screen: 1 the first time and after 71, else the next; both
// languages share the count.
int siguienteFrase(Game& game);

// The scene that shows the player's language: "frases1" or "frases2".
std::string_view escenaFrases(int idioma);

// How many 30-unit steps the author line drops: the saying's bytes / 30, rounded half up.
int pasosAutor(std::string_view frase);

// Where the button leads: after a pass the cut-scene when the level just reached opens
// a status, else the won screen; after a failure the lost screen.
std::string_view destinoTrasFrase(bool pasado, int levelcompleto);

struct PuntajeNivel {
  int nivel = 0;  // the level just passed
  std::int64_t valor = 0;
};
// The level score for "nivelesinsertar.php": only after a pass, for a Facebook-linked
// player, with a value to post (a failed round would post under the previous level).
std::optional<PuntajeNivel> puntajeNivel(const Game& game, bool pasado, std::optional<std::int64_t> valor);

// What the online step sends, 500 ms after the screen opens: nothing offline; else the
// record upload, the level score (see above) and, with a Facebook token, the fortune as
// the Facebook score.
struct EnvioFrases {
  bool subirRegistro = false;
  std::optional<PuntajeNivel> puntaje;
  std::optional<std::int64_t> puntajeFacebook;  // `totalfortuna`, the tally's credit included
};
EnvioFrases envioFrases(const Game& game, bool enLinea, bool pasado, std::optional<std::int64_t> valor);

// The app scores follow the Facebook score post only with a token of more than 5 characters.
bool pedirPuntajesApp(const std::optional<std::string>& token);

// The scores cache's file name; nothing for a user name that may not reach a path.
std::optional<std::string> archivoPuntajes(const Game& game);

}  // namespace tovik::flow
