// Stand-in for the level card until the real screen lands: back to the menu.
#include "shell/escena_minima.hpp"
#include "shell/scene_registry.hpp"

namespace tovik::flow {
namespace {

class TransjugarMinima : public shell::EscenaMinima {
 public:
  explicit TransjugarMinima(shell::AppContext& context)
      : EscenaMinima(context, "transjugar", [](const Game&) { return "menu"; }) {}
};

TOVIK_MINIMAL_SCENE("transjugar", TransjugarMinima)

}  // namespace
}  // namespace tovik::flow
