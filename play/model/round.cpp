/*
 * Builds a round's board from a level row and turns touches into swaps, line tests and clears,
 * with the timed steps kept in the round's scheduler. A touch or an outside move goes through the
 * private cambiaMonedas, which exchanges the coins after 70 ms and lets chequeaCambio decide
 * between clearing and swapping back. Both cells carry the swap's number in `cambio` until
 * sueltaCambio, which holds back other clears and the column's collapse. Removals go to
 * recogeMoneda, and what happened is queued by emit for the scene to take with tomaEventos.
 */
#include "play/model/round.hpp"

#include <cstdlib>

namespace tovik::play {

// The row is checked first, then stripped of hazards if the rules say so, and only then read for
// colours, shuffles and goals. Counts and lists are emptied together because creaTablero indexes
// the stone and police lists by their counts.
Ronda::Ronda(const AjustesNivel& ajustes, const FilaNivel& respaldo, Random& rng, Ganchos ganchos)
    : aj_(ajustes), rng_(rng), g_(std::move(ganchos)) {
  if (std::string motivo = motivoRechazo(aj_.fila); !motivo.empty()) {
    std::string linea = "level data rejected (" + motivo + "); the built-in row is played";
    aj_.fila = respaldo;
    if (std::string otro = motivoRechazo(respaldo); !otro.empty()) {
      linea += "; the built-in row is unusable too (" + otro + "), a plain board is played";
      aj_.fila = FilaNivel{};
    }
    avisos_.push_back(linea);
    emit({.kind = EventKind::LevelRejected, .texto = linea});
  }
  // Must be worked out before `dificultad[2]` is zeroed below, or a round without hazards could
  // not keep the falling look.
  caeCambiante_ = aj_.fila.dificultad[2] > 0 && (aj_.reglas.peligros || aj_.reglas.caidaCambiante);
  if (!aj_.reglas.peligros) {
    FilaNivel& f = aj_.fila;
    f.dificultad[2] = f.dificultad[3] = 0;
    f.piedras.clear();
    f.policia = 0;
    f.limitepolicia.clear();
    f.agua = 0;
  }
  const FilaNivel& f = aj_.fila;
  colores_ = aj_.reglas.colores.value_or(f.vcolores);
  e_.totalpolicias = f.policia;
  e_.barajes = f.dificultad[3] > 0 ? 5 : 2;
  if (f.modo == 2) e_.coins = f.target;
  if (f.modo == 3) e_.multiplescombos = f.target;
  if (f.modo == 4) e_.UNSOLOCOMBO = f.target;
  for (int k = 1; k <= 7; ++k)
    if (aj_.unlock[std::size_t(k)] != 0) e_.minespecial.push_back(k);
  creaTablero();
  cambiaTaarget();
}

void Ronda::emit(Event e) {
  e.t = sched_.now();
  eventos_.push_back(std::move(e));
}

void Ronda::contadores() {
  emit({.kind = EventKind::Counters, .a = int(e_.dineroronda), .b = int(e_.monedasronda)});
}

bool Ronda::enReposo(int c, int r) const {
  const Moneda& m = tab_.at(c, r);
  return Tablero::dentro(c, r) && !m.efecto && m.reposo <= sched_.now();
}

bool Ronda::tableroAsentado() const {
  if (e_.ready != 49 || e_.SHUFFLING) return false;
  for (int c = 1; c <= 7; ++c) {
    if (e_.columnaocupada[std::size_t(c)] || lotes_[std::size_t(c)]) return false;
    for (int r = 1; r <= 7; ++r) {
      const Moneda& m = tab_.at(c, r);
      if (m.efecto || m.ready || m.cambio) return false;
    }
  }
  return true;
}

void Ronda::creaTablero() {
  const FilaNivel& f = aj_.fila;
  e_.TOTALMULTICOLOR = f.dificultad[2];
  // Reading order, one colour draw and one look draw per cell.
  for (int r = 1; r <= 7; ++r)
    for (int c = 1; c <= 7; ++c) {
      Moneda m;
      m.fila = r;
      m.columna = c;
      m.tipo = rng_.range(1, colores_);
      // Drawn even when no colour-changing coins are due, so the board asks for two draws a cell
      // whatever the row holds.
      const int d = rng_.range(1, 3);
      if (e_.TOTALMULTICOLOR > 0 && d == 1 && f.dificultad[2] >= 1) {
        m.look = Look::Cambiante;
        --e_.TOTALMULTICOLOR;
      }
      m.id = ++ultimaMoneda_;
      tab_.at(c, r) = m;
    }
  for (int i = 0; i < f.dificultad[3]; ++i) {
    // The lists hold row then column: the pair 3, 5 puts a stone at column 5, row 3. Police are
    // written afterwards and win a cell named in both.
    Moneda& m = tab_.at(f.piedras[std::size_t(2 * i + 1)], f.piedras[std::size_t(2 * i)]);
    m.tipo = kBloque;
    m.look = Look::Bloque;
  }
  for (int i = 0; i < f.policia; ++i) {
    Moneda& m = tab_.at(f.limitepolicia[std::size_t(2 * i + 1)], f.limitepolicia[std::size_t(2 * i)]);
    m.tipo = kPolicia;
    m.dificultad = "policia";
    m.look = Look::Policia;
  }
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 7; ++r)
      emit({.kind = EventKind::CoinPlaced, .c = c, .r = r, .a = tab_.at(c, r).tipo, .b = int(tab_.at(c, r).look)});
  revisaInicio();
}

