/*
 * Generates tones and noise as sample buffers, then shapes them in place with envelopes, gains and
 * filters and mixes them at chosen times. Pitch, cutoff and loudness are all functions of seconds
 * from the buffer's start, so a sound is normally shaped before being mixed into a longer one.
 */
#include "tools/gensound/senal.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tovik::gensound {

Senal& Senal::suma(const Senal& otra, double en, double ganancia) {
  const std::size_t desde = muestras(en);
  // Grows only when needed: a 1 s sound added at 0.5 s starts at sample 22050 and needs 66150 in
  // all.
  if (m.size() < desde + otra.m.size()) m.resize(desde + otra.m.size(), 0.0f);
  for (std::size_t i = 0; i < otra.m.size(); ++i) m[desde + i] += float(otra.m[i] * ganancia);
  return *this;
}

Senal& Senal::envuelve(const Curva& curva) {
  for (std::size_t i = 0; i < m.size(); ++i) m[i] *= float(curva(double(i) / kTasa));
  return *this;
}

Senal& Senal::escala(double ganancia) {
  for (float& v : m) v *= float(ganancia);
  return *this;
}

Senal tono(double segundos, Onda onda, const Curva& frecuencia) {
  Senal s(segundos);
  // Accumulated rather than computed from time, so a changing frequency bends the pitch without
  // jumps in the wave. At 441 Hz it grows 0.01 per sample, a cycle every 100.
  double fase = 0;  // in turns
  for (std::size_t i = 0; i < s.m.size(); ++i) {
    const double t = double(i) / kTasa;
    double v = 0;
    switch (onda) {
      case Onda::Seno: v = std::sin(2 * std::numbers::pi * fase); break;
      case Onda::Cuadrada: v = fase < 0.5 ? 0.7 : -0.7; break;
      case Onda::Sierra: v = 2 * fase - 1; break;
      case Onda::Triangulo: v = fase < 0.5 ? 4 * fase - 1 : 3 - 4 * fase; break;
    }
    s.m[i] = float(v);
    fase += frecuencia(t) / kTasa;
    fase -= std::floor(fase);
  }
  return s;
}

// A zero state would stay zero forever, which is why the constructor replaces a zero seed with 1.
std::uint32_t Azar::siguiente() {
  // xorshift32: small, fast and the same everywhere.
  s_ ^= s_ << 13;
  s_ ^= s_ >> 17;
  s_ ^= s_ << 5;
  return s_;
}

Senal ruido(double segundos, std::uint32_t semilla) {
  Senal s(segundos);
  Azar azar(semilla);
  for (float& v : s.m) v = float(azar.entre(-1, 1));
  return s;
}

Senal& filtra(Senal& s, Filtro tipo, const Curva& corte, double q) {
  double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (std::size_t i = 0; i < s.m.size(); ++i) {
    if (i % 32 == 0) {
      // Kept between 10 Hz and 19845 Hz, below half the sample rate, whatever the curve returns.
      const double f = std::clamp(corte(double(i) / kTasa), 10.0, kTasa * 0.45);
      const double w = 2 * std::numbers::pi * f / kTasa, cw = std::cos(w), alfa = std::sin(w) / (2 * q);
      const double a0 = 1 + alfa;
      switch (tipo) {
        case Filtro::PasaBajos: b0 = (1 - cw) / 2; b1 = 1 - cw; b2 = b0; break;
        case Filtro::PasaAltos: b0 = (1 + cw) / 2; b1 = -(1 + cw); b2 = b0; break;
        case Filtro::PasaBanda: b0 = alfa; b1 = 0; b2 = -alfa; break;
      }
      // Dividing by a0 here lets the per-sample sum below leave it out.
      b0 /= a0; b1 /= a0; b2 /= a0;
      a1 = -2 * cw / a0;
      a2 = (1 - alfa) / a0;
    }
    const double x = s.m[i];
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1; x1 = x; y2 = y1; y1 = y;
    s.m[i] = float(y);
  }
  return s;
}

// Each stage subtracts its length from t; a zero-length one is skipped, so nothing divides by
// zero. With (0.1, 0.2, 0.5, 0.6, 0.4), t = 0.2 is halfway down the decay and gives 0.8.
Curva adsr(double ataque, double caida, double sostener, double nivel, double soltar) {
  return [=](double t) {
    if (t < ataque) return t / ataque;
    t -= ataque;
    if (t < caida) return 1 - (1 - nivel) * t / caida;
    t -= caida;
    if (t < sostener) return nivel;
    t -= sostener;
    return t < soltar ? nivel * (1 - t / soltar) : 0.0;
  };
}

// With (0.01, 0.1), t = 0.21 gives 0.25; it never reaches zero by itself, so the buffer's length
// ends the sound.
Curva decae(double ataque, double mitad) {
  return [=](double t) { return t < ataque ? t / ataque : std::pow(0.5, (t - ataque) / mitad); };
}

Curva rampa(double desde, double hasta, double duracion) {
  // Testing the end first makes a zero duration return `hasta` without dividing.
  return [=](double t) { return t >= duracion ? hasta : desde + (hasta - desde) * t / duracion; };
}

}  // namespace tovik::gensound
