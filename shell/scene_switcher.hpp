#pragma once
// Opens and leaves scenes by name (`NUEVAESCENA`, `QUITAESCENA`), keeps the music of
// channels 30 and 31 in step with them, raises the touch blocker after every switch and
// shows the loading text of the first scene.
//
// A scene is never built or destroyed while one of its own handlers may still be on the
// stack: `QUITAESCENA` ends the scene at once (its timers, requests and sounds stop, its
// objects go) but frees the object at the next safe point, and `NUEVAESCENA` builds the
// new scene at the start of the next frame (or when its loading delay ends). A build
// whose switch has been overtaken by a later one is dropped.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/app.hpp"
#include "shell/app_context.hpp"
#include "shell/master.hpp"
#include "shell/scene.hpp"

namespace tovik::shell {

class SceneRegistry;
class Musica;
class TouchBlocker;
class AnimacionLata;

class SceneSwitcher {
 public:
  // The blocker, music and can animation are the start-up's; the switcher drives them.
  SceneSwitcher(AppContext& context, Musica& musica, TouchBlocker& blocker, AnimacionLata* lata = nullptr,
                const SceneRegistry* registry = nullptr);
  ~SceneSwitcher();
  SceneSwitcher(const SceneSwitcher&) = delete;
  SceneSwitcher& operator=(const SceneSwitcher&) = delete;

  void nuevaEscena(const std::string& name, SceneArg argument, bool loading, SceneArg second, SceneArg third);
  void quitaEscena(const std::string& name, const std::string& effect);
  void normal();
  // Whether a scene is registered under this name.
  bool has(const std::string& name) const;

  // The safe point: builds a due scene and frees left ones. Runs at the end of every frame.
  void applyPending();

  Scene* current() const { return current_.get(); }
  // From the first `NUEVAESCENA` on (the back key acts only then).
  bool switched() const { return switched_; }
  std::uint64_t generation() const { return generation_; }

 private:
  struct PendingBuild {
    std::uint64_t generation = 0;
    std::string name;
    SceneParams params;
    bool usesCountAtBuild = false;  // the loading path reads `primeravez` when it builds
  };
  void build(PendingBuild pending);
  void retire(std::unique_ptr<Scene> scene);
  void finishDelayedRemoval();
  void showLoadingText();
  void hideLoadingText();

  AppContext& context_;
  Musica& musica_;
  TouchBlocker& blocker_;
  AnimacionLata* lata_;
  const SceneRegistry& registry_;
  std::unique_ptr<Scene> current_;
  std::vector<std::unique_ptr<Scene>> leaving_;  // ended, freed at the next safe point
  std::optional<PendingBuild> pending_;          // built at the next safe point
  struct DelayedRemoval {
    std::unique_ptr<Scene> scene;
    engine::TweenId timer = 0;
  };
  std::optional<DelayedRemoval> delayed_;
  engine::Handle<engine::Text> loadingText_;
  engine::ListenerId frameHook_ = 0;
  std::uint64_t generation_ = 0;
  bool switched_ = false;
  engine::Lifetime lifetime_;
};

}  // namespace tovik::shell
