/*
 * Keeps the opened scenes on a stack under one display group of its own: nueva builds and adds,
 * limpiar ends and detaches, and the frame-end callback frees what limpiar left in retiradas_.
 */
#include "legacy/escenas/escenas.hpp"

#include "engine/app/app.hpp"
#include "engine/log.hpp"
#include "shell/scene_registry.hpp"

namespace tovik::legacy {

Escenas::Escenas(shell::AppContext& context, const shell::SceneRegistry* registry)
    : context_(context),
      registry_(registry ? *registry : shell::SceneRegistry::global()),
      localgroup_(context.app.display().newGroup()) {
  localgroup_->name = "escenas";
  context_.app.onFrameEnd([this](double) { retiradas_.clear(); }, lifetime_);
}

Escenas::~Escenas() {
  // Ended first, so the frame-end callback can no longer reach members being destroyed.
  lifetime_.end();
  for (auto& escena : abiertas_) escena->end();
  localgroup_->removeSelf();
}

bool Escenas::nueva(const std::string& name) {
  previa_ = name;
  auto escena = registry_.make(name, context_);
  if (!escena) {
    log::error("escenas: no scene is called " + name);
    return false;
  }
  // Taken before the move, which leaves escena null; the scene itself stays where it is.
  shell::Scene* raw = escena.get();
  abiertas_.push_back(std::move(escena));
  raw->build(shell::SceneParams{});
  auto grupo = raw->groupPtr();
  grupo->alpha = 0;
  localgroup_->insert(grupo);
  context_.app.tweens().to(grupo, {.time = kFundidoMs, .alpha = 1.0, .owner = raw->lifetime()});
  return true;
}

void Escenas::limpiar(const std::string& name) {
  while (!abiertas_.empty()) {
    // Off the stack before end() runs, so a call back into this manager does not meet it.
    auto escena = std::move(abiertas_.back());
    abiertas_.pop_back();
    escena->end();
    escena->groupPtr()->removeSelf();
    retiradas_.push_back(std::move(escena));
  }
  localgroup_->removeAll();  // anything else a scene put straight into the group
  previa_ = name;
}

}  // namespace tovik::legacy
