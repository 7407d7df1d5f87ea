#pragma once
// A whole round on its scheduler, with helpers to find when things happened.
#include <memory>
#include <optional>
#include <vector>

#include "board_fixture.hpp"
#include "play/model/partida.hpp"

namespace tovik::play::testing {

struct Juego {
  Random rng;
  std::unique_ptr<Partida> p;

  explicit Juego(AjustesNivel a = ajustesPlanos(), ConfigPartida cfg = {}, std::uint64_t seed = 11) : rng(seed) {
    p = std::make_unique<Partida>(a, FilaNivel{}, rng, cfg);
  }
  Partida* operator->() { return p.get(); }
  EstadoRonda& e() { return p->estado(); }
  std::vector<SucesoPartida> todos(Suceso k) const {
    std::vector<SucesoPartida> out;
    for (const auto& s : p->sucesos())
      if (s.kind == k) out.push_back(s);
    return out;
  }
  std::optional<std::int64_t> cuando(Suceso k) const {
    for (const auto& s : p->sucesos())
      if (s.kind == k) return s.t;
    return std::nullopt;
  }
  int cuantos(Suceso k) const { return int(todos(k).size()); }
  // Advances to just after the clock's end tick (the clock hides), at most `limite` ms.
  std::int64_t hastaFin(std::int64_t limite = 200000) {
    while (!cuando(Suceso::RelojOculto) && p->ahora() < limite) p->advance(100);
    return *cuando(Suceso::RelojOculto);
  }
  // Start of play: D + 700.
  void hastaArranque() { p->advance(p->esperaInicial() + 700); }
};

// Police coins at (row, column) pairs away from the bottom row and from each other's lines.
inline AjustesNivel conPolicias(int n, int modo = 1, int target = 1000) {
  AjustesNivel a = ajustesPlanos(modo, target);
  const std::vector<int> sitios{2, 1, 2, 3, 4, 2, 4, 5, 3, 7, 6, 4};
  a.fila.policia = n;
  a.fila.limitepolicia.assign(sitios.begin(), sitios.begin() + 2 * n);
  return a;
}

}  // namespace tovik::play::testing
