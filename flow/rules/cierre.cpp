/*
 * Works out a finished round's totals and pass decision at construction, then writes them to the
 * game once through acreditar. The totals are a snapshot, so later changes to the game's
 * businesses or luxuries do not alter them. The free functions only supply numbers and text for
 * showing the result.
 */
#include "flow/rules/cierre.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tovik::flow {

namespace {

std::int64_t suma(const std::vector<std::int64_t>& lista) {
  return std::accumulate(lista.begin(), lista.end(), std::int64_t(0));
}

}  // namespace

Cierre::Cierre(const Game& game, const Ronda& ronda) : ronda_(ronda), pasado_(ronda.pasado) {
  // The can number is one less than lata, and the tables are indexed one lower again. With lata 3
  // the can is 2 and the factor 0.5, so 301 round coins earn 150; outside 1 to 6 both bonuses are
  // 0.
  const int lata = game.lata - 1;
  const bool lataValida = lata >= 1 && lata <= 6;
  const double factor = lataValida ? kMlatas[std::size_t(lata - 1)] : 0;
  const std::int64_t bono = lataValida ? kRlatas[std::size_t(lata - 1)] : 0;

  auto& v = valores_.v;
  v[0] = ronda.monedas;
  v[1] = suma(game.Mnegocios);
  v[2] = std::int64_t(std::floor(factor * double(ronda.monedas)));
  v[3] = game.lujosM;
  v[4] = ronda.billetes;
  v[5] = suma(game.Rnegocios);
  v[6] = bono;
  v[7] = game.lujosB;
  valores_.monedas = v[0] + v[1] + v[2] + v[3];
  valores_.billetes = v[4] + v[5] + v[6] + v[7];

  switch (ronda.modo) {
    case 1:
      valor_ = ronda.billetes;
      break;
    case 2:
      valor_ = ronda.monedas;
      break;
    case 3:
      // The count is always handed over, so a later screen never meets an absent value.
      valor_ = ronda.combos;
      if (ronda.target <= ronda.combos) pasado_ = true;
      break;
    case 4:
      valor_ = ronda.racha;
      if (ronda.target <= ronda.racha) pasado_ = true;
      break;
    default:
      break;
  }
}

std::array<bool, 4> Cierre::recordsBatidos(const Game& game) const {
  // A missing record entry reads as 0, and equalling a record does not beat it.
  auto record = [&](std::size_t i) { return i < game.record.size() ? game.record[i] : 0; };
  return {record(0) < valores_.monedas, record(1) < valores_.billetes, record(2) < ronda_.combos,
          record(3) < ronda_.racha};
}

double Cierre::fraccion() const {
  // Avoids dividing by a zero target and shows an empty bar instead.
  if (ronda_.target <= 0) return 0;
  double logrado = 0;
  switch (ronda_.modo) {
    case 1: logrado = double(ronda_.billetes); break;
    case 2: logrado = double(ronda_.monedas); break;
    case 3: logrado = ronda_.combos; break;
    case 4: logrado = ronda_.racha; break;
    default: break;
  }
  return std::clamp(logrado / double(ronda_.target), 0.0, 1.0);
}

Credito Cierre::acreditar(Game& game) {
  if (credito_) return *credito_;
  Credito c;
  c.pasado = pasado_;
  // Compared before the writes below, which would otherwise make every new record look merely
  // equalled.
  c.records = recordsBatidos(game);
  if (game.record.size() < 4) game.record.resize(4, 0);
  // Same order as the flags: slots 2 and 3 take the combo count and the streak, not money totals.
  const std::int64_t nuevos[4] = {valores_.monedas, valores_.billetes, ronda_.combos, ronda_.racha};
  for (std::size_t i = 0; i < 4; ++i) {
    if (c.records[i]) game.record[i] = nuevos[i];
  }

  c.monedas = valores_.monedas;
  game.coins += valores_.monedas;
  c.calculo.billetes = ronda_.billetes;
  c.calculo.monedas = ronda_.monedas;

  if (pasado_) {
    // Raised before calculo.nivel is copied, so the call carries the new level.
    game.levelcompleto += 1;
    c.valor = valor_;
    // After a pass, modes 1 and 2 hand over the full total instead of the round's own amount:
    // 1,000 round bills plus 200 from businesses give 1,200.
    if (ronda_.modo == 1) c.valor = valores_.billetes;
    if (ronda_.modo == 2) c.valor = valores_.monedas;
    game.ValorASubir = c.valor;
    c.billetes = valores_.billetes;
    game.totalfortuna += valores_.billetes;
    game.riqueza += valores_.billetes;
    c.calculo.nivel = game.levelcompleto;
  } else {
    c.valor = valor_;
  }
  credito_ = c;
  return c;
}

std::int64_t cuentaAscendente(std::int64_t v, int tick, int divisor) {
  if (tick >= kTicksCuenta) return v;
  // The division drops its remainder, which the last tick restores: 1,000 over 30 climbs by 33 to
  // 957 at tick 29, then jumps to 1,000.
  return (v / divisor) * tick;
}

std::int64_t drenaje(std::int64_t v, int tick) {
  if (tick <= 0) return v;
  const std::int64_t resto = v - (v / 32) * tick;
  // 1,000 falls by 31 a tick to 132 at tick 28, then to 0. An amount below 32 has a step of 0 and
  // stays whole until tick 29.
  return tick >= 29 || resto < 0 ? 0 : resto;
}

std::string_view textoResultado(int modo, bool pasado, int idioma) {
  const bool cuenta = modo == 3 || modo == 4;
  if (pasado) {
    return cuenta ? Par{"Manos Rápidas, Bien Hecho!!", "WOW SLEIGHT HANDS!!"}(idioma)
                  : Par{"OBJETIVO ALCANZADO!!!", "Congrats!!! You did it! "}(idioma);
  }
  return cuenta ? Par{"Más rapidez próxima vez!", "BE FASTER NEXT TIME!"}(idioma)
                : Par{"OBJETIVO FRACASADO!!!", "NOT MUCH ENOUGH"}(idioma);
}

}  // namespace tovik::flow
