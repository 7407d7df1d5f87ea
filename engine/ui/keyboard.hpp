#pragma once
// Typing and the mouse wheel, which the frame loop does not deliver: an SDL event watch
// gathers them (text, the editing keys, the wheel) and a frame hook hands them out on
// the engine's thread. The keyboard has one focus, a text field or none; giving it a
// field starts SDL text input, releasing it stops it. Tests type through the same calls.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/app/app.hpp"

namespace tovik::engine {

class TextField;

enum class EditKey { Backspace, Return };

struct WheelEvent {
  double x = 0, y = 0;  // the pointer, content coordinates
  double rows = 0;      // positive: away from the user (up)
};
using WheelListener = std::function<bool(const WheelEvent&)>;

class Keyboard {
 public:
  explicit Keyboard(App& app);
  ~Keyboard();
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  // Null releases the keyboard (the field hears "ended").
  void setFocus(const std::shared_ptr<TextField>& field);
  std::shared_ptr<TextField> focused() const { return focus_.lock(); }

  // Input now, on the engine's thread (tests, scripts, and the watch's frame hook).
  void type(const std::string& utf8);
  void press(EditKey key);
  // The first listener that returns true takes the turn of the wheel.
  ListenerId addWheelListener(WheelListener listener, Owner owner = {});
  void removeWheelListener(ListenerId id);
  void wheel(const WheelEvent& event);

 private:
  static int watch(void* self, SDL_Event* event);
  void drain();

  App& app_;
  std::weak_ptr<TextField> focus_;
  bool active_ = false;  // text input started for a field
  struct Entry {
    ListenerId id;
    WheelListener fn;
    Owner owner;
  };
  std::vector<Entry> wheelListeners_;
  ListenerId nextId_ = 1;
  ListenerId hook_ = 0;
  ListenerId textListener_ = 0;
  std::mutex mutex_;
  std::vector<std::function<void()>> gathered_;
};

}  // namespace tovik::engine
