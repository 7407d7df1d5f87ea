#pragma once
// The rising water over the lower board: two pictures in the board layer, set up when
// the round says so, rising and drifting as it reports, and the test of whether a touch
// landed in it.
#include "play/jugar2/pincel.hpp"

namespace tovik::play {

class VistaAgua {
 public:
  VistaAgua(Pincel& pincel, engine::Group& tablero) : p_(pincel), tablero_(tablero) {}

  void prepara(double escalaY);
  void entra();
  void deriva(double escalaY, double escalaX);
  // A touch at `y` of the board layer while the water is at `escalaY`: true (with its
  // splash) when the water takes it.
  bool toma(double y, double escalaY);

 private:
  Pincel& p_;
  engine::Group& tablero_;
  Obj agua_, agua2_;
};

}  // namespace tovik::play