// A re-roll may make a new line, even in cells already scanned, so the scan repeats every 170 ms
// until one pass changes nothing.
void Ronda::revisaInicio() {
  // Each window reads the colours as the re-rolls before it left them.
  int cuenta = 0;
  auto rerroll = [&](int c, int r) {
    Moneda& m = tab_.at(c, r);
    m.tipo = rng_.range(1, colores_);
    m.look = Look::Plana;
    ++cuenta;
    emit({.kind = EventKind::Rerolled, .c = c, .r = r, .a = m.tipo});
  };
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 5; ++r)
      if (esLinea(tab_.at(c, r), tab_.at(c, r + 1), tab_.at(c, r + 2)))
        for (int i = 0; i < 3; ++i) rerroll(c, r + i);
  for (int r = 1; r <= 7; ++r)
    for (int c = 1; c <= 5; ++c)
      if (esLinea(tab_.at(c, r), tab_.at(c + 1, r), tab_.at(c + 2, r)))
        for (int i = 0; i < 3; ++i) rerroll(c + i, r);
  if (cuenta > 0) sched_.after(170, [this] { revisaInicio(); });
}

void Ronda::entraTablero() {
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 7; ++r) tab_.at(c, r).reposo = sched_.now() + 600;
  e_.tablerodetenido = false;
  emit({.kind = EventKind::DropIn, .ms = 600});
}

// Only the flag changes: scheduled steps still run if time is advanced, and a column that lands
// meanwhile skips its scan, which reanuda() makes up for.
void Ronda::pausa() {
  e_.tablerodetenido = true;
}

void Ronda::reanuda() {
  // Live and scanned in the same step: a column landing in between would leave its
  // lines standing with nothing to scan them.
  e_.tablerodetenido = false;
  revisaTablero();
}

void Ronda::cambiaIdioma(int idioma) {
  aj_.idioma = idioma == 2 ? 2 : 1;
  cambiaTaarget();
}

std::vector<Event> Ronda::tomaEventos() {
  // The full list stays in `eventos_` for eventos(); `entregados_` marks how much has been handed
  // out, so no event is given twice.
  std::vector<Event> out(eventos_.begin() + std::ptrdiff_t(entregados_), eventos_.end());
  entregados_ = eventos_.size();
  return out;
}

