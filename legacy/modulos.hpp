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

 private:
  shell::AppContext& context_;
  std::unique_ptr<Feibu> feibu_;
  bool desvinculado_ = false;
};

}  // namespace tovik::legacy
