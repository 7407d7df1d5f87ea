/*
 * Passes touches, keys, text, accelerometer and system events to their listeners. A touch goes to
 * its focused object if it has one, else to the hit objects from the top down and then to the
 * runtime listeners, until one returns true. starts_, last_ and focus_ hold state per touch id
 * from its beginning until it ends or is cancelled. Other events go straight through each().
 */
#include "engine/input/input_router.hpp"

#include <algorithm>

#include "engine/input/hit_test.hpp"
#include "engine/time/handler_timing.hpp"

namespace tovik::engine {

template <class Fn, class Call>
bool InputRouter::each(std::vector<Entry<Fn>>& list, Call call) {
  // A snapshot: listeners may add or remove listeners while they run.
  auto snapshot = list;
  for (auto& entry : snapshot) {
    // The snapshot may still hold entries that an earlier listener has just removed, so the live
    // list is asked again. Listeners added meanwhile wait for the next event.
    bool stillThere = std::any_of(list.begin(), list.end(), [&](auto& e) { return e.id == entry.id; });
    if (!stillThere || !entry.owner.alive()) continue;
    if (call(entry.fn)) return true;
  }
  // Entries with dead owners are purged only after a pass that nobody ended early; until then the
  // check above skips them.
  std::erase_if(list, [](auto& e) { return !e.owner.alive(); });
  return false;
}

// The event is taken by value, so setting target here does not leak into the next object or the
// runtime listeners.
bool InputRouter::deliver(const std::shared_ptr<DisplayObject>& object, TouchEvent event) {
  event.target = object;
  auto listeners = object->touchListeners();
  for (auto& listener : listeners) {
    // A listener may remove the object, and its remaining listeners are then skipped.
    if (object->removed()) return false;
    if (timing::call(listener, event)) return true;
  }
  return false;
}

bool InputRouter::touch(TouchPhase phase, double x, double y, int id, double timeMs) {
  if (phase == TouchPhase::Began) starts_[id] = {x, y};
  // A touch whose beginning was not seen uses its current position as its start.
  Point start = starts_.count(id) ? starts_[id] : Point{x, y};
  TouchEvent event{phase, x, y, start.x, start.y, id, timeMs, nullptr};
  bool finished = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
  bool swallowed = false;

  std::shared_ptr<DisplayObject> focused;
  if (auto it = focus_.find(id); it != focus_.end()) {
    focused = it->second.lock();
    // Focus does not keep an object alive. If it is gone or removed, the touch goes back to
    // ordinary hit testing.
    if (!focused || focused->removed()) {
      focused.reset();
      focus_.erase(it);
    }
  }
  if (focused) {
    // A focused touch reaches nothing else, even when the object leaves it unhandled.
    swallowed = deliver(focused, event);
  } else {
    for (auto& object : hitObjects(stage_, {x, y})) {
      // The hit list was made before any listener ran, so an object may have been removed since.
      if (object->removed() || object->touchListeners().empty()) continue;
      if (deliver(object, event)) {
        swallowed = true;
        break;
      }
    }
    if (!swallowed) swallowed = each(touchListeners_, [&](TouchListener& fn) { return timing::call(fn, event); });
  }
  // Cleared after delivery, so listeners still get the start position with the final event, and a
  // focus set during that event does not carry over to the next touch with this id.
  if (finished) {
    focus_.erase(id);
    starts_.erase(id);
    last_.erase(id);
  } else {
    last_[id] = {x, y};
  }
  return swallowed;
}

void InputRouter::cancelTouches(double timeMs) {
  // A copy, because touch() erases from last_ on each cancel. Every touch is cancelled at its last
  // known position.
  auto underWay = last_;
  for (auto& [id, at] : underWay) touch(TouchPhase::Cancelled, at.x, at.y, id, timeMs);
}

void InputRouter::setFocus(const std::shared_ptr<DisplayObject>& object, int touchId) {
  // A null object releases the focus of that touch.
  if (object) {
    focus_[touchId] = object;
  } else {
    focus_.erase(touchId);
  }
}

ListenerId InputRouter::addTouchListener(TouchListener listener, Owner owner) {
  return add(touchListeners_, std::move(listener), std::move(owner));
}
ListenerId InputRouter::addKeyListener(KeyListener listener, Owner owner) {
  return add(keyListeners_, std::move(listener), std::move(owner));
}
ListenerId InputRouter::addAccelerometerListener(AccelerometerListener listener, Owner owner) {
  return add(accelListeners_, std::move(listener), std::move(owner));
}
ListenerId InputRouter::addSystemListener(SystemListener listener, Owner owner) {
  return add(systemListeners_, std::move(listener), std::move(owner));
}

void InputRouter::removeListener(ListenerId id) {
  // An id does not say which kind of listener it belongs to, so all five lists are searched; an
  // unknown one changes nothing.
  auto drop = [id](auto& list) { std::erase_if(list, [id](auto& e) { return e.id == id; }); };
  drop(touchListeners_);
  drop(keyListeners_);
  drop(accelListeners_);
  drop(systemListeners_);
  drop(textListeners_);
}

ListenerId InputRouter::addTextListener(std::function<bool(const std::string&)> listener, Owner owner) {
  return add(textListeners_, std::move(listener), std::move(owner));
}

bool InputRouter::text(const std::string& utf8) {
  return each(textListeners_, [&](std::function<bool(const std::string&)>& fn) { return timing::call(fn, utf8); });
}

bool InputRouter::key(const KeyEvent& event) {
  return each(keyListeners_, [&](KeyListener& fn) { return timing::call(fn, event); });
}

void InputRouter::accelerometer(const AccelerometerEvent& event) {
  each(accelListeners_, [&](AccelerometerListener& fn) {
    timing::call(fn, event);
    // These listeners return nothing and cannot stop the event, so false carries it on to the next
    // one.
    return false;
  });
}

void InputRouter::system(const SystemEvent& event) {
  each(systemListeners_, [&](SystemListener& fn) {
    timing::call(fn, event);
    return false;
  });
}

}  // namespace tovik::engine
