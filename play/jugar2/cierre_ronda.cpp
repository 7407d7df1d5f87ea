/*
 * Holds the tally builder and its discard hook in one function-local static, built on first use,
 * so registration works whatever the order of static initialisation.
 */
#include "play/jugar2/cierre_ronda.hpp"

namespace tovik::play {

namespace {
struct Registro {
  Efectoscierre cierre;
  bool minimo = false;
  Descarte descarte;
};
Registro& registro() {
  static Registro r;
  return r;
}
}  // namespace

void registraCierre(Efectoscierre cierre, bool minimo) {
  Registro& r = registro();
  if (r.cierre && minimo && !r.minimo) return;
  r.cierre = std::move(cierre);
  r.minimo = minimo;
}

const Efectoscierre& efectoscierre() { return registro().cierre; }

void registraDescarte(Descarte descarte) { registro().descarte = std::move(descarte); }

void descartaCierre(shell::AppContext& context) {
  if (registro().descarte) registro().descarte(context);
}

}  // namespace tovik::play