bool Ronda::libre(Celda x) const {
  if (!Tablero::dentro(x.c, x.r)) return false;
  const Moneda& m = tab_.at(x.c, x.r);
  return m.ready == 0 && !m.efecto && m.cambio == 0 && !e_.columnaocupada[std::size_t(x.c)] && m.tipo != kBloque;
}

bool Ronda::cambiaMonedas(Celda a, Celda b) {
  // Column and row distances must sum to 1, which rejects diagonals (2) and the same cell (0).
  const bool vecinas = std::abs(a.c - b.c) + std::abs(a.r - b.r) == 1;
  if (!vecinas || !libre(a) || !libre(b) || e_.finronda) return false;
  cambiaMonedas(a, b, false, ++ultimoCambio_);
  return true;
}

void Ronda::limpiaCandidatos() {
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 7; ++r) tab_.at(c, r).preseleccionada = false;
}

// The first touch on a free coin selects it and marks its neighbours; a later touch on a marked
// one, whether a drag's move or a second tap, starts the swap. The marks are cleared at that
// point, so the rest of the drag starts nothing more until a new `began`.
void Ronda::tocaMoneda(int c, int r, Fase fase) {
  if (!Tablero::dentro(c, r)) return;
  Moneda& m = tab_.at(c, r);
  if (fase == Fase::began && enReposo(c, r) && m.tipo != kBloque) {
    marcador_ = true;
    emit({.kind = EventKind::MarkerShown, .c = c, .r = r});
  } else if (marcador_) {
    marcador_ = false;
    emit({.kind = EventKind::MarkerParked});
  }
  const bool aceptada = !e_.tablerodetenido && !e_.especialactivo && !e_.finronda && !e_.SHUFFLING && libre({c, r});
  if (!aceptada || fase == Fase::cancelled) return;
  if (m.preseleccionada && e_.monedaseleccionada) {
    const Celda a = *e_.monedaseleccionada;
    // The selected coin may have been cleared or be refilling since it was chosen.
    if (libre(a)) {
      limpiaCandidatos();
      if (marcador_) {
        marcador_ = false;
        emit({.kind = EventKind::MarkerParked});
      }
      cambiaMonedas(a, {c, r}, false, ++ultimoCambio_);
      return;
    }
  }
  if (fase != Fase::began) return;
  limpiaCandidatos();
  e_.monedaseleccionada = Celda{c, r};
  emit({.kind = EventKind::Selected, .c = c, .r = r});
  const int dc[] = {1, -1, 0, 0}, dr[] = {0, 0, 1, -1};
  for (int i = 0; i < 4; ++i)
    if (Tablero::dentro(c + dc[i], r + dr[i])) tab_.at(c + dc[i], r + dr[i]).preseleccionada = true;
}

