#pragma once
// The two music channels: the soundtrack on 30 and the stage theme on 31, at the
// record's music volume, plus the effects volume of channels 1 to 29.
#include <string>

#include "engine/audio/audio.hpp"
#include "shell/data/game.hpp"

namespace tovik::shell {

inline constexpr const char* kSoundtrack = "toviksounds/tovik_soundtrack.mp3";

class Musica {
 public:
  Musica(engine::Audio& audio, Game& game) : audio_(audio), game_(game) {}

  // Absent volumes become 1 (a stored 0 stays 0); music channels get `maxmusica`,
  // effects channels `maxefectos`.
  void volumenesIniciales();
  // Music switched off silences both music channels.
  void silenciarSiApagada();
  // Loads the soundtrack and the first stage theme.
  void cargar();
  // Stops both channels and, only while music is on, plays the soundtrack from its start.
  void soundtrackDesdeElInicio();
  // Fades the soundtrack out and plays the theme of the selected stage on channel 31.
  void temaDelEscenario();

  static std::string temaDe(int fondo) { return "toviksounds/tema" + std::to_string(fondo) + ".mp3"; }
  engine::SoundHandle soundtrack() const { return soundtrack_; }
  engine::SoundHandle tema() const { return tema_; }

 private:
  float volumenMusica() const { return static_cast<float>(game_.maxmusica.value_or(1)); }
  engine::Audio& audio_;
  Game& game_;
  engine::SoundHandle soundtrack_;
  engine::SoundHandle tema_;
};

}  // namespace tovik::shell
