/*
 * Handles the seconds won, the clock freeze and the hint bursts. Seconds from coins go to the
 * clock, or wait in pendientes_ until arrancaReloj(). A freeze sets tiempoestafrizado and starts a
 * chain of checks that removes the icon once those seconds are spent; pausa() and reanuda()
 * suspend and resume that chain.
 */
#include "play/model/poderes/tiempo.hpp"

#include "play/model/poderes/tablas.hpp"

namespace tovik::play::especiales {

void Tiempo::arrancaReloj() {
  enMarcha_ = true;
  n_.estado().segundosronda += pendientes_;
  pendientes_ = 0;
}

void Tiempo::moneda() {
  EstadoRonda& e = n_.estado();
  // The clock start writes the start time over the clock: seconds won before it wait.
  if (!enMarcha_) {
    pendientes_ += 3;
  } else {
    e.segundosronda += 3;
  }
  n_.emite({.kind = Efecto::MasTres, .a = e.segundosronda + pendientes_});
}

void Tiempo::congela() {
  const int nivel = n_.tomaNivel(4);
  if (nivel == 0) return;
  REGALOTIEMPO_ = kCongela[std::size_t(nivel)];
  n_.emite({.kind = Efecto::RelojCongelado, .a = 1, .b = REGALOTIEMPO_, .delay = 500, .ms = 1500});
  n_.sonido(8, "FX25 - Congelacion.mp3");
  n_.estado().tiempoestafrizado = REGALOTIEMPO_;  // a freeze under way starts over
  n_.emite({.kind = Efecto::RelojGrande, .x = 160, .y = 240, .ms = 1400});
  // An earlier freeze's check gives way to this one's, paused or not.
  restante_.reset();
  // The first check comes halfway: 8 frozen seconds give 4000 ms, and then quitaIcono() looks
  // again every second.
  programaQuita(REGALOTIEMPO_ * 500);
}

void Tiempo::programaQuita(std::int64_t ms) {
  const std::uint64_t turno = ++turno_;
  quitaEn_ = n_.ahora() + ms;
  n_.reloj().after(ms, [this, turno] {
    if (turno == turno_) quitaIcono();
  });
}

void Tiempo::quitaIcono() {
  quitaEn_ = -1;
  if (n_.estado().tiempoestafrizado > 0) {
    programaQuita(1000);
    return;
  }
  n_.emite({.kind = Efecto::RelojCongelado, .a = 0, .delay = 100, .ms = 1000});
}

void Tiempo::pausa() {
  if (quitaEn_ < 0 || restante_) return;
  // Only the rest of the wait is kept: due at 9000 and paused at 6500 leaves 2500 ms. Raising
  // turno_ voids the step already scheduled.
  restante_ = quitaEn_ - n_.ahora();
  quitaEn_ = -1;
  ++turno_;
}

void Tiempo::reanuda() {
  if (!restante_) return;
  const std::int64_t ms = *restante_;
  restante_.reset();
  programaQuita(ms);
}

void Tiempo::rafagaPistas(int mas) {
  n_.ronda().damePista(10);
  // The first burst is immediate, so mas = 3 gives four bursts over 6 s.
  if (mas > 0) n_.reloj().after(2000, [this, mas] { rafagaPistas(mas - 1); });
}

void Tiempo::monedaPista() {
  n_.estado().PUEDEPISTA = false;
  rafagaPistas(n_.unlock(5) + 1);
}

}  // namespace tovik::play::especiales
