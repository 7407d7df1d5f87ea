/*
 * Prepares a level card: finds the row of settings for a level, copies it into the game record and
 * words it for the player. `buscarNivel` comes first, since a result without a row leaves
 * `escribirAjustes` nothing to write. The text functions hold no state and take the mode, target
 * and difficulty as arguments; a mode outside 1 to 4 gets an empty or bare text instead of a
 * failure.
 */
#include "flow/rules/tarjeta.hpp"

#include "shell/data/formato.hpp"

namespace tovik::flow {

BusquedaNivel buscarNivel(const std::optional<nlohmann::json>& archivo, int nivel) {
  BusquedaNivel busqueda;
  // An empty list would end the game at level 1: only a list with rows decides.
  if (archivo && archivo->is_array() && !archivo->empty()) {
    // With a 40-row file, level 41 returns here without a row, and so does level 0; the built-in
    // rows are not asked. The check also keeps the index below within the array.
    if (nivel < 1 || nivel > int(archivo->size())) return busqueda;
    busqueda.delArchivo = true;
    if (auto fila = niveles::filaDesdeJson((*archivo)[std::size_t(nivel - 1)])) {
      busqueda.fila = std::move(fila);
      return busqueda;
    }
    // A broken row must not stop the game: the built-in row of the level stands in.
    busqueda.filaMala = true;
    busqueda.delArchivo = false;
  }
  // Reached with no usable file or with a broken row; in the second case `filaMala` tells the
  // caller why the row is a built-in one.
  busqueda.fila = niveles::fila(nivel);
  return busqueda;
}

void escribirAjustes(Game& game, const niveles::Fila& fila) {
  game.modo = fila.modo;
  game.target = fila.target;
  auto& valores = game.dificultad.valores;
  // Makes indexes 0 to 2 writable on a short vector. New cells start at 0, a longer vector keeps
  // its length, and cells from 3 up are not written here.
  if (valores.size() < 5) valores.resize(5, 0);
  valores[0] = fila.noep;
  valores[1] = fila.cambiantes;
  valores[2] = fila.bloques;
  if (fila.bloques > 0) {
    game.dificultad.piedras = fila.piedras;
    game.limitepolicia = fila.limitepolicia;
  }
  game.vcolores = fila.colores;
  game.NOEP = fila.noep;
}

std::string explicacionModo(int modo, int idioma) {
  static constexpr Par kExplicaciones[4] = {
      {"En esta partida debes recolectar todos los TBilletes que puedas. ",
       "In this round try to collect as TBills as you can. "},
      {"En esta partida debes recolectar todas las TMonedas que puedas. ",
       "In this round try to collect as TCoins as you can. "},
      {"Debes ser rapido! los COMBOS se realizan si duras menos de 1 segundo para hacer la combinacion o por una "
       "sola jugada donde combinen 6 monedas. ",
       "You must be faster! to make a COMBO cant lost a second to match the next coins or make a match with 6 "
       "coins. "},
      {"Las Rachas son combos seguidos donde han combinado mas de 9 monedas, puedeS hacer rachas ilimitadas! ",
       "The streaks are combos with more than 9 coins, you can do unlimited streaks! "},
  };
  if (modo < 1 || modo > 4) return {};
  return std::string(kExplicaciones[modo - 1](idioma));
}

std::string lineaDificultad(const Dificultad& dificultad, int idioma) {
  static constexpr Par kPorValor[3] = {
      {" VENTAJAS DESACTIVADAS! ", " POWER UPS DISABLED! "},
      {" ALGUNAS MONEDAS estarán CAMBIANDO DE COLOR! ", " SOME COINS WILL BE CHANGING ITS COLOR! "},
      {" HABRA PIEDRAS QUE NO PUEDES MOVER...PISTAS DESACTIVADAS ",
       " THERE WILL BE ROCKS THAT YOU CAN MOVE...HINTS DISABLED "},
  };
  std::string linea(Par{"DIFICULTAD: ", "DIFICULTY: "}(idioma));
  bool alguna = false;
  // The order matches the cells filled by `escribirAjustes`: {0, 2, 1} adds the colour line and
  // then the stone line. Missing cells count as off.
  for (std::size_t i = 0; i < 3 && i < dificultad.valores.size(); ++i) {
    if (dificultad.valores[i] > 0) {
      linea += kPorValor[i](idioma);
      alguna = true;
    }
  }
  if (!alguna) {
    // A negative value lights no line either, so the "nothing extra" text stands for it.
    linea += Par{"NO TENDRAS DIFICULTADES EXTRAS EN ESTA RONDA!", "NO EXTRA DIFICULT IN THIS ROUND !"}(idioma);
  }
  return linea;
}

std::string lineaObjetivo(int modo, std::int64_t target, int idioma) {
  std::string linea(Par{"OBJETIVO: ", "TARGET: "}(idioma));
  const std::string agrupado = formato(target);
  const std::string plano = std::to_string(target);
  // Modes 1 and 2 show the target as `formato` writes it, modes 3 and 4 as plain digits: mode 3
  // with 5 reads "OBJETIVO: 5 COMBOS".
  switch (modo) {
    case 1:
      return linea + "$ " + agrupado;
    case 2:
      return idioma == 2 ? linea + "collect " + agrupado + " TCOINS" : linea + "consigue " + agrupado + " TMONEDAS";
    case 3:
      return linea + plano + " COMBOS";
    case 4:
      return linea + std::string(Par{"1 Sola Racha ", "Only 1 Streak "}(idioma)) +
             std::string(Par{" de ", " of "}(idioma)) + plano;
    default:
      return linea;
  }
}

// The returned view points at string literals, so it stays valid after the call.
std::string_view tituloBanner(int modo, int idioma) {
  static constexpr Par kTitulos[4] = {
      {"!CONSIGUE LOS TBILLETES!", "!COLLECT THE TBILLS!"},
      {"!CONSIGUE LAS TMONEDAS!", "!COLLECT THE TCOINS!"},
      {"MANOS RAPIDAS! PARTIDA DE COMBOS", "SLEIGHT OF HANDS! COMBOS ROUND"},
      {"LA RACHA MAS LARGA!", "LONGEST STREAK!!"},
  };
  if (modo < 1 || modo > 4) return {};
  return kTitulos[modo - 1](idioma);
}

}  // namespace tovik::flow
