/*
 * Keeps a map from scene name to factory, filled by static registrar objects as the program starts
 * and read when a scene is to be made.
 */
#include "shell/scene_registry.hpp"

#include <utility>

#include "engine/log.hpp"

namespace tovik::shell {

SceneRegistry& SceneRegistry::global() {
  // Created on the first call, so registrars in other files find it ready whatever order they run
  // in.
  static SceneRegistry registry;
  return registry;
}

void SceneRegistry::add(const std::string& name, SceneFactory factory, bool minimal) {
  auto it = scenes_.find(name);
  if (it != scenes_.end()) {
    // Registration order across files is not fixed: a real scene always wins over a
    // placeholder, whichever comes first.
    if (minimal && !it->second.minimal) return;
    // A real scene replacing a placeholder passes silently; real over real, or placeholder over
    // placeholder, is logged and then replaced.
    if (!(it->second.minimal && !minimal)) log::warn("scene registered twice, the later one kept: " + name);
  }
  scenes_[name] = Entry{std::move(factory), minimal};
}

bool SceneRegistry::has(const std::string& name) const { return scenes_.count(name) > 0; }

bool SceneRegistry::isMinimal(const std::string& name) const {
  auto it = scenes_.find(name);
  return it != scenes_.end() && it->second.minimal;
}

std::vector<std::string> SceneRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, entry] : scenes_) out.push_back(name);
  return out;
}

std::unique_ptr<Scene> SceneRegistry::make(const std::string& name, AppContext& context) const {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) return nullptr;
  auto scene = it->second.factory(context);
  // Set after the factory returns, so name() is still empty inside the scene's constructor.
  if (scene) scene->name_ = name;
  return scene;
}

SceneRegistrar::SceneRegistrar(const char* name, SceneFactory factory, bool minimal) {
  SceneRegistry::global().add(name, std::move(factory), minimal);
}

}  // namespace tovik::shell
