#pragma once
// The older social modules a run has loaded, as the game's module table held them: a
// module loads once and lives until it is unloaded or the run ends, and whatever loads it
// again gets a fresh one. What must outlive a loading (the friends cache's unlink flag)
// lives here.
#include <memory>

#include "shell/app_context.hpp"

namespace tovik::legacy {

class Feibu;

class Modulos {
 public:
  explicit Modulos(shell::AppContext& context);
  ~Modulos();

  // `feibu`, loaded when it is not yet.
  Feibu& feibu();
  // Unloads `feibu` and loads it afresh.
  Feibu& recargaFeibu();
  Feibu* feibuCargado() { return feibu_.get(); }

  // `otraforma` runs when it loads; once loaded, loading it again does nothing until
  // it is dropped (as the vending machine does).
  void cargaOtraforma();
  void descargaOtraforma() { otraforma_ = false; }

  // The request-list popup's report (`TOTALES`): rows handled at its last Done, the
  // gifts among them, and whether it has closed. Reset by every opening.
  struct Totales {
    int mensajes = 0;
    int papas = 0;
    bool cerrado = false;
    bool operator==(const Totales&) const = default;
  };
  Totales totales;
  int aperturasNuevoRequest = 0;  // tells a late reply which opening it answers

 private:
  shell::AppContext& context_;
  std::unique_ptr<Feibu> feibu_;
  bool desvinculado_ = false;
  bool otraforma_ = false;
};

}  // namespace tovik::legacy
