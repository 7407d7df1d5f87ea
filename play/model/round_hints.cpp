// Hints, the idle-hint ticks, the shuffle button and the shuffle.
#include <algorithm>

#include "play/model/round.hpp"

namespace tovik::play {

std::vector<Pista> Ronda::buscaPistas() const {
  return play::buscaPistas(tab_);
}

void Ronda::muestraPista(const Pista& p, bool conCodigo) {
  if (e_.AUTOMATICO) return;  // the auto-play mouse shows no sights
  emit({.kind = EventKind::HintShown, .c = p.c, .r = p.r, .a = conCodigo ? p.codigo : 0, .ms = conCodigo ? 700 : 1100});
  if (!conCodigo) return;
  // The counter is the set of sights alive, so it can never run below zero.
  const int mira = ++ultimaMira_;
  miras_.insert(mira);
  sched_.after(700, [this, mira] { miras_.erase(mira); });
}

void Ronda::damePista(std::optional<int> n) {
  const std::vector<Pista> lista = buscaPistas();
  if (lista.empty()) {
    emit({.kind = EventKind::ShuffleWiggle, .ms = 1400});
    return;
  }
  if (!n) {
    muestraPista(lista[rng_.below(std::uint32_t(lista.size()))], false);
    return;
  }
  if (totalPistas() > 0 && !e_.AUTOMATICO) {
    sched_.after(500, [this, n] { damePista(n); });
    return;
  }
  const std::size_t k = std::min<std::size_t>(std::size_t(std::max(*n, 0)), lista.size());
  for (std::size_t i = 0; i < k; ++i) muestraPista(lista[i], true);
}

void Ronda::relojPistas(int k) {
  e_.contadorPistas = k;
  sched_.after(1000, [this] { tickPistas(); });
}

void Ronda::tickPistas() {
  sched_.after(1000, [this] { tickPistas(); });
  if (e_.tablerodetenido) return;
  if (!e_.PUEDEPISTA) {
    e_.PUEDEPISTA = true;
    e_.contadorPistas = 5;
    return;
  }
  if (e_.contadorPistas > 1 || e_.especialactivo || aj_.fila.dificultad[3] > 0 || e_.taladroactivo ||
      e_.AUTOMATICO) {
    --e_.contadorPistas;
    return;
  }
  e_.contadorPistas = 3;
  if (aj_.reglas.pistasOciosas) damePista();
}

bool Ronda::pulsaBarajar() {
  // A settled board only: a shuffle among falling coins would mix cells mid-refill.
  if (e_.barajes <= 0 || !tableroAsentado() || e_.especialactivo || e_.finronda || e_.tablerodetenido) return false;
  if (aj_.reglas.barajes == TipoBarajes::PorNivel) --e_.barajes;
  shuffle();
  if (e_.barajes == 0) emit({.kind = EventKind::ShuffleButtonGone, .ms = 500});
  return true;
}

bool Ronda::movible(const Moneda& m) const {
  return m.tipo >= 1 && m.tipo <= 7 && !m.esPolicia() && !m.efecto && m.ready == 0 && m.cambio == 0 &&
         !e_.columnaocupada[std::size_t(m.columna)];
}

bool Ronda::shuffle() {
  if (e_.SHUFFLING || !tableroAsentado()) return false;
  e_.SHUFFLING = true;
  emit({.kind = EventKind::ShuffleStarted, .ms = 100});
  sched_.after(200, [this] {
    mezcla();
    reparaMezcla();
  });
  sched_.after(900, [this] {
    e_.PUEDEPISTA = true;
    e_.SHUFFLING = false;
    emit({.kind = EventKind::ShuffleEnded});
  });
  return true;
}

namespace {
void intercambia(Moneda& x, Moneda& y) {
  std::swap(x.tipo, y.tipo);
  std::swap(x.especial, y.especial);
  std::swap(x.look, y.look);
  std::swap(x.id, y.id);
}
}  // namespace

void Ronda::mezcla() {
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 7; ++r) {
      const int oc = rng_.range(1, 7), orow = rng_.range(1, 7);
      Moneda& x = tab_.at(c, r);
      Moneda& y = tab_.at(oc, orow);
      // Stones and police keep their cells; a coin the clock caught meanwhile stays out.
      if (!movible(x) || !movible(y)) continue;
      intercambia(x, y);
      const int vuelo = rng_.range(100, 300);
      x.reposo = sched_.now() + vuelo;
      emit({.kind = EventKind::ShuffleMoved, .c = c, .r = r, .c2 = oc, .r2 = orow, .ms = vuelo});
    }
}

namespace {
// Whether the coin at (c, r) stands in any line.
bool enLinea(const Tablero& t, int c, int r) {
  for (int k = -2; k <= 0; ++k) {
    if (esLinea(t.at(c, r + k), t.at(c, r + k + 1), t.at(c, r + k + 2))) return true;
    if (esLinea(t.at(c + k, r), t.at(c + k + 1, r), t.at(c + k + 2, r))) return true;
  }
  return false;
}
}  // namespace

void Ronda::reparaMezcla() {
  // Each pass breaks every line that has a coin it may move; a line of police coins has
  // none and is left to the scans. Partners that make no new line are preferred, and
  // the passes are bounded.
  constexpr int kPasadas = 64;
  for (int pasada = 0; pasada < kPasadas; ++pasada) {
    std::vector<Celda> aMover;
    recorreLineas(tab_, [&](int c, int r, bool vertical) {
      for (int i = 0; i < 3; ++i) {
        const Celda x{vertical ? c : c + i, vertical ? r + i : r};
        if (movible(tab_.at(x.c, x.r))) {
          aMover.push_back(x);
          return;
        }
      }
    });
    if (aMover.empty()) return;
    for (auto it = aMover.rbegin(); it != aMover.rend(); ++it) {
      Moneda& x = tab_.at(it->c, it->r);
      std::vector<Celda> otras, limpias;
      for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 7; ++r) {
          Moneda& y = tab_.at(c, r);
          if (!movible(y) || y.tipo == x.tipo) continue;
          otras.push_back({c, r});
          std::swap(x.tipo, y.tipo);
          if (!enLinea(tab_, it->c, it->r) && !enLinea(tab_, c, r)) limpias.push_back({c, r});
          std::swap(x.tipo, y.tipo);
        }
      if (otras.empty()) return;  // a one-colour board cannot be mended
      const std::vector<Celda>& de = limpias.empty() ? otras : limpias;
      const Celda o = de[rng_.below(std::uint32_t(de.size()))];
      Moneda& y = tab_.at(o.c, o.r);
      intercambia(x, y);
      for (Moneda* m : {&x, &y}) m->look = m->especial ? Look::Especial : lookPlano(*m);
      emit({.kind = EventKind::ShuffleRepaired, .c = it->c, .r = it->r, .c2 = o.c, .r2 = o.r});
    }
  }
}

}  // namespace tovik::play
