#pragma once
// The level card's opening and panel build, step by step in the card's order, as one
// call each: the scene draws what they return.
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/random.hpp"
#include "flow/rules/hambre.hpp"
#include "flow/rules/introducciones.hpp"
#include "shell/data/game.hpp"

namespace tovik::flow {

struct AperturaTarjeta {
  bool finDeNiveles = false;  // the end-of-levels text, then the menu; nothing written
  bool filaMala = false;      // the downloaded row was unusable and the built-in one served
  Policia policia = Policia::Ninguna;
  Lluvia lluvia;
  bool maquinaComida = false;  // starving: hand over to the vending machine, no gift, no panel
  std::optional<int> regalo;   // the kind the gift screen shows; nothing: the panel at once
};
// Row lookup, level settings, police, rain, the hunger hand-over and the gift rule.
AperturaTarjeta abrirTarjeta(Game& game, const std::optional<nlohmann::json>& archivoNiveles, Random& random);

struct PanelTarjeta {
  std::optional<std::string_view> ayuda;  // the level's help topic
  OfertaExtraTiempo extraTiempo;
};
// The panel's first steps: the help topic, then the extra-time offer (which clears `ex7`).
PanelTarjeta construirPanel(Game& game, bool& ex7);

}  // namespace tovik::flow
