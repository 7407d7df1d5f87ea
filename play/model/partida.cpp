/*
 * Starts a round by building the board first and then reading the settings back from it to arm the
 * start delay, the siren and the water. Events are stamped with the board's clock and kept in one
 * growing list that the scene collects in portions.
 */
#include "play/model/partida.hpp"

namespace tovik::play {

Partida::Partida(const AjustesNivel& ajustes, const FilaNivel& respaldo, Random& rng, ConfigPartida config,
                 Ganchos ganchos)
    : ronda_(ajustes, respaldo, rng, std::move(ganchos)), cfg_(config) {
  const auto& e = reglas().espera;
  espera_ = cfg_.primeravez == 1 ? (cfg_.android ? e.primeraAndroid : e.primera) : e.normal;
  if (reglas().inicio == TipoInicio::Espera) esperaInicio();
  if (ronda_.ajustes().fila.policia > 0) armaSirena();
  if (hayAgua()) armaAgua();
}

void Partida::emite(SucesoPartida s) {
  s.t = ronda_.ahora();
  sucesos_.push_back(std::move(s));
}

std::vector<SucesoPartida> Partida::tomaSucesos() {
  // Delivered events stay in the list and only the index moves: with 5 stored and 3 delivered,
  // this returns the last 2.
  std::vector<SucesoPartida> out(sucesos_.begin() + std::ptrdiff_t(entregados_), sucesos_.end());
  entregados_ = sucesos_.size();
  return out;
}

std::string Partida::textoObjetivo() const {
  const auto& ev = ronda_.eventos();
  // Searched from the newest event back, so the latest text wins.
  for (auto it = ev.rbegin(); it != ev.rend(); ++it)
    if (it->kind == EventKind::TargetText) return it->texto;
  return {};
}

std::string Partida::unidadPolicia() const {
  static const char* const es[] = {" TBilletes", " TMonedas", " COMBOS", " Racha"};
  static const char* const en[] = {" TBills", " TCoins", " COMBOS", " Streak"};
  const int modo = ronda_.ajustes().fila.modo;
  // A mode outside 1..4 falls back to index 0, which keeps the lookup inside the tables.
  const std::size_t i = std::size_t(modo >= 1 && modo <= 4 ? modo - 1 : 0);
  return ronda_.ajustes().idioma == 2 ? en[i] : es[i];
}

}  // namespace tovik::play
