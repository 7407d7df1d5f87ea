#pragma once
// The can animation that accompanies the start of a round: a hand shaking the player's
// can slides in, shakes for three seconds to its sound and falls away. It lives
// directly on the stage above `pantalla`; its moves run on the game's tween manager,
// so a cancel-all stops it where it stands and suspend pauses it.
#include <memory>
#include <string>

#include "engine/app/app.hpp"
#include "engine/audio/audio.hpp"
#include "shell/data/game.hpp"

namespace tovik::shell {

class AnimacionLata {
 public:
  // Creates the sprite at its rest position and reserves channel 1 for its sound.
  AnimacionLata(engine::App& app, engine::Audio& audio, const Game& game);

  void iniciar();
  // Back to the rest position, invisible (the quit path of the back key uses it too).
  void reposo();

  engine::Sprite* sprite() const { return sprite_.get(); }
  static std::string hojaDe(int lata) { return "mano" + std::to_string(lata) + ".png"; }

 private:
  void crearSprite(int lata);
  engine::App& app_;
  engine::Audio& audio_;
  const Game& game_;
  std::shared_ptr<engine::Sprite> sprite_;
  int lataDelSprite_ = 0;
  engine::SoundHandle sonido_;
};

}  // namespace tovik::shell
