#pragma once
// The title menu `menu`: the cover, the pulsing "touch to play", the menu button that
// swings the column in (shop, options), and the options bar (language, credits, the
// effects and music volumes). Every way out goes through `salir`.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/core/lifetime.hpp"
#include "engine/platform/web_view.hpp"
#include "engine/ui/button.hpp"
#include "flow/rules/texto.hpp"
#include "menu/conectando.hpp"
#include "menu/rules/paneles.hpp"
#include "menu/tableros/tablero.hpp"
#include "shell/scene.hpp"

namespace tovik::engine {
class WebView;
}

namespace tovik::menu {

class Menu : public shell::Scene {
 public:
  using Scene::Scene;
  void build(const shell::SceneParams& params) override;
  // The web pop-ups, the boards' requests, timers and social calls end with the menu.
  void alSalir() override;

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
  void reporte(engine::Group& perfil);
  void abrirSubpanel(engine::Group& cual);
  // The how-to-play help (menu_ayuda.cpp).
  void ayuda(double w, double h);
  void abrirAyuda();
  void cerrarPanel();
  // The objectives panel and its leaderboard tabs (menu_objetivos.cpp).
  void abrirObjetivos();
  void filasObjetivos(engine::Group& contenido);
  void pulsarPestana(Pestana p);
  void bajarTablero(Pestana p);
  void subirTablero();
  void cancelarTableros();
  void cerrarSesion();
  void bannerJugando(double ry);
  // Facebook invitations (menu_invitaciones.cpp): the check a second after the build,
  // the banner and the invite dialog.
  void revisarInvitaciones();
  void bannerInvitacion();
  void abrirInvitacion();
  void terminarInvitacion(const std::string& direccion, const std::vector<std::string>& sugeridas);
  // The rating prompt and its review page (menu_valoracion.cpp).
  void valoracion();
  void abrirResena();
  void retirarBanner();

  engine::SoundHandle clic_, transicion_;
  engine::Handle<engine::Text> toca_, sombraToca_, idioma_;
  engine::Handle<engine::Group> columna_, opciones_, panel_, perfil_, objetivos_, ayuda_;
  // The help's texts with their pairs, set again at every opening; its tutorial button.
  std::vector<std::pair<engine::Handle<engine::Text>, flow::Par>> textosAyuda_;
  engine::Handle<engine::Button> botonTutorial_;
  // The objectives panel's parts that a tab hides and the close button shows again.
  struct Tableros {
    std::vector<engine::Handle<engine::DisplayObject>> lista;
    engine::Handle<engine::Image> fondo, cerrar;
    std::array<engine::Handle<engine::Text>, 3> titulo;  // shadow, coloured, top
    engine::Handle<engine::Text> esperando;
    std::array<engine::Handle<engine::Group>, 3> grupos;
    std::array<std::unique_ptr<Tablero>, 3> tableros;
    bool abajo = false;
  };
  Tableros tablas_;
  // Replies for the boards of one opening of the objectives panel: closing it ends this
  // and cancels what is still on the way.
  std::unique_ptr<engine::Lifetime> vidaTableros_;
  std::vector<engine::RequestId> pedidosTableros_;
  std::unique_ptr<Conectando> conectando_;
  engine::Handle<engine::Group> bannerInvitacion_;
  engine::TweenId subidaBanner_ = 0;
  std::shared_ptr<engine::WebView> invitacion_;
  std::shared_ptr<engine::WebView> resena_;
  engine::Handle<engine::Image> botonMenu_;
  std::array<engine::Handle<engine::DisplayObject>, 2> banner_;
  bool columnaAbierta_ = false;
  bool opcionesAbiertas_ = false;
  bool saliendo_ = false;
  bool subpanel_ = false;
};

}  // namespace tovik::menu
