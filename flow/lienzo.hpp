#pragma once
// Drawing helpers shared by the level-flow screens: colours as the art gives them
// (0..255), texts in one call, gradient bands, the veil under a dialog, and touches that
// act on "ended".
#include <cmath>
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
  // One line wider than this shrinks by whole sizes (faces are drawn at whole pixel sizes),
  // to 7 at the least; 0: kept at its size.
  double anchoMax = 0;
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
  if (l.anchoMax > 0) {
    while (objeto->width > l.anchoMax && objeto->fontSize() > 7) objeto->setFontSize(std::floor(objeto->fontSize() - 0.5));
  }
  return objeto;
}

// A rectangle filled with a vertical gradient, bottom colour to top colour.
inline std::shared_ptr<engine::Rect> banda(engine::Display& d, engine::Group& padre, double x, double y, double ancho,
                                           double alto, engine::Color abajo, engine::Color arriba) {
  auto rect = d.newRect(padre, x, y, ancho, alto);
  rect->gradient = engine::Gradient{arriba, abajo};
  return rect;
}

// A veil over the whole screen, under a dialog: it dims what lies beneath and takes
// every touch, so nothing under the dialog can be pressed.
inline std::shared_ptr<engine::Rect> velo(engine::Display& d, engine::Group& padre, engine::Color color = rgb(0, 0, 0),
                                          double alpha = 0.7) {
  const double w = d.contentWidth(), h = d.contentHeight();
  auto rect = d.newRect(padre, w / 2, h / 2, w * 3, h * 3);
  rect->fill = color;
  rect->alpha = alpha;
  rect->addTouchListener([](const engine::TouchEvent&) { return true; });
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
