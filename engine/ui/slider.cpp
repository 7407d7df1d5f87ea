/*
 * Turns touches along a track into a whole number and draws that number back as a filled bar and a
 * handle. A touch is mapped to a value, stored through setValue(), which moves the parts, and then
 * reported to the listener. The group's origin is the middle of the track, so both mappings shift
 * by half the length.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

namespace tovik::engine {
namespace {
constexpr double kThickness = 6, kHandle = 22;
}

std::shared_ptr<Slider> Slider::create(App& app, Group& parent, SliderOptions options) {
  auto slider = std::make_shared<Slider>(app, std::move(options));
  parent.insert(slider);
  slider->build();
  return slider;
}

Slider::Slider(App& app, SliderOptions options) : app_(app), options_(std::move(options)) {
  x = options_.x;
  y = options_.y;
  value_ = std::clamp(options_.value, 0, 100);
}

void Slider::build() {
  Display& display = app_.display();
  auto self = std::static_pointer_cast<Group>(shared_from_this());
  double w = options_.vertical ? kThickness : options_.length, h = options_.vertical ? options_.length : kThickness;
  // A wider clear strip makes the thin track easy to touch.
  auto grip = display.newRect(*self, 0, 0, options_.vertical ? kHandle : w, options_.vertical ? h : kHandle);
  grip->fill = {0, 0, 0, 0};
  auto track = display.newRoundedRect(*self, 0, 0, w, h, kThickness / 2);
  track->fill = {0.75f, 0.75f, 0.75f, 1};
  fill_ = display.newRoundedRect(*self, 0, 0, w, h, kThickness / 2);
  fill_->fill = {0.1f, 0.5f, 1, 1};
  handle_ = display.newRoundedRect(*self, 0, 0, kHandle, kHandle, kHandle / 2);
  handle_->fill = {1, 1, 1, 1};
  handle_->setStrokeColor(0.6f, 0.6f, 0.6f);
  handle_->strokeWidth = 1;
  addTouchListener([this](const TouchEvent& event) { return onTouch(event); });
  placeHandle();
}

void Slider::setValue(int value) {
  value_ = std::clamp(value, 0, 100);
  placeHandle();
}

// With length 200 and value 75, along is 150: a horizontal handle sits at 150 - 100 = 50, and the
// bar is 150 wide, centred at -25. Vertically the sign flips, because y grows downwards.
void Slider::placeHandle() {
  double along = options_.length * (value_ / 100.0);
  double half = options_.length / 2;
  if (options_.vertical) {
    handle_->y = half - along;
    fill_->height = along;
    fill_->y = half - along / 2;
  } else {
    handle_->x = along - half;
    fill_->width = along;
    fill_->x = along / 2 - half;
  }
  fill_->isVisible = value_ > 0;
}

// The inverse of placeHandle(): a local x of 50 on a track of 200 gives 150 / 200, so 75. Points
// beyond the ends give 0 or 100. The length must not be 0.
int Slider::valueAt(Point content) const {
  Point local = contentToLocal(content);
  double half = options_.length / 2;
  double along = options_.vertical ? half - local.y : local.x + half;
  return int(std::lround(std::clamp(along / options_.length, 0.0, 1.0) * 100));
}

bool Slider::onTouch(const TouchEvent& event) {
  SliderPhase phase = event.phase == TouchPhase::Began   ? SliderPhase::Began
                      : event.phase == TouchPhase::Moved ? SliderPhase::Moved
                                                         : SliderPhase::Ended;
  if (event.phase == TouchPhase::Began) app_.input().setFocus(shared_from_this(), event.id);
  // A cancelled touch keeps the last value, as its position is not used, and is reported as ended.
  if (event.phase != TouchPhase::Cancelled) setValue(valueAt({event.x, event.y}));
  if (options_.listener) options_.listener({phase, value_, options_.id});
  return true;
}

}  // namespace tovik::engine
