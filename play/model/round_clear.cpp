// Clearing one coin, and the collapse and refill of its column.
#include "play/model/round.hpp"
#include "play/model/scoring.hpp"

namespace tovik::play {

// `efecto` marks a coin as taken at once, so one shared by two lines pays once, while the column
// locks only after 25 ms, so the other coins of the same scan still get through. The cell keeps
// its coin's values until the collapse at 100 ms.
void Ronda::recogeMoneda(int c, int r, int cambio) {
  if (e_.agr <= 1) e_.agr += 0.01;
  if (!Tablero::dentro(c, r)) return;
  Moneda& m = tab_.at(c, r);
  if (m.look == Look::Cambiante) ++e_.TOTALMULTICOLOR;
  // A coin in a swap belongs to that swap until it ends: no other clear may take it.
  if (m.efecto || e_.columnaocupada[std::size_t(c)] || (m.cambio != 0 && m.cambio != cambio)) return;
  m.efecto = true;
  if (m.especial == 0) m.look = lookPlano(m);
  ++e_.monedasronda;
  if (m.esPolicia()) {
    --e_.totalpolicias;
    emit({.kind = EventKind::PoliceCaught, .a = e_.totalpolicias});
  }
  const ReglasRonda& reglas = aj_.reglas;
  const int valor = valorMoneda(reglas, m.tipo, aj_.unlock[1]);
  e_.dineroronda += valor;
  // The sum must be passed, not just reached, and the new count affects later draws only; coins on
  // the board keep their colour.
  if (reglas.masColores && e_.dineroronda > reglas.masColores->sobre) colores_ = reglas.masColores->colores;
  emit({.kind = EventKind::CoinCleared, .c = c, .r = r, .c2 = m.especial, .a = m.tipo, .b = valor});
  combosFunction(1);
  if (g_.creceBarra && reglas.poderes) g_.creceBarra(*this);
  contadores();
  e_.PUEDEPISTA = false;
  m.ready = 1;
  // Three coins cleared together bring this from 49 to 52, and it is back at 49 after 100 ms.
  ++e_.ready;
  if (m.especial >= 1 && m.especial <= 7 && aj_.unlock[std::size_t(m.especial)] > 0 && g_.efectoEspecial &&
      reglas.poderes)
    g_.efectoEspecial(*this, m, c, r);
  m.reposo = kNunca;  // parked above the board
  sched_.after(25, [this, c, r] {
    tab_.at(c, r).estatus = 1;
    if (!e_.columnaocupada[std::size_t(c)]) {
      e_.columnaocupada[std::size_t(c)] = 1;
      emit({.kind = EventKind::ColumnLocked, .c = c});
    }
  });
  sched_.after(100, [this, c] {
    --e_.ready;
    bajaColumna(c);
  });
}

bool Ronda::columnaEnCambio(int c) const {
  for (int r = 1; r <= 7; ++r)
    if (tab_.at(c, r).cambio) return true;
  return false;
}

// Called once for each cleared coin, and by sueltaCambio for a collapse that had to wait. The
// first run refills everything from the lowest cleared row up; later ones find those cells
// `procesada` and add no batch.
void Ronda::bajaColumna(int c) {
  e_.columnaocupada[std::size_t(c)] = 1;
  // A collapse would carry a swap's coins away mid-swap; it waits for the swap to end.
  if (columnaEnCambio(c)) {
    colapsoPendiente_[std::size_t(c)] = true;
    return;
  }
  for (int r = 7; r >= 1; --r)
    if (tab_.at(c, r).efecto) {
      rellenaColumna(c, r);
      return;
    }
  // With nothing to fill and no batch falling, no landing will come to unlock the column, so it is
  // done here.
  if (!lotes_[std::size_t(c)]) {
    e_.columnaocupada[std::size_t(c)] = 0;
    emit({.kind = EventKind::ColumnUnlocked, .c = c});
  }
}

// Going from `r0` up, each cell takes the nearest coin at or above it that is neither cleared nor
// already moved, or a new coin when there is none. With rows 4 and 5 cleared, 3 goes to 5, 2 to 4,
// 1 to 3, and rows 2 and 1 get new coins.
void Ronda::rellenaColumna(int c, int r0) {
  tab_.at(c, r0).seleccionada = tab_.at(c, r0).preseleccionada = false;
  std::vector<int> llenas;
  for (int t = r0; t >= 1; --t) {
    Moneda& dst = tab_.at(c, t);
    if (dst.procesada) continue;
    int s = t;
    while (s >= 1 && (tab_.at(c, s).efecto || tab_.at(c, s).chequeada)) --s;
    dst.procesada = true;
    dst.reposo = kNunca;
    llenas.push_back(t);
    if (s >= 1) {
      Moneda& src = tab_.at(c, s);
      src.chequeada = true;
      dst.tipo = src.tipo;
      dst.especial = src.especial;
      dst.dificultad = src.dificultad;
      dst.id = src.id;
      dst.sorteoBajo = false;
      dst.look = dst.especial > 0 ? Look::Especial : lookPlano(dst);
      emit({.kind = EventKind::CoinSlid, .c = c, .r = s, .r2 = t, .a = int(dst.look), .delay = 50, .ms = 140});
      continue;
    }
    dst.tipo = rng_.range(1, colores_);
    dst.dificultad.clear();
    dst.id = ++ultimaMoneda_;
    const SorteoEspecial sorteo =
        g_.sorteoEspecial && aj_.reglas.poderes ? g_.sorteoEspecial(*this) : SorteoEspecial{};
    dst.especial = sorteo.especial;
    dst.sorteoBajo = sorteo.numeroBajo;
    dst.look = dst.especial > 0 ? Look::Especial : (caeCambiante_ ? Look::Cambiante : Look::Plana);
    emit({.kind = EventKind::CoinSpawned, .c = c, .r = t, .a = dst.tipo, .b = int(dst.look), .delay = 10, .ms = 240});
  }
  if (llenas.empty()) return;
  ++lotes_[std::size_t(c)];
  // The whole column lands at once, at the last arrival (a new coin: 10 + 240 ms), so
  // the scan that follows never sees half of it still falling.
  sched_.after(250, [this, c, llenas] { aterrizaColumna(c, llenas); });
}

void Ronda::aterrizaColumna(int c, std::vector<int> filas) {
  bool algunaDesbloqueada = false;
  for (int k = 1; k <= 7; ++k) algunaDesbloqueada |= aj_.unlock[std::size_t(k)] != 0;
  const FilaNivel& f = aj_.fila;
  for (int t : filas) {
    Moneda& m = tab_.at(c, t);
    m.efecto = m.chequeada = m.procesada = false;
    m.seleccionada = m.preseleccionada = false;
    m.estatus = 0;
    m.ready = 0;
    m.reposo = sched_.now();
    if (m.especial > 0 && aj_.unlock[std::size_t(m.especial)] > 0) {
      m.look = Look::Especial;
    } else {
      m.especial = 0;
      m.look = lookPlano(m);
      // The draw comes last in the condition, so a random number is used only when all else allows
      // the look.
      if (m.sorteoBajo && !algunaDesbloqueada && aj_.noep == 0 && !e_.NOESPECIALES && f.dificultad[2] > 0 &&
          e_.TOTALMULTICOLOR > 0 && rng_.range(1, 2) == 1)
        m.look = Look::Cambiante;
    }
    m.sorteoBajo = false;
    emit({.kind = EventKind::LookChanged, .c = c, .r = t, .a = int(m.look), .b = m.especial});
  }
  emit({.kind = EventKind::ColumnLanded, .c = c});
  // With another batch still falling the column stays locked, and the last to land unlocks it. The
  // unlock must precede the scan, as recogeMoneda refuses coins in a locked column.
  if (--lotes_[std::size_t(c)] > 0) return;
  e_.columnaocupada[std::size_t(c)] = 0;
  emit({.kind = EventKind::ColumnUnlocked, .c = c});
  if (!e_.tablerodetenido) revisaTablero();
}

// A police coin still moving is passed over, and caught on a later tick if it has come to rest in
// row 7 by then.
void Ronda::capturaPoliciasAbajo() {
  for (int c = 1; c <= 7; ++c)
    if (enReposo(c, 7) && tab_.at(c, 7).esPolicia()) recogeMoneda(c, 7);
}

}  // namespace tovik::play
