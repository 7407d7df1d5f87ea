// Stand-in for the intro story until the real screen lands: on to the tutorial on the
// first run, to the menu afterwards.
#include "shell/data/game.hpp"
#include "shell/escena_minima.hpp"
#include "shell/scene_registry.hpp"

namespace tovik::flow {
namespace {

class HistoriaMinima : public shell::EscenaMinima {
 public:
  explicit HistoriaMinima(shell::AppContext& context)
      : EscenaMinima(context, "historia",
                     [](const Game& g) { return g.tutorialbasico == 0 ? "jugartutorial" : "menu"; }) {}
};

TOVIK_MINIMAL_SCENE("historia", HistoriaMinima)

}  // namespace
}  // namespace tovik::flow
