/*
 * Shoots coins by colour when a gunslinger coin is cleared or swapped, and by random cell for the
 * icon's volley. A swap does not shoot directly: it sets the coin's colour or the three-colour
 * flag and then clears the coin, whose clearing fires the shot. The volley has two phases, marking
 * cells at 2100 ms and clearing them at 4300 ms, with the marks kept on the board's coins in
 * between.
 */
#include "play/model/poderes/pistolero.hpp"

#include "play/model/poderes/tablas.hpp"

namespace tovik::play::especiales {

void Pistolero::moneda(int tipo) {
  n_.emite({.kind = Efecto::CapaDisparos, .delay = 200});
  n_.sonido(5, "FX16 - Disparos 1.mp3");
  if (!tresColores_) {
    dispara(tipo);
    return;
  }
  // Lowered before any coin is cleared, so another gunslinger coin among the hits does not fire at
  // three colours as well.
  tresColores_ = false;
  // One colour comes from each separate pair, so the three never coincide: a draw might be 2, 3
  // and 6.
  const int colores[] = {n_.rng().range(1, 2), n_.rng().range(3, 4), n_.rng().range(5, 6)};
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 7; ++r) {
      const int t = n_.ronda().tablero().at(c, r).tipo;
      if (t == colores[0] || t == colores[1] || t == colores[2]) {
        n_.emite({.kind = Efecto::Disparo, .c = c, .r = r});
        n_.ronda().recogeMoneda(c, r);
      }
    }
}

void Pistolero::dispara(int tipo) {
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 7; ++r)
      if (n_.ronda().tablero().at(c, r).tipo == tipo) {
        n_.emite({.kind = Efecto::Disparo, .c = c, .r = r});
        n_.ronda().recogeMoneda(c, r);
      }
}

void Pistolero::cambio(Celda a, Celda b) {
  Tablero& t = n_.ronda().tablero();
  Moneda& x = t.at(a.c, a.r);
  Moneda& y = t.at(b.c, b.r);
  if (x.especial == 6 && y.especial == 6) {
    tresColores_ = true;
    n_.ronda().recogeMoneda(a.c, a.r);
    tresColores_ = false;  // in case the first could not be cleared
    n_.ronda().recogeMoneda(b.c, b.r);
    return;
  }
  // With the double case handled above, the caller must pass at least one gunslinger coin, since b
  // is taken as the gunslinger whenever a is not.
  const Celda pistola = x.especial == 6 ? a : b;
  const Celda otra = x.especial == 6 ? b : a;
  // The colour is copied before the clear because the shot goes by the coin's own colour: a
  // gunslinger of colour 2 swapped with a 5 fires at the 5s.
  t.at(pistola.c, pistola.r).tipo = t.at(otra.c, otra.r).tipo;
  n_.ronda().recogeMoneda(pistola.c, pistola.r);
}

void Pistolero::lanza(int nivel) {
  n_.ocultaBarras(7000);
  n_.emite({.kind = Efecto::RatonEntra, .a = kCaraPistolero, .x = 68, .y = 200, .ms = 270});
  n_.sonido(20, "FX15 - Entrada Raton.mp3");
  n_.destella();
  n_.reloj().after(1300, [this] {
    n_.emite({.kind = Efecto::RatonEntra, .a = kRatonPistolero, .x = 202, .y = 386, .ms = 370});
    n_.sonido(20, "FX15 - Entrada Raton.mp3");
    n_.sonido(21, "FX15 - Salida Rato\xCC\x81n.mp3");
    n_.emite({.kind = Efecto::RatonSale, .a = kCaraPistolero});
    n_.emite({.kind = Efecto::Escenario, .a = 20});
  });
  const int disparos = kPistolero[std::size_t(acota(nivel))] - 2;
  n_.reloj().after(2100, [this, disparos] { rafaga(disparos); });
  n_.reloj().after(4300, [this] { cae(); });
  n_.reloj().after(5000, [this] {
    n_.sonido(21, "FX15 - Salida Rato\xCC\x81n.mp3");
    n_.emite({.kind = Efecto::RatonSale, .a = kRatonPistolero, .ms = 370});
    // The run counts as finished only when the exit is over, at 5370 ms from launch.
    n_.reloj().after(370, [this] { n_.termina(8500); });
  });
}

void Pistolero::rafaga(int disparos) {
  n_.sonido(5, "FX16 - Disparos 1.mp3");
  for (int i = 0; i < disparos; ++i) {
    // Draws are independent, so two shots may land on one cell. The mark is a plain flag, and that
    // cell is still collected once.
    const int c = n_.rng().range(1, 7), r = n_.rng().range(1, 7);
    n_.ronda().tablero().at(c, r).tiroteada = true;
    n_.emite({.kind = Efecto::Disparo, .c = c, .r = r});
  }
}

void Pistolero::cae() {
  n_.emite({.kind = Efecto::CapaDisparos});
  // Every mark goes now, cleared or not, so a later volley hits only its own cells.
  std::vector<Celda> marcadas;
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 7; ++r) {
      Moneda& m = n_.ronda().tablero().at(c, r);
      if (m.tiroteada) marcadas.push_back({c, r});
      m.tiroteada = false;
    }
  // Clearing waits for a second pass, so the whole board is read and unmarked before any clear can
  // change it.
  for (Celda x : marcadas) n_.ronda().recogeMoneda(x.c, x.r);
  n_.emite({.kind = Efecto::Escenario, .a = 50});
}

}  // namespace tovik::play::especiales
