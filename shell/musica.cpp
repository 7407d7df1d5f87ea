/*
 * Drives the two looping music streams and the channel volumes from the switches and volumes
 * stored in the shared Game. The soundtrack's start plays the handle that cargar stored, so
 * loading comes first; the stage theme replaces its own stream on each call.
 */
#include "shell/musica.hpp"

namespace tovik::shell {

void Musica::volumenesIniciales() {
  if (!game_.maxefectos) game_.maxefectos = 1;
  if (!game_.maxmusica) game_.maxmusica = 1;
  audio_.setVolume(engine::kSoundtrackChannel, volumenMusica());
  audio_.setVolume(engine::kMusicChannel, volumenMusica());
  for (int c = engine::kFirstEffectsChannel; c <= engine::kLastEffectsChannel; ++c)
    audio_.setVolume(c, static_cast<float>(*game_.maxefectos));
}

void Musica::silenciarSiApagada() {
  // Only a stored 0 silences here, whereas soundtrackDesdeElInicio starts nothing unless the value
  // is exactly 1.
  float v = game_.musica == 0 ? 0.f : volumenMusica();
  audio_.setVolume(engine::kSoundtrackChannel, v);
  audio_.setVolume(engine::kMusicChannel, v);
}

void Musica::cargar() {
  soundtrack_ = audio_.loadStream(kSoundtrack);
  tema_ = audio_.loadStream(temaDe(1));
}

void Musica::soundtrackDesdeElInicio() {
  audio_.stop(engine::kSoundtrackChannel);
  audio_.stop(engine::kMusicChannel);
  if (game_.musica != 1) return;
  audio_.setVolume(engine::kSoundtrackChannel, volumenMusica());
  audio_.setVolume(engine::kMusicChannel, volumenMusica());
  engine::PlayOptions options;
  options.channel = engine::kSoundtrackChannel;
  options.loops = engine::kLoopForever;
  audio_.play(soundtrack_, options);
}

void Musica::temaDelEscenario() {
  // The theme starts without waiting, so a playing soundtrack overlaps it for up to 2.5 s.
  audio_.fadeOut(engine::kSoundtrackChannel, 2500);
  // Disposed of before the member is overwritten, or this object would lose its handle to the old
  // stream.
  if (tema_) audio_.dispose(tema_);
  tema_ = audio_.loadStream(temaDe(game_.fondo));
  engine::PlayOptions options;
  options.channel = engine::kMusicChannel;
  options.loops = engine::kLoopForever;
  audio_.play(tema_, options);
}

}  // namespace tovik::shell
