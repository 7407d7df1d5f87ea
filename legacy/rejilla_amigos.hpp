#pragma once
// The friend grid the older invitation popups share: entry i in the column at x 76 (i
// odd) or 236 (i even), row ceil(i / 2), rows 44 apart; each tile a toggle picture
// "btnpapitas.png" at alpha 0.5 with an arrow shown while picked, a framed picture from
// the picture cache and the first name twice (a faint copy one unit lower as its shadow).
#include <functional>
#include <memory>
#include <string>

#include "engine/app/app.hpp"
#include "engine/display/display.hpp"

namespace tovik::legacy {

struct Ficha {
  engine::Handle<engine::Group> grupo;   // the tile, centred on its place
  engine::Handle<engine::Image> fondo;   // the toggle picture
  engine::Handle<engine::Image> flecha;  // shown while picked
  engine::Handle<engine::Group> foto;    // the picture's slot, under the frame
  bool elegida = false;
};

struct OpcionesFicha {
  int lugar = 1;        // i, from 1
  double arriba = 124;  // y of row 0
  std::string nombre;
  double alfaFoto = 0.65;
  std::string fuente = "Aller";
};

// The tile of entry `lugar`, inside `padre`.
Ficha nuevaFicha(engine::Display& d, engine::Group& padre, const OpcionesFicha& o);
// Puts a picture (of the documents folder or a resource) in the tile's slot, under its frame.
void ponerFoto(engine::Display& d, Ficha& f, const std::string& archivo, engine::ImageFolder carpeta, double alfa);
// Picks or unpicks: alpha 1 and the arrow while picked, else 0.5. Grows to 1.05 for 180 ms.
void alternar(engine::App& app, Ficha& f);

}  // namespace tovik::legacy
