#pragma once
// The vending machine's rules: six foods whose rations and prices follow the level's
// tier, one purchase at a time behind a lock, and the speculator's offer of rations for
// bills to a starving player without coins. The screen draws what each call reports.
#include <array>
#include <cstdint>
#include <string>

#include "engine/random.hpp"
#include "flow/rules/texto.hpp"
#include "shell/data/game.hpp"

namespace tovik::shop {

struct Comida {
  int raciones;
  std::int64_t precio;
};

// Tier 1 below level 50, 2 up to 89, 3 up to 149, 4 from 150 on.
int nivelDeComida(int levelcompleto);
// The six foods of a tier, upper row left to right, then the lower row.
const std::array<Comida, 6>& comidasDe(int tier);

// The food pictures: a start drawn from 0, 8 and 16; slot (column c, row r) shows number
// s + 3(c - 1) + r, 21 being the fries' own picture and shown as 12.
std::array<std::string, 6> fotosComida(Random& random);
inline constexpr const char* kFotoPapas = "comida/comida021.png";

inline constexpr std::int64_t kPrecioEspeculador = 5000;  // bills
inline constexpr int kRacionesEspeculador = 3;

enum class Compra { Comio, Faltan, Cerrada };

class Maquina {
 public:
  Maquina(Game& game, bool conAyuda);

  const std::array<Comida, 6>& comidas() const { return comidas_; }
  bool abierta() const { return abierta_; }
  // The help overlay closed: purchases may start.
  void cerrarAyuda() { if (!comiendo_) abierta_ = true; }

  // A food touched: bought (the lock closes until it has been eaten), too dear, or locked.
  Compra comprar(int slot);
  // The food has landed. True: hunger is sated, on to the level card. False: still
  // hungry, the lock opens again for another purchase.
  bool comido();

  // Offered at the build to a starving player without coins who can pay its bills, and
  // withdrawn once a food has been bought.
  bool especuladorOfrecido() const { return especulador_; }
  // True when taken: bills for rations.
  bool especulador();

 private:
  Game& game_;
  std::array<Comida, 6> comidas_;
  bool abierta_;
  bool comiendo_ = false;
  bool especulador_;
};

// Texts.
inline constexpr flow::Par kSinMonedas{"Necesitas Monedas!", "Need More Coins!"};
inline constexpr flow::Par kBuenProvecho{"Bon Apetite!", "Bon Apetite!"};
inline constexpr flow::Par kEspeculador{"EL ESPECULADOR", "THE SPECULATOR"};
inline constexpr flow::Par kEspeculadorPrecio{"3% X 5,000 TBilletes", "3% X 5,000 TBILLS"};
inline constexpr flow::Par kAyudaTitulo{"T. está hambriento, debe comer algo!", "T. it's Hungry, you must eat something!"};
inline constexpr flow::Par kAyudaGanancia{"X% menos hambriento", "X% less hungry"};
inline constexpr flow::Par kAyudaPrecio{"X# de Tmonedas (precio)", "X# of TCoins (price)"};
inline constexpr flow::Par kAyudaJuntoGanancia{
    "Cantidad probable de partidas que puedes jugar al comerte este alimento.",
    "The posible amount of rounds you can play after eating this food."};
inline constexpr flow::Par kAyudaJuntoComida{"El Alimento.", "The Food."};
inline constexpr flow::Par kAyudaJuntoPrecio{"Cantidad de Tmonedas a pagar por dicho alimento.",
                                             "The amount of TCoins you have to pay for these food."};
inline constexpr flow::Par kPapasSinConexionTitulo{"DESCONECTADO!", "DISCONECTED!"};
inline constexpr flow::Par kPapasSinConexion{"Necesitas conexión a internet para pedir tus papitas fritas!",
                                             "You need internet conection to ask for your french fries!"};

}  // namespace tovik::shop
