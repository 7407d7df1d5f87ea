#pragma once
// The gunslinger: a cleared gunslinger coin shoots every coin of its colour (or of
// three drawn colours when two gunslingers meet); swapping one fires it at once at the
// neighbour's colour; the icon's volley hits random cells.
#include "play/model/poderes/nucleo.hpp"

namespace tovik::play::especiales {

class Pistolero {
 public:
  explicit Pistolero(Nucleo& n) : n_(n) {}

  // A cleared gunslinger coin of colour `tipo`.
  void moneda(int tipo);
  // A swap that moved a gunslinger coin; no line test is made and the swap stays.
  void cambio(Celda a, Celda b);
  // The icon's sequence at this level; the caller has counted it as running.
  void lanza(int nivel);

 private:
  void dispara(int tipo);
  void rafaga(int disparos);
  void cae();

  Nucleo& n_;
  bool tresColores_ = false;  // the next gunslinger coin cleared fires at three colours
};

}  // namespace tovik::play::especiales
