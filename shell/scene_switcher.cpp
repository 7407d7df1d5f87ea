/*
 * Splits each scene change into a request and a later build, joined by the frame hook or, on the
 * loading path, a 2000 ms timer. Leaving ends a scene at once and moves its object into leaving_,
 * which the next applyPending empties before it builds anything. generation_ links the two halves:
 * an accepted switch raises it, and a build carrying an older number is dropped. The shared master
 * record is kept in step, with requerido pointing at the current scene and escena at its group.
 */
#include "shell/scene_switcher.hpp"

#include <functional>
#include <utility>

#include "engine/log.hpp"
#include "shell/animacion_lata.hpp"
#include "shell/data/game.hpp"
#include "shell/musica.hpp"
#include "shell/scene_registry.hpp"
#include "shell/touch_blocker.hpp"

namespace tovik::shell {

namespace {

// Leaves a left scene's group unable to react while it is still shown.
void stripTouches(engine::DisplayObject& object) {
  object.clearTouchListeners();
  // Only a group has children, so the kind test has to come before the cast.
  if (object.kind() != engine::ObjectKind::Group) return;
  for (const auto& child : static_cast<engine::Group&>(object).children()) stripTouches(*child);
}

void removeGroup(const std::shared_ptr<engine::Group>& group) {
  group->removeAll();
  group->removeSelf();
}

bool playsStageTheme(const std::string& name) { return name == "jugar2" || name == "CINEMA"; }

}  // namespace

SceneSwitcher::SceneSwitcher(AppContext& context, Musica& musica, TouchBlocker& blocker, AnimacionLata* lata,
                             const SceneRegistry* registry)
    : context_(context),
      musica_(musica),
      blocker_(blocker),
      lata_(lata),
      registry_(registry ? *registry : SceneRegistry::global()) {
  // Tied to lifetime_ because the callback captures this.
  frameHook_ = context_.app.onFrameEnd([this](double) { applyPending(); }, lifetime_);
}

SceneSwitcher::~SceneSwitcher() {
  // The frame hook is tied to lifetime_; the App may already be going down here.
  lifetime_.end();
  // Cleared only while it still names this object, so another switcher that has taken the place
  // keeps it.
  if (context_.master.switcher == this) context_.master.switcher = nullptr;
  context_.master.requerido = nullptr;
}

void SceneSwitcher::nuevaEscena(const std::string& name, SceneArg argument, bool loading, SceneArg second,
                                SceneArg third) {
  // An unknown name is refused before any state changes, so the current scene, the music and the
  // generation stay as they were.
  if (!registry_.has(name)) {
    log::error("NUEVAESCENA: no scene is called " + name);
    return;
  }
  auto& m = context_.master;
  switched_ = true;
  blocker_.activateFor(name == "menu" ? 2000 : 1000);

  if (playsStageTheme(name)) {
    musica_.temaDelEscenario();
  } else if (name != "historia") {
    musica_.soundtrackDesdeElInicio();
    // Scenes with the ordinary soundtrack raise the count; historia and the two stage scenes do
    // not. Without loading, the raised value is copied into the request below: with a count of 3,
    // opening menu passes 4.
    ++m.primeravez;
  }

  m.actual = name;
  trace::emit("scene", name);
  hideLoadingText();  // a later switch supersedes an earlier loading delay

  // One current scene at a time: a scene that was not left first goes now.
  if (current_) {
    log::warn("NUEVAESCENA(" + name + ") while " + current_->name() + " was not left; leaving it now");
    // Moved out first, so current() is already null while end() runs. retire then keeps the object
    // alive until the next applyPending.
    auto old = std::move(current_);
    old->end();
    removeGroup(old->groupPtr());
    retire(std::move(old));
    m.requerido = nullptr;
  }

  // Raising the generation here makes an older loading timer stale: if switch 4 is waiting and
  // switch 5 arrives, the timer finds 4 != 5 and returns.
  PendingBuild pending{++generation_, name, SceneParams{m.primeravez, std::move(argument), std::move(second),
                                                        std::move(third)},
                       loading};
  if (!loading) {
    pending_ = std::move(pending);
    return;
  }
  pending_.reset();
  showLoadingText();
  context_.app.engineTimers().performWithDelay(
      2000,
      [this, pending = std::move(pending)]() mutable {
        if (pending.generation != generation_) return;  // overtaken by a later switch
        hideLoadingText();
        // The loading path hands on only the first argument.
        pending.params.second = nullptr;
        pending.params.third = nullptr;
        build(std::move(pending));
      },
      1, lifetime_);
}

void SceneSwitcher::quitaEscena(const std::string& name, const std::string& effect) {
  auto& m = context_.master;
  // A pending "delay" removal is finished at once, so two left groups never pile up.
  finishDelayedRemoval();

  if ((name == "transjugar" || name == "jugar2") && m.DEJADELLOVER) m.DEJADELLOVER();
  if (name == "historia" || playsStageTheme(name)) musica_.soundtrackDesdeElInicio();
  blocker_.activate();

  // A name that does not match is only logged. Whichever scene is current is the one that leaves,
  // while the given name still decides the music.
  if (current_ && current_->name() != name)
    log::warn("QUITAESCENA(" + name + ") while the current scene is " + current_->name());
  auto leaving = std::move(current_);
  m.requerido = nullptr;

  if (effect == "delay") {
    if (leaving) {
      leaving->end();
      stripTouches(leaving->group());
      DelayedRemoval removal;
      removal.timer = context_.app.tweens().performWithDelay(500, [this] { finishDelayedRemoval(); }, 1, lifetime_);
      removal.scene = std::move(leaving);
      delayed_ = std::move(removal);
    }
    if (lata_) lata_->iniciar();
    return;
  }

  if (leaving) {
    leaving->end();
    removeGroup(leaving->groupPtr());
    retire(std::move(leaving));
  }
  m.anterior = name;
}

void SceneSwitcher::normal() { musica_.soundtrackDesdeElInicio(); }

bool SceneSwitcher::has(const std::string& name) const { return registry_.has(name); }

void SceneSwitcher::retire(std::unique_ptr<Scene> scene) {
  if (scene) leaving_.push_back(std::move(scene));
}

void SceneSwitcher::finishDelayedRemoval() {
  // The timer, a later quitaEscena and applyPending all lead here, so finding nothing to do is
  // normal. delayed_ is emptied before the group goes, which makes a repeated call a no-op.
  if (!delayed_) return;
  auto removal = std::move(*delayed_);
  delayed_.reset();
  context_.app.tweens().cancel(removal.timer);
  removeGroup(removal.scene->groupPtr());
  retire(std::move(removal.scene));
}

void SceneSwitcher::applyPending() {
  // Freed before the build below, so a scene that switches away inside its own build stays alive
  // until the next call.
  leaving_.clear();
  // A cancel-all of the game's manager must not leave the old group on screen for good.
  if (delayed_ && !context_.app.tweens().isLive(delayed_->timer)) finishDelayedRemoval();
  if (pending_) {
    // Taken out before building, because the new scene may call nuevaEscena from its build and
    // store another request here for the next frame.
    auto pending = std::move(*pending_);
    pending_.reset();
    build(std::move(pending));
  }
}

void SceneSwitcher::build(PendingBuild pending) {
  if (pending.generation != generation_) return;
  auto& m = context_.master;
  auto scene = registry_.make(pending.name, context_);
  if (!scene) {
    log::error("scene could not be made: " + pending.name);
    return;
  }
  if (pending.usesCountAtBuild) pending.params.primeravez = m.primeravez;
  Scene* raw = scene.get();
  // The scene is made current before its build runs, so code called from there can find it. If it
  // switches away, it is retired rather than destroyed, and the call on raw can still finish.
  current_ = std::move(scene);
  m.requerido = raw;
  raw->build(pending.params);
  // The scene may have switched away while it built; only a scene still current shows.
  if (current_.get() != raw || raw->left()) return;
  if (m.pantalla) m.pantalla->insertAt(0, raw->groupPtr());
  m.escena = raw->groupPtr();
}

void SceneSwitcher::showLoadingText() {
  hideLoadingText();
  auto& m = context_.master;
  // Without pantalla no text appears, but the loading delay runs all the same.
  if (!m.pantalla) return;
  engine::TextOptions options;
  options.text = context_.game.idioma == 2 ? "LOADING..." : "CARGANDO...";
  options.font = m.fuente;
  options.fontSize = 14;
  options.x = 160 * context_.game.RATIOX;
  options.y = 460 * context_.game.RATIOY;
  auto text = context_.app.display().newText(*m.pantalla, options);
  text->name = "loading text";
  loadingText_ = text;
}

void SceneSwitcher::hideLoadingText() {
  // The lock gives nothing once the text has gone, so hiding it twice does nothing.
  if (auto text = loadingText_.lock()) text->removeSelf();
  loadingText_.reset();
}

}  // namespace tovik::shell
