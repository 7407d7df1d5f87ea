#pragma once
// The title menu `menu`: the cover, the pulsing "touch to play", the menu button that
// swings the column in (shop, options), and the options bar (language, credits, the
// effects and music volumes). Every way out goes through `salir`.
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio.hpp"
#include "menu/conectando.hpp"
#include "shell/scene.hpp"

namespace tovik::menu {

class Menu : public shell::Scene {
 public:
  using Scene::Scene;
  void build(const shell::SceneParams& params) override;

 private:
  std::shared_ptr<engine::Image> icono(engine::Group& padre, const std::string& imagen, double x, double y,
                                       std::function<void()> accion, double ancho = 38, double alto = 38);
  void columna(double w, double h);
  void botonMenu(double rx, double ry);
  void alternarColumna();
  void barraOpciones(double h, double rx, double ry);
  void perilla(engine::Group& padre, const std::string& imagen, double x, double ry, bool efectos);
  void volumen(bool efectos, double v);
  void alternarOpciones();
  void cambiarIdioma();
  void jugar();
  void salir(const std::string& escena, shell::SceneArg argumento = {});
  void panelPerfil(double w, double h);
  void abrirPerfil();
  void cerrarPanel();
  void cerrarSesion();
  void bannerJugando(double ry);

  engine::SoundHandle clic_, transicion_;
  engine::Handle<engine::Text> toca_, sombraToca_, idioma_;
  engine::Handle<engine::Group> columna_, opciones_, panel_, perfil_;
  std::unique_ptr<Conectando> conectando_;
  engine::Handle<engine::Image> botonMenu_;
  bool columnaAbierta_ = false;
  bool opcionesAbiertas_ = false;
  bool saliendo_ = false;
  bool subpanel_ = false;
};

}  // namespace tovik::menu
