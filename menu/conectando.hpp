#pragma once
// The connecting overlay `CONECTANDO`: a dark veil that takes every touch, the box
// "cuadroconectando.png" and a text, inside the showing screen's group. The menu and
// the create-account screen show it near the bottom, the log-in screen near the top
// (clear of the keyboard). A second text stacks a second overlay on the first; no text
// removes them all.
#include <memory>
#include <string>

#include "engine/display/display.hpp"

namespace tovik::menu {

class Conectando {
 public:
  enum class Lugar { Abajo, Arriba };
  Conectando(engine::Display& display, engine::Group& escena, std::string fuente, double ratioY, Lugar lugar);

  void mostrar(const std::string& texto);  // CONECTANDO(text)
  void quitar();                           // CONECTANDO()
  bool visible() const;

 private:
  engine::Display& display_;
  engine::Handle<engine::Group> escena_;
  engine::Handle<engine::Group> grupo_;  // `mgrupo`
  std::string fuente_;
  double ratioY_;
  Lugar lugar_;
};

}  // namespace tovik::menu
