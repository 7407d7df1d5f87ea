#pragma once
// The effects' small synthesizer: mono float buffers at 44.1 kHz, oscillators with
// swept pitch, seeded noise, envelopes and RBJ biquad filters. No clock or global state,
// so the same recipe always gives the same samples.
#include <cstdint>
#include <functional>
#include <vector>

namespace tovik::gensound {

inline constexpr int kTasa = 44100;
using Curva = std::function<double(double)>;  // a value for each time in seconds

struct Senal {
  std::vector<float> m;
  Senal() = default;
  explicit Senal(double segundos) : m(muestras(segundos), 0.0f) {}
  static std::size_t muestras(double segundos) { return std::size_t(segundos * kTasa + 0.5); }
  double segundos() const { return double(m.size()) / kTasa; }
  // Adds `otra` times `ganancia` starting at `en` seconds, growing this one if needed.
  Senal& suma(const Senal& otra, double en = 0, double ganancia = 1);
  // Multiplies every sample by the curve at its time.
  Senal& envuelve(const Curva& curva);
  Senal& escala(double ganancia);
};

enum class Onda { Seno, Cuadrada, Sierra, Triangulo };

// A tone whose frequency follows the curve (a sweep when it changes).
Senal tono(double segundos, Onda onda, const Curva& frecuencia);
inline Senal tono(double segundos, Onda onda, double hz) {
  return tono(segundos, onda, [hz](double) { return hz; });
}
// White noise from a seeded generator.
Senal ruido(double segundos, std::uint32_t semilla);

enum class Filtro { PasaBajos, PasaAltos, PasaBanda };
// A biquad whose cutoff follows the curve, recomputed every 32 samples.
Senal& filtra(Senal& s, Filtro tipo, const Curva& corte, double q = 0.707);
inline Senal& filtra(Senal& s, Filtro tipo, double hz, double q = 0.707) {
  return filtra(s, tipo, [hz](double) { return hz; }, q);
}

// Envelopes, as curves of time.
Curva adsr(double ataque, double caida, double sostener, double nivel, double soltar);
Curva decae(double ataque, double mitad);  // quick rise, then halves every `mitad` seconds
Curva rampa(double desde, double hasta, double duracion);  // linear, held after

// A deterministic source of choices for the recipes.
class Azar {
 public:
  explicit Azar(std::uint32_t semilla) : s_(semilla ? semilla : 1) {}
  std::uint32_t siguiente();
  double entre(double a, double b) { return a + (b - a) * (siguiente() / 4294967296.0); }
  int entero(int a, int b) { return a + int(siguiente() % std::uint32_t(b - a + 1)); }

 private:
  std::uint32_t s_;
};

}  // namespace tovik::gensound
