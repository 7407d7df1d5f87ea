// Rising water: it rises while play runs, falls back with every collected coin (the
// board's clearing does that) and drifts in scale; the scene refuses touches under it.
#include <algorithm>
#include <array>

#include "play/model/partida.hpp"

namespace tovik::play {

namespace {
constexpr std::array<double, 6> kEscalaX{0.9, 0.95, 1, 1.1, 1.05, 1.15};
constexpr std::array<double, 6> kEscalaY{0.96, 0.97, 1, 0.98, 1.03, 1.05};
// A picture scaled to 0 or below would vanish or flip; the water keeps a sliver.
constexpr double kEscalaMinima = 0.01;
}  // namespace

void Partida::armaAgua() {
  emite({.kind = Suceso::AguaPrepara});
  aguaEscalaY_ = std::max(kEscalaMinima, 1 - estado().agr);
  auto& s = ronda_.programador();
  s.after(1200, [this] {
    emite({.kind = Suceso::AguaEntra});
    ronda_.programador().after(7000, [this] { aguaVisible_ = true; });
  });
  s.after(200, [this] { derivaAgua(); });
  s.after(250, [this] { nivelAgua(); });
}

void Partida::derivaAgua() {
  ronda_.programador().after(200, [this] { derivaAgua(); });
  if (++ticksAgua_ % 20 == 0) emite({.kind = Suceso::AguaSonido});
  Random& rng = ronda_.rng();
  aguaEscalaX_ = kEscalaX[std::size_t(rng.below(6))];
  aguaEscalaY_ = std::max(kEscalaMinima, kEscalaY[std::size_t(rng.below(6))] - estado().agr);
  emite({.kind = Suceso::AguaDeriva,
         .a = int(aguaEscalaY_ * 1000 + 0.5),
         .valor = std::int64_t(aguaEscalaX_ * 1000 + 0.5)});
}

void Partida::nivelAgua() {
  ronda_.programador().after(250, [this] { nivelAgua(); });
  EstadoRonda& e = estado();
  if (e.tablerodetenido || e.especialactivo) return;
  if (e.monedasronda >= monedasRecordadas_) {
    monedasRecordadas_ = e.monedasronda;
    if (e.agr > -0.16 && e.agr < 1.1) e.agr -= 0.006;
  } else if (e.agr <= 1.1) {
    e.agr += 0.01;  // the police penalty took coins: the water falls back
  }
}

}  // namespace tovik::play
