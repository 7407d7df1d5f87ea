#pragma once
// Music from note sequences of our own, played by FluidSynth through a General MIDI
// soundfont. Times are in beats; a loop folds its ringing tail back onto its start, so
// the end runs into the beginning without a gap or a click.
#include <array>
#include <string>
#include <vector>

#include "tools/gensound/senal.hpp"

namespace tovik::gensound {

struct Estereo {
  Senal izquierda, derecha;
  double segundos() const { return izquierda.segundos(); }
  // A mono effect laid on both sides.
  Estereo& suma(const Senal& s, double en, double ganancia);
};

struct Nota {
  double tiempo = 0;    // beats from the start
  double duracion = 1;  // beats
  int canal = 0;        // MIDI channel; 9 is the drum kit
  int tecla = 60;
  int fuerza = 90;
};

struct Partitura {
  double bpm = 120;
  double tiempos = 0;                 // length in beats: the loop point
  std::array<int, 16> programas{};    // General MIDI program per channel
  std::array<int, 16> volumenes{};    // channel volume (CC 7); 0 leaves the default
  std::array<int, 16> paneos{};       // pan (CC 10); 0 leaves the centre
  std::vector<Nota> notas;
  double cola = 1.0;  // seconds of ring kept after the last beat of a piece played once
  double segundos() const { return tiempos * 60.0 / bpm; }
  void nota(double tiempo, double duracion, int canal, int tecla, int fuerza) {
    notas.push_back({tiempo, duracion, canal, tecla, fuerza});
  }
};

// Renders the score; a loop comes out exactly `segundos()` long, else its tail is kept
// until it dies away.
Estereo interpreta(const Partitura& p, const std::string& soundfont, bool bucle);

// The pieces of the game, each its own style (key, tempo, instruments, grooves).
Partitura soundtrack();
Partitura tema(int escenario);  // 1 to 6
Partitura historia();
Partitura jingleArresto();
Partitura jinglePolicia();   // the police film
Partitura caminataPolicia();  // the police walking in on the level card

}  // namespace tovik::gensound
