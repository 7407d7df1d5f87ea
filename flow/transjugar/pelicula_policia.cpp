/*
 * Shows two full-screen pictures one after the other above everything else, with their own sound,
 * then calls back. Pictures and timers hang on one layer placed directly on the stage, and the
 * delayed steps hold only weak handles, locked before use.
 */
#include "flow/transjugar/pelicula_policia.hpp"

#include <memory>
#include <utility>

#include "engine/app/app.hpp"
#include "engine/audio/audio.hpp"
#include "flow/transjugar/boton.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"

namespace tovik::flow {

namespace {

// Pictures start invisible, so both can be created at once and faded in by the timers.
std::shared_ptr<engine::Image> cuadro(engine::Display& d, engine::Group& capa, const std::string& archivo) {
  auto imagen = d.newImageRect(capa, archivo, d.contentWidth(), d.contentHeight(), engine::ImageFolder::Documents);
  imagen->x = d.contentCenterX();
  imagen->y = d.contentCenterY();
  imagen->alpha = 0;
  return imagen;
}

}  // namespace

// The first picture fades in from 500 to 2000 ms. At 6500 the two cross-fade, and the second
// starts fading out 4000 later, ending at 6500 + 4000 + 1000 = 11500, which kDuracionPelicula must
// match.
void peliculaPolicia(shell::AppContext& context, std::function<void()> alTerminar) {
  auto& app = context.app;
  auto& d = app.display();
  auto& timers = app.engineTimers();
  const std::string suf = context.game.SUF;

  context.audio.stop(engine::kSoundtrackChannel);
  context.audio.stop(engine::kMusicChannel);
  auto& audio = context.audio;
  auto& master = context.master;
  auto sonido = audio.loadSound("toviksounds/cinemapolicia.mp3");
  engine::PlayOptions jingle;
  jingle.channel = engine::kMusicChannel;
  // Runs apart from the pictures' timing; the sound is disposed of here, once playback is over.
  jingle.onComplete = [&audio, &master, sonido](const engine::AudioCompletion&) {
    master.NORMAL();
    audio.dispose(sonido);
  };
  audio.play(sonido, std::move(jingle));

  auto capa = d.newGroup(d.stage());
  capa->name = "police film";
  velo(d, *capa, 1);
  auto primera = cuadro(d, *capa, suf + "cinaarrestado1.png");
  auto segunda = cuadro(d, *capa, suf + "cinaarrestado2.png");
  const engine::Owner dueno(capa);

  timers.to(primera, {.time = 1500, .delay = 500, .alpha = 1});
  engine::Handle<engine::Image> h1(primera), h2(segunda);
  engine::Handle<engine::Group> hc(capa);
  timers.performWithDelay(
      6500,
      [&timers, h1, h2, hc, alTerminar = std::move(alTerminar)]() mutable {
        auto uno = h1.lock();
        auto dos = h2.lock();
        // If a picture has gone, the film stops here and alTerminar is not called.
        if (!uno || !dos) return;
        timers.to(uno, {.time = 1000, .alpha = 0, .onComplete = [h1] {
                          if (auto p = h1.lock()) p->removeSelf();
                        }});
        timers.to(dos, {.time = 1000, .alpha = 1});
        timers.to(dos, {.time = 1000, .delay = 4000, .alpha = 0, .onComplete = [hc, alTerminar] {
                          if (auto c = hc.lock()) c->removeSelf();
                          if (alTerminar) alTerminar();
                        }});
      },
      1, dueno);
}

}  // namespace tovik::flow
