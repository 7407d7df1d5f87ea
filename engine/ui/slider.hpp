#pragma once
// A slider from 0 to 100 along a track, horizontal or vertical (100 at the top). The
// handle follows the finger from the began phase on; every phase reaches the listener
// with the whole-number value and the slider's id.
#include <functional>
#include <memory>
#include <string>

#include "engine/app/app.hpp"

namespace tovik::engine {

enum class SliderPhase { Began, Moved, Ended };

struct SliderEvent {
  SliderPhase phase = SliderPhase::Moved;
  int value = 0;
  std::string id;
};
using SliderListener = std::function<void(const SliderEvent&)>;

struct SliderOptions {
  std::string id{};
  double x = 0, y = 0;  // the middle of the track
  double length = 200;
  bool vertical = false;
  int value = 50;
  SliderListener listener{};
};

class Slider : public Group {
 public:
  static std::shared_ptr<Slider> create(App& app, Group& parent, SliderOptions options);
  Slider(App& app, SliderOptions options);

  int value() const { return value_; }
  // Clamped to 0..100; the listener is not called.
  void setValue(int value);
  const std::string& id() const { return options_.id; }

 private:
  void build();
  bool onTouch(const TouchEvent& event);
  int valueAt(Point content) const;
  void placeHandle();

  App& app_;
  SliderOptions options_;
  int value_ = 0;
  std::shared_ptr<Rect> fill_, handle_;
};

}  // namespace tovik::engine
