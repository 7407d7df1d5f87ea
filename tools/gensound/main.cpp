// tovik-gensound: makes the game's effects and music into an assets folder.
//   tovik-gensound [--out DIR] [--soundfont SF2] [--only PREFIX]
// The same build writes the same files: every recipe is seeded and FluidSynth runs on one
// thread without a clock.
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <filesystem>
#include <string>

#include "tools/gensound/archivo.hpp"
#include "tools/gensound/catalogo.hpp"

int main(int argc, char** argv) {
  using namespace tovik::gensound;
  std::string salida = "assets", soundfont = "/usr/share/sounds/sf2/FluidR3_GM.sf2", solo;
  for (int i = 1; i < argc; i += 2) {
    const std::string a = i + 1 < argc ? argv[i] : "";  // every option takes a value
    if (a == "--out") salida = argv[i + 1];
    else if (a == "--soundfont") soundfont = argv[i + 1];
    else if (a == "--only") solo = argv[i + 1];
    else {
      std::fprintf(stderr, "usage: %s [--out DIR] [--soundfont SF2] [--only PREFIX]\n", argv[0]);
      return 2;
    }
  }
  int escritos = 0, fallos = 0;
  for (const Sonido& s : catalogo()) {
    if (!solo.empty() && s.nombre.rfind(solo, 0) != 0) continue;
    const std::filesystem::path destino = std::filesystem::path(salida) / s.nombre;
    std::filesystem::create_directories(destino.parent_path());
    try {
      Estereo e = s.hace(soundfont);
      const bool musica = s.clase == Clase::Musica;
      normaliza(e, musica ? kRmsMusica : kRmsEfecto, musica ? kPicoMusica : kPicoEfecto);
      const double techo = musica ? kPicoMusica : kPicoEfecto;
      // The encoder rings over sharp edges: what it wrote is measured, and turned down
      // until it too stays under the ceiling.
      for (int intento = 0;; ++intento) {
        const std::string error = escribe(e, destino.string(), musica);
        if (!error.empty()) throw std::runtime_error(error);
        const double pico = picoDelArchivo(destino.string());
        if (pico <= techo * 1.05 || intento == 4) break;
        e.izquierda.escala(techo / pico);
        e.derecha.escala(techo / pico);
      }
      const Nivel n = mide(e);
      std::printf("%-50s %6.2f s  rms %.3f  peak %.3f\n", s.nombre.c_str(), e.segundos(), n.rms, n.pico);
      ++escritos;
    } catch (const std::exception& ex) {
      std::fprintf(stderr, "%s: %s\n", s.nombre.c_str(), ex.what());
      ++fallos;
    }
  }
  std::printf("%d sounds written to %s, %d failed\n", escritos, salida.c_str(), fallos);
  return fallos == 0 ? 0 : 1;
}
