#pragma once
// A stand-in screen for a scene whose real screen is not written yet: its name and one
// button that leads on. Registered with TOVIK_MINIMAL_SCENE, so the real scene replaces
// it without any other change.
#include <functional>
#include <string>

#include "shell/scene.hpp"

namespace tovik::shell {

class EscenaMinima : public Scene {
 public:
  // `destino` names the next scene when the button is pressed.
  EscenaMinima(AppContext& context, std::string titulo, std::function<std::string(const Game&)> destino);
  void build(const SceneParams& params) override;

 private:
  std::string titulo_;
  std::function<std::string(const Game&)> destino_;
};

}  // namespace tovik::shell
