/*
 * Ties what a scene starts to its stay on screen. Timers and transitions take the scene's lifetime
 * as owner, and reply callbacks are wrapped by it, while requests, sounds and layers are also
 * listed so that end() can release them. The destructor calls end() too, for a scene that was
 * never left.
 */
#include "shell/scene.hpp"

#include <utility>

#include "engine/app/app.hpp"
#include "shell/data/game.hpp"

namespace tovik::shell {

Scene::Scene(AppContext& context) : context_(context) { group_->name = "scene"; }

Scene::~Scene() { end(); }

void Scene::end() {
  // A repeated call finds nothing to do, yet anything listed after leaving, such as a late sound,
  // is still released by the destructor's call.
  if (!lifetime_.alive() && requests_.empty() && sounds_.empty() && layers_.empty()) return;
  // From the destructor this reaches only the base's empty hook: a left scene has run it already.
  if (lifetime_.alive()) alSalir();
  // Comes after alSalir, which may still need a live scene, and before the releases below, so
  // guarded callbacks are already dead when requests are cancelled.
  lifetime_.end();
  for (const auto& layer : layers_)
    if (auto l = layer.lock()) l->removeSelf();
  layers_.clear();
  for (auto id : requests_) context_.http.cancel(id);
  requests_.clear();
  for (auto sound : sounds_) context_.audio.dispose(sound);
  sounds_.clear();
}

engine::Display& Scene::display() { return context_.app.display(); }
engine::TweenManager& Scene::tweens() { return context_.app.tweens(); }
double Scene::contentWidth() { return display().contentWidth(); }
double Scene::contentHeight() { return display().contentHeight(); }

engine::TweenId Scene::after(double ms, std::function<void()> fn) {
  return tweens().performWithDelay(ms, std::move(fn), 1, lifetime_);
}

engine::TweenId Scene::every(double ms, std::function<void()> fn, int iterations) {
  return tweens().performWithDelay(ms, std::move(fn), iterations, lifetime_);
}

// The scene replaces whatever owner the caller set.
engine::TweenId Scene::transition(const std::shared_ptr<engine::DisplayObject>& object, engine::TweenParams params) {
  params.owner = lifetime_;
  // An empty callback is left empty, since wrapping it would give something that looks callable.
  if (params.onComplete) params.onComplete = lifetime_.guard(std::move(params.onComplete));
  return tweens().to(object, std::move(params));
}

engine::RequestId Scene::request(engine::HttpRequest request, engine::ReplyListener onReply) {
  if (left()) return 0;
  auto id = context_.http.request(std::move(request), lifetime_.guard(std::move(onReply)));
  // Drops the ids of finished requests so the list does not grow through a long visit; the new id
  // is added afterwards.
  std::erase_if(requests_, [this](engine::RequestId r) { return !context_.http.pending(r); });
  requests_.push_back(id);
  return id;
}

engine::RequestId Scene::download(engine::HttpRequest request, std::filesystem::path target,
                                  engine::ReplyListener onReply) {
  if (left()) return 0;
  auto id = context_.http.download(std::move(request), std::move(target), lifetime_.guard(std::move(onReply)));
  std::erase_if(requests_, [this](engine::RequestId r) { return !context_.http.pending(r); });
  requests_.push_back(id);
  return id;
}

engine::SoundHandle Scene::loadSound(std::string_view file) {
  auto sound = context_.audio.loadSound(file);
  sounds_.push_back(sound);
  return sound;
}

engine::SoundHandle Scene::loadStream(std::string_view file) {
  auto sound = context_.audio.loadStream(file);
  sounds_.push_back(sound);
  return sound;
}

int Scene::playEffect(engine::SoundHandle sound, engine::PlayOptions options) {
  if (context_.game.efectos != 1) return 0;
  return context_.audio.play(sound, std::move(options));
}

// Relies on name_, which the registry fills in only after construction, so a scene's constructor
// must not call this.
bool Scene::leaveTo(const std::string& target, SceneArg argument, SceneArg second, SceneArg third) {
  return master().cambiaEscena(name_, "fade", target, std::move(argument), std::move(second), std::move(third));
}

}  // namespace tovik::shell
