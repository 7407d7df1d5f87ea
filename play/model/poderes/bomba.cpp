/*
 * Clears the cells around a bomb coin at once, or plays the big bomb's timed sequence and clears a
 * square at its end. The whole sequence is booked up front, but the position is read when a step
 * runs, so a drag in between moves both the later sparks and the cleared cells. The blast ends the
 * run that the caller counted as started.
 */
#include "play/model/poderes/bomba.hpp"

#include "play/model/poderes/tablas.hpp"

namespace tovik::play::especiales {

void Bomba::moneda(int c, int r) {
  n_.sonido(9, "FX18 - Explosion.mp3", 14);
  n_.emite({.kind = Efecto::Explosion, .c = c, .r = r, .ms = 1380});
  static constexpr Celda lados[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  static constexpr Celda ocho[] = {{1, 0}, {1, -1}, {1, 1}, {-1, 0}, {-1, -1}, {-1, 1}, {0, 1}, {0, -1}};
  auto limpia = [&](Celda d) {
    const int cc = c + d.c, rr = r + d.r;
    // Neighbours off the board or with a nonzero ready are passed over, so a bomb coin in a corner
    // reaches at most two cells through the side list.
    if (Tablero::dentro(cc, rr) && n_.ronda().tablero().at(cc, rr).ready == 0) n_.ronda().recogeMoneda(cc, rr);
  };
  if (n_.unlock(2) <= 1) {
    for (Celda d : lados) limpia(d);
  } else {
    for (Celda d : ocho) limpia(d);
  }
}

void Bomba::lanza(int nivel) {
  enJuego_ = true;
  x_ = 160;
  y_ = 215;
  n_.ocultaBarras(3850);
  n_.emite({.kind = Efecto::RatonEntra, .a = kRatonBomba, .x = 70, .y = 300, .delay = 10, .ms = 200});
  n_.destella();
  n_.sonido(17, "FX15 - Entrada Raton.mp3");
  n_.emite({.kind = Efecto::BombaGrande, .x = x_, .y = y_, .delay = 10, .ms = 200});
  for (int i = 1; i <= 10; ++i)
    n_.reloj().after(200 * i, [this] {
      n_.sonido(19, "FX17 - Mecha Bomba.mp3");
      n_.emite({.kind = Efecto::Chispas, .x = x_ + 20, .y = y_ - 70, .ms = 870});
    });
  n_.reloj().after(1200, [this] {
    n_.sonido(18, "FX15 - Salida Rato\xCC\x81n.mp3");
    n_.emite({.kind = Efecto::RatonSale, .a = kRatonBomba, .ms = 200});
  });
  n_.reloj().after(3200, [this] {
    n_.sonido(9, "FX La real bomba.mp3");
    n_.emite({.kind = Efecto::BombaEstalla, .x = 160, .y = 280, .ms = 1500});
  });
  // The level is fixed at launch, while the last drag before 3500 ms decides where the square
  // lies.
  n_.reloj().after(3500, [this, nivel] { estalla(nivel); });
}

void Bomba::arrastra(int x, int y) {
  // Touches before the launch or after the blast must not move the stored position or redraw the
  // bomb.
  if (!enJuego_) return;
  x_ = x;
  y_ = y;
  n_.emite({.kind = Efecto::BombaGrande, .x = x, .y = y});
}

void Bomba::estalla(int nivel) {
  enJuego_ = false;
  for (Celda x : celdasBomba(nivel, x_, y_)) n_.ronda().recogeMoneda(x.c, x.r);
  n_.termina(8600);
}

}  // namespace tovik::play::especiales
