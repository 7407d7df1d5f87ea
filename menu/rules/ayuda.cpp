/*
 * Turns a basic coin's colour into its price text for the help.
 */
#include "menu/rules/ayuda.hpp"

#include <algorithm>

namespace tovik::menu {

std::string textoValor(int color) {
  return "$" + std::to_string(kValoresBasicos[std::size_t(std::clamp(color, 1, 7) - 1)]);
}

}  // namespace tovik::menu
