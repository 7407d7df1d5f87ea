/*
 * Keeps the drill's bar and runs the drill itself. Cleared coins fill the bar through creceBarra()
 * and a tick each second drains it; when full, porBarra() calls arranca(), which schedules the
 * tremor and the end of the run. While it runs, leeSacudida() turns accelerometer readings into
 * cleared coins and moves the rat. Each start, and sale(), raises corrida_, so steps scheduled for
 * an earlier drill do nothing.
 */
#include "play/model/poderes/taladro.hpp"

#include <algorithm>
#include <cmath>

#include "play/model/poderes/tablas.hpp"

namespace tovik::play::especiales {

Taladro::Taladro(Nucleo& n)
    : n_(n), drenaje_(n.ajustes().reglas.drenajeBarra.value_or(drenaje(n.config().levelcompleto))) {}

// Each tick schedules the next, even when nothing drains, so a second call would add a second
// chain and double the drain.
void Taladro::conecta() {
  n_.reloj().after(1000, [this] {
    vaciaBarra();
    conecta();
  });
}

void Taladro::fijaInicio() {
  // Without a gift the bar starts at 10 per level, so level 3 starts at 30 of 320.
  barra_ = n_.config().regalo[8] >= 1 ? kBarraLlena : 10 * n_.unlock(8);
  n_.emite({.kind = Efecto::TaladroBarra, .a = int(barra_)});
}

void Taladro::creceBarra() {
  EstadoRonda& e = n_.estado();
  if (n_.config().regalo[8] >= 1 && !e.taladroactivo) {
    barra_ = kBarraLlena;
    porBarra();
    return;
  }
  if (n_.unlock(8) > 0 && barra_ < kBarraLlena && !e.taladroactivo && n_.config().deshabilitado[8] <= 0 &&
      !e.AUTOMATICO && !n_.sinEspeciales() && !e.NOESPECIALES) {
    // At level 3 a coin adds 4, so from 30 it takes 73 coins to fill the bar if nothing drains.
    barra_ += 1 + n_.unlock(8);
    n_.emite({.kind = Efecto::TaladroBarra, .a = int(barra_)});
    if (barra_ >= kBarraLlena && !e.AUTOMATICO && e.segundosronda > 0) porBarra();
  }
}

void Taladro::suma(double v) {
  barra_ += v;
  n_.emite({.kind = Efecto::TaladroBarra, .a = int(barra_)});
}

void Taladro::vaciaBarra() {
  const EstadoRonda& e = n_.estado();
  if (barra_ <= 0 || e.taladroactivo || e.tablerodetenido || e.especialactivo || e.AUTOMATICO || e.NOESPECIALES)
    return;
  barra_ = std::max(0.0, barra_ - drenaje_);
  n_.emite({.kind = Efecto::TaladroBarra, .a = int(barra_)});
}

void Taladro::porBarra() {
  // A refused start must leave before taladroactivo is set, because only the timer below clears it
  // again.
  if (!arranca()) return;
  n_.estado().taladroactivo = true;
  n_.emite({.kind = Efecto::TaladroBarra, .a = int(barra_), .ms = duracion_});
  n_.reloj().after(duracion_, [this] {
    barra_ = 0;
    n_.emite({.kind = Efecto::TaladroBarra, .a = 0});
    n_.estado().taladroactivo = false;
  });
}

void Taladro::finAutomatico() {
  if (barra_ < kBarraLlena) return;
  barra_ = kBarraLlena - 1;
  arranca();
}

bool Taladro::arranca() {
  if (taladrando_) return false;
  // The level is read first and taken with tomaNivel() only once the start is certain.
  const int nivel = n_.nivel(8);
  if (nivel == 0) return false;  // the length table has no entry for level 0
  n_.tomaNivel(8);
  duracion_ = kTaladro[std::size_t(nivel)];
  const std::uint64_t corrida = ++corrida_;
  n_.ocultaBarras(duracion_ + 1200);
  n_.empieza();
  n_.destella();
  n_.sonido(20, "FX15 - Entrada Raton.mp3");
  n_.emite({.kind = Efecto::TaladroBaja, .ms = duracion_});
  n_.sonido(4, "FX19 - THammer.mp3");
  for (int i = 0; i < 4; ++i) n_.limpiaAlAzar();
  escuchando_ = taladrando_ = true;
  // The tremor fits inside the drill: 7000 ms gives 107 steps of 60 ms, about 6.4 s.
  tiembla(corrida, duracion_ / 65);
  // The first shake counts at once, even if the last drill ended inside its lockout.
  sacudidaLibre_ = n_.ahora();
  ratonX_ = 160;
  n_.emite({.kind = Efecto::Sacude, .a = 20, .ms = duracion_ / 20});
  n_.reloj().after(duracion_, [this, corrida] { termina(corrida); });
  return true;
}

void Taladro::tiembla(std::uint64_t corrida, int pasos) {
  if (corrida != corrida_ || !taladrando_) return;
  if (pasos <= 0) {
    temblorX_ = temblorY_ = 0;
    n_.emite({.kind = Efecto::Temblor});
    return;
  }
  // Each step jumps to the other side of the rest place.
  temblorX_ = temblorX_ < 0 ? 2 : -2;
  temblorY_ = temblorY_ < 0 ? 2 : -2;
  n_.emite({.kind = Efecto::Temblor, .x = temblorX_, .y = temblorY_});
  n_.reloj().after(60, [this, corrida, pasos] { tiembla(corrida, pasos - 1); });
}

void Taladro::termina(std::uint64_t corrida) {
  if (corrida != corrida_ || !taladrando_) return;
  n_.emite({.kind = Efecto::SacudeFin});
  escuchando_ = taladrando_ = false;
  n_.emite({.kind = Efecto::SonidoPara, .a = 4});  // the hammer's own channel
  n_.sonido(21, "FX15 - Salida Rato\xCC\x81n.mp3");
  temblorX_ = temblorY_ = 0;
  n_.emite({.kind = Efecto::Temblor});
  n_.emite({.kind = Efecto::TaladroSube, .ms = 370});
  // Answers the empieza() of arranca(), once the rat's 370 ms rise is over.
  n_.reloj().after(370, [this] { n_.termina(8500); });
}

void Taladro::leeSacudida(double x, double y, double z) {
  if (!escuchando_) return;
  if (!n_.estado().tablerodetenido && n_.ahora() >= sacudidaLibre_ &&
      (std::abs(x) > 0.3 || std::abs(y) > 0.3 || std::abs(z) > 0.3)) {
    // A plain time mark, not a timer: the round's cancel-all cannot leave it locked.
    sacudidaLibre_ = n_.ahora() + 300;
    ++sacudidas_;
    for (int i = monedasPorSacudida(duracion_); i > 0; --i) n_.limpiaAlAzar();
  }
  // Steering ignores the shake lockout. A tilt of 0.25 moves the rat 25 px, and a step past the
  // edge is dropped whole: from 290 it stays at 290.
  if (std::abs(x) > 0.2) {
    const double nuevo = ratonX_ + 100 * x;
    if ((x < 0 && ratonX_ > 30 && nuevo > 25) || (x > 0 && ratonX_ < 300 && nuevo < 300)) {
      ratonX_ = nuevo;
      n_.emite({.kind = Efecto::RatonTaladroX, .x = int(std::lround(ratonX_))});
    }
  }
}

void Taladro::sale() {
  if (taladrando_) n_.emite({.kind = Efecto::SonidoPara, .a = 4});
  escuchando_ = taladrando_ = false;
  temblorX_ = temblorY_ = 0;
  // Makes the pending tremor and end steps stale.
  ++corrida_;
}

}  // namespace tovik::play::especiales
