#pragma once
// The time kind and the hint kind: a time coin adds 3 seconds, a full time meter
// freezes the clock; a hint coin shows hint bursts, a full hint meter sends in the
// auto-play mouse (Automatico).
#include <cstdint>
#include <optional>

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
  // The pause: the frozen-clock icon's removal check (timerquita) waits with the game,
  // though the frozen seconds go on being spent.
  void pausa();
  void reanuda();
  int segundosPendientes() const { return pendientes_; }
  int regaloTiempo() const { return REGALOTIEMPO_; }

 private:
  void programaQuita(std::int64_t ms);
  void quitaIcono();

  Nucleo& n_;
  bool enMarcha_ = false;
  int pendientes_ = 0;
  int REGALOTIEMPO_ = 0;
  // The icon's next check: when it is due, or what was left of its wait at the pause.
  // A step set earlier than the latest one (`turno_`) does nothing.
  std::int64_t quitaEn_ = -1;
  std::optional<std::int64_t> restante_;
  std::uint64_t turno_ = 0;
};

}  // namespace tovik::play::especiales
