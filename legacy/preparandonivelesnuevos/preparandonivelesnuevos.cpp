// `preparandonivelesnuevos`: tells a player past the last level that new ones are on the
// way, and goes back to the menu by itself after ten seconds. No screen opens it.
#include "engine/display/display.hpp"
#include "flow/lienzo.hpp"
#include "legacy/rules/textos.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"
#include "shell/scene_registry.hpp"

namespace tovik::legacy {
namespace {

class PreparandoNivelesNuevos : public shell::Scene {
 public:
  using Scene::Scene;

  void build(const shell::SceneParams&) override {
    auto aviso = flow::lienzo::texto(display(), group(), std::string(kNivelesNuevos(game().idioma)),
                                     {.tamano = 18, .x = contentWidth() / 2, .y = contentHeight() / 2, .caja = 280,
                                      .fuente = master().fuente});
    aviso->name = "more levels message";
    // Leaving ends this scene's own timers; nothing else is running here.
    after(kEsperaNivelesNuevosMs, [this] { leaveTo("menu"); });
  }
};

}  // namespace

TOVIK_SCENE("preparandonivelesnuevos", PreparandoNivelesNuevos)

}  // namespace tovik::legacy
