#pragma once
// What the layers above every scene need of the app: the engine for drawing, timers and
// input, the audio channels, the record (language and effects switch) and the font of
// the shell's texts. Built from the one AppContext; tests build it from their own parts.
#include <string>

#include "engine/app/app.hpp"
#include "engine/audio/audio.hpp"
#include "shell/app_context.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"

namespace tovik::shell::progreso {

struct Entorno {
  engine::App& app;
  engine::Audio& audio;
  Game& game;
  const std::string& fuente;  // `fuente` of MASTER: read when a text is made

  static Entorno de(AppContext& context) { return {context.app, context.audio, context.game, context.master.fuente}; }

  engine::Display& display() { return app.display(); }
  // A point of the 320 by 480 design scaled to the content area (not centred).
  double enX(double x) const { return x * app.content().ratioX(); }
  double enY(double y) const { return y * app.content().ratioY(); }
  bool conEfectos() const { return game.efectos == 1; }
  int idioma() const { return game.idioma; }
};

}  // namespace tovik::shell::progreso
