/*
 * Holds what the power-ups share: gift and booster levels, meter fill, the count of running
 * sequences and the event list. A sequence is bracketed by empieza and termina, which both need a
 * connected round. Emitting works before that too, and such events get time 0.
 */
#include "play/model/poderes/nucleo.hpp"

#include "play/model/poderes/tablas.hpp"

namespace tovik::play::especiales {

Nucleo::Nucleo(const AjustesNivel& ajustes, ConfigEspeciales config) : ajustes_(ajustes), cfg_(config) {
  // A meter starts at its booster level; a gift makes it full.
  for (int k = 1; k <= 8; ++k)
    lleno_[std::size_t(k)] = unlock(k) + (cfg_.regalo[std::size_t(k)] >= 1 ? kMedidorLleno : 0);
}

int Nucleo::nivel(int k) const {
  const int regalo = cfg_.regalo[std::size_t(k)];
  return acota(regalo >= 1 ? regalo : unlock(k));
}

int Nucleo::tomaNivel(int k) {
  // Read before the gift is zeroed, or the gift's strength would be lost to this shot.
  const int n = nivel(k);
  if (cfg_.regalo[std::size_t(k)] >= 1) cfg_.regalo[std::size_t(k)] = 0;
  return n;
}

void Nucleo::empieza() {
  ++enMarcha_;
  estado().especialactivo = true;
  estado().NOESPECIALES = true;
}

void Nucleo::termina(int silencio) {
  // The count stops at 0, so a surplus end cannot cancel out the next start.
  if (enMarcha_ > 0) --enMarcha_;
  estado().especialactivo = enMarcha_ > 0;
  reloj().after(silencio, [this] { estado().NOESPECIALES = false; });
}

void Nucleo::emite(EventoEspecial e) {
  e.t = ronda_ ? ronda_->ahora() : 0;
  eventos_.push_back(std::move(e));
}

std::vector<EventoEspecial> Nucleo::tomaEventos() {
  std::vector<EventoEspecial> out(eventos_.begin() + std::ptrdiff_t(entregados_), eventos_.end());
  entregados_ = eventos_.size();
  return out;
}

void Nucleo::ocultaBarras(int ms) {
  // Delays under 80 are sent as 0, which means no timed return: 70 becomes 0, while 80 goes
  // through.
  emite({.kind = Efecto::OcultaBarras, .b = sinEspeciales() ? 1 : 0, .ms = ms >= 80 ? ms : 0});
}

void Nucleo::limpiaAlAzar() {
  const int c = rng().range(1, 7);
  const int r = rng().range(1, 7);
  ronda().recogeMoneda(c, r);
}

}  // namespace tovik::play::especiales
