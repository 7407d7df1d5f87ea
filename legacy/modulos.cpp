/*
 * Builds modules on demand and keeps them for the run, passing feibu a reference to a flag that
 * outlives each instance.
 */
#include "legacy/modulos.hpp"

#include "legacy/feibu/feibu.hpp"
#include "legacy/otraforma/otraforma.hpp"

namespace tovik::legacy {

Modulos::Modulos(shell::AppContext& context) : context_(context) {}
// Defined here, where Feibu is complete, as unique_ptr needs to delete it.
Modulos::~Modulos() = default;

Feibu& Modulos::feibu() {
  if (!feibu_) feibu_ = std::make_unique<Feibu>(context_, desvinculado_);
  return *feibu_;
}

Feibu& Modulos::recargaFeibu() {
  // The old instance is destroyed before the new one is built, so earlier Feibu references dangle
  // after this call.
  feibu_.reset();
  return feibu();
}

void Modulos::cargaOtraforma() {
  if (otraforma_) return;
  // Set before running, so a nested call returns at once.
  otraforma_ = true;
  otraforma::ejecutar(context_);
}

}  // namespace tovik::legacy