// `ready` and `cambio` make libre() refuse both cells, and the way back uses the same number, so
// they stay held throughout. A failed swap runs like this: exchange and test at 70 ms, return
// begins at 170, exchange back at 240, rest at 310.
void Ronda::cambiaMonedas(Celda a, Celda b, bool regresa, int cambio) {
  for (Celda x : {a, b}) {
    Moneda& m = tab_.at(x.c, x.r);
    m.ready = 1;
    m.cambio = cambio;
    m.seleccionada = m.preseleccionada = false;
    m.reposo = kNunca;
  }
  emit({.kind = EventKind::SwapOut, .c = a.c, .r = a.r, .c2 = b.c, .r2 = b.r, .ms = 70});
  sched_.after(70, [this, a, b, regresa, cambio] {
    Moneda& x = tab_.at(a.c, a.r);
    Moneda& y = tab_.at(b.c, b.r);
    // Only what belongs to the coin moves; `ready`, `cambio` and `reposo` belong to the cell and
    // stay.
    std::swap(x.tipo, y.tipo);
    std::swap(x.especial, y.especial);
    std::swap(x.dificultad, y.dificultad);
    std::swap(x.look, y.look);
    std::swap(x.id, y.id);
    x.reposo = y.reposo = sched_.now() + 70;
    emit({.kind = EventKind::SwapExchange, .c = a.c, .r = a.r, .c2 = b.c, .r2 = b.r, .ms = 70});
    if (!regresa) {
      chequeaCambio(a, b, cambio);
      return;
    }
    for (Moneda* m : {&x, &y}) {
      m->look = m->especial ? Look::Especial : lookPlano(*m);
      m->ready = 0;
    }
    emit({.kind = EventKind::LookChanged, .c = a.c, .r = a.r, .a = int(x.look), .b = x.especial});
    emit({.kind = EventKind::LookChanged, .c = b.c, .r = b.r, .a = int(y.look), .b = y.especial});
    sueltaCambio(cambio, a, b);
    // Lines that formed through these cells while they were held were refused by recogeMoneda, so
    // the board is scanned again now they are free.
    revisaTablero();
  });
}

namespace {
// The six tests of one swapped cell against its new tipo: the coins they clear, in
// order; with `conPropia` the two vertical tests also clear the cell itself.
struct Prueba {
  bool linea = false;
  std::vector<Celda> limpiar;
};

// Each test checks its bounds before reading neighbours, so in row 7 the upward test is the only
// vertical one that can pass. Lists may overlap: in a column of five with `x` at row 3, the tests
// give rows 4 and 5, then 4 and 2, then 2 and 1, and recogeMoneda pays for each coin once.
Prueba pruebaCelda(const Tablero& t, Celda x, bool conPropia) {
  Prueba p;
  const Moneda& m = t.at(x.c, x.r);
  const int tipo = m.tipo;
  if (tipo == kBloque || tipo < 1 || tipo > 9 || m.estatus != 0) return p;
  auto es = [&](int dc, int dr) {
    const Moneda& o = t.at(x.c + dc, x.r + dr);
    return o.tipo == tipo && o.estatus == 0;
  };
  auto pasa = [&](bool cond, std::initializer_list<Celda> otras, bool propia) {
    if (!cond) return;
    p.linea = true;
    for (Celda o : otras) p.limpiar.push_back({x.c + o.c, x.r + o.r});
    if (propia && conPropia) p.limpiar.push_back(x);
  };
  pasa(x.r < 6 && es(0, 1) && es(0, 2), {{0, 1}, {0, 2}}, true);
  pasa(x.r > 1 && x.r < 7 && es(0, 1) && es(0, -1), {{0, 1}, {0, -1}}, true);
  pasa(x.r > 2 && es(0, -1) && es(0, -2), {{0, -1}, {0, -2}}, false);
  pasa(x.c < 6 && es(1, 0) && es(2, 0), {{1, 0}, {2, 0}}, false);
  pasa(x.c > 2 && es(-1, 0) && es(-2, 0), {{-1, 0}, {-2, 0}}, false);
  pasa(x.c > 1 && x.c < 7 && es(1, 0) && es(-1, 0), {{1, 0}, {-1, 0}}, false);
  return p;
}
}  // namespace

