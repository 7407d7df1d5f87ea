#include "shell/progreso/barra_consejo.hpp"

#include <string>

#include "shell/data/intel.hpp"

namespace tovik::shell::progreso {

std::shared_ptr<engine::Group> barraDeConsejo(Entorno& en, engine::Group& padre) {
  auto& d = en.display();
  auto barra = d.newGroup(padre);
  barra->name = "barra-consejo";
  constexpr double kY = 400, kAlto = 40;
  const double ancho = en.enX(320);

  // The shadow bar 3 units lower, then the bar with its gold edge over it.
  auto sombra = d.newRect(*barra, ancho / 2, kY + 3, ancho, kAlto);
  sombra->setFillColor(0.05f, 0.05f, 0.07f, 0.9f);
  auto franja = d.newRect(*barra, ancho / 2, kY, ancho, kAlto);
  franja->setFillColor(0.1f, 0.1f, 0.12f, 0.9f);
  franja->setStrokeColor(0.85f, 0.7f, 0.2f);
  franja->strokeWidth = 1;

  auto icono = d.newImageRect(*barra, "i.png", 18, 18);
  icono->x = 10;
  icono->y = kY;

  const std::string consejo(intel::IN(en.game, en.app.random()));
  // A blue copy one unit lower gives the white text its edge.
  for (auto [dy, color] : {std::pair{1.0, engine::Color{0.1f, 0.3f, 0.9f, 1}}, std::pair{0.0, engine::Color{}}}) {
    auto t = d.newText(
        *barra,
        {.text = consejo, .font = en.fuente, .fontSize = 10, .x = 24, .y = kY + dy, .boxWidth = 280, .boxHeight = 36, .color = color});
    t->anchorX = 0;
  }
  return barra;
}

}  // namespace tovik::shell::progreso
