/*
 * Turns the advertising service's events into coins, a thank-you dialog and one call to the
 * waiting listener. `VIDEOGRATIS` stores that listener and shows a video; evento() then pays
 * through avisarYPagar() and reports through llamar(), which empties the slot. Payment does not
 * depend on the slot: a video watched to the end and then followed by its call to action pays 120
 * + 280 = 400, while its listener hears the first outcome alone.
 */
#include "shell/servicios/videos_recompensa.hpp"

#include <utility>

#include "engine/log.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"

namespace tovik::shell::servicios {

void VideosRecompensa::instalar(const std::string& appId) {
  Master& m = context_.master;
  // Until `VIDEOGRATIS` sets this to 1, events pay nothing and show no dialog.
  m.rewarded = 0;
  servicio_.init(appId, lifetime_.guard([this](const engine::VideoEvent& e) { evento(e); }));
  m.VIDEOGRATIS = lifetime_.guard([this](VideoListener listener) {
    Master& master = context_.master;
    master.rewarded = 1;  // the level card always offers rewarded videos
    // A listener still waiting from an earlier video is replaced without being called.
    master.CALLBACKVIDEO = std::move(listener);
    servicio_.show(true);
  });
}

void VideosRecompensa::llamar(const char* resultado) {
  Master& m = context_.master;
  if (!m.CALLBACKVIDEO) return;
  // Cleared before the call, so a listener that starts another video keeps its own.
  auto listener = std::move(m.CALLBACKVIDEO);
  m.CALLBACKVIDEO = nullptr;
  VideoResult r;
  r.phase = resultado;
  r.completed = r.phase.empty();
  r.rewarded = m.rewarded == 1;
  listener(r);
}

void VideosRecompensa::avisarYPagar(const std::string& titulo, const std::string& texto, int monedas) {
  if (context_.master.rewarded != 1) return;
  context_.master.aviso(titulo, texto, "OK");
  context_.game.coins += monedas;
}

void VideosRecompensa::evento(const engine::VideoEvent& e) {
  const bool ingles = context_.game.idioma == 2;
  switch (e.type) {
    case engine::VideoEventType::Start:
      // A start without error is no outcome, so the listener keeps waiting.
      if (!e.isError) return;
      log::warn("rewarded video did not start: " + e.response);
      if (context_.master.rewarded == 1) {
        context_.master.aviso("Error!",
                              (ingles ? "There was an error, try it later. " : "Hubo algún error, inténtalo más tarde. ") +
                                  e.response,
                              "OK");
      }
      llamar("error");
      return;
    case engine::VideoEventType::View:
      if (!e.completed) {
        llamar("incompleto");
        return;
      }
      avisarYPagar(ingles ? "Thanks" : "Gracias",
                   ingles ? "You have earned 120 TCoins for watch entire video, if you download 280 more will be added!"
                          : "Has recibido 120 TMonedas por ver el video completo, si descargas recibirás 280 más!",
                   kMonedasVideoCompleto);
      llamar("");
      return;
    case engine::VideoEventType::End:
      // An end without the call to action neither pays nor reports.
      if (!e.callToAction) return;
      avisarYPagar(ingles ? "Thanks a lot!" : "Muchas Gracias",
                   ingles ? "You have earned 280 TCoins more for download!"
                          : "Has recibido 280 TMonedas más por darle a descargar!",
                   kMonedasDescarga);
      llamar("nitido");
      return;
  }
}

}  // namespace tovik::shell::servicios
