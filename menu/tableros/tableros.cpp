#include "menu/tableros/tablero.hpp"

namespace tovik::menu {

std::unique_ptr<Tablero> crearTableroMundial(AnfitrionTablero anfitrion);

std::unique_ptr<Tablero> crearTablero(Pestana pestana, AnfitrionTablero anfitrion) {
  switch (pestana) {
    case Pestana::Mundial:
      return crearTableroMundial(std::move(anfitrion));
    case Pestana::Facebook:  // drawn by the Facebook friends' board, not built yet
    case Pestana::Twitter:   // drawn by the Twitter friends' board, not built yet
      return nullptr;
  }
  return nullptr;
}

}  // namespace tovik::menu
