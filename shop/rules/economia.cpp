/*
 * Applies the shop's purchases, resales, switches and rewards to one Game record held by
 * reference, so a change shows at once to whoever reads that record. A purchase looks up what is
 * owned, takes the price from the catalogue, returns a shortfall through faltan before money
 * moves, and otherwise writes the record and reports in an Efecto. Item numbers count from 1 while
 * the lists count from 0. normalizar fits a loaded record to the ranges the other calls index by.
 */
#include "shop/rules/economia.hpp"

#include <algorithm>

#include "shop/rules/catalogo.hpp"

namespace tovik::shop {

namespace {

// Only lengthens: entries already there are kept, and the new ones are zero, which the ownership
// tests read as not owned.
template <class T>
void alMenos(std::vector<T>& lista, std::size_t n) {
  if (lista.size() < n) lista.resize(n, T{});
}

// Turns a 1-based item number into a writable entry, growing a short list first: n = 3 on an empty
// list makes three zeros and returns the third. n must be at least 1, and the reference holds only
// until the list grows again.
template <class T>
T& en(std::vector<T>& lista, int n) {
  alMenos(lista, std::size_t(n));
  return lista[std::size_t(n - 1)];
}

// Called once tiene is known to be below precio, so the shortfall is positive: a price of 500
// against 120 held gives 380.
Efecto faltan(std::int64_t precio, std::int64_t tiene) {
  return {.resultado = Resultado::Faltan, .precio = precio, .faltan = precio - tiene};
}

}  // namespace

void Economia::normalizar() {
  Game& g = game_;
  alMenos(g.Rnegocios, 24);
  alMenos(g.Mnegocios, 24);
  alMenos(g.listanegocios, 20);
  alMenos(g.lujoslista, 16);
  alMenos(g.Sfondos, 6);
  alMenos(g.Slatas, 6);
  alMenos(g.unlock, 8);
  alMenos(g.Sventajas, 8);
  alMenos(g.deshabilitado, 8);
  for (int& u : g.unlock) u = std::clamp(u, 0, kNivelMaximo);
  for (int& d : g.deshabilitado) d = d != 0 ? 1 : 0;
  g.fondo = std::clamp(g.fondo, 1, 6);
  g.lata = std::clamp(g.lata, 2, 7);
  g.lacasa = std::clamp(g.lacasa, 0, 3);
}

bool Economia::negocioPropio(int b) const {
  const auto i = std::size_t(b - 1);
  // A list too short to hold the business counts as no income, so a record that was not normalized
  // can still be asked.
  return (i < game_.Rnegocios.size() && game_.Rnegocios[i] > 0) || (i < game_.Mnegocios.size() && game_.Mnegocios[i] > 0);
}

Efecto Economia::comprarNegocio(int b) {
  if (negocioPropio(b)) return {};
  const Negocio& n = kNegocios[std::size_t(b - 1)];
  Game& g = game_;
  if (g.totalfortuna < n.precio) return faltan(n.precio, g.totalfortuna);
  // Ownership is read from these two incomes, so writing them is what makes the business owned;
  // the counters and listanegocios follow along.
  en(g.Rnegocios, b) = n.billetes;
  en(g.Mnegocios, b) = n.monedas;
  ++g.totalnegocios;
  ++g.negocios;
  en(g.listanegocios, b) = 1;
  g.totalfortuna -= n.precio;
  return {.resultado = Resultado::Hecho, .precio = n.precio, .negocioComprado = true};
}

Efecto Economia::revenderNegocio(int b) {
  if (!negocioPropio(b)) return {};
  Game& g = game_;
  const Negocio& n = kNegocios[std::size_t(b - 1)];
  en(g.Rnegocios, b) = 0;
  en(g.Mnegocios, b) = 0;
  // The floor at 0 covers a record whose counters are lower than its incomes suggest.
  g.negocios = std::max(0, g.negocios - 1);
  g.totalnegocios = std::max(0, g.totalnegocios - 1);
  en(g.listanegocios, b) = 0;
  g.totalfortuna += reventa(n.precio);
  g.coins += monedasReventa(b);
  return {.resultado = Resultado::Hecho, .precio = n.precio};
}

bool Economia::lujoPropio(int n) const {
  const auto i = std::size_t(n - 1);
  return i < game_.lujoslista.size() && game_.lujoslista[i] == 1;
}

// ingresoRonda adds these two sums instead of walking the list, so a change to lujoslista has to
// be followed by a recount.
void Economia::recontarLujos() {
  game_.lujosM = 0;
  game_.lujosB = 0;
  for (int n = 1; n <= int(kLujos.size()); ++n) {
    if (!lujoPropio(n)) continue;
    game_.lujosM += kLujos[std::size_t(n - 1)].monedas;
    game_.lujosB += kLujos[std::size_t(n - 1)].billetes;
  }
}

Efecto Economia::comprarLujo(int n) {
  if (lujoPropio(n)) return {};
  Game& g = game_;
  const Lujo& l = kLujos[std::size_t(n - 1)];
  // The house test comes before the funds test, so a player short of both is told about the house.
  if (g.lacasa < casasNecesarias(n)) return {.resultado = Resultado::NecesitaCasa, .precio = l.precio};
  if (g.totalfortuna < l.precio) return faltan(l.precio, g.totalfortuna);
  en(g.lujoslista, n) = 1;
  recontarLujos();
  g.totalfortuna -= l.precio;
  return {.resultado = Resultado::Hecho, .precio = l.precio};
}

Efecto Economia::revenderLujo(int n) {
  if (!lujoPropio(n)) return {};
  Game& g = game_;
  const Lujo& l = kLujos[std::size_t(n - 1)];
  en(g.lujoslista, n) = 0;
  recontarLujos();
  g.totalfortuna += reventa(l.precio);
  g.coins += monedasReventa(n);
  return {.resultado = Resultado::Hecho, .precio = l.precio};
}

std::int64_t Economia::precioCasa() const {
  // The number of houses owned is also the index of the next one: with 1 owned, kCasas[1] is the
  // price. Outside the table the 0 tells comprarCasa that nothing is left to buy.
  return game_.lacasa >= 0 && game_.lacasa < int(kCasas.size()) ? kCasas[std::size_t(game_.lacasa)] : 0;
}

Efecto Economia::comprarCasa() {
  const std::int64_t precio = precioCasa();
  if (precio == 0) return {};
  Game& g = game_;
  if (g.totalfortuna < precio) return faltan(precio, g.totalfortuna);
  g.totalfortuna -= precio;
  ++g.lacasa;
  return {.resultado = Resultado::Hecho, .precio = precio};
}

int Economia::nivelVentaja(int k) const {
  const auto i = std::size_t(k - 1);
  return i < game_.unlock.size() ? std::clamp(game_.unlock[i], 0, kNivelMaximo) : 0;
}

Efecto Economia::ventaja(int k) {
  Game& g = game_;
  const int nivel = nivelVentaja(k);
  // At the top level nothing is charged: each call flips the switch, so two calls in a row restore
  // it.
  if (nivel == kNivelMaximo) {
    int& apagada = en(g.deshabilitado, k);
    apagada = apagada == 0 ? 1 : 0;
    return {.resultado = Resultado::Hecho, .paso = apagada ? PasoVentaja::Apagada : PasoVentaja::Encendida};
  }
  // The current level indexes the step that leads out of it: at level 2, kPasos[2] is charged and
  // unlock becomes 3.
  const Paso& p = kPasos[std::size_t(nivel)];
  if (g.coins < p.precio) {
    auto e = faltan(p.precio, g.coins);
    e.paso = nivel == 0 ? PasoVentaja::Desbloqueo : PasoVentaja::Mejora;
    return e;
  }
  g.coins -= p.precio;
  en(g.unlock, k) = nivel + 1;
  Efecto e{.resultado = Resultado::Hecho, .precio = p.precio};
  if (nivel == 0) {
    // An unlock bought here leaves the power-up odds alone.
    en(g.Sventajas, k) = 1;
    e.desbloqueo = true;
    e.paso = PasoVentaja::Desbloqueo;
  } else {
    g.probabilidadespecial -= p.baja;
    e.paso = nivel + 1 == kNivelMaximo ? PasoVentaja::Completa : PasoVentaja::Mejora;
  }
  return e;
}

// Shared by stages and cans. `i` finds the unlock flag, while `guardado` is the value the
// selection stores, which may differ: can 3 uses flag 3 and is stored as 4.
Efecto Economia::desbloqueable(std::vector<int>& flags, int i, std::int64_t precio, int& seleccion, int guardado) {
  if (en(flags, i) == 1) {
    if (seleccion == guardado) return {};
    seleccion = guardado;
    return {.resultado = Resultado::Hecho};
  }
  if (game_.coins < precio) return faltan(precio, game_.coins);
  en(flags, i) = 1;
  game_.coins -= precio;
  seleccion = guardado;
  return {.resultado = Resultado::Hecho, .precio = precio, .desbloqueo = true};
}

Efecto Economia::escenario(int i) {
  return desbloqueable(game_.Sfondos, i, kEscenarios[std::size_t(i - 1)].precio, game_.fondo, i);
}

Efecto Economia::lata(int i) {
  // `lata` keeps the can number + 1.
  return desbloqueable(game_.Slatas, i, kLatas[std::size_t(i - 1)].precio, game_.lata, i + 1);
}

// Counting 100 by -25, tick 8 gives d = 2, n = 352 and q = 4, so 88 is shown for 87.5; tick 10
// gives 75. The early return also keeps d from reaching 0.
std::int64_t cuentaCambio(std::int64_t desde, std::int64_t cambio, int tick) {
  if (tick >= 10) return desde + cambio;
  const std::int64_t d = 10 - tick;
  // desde + cambio / d, rounded half up: floor((2 (desde d + cambio) + d) / 2d).
  const std::int64_t n = 2 * (desde * d + cambio) + d, q = 2 * d;
  // Integer division cuts toward zero, so a negative n needs its own form to round down: n = -3
  // with q = 4 gives -1, not 0.
  return n >= 0 ? n / q : -((-n + q - 1) / q);
}

Efecto Economia::cambiar(int fila) {
  const Cambio& c = kCambios[std::size_t(fila - 1)];
  if (game_.totalfortuna - c.billetes < 0) return faltan(c.billetes, game_.totalfortuna);
  game_.totalfortuna -= c.billetes;
  game_.coins += c.monedas;
  return {.resultado = Resultado::Hecho, .precio = c.billetes};
}

bool Economia::premioSeguir() {
  int& pagado = en(game_.social, 1);
  // Any nonzero mark blocks the payment, and the mark is set together with the coins.
  if (pagado != 0) return false;
  pagado = 1;
  game_.coins += kPremioSeguir;
  return true;
}

bool Economia::premioTweet() {
  int& pagado = en(game_.social, 2);
  if (pagado != 0) return false;
  pagado = 1;
  game_.coins += kPremioTweet;
  return true;
}

Ingreso Economia::ingresoRonda() const {
  Ingreso r;
  for (auto v : game_.Rnegocios) r.billetes += v;
  for (auto v : game_.Mnegocios) r.monedas += v;
  r.billetes += game_.lujosB;
  r.monedas += game_.lujosM;
  return r;
}

}  // namespace tovik::shop
