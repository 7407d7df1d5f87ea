#pragma once
// Every picture the generator writes: its path under assets/, the size the game draws
// it at, the scale of the written file and how to paint it.
#include <functional>
#include <string>
#include <vector>

#include "tools/genart/lienzo.hpp"

namespace tovik::genart {

struct Pieza {
  std::string nombre;  // path under assets/
  double ancho, alto;  // design size
  double escala;       // written pixels per design unit
  std::function<void(Lienzo&)> pinta;
};

using Cuadro = std::function<void(Lienzo&, int)>;  // paints frame f (1-based) on a frame-sized canvas

// A strip of `frames` frames of (fw, fh) design units, each frame a whole number of pixels.
Pieza hoja(std::string nombre, int frames, double fw, double fh, double escala, Cuadro pinta);

// In the order they matter: see-through frames first, then the board, the widgets,
// and the scene backdrops last.
std::vector<Pieza> marcos();
std::vector<Pieza> monedas();
std::vector<Pieza> interfaz();
std::vector<Pieza> tienda();
std::vector<Pieza> juego();  // the play scene's power-ups and effects
std::vector<Pieza> fondos();

}  // namespace tovik::genart
