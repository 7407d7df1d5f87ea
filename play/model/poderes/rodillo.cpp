/*
 * Paints coins in two steps: pinta() marks random cells at once, and fija() later gives the marked
 * coins their colour and has the board checked. A cleared coin enters through moneda(), while the
 * icon goes through lanza(), tocaPaleta() and pintaRolo(). Each run takes a new number from
 * ultima_ and writes it into duena_, which lets a coin run and an icon run overlap.
 */
#include "play/model/poderes/rodillo.hpp"

#include "play/model/poderes/tablas.hpp"

namespace tovik::play::especiales {

// A coin already in the wanted colour is refused and does not count as painted. fija() passes 0,
// so there the colour test only bars tipo 0.
bool Rodillo::pintable(const Moneda& m, int color) {
  return m.tipo != color && m.especial == 0 && m.tipo != kBloque && !m.esPolicia() && m.tipo != kPolicia;
}

void Rodillo::pinta(std::uint32_t corrida, int color, int cuantas, bool salpica) {
  intentos_ = pintadas_ = 0;
  Tablero& t = n_.ronda().tablero();
  // Cells are drawn at random and may repeat, so the cap of 49 attempts ends the loop even when
  // hardly any coin can be painted.
  while (intentos_ < 49 && pintadas_ < cuantas) {
    ++intentos_;
    const int c = n_.rng().range(1, 7), r = n_.rng().range(1, 7);
    if (salpica) n_.emite({.kind = Efecto::Salpicadura, .c = c, .r = r, .a = color, .delay = 500, .ms = 370});
    Moneda& m = t.at(c, r);
    if (!pintable(m, color)) continue;
    m.recienpintada = true;
    // The index c * 8 + r is unique on the board: cell (3, 5) uses slot 29 and (7, 7) uses 63, the
    // last.
    duena_[std::size_t(c * 8 + r)] = corrida;
    ++pintadas_;
    n_.emite({.kind = Efecto::Pintada, .c = c, .r = r, .a = color});
  }
}

void Rodillo::fija(std::uint32_t corrida, int color) {
  Tablero& t = n_.ronda().tablero();
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 7; ++r) {
      std::uint32_t& duena = duena_[std::size_t(c * 8 + r)];
      Moneda& m = t.at(c, r);
      // Only this run's cells: a later run over the same cell owns it now.
      if (duena != corrida) continue;
      // Run numbers start at 1, so 0 means that no run owns the cell.
      duena = 0;
      m.recienpintada = false;
      // The mark belongs to the cell; a stone, police or power-up coin there now, or a
      // cell waiting for its refill, keeps what it is.
      if (m.efecto || !pintable(m, 0)) continue;
      m.tipo = color;
      m.look = lookPlano(m);
      n_.emite({.kind = Efecto::PinturaFija, .c = c, .r = r, .a = color});
    }
  n_.ronda().revisaTablero();
}

void Rodillo::moneda(int tipo) {
  if (roleo_) return;
  roleo_ = true;
  const std::uint32_t corrida = ++ultima_;
  pinta(corrida, tipo, 7, true);
  n_.emite({.kind = Efecto::CapaPintura, .delay = 1200});
  n_.reloj().after(1000, [this, corrida, tipo] {
    roleo_ = false;
    fija(corrida, tipo);
  });
}

void Rodillo::lanza(int nivel) {
  // Kept until a colour is picked, when pintaRolo() turns it into a number of coins.
  nivel_ = nivel;
  paleta_ = true;
  n_.ocultaBarras(0);
  n_.emite({.kind = Efecto::Paleta, .a = 1, .x = 160, .y = 430});
}

void Rodillo::tocaPaleta(int x) {
  if (!paleta_) return;
  n_.destella();
  n_.ocultaBarras(4000);
  const auto color = colorPaleta(x);
  // A touch between two bands leaves the palette open for another try.
  if (!color) return;
  paleta_ = false;
  n_.emite({.kind = Efecto::Paleta, .a = 0});
  pintaRolo(*color);
}

void Rodillo::pintaRolo(int color) {
  n_.sonido(20, "FX24 - Rolo Pintura.mp3");
  n_.sonido(21, "FX23 - Salpicadura Pintura.mp3");
  n_.emite({.kind = Efecto::Rodillo, .a = color});
  n_.reloj().after(2170, [this] { n_.sonido(22, "FX23 - Salpicadura Pintura.mp3"); });
  const std::uint32_t corrida = ++ultima_;
  const int cuantas = kRodillo[std::size_t(acota(nivel_))];
  n_.reloj().after(2200, [this, corrida, color, cuantas] { pinta(corrida, color, cuantas, false); });
  // Must come after the painting at 2200 ms; the marks stay visible for 700 ms before the colours
  // change.
  n_.reloj().after(2900, [this, corrida, color] {
    fija(corrida, color);
    n_.termina(8500);
    n_.emite({.kind = Efecto::CapaPintura});
  });
}

}  // namespace tovik::play::especiales
