#pragma once
// Loudness and files: every sound is brought to one loudness (the RMS of its loudest
// 400 ms) under a peak ceiling, then written through libsndfile in the format its name
// ends with: MP3 (LAME) for .mp3, Ogg Vorbis for .ogg.
#include <string>

#include "tools/gensound/musica.hpp"

namespace tovik::gensound {

struct Nivel {
  double rms = 0;   // of the loudest 400 ms window
  double pico = 0;  // largest sample magnitude
};
Nivel mide(const Estereo& s);

// Effects: RMS -18 dBFS, peaks under 0.25, so four at once stay under full scale.
// Music: RMS -20 dBFS, peaks under 0.5, for the two music channels crossing over.
inline constexpr double kRmsEfecto = 0.126, kPicoEfecto = 0.25;
inline constexpr double kRmsMusica = 0.1, kPicoMusica = 0.5;
void normaliza(Estereo& s, double rms, double pico);

// Writes the file; the message of the failure, or empty.
std::string escribe(const Estereo& s, const std::string& ruta, bool musica);
// The largest sample of a written file, decoded again (the encoder's ringing included).
double picoDelArchivo(const std::string& ruta);

}  // namespace tovik::gensound
