/*
 * Clears the web view flag, stores the closer hook on the master and adds a key listener that
 * keeps `switcher` by address, so the switcher must outlive it.
 */
#include "shell/tecla_atras.hpp"

#include "engine/app/app.hpp"
#include "shell/master.hpp"
#include "shell/scene_switcher.hpp"

namespace tovik::shell {

void engancharTeclaAtras(AppContext& context, const SceneSwitcher& switcher) {
  Master& m = context.master;
  m.WEBVIEW = false;
  m.preparaquitarwebview = [&m](std::function<void()> closer) { m.QW = std::move(closer); };
  const SceneSwitcher* s = &switcher;
  context.app.input().addKeyListener([s](const engine::KeyEvent& event) {
    return event.keyName == "back" && !s->switched();
  });
}

}  // namespace tovik::shell
