/*
 * Picks the saying of a quote screen and decides what follows it: the scene, the author line's
 * drop, the button's target and the data to send. The one state written is `game.frase`, advanced
 * by siguienteFrase, so calling that twice for one screen skips a saying. envioFrases gathers the
 * online work and relies on puntajeNivel for the level score.
 */
#include "flow/rules/frases.hpp"

#include "shell/data/estatus.hpp"
#include "shell/data/tablas.hpp"

namespace tovik::flow {

int siguienteFrase(Game& game) {
  // An unset count and one outside 1..70 both restart at 1, so a bad stored number cannot index
  // past the table: 70 gives 71, 71 gives 1.
  const int actual = game.frase.value_or(0);
  const int siguiente = (!game.frase || actual >= kNumeroFrases || actual < 1) ? 1 : actual + 1;
  game.frase = siguiente;
  return siguiente;
}

std::string_view escenaFrases(int idioma) { return idioma == 2 ? "frases2" : "frases1"; }

// Doubling keeps the rounding in whole numbers: 14 bytes give 58 / 60 = 0, 15 give 60 / 60 = 1.
// Accented letters take two bytes in UTF-8, so they weigh double.
int pasosAutor(std::string_view frase) { return int((frase.size() * 2 + 30) / 60); }

std::string_view destinoTrasFrase(bool pasado, int levelcompleto) {
  if (!pasado) return "perdio";
  return estatus::esNivelDeEstatus(levelcompleto) ? "CINEMA" : "002";
}

std::optional<PuntajeNivel> puntajeNivel(const Game& game, bool pasado, std::optional<std::int64_t> valor) {
  // An empty or one-character Facebook id counts as not linked.
  if (!pasado || !valor || game.idfacebook.size() <= 1) return std::nullopt;
  // `levelcompleto` has already moved on after a pass: 8 posts the score under level 7.
  return PuntajeNivel{game.levelcompleto - 1, *valor};
}

EnvioFrases envioFrases(const Game& game, bool enLinea, bool pasado, std::optional<std::int64_t> valor) {
  EnvioFrases envio;
  if (!enLinea) return envio;
  envio.subirRegistro = true;
  envio.puntaje = puntajeNivel(game, pasado, valor);
  // Independent of `pasado`, so a failed round still posts the fortune.
  if (game.access_token) envio.puntajeFacebook = game.totalfortuna;
  return envio;
}

bool pedirPuntajesApp(const std::optional<std::string>& token) { return token && token->size() > 5; }

std::optional<std::string> archivoPuntajes(const Game& game) {
  // The name is tested before it is joined into a file name.
  if (!tablas::usuarioValido(game.usuario)) return std::nullopt;
  return "leaderboard" + game.usuario + ".json";
}

}  // namespace tovik::flow
