#pragma once
// The intro story ("historia"): illustrated panels on fixed timers for 50.7 s under
// their own music, with a skip text; then the tutorial level on the first run, else
// the menu.
#include <memory>
#include <string>

#include "shell/scene.hpp"

namespace tovik::flow {

inline constexpr double kDuracionHistoria = 50700;

// Where the story leads: the tutorial while `tutorialbasico` is 0 (and it becomes 1),
// the menu afterwards. The record is not saved here.
std::string siguienteTrasHistoria(Game& game);

class Historia : public shell::Scene {
 public:
  using Scene::Scene;
  void build(const shell::SceneParams& params) override;
  // The skip text's action: everything stops at once and the next scene opens.
  void saltar();

 private:
  std::shared_ptr<engine::Image> panel(const std::string& archivo);
  void panelCorto(int n, double hold);
  void panelLargo(int n);
  void paginas();
  void destello();
  void terminar();

  double cx_ = 160, cy_ = 240, margen_ = 0;
  std::shared_ptr<engine::Image> mascara_;
  std::shared_ptr<engine::Group> paginas_;
  bool terminado_ = false;
};

}  // namespace tovik::flow
