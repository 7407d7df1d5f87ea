#pragma once
// The auto-play mouse (SUPERESPECIALAUTOMATICO): every 700 ms, on a board with no
// fresh clear, it plays one of the hinted moves, or shuffles when there is none.
#include <functional>

#include "play/model/poderes/nucleo.hpp"

namespace tovik::play::especiales {

class Automatico {
 public:
  // `alSalir` runs once the mouse has left (the drill's full-bar check).
  Automatico(Nucleo& n, std::function<void()> alSalir, std::function<void()> pistas)
      : n_(n), alSalir_(std::move(alSalir)), pistas_(std::move(pistas)) {}

  // Refused while one runs.
  bool arranca(int jugadas);
  int jugadas() const { return jugadas_; }
  int esperas() const { return esperas_; }
  int hechas() const { return hechas_; }   // moves used, shuffles included
  bool corriendo() const { return corriendo_; }

 private:
  void tick();
  void para();
  bool quieta(Celda x) const;

  Nucleo& n_;
  std::function<void()> alSalir_, pistas_;
  bool corriendo_ = false;
  int jugadas_ = 0, esperas_ = 0, ticks_ = 0, hechas_ = 0;
};

}  // namespace tovik::play::especiales
