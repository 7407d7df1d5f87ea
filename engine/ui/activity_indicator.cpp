/*
 * Builds the indicator's display tree on show() and tears it down on hide(), with group_ serving
 * as the flag for whether it is up. Repeated calls to either do nothing, and the destructor hides
 * too, so the tree does not outlast its owner.
 */
#include "engine/ui/activity_indicator.hpp"

#include <cmath>

namespace tovik::engine {
namespace {
constexpr int kSpokes = 12;
constexpr double kTurnMs = 1000;
}  // namespace

ActivityIndicator::~ActivityIndicator() { hide(); }

void ActivityIndicator::show() {
  if (group_) return;
  Display& display = layer_.display();
  group_ = display.newGroup(layer_.group());
  group_->name = "activity-indicator";
  addTouchBlocker(display, *group_, {0, 0, 0, 0});
  auto square = display.newRoundedRect(*group_, display.contentCenterX(), display.contentCenterY(), 80, 80, 10);
  square->fill = {0, 0, 0, 0.6f};
  wheel_ = display.newGroup(*group_);
  wheel_->x = display.contentCenterX();
  wheel_->y = display.contentCenterY();
  for (int i = 0; i < kSpokes; ++i) {
    auto holder = display.newGroup(*wheel_);
    // The holder turns about the wheel's centre and carries its spoke outward: spoke 3 of 12 sits
    // at 90 degrees. Opacity climbs from 0.25 on the first to 1 on the last.
    holder->rotation = 360.0 * i / kSpokes;
    auto spoke = display.newRoundedRect(*holder, 0, -16, 4, 11, 2);
    spoke->fill = {1, 1, 1, float(0.25 + 0.75 * i / (kSpokes - 1))};
  }
  std::weak_ptr<Group> wheel = wheel_;
  // Steps of one spoke, like the system's wheel.
  layer_.app().onFrame([wheel](double now) {
    // At now = 1250 the turn is a quarter done, which is step 3 of 12, so 90 degrees.
    if (auto w = wheel.lock()) w->rotation = std::floor(std::fmod(now, kTurnMs) / kTurnMs * kSpokes) * 360.0 / kSpokes;
  }, Owner(wheel_));
  layer_.raise();
}

void ActivityIndicator::hide() {
  if (!group_) return;
  group_->removeSelf();
  group_.reset();
  wheel_.reset();
}

}  // namespace tovik::engine
