#pragma once
// The won screen ("002"): the status title and bar, the hero at that status, the
// friends' fortune ranking, the level ticker over `res`, and three buttons (menu, shop,
// the next level's card).
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/scroll_view.hpp"
#include "flow/rules/resultado.hpp"
#include "shell/scene.hpp"

namespace tovik::flow {

class Ganado : public shell::Scene {
 public:
  using Scene::Scene;
  void build(const shell::SceneParams& params) override;
  // `RANK`: fills the ranking from an app scores list; given no list it does nothing.
  void RANK(const nlohmann::json& lista);

 private:
  void fondo();
  void estatusJugador();
  void ticker();
  void ranking();
  void sinVincular();
  void esperarToken();
  void pedirPuntajes();
  void leerCache();
  void fila(const FilaRanking& f, int indice, bool resaltada, bool filaPropiaAparte);
  void botones();
  void salirA(const std::string& escena);
  // How far the list is scrolled, 125 showing its first rows; and a scroll there.
  double desplazado() const;
  void desplazar(double hasta, double ms);

  std::shared_ptr<engine::Group> frente_, contenido_;
  std::shared_ptr<engine::ScrollView> lista_;
  engine::Handle<engine::Text> nota_;
  engine::Handle<engine::DisplayObject> botonFacebook_;
  engine::TweenId sondeo_ = 0;
  int lecturas_ = 0;
  int busquedas_ = 0;
  engine::RequestId pedidoPuntajes_ = 0;
  bool saliendo_ = false;
};

}  // namespace tovik::flow
