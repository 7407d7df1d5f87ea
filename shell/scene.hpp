#pragma once
// A scene is one screen, built fresh for every visit and destroyed when it is left, so
// its timers, transitions, requests and sounds end with it. Writing one:
//
//   // menu/menu.cpp
//   #include "shell/scene.hpp"
//   #include "shell/scene_registry.hpp"
//   namespace tovik::menu {
//   class Menu : public shell::Scene {
//    public:
//     using Scene::Scene;
//     void build(const shell::SceneParams& params) override {
//       auto& d = display();
//       auto play = d.newRect(group(), 160, 240, 120, 40);
//       play->addTouchListener([this](const engine::TouchEvent& e) {
//         if (e.phase != engine::TouchPhase::Ended) return false;
//         leaveTo("transjugar");  // QUITAESCENA(own name) + NUEVAESCENA("transjugar")
//         return true;
//       });
//       after(500, [this] { /* a timer that dies with the scene */ });
//       request(someRequest, [this](const engine::HttpReply& r) { /* never after leaving */ });
//     }
//   };
//   TOVIK_SCENE("menu", Menu)  // registers the scene under its name, no central list
//   }
//
// Everything the scene makes goes inside group(). Timers and transitions made through
// after()/every()/transition() run on the game's tween manager but never fire once the
// scene has been left; requests made through request()/download() are cancelled and
// sounds loaded through loadSound()/loadStream() are freed when it goes.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/app.hpp"
#include "engine/core/lifetime.hpp"
#include "engine/display/display.hpp"
#include "engine/audio/audio.hpp"
#include "engine/http/http_client.hpp"
#include "engine/time/tween_manager.hpp"
#include "shell/app_context.hpp"
#include "shell/master.hpp"

namespace tovik {
struct Game;
}

namespace tovik::shell {

// What `NUEVAESCENA` hands to a scene: the opening count and up to three arguments.
struct SceneParams {
  int primeravez = 0;
  SceneArg argument;
  SceneArg second;
  SceneArg third;
};

class Scene {
 public:
  explicit Scene(AppContext& context);
  virtual ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Builds every display object of the scene inside group(); called once.
  virtual void build(const SceneParams& params) = 0;

  const std::string& name() const { return name_; }
  // True for a scene that plays a round (and holds its tally): a downloaded record is
  // not written over the record while it shows.
  virtual bool guardaRonda() const { return false; }
  engine::Group& group() { return *group_; }
  const std::shared_ptr<engine::Group>& groupPtr() const { return group_; }
  const engine::Lifetime& lifetime() const { return lifetime_; }
  bool left() const { return !lifetime_.alive(); }

  // The switcher calls this when the scene is left: timers stop firing, requests are
  // cancelled, sounds are freed. The object itself goes at the next safe point.
  void end();

  // Given up from outside (the back key's quit-round answer): leaves for `destino` by
  // the scene's own steps; the default is leaveTo.
  virtual void abandona(const std::string& destino) { leaveTo(destino); }

 protected:
  // Called once as the scene is left, by whatever way (its own buttons, the back key),
  // before its timers stop: the place for what every way out must do.
  virtual void alSalir() {}

  AppContext& context() { return context_; }
  Master& master() { return context_.master; }
  Game& game() { return context_.game; }
  engine::App& app() { return context_.app; }
  engine::Display& display();
  engine::TweenManager& tweens();
  // Screen size helpers: the design space is 320 by 480.
  double contentWidth();
  double contentHeight();

  // A one-shot (or repeating) timer on the game's manager, dead once the scene is left.
  engine::TweenId after(double ms, std::function<void()> fn);
  engine::TweenId every(double ms, std::function<void()> fn, int iterations = 0);
  engine::TweenId transition(const std::shared_ptr<engine::DisplayObject>& object, engine::TweenParams params);

  // Replies to a left scene are dropped; pending requests are cancelled on leaving.
  engine::RequestId request(engine::HttpRequest request, engine::ReplyListener onReply);
  engine::RequestId download(engine::HttpRequest request, std::filesystem::path target,
                             engine::ReplyListener onReply);

  // Sounds freed when the scene goes.
  engine::SoundHandle loadSound(std::string_view file);
  engine::SoundHandle loadStream(std::string_view file);
  // An effect, only while effects are switched on; the channel it plays on, or 0.
  int playEffect(engine::SoundHandle sound, engine::PlayOptions options = {});

  // Wraps any other callback (a dialog listener, a queue post) so it does nothing later.
  template <class Fn>
  auto guard(Fn fn) const {
    return lifetime_.guard(std::move(fn));
  }

  // A layer of its own above the scenes (an advice overlay) that goes when this scene is left.
  void ownLayer(engine::Handle<engine::Group> layer) { layers_.push_back(std::move(layer)); }

  // The usual way out: QUITAESCENA(own name, "fade") then NUEVAESCENA(target, "fade", ...).
  // False, and the scene stays, when no scene is called `target`.
  bool leaveTo(const std::string& target, SceneArg argument = {}, SceneArg second = {}, SceneArg third = {});

 private:
  friend class SceneRegistry;
  AppContext& context_;
  std::string name_;
  engine::Lifetime lifetime_;
  std::shared_ptr<engine::Group> group_ = std::make_shared<engine::Group>();
  std::vector<engine::RequestId> requests_;
  std::vector<engine::Handle<engine::Group>> layers_;
  std::vector<engine::SoundHandle> sounds_;
};

}  // namespace tovik::shell
