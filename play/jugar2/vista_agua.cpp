/*
 * Draws the rising water as two pictures and tells whether a touch lands in it. prepara() must run
 * first: until then entra() and deriva() do nothing.
 */
#include "play/jugar2/vista_agua.hpp"

#include "play/jugar2/vista_tablero.hpp"
#include "shell/data/game.hpp"

namespace tovik::play {

namespace {
using G = GeometriaTablero;
}

void VistaAgua::prepara(double escalaY) {
  const double x = 160 * p_.game().RATIOX;
  agua2_ = p_.imagen(tablero_, "agua2.png", 520, 121, x, p_.H() + 80);
  agua2_->name = "agua2";
  agua2_->alpha = 0;
  agua2_->toBack();
  // The centre sits half a height above kAbajo, so the lower edge stays there: at escalaY 0.5, 76
  // of 152.
  agua_ = p_.imagen(tablero_, "agua.png", 520, 304, x, G::kAbajo - 304 * escalaY / 2);
  agua_->name = "agua";
  static_cast<engine::Image&>(*agua_).mask = engine::MaskPicture{.path = "aguamask.png", .width = 520, .height = 304};
  agua_->yScale = escalaY;
  agua_->alpha = 0;
}

void VistaAgua::entra() {
  if (!agua_) return;
  p_.transition(agua2_, {.time = 7500, .y = G::kAbajo + 50, .alpha = 0.8});
  // Starts 500 ms before the back picture stops rising, so the two overlap.
  p_.transition(agua_, {.time = 2000, .delay = 7000, .alpha = 1.0});
}

void VistaAgua::deriva(double escalaY, double escalaX) {
  if (!agua_) return;
  p_.transition(agua_, {.time = 400, .y = G::kAbajo - 304 * escalaY / 2, .xScale = escalaX, .yScale = escalaY});
}

bool VistaAgua::toma(double y, double escalaY) {
  // y grows downwards; at escalaY 0.5 the water takes touches from 152 above kAbajo down.
  if (y < G::kAbajo - 304 * escalaY) return false;
  p_.sonidos().suena(sonido::kAguaTocada, 11);
  return true;
}

}  // namespace tovik::play
