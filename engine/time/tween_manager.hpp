#pragma once
// Transitions and timers on the virtual clock. The game has one manager that screens
// cancel as a whole and the app pauses on suspend; the engine keeps a second one of its
// own for the few timers that must escape both.
//
// Nothing here can outlive what it works on: a transition refers to its object weakly
// and ends quietly when the object is removed; a timer may be tied to an Owner (an
// object or a Lifetime) and never fires once that owner is gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/lifetime.hpp"
#include "engine/display/display_object.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/easing.hpp"

namespace tovik::engine {

// What a timer or transition lives no longer than.
class Owner {
 public:
  Owner() = default;
  Owner(const Lifetime& lifetime) : token_(lifetime.token()), bound_(true) {}  // NOLINT: implicit on purpose
  template <class T>
  Owner(const std::shared_ptr<T>& object) : object_(std::shared_ptr<DisplayObject>(object)), bound_(true) {}  // NOLINT
  bool alive() const {
    if (!bound_) return true;
    if (auto object = object_.lock()) return !object->removed();
    return !token_.expired();
  }

 private:
  std::weak_ptr<const void> token_;
  std::weak_ptr<DisplayObject> object_;
  bool bound_ = false;
};

struct TweenParams {
  double time = 500;
  double delay = 0;
  std::optional<double> x{}, y{}, xScale{}, yScale{}, rotation{}, alpha{}, width{}, height{};
  Easing transition = easing::linear;
  std::function<void()> onComplete{};
  Owner owner{};  // besides the object itself
};

using TweenId = std::uint64_t;

class TweenManager {
 public:
  explicit TweenManager(const VirtualClock& clock) : clock_(clock) {}

  // Moves the given properties from their values when the delay ends to the targets.
  TweenId to(const std::shared_ptr<DisplayObject>& object, TweenParams params);
  // Calls fn every delayMs, iterations times (0 or less: until cancelled).
  TweenId performWithDelay(double delayMs, std::function<void()> fn, int iterations = 1, Owner owner = {});

  void cancel(TweenId id);
  void cancelTweensOf(const DisplayObject& object);
  void cancelAll();
  void pause(TweenId id);
  void resume(TweenId id);
  void pauseAll();
  void resumeAll();

  // Runs everything that is due at the clock's time.
  void advance();
  std::size_t live() const;
  bool isLive(TweenId id) const;
  // Objects not seen yet (alpha 0) that a live transition will fade in, most often one
  // still in its delay: what they show can be made ready meanwhile.
  std::vector<std::weak_ptr<DisplayObject>> fadingIn() const;

 private:
  struct Item {
    TweenId id = 0;
    bool isTimer = false;
    bool dead = false;
    std::optional<double> pausedAt;
    double startMs = 0;  // transitions: when the delay ends; timers: when the next call is due
    // transition
    std::weak_ptr<DisplayObject> object;
    TweenParams params;
    bool begun = false;
    double from[8] = {};
    // timer
    double delayMs = 0;
    int remaining = 0;  // 0: forever
    std::function<void()> fn;
    Owner owner;
  };
  bool advanceTween(Item& item, double now);
  void sweep();
  Item* find(TweenId id);

  const VirtualClock& clock_;
  std::vector<std::unique_ptr<Item>> items_;
  TweenId nextId_ = 1;
  bool advancing_ = false;
};

}  // namespace tovik::engine
