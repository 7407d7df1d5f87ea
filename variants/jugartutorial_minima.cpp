// Stand-in for the tutorial level until the real screen lands: on to the level card.
#include "shell/escena_minima.hpp"
#include "shell/scene_registry.hpp"

namespace tovik::variants {
namespace {

class JugartutorialMinima : public shell::EscenaMinima {
 public:
  explicit JugartutorialMinima(shell::AppContext& context)
      : EscenaMinima(context, "jugartutorial", [](const Game&) { return "transjugar"; }) {}
};

TOVIK_MINIMAL_SCENE("jugartutorial", JugartutorialMinima)

}  // namespace
}  // namespace tovik::variants
