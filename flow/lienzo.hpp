#pragma once
// Drawing helpers shared by the level-flow screens: colours as the art gives them
// (0..255), texts in one call, gradient bands, and touches that act on "ended".
#include <functional>
#include <memory>
#include <string>

#include "engine/display/display.hpp"

namespace tovik::flow::lienzo {

constexpr engine::Color rgb(int r, int g, int b, float a = 1) {
  return engine::Color{float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, a};
}

struct Letra {
  double tamano = 14;
  double x = 0, y = 0;
  engine::Color color{};
  engine::TextAlign alinear = engine::TextAlign::Center;
  double caja = 0;  // wrap width; 0: one line
  double alto = 0;  // with a wrap width: the box's height (lines past it are cut off); 0: as the lines need
  std::string fuente = "Aller";
};

inline std::shared_ptr<engine::Text> texto(engine::Display& d, engine::Group& padre, const std::string& contenido,
                                           const Letra& l) {
  engine::TextOptions t;
  t.text = contenido;
  t.font = l.fuente;
  t.fontSize = l.tamano;
  t.x = l.x;
  t.y = l.y;
  t.boxWidth = l.caja;
  t.boxHeight = l.alto;
  t.align = l.alinear;
  t.color = l.color;
  auto objeto = d.newText(padre, t);
  if (l.alinear == engine::TextAlign::Left) objeto->anchorX = 0;
  return objeto;
}

// A rectangle filled with a vertical gradient, bottom colour to top colour.
inline std::shared_ptr<engine::Rect> banda(engine::Display& d, engine::Group& padre, double x, double y, double ancho,
                                           double alto, engine::Color abajo, engine::Color arriba) {
  auto rect = d.newRect(padre, x, y, ancho, alto);
  rect->gradient = engine::Gradient{arriba, abajo};
  return rect;
}

// Calls `accion` when a touch on `objeto` reaches "ended"; the object takes the touch.
inline void alSoltar(engine::DisplayObject& objeto, std::function<void()> accion) {
  objeto.addTouchListener([accion = std::move(accion)](const engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Ended) accion();
    return true;
  });
}

// A press grows or shrinks the object while held and acts on "ended".
inline void boton(engine::DisplayObject& objeto, double escalaPulsado, std::function<void()> accion) {
  engine::Handle<engine::DisplayObject> h(objeto.shared_from_this());
  const double baseX = objeto.xScale, baseY = objeto.yScale;
  objeto.addTouchListener([h, baseX, baseY, escalaPulsado, accion = std::move(accion)](const engine::TouchEvent& e) {
    auto o = h.lock();
    if (!o) return true;
    const double f = e.phase == engine::TouchPhase::Began ? escalaPulsado : 1;
    o->xScale = baseX * f;
    o->yScale = baseY * f;
    if (e.phase == engine::TouchPhase::Ended) accion();
    return true;
  });
}

}  // namespace tovik::flow::lienzo
