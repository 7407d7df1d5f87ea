#pragma once
// Small drawing helpers of the level-flow screens: colours as the art gives them
// (0..255) and texts in one call.
#include <memory>
#include <string>

#include "engine/display/display.hpp"

namespace tovik::flow {

constexpr engine::Color rgb(int r, int g, int b, float a = 1) {
  return engine::Color{float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, a};
}

struct TextoOpciones {
  double tamano = 14;
  double x = 0, y = 0;
  engine::Color color{};
  engine::TextAlign alinear = engine::TextAlign::Center;
  double caja = 0;  // wrap width; 0: one line
  std::string fuente = "Aller";
};

inline std::shared_ptr<engine::Text> texto(engine::Display& d, engine::Group& padre, const std::string& contenido,
                                           const TextoOpciones& o) {
  engine::TextOptions t;
  t.text = contenido;
  t.font = o.fuente;
  t.fontSize = o.tamano;
  t.x = o.x;
  t.y = o.y;
  t.boxWidth = o.caja;
  t.align = o.alinear;
  t.color = o.color;
  auto objeto = d.newText(padre, t);
  if (o.alinear == engine::TextAlign::Left) objeto->anchorX = 0;
  return objeto;
}

// A rectangle filled with a vertical gradient, bottom colour to top colour.
inline std::shared_ptr<engine::Rect> banda(engine::Display& d, engine::Group& padre, double x, double y, double ancho,
                                           double alto, engine::Color abajo, engine::Color arriba) {
  auto rect = d.newRect(padre, x, y, ancho, alto);
  rect->gradient = engine::Gradient{arriba, abajo};
  return rect;
}

}  // namespace tovik::flow
