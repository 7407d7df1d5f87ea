#pragma once
// The splash: the background and the studio logo over `pantalla` while the start-up
// downloads run. Its fades run on the game's tween manager.
#include <memory>

#include "engine/app/app.hpp"
#include "shell/data/game.hpp"

namespace tovik::shell {

class Splash {
 public:
  Splash(engine::App& app, const Game& game) : app_(app), game_(game) {}

  // The background at once, the logo fading in over 1000 ms.
  void mostrar();
  // Logo: waits 500 ms, fades out over 1000 ms; background: waits 1400 ms, fades over 500 ms.
  void ocultar();

  engine::Handle<engine::Image> fondo() const { return fondo_; }
  engine::Handle<engine::Image> logo() const { return logo_; }

 private:
  engine::App& app_;
  const Game& game_;
  engine::Handle<engine::Image> fondo_;
  engine::Handle<engine::Image> logo_;
};

}  // namespace tovik::shell
