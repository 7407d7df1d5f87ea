#pragma once
// `escenas`: a second, minimal scene manager beside the scene switcher. `nueva` opens a
// scene by name, fading it in over a second on top of the scenes it opened before;
// `limpiar` removes all of them at once. It touches nothing of `MASTER`: no blocker, no
// music, no opening count, no back key. No screen of the game uses it.
//
// Unlike the first form of this manager, `limpiar` ends the scenes it removes, so their
// timers, transitions and requests stop with them; the objects are freed at the end of
// the frame, since `limpiar` may be called from one of their own handlers.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime.hpp"
#include "engine/display/display.hpp"
#include "shell/app_context.hpp"
#include "shell/scene.hpp"

namespace tovik::shell {
class SceneRegistry;
}

namespace tovik::legacy {

class Escenas {
 public:
  static constexpr double kFundidoMs = 1000;

  explicit Escenas(shell::AppContext& context, const shell::SceneRegistry* registry = nullptr);
  ~Escenas();
  Escenas(const Escenas&) = delete;
  Escenas& operator=(const Escenas&) = delete;

  // Opens `name` with no opening count and no arguments; false (logged) for an unknown name.
  bool nueva(const std::string& name);
  // Removes every scene of this manager, the newest first, and records `name`.
  void limpiar(const std::string& name);

  const std::string& previa() const { return previa_; }
  engine::Group& localgroup() { return *localgroup_; }
  std::size_t abiertas() const { return abiertas_.size(); }

 private:
  shell::AppContext& context_;
  const shell::SceneRegistry& registry_;
  std::shared_ptr<engine::Group> localgroup_;
  std::string previa_;
  std::vector<std::unique_ptr<shell::Scene>> abiertas_;
  std::vector<std::unique_ptr<shell::Scene>> retiradas_;  // ended, freed at the frame's end
  engine::Lifetime lifetime_;
};

}  // namespace tovik::legacy
