// The start of a round and its one-second clock, with the sparkle sweep it starts.
#include "play/model/partida.hpp"

namespace tovik::play {

// The result is 61, or 71 for `lata` 4, and `ex7` adds 7 to either, so `lata` 4 with `ex7` starts
// at 78.
int Partida::tiempoInicial(int lata, bool ex7) {
  const int base = lata == 4 ? 71 : 61;  // can number 3 gives ten seconds more
  return ex7 ? base + 7 : base;
}

bool Partida::empieza() {
  if (empezada_ || reglas().inicio != TipoInicio::Llamada) return false;
  espera_ = 0;
  esperaInicio();
  return true;
}

// Setting `empezada_` before the wait makes a second empieza() fail while the board is still to
// come. With `espera_` at 6000, counted from this call, the drop-in starts at 6000, its coins rest
// at 6600, play starts at 6700 and the first tick falls at 7700.
void Partida::esperaInicio() {
  empezada_ = true;
  auto& s = ronda_.programador();
  s.after(espera_, [this] {
    emite({.kind = Suceso::FondoAtenua});
    ronda_.relojPistas(6);
    ronda_.entraTablero();
    ronda_.programador().after(420, [this] { emite({.kind = Suceso::SonidoTablero}); });
    // the background's dim (100 ms wait, 600 ms fade) ends in the start of play
    ronda_.programador().after(700, [this] { arrancaRonda(); });
  });
  s.after(espera_ + 900, [this] { emite({.kind = Suceso::LataSube}); });
}

void Partida::arrancaRonda() {
  EstadoRonda& e = estado();
  e.PUEDEPISTA = true;
  e.segundosronda = reglas().segundos > 0 ? reglas().segundos : tiempoInicial(cfg_.lata, cfg_.ex7);
  emite({.kind = Suceso::Arranque, .a = e.segundosronda});
  if (reglas().reloj == TipoReloj::Quieto) emite({.kind = Suceso::RelojOculto});
  if (cfg_.lata == 4) emite({.kind = Suceso::MasDiez});
  ronda_.programador().after(1000, [this] { tickReloj(); });
}

void Partida::tickReloj() {
  // RELOJRONDA repeats until everything timed is cancelled.
  ronda_.programador().after(1000, [this] { tickReloj(); });
  EstadoRonda& e = estado();
  ronda_.capturaPoliciasAbajo();  // on every tick, whatever the flags
  if (reglas().reloj == TipoReloj::Quieto) return;  // no count, no time-up
  // A frozen second is spent before the count, so the shown time, the sweep and the time-up all
  // stand still on this tick.
  if (e.tiempoestafrizado > 0) {
    --e.tiempoestafrizado;
    return;
  }
  if (!e.especialactivo && !e.tablerodetenido && !e.AUTOMATICO && !e.taladroactivo) {
    --e.segundosronda;
    rojo_ = e.segundosronda <= 9 && reglas().avisoPrisa;
    if (e.segundosronda == 9 && !e.NADAMAS && reglas().avisoPrisa) emite({.kind = Suceso::Apurate});
  }
  if (e.segundosronda >= 0) {
    emite({.kind = Suceso::Reloj, .a = e.segundosronda, .b = rojo_ ? 1 : 0});
    const int s = e.segundosronda;
    if ((s == 50 || s == 35 || s == 18) && !e.tablerodetenido && !hayAgua()) brilloTablero();
  }
  const bool espera = reglas().esperaRacha && (e.HAYCOMBO || e.tablerodetenido);
  // The count can run below -1 while an open streak holds the end back, hence <= and not ==. Zero
  // is shown for at least one tick first, and `finronda` keeps later ticks from ending the round
  // twice.
  if (e.segundosronda <= -1 && !e.finronda && !e.AUTOMATICO && !e.especialactivo && !e.taladroactivo && !espera) {
    emite({.kind = Suceso::RelojOculto});
    e.finronda = true;
    if (ronda_.ajustes().fila.policia > 0 && e.totalpolicias > 0) {
      cuentaPolicias();
    } else {
      finalRonda();
    }
  }
}

// BRILLOTABLERO: seven batches of seven cells along the anti-diagonals, 100 ms apart.
void Partida::brilloTablero() {
  if (estado().finronda) return;
  for (int lote = 0; lote < 7; ++lote)
    ronda_.programador().after(100 * (lote + 1), [this, lote] { loteBrillo(lote); });
}

// Cells are ordered by c + r from 2 to 14, larger column first, so batch 0 is (1,1), (2,1), (1,2),
// (3,1), (2,2), (1,3), (4,1).
void Partida::loteBrillo(int lote) {
  std::vector<Celda> orden;
  for (int suma = 2; suma <= 14; ++suma)
    for (int c = 7; c >= 1; --c) {
      const int r = suma - c;
      if (r >= 1 && r <= 7) orden.push_back({c, r});
    }
  const EstadoRonda& e = estado();
  for (int i = lote * 7; i < lote * 7 + 7; ++i) {
    const Celda x = orden[std::size_t(i)];
    // A moving coin or a stopped board drops the rest of this batch but not the later ones, which
    // were scheduled apart.
    if (!ronda_.enReposo(x.c, x.r) || e.tablerodetenido || e.especialactivo || e.SHUFFLING) return;
    const Moneda& m = ronda_.tablero().at(x.c, x.r);
    if (m.tipo != kBloque && m.especial == 0) emite({.kind = Suceso::Destello, .c = x.c, .r = x.r});
  }
}

}  // namespace tovik::play
