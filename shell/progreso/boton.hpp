#pragma once
// A picture button with a pressed look: the pressed picture and the pressed label
// colour show while the touch that began on it stays over it; the action runs when
// that touch ends over it. Only the touch that began on it can press it.
#include <functional>
#include <memory>
#include <string>

#include "engine/app/app.hpp"

namespace tovik::shell::progreso {

struct BotonOpciones {
  std::string imagen{};
  std::string imagenPulsada{};
  double ancho = 0, alto = 0;
  engine::Color tinte{};
  std::string etiqueta{};
  std::string fuente = "Aller";
  double tamano = 14;
  engine::Color colorEtiqueta{};
  engine::Color colorEtiquetaPulsada{};
};

// While `activo` says false the button does nothing and its touches pass through to
// what lies beneath.
std::shared_ptr<engine::Group> nuevoBoton(engine::App& app, engine::Group& parent, const BotonOpciones& opciones,
                                          std::function<void()> alSoltar, std::function<bool()> activo);

}  // namespace tovik::shell::progreso
