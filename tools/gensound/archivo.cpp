/*
 * Measures a sound, scales it to a target loudness under a peak ceiling, and encodes it with
 * libsndfile. Loudness comes from one measurement that the normaliser repeats before each of its
 * passes. An empty right channel means mono throughout, and the left channel's length sets how
 * many frames are handled. Reading a written file back gives the peak after lossy encoding, which
 * can differ from the one measured before.
 */
#include "tools/gensound/archivo.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace tovik::gensound {
namespace {

bool estereo(const Estereo& s) { return !s.derecha.m.empty(); }
// In mono both sides read the left channel, so the mid signal equals it. In stereo the right
// channel must be at least as long as the left.
float muestra(const Estereo& s, std::size_t i, int lado) {
  return lado == 0 || !estereo(s) ? s.izquierda.m[i] : s.derecha.m[i];
}

}  // namespace

Nivel mide(const Estereo& s) {
  Nivel n;
  const std::size_t total = s.izquierda.m.size();
  // A sound shorter than 400 ms is measured as one window over its whole length; an empty one
  // returns zeros.
  const std::size_t ventana = std::min(total, Senal::muestras(0.4));
  if (ventana == 0) return n;
  std::vector<double> cuadrados(total + 1, 0.0);  // running sums of the mid signal's squares
  for (std::size_t i = 0; i < total; ++i) {
    const double l = muestra(s, i, 0), r = muestra(s, i, 1), medio = (l + r) / 2;
    n.pico = std::max({n.pico, std::abs(l), std::abs(r)});
    // Any window's energy is then one subtraction. Mid samples 0.1, 0.2, 0.2 give sums 0, 0.01,
    // 0.05, 0.09; the last two samples hold 0.08, a mean of 0.04 and an RMS of 0.2.
    cuadrados[i + 1] = cuadrados[i] + medio * medio;
  }
  for (std::size_t i = 0; i + ventana <= total; i += Senal::muestras(0.01))
    n.rms = std::max(n.rms, std::sqrt((cuadrados[i + ventana] - cuadrados[i]) / double(ventana)));
  return n;
}

namespace {

void limita(Estereo& s, double rms, double pico) {
  const Nivel n = mide(s);
  // Silence has no loudness to scale and would divide by zero below.
  if (n.rms <= 0) return;
  const double ganancia = rms / n.rms;
  // A soft knee above 70 % of the ceiling keeps the loudness while the peaks stay under it.
  const double rodilla = 0.7 * pico, resto = pico - rodilla;
  auto limita = [&](float& v) {
    const double x = v * ganancia, a = std::abs(x);
    // With a ceiling of 0.25 the knee is at 0.175: a scaled 0.1 passes unchanged, 0.25 becomes
    // about 0.232 and 0.4 about 0.2496. copysign restores the sign.
    v = float(a <= rodilla ? x : std::copysign(rodilla + resto * std::tanh((a - rodilla) / resto), x));
  };
  std::for_each(s.izquierda.m.begin(), s.izquierda.m.end(), limita);
  std::for_each(s.derecha.m.begin(), s.derecha.m.end(), limita);
}

}  // namespace

void normaliza(Estereo& s, double rms, double pico) {
  // The knee takes a little loudness from peaky sounds: a second pass makes it up.
  for (int pasada = 0; pasada < 2; ++pasada) limita(s, rms, pico);
}

std::string escribe(const Estereo& s, const std::string& ruta, bool musica) {
  // The length check keeps size() - 4 from wrapping around and rejects a bare extension. The match
  // is case-sensitive.
  const bool ogg = ruta.size() > 4 && ruta.compare(ruta.size() - 4, 4, ".ogg") == 0;
  const bool mp3 = ruta.size() > 4 && ruta.compare(ruta.size() - 4, 4, ".mp3") == 0;
  if (!ogg && !mp3) return "neither .mp3 nor .ogg";
  SF_INFO info{};
  info.samplerate = kTasa;
  info.channels = estereo(s) ? 2 : 1;
  info.format = ogg ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS) : (SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
  SNDFILE* f = sf_open(ruta.c_str(), SFM_WRITE, &info);
  if (!f) return sf_strerror(nullptr);
  if (mp3) {
    int modo = SF_BITRATE_MODE_CONSTANT;
    sf_command(f, SFC_SET_BITRATE_MODE, &modo, sizeof modo);
  }
  // 0 is the best quality, 1 the smallest file: music a little smaller; effects finer, since noisy bursts ring badly at low rates.
  double compresion = musica ? 0.65 : 0.1;
  sf_command(f, SFC_SET_COMPRESSION_LEVEL, &compresion, sizeof compresion);
  std::vector<float> intercalado;
  intercalado.reserve(s.izquierda.m.size() * std::size_t(info.channels));
  for (std::size_t i = 0; i < s.izquierda.m.size(); ++i) {
    intercalado.push_back(s.izquierda.m[i]);
    if (info.channels == 2) intercalado.push_back(s.derecha.m[i]);
  }
  const sf_count_t cuadros = sf_count_t(s.izquierda.m.size());
  // Counts frames, not samples: a stereo frame is two floats in the buffer.
  const bool ok = sf_writef_float(f, intercalado.data(), cuadros) == cuadros;
  // The message has to be read before sf_close, which ends the handle's life.
  std::string error = ok ? "" : sf_strerror(f);
  if (sf_close(f) != 0 && error.empty()) error = "could not close the file";
  return error;
}

// Returns 0 when the file cannot be opened, the same value as for silence.
double picoDelArchivo(const std::string& ruta) {
  SF_INFO info{};
  SNDFILE* f = sf_open(ruta.c_str(), SFM_READ, &info);
  if (!f) return 0;
  std::vector<float> bloque(4096 * std::size_t(info.channels));
  double pico = 0;
  for (sf_count_t n; (n = sf_readf_float(f, bloque.data(), 4096)) > 0;)
    for (sf_count_t i = 0; i < n * info.channels; ++i) pico = std::max(pico, double(std::abs(bloque[std::size_t(i)])));
  sf_close(f);
  return pico;
}

}  // namespace tovik::gensound
