#include "legacy/modulos.hpp"

#include "legacy/feibu/feibu.hpp"

namespace tovik::legacy {

Modulos::Modulos(shell::AppContext& context) : context_(context) {}
Modulos::~Modulos() = default;

Feibu& Modulos::feibu() {
  if (!feibu_) feibu_ = std::make_unique<Feibu>(context_, desvinculado_);
  return *feibu_;
}

Feibu& Modulos::recargaFeibu() {
  feibu_.reset();
  return feibu();
}

}  // namespace tovik::legacy
