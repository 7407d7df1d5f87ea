/*
 * Turns a tab into its board through the factories declared here, each defined beside its class,
 * which stays private to that source.
 */
#include "menu/tableros/tablero.hpp"

namespace tovik::menu {

std::unique_ptr<Tablero> crearTableroMundial(AnfitrionTablero anfitrion);
std::unique_ptr<Tablero> crearTableroFacebook(AnfitrionTablero anfitrion);
std::unique_ptr<Tablero> crearTableroTwitter(AnfitrionTablero anfitrion);

std::unique_ptr<Tablero> crearTablero(Pestana pestana, AnfitrionTablero anfitrion) {
  switch (pestana) {
    case Pestana::Mundial:
      return crearTableroMundial(std::move(anfitrion));
    case Pestana::Facebook:
      return crearTableroFacebook(std::move(anfitrion));
    case Pestana::Twitter:
      return crearTableroTwitter(std::move(anfitrion));
  }
  // Reached only by a value outside the three tabs; the caller gets null.
  return nullptr;
}

}  // namespace tovik::menu
