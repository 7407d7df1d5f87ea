/*
 * Runs the gift cycle held in `game.REGALO`. When the card opens, aplicarRegalo asks reglaRegalo
 * whether a gift is due and cargarRegalo fills the slots; each charged PLAY then moves the counter
 * through avanzarContadorPlay, which in time also drops the pending kind. Functions that index the
 * slots call asegurarRanuras first.
 */
#include "flow/rules/regalos.hpp"

namespace tovik::flow {

namespace {

constexpr std::size_t kContador = 8;
constexpr std::size_t kPendiente = 9;

// Short or empty data grows to 10 slots filled with 0; existing values and longer vectors are
// kept.
void asegurarRanuras(Game& game) {
  if (game.REGALO.size() < 10) game.REGALO.resize(10, 0);
}

}  // namespace

std::optional<int> regaloFijo(int nivel) {
  switch (nivel) {
    case 2: return 2;
    case 3: return 3;
    case 5: return 4;
    case 7: return 5;
    case 9: return 6;
    case 12: return 7;
    default: return std::nullopt;
  }
}

Regalo reglaRegalo(Game& game) {
  asegurarRanuras(game);
  const int nivel = game.levelcompleto;
  // Multiplying both sides by d avoids rounding the fraction away: at level 45, d is 20 and the
  // counter needs 60 + 45 = 105, so 5 (100) is too few and 6 (120) is enough.
  const int d = nivel < 30 ? 30 : nivel < 60 ? 20 : 5;
  // counter >= 3 + L/d, kept in whole numbers.
  const bool contadorLleno = std::int64_t(game.REGALO[kContador]) * d >= std::int64_t(3) * d + nivel;
  const int sinEspeciales = game.dificultad.valores.empty() ? 0 : game.dificultad.valores[0];
  // Leaves the pending kind at 0; cargarRegalo draws and stores it.
  if (contadorLleno && game.REGALO[kPendiente] == 0 && sinEspeciales == 0) return Regalo::Aleatorio;
  if (auto kind = regaloFijo(nivel)) {
    // Replaces whatever kind was pending, at each card opening on a fixed level.
    game.REGALO[kPendiente] = *kind;
    game.REGALO[kContador] = 0;
    return Regalo::Fijo;
  }
  return Regalo::Ninguno;
}

int cargarRegalo(Game& game, Random& random) {
  asegurarRanuras(game);
  for (std::size_t i = 0; i < 8; ++i) game.REGALO[i] = 0;
  int kind = game.REGALO[kPendiente];
  if (kind < 2 || kind > 8) {
    // Kind 1 (or anything a push might carry outside 2..8) is not a gift the card gives.
    kind = random.range(2, 8);
    game.REGALO[kPendiente] = kind;
  }
  // Kinds start at 1 and slots at 0: kind 4 fills slot 3.
  game.REGALO[std::size_t(kind - 1)] = kNivelRegaloMaximo;
  return kind;
}

std::optional<int> aplicarRegalo(Game& game, bool caminataPolicia, Random& random) {
  // The rule runs first even on a walk-in visit, so a fixed gift is still marked pending though no
  // slot is filled; a random one stays due for a later visit.
  if (reglaRegalo(game) == Regalo::Ninguno || caminataPolicia) return std::nullopt;
  return cargarRegalo(game, random);
}

void avanzarContadorPlay(Game& game) {
  asegurarRanuras(game);
  // counter >= 10 + L/28, in whole numbers.
  if (std::int64_t(game.REGALO[kContador]) * 28 >= 280 + std::int64_t(game.levelcompleto)) {
    // The PLAY that resets is not itself counted. At level 14 the bound is 294, so a counter of 10
    // (280) still grows and 11 (308) resets.
    game.REGALO[kContador] = 0;
    game.REGALO[kPendiente] = 0;
  } else {
    game.REGALO[kContador] += 1;
  }
}

const TipoRegalo& tipoRegalo(int kind) {
  // Static, so the returned reference outlives the call.
  static const TipoRegalo kTipos[7] = {
      {{"Este T.N.T.", "This T.N.T."}, "especial bomba.png"},
      {{"Este Misil", "These Rocket"}, "especial missil.png"},
      {{"Este Loco Reloj", "This Crazy Timer"}, "especial tiempo.png"},
      {{"Este Automático", "The Automatic Hint"}, "especial binoculares.png"},
      {{"La Rata Jambo", "Jambo's Rat"}, "especial pistola.png"},
      {{"Este Rolo", "The Paint"}, "especial pintura.png"},
      {{"El Ratón Taladro", "This T. HAMMER"}, "especial raton taladro.png"},
  };
  // A kind outside 2..8 falls back to the first entry, which keeps the index within 0..6.
  if (kind < 2 || kind > 8) kind = 2;
  return kTipos[kind - 2];
}

std::string lineaRegalo(int kind, int idioma) {
  return std::string(tipoRegalo(kind).nombre(idioma)) + std::string(kCargado(idioma));
}

}  // namespace tovik::flow
