#pragma once
// What the log-in and create-account screens share: the stage background behind the
// form, the scene to return to (`anterior` when the screen opened), the system's alerts
// with "OK", the native text fields and their keyboard, the connecting overlay and the
// close button that asks before leaving.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/text_field.hpp"
#include "menu/conectando.hpp"
#include "menu/rules/cuentas.hpp"
#include "shell/data/game.hpp"
#include "shell/scene.hpp"

namespace tovik::menu {

class FormularioCuenta : public shell::Scene {
 public:
  using Scene::Scene;

  // Where the screen goes back to.
  const std::string& anterior() const { return anterior_; }

 protected:
  // Remembers `anterior`, lays the background and makes the form's group.
  void prepararFormulario(Conectando::Lugar lugarConectando);
  engine::Group& formulario() { return *formulario_; }
  int idioma() { return game().idioma; }
  std::string texto(const Par& par) { return std::string(par(idioma())); }

  struct Campo {
    std::string nombre;
    double x = 0, y = 0, ancho = 150;
    std::size_t maximo = 0;
    bool secreto = false;
  };
  std::shared_ptr<engine::TextField> campo(engine::Group& padre, const Campo& c);
  std::shared_ptr<engine::Text> etiqueta(engine::Group& padre, const std::string& contenido, double x, double y,
                                         double tamano, engine::Color color, engine::TextAlign alinear = engine::TextAlign::Left,
                                         double caja = 0);
  // The button "unlockstore9.png" with a light green label, acting on release.
  std::shared_ptr<engine::Button> boton(engine::Group& padre, const std::string& id, const std::string& etiqueta,
                                        double x, double y, double escala, std::function<void()> accion);
  // A released touch on the black panel behind the form hides the keyboard.
  void panelQueOcultaTeclado(engine::Group& padre, double x, double y, double ancho, double alto);
  void enfocar(const std::shared_ptr<engine::TextField>& campo);
  void ocultarTeclado();

  // A system alert with "OK"; `alAceptar` runs when it is pressed, never after leaving.
  void alerta(const Alerta& a, std::function<void()> alAceptar = {});
  // The close button at the top right, in front of everything.
  void botonCerrar(double x, double y);
  // Takes the form and the close button away (an accepted log-in, a confirmed close).
  void quitarFormulario();
  // Leaves for the remembered scene `ms` later; the form's timers and requests end with it.
  void volverEn(double ms);
  Conectando& conectando() { return *conectando_; }

 private:
  std::string anterior_;
  std::shared_ptr<engine::Group> formulario_;
  engine::Handle<engine::DisplayObject> cerrar_;
  std::unique_ptr<Conectando> conectando_;
  bool saliendo_ = false;
};

}  // namespace tovik::menu
