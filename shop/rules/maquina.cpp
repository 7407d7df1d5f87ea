/*
 * Runs one visit to the vending machine on the player's record. The constructor fixes the foods by
 * level and decides the speculator's offer; comprar then charges, feeds and closes the lock, and
 * comido must follow to end the meal and reopen the lock if hunger remains.
 */
#include "shop/rules/maquina.hpp"

#include <algorithm>

namespace tovik::shop {

namespace {

constexpr std::array<std::array<Comida, 6>, 4> kComidas{{
    {{{1, 120}, {2, 200}, {4, 350}, {7, 575}, {12, 900}, {18, 1200}}},
    {{{2, 190}, {3, 300}, {5, 390}, {8, 700}, {13, 960}, {19, 1300}}},
    {{{3, 600}, {6, 900}, {9, 1250}, {12, 1500}, {17, 2100}, {24, 2900}}},
    {{{5, 1200}, {7, 1500}, {12, 2100}, {15, 2500}, {19, 3000}, {26, 3600}}},
}};

}  // namespace

int nivelDeComida(int levelcompleto) {
  if (levelcompleto < 50) return 1;
  if (levelcompleto < 90) return 2;
  if (levelcompleto < 150) return 3;
  return 4;
}

const std::array<Comida, 6>& comidasDe(int tier) { return kComidas[std::size_t(std::clamp(tier, 1, 4) - 1)]; }

std::array<std::string, 6> fotosComida(Random& random) {
  // With a start of 16 the slots get 17, 20, 23 in the upper row and 18, 21, 24 in the lower,
  // where 21 is replaced by 12.
  const int inicio = 8 * random.range(0, 2);
  std::array<std::string, 6> fotos;
  for (int slot = 0; slot < 6; ++slot) {
    const int columna = slot % 3 + 1, fila = slot / 3 + 1;
    int n = inicio + 3 * (columna - 1) + fila;
    if (n == 21) n = 12;  // 21 is the fries
    fotos[std::size_t(slot)] = "comida/comida0" + std::to_string(n) + ".png";
  }
  return fotos;
}

Maquina::Maquina(Game& game, bool conAyuda)
    : game_(game),
      comidas_(comidasDe(nivelDeComida(game.levelcompleto))),
      abierta_(!conAyuda),
      // Offered only when the bills cover it: the offer never drives the fortune below zero.
      especulador_(game.sustento <= 2 && game.coins < 200 && game.totalfortuna >= kPrecioEspeculador) {}

Compra Maquina::comprar(int slot) {
  if (!abierta_) return Compra::Cerrada;
  const Comida& c = comidas_[std::size_t(slot)];
  // A refusal for coins returns before the lock closes, so a cheaper food can be tried at once;
  // holding exactly the price is enough.
  if (c.precio > game_.coins) return Compra::Faltan;
  abierta_ = false;
  comiendo_ = true;
  especulador_ = false;  // the offer is gone once a food has been bought
  game_.sustento += c.raciones;
  game_.coins -= c.precio;
  return Compra::Comio;
}

bool Maquina::comido() {
  comiendo_ = false;
  // Rations may still be below 1 after a meal if the count began negative: -3 plus 1 leaves -2,
  // and the lock opens again.
  if (game_.sustento >= 1) return true;
  abierta_ = true;  // still hungry: another food may be bought
  return false;
}

bool Maquina::especulador() {
  // Clearing the flag makes the offer good for one use. The bills were tested in the constructor
  // and are not tested again here.
  if (!especulador_) return false;
  especulador_ = false;
  game_.totalfortuna -= kPrecioEspeculador;
  game_.sustento += kRacionesEspeculador;
  return true;
}

}  // namespace tovik::shop
