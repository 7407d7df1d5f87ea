#pragma once
// Delivers input to listeners on the engine's thread.
//
// Touch: each phase is hit-tested on its own, top-down; the first listener that returns
// true swallows it, otherwise it goes on down and finally to the runtime listeners. A
// focus set on an object sends the later phases of that touch to it alone (cleared at
// ended/cancelled), so a layer that swallows "began" still lets a button below act on
// "ended" of the same touch.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <memory>
#include <vector>

#include "engine/display/display_object.hpp"
#include "engine/input/events.hpp"
#include "engine/time/tween_manager.hpp"

namespace tovik::engine {

using ListenerId = std::uint64_t;

class InputRouter {
 public:
  explicit InputRouter(std::shared_ptr<Group> stage) : stage_(std::move(stage)) {}

  // Returns true when a listener swallowed the touch.
  bool touch(TouchPhase phase, double x, double y, int id, double timeMs);
  void setFocus(const std::shared_ptr<DisplayObject>& object, int touchId);
  void clearFocus(int touchId) { focus_.erase(touchId); }
  // Ends every touch under way with "cancelled" (the app lost the screen mid-touch).
  void cancelTouches(double timeMs);

  // Listeners tied to an owner are dropped once the owner is gone.
  ListenerId addTouchListener(TouchListener listener, Owner owner = {});
  ListenerId addKeyListener(KeyListener listener, Owner owner = {});
  ListenerId addAccelerometerListener(AccelerometerListener listener, Owner owner = {});
  ListenerId addSystemListener(SystemListener listener, Owner owner = {});
  // Typed text (UTF-8) that arrives apart from the window's keyboard: scripted runs.
  ListenerId addTextListener(std::function<bool(const std::string&)> listener, Owner owner = {});
  void removeListener(ListenerId id);

  // True when a listener handled the key.
  bool key(const KeyEvent& event);
  void accelerometer(const AccelerometerEvent& event);
  void system(const SystemEvent& event);
  bool text(const std::string& utf8);

 private:
  template <class Fn>
  struct Entry {
    ListenerId id;
    Fn fn;
    Owner owner;
  };
  template <class Fn>
  ListenerId add(std::vector<Entry<Fn>>& list, Fn fn, Owner owner) {
    list.push_back({nextId_, std::move(fn), std::move(owner)});
    return nextId_++;
  }
  template <class Fn, class Call>
  bool each(std::vector<Entry<Fn>>& list, Call call);
  bool deliver(const std::shared_ptr<DisplayObject>& object, TouchEvent event);

  std::shared_ptr<Group> stage_;
  std::map<int, std::weak_ptr<DisplayObject>> focus_;
  std::map<int, Point> starts_;
  std::map<int, Point> last_;  // where each touch under way was seen last
  std::vector<Entry<TouchListener>> touchListeners_;
  std::vector<Entry<KeyListener>> keyListeners_;
  std::vector<Entry<AccelerometerListener>> accelListeners_;
  std::vector<Entry<SystemListener>> systemListeners_;
  std::vector<Entry<std::function<bool(const std::string&)>>> textListeners_;
  ListenerId nextId_ = 1;
};

}  // namespace tovik::engine
