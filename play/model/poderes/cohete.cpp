/*
 * Clears a column for a rocket coin, or sets up rockets that the player can drag for five seconds
 * before they fly along their rows. Both paths share the list of heights, which is also the record
 * of which rockets stand.
 */
#include "play/model/poderes/cohete.hpp"

#include "play/model/poderes/tablas.hpp"

namespace tovik::play::especiales {

void Cohetes::moneda(int c) {
  n_.sonido(15, "FX20 - Misiles.mp3");
  n_.emite({.kind = Efecto::Misil, .c = c, .x = centroX(c), .y = centroY(7) + 20, .ms = 270});
  n_.reloj().after(270, [this] {
    alturas_.clear();
    n_.emite({.kind = Efecto::CapaCohetes});
  });
  for (int r = 7; r >= 1; --r) n_.ronda().recogeMoneda(c, r);
}

void Cohetes::lanza(int nivel) {
  n_.ocultaBarras(5000);
  cuenta_ = 3;
  n_.emite({.kind = Efecto::CuentaCohete, .a = cuenta_});
  n_.emite({.kind = Efecto::RatonEntra, .a = kRatonMisil, .x = 80, .y = 380, .ms = 370});
  n_.destella();
  n_.sonido(24, "FX15 - Entrada Raton.mp3");
  alturas_.clear();
  // Rocket i starts level with row i and is stored at index i - 1.
  for (int i = 1; i <= kCohetes[std::size_t(acota(nivel))]; ++i) {
    alturas_.push_back(centroY(i));
    n_.emite({.kind = Efecto::CohetePuesto, .a = i, .x = centroX(7) + 20, .y = centroY(i)});
  }
  // The count starts at 3, so the display shows 2, 1 and 0 at 1200, 2400 and 3600 ms.
  for (int k = 1; k <= 3; ++k)
    n_.reloj().after(1200 * k, [this] { n_.emite({.kind = Efecto::CuentaCohete, .a = --cuenta_}); });
  n_.reloj().after(4800, [this] {
    n_.emite({.kind = Efecto::RatonSale, .a = kRatonMisil, .ms = 370});
    n_.reloj().after(370, [this] { n_.sonido(25, "FX15 - Salida Rato\xCC\x81n.mp3"); });
  });
  n_.reloj().after(5000, [this] { vuelan(); });
}

void Cohetes::arrastra(int i, int y) {
  // Once the list is emptied its size is 0, so this also refuses drags after the flight.
  if (i < 1 || i > int(alturas_.size())) return;
  alturas_[std::size_t(i - 1)] = y;
  n_.emite({.kind = Efecto::CohetePuesto, .a = i, .x = centroX(7) + 20, .y = y});
}

void Cohetes::vuelan() {
  n_.sonido(23, "FX20 - Misiles.mp3");
  n_.emite({.kind = Efecto::CohetesVuelan, .ms = 370});
  n_.termina(8500);
  n_.reloj().after(370, [this] {
    // The heights are taken out before the first coin is cleared, so the loop walks its own list
    // whatever those clears set off.
    const std::vector<int> alturas = std::move(alturas_);
    alturas_.clear();
    // A height that maps to no row clears nothing.
    for (int y : alturas)
      if (const auto fila = filaCohete(y))
        for (int c = 7; c >= 1; --c) n_.ronda().recogeMoneda(c, *fila);
    n_.emite({.kind = Efecto::CapaCohetes});
  });
}

}  // namespace tovik::play::especiales
