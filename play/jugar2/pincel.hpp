#pragma once
// What every part of the round screen draws with: the display, the scene's group, the
// round's sounds, and timers and transitions tied to one lifetime (the scene's), so
// nothing a part starts outlives the screen. A test builds one on a lifetime of its own
// to drive a part alone.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime.hpp"
#include "engine/display/display.hpp"
#include "engine/random.hpp"
#include "engine/time/tween_manager.hpp"
#include "play/jugar2/sonidos.hpp"
#include "shell/app_context.hpp"

namespace tovik {
struct Game;
}

namespace tovik::play {

using Obj = std::shared_ptr<engine::DisplayObject>;
using Txt = std::shared_ptr<engine::Text>;
using Grp = std::shared_ptr<engine::Group>;

class Pincel {
 public:
  Pincel(shell::AppContext& contexto, const engine::Lifetime& vida, engine::Group& raiz, Sonidos& sonidos)
      : c_(contexto), vida_(vida), raiz_(raiz), sonidos_(sonidos) {}

  shell::AppContext& contexto() { return c_; }
  const engine::Lifetime& vida() const { return vida_; }
  engine::Display& display();
  engine::TweenManager& tweens();
  engine::Group& raiz() { return raiz_; }
  Sonidos& sonidos() { return sonidos_; }
  Game& game() { return c_.game; }
  // The draws of what is only drawn (debris, drips, turns): a source of their own, so
  // what the screen shows never changes the round's coins.
  Random& azar() { return azar_; }
  int idioma() const;
  double W();
  double H();

  engine::TweenId after(double ms, std::function<void()> fn);
  engine::TweenId every(double ms, std::function<void()> fn, int iterations = 0);
  engine::TweenId transition(const std::shared_ptr<engine::DisplayObject>& o, engine::TweenParams p);
  // Cancels every timer and transition started through this pincel and still running
  // (the hand-over to the tally); the lifetime goes on.
  void corta();

  // A new layer on top of the scene's group; centred ones hold the 320 by 480 design.
  Grp capa(const std::string& nombre, bool centrada);
  Txt texto(engine::Group& g, const std::string& s, double x, double y, double size,
            engine::Color color = {1, 1, 1, 1}, engine::TextAlign align = engine::TextAlign::Center);
  // The time's-up picture in the player's language, rising from below the screen.
  Obj tiempoFuera(engine::Group& g);
  Obj imagen(engine::Group& g, const std::string& file, double w, double h, double x, double y,
             engine::ImageFolder folder = engine::ImageFolder::Resource);
  // A sprite of a sheet (assets/README.md gives each sheet's frames), drawn w by h at
  // (x, y), already playing its first sequence.
  struct Hoja {
    std::string file;
    int frameW, frameH, frames;
  };
  std::shared_ptr<engine::Sprite> sprite(engine::Group& g, const Hoja& hoja, std::vector<engine::SpriteSequence> seqs,
                                         double w, double h, double x, double y);

 private:
  shell::AppContext& c_;
  const engine::Lifetime& vida_;
  engine::Group& raiz_;
  Sonidos& sonidos_;
  engine::TweenId anota(engine::TweenId id);
  std::vector<engine::TweenId> ids_;
  Random azar_{0x70696e63656cULL};
  std::size_t repaso_ = 64;  // ids kept before the finished ones are dropped
};

// A completion that removes the object, if it is still there.
template <class T>
auto quita(const std::shared_ptr<T>& o) {
  return [h = engine::Handle<T>(o)] {
    if (auto x = h.lock()) x->removeSelf();
  };
}

// The colour tints of coins 1..7 (0: none).
engine::Color tinte(int color);

}  // namespace tovik::play
