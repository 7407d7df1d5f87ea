/*
 * Decides what the level card introduces, from the level's row and the flags in Game. Each
 * function records what it has shown as it decides, so it should run once per visit: a second call
 * uses up a film showing or moves on to another help topic.
 */
#include "flow/rules/introducciones.hpp"

namespace tovik::flow {

Policia pasoPolicia(Game& game, const niveles::Fila& fila) {
  if (fila.policia <= 0) {
    game.policia = 0;
    return Policia::Ninguna;
  }
  Policia intro = Policia::Pelicula;
  // Counts 0, 1 and 2 play the film and store 1, 2 and 3; from 3 on the count stays put and the
  // walk-in runs.
  const int vistas = game.viocinemapolicia.value_or(0);
  if (vistas >= 3) {
    intro = Policia::Caminata;
  } else {
    game.viocinemapolicia = vistas + 1;
  }
  game.policia = fila.policia;
  game.limitepolicia = fila.limitepolicia;
  return intro;
}

Lluvia pasoLluvia(Game& game, const niveles::Fila& fila) {
  Lluvia lluvia;
  if (fila.agua == 0) {
    game.agua = 0;
    return lluvia;
  }
  game.agua = fila.agua;
  // A negative `agua` is stored but brings no rain and leaves the help unseen.
  lluvia.llueve = fila.agua > 0;
  if (lluvia.llueve && !game.infodelluvia) {
    game.infodelluvia = true;
    lluvia.abrirAyuda = true;
  }
  return lluvia;
}

std::optional<std::string_view> temaDeAyuda(Game& game) {
  const int nivel = game.levelcompleto;
  const bool sinToken = !game.access_token.has_value();
  struct Fila {
    int nivel;
    bool* visto;  // nothing: shown at every visit
    bool necesitaSinToken;
    std::string_view tema;
  };
  // Built on each call because the rows point at flags inside this `game`. Order matters where a
  // level repeats: on level 2 the first visit gives "menu", the second "fb" if there is no token,
  // and the third nothing.
  const Fila tabla[] = {
      {1, nullptr, false, "mision"},
      {2, &game.menuayudasayuda, false, "menu"},
      {5, &game.storemostradoayuda, false, "store"},
      {13, &game.latasayudamostrada, false, "latas"},
      {9, &game.bombasayuda, false, "bombas"},
      {16, &game.lujosayudasayuda, false, "lujos"},
      {20, &game.motivacionafb1, true, "fb"},
      {10, &game.motivacionafb2, true, "fb"},
      {2, &game.motivacionafb3, true, "fb"},
  };
  for (const auto& fila : tabla) {
    if (fila.nivel != nivel) continue;
    if (fila.visto && *fila.visto) continue;
    // Skipping here leaves the flag unset, so the topic can still appear once the token is gone.
    if (fila.necesitaSinToken && !sinToken) continue;
    if (fila.visto) *fila.visto = true;
    return fila.tema;
  }
  return std::nullopt;
}

}  // namespace tovik::flow
