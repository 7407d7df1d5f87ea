/*
 * Draws a plain backdrop, a title and one button, all in the scene's group, and leaves for another
 * scene when the button is released. The texts are fixed while building, but `destino_` is asked
 * at the press, so the choice follows the game record as it stands then.
 */
#include "shell/escena_minima.hpp"

#include <utility>

#include "shell/data/game.hpp"

namespace tovik::shell {

EscenaMinima::EscenaMinima(AppContext& context, std::string titulo, std::function<std::string(const Game&)> destino)
    : Scene(context), titulo_(std::move(titulo)), destino_(std::move(destino)) {}

void EscenaMinima::build(const SceneParams&) {
  auto& d = display();
  const double cx = d.contentCenterX(), cy = d.contentCenterY();
  auto fondo = d.newRect(group(), cx, cy, d.contentWidth(), d.contentHeight());
  fondo->setFillColor(0.1f, 0.1f, 0.15f);

  engine::TextOptions nombre;
  nombre.text = titulo_;
  nombre.font = master().fuente;
  nombre.fontSize = 20;
  nombre.x = cx;
  nombre.y = cy - 40;
  d.newText(group(), nombre)->name = "scene title";

  auto boton = d.newRoundedRect(group(), cx, cy + 40, 140, 44, 8);
  boton->name = "onward";
  boton->setFillColor(0.9f, 0.7f, 0.1f);
  engine::TextOptions etiqueta;
  etiqueta.text = game().idioma == 2 ? "CONTINUE" : "CONTINUAR";
  etiqueta.font = master().fuente;
  etiqueta.fontSize = 16;
  etiqueta.x = cx;
  etiqueta.y = cy + 40;
  etiqueta.color = engine::Color{0, 0, 0, 1};
  d.newText(group(), etiqueta);
  boton->addTouchListener([this](const engine::TouchEvent& event) {
    if (event.phase != engine::TouchPhase::Ended) return false;
    // A second release after the scene has begun to leave is swallowed, so `leaveTo` isn't called
    // twice from here.
    if (left()) return true;
    leaveTo(destino_(game()));
    return true;
  });
}

}  // namespace tovik::shell
