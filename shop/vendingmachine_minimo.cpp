// Stand-in for the vendingmachine scene until the real screen lands: back to the menu.
#include "shell/escena_minima.hpp"
#include "shell/scene_registry.hpp"

namespace tovik::shop {
namespace {

class VendingmachineMinimo : public shell::EscenaMinima {
 public:
  explicit VendingmachineMinimo(shell::AppContext& context)
      : EscenaMinima(context, "vendingmachine", [](const Game&) { return "menu"; }) {}
};

TOVIK_MINIMAL_SCENE("vendingmachine", VendingmachineMinimo)

}  // namespace
}  // namespace tovik::shop
