#pragma once
// A round with its power-ups plugged in, on a board laid from a picture.
#include <algorithm>
#include <memory>
#include <set>

#include "board_fixture.hpp"
#include "play/model/poderes/poderes.hpp"

namespace tovik::play::testing {

using especiales::ConfigEspeciales;
using especiales::Efecto;
using especiales::Especiales;
using especiales::EventoEspecial;

// Seven colours, no line and no move across a row: row r is shifted by r.
inline const std::vector<std::string> kArcoiris = {"2345671", "3456712", "4567123", "5671234",
                                                   "6712345", "7123456", "1234567"};
inline const std::vector<std::string> kFondo = {".......", ".......", ".......", ".......",
                                                ".......", ".......", "......."};

// New coins come plain unless a test asks for power-up coins.
inline ConfigEspeciales configQuieta() {
  ConfigEspeciales c;
  c.probabilidadespecial = 1'000'000'000;
  return c;
}

struct Banco {
  std::unique_ptr<Especiales> esp;
  std::unique_ptr<Mesa> mesa;

  explicit Banco(AjustesNivel a, ConfigEspeciales cfg = configQuieta(), std::uint64_t seed = 7) {
    esp = std::make_unique<Especiales>(a, cfg);
    mesa = std::make_unique<Mesa>(a, seed, esp->ganchos());
    esp->conecta(**mesa);
  }
  static AjustesNivel con(std::initializer_list<std::pair<int, int>> niveles) {
    AjustesNivel a = ajustesPlanos();
    for (auto [k, n] : niveles) a.unlock[std::size_t(k)] = n;
    return a;
  }
  Ronda& ronda() { return **mesa; }
  EstadoRonda& estado() { return mesa->ronda->estado(); }
  Moneda& at(int c, int r) { return mesa->ronda->tablero().at(c, r); }
  // The board laid, live and its clock running with `segundos` left.
  Banco& juega(const std::vector<std::string>& filas = kFondo, int segundos = 60) {
    mesa->pinta(filas);
    estado().segundosronda = segundos;
    esp->tiempo().arrancaReloj();
    return *this;
  }
  void avanza(std::int64_t ms) { mesa->ronda->advance(ms); }
  // Board cells cleared from `desde` (a time) on.
  std::vector<Celda> limpiadas(std::int64_t desde = 0) const {
    std::vector<Celda> out;
    for (const Event& e : mesa->ronda->eventos())
      if (e.kind == EventKind::CoinCleared && e.t >= desde) out.push_back({e.c, e.r});
    return out;
  }
  std::vector<EventoEspecial> de(Efecto k) const {
    std::vector<EventoEspecial> out;
    for (const EventoEspecial& e : esp->eventos())
      if (e.kind == k) out.push_back(e);
    return out;
  }
};

inline std::set<std::pair<int, int>> comoConjunto(const std::vector<Celda>& v) {
  std::set<std::pair<int, int>> s;
  for (Celda x : v) s.insert({x.c, x.r});
  return s;
}

}  // namespace tovik::play::testing
