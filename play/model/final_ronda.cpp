// FINAL: five calls 700 ms apart, then the closing step that cancels everything timed,
// runs the pass test and hands over.
#include "play/model/partida.hpp"

namespace tovik::play {

// Requeues itself, counting in vecesfinal_: from 0, four calls each queue the next, and the fifth,
// at 2800 ms, queues cierre for 3600 ms.
void Partida::finalRonda() {
  emite({.kind = Suceso::Final, .a = vecesfinal_});
  // Tested before the increment, so only the first call queues this; its 1500 ms end before cierre
  // cancels the timers.
  if (vinoDePolicia_ && vecesfinal_ == 0)
    ronda_.programador().after(1500, [this] { emite({.kind = Suceso::PoliciaFuera}); });
  if (vecesfinal_ < 4) {
    ++vecesfinal_;
    ronda_.programador().after(700, [this] { finalRonda(); });
    return;
  }
  emite({.kind = Suceso::FinalQuinta});
  ronda_.programador().after(800, [this] { cierre(); });
}

void Partida::cierre() {
  // Drops whatever is still queued, so no timed step changes the round after the decision.
  ronda_.programador().cancelAll();
  EstadoRonda& e = estado();
  const FilaNivel& f = ronda_.ajustes().fila;
  // The old flag goes in and is overwritten: modes 1 and 2 ignore it, others get it back.
  e.pasonivel = pruebaPase({.modo = f.modo,
                            .target = f.target,
                            .dineroronda = e.dineroronda,
                            .monedasronda = e.monedasronda,
                            .lata = cfg_.lata,
                            .totalR = cfg_.totalR,
                            .totalM = cfg_.totalM,
                            .lujosB = cfg_.lujosB,
                            .lujosM = cfg_.lujosM,
                            .pasonivel = e.pasonivel});
  emite({.kind = Suceso::Decision, .a = e.pasonivel ? 1 : 0});
}

}  // namespace tovik::play
