#pragma once
// The status cut-scene ("CINEMA"): a short film of stills for a new status, leading to
// the won screen, or, at the top status and from the menu's credits, the ending with
// its rolling credits, leading to the menu.
#include <memory>
#include <string>

#include "flow/cinema/pelicula.hpp"
#include "shell/scene.hpp"

namespace tovik::flow {

class Cinema : public shell::Scene {
 public:
  using Scene::Scene;
  void build(const shell::SceneParams& params) override;
  // The back key's way out: the menu, whatever plays (the won screen is not shown).
  void salirAlMenu() { salir("menu"); }

 private:
  std::shared_ptr<engine::Image> still(int n);
  void fija(const cinema::Fija& f);
  void tres(const cinema::Tres& t);
  void destello(double f);
  void atenuar(double desde);
  void final();
  void carretera();
  void coco(bool primero);
  void globo();
  void creditos();
  void entrada(int k);
  void salir(const std::string& destino);

  std::shared_ptr<engine::Group> pelicula_;  // centred in the content area
  double w_ = 320, h_ = 480;
  bool saliendo_ = false;
};

}  // namespace tovik::flow
