/*
 * Builds image buttons and touch-blocking veils for the screens. A button is a group holding the
 * image and perhaps a label, so scaling the group moves both, while the touch listener sits on the
 * image alone. The returned struct shares its enabled flag with that listener, so a caller can
 * switch the button off later.
 */
#include "flow/transjugar/boton.hpp"

#include <utility>

namespace tovik::flow {

Boton crearBoton(engine::Display& display, engine::Group& padre, const BotonOpciones& o,
                 std::function<void()> alSoltar) {
  Boton boton;
  boton.grupo = display.newGroup(padre);
  boton.grupo->name = o.id;
  boton.grupo->x = o.x;
  boton.grupo->y = o.y;
  boton.grupo->xScale = boton.grupo->yScale = o.escala;
  boton.imagen = display.newImageRect(*boton.grupo, o.imagen, o.ancho, o.alto);
  if (!o.etiqueta.empty()) {
    engine::TextOptions texto;
    texto.text = o.etiqueta;
    texto.font = o.fuente;
    texto.fontSize = o.tamanoEtiqueta;
    texto.y = -o.subirEtiqueta;
    texto.align = engine::TextAlign::Center;
    texto.color = o.colorEtiqueta;
    boton.etiqueta = display.newText(*boton.grupo, texto);
  }
  const double escala = o.escala;
  // The held scale multiplies the button's own: a button at 0.6 with the default 0.95 shrinks to
  // 0.57, not to 0.95.
  const double pulsado = o.escala * o.escalaPulsado;
  engine::Handle<engine::Group> grupo(boton.grupo);
  boton.imagen->addTouchListener([grupo, escala, pulsado, habilitado = boton.habilitado,
                                  alSoltar = std::move(alSoltar)](const engine::TouchEvent& e) {
    auto g = grupo.lock();
    if (!g) return true;
    if (!*habilitado) return true;
    if (e.phase == engine::TouchPhase::Began) {
      g->xScale = g->yScale = pulsado;
      return true;
    }
    // Every phase but Began restores the size, yet only Ended runs the action, so a cancelled
    // touch does nothing more. The size is restored first because the action may remove the
    // button.
    g->xScale = g->yScale = escala;
    if (e.phase == engine::TouchPhase::Ended && alSoltar) alSoltar();
    return true;
  });
  return boton;
}

std::shared_ptr<engine::Rect> velo(engine::Display& display, engine::Group& padre, double alpha,
                                   engine::Color color) {
  // Position and size are in the parent's coordinates, so a parent that is itself shifted needs
  // the veil moved back by its offset.
  auto rect = display.newRect(padre, display.contentCenterX(), display.contentCenterY(), display.contentWidth(),
                              display.contentHeight());
  rect->fill = color;
  rect->alpha = alpha;
  rect->addTouchListener([](const engine::TouchEvent&) { return true; });
  return rect;
}

}  // namespace tovik::flow
