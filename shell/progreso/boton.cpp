/*
 * Builds a button as one group holding two pictures and a label, driven by a single touch
 * listener. Both pictures exist from the start, and pressing only flips which one is visible. A
 * press is remembered from Began until Ended or Cancelled, and the input focus taken at Began
 * keeps the later phases coming here even when the finger slides off.
 */
#include "shell/progreso/boton.hpp"

namespace tovik::shell::progreso {

namespace {

// Compares in the picture's own coordinates, so the test follows the button wherever its groups
// are moved or scaled; the edges count as inside.
bool encima(const engine::DisplayObject& objeto, double x, double y) {
  engine::Point p = objeto.contentToLocal({x, y});
  return p.x >= objeto.left() && p.x <= objeto.left() + objeto.width && p.y >= objeto.top() &&
         p.y <= objeto.top() + objeto.height;
}

}  // namespace

std::shared_ptr<engine::Group> nuevoBoton(engine::App& app, engine::Group& parent, const BotonOpciones& o,
                                          std::function<void()> alSoltar, std::function<bool()> activo) {
  auto& d = app.display();
  auto grupo = d.newGroup(parent);
  grupo->name = "boton";
  auto normal = d.newImageRect(*grupo, o.imagen, o.ancho, o.alto);
  normal->tint = o.tinte;
  auto pulsada = d.newImageRect(*grupo, o.imagenPulsada, o.ancho, o.alto);
  pulsada->tint = o.tinte;
  pulsada->isVisible = false;
  auto etiqueta = d.newText(*grupo, {.text = o.etiqueta,
                                     .font = o.fuente,
                                     .fontSize = o.tamano,
                                     .align = engine::TextAlign::Center,
                                     .color = o.colorEtiqueta});

  engine::Handle<engine::Image> hNormal(normal), hPulsada(pulsada);
  engine::Handle<engine::Text> hEtiqueta(etiqueta);
  auto pulsar = [hNormal, hPulsada, hEtiqueta, o](bool si) {
    auto n = hNormal.lock();
    auto p = hPulsada.lock();
    auto e = hEtiqueta.lock();
    if (!n || !p || !e) return;
    n->isVisible = !si;
    p->isVisible = si;
    const auto& c = si ? o.colorEtiquetaPulsada : o.colorEtiqueta;
    e->setFillColor(c.r, c.g, c.b, c.a);
  };
  // Shared because the listener's captures are const; copies of the listener also see the same
  // press.
  auto tocado = std::make_shared<bool>(false);
  engine::InputRouter& input = app.input();
  grupo->addTouchListener([=, &input](const engine::TouchEvent& e) {
    if (!activo()) return false;
    auto n = hNormal.lock();
    if (!n) return false;
    bool dentro = encima(*n, e.x, e.y);
    switch (e.phase) {
      case engine::TouchPhase::Began:
        *tocado = true;
        input.setFocus(e.target, e.id);
        pulsar(true);
        return true;
      case engine::TouchPhase::Moved:
        if (*tocado) pulsar(dentro);
        return true;
      case engine::TouchPhase::Ended: {
        // Read before the reset below, or a release could never count.
        bool suelta = *tocado && dentro;
        *tocado = false;
        pulsar(false);
        input.clearFocus(e.id);
        // Runs last, so an action that removes the button finds the press already ended and the
        // focus released.
        if (suelta) alSoltar();
        return true;
      }
      case engine::TouchPhase::Cancelled:
        *tocado = false;
        pulsar(false);
        input.clearFocus(e.id);
        return true;
    }
    return true;
  });
  return grupo;
}

}  // namespace tovik::shell::progreso
