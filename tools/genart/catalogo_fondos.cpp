// Scene backdrops, story panels and film stills.
#include "tools/genart/catalogo.hpp"
#include "tools/genart/dibujos.hpp"

namespace tovik::genart {

std::vector<Pieza> fondos() { return {}; }

}  // namespace tovik::genart
