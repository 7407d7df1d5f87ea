/*
 * Writes the arrest into the game record and saves it, either directly or from an app-wide timer
 * that then calls the scene back.
 */
#include "play/jugar2/arresto.hpp"

#include "engine/app/app.hpp"
#include "engine/device/device.hpp"
#include "engine/log.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"
#include "shell/table_files.hpp"

namespace tovik::play {

bool registraArresto(shell::AppContext& context) {
  context.game.fechaarresto = context.device.epochSeconds();
  context.game.arrestado = true;
  if (context.tables.saveGame(context.game)) return true;
  log::error("the arrest could not be saved; it stands in memory until the next save");
  return false;
}

void programaArresto(shell::AppContext& context, double ms, std::function<void()> enEscena) {
  // The context is captured by reference, so it must outlive the timer; a failed save does not
  // stop the callback.
  context.app.engineTimers().performWithDelay(ms, [&context, enEscena = std::move(enEscena)] {
    registraArresto(context);
    if (context.master.actual == "jugar2" && enEscena) enEscena();
  });
}

}  // namespace tovik::play
