#pragma once
// The play scene's sounds: loaded when the scene is built, played only while the effects
// switch is on, released at the hand-over to the tally and on every other way out.
// The first 14 channels are kept for the sounds that play on a named channel, so a
// sound "on any free channel" only ever takes a free effects channel above them.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"

namespace tovik {
struct Game;
}

namespace tovik::play {

namespace sonido {
inline constexpr const char* kBotones = "Fx1 - Botones.mp3";
inline constexpr const char* kTransiciones = "FX2 - Menu Transiciones.mp3";
inline constexpr const char* kBoard = "FX6 - Board Monedas.mp3";
inline constexpr const char* kReloj = "FX21 - Reloj.mp3";
inline constexpr const char* kSwip = "FX Swip.mp3";
inline constexpr const char* kLataVacia = "FX10 - Monedas Lata Vac\xC3\xAD" "a.mp3";
inline constexpr const char* kLataMedia = "FX10 - Monedas Lata Media.mp3";
inline constexpr const char* kLataFull = "FX10 - Monedas Lata Full.mp3";
inline constexpr const char* kSirena = "sirenapolicia.mp3";
inline constexpr const char* kCinemaPolicia = "cinemapolicia.mp3";
inline constexpr const char* kAguaTocada = "aguatocada.mp3";
inline constexpr const char* kMovimientoAgua = "movimientoagua.mp3";
}  // namespace sonido

// The effect sounds every round loads (in "toviksounds/").
const std::vector<std::string>& sonidosDeRonda();

class Sonidos {
 public:
  Sonidos(engine::Audio& audio, const Game& game) : audio_(audio), game_(game) {}
  ~Sonidos() { libera(); }
  Sonidos(const Sonidos&) = delete;
  Sonidos& operator=(const Sonidos&) = delete;

  // CARGASONIDOS: the round's sounds, plus the police and water sounds when asked.
  void carga(bool policia, bool agua);
  // CARGASONIDOS with an argument: every sound freed, the channels given back.
  void libera();
  // Channel 0: a free effects channel above the reserved ones, or silence. With
  // `respaldo`, that channel while `channel` is busy.
  void suena(const std::string& file, int channel = 0, int fadeInMs = 0, int respaldo = 0);
  // On `channel` from its start, at `fraccionDel5` of channel 5's volume.
  void suenaA(const std::string& file, int channel, float fraccionDel5);
  std::size_t cargados() const { return sonidos_.size(); }

 private:
  void uno(const std::string& file);
  engine::Audio& audio_;
  const Game& game_;
  std::map<std::string, engine::SoundHandle> sonidos_;
  int reservadosAntes_ = -1;
};

}  // namespace tovik::play
