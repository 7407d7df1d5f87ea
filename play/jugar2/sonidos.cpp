/*
 * Loads the round's effect sounds under their file names and plays them on request while the
 * effects switch is on. carga() must come before suena() or suenaA(), which stay silent for a name
 * that is not in the map. libera() empties the map and gives back the channel reservation, and the
 * destructor runs it too.
 */
#include "play/jugar2/sonidos.hpp"

#include "engine/log.hpp"
#include "shell/data/game.hpp"

namespace tovik::play {

namespace {
constexpr int kCanalesNombrados = 14;
constexpr const char* kCarpeta = "toviksounds/";
}  // namespace

const std::vector<std::string>& sonidosDeRonda() {
  static const std::vector<std::string> lista{
      sonido::kBotones, sonido::kTransiciones, sonido::kBoard, sonido::kReloj, sonido::kSwip,
      sonido::kLataVacia, sonido::kLataMedia, sonido::kLataFull, "FX27 - Especial Lleno (Opcion 2).mp3",
      "FX La real bomba.mp3", "FX17 - Mecha Bomba.mp3", "FX18 - Explosion.mp3", "FX20 - Misiles.mp3",
      "FX16 - Disparos 1.mp3", "FX24 - Rolo Pintura.mp3", "FX23 - Salpicadura Pintura.mp3",
      "FX15 - Entrada Raton.mp3", "FX15 - Salida Rato\xCC\x81n.mp3", "FX19 - THammer.mp3",
      "FX25 - Congelacion.mp3", "FX22 - Rato\xCC\x81n Computadora.mp3"};
  return lista;
}

void Sonidos::uno(const std::string& file) {
  if (!sonidos_.count(file)) sonidos_[file] = audio_.loadSound(kCarpeta + file);
}

void Sonidos::carga(bool policia, bool agua) {
  for (const auto& f : sonidosDeRonda()) uno(f);
  if (policia) {
    uno(sonido::kSirena);
    uno(sonido::kCinemaPolicia);
  }
  if (agua) {
    uno(sonido::kAguaTocada);
    uno(sonido::kMovimientoAgua);
  }
  // Only the first carga() notes the old reservation; a second would note its own 14, and libera()
  // would then restore that.
  if (reservadosAntes_ < 0) reservadosAntes_ = audio_.reservedChannels();
  audio_.reserveChannels(kCanalesNombrados);
}

void Sonidos::libera() {
  for (auto& [file, handle] : sonidos_) audio_.dispose(handle);
  sonidos_.clear();
  if (reservadosAntes_ >= 0) audio_.reserveChannels(reservadosAntes_);
  // -1 marks nothing to give back, so a second libera() leaves the channels alone.
  reservadosAntes_ = -1;
}

void Sonidos::suena(const std::string& file, int channel, int fadeInMs, int respaldo) {
  if (game_.efectos != 1) return;
  auto it = sonidos_.find(file);
  if (it == sonidos_.end()) return;  // released, or not a sound of this round
  // With channel 11 busy and respaldo 12 the sound goes to 12, without asking whether 12 is busy
  // too.
  if (respaldo > 0 && channel > 0 && audio_.isChannelActive(channel)) channel = respaldo;
  if (channel == 0) {
    channel = audio_.findFreeChannel();
    if (channel <= kCanalesNombrados || channel > engine::kLastEffectsChannel) return;  // no free effects channel
  }
  audio_.play(it->second, {.channel = channel, .loops = 0, .fadeInMs = fadeInMs, .durationMs = 0, .onComplete = {}});
}

void Sonidos::suenaA(const std::string& file, int channel, float fraccionDel5) {
  // Checked before the stop, so a sound that cannot play does not cut off what the channel is
  // playing.
  if (game_.efectos != 1 || !sonidos_.count(file)) return;
  audio_.stop(channel);
  audio_.setVolume(channel, fraccionDel5 * audio_.volume(5));
  suena(file, channel);
}

}  // namespace tovik::play
