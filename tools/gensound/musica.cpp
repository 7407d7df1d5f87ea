/*
 * Plays a score through FluidSynth into two equal-length sample buffers. Notes become on and off
 * events sorted by sample, and the synthesizer renders just up to each event before receiving it,
 * so timing is exact to the sample. The render runs past the end of the score; that surplus is
 * then folded onto the start for a loop, or trimmed and faded for a piece played once. Failures to
 * start, load the soundfont or render are thrown as runtime errors.
 */
#include "tools/gensound/musica.hpp"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace tovik::gensound {

Estereo& Estereo::suma(const Senal& s, double en, double ganancia) {
  izquierda.suma(s, en, ganancia);
  derecha.suma(s, en, ganancia);
  return *this;
}

namespace {

struct Evento {
  std::size_t muestra;
  bool enciende;
  // Points into the score's own note list, which must stay unchanged while the events are in use.
  const Nota* nota;
};

struct Sintetizador {
  fluid_settings_t* ajustes = new_fluid_settings();
  fluid_synth_t* synth = nullptr;
  Sintetizador() {
    fluid_settings_setnum(ajustes, "synth.sample-rate", kTasa);
    fluid_settings_setint(ajustes, "synth.polyphony", 256);
    fluid_settings_setint(ajustes, "synth.cpu-cores", 1);  // one thread: the same samples every run
    fluid_settings_setnum(ajustes, "synth.gain", 0.4);
    synth = new_fluid_synth(ajustes);
  }
  ~Sintetizador() {
    // The synth goes before the settings it was built from; it is null when creation failed, which
    // interpreta checks for.
    if (synth) delete_fluid_synth(synth);
    delete_fluid_settings(ajustes);
  }
};

// Each call advances the synth's own time, so successive ranges must follow on without gaps or
// overlaps. The buffers must already reach `hasta`.
void escribe(fluid_synth_t* synth, Estereo& salida, std::size_t desde, std::size_t hasta) {
  while (desde < hasta) {
    const int n = int(std::min<std::size_t>(hasta - desde, 4096));
    if (fluid_synth_write_float(synth, n, salida.izquierda.m.data() + desde, 0, 1, salida.derecha.m.data() + desde, 0,
                                1) != FLUID_OK)
      throw std::runtime_error("fluidsynth could not render");
    desde += std::size_t(n);
  }
}

}  // namespace

Estereo interpreta(const Partitura& p, const std::string& soundfont, bool bucle) {
  Sintetizador s;
  if (!s.synth) throw std::runtime_error("fluidsynth did not start");
  if (fluid_synth_sfload(s.synth, soundfont.c_str(), 1) == FLUID_FAILED)
    throw std::runtime_error("cannot load the soundfont " + soundfont);
  for (int c = 0; c < 16; ++c) {
    // Channel 9 keeps its drum kit, so a program set for it in the score has no effect.
    if (c != 9) fluid_synth_program_change(s.synth, c, p.programas[std::size_t(c)]);
    if (p.volumenes[std::size_t(c)]) fluid_synth_cc(s.synth, c, 7, p.volumenes[std::size_t(c)]);
    if (p.paneos[std::size_t(c)]) fluid_synth_cc(s.synth, c, 10, p.paneos[std::size_t(c)]);
  }
  // At 120 bpm a beat is 0.5 s, or 22050 samples.
  const double muestrasPorTiempo = 60.0 / p.bpm * kTasa;
  const std::size_t largo = Senal::muestras(p.segundos());
  // Room for notes still ringing after the last beat; it also caps how much of `p.cola` can be
  // kept.
  const std::size_t cola = Senal::muestras(5.0);
  std::vector<Evento> eventos;
  for (const Nota& n : p.notas) {
    const auto a = std::size_t(std::llround(n.tiempo * muestrasPorTiempo));
    const auto b = std::size_t(std::llround((n.tiempo + n.duracion) * muestrasPorTiempo));
    eventos.push_back({a, true, &n});
    // At least one sample after its on: offs sort first at equal samples, so a zero-length note
    // would otherwise be released before it started and keep sounding.
    eventos.push_back({std::max(a + 1, b), false, &n});
  }
  // Offs before ons at the same sample, so a repeated key sounds again.
  std::stable_sort(eventos.begin(), eventos.end(), [](const Evento& x, const Evento& y) {
    return x.muestra != y.muestra ? x.muestra < y.muestra : (!x.enciende && y.enciende);
  });
  Estereo salida;
  salida.izquierda.m.assign(largo + cola, 0.0f);
  salida.derecha.m.assign(largo + cola, 0.0f);
  std::size_t hecho = 0;
  for (const Evento& e : eventos) {
    const std::size_t en = std::min(e.muestra, largo + cola);
    escribe(s.synth, salida, hecho, en);
    hecho = en;
    if (e.enciende)
      fluid_synth_noteon(s.synth, e.nota->canal, e.nota->tecla, e.nota->fuerza);
    else
      fluid_synth_noteoff(s.synth, e.nota->canal, e.nota->tecla);
  }
  escribe(s.synth, salida, hecho, largo + cola);
  if (bucle) {
    // What rings past the loop point sounds over the next start.
    for (std::size_t i = 0; i < cola; ++i) {
      salida.izquierda.m[i] += salida.izquierda.m[largo + i];
      salida.derecha.m[i] += salida.derecha.m[largo + i];
    }
    salida.izquierda.m.resize(largo);
    salida.derecha.m.resize(largo);
    return salida;
  }
  // A piece played once keeps its tail for `cola` seconds (less when it falls silent
  // sooner), fading out over the last 300 ms.
  std::size_t fin = std::min(salida.izquierda.m.size(), largo + Senal::muestras(p.cola));
  // Both sides must be quiet for a sample to go, and the cut never reaches into the score's own
  // length.
  while (fin > largo && std::abs(salida.izquierda.m[fin - 1]) < 1e-4f && std::abs(salida.derecha.m[fin - 1]) < 1e-4f)
    --fin;
  salida.izquierda.m.resize(fin);
  salida.derecha.m.resize(fin);
  const std::size_t fundido = std::min<std::size_t>(fin, Senal::muestras(0.3));
  for (std::size_t i = 0; i < fundido; ++i) {
    // Counts back from the end: the last sample gets 0 and earlier ones rise towards full level.
    const float g = float(i) / float(fundido);
    salida.izquierda.m[fin - 1 - i] *= g;
    salida.derecha.m[fin - 1 - i] *= g;
  }
  return salida;
}

}  // namespace tovik::gensound
