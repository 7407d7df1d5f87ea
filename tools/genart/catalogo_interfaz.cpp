// Dialog boxes, buttons, panels, the HUD and the can sheets.
#include "tools/genart/catalogo.hpp"
#include "tools/genart/dibujos.hpp"

namespace tovik::genart {

std::vector<Pieza> interfaz() { return {}; }

}  // namespace tovik::genart
