#pragma once
// The screens' plain buttons: an image with an optional label, centred on (x, y), that
// changes size while held and acts when the touch ends on it. A button that is not
// enabled keeps its look and ignores touches.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/color.hpp"
#include "engine/display/display.hpp"

namespace tovik::flow {

struct BotonOpciones {
  std::string imagen;
  double ancho = 0, alto = 0;
  double x = 0, y = 0;
  std::string id;  // the group's name, for lookups
  std::string etiqueta{};
  double tamanoEtiqueta = 14;
  double subirEtiqueta = 0;  // the label sits this much above the centre
  engine::Color colorEtiqueta{};
  std::string fuente = "Aller";
  double escalaPulsado = 0.95;  // 1: no change while held
  double escala = 1;            // the whole button's scale
};

struct Boton {
  std::shared_ptr<engine::Group> grupo;
  std::shared_ptr<engine::Image> imagen;
  std::shared_ptr<engine::Text> etiqueta;  // empty without a label
  std::shared_ptr<bool> habilitado = std::make_shared<bool>(true);
};

Boton crearBoton(engine::Display& display, engine::Group& padre, const BotonOpciones& opciones,
                 std::function<void()> alSoltar);

// A full-screen rectangle that takes every phase of every touch, so nothing below reacts.
std::shared_ptr<engine::Rect> velo(engine::Display& display, engine::Group& padre, double alpha,
                                   engine::Color color = {0, 0, 0, 1});

}  // namespace tovik::flow
