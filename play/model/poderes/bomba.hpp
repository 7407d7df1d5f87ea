#pragma once
// The bomb: a bomb coin blows up its neighbours; the big bomb (from the full meter or
// from the stock of paid bombs) is dragged over the board and clears a square.
#include "play/model/poderes/nucleo.hpp"

namespace tovik::play::especiales {

class Bomba {
 public:
  explicit Bomba(Nucleo& n) : n_(n) {}

  // A cleared bomb coin at (c, r): its side neighbours, or all eight from level 2.
  void moneda(int c, int r);
  // The big bomb's sequence at this level; the caller has counted it as running.
  void lanza(int nivel);
  // A touch moving on the big bomb.
  void arrastra(int x, int y);
  bool enJuego() const { return enJuego_; }
  int x() const { return x_; }
  int y() const { return y_; }

 private:
  void estalla(int nivel);

  Nucleo& n_;
  bool enJuego_ = false;
  int x_ = 160, y_ = 215;
};

}  // namespace tovik::play::especiales
