#pragma once
// The shop tips: at most one booster upgrade and one business, house or luxury to buy,
// chosen from the record with the shop's own prices, and the texts that offer them or
// tell what is still missing. Buying goes through the shop's Economia.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "flow/rules/texto.hpp"
#include "shell/data/game.hpp"

namespace tovik::shop {

struct ConsejoVentaja {
  int k = 0;      // booster 1..8
  int nivel = 0;  // the level it would reach
  std::int64_t precio = 0;
  bool alcanza = false;  // the coins cover it
};

enum class Bloque { Negocio, Casa, Lujo };
struct ConsejoCompra {
  Bloque tipo = Bloque::Negocio;
  int numero = 0;  // business 1..5, house 1..3, luxury 1..15
  std::int64_t precio = 0;
  bool alcanza = false;  // the bills cover it
  std::int64_t billetes = 0, monedas = 0;  // per round (businesses and luxuries)
};

struct Consejo {
  std::optional<ConsejoVentaja> ventaja;
  std::optional<ConsejoCompra> compra;
};

// The booster of the lowest level from 1 to 4 (the highest number among equals); the
// first business not owned, else the first luxury not owned, or the next house when the
// houses do not admit it yet.
Consejo aconsejar(const Game& game);

std::string textoVentaja(const ConsejoVentaja& v, std::int64_t monedas, int idioma);
std::string textoCompra(const ConsejoCompra& c, std::int64_t fortuna, int idioma);
// The three description lines of a booster.
const std::array<flow::Par, 3>& lineasVentaja(int k);

inline constexpr flow::Par kConsejoTitulo{"CONSEJO DE COMPRA", "SHOP TIPS"};
inline constexpr flow::Par kNoMostrar{"No mostrar más!", "Don't show again!"};
inline constexpr flow::Par kMejorarPregunta{"MEJORAR ?", "UPGRADE ?"};
inline constexpr flow::Par kComprarPregunta{"COMPRAR ?", "BUY IT ?"};

struct AvisoCompra {
  flow::Par titulo, texto;
};
inline constexpr AvisoCompra kAvisoVentaja{{"Felicidades!", "Congratulations!"},
                                           {"Has mejorado esta ventaja!", "Booster upgraded!!!"}};
inline constexpr AvisoCompra kAvisoNegocio{{"NEGOCIO ADQUIRIDO!", "BUSINESS ADQUIRED!"},
                                           {"FELICIDADES HAS COMPRADO UN NUEVO NEGOCIO!",
                                            "CONGRATS YOU HAVE A NEW BUSINESS!!!"}};
inline constexpr AvisoCompra kAvisoCasa{{"CASA ADQUIRIDA!", "HOME ADQUIRED!"},
                                        {"FELICIDADES HAS COMPRADO ESTA CASA PARA ALBERGAR TUS PIEZAS LUJOSAS!",
                                         "CONGRATS YOU HAVE THIS HOUSE TO KEEP YOUR LUXURY PIECES!!!"}};
inline constexpr AvisoCompra kAvisoLujo{{"LUJO ADQUIRIDO!", "LUXURY PIECE ADQUIRED!"},
                                        {"FELICIDADES HAS COMPRADO ESTA PIEZA LUJOSA!",
                                         "CONGRATS YOU HAVE THIS LUXURY PIECES!!!"}};

}  // namespace tovik::shop
