// Stand-in for the STORE scene until the real screen lands: back to the menu.
#include "shell/escena_minima.hpp"
#include "shell/scene_registry.hpp"

namespace tovik::shop {
namespace {

class StoreMinimo : public shell::EscenaMinima {
 public:
  explicit StoreMinimo(shell::AppContext& context)
      : EscenaMinima(context, "STORE", [](const Game&) { return "menu"; }) {}
};

TOVIK_MINIMAL_SCENE("STORE", StoreMinimo)

}  // namespace
}  // namespace tovik::shop
