#pragma once
// The hand-over at time-up: the play scene calls the tally (`efectoscierre` of `001`)
// with the round's result and puts the group it returns on top of its own. The tally
// registers itself here from its own file, so the play scene names no tally module.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/display_object.hpp"
#include "shell/app_context.hpp"

namespace tovik::play {

struct ResultadoRonda {
  std::int64_t dineroronda = 0;   // after any police penalty
  std::int64_t monedasronda = 0;
  int losmultiples = 0;
  int RACHAMASLARGA = 0;
  std::string textoObjetivo;      // as the top bar shows it
  int modo = 1;
  std::int64_t target = 0;
  bool pasonivel = false;
};

// Builds the tally inside the play scene and returns its root group (`grupo4`).
using Efectoscierre =
    std::function<std::shared_ptr<engine::Group>(shell::AppContext&, const ResultadoRonda&)>;

// A stand-in registers with `minimo` true; the real tally replaces it, never the reverse.
void registraCierre(Efectoscierre cierre, bool minimo = false);
// The tally registered, or an empty function when none is.
const Efectoscierre& efectoscierre();

// What ends a tally still held when its play scene goes (a round given up over it).
using Descarte = std::function<void(shell::AppContext&)>;
void registraDescarte(Descarte descarte);
void descartaCierre(shell::AppContext& context);

}  // namespace tovik::play
