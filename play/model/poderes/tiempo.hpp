#pragma once
// The time kind and the hint kind: a time coin adds 3 seconds, a full time meter
// freezes the clock; a hint coin shows hint bursts, a full hint meter sends in the
// auto-play mouse (Automatico).
#include <cstdint>

#include "play/model/poderes/nucleo.hpp"

namespace tovik::play::especiales {

class Tiempo {
 public:
  explicit Tiempo(Nucleo& n) : n_(n) {}

  // The clock has started; seconds won before it are added now.
  void arrancaReloj();
  bool relojEnMarcha() const { return enMarcha_; }
  // A cleared time coin: 3 seconds more, kept until the clock starts when it has not.
  void moneda();
  // CONGELARELOJ: refused when no level gives it seconds.
  void congela();
  // JUGADASAUTOMATICAS: a burst of hints now and `mas` more, 2000 ms apart.
  void rafagaPistas(int mas);
  // A cleared hint coin.
  void monedaPista();
  int segundosPendientes() const { return pendientes_; }
  int regaloTiempo() const { return REGALOTIEMPO_; }

 private:
  void quitaIcono(std::uint64_t congelacion);

  Nucleo& n_;
  bool enMarcha_ = false;
  int pendientes_ = 0;
  int REGALOTIEMPO_ = 0;
  std::uint64_t congelacion_ = 0;  // the latest freeze: an earlier one's icon check gives way
};

}  // namespace tovik::play::especiales
