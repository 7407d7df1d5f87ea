/*
 * Plays moves by itself through a chain of ticks on the round's scheduler, each booking the next
 * 700 ms later. A tick spends a move on a swap or a shuffle, or counts a wait when the board is
 * not ready or no hinted cell is idle. When the chain ends, the mouse leaves and the two callbacks
 * run. The booked steps hold a pointer to this object, so it must outlive them.
 */
#include "play/model/poderes/automatico.hpp"

namespace tovik::play::especiales {

bool Automatico::arranca(int jugadas) {
  if (corriendo_) return false;
  corriendo_ = true;
  jugadas_ = jugadas;
  esperas_ = ticks_ = hechas_ = 0;
  n_.estado().AUTOMATICO = true;
  n_.empieza();
  n_.destella();
  n_.sonido(20, "FX15 - Entrada Raton.mp3");
  n_.ocultaBarras(70);
  n_.emite({.kind = Efecto::RatonEntra, .a = kRatonAutomatico, .x = 90, .y = 400, .delay = 100, .ms = 600});
  n_.reloj().after(700, [this] { n_.sonido(2, "FX22 - Rato\xCC\x81n Computadora.mp3"); });
  n_.reloj().after(700, [this] { tick(); });
  return true;
}

// A cell the mouse may move: settled, not in a swap, not refilling and not a stone.
bool Automatico::quieta(Celda x) const {
  if (!Tablero::dentro(x.c, x.r)) return false;
  Ronda& r = n_.ronda();
  const Moneda& m = r.tablero().at(x.c, x.r);
  return m.ready == 0 && !m.efecto && m.cambio == 0 && m.estatus == 0 && m.tipo != kBloque &&
         !r.estado().columnaocupada[std::size_t(x.c)];
}

void Automatico::tick() {
  if (!corriendo_) return;
  if (++ticks_ % 6 == 0) n_.sonido(25, "FX22 - Rato\xCC\x81n Computadora.mp3");
  Ronda& r = n_.ronda();
  if (r.estado().ready == 49) {
    n_.emite({.kind = Efecto::RatonAuto});
    const std::vector<Pista> todas = r.buscaPistas();
    if (todas.empty()) {
      r.shuffle();
      --jugadas_;
      ++hechas_;
    } else {
      // Only moves whose two cells stand idle: a busy cell waits for a later tick.
      static constexpr Celda paso[] = {{0, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, 0}};
      std::vector<Pista> libres;
      for (const Pista& p : todas) {
        const Celda a{p.c, p.r};
        // The code indexes the step table: code 2 at column 3, row 4 gives column 4, row 4. Code 5
        // has a zero step, so only the cell itself is tested.
        const Celda b{p.c + paso[p.codigo].c, p.r + paso[p.codigo].r};
        if (quieta(a) && (p.codigo == 5 || quieta(b))) libres.push_back(p);
      }
      if (libres.empty()) {
        ++esperas_;
      } else {
        const Pista& p = libres[r.rng().below(std::uint32_t(libres.size()))];
        if (p.codigo != 5) r.cambiaMonedas({p.c, p.r}, {p.c + paso[p.codigo].c, p.r + paso[p.codigo].r});
        --jugadas_;
        ++hechas_;
      }
    }
  } else {
    ++esperas_;
  }
  // Waits add up over the whole run, because a played move does not reset them. Fifteen end it
  // even with moves left.
  if (esperas_ >= 15 || jugadas_ <= 0) {
    para();
    return;
  }
  n_.reloj().after(700, [this] { tick(); });
}

void Automatico::para() {
  corriendo_ = false;
  n_.estado().AUTOMATICO = false;
  n_.termina(8500);
  n_.ocultaBarras(80);
  n_.sonido(21, "FX15 - Salida Rato\xCC\x81n.mp3");
  n_.emite({.kind = Efecto::RatonSale, .a = kRatonAutomatico, .x = -190, .delay = 100, .ms = 600});
  // The exit takes 100 ms of delay plus 600 ms of movement, so this runs as the mouse is gone.
  n_.reloj().after(700, [this] { alSalir_(); });
  n_.reloj().after(900, [this] { pistas_(); });
}

}  // namespace tovik::play::especiales
