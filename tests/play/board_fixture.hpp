#pragma once
// A board built from a picture: seven strings, row 1 first; '1'..'7' colours, 'B' a
// stone, 'P' a police coin, '.' the background, stripes of colours 1 to 3 that hold no
// line and no move.
#include <memory>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "play/model/round.hpp"

namespace tovik::play::testing {

inline AjustesNivel ajustesPlanos(int modo = 1, int target = 1000) {
  AjustesNivel a;
  a.fila.modo = modo;
  a.fila.target = target;
  a.fila.vcolores = 7;
  return a;
}

inline int fondo(int c, int r) { return (c + r) % 3 + 1; }

struct Mesa {
  Random rng;
  std::unique_ptr<Ronda> ronda;

  explicit Mesa(AjustesNivel a = ajustesPlanos(), std::uint64_t seed = 7, Ganchos g = {}) : rng(seed) {
    ronda = std::make_unique<Ronda>(a, FilaNivel{}, rng, std::move(g));
    ronda->advance(3000);  // the creation re-rolls settle
  }
  // Lays the picture, then drops the board in and lets it come to rest.
  Mesa& pinta(const std::vector<std::string>& filas) {
    for (int r = 1; r <= 7; ++r)
      for (int c = 1; c <= 7; ++c) {
        Moneda& m = ronda->tablero().at(c, r);
        const char ch = filas[std::size_t(r - 1)][std::size_t(c - 1)];
        m.especial = 0;
        m.dificultad.clear();
        m.tipo = ch == '.' ? fondo(c, r) : ch == 'B' ? kBloque : ch == 'P' ? kPolicia : ch - '0';
        if (ch == 'P') m.dificultad = "policia";
        m.look = lookPlano(m);
      }
    int police = 0;
    for (int c = 1; c <= 7; ++c)
      for (int r = 1; r <= 7; ++r) police += ronda->tablero().at(c, r).esPolicia();
    ronda->estado().totalpolicias = police;
    ronda->entraTablero();
    ronda->advance(600);
    return *this;
  }
  Ronda& operator*() { return *ronda; }
  Ronda* operator->() { return ronda.get(); }
  void toca(int c, int r, Fase f = Fase::began) { ronda->tocaMoneda(c, r, f); }
  void cambia(int c1, int r1, int c2, int r2) {
    toca(c1, r1);
    toca(c2, r2);
  }
  // Runs until nothing of the board is under way (at most `limite` ms).
  void asienta(int limite = 10000) {
    for (int t = 0; t < limite && !ronda->tableroAsentado(); t += 10) ronda->advance(10);
    ronda->advance(10);
  }
  int eventos(EventKind k) const {
    int n = 0;
    for (const Event& e : ronda->eventos()) n += e.kind == k;
    return n;
  }
  std::vector<Celda> limpiadas() const {
    std::vector<Celda> out;
    for (const Event& e : ronda->eventos())
      if (e.kind == EventKind::CoinCleared) out.push_back({e.c, e.r});
    return out;
  }
};

// The hint sights on screen now as the events drew them: each hint with a direction
// shows its sights for the event's `ms`.
inline int mirasVivas(const Ronda& r) {
  int n = 0;
  for (const Event& e : r.eventos())
    n += e.kind == EventKind::HintShown && e.a != 0 && e.t + e.ms > r.ahora();
  return n;
}

// Police coins standing or falling on the board: a cleared cell holds a coin again as
// soon as its refill fills it.
inline int policiasEnTablero(const Ronda& r) {
  int n = 0;
  for (int c = 1; c <= 7; ++c)
    for (int f = 1; f <= 7; ++f) {
      const Moneda& m = r.tablero().at(c, f);
      n += m.esPolicia() && (!m.efecto || m.procesada);
    }
  return n;
}

}  // namespace tovik::play::testing
