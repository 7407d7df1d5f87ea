#pragma once
// What the shop sells, for how much, and what each item earns or does: constant tables
// read by the cards, the confirmation, the purchase rules and the shop tips. Bills pay
// for businesses, luxuries and houses; coins for boosters, stages and cans. Items are
// numbered from 1, as the record's lists are read by the game's own numbering.
#include <array>
#include <cstdint>
#include <string_view>

#include "flow/rules/texto.hpp"

namespace tovik::shop {

using flow::Par;

struct Negocio {
  Par nombre;
  std::int64_t precio;
  std::int64_t billetes;  // per round, `Rnegocios`: 2 % of the price
  std::int64_t monedas;   // per round, `Mnegocios`
};
inline constexpr std::array<Negocio, 5> kNegocios{{
    {{"Hot Dogs", "Hot Dogs"}, 450000, 9000, 10},
    {{"El Lavadero", "Car Wash"}, 960000, 19200, 40},
    {{"Apuestas", "Gambling"}, 1500000, 30000, 105},
    {{"Hotel", "Hotel"}, 2500000, 50000, 208},
    {{"Banco", "Bank"}, 4000000, 80000, 500},
}};

struct Lujo {
  std::int64_t precio;
  std::int64_t monedas;   // per round
  std::int64_t billetes;  // per round
};
inline constexpr std::array<Lujo, 15> kLujos{{
    {100000, 1, 2500},     {150000, 3, 3800},     {232500, 5, 5000},     {340000, 8, 7000},
    {480000, 14, 9000},    {600000, 18, 12000},   {725000, 25, 17500},   {999999, 32, 24000},
    {1100000, 44, 30000},  {1250000, 60, 36000},  {1400000, 70, 40000},  {1650000, 80, 49500},
    {2250000, 90, 67500},  {3000000, 100, 90000}, {5000000, 130, 150000},
}};

// Houses are bought in order; house n admits luxuries 1 to 5n.
inline constexpr std::array<std::int64_t, 3> kCasas{1200000, 3700000, 7400000};
constexpr int casasNecesarias(int lujo) { return (lujo + 4) / 5; }

struct Ventaja {
  Par nombre;
  std::string_view imagen;  // after "especial "
  int nivelTexto;           // the level the card names for its free unlock
  std::array<Par, 6> textos;  // text L + 1 at level L
};
extern const std::array<Ventaja, 8> kVentajas;

// Step to level s (1..5): price in coins, its text, and how far `probabilidadespecial` falls.
struct Paso {
  std::int64_t precio;
  std::string_view texto;
  int baja;
};
inline constexpr std::array<Paso, 5> kPasos{{{1000, "1,000", 0}, {2500, "2,500", 4}, {4000, "4,000", 0},
                                             {7200, "7,200", 4}, {10000, "10,000", 2}}};
inline constexpr int kNivelMaximo = 5;

struct Escenario {
  Par nombre;
  std::int64_t precio;
  std::string_view precioTexto;
  int nivelTexto;
  std::string_view fondo;  // background number: names the stage's pictures
};
inline constexpr std::array<Escenario, 6> kEscenarios{{
    {{"Bajo Puente", "Under Bridge"}, 5000, "5,000", 1, "5"},
    {{"El Barrio", "The Getto"}, 8000, "8,000", 11, "4"},
    {{"El Callejón", "Lil Steps"}, 12000, "12,000", 49, "6"},
    {{"EL Parquecito", "Green Park"}, 20000, "20,000", 118, "2"},
    {{"La Feria", "The Fair"}, 30000, "30,000", 160, "1"},
    {{"Bobby's Casino", "Bobby's Casino"}, 50000, "50,000", 200, "3"},
}};

struct Lata {
  Par nombre;
  std::int64_t precio;
  std::string_view precioTexto;
  int nivelTexto;
  Par efecto;  // with its leading blanks
};
inline constexpr std::array<Lata, 6> kLatas{{
    {{"Estándar", "Standar Can"}, 5000, "5,000", 1, {"     Sin ventajas!!", "     No Gifts!!"}},
    {{"Lata Lechera", "The Milk"}, 8000, "8,000", 48, {"50% + TMonedas !!", "50% + of TCoins"}},
    {{"La Sabrosa", "Tasty one!"}, 12000, "12,000", 84,
     {"10 Segundos extras en el reloj!", "10 extra seconds to the timer!"}},
    {{"Multiplicadora", "The Multiplier"}, 20000, "20,000", 112,
     {"Monedas X 2 + $1,500 TBilletes!", "Coins X 2 + $1,500 TBills!"}},
    {{"Sopa'e Cebolla", "Onions Soup"}, 30000, "30,000", 140,
     {"    Monedas X 3 + $5,000 TBilletes!", "      Coins X 3 + $5,000 TBills!"}},
    {{"Té de Limón", "Lemon Tea"}, 50000, "50,000", 180,
     {"   Monedas X 5 + $25,000 TBilletes!", "       Coins X 5 + $25,000 TBills!"}},
}};

// The bills-to-coins exchange rows of the extras tab.
struct Cambio {
  std::int64_t billetes;
  std::int64_t monedas;
};
inline constexpr std::array<Cambio, 3> kCambios{{{100000, 1500}, {340000, 4000}, {800000, 9000}}};

// One-time social rewards of the extras tab, in coins.
inline constexpr std::int64_t kPremioSeguir = 400;
inline constexpr std::int64_t kPremioTweet = 300;

// A business or luxury resells for half its price, rounded half up, plus 100 coins per
// item number.
constexpr std::int64_t reventa(std::int64_t precio) { return (precio + 1) / 2; }
constexpr std::int64_t monedasReventa(int numero) { return 100 * std::int64_t(numero); }

}  // namespace tovik::shop
