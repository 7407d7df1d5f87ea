// Stand-in for the main menu until the real screen lands: on to the level card.
#include "shell/escena_minima.hpp"
#include "shell/scene_registry.hpp"

namespace tovik::menu {
namespace {

class MenuMinimo : public shell::EscenaMinima {
 public:
  explicit MenuMinimo(shell::AppContext& context)
      : EscenaMinima(context, "menu", [](const Game&) { return "transjugar"; }) {}
};

TOVIK_MINIMAL_SCENE("menu", MenuMinimo)

}  // namespace
}  // namespace tovik::menu
