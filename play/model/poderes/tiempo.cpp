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
  const std::uint64_t esta = ++congelacion_;
  n_.reloj().after(REGALOTIEMPO_ * 500, [this, esta] { quitaIcono(esta); });
}

void Tiempo::quitaIcono(std::uint64_t congelacion) {
  if (congelacion != congelacion_) return;
  if (n_.estado().tiempoestafrizado > 0) {
    n_.reloj().after(1000, [this, congelacion] { quitaIcono(congelacion); });
    return;
  }
  n_.emite({.kind = Efecto::RelojCongelado, .a = 0, .delay = 100, .ms = 1000});
}

void Tiempo::rafagaPistas(int mas) {
  n_.ronda().damePista(10);
  if (mas > 0) n_.reloj().after(2000, [this, mas] { rafagaPistas(mas - 1); });
}

void Tiempo::monedaPista() {
  n_.estado().PUEDEPISTA = false;
  rafagaPistas(n_.unlock(5) + 1);
}

}  // namespace tovik::play::especiales
