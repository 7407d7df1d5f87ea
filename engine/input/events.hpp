#pragma once
// Events the engine delivers on its one thread. Listeners return true when they have
// handled the event, which stops it from reaching anything further.
#include <functional>
#include <memory>
#include <string>

namespace tovik::engine {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
  double x = 0, y = 0;            // content coordinates
  double xStart = 0, yStart = 0;  // where the touch began
  int id = 0;                     // the mouse is touch 0, fingers count from 1
  double timeMs = 0;
  // The object whose listener is being called (empty for runtime listeners).
  std::shared_ptr<DisplayObject> target;
};
using TouchListener = std::function<bool(const TouchEvent&)>;

enum class KeyPhase { Down, Up };
struct KeyEvent {
  std::string keyName;  // "back" for Escape
  KeyPhase phase = KeyPhase::Down;
};
using KeyListener = std::function<bool(const KeyEvent&)>;

// Desktop stand-in for the accelerometer (see InputRouter).
struct AccelerometerEvent {
  double xGravity = 0, yGravity = 0, zGravity = -1;
  bool isShake = false;
};
using AccelerometerListener = std::function<void(const AccelerometerEvent&)>;

enum class SystemEventType { ApplicationStart, ApplicationSuspend, ApplicationResume, ApplicationExit };
struct SystemEvent {
  SystemEventType type = SystemEventType::ApplicationStart;
};
using SystemListener = std::function<void(const SystemEvent&)>;

}  // namespace tovik::engine
