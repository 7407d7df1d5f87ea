/*
 * Passes dialog and scene requests on to `dialogo` and `switcher`, either of which may still be
 * null early in start-up. Requests that need a missing one are logged and dropped, or quietly
 * ignored by `aviso()` and `NORMAL`.
 */
#include "shell/master.hpp"

#include <utility>

#include "engine/log.hpp"
#include "shell/dialogo.hpp"
#include "shell/scene_switcher.hpp"

namespace tovik::shell {

void Master::aviso(const std::string& title, const std::string& text, const std::string& button1,
                   const std::string& button2, const std::string& button3, DialogListener listener) {
  // The listener is dropped too, so a caller waiting for an answer gets none.
  if (!dialogo) {
    log::error("aviso before the dialog layer exists: " + title);
    return;
  }
  dialogo->mostrar(title, text, button1, button2, button3, std::move(listener));
}

bool Master::aviso() {
  if (dialogo) dialogo->cerrar();
  return true;
}

// Without a probe the answer is offline.
bool Master::internet() { return probe ? probe() : false; }

void Master::NUEVAESCENA(const std::string& name, const std::string& /*effect: never read*/, SceneArg argument,
                         bool loading, SceneArg second, SceneArg third) {
  if (!switcher) {
    log::error("NUEVAESCENA before the scene switcher exists: " + name);
    return;
  }
  switcher->nuevaEscena(name, std::move(argument), loading, std::move(second), std::move(third));
}

void Master::QUITAESCENA(const std::string& name, const std::string& effect) {
  if (!switcher) {
    log::error("QUITAESCENA before the scene switcher exists: " + name);
    return;
  }
  // The hook is emptied before it runs, so it fires once and may install a successor or quit a
  // scene itself without repeating.
  if (alQuitarEscena) std::exchange(alQuitarEscena, nullptr)();
  switcher->quitaEscena(name, effect);
}

bool Master::hayEscena(const std::string& name) {
  if (!switcher) {
    log::error("scene switch before the scene switcher exists: " + name);
    return false;
  }
  if (switcher->has(name)) return true;
  log::error("scene switch from " + actual + " refused: no scene is called " + name);
  return false;
}

bool Master::cambiaEscena(const std::string& from, const std::string& effect, const std::string& to,
                          SceneArg argument, SceneArg second, SceneArg third) {
  // Checked before anything is removed; a wrong name would otherwise take away the current scene
  // with none to follow.
  if (!hayEscena(to)) return false;
  QUITAESCENA(from, effect);
  NUEVAESCENA(to, "fade", std::move(argument), false, std::move(second), std::move(third));
  return true;
}

void Master::NORMAL() {
  if (switcher) switcher->normal();
}

}  // namespace tovik::shell
