#pragma once
// `perdio`, the level-lost screen: the player's status with its bar and a title counting
// down the ladder, art by status, the friends ranked by fortune and the buttons menu,
// store and play again. Below level 50 every fourth round end brings up the shop tips.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/time/tween_manager.hpp"
#include "flow/rules/resultado.hpp"
#include "shell/scene.hpp"

namespace tovik::flow {

class Perdio : public shell::Scene {
 public:
  using Scene::Scene;
  void build(const shell::SceneParams& params) override;

 private:
  void estatusJugador();
  void ranking();
  void sinVincular();
  void esperarToken();
  void pedirPuntajes();
  void leerCache();
  void dibujarLista(const nlohmann::json& respuesta);
  void fila(int indice, const FilaRanking& fila, bool resaltada);
  void botones();
  void salirA(const std::string& escena);

  double centroPanel_ = 225;
  std::shared_ptr<engine::Group> panel_, lista_, contenido_;
  engine::Handle<engine::Text> mensaje_;
  engine::Handle<engine::Group> botonFacebook_;
  engine::TweenId sondeo_ = 0;
  int lecturas_ = 0;
  bool saliendo_ = false;
};

}  // namespace tovik::flow