void Ronda::chequeaCambio(Celda a, Celda b, int cambio) {
  Moneda& x = tab_.at(a.c, a.r);
  Moneda& y = tab_.at(b.c, b.r);
  if ((x.especial == 6 || y.especial == 6) && g_.pistolero) {
    for (Moneda* m : {&x, &y}) m->ready = 0;
    sueltaCambio(cambio, a, b);
    g_.pistolero(*this, a, b);
    return;
  }
  // Both tests read the board as it stood before either clears anything.
  const Prueba p1 = pruebaCelda(tab_, a, true);
  const Prueba p2 = pruebaCelda(tab_, b, false);
  for (Celda o : p1.limpiar) recogeMoneda(o.c, o.r, cambio);
  for (Celda o : p2.limpiar)
    if (!(o == b)) recogeMoneda(o.c, o.r, cambio);
  if (!p1.linea && !p2.linea) {
    sched_.after(100, [this, a, b, cambio] { cambiaMonedas(a, b, true, cambio); });
    return;
  }
  // Handles the coin that made no line of its own: it stays, unless the partner's line already
  // took it or it is a special whose cleared partner had `especial` 2. The partner's fields can
  // still be read because a cleared cell is refilled only 100 ms later.
  auto libera = [&](Celda otra, const Moneda& limpiada) {
    Moneda& m = tab_.at(otra.c, otra.r);
    if (m.efecto) return;
    m.ready = 0;
    reglaPolicia(otra, otra.c == a.c && otra.r == a.r ? b : a);
    if (m.especial == 0) {
      m.look = lookPlano(m);
    } else if (limpiada.especial == 2) {
      recogeMoneda(otra.c, otra.r, cambio);
      return;
    } else {
      m.look = Look::Especial;
    }
    emit({.kind = EventKind::LookChanged, .c = otra.c, .r = otra.r, .a = int(m.look), .b = m.especial});
  };
  if (p1.linea && p2.linea) {
    recogeMoneda(b.c, b.r, cambio);
    recogeMoneda(a.c, a.r, cambio);
    comboX2(6);
  } else if (p1.linea) {
    // The horizontal and upward tests leave the swapped coin out of their lists, so it is cleared
    // here; if it was already taken, `efecto` turns the second call away.
    recogeMoneda(a.c, a.r, cambio);
    libera(b, x);
  } else {
    recogeMoneda(b.c, b.r, cambio);
    libera(a, y);
  }
  // Whatever the tests made of them, neither cell stays held by this swap.
  for (Moneda* m : {&x, &y})
    if (!m->efecto) m->ready = 0;
  sueltaCambio(cambio, a, b);
}

void Ronda::reglaPolicia(Celda celda, Celda pareja) {
  const Moneda& m = tab_.at(celda.c, celda.r);
  // Only a swap along the bottom row; a coin moved down into it is the clock's catch.
  if (!m.esPolicia() || celda.r != 7 || pareja.r != 7) return;
  emit({.kind = EventKind::PoliceDimmed, .c = celda.c, .r = celda.r, .delay = 500});
  const std::uint32_t id = m.id;
  sched_.after(500, [this, celda, id] {
    // Only the coin that was dimmed; another may have taken the cell by then.
    if (tab_.at(celda.c, celda.r).id == id) recogeMoneda(celda.c, celda.r);
  });
}

void Ronda::sueltaCambio(int cambio, Celda a, Celda b) {
  for (Celda x : {a, b}) {
    Moneda& m = tab_.at(x.c, x.r);
    if (m.cambio == cambio) m.cambio = 0;
  }
  // A collapse put off by bajaColumna runs now, unless another swap still holds the column. When
  // both cells share a column, the cleared flag stops a second run.
  for (int c : {a.c, b.c})
    if (colapsoPendiente_[std::size_t(c)] && !columnaEnCambio(c)) {
      colapsoPendiente_[std::size_t(c)] = false;
      bajaColumna(c);
    }
}

// Coins in a locked column or held by a swap are refused, and their lines wait for a later scan,
// such as the one at a landing or a swap's return.
void Ronda::revisaTablero() {
  recorreLineas(tab_, [&](int c, int r, bool vertical) {
    for (int i = 0; i < 3; ++i) recogeMoneda(vertical ? c : c + i, vertical ? r + i : r);
  });
}

std::vector<Celda> Ronda::revisaTableroS() const {
  std::vector<Celda> out;
  recorreLineas(tab_, [&](int c, int r, bool) { out.push_back({c, r}); });
  return out;
}

}  // namespace tovik::play
