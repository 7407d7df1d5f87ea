/*
 * Turns the phases of a touch into a press look and the button's two callbacks. The normal and
 * pressed pictures both exist from build() on, and showPressed() swaps them along with scale and
 * label colour; every path that starts or ends a press goes through it. A drag that turns out to
 * be a scroll is handed to the nearest scroll view above.
 */
#include "engine/ui/button.hpp"

#include <cmath>

#include "engine/ui/scroll_view.hpp"

namespace tovik::engine {
namespace {
constexpr double kPressedScale = 1.1;
// A finger that travels this far inside a scroll view is scrolling, not pressing.
constexpr double kScrollSlop = 10;
}  // namespace

// Building is a separate step because build() calls shared_from_this(), which needs a shared_ptr
// to own the button already and so cannot run in the constructor.
std::shared_ptr<Button> Button::create(App& app, Group& parent, ButtonOptions options) {
  auto button = std::make_shared<Button>(app, std::move(options));
  parent.insert(button);
  button->build();
  return button;
}

Button::Button(App& app, ButtonOptions options) : app_(app), options_(std::move(options)) {
  x = options_.x;
  y = options_.y;
}

void Button::build() {
  Display& display = app_.display();
  auto self = std::static_pointer_cast<Group>(shared_from_this());
  if (!options_.defaultFile.empty()) {
    normal_ = display.newImageRect(*self, options_.defaultFile, options_.width, options_.height, options_.folder);
    auto over = display.newImageRect(*self, options_.overFile.empty() ? options_.defaultFile : options_.overFile,
                                     options_.width, options_.height, options_.folder);
    // With no pressed picture, the default one is reused and tinted to 70 percent.
    if (options_.overFile.empty()) over->tint = {0.7f, 0.7f, 0.7f, 1};
    over_ = over;
  } else {
    auto normal = display.newRoundedRect(*self, 0, 0, options_.width, options_.height, 6);
    normal->fill = options_.fillColor;
    auto over = display.newRoundedRect(*self, 0, 0, options_.width, options_.height, 6);
    // Darkens the colour but keeps its opacity: the default blue of 0.8 becomes 0.56.
    over->fill = {options_.fillColor.r * 0.7f, options_.fillColor.g * 0.7f, options_.fillColor.b * 0.7f,
                  options_.fillColor.a};
    normal_ = normal;
    over_ = over;
  }
  over_->isVisible = false;
  label_ = display.newText(*self, {.text = options_.label, .font = options_.font, .fontSize = options_.fontSize,
                                   .align = TextAlign::Center, .color = options_.labelColor});
  addTouchListener([this](const TouchEvent& event) { return onTouch(event); });
}

// Needs label_, which build() makes, so the button has to come from create().
void Button::setLabel(const std::string& text) { label_->setText(text); }
std::string Button::label() const { return label_->text(); }

void Button::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Disabling in the middle of a press must drop the look here, because onTouch ignores the later
  // phases.
  if (!enabled) cancelPress();
}

bool Button::contains(Point content) const {
  Point local = contentToLocal(content);
  // The local origin is the button's centre, so a width of 100 accepts x from -50 to 50, edges
  // included.
  return std::abs(local.x) <= options_.width / 2 && std::abs(local.y) <= options_.height / 2;
}

void Button::showPressed(bool on) {
  // Without this return a second press would save the enlarged scale as the base, and the button
  // would stay at 1.1 after release.
  if (on == pressed_) return;
  if (on) {
    baseXScale_ = xScale, baseYScale_ = yScale;
    xScale *= kPressedScale, yScale *= kPressedScale;
  } else {
    xScale = baseXScale_, yScale = baseYScale_;
  }
  pressed_ = on;
  normal_->isVisible = !on;
  over_->isVisible = on;
  const Color& c = on && options_.labelOverColor ? *options_.labelOverColor : options_.labelColor;
  label_->setFillColor(c.r, c.g, c.b, c.a);
}

void Button::cancelPress() { showPressed(false); }

bool Button::onTouch(const TouchEvent& event) {
  if (!enabled_) return false;
  auto self = shared_from_this();
  ButtonEvent out{event, options_.id};
  out.touch.target = self;
  switch (event.phase) {
    case TouchPhase::Began:
      app_.input().setFocus(self, event.id);
      showPressed(true);
      if (options_.onPress) options_.onPress(out);
      return true;
    case TouchPhase::Moved: {
      // Measured from where the touch began: 8 across and 6 down is exactly 10 and still a press,
      // 8 and 7 is a scroll. A finger that has slid off the button no longer counts as pressing,
      // so it does not hand over.
      if (pressed_ && std::hypot(event.x - event.xStart, event.y - event.yStart) > kScrollSlop) {
        // The innermost scroll view wins. With none above, the loop falls through and the touch
        // stays with the button.
        for (Group* up = parent(); up; up = up->parent()) {
          if (auto* scroll = dynamic_cast<ScrollView*>(up)) {
            cancelPress();
            scroll->takeFocus(event);
            return true;
          }
        }
      }
      // The press look follows the finger in and out.
      bool inside = contains({event.x, event.y});
      if (pressed_ != inside) showPressed(inside);
      return true;
    }
    case TouchPhase::Ended: {
      bool inside = contains({event.x, event.y});
      // The look ends before onRelease runs, so the listener finds the button at its base scale
      // and may animate or remove it.
      showPressed(false);
      // Hit-tested on its own when no began reached us, so a blocked began still acts.
      if (inside && options_.onRelease) options_.onRelease(out);
      return true;
    }
    case TouchPhase::Cancelled:
      showPressed(false);
      return true;
  }
  return true;
}

}  // namespace tovik::engine
