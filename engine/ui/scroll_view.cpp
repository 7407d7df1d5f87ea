/*
 * Slides one content group about inside a masked box, driven by touches and a per-frame hook. A
 * drag sets the content position directly and keeps a velocity; on release the view either springs
 * back into range or coasts, and the frame hook carries both out. Touches, coasting and animations
 * all move the content through place(), so the scroll bar follows each change. The range is worked
 * out afresh from the content's measured or given size whenever it is needed. A touch clears any
 * coast or animation before it starts to drag, and an animation takes precedence over a coast in
 * the frame hook.
 */
#include "engine/ui/scroll_view.hpp"

#include <algorithm>
#include <cmath>

namespace tovik::engine {
namespace {

// The step that the friction factor is meant for, and the assumed length of a frame when no
// earlier frame time is known.
constexpr double kCoastFrameMs = 1000.0 / 30;
constexpr double kSpringMs = 300;
constexpr double kStopSpeed = 0.01;  // units per ms

// Right and bottom reach of a group's children in its own coordinates.
void reach(const DisplayObject& object, const Affine& toGroup, Point& extent) {
  // The object's own transform applies first, then those of its parents up to the content, so
  // nested groups are measured in content coordinates.
  Affine m = toGroup * object.localTransform();
  if (object.kind() == ObjectKind::Group) {
    for (auto& child : static_cast<const Group&>(object).children()) reach(*child, m, extent);
    return;
  }
  // All four corners are needed: under rotation the local bottom right corner need not be the
  // furthest right or down.
  double l = object.left(), t = object.top();
  for (Point corner : {Point{l, t}, Point{l + object.width, t}, Point{l, t + object.height},
                       Point{l + object.width, t + object.height}}) {
    Point p = m.apply(corner);
    extent.x = std::max(extent.x, p.x);
    extent.y = std::max(extent.y, p.y);
  }
}

// Starts fast and ends slow: halfway through the time, 0.5 gives 0.75 of the distance.
double easeOut(double t) { return 1 - (1 - t) * (1 - t); }

}  // namespace

// build() is a separate step because it calls shared_from_this(), which does not work while the
// constructor runs. The hook holds only a weak pointer, so it does not keep the view alive.
std::shared_ptr<ScrollView> ScrollView::create(App& app, Group& parent, ScrollViewOptions options) {
  auto view = std::make_shared<ScrollView>(app, std::move(options));
  parent.insert(view);
  view->build();
  std::weak_ptr<ScrollView> weak = view;
  app.onFrame([weak](double now) {
    if (auto v = weak.lock()) v->onFrame(now);
  }, Owner(view));
  return view;
}

ScrollView::ScrollView(App& app, ScrollViewOptions options) : app_(app), options_(std::move(options)) {
  x = options_.left;
  y = options_.top;
}

void ScrollView::build() {
  Display& display = app_.display();
  auto self = std::static_pointer_cast<Group>(shared_from_this());
  double w = options_.width, h = options_.height;
  // The backing also catches touches between the content's pieces; hidden, it is clear.
  auto back = display.newRect(*self, w / 2, h / 2, w, h);
  back->fill = options_.hideBackground ? Color{0, 0, 0, 0} : options_.backgroundColor;
  if (!options_.hideBackground && options_.backgroundGradient) back->gradient = options_.backgroundGradient;
  // The order of creation matters: the backing first, then the content, then the bar, so that the
  // bar lies over the content.
  content_ = display.newGroup(*self);
  scrollBar_ = display.newRoundedRect(*self, w - 3, 0, 4, 10, 2);
  scrollBar_->fill = {0, 0, 0, 0.4f};
  scrollBar_->isVisible = false;
  mask = MaskRect{w, h, w / 2, h / 2, options_.maskPicture};
  addTouchListener([this](const TouchEvent& event) { return onTouch(event); });
  updateScrollBar();
}

// Children are measured from inside the content group, so the scroll position does not alter the
// result. The extent starts at 0, so pieces left of or above the origin add nothing, and an empty
// view measures 0.
Point ScrollView::contentSize() const {
  Point extent{0, 0};
  for (auto& child : content_->children()) reach(*child, Affine{}, extent);
  return {options_.scrollWidth > 0 ? options_.scrollWidth : extent.x,
          options_.scrollHeight > 0 ? options_.scrollHeight : extent.y};
}

// A disabled axis returns its present position as both ends, so clamping to it changes nothing.
ScrollView::Range ScrollView::rangeX() const {
  if (options_.horizontalScrollDisabled) return {content_->x, content_->x};
  double max = options_.leftPadding;
  double min = std::min(max, options_.width - contentSize().x - options_.rightPadding);
  return {min, max};
}

// With height 480, content 1000 and no padding the range is -520 to 0: at 0 the top shows, at -520
// the bottom. Content shorter than the view would give a minimum above the maximum; std::min folds
// that into a single position, the top padding.
ScrollView::Range ScrollView::rangeY() const {
  if (options_.verticalScrollDisabled) return {content_->y, content_->y};
  double max = options_.topPadding;
  double min = std::min(max, options_.height - contentSize().y - options_.bottomPadding);
  return {min, max};
}

void ScrollView::place(double nx, double ny) {
  content_->x = nx;
  content_->y = ny;
  updateScrollBar();
}

void ScrollView::emit(ScrollPhase phase, std::string limit) {
  if (options_.listener) options_.listener({phase, contentPosition(), std::move(limit)});
}

// The thumb's share of the view equals the view's share of the content, but at least 12 units.
// View 480 and content 960 give a thumb of 240 with 240 of travel; halfway down the range, t is
// 0.5 and the thumb's middle is at 120 + 120 = 240.
void ScrollView::updateScrollBar() {
  double total = contentSize().y;
  bool show = !options_.hideScrollBar && !options_.verticalScrollDisabled && total > options_.height;
  scrollBar_->isVisible = show;
  if (!show) return;
  double h = options_.height;
  scrollBar_->height = std::max(12.0, h * h / total);
  double travel = h - scrollBar_->height;
  Range r = rangeY();
  // The clamp keeps the thumb inside the view while the content is pulled past an end, and the
  // test avoids dividing by an empty range.
  double t = r.max > r.min ? std::clamp((r.max - content_->y) / (r.max - r.min), 0.0, 1.0) : 0;
  scrollBar_->y = scrollBar_->height / 2 + travel * t;
}

// Replays the touch as a began and then a moved phase. The start point must be replaced between
// the two, since the began phase sets it to the present position. A touch that started at y 100
// and is now at 130 moves the content by 30 at once.
void ScrollView::takeFocus(const TouchEvent& event) {
  TouchEvent began = event;
  began.phase = TouchPhase::Began;
  onTouch(began);
  // The drag counts from where the touch started, so no distance is lost.
  dragStartTouch_ = {event.xStart, event.yStart};
  TouchEvent moved = event;
  moved.phase = TouchPhase::Moved;
  onTouch(moved);
}

bool ScrollView::onTouch(const TouchEvent& event) {
  Range rx = rangeX(), ry = rangeY();
  switch (event.phase) {
    case TouchPhase::Began:
      app_.input().setFocus(shared_from_this(), event.id);
      dragging_ = true;
      coasting_ = false;
      // Also drops the callback of a scroll under way: a scroll cut short by a touch does not
      // report completion.
      animation_.reset();
      velocity_ = {0, 0};
      dragStartTouch_ = {event.x, event.y};
      dragStartContent_ = contentPosition();
      lastMoveMs_ = event.timeMs;
      emit(ScrollPhase::Began);
      return true;
    case TouchPhase::Moved: {
      if (!dragging_) return true;
      // Past an end the content follows at half the finger's distance: with a maximum of 0, a
      // wanted 40 becomes 20, or 0 without bounce.
      auto follow = [&](double start, double delta, Range r) {
        double want = start + delta;
        if (want > r.max) return options_.isBounceEnabled ? r.max + (want - r.max) / 2 : r.max;
        if (want < r.min) return options_.isBounceEnabled ? r.min + (want - r.min) / 2 : r.min;
        return want;
      };
      Point before = contentPosition();
      double nx = options_.horizontalScrollDisabled ? before.x
                                                    : follow(dragStartContent_.x, event.x - dragStartTouch_.x, rx);
      double ny = options_.verticalScrollDisabled ? before.y
                                                  : follow(dragStartContent_.y, event.y - dragStartTouch_.y, ry);
      // At least 1 ms, so two moves with the same time stamp do not divide by zero. The speed
      // comes from the latest move alone.
      double dt = std::max(1.0, event.timeMs - lastMoveMs_);
      velocity_ = {(nx - before.x) / dt, (ny - before.y) / dt};
      lastMoveMs_ = event.timeMs;
      place(nx, ny);
      emit(ScrollPhase::Moved);
      return true;
    }
    case TouchPhase::Ended:
    case TouchPhase::Cancelled: {
      if (!dragging_) return true;
      dragging_ = false;
      Point p = contentPosition();
      // Being out of range takes priority over speed: the content springs to the nearest end
      // instead of coasting on.
      bool outside = p.x > rx.max || p.x < rx.min || p.y > ry.max || p.y < ry.min;
      if (outside) {
        animation_ = Animation{p, {std::clamp(p.x, rx.min, rx.max), std::clamp(p.y, ry.min, ry.max)}, -1, kSpringMs, {}};
      } else {
        coasting_ = std::hypot(velocity_.x, velocity_.y) > kStopSpeed;
      }
      // Makes the first frame after the release count as one nominal step, whatever time the last
      // one ran.
      lastFrameMs_.reset();
      emit(ScrollPhase::Ended);
      return true;
    }
  }
  return true;
}

// An axis without a target stays where it is. A new call replaces a running animation together
// with its callback.
void ScrollView::scrollToPosition(std::optional<double> tx, std::optional<double> ty, double timeMs,
                                  std::function<void()> onComplete) {
  Range rx = rangeX(), ry = rangeY();
  Point from = contentPosition();
  Point to{tx ? std::clamp(*tx, rx.min, rx.max) : from.x, ty ? std::clamp(*ty, ry.min, ry.max) : from.y};
  coasting_ = false;
  animation_ = Animation{from, to, -1, std::max(0.0, timeMs), std::move(onComplete)};
  // With no duration the frame step runs here, so the content is in place and the callback has
  // been called before this returns.
  if (timeMs <= 0) onFrame(app_.nowMs());
}

void ScrollView::onFrame(double nowMs) {
  double dt = lastFrameMs_ ? nowMs - *lastFrameMs_ : kCoastFrameMs;
  lastFrameMs_ = nowMs;
  if (animation_) {
    auto& a = *animation_;
    // A negative start means not yet begun; time counts from the first frame that sees the
    // animation, so a late frame skips none of it.
    if (a.startMs < 0) a.startMs = nowMs;
    double t = a.timeMs > 0 ? std::min(1.0, (nowMs - a.startMs) / a.timeMs) : 1;
    double e = easeOut(t);
    place(a.from.x + (a.to.x - a.from.x) * e, a.from.y + (a.to.y - a.from.y) * e);
    if (t >= 1) {
      // The callback is moved out and the animation cleared before it runs, so it can start
      // another scroll without that one being wiped here. Listeners hear of an animation once, as
      // it finishes.
      auto done = std::move(a.onComplete);
      animation_.reset();
      emit(ScrollPhase::Moved);
      if (done) done();
    }
    return;
  }
  if (!coasting_ || dragging_) return;
  Range rx = rangeX(), ry = rangeY();
  double nx = content_->x + velocity_.x * dt, ny = content_->y + velocity_.y * dt;
  std::string limit;
  // If both axes hit an end in the same frame, the horizontal one is reported, as it is tested
  // last. Either hit ends the coast on both axes.
  if (ny > ry.max) ny = ry.max, limit = "top";
  if (ny < ry.min) ny = ry.min, limit = "bottom";
  if (nx > rx.max) nx = rx.max, limit = "left";
  if (nx < rx.min) nx = rx.min, limit = "right";
  place(nx, ny);
  // Scales the friction to the real frame time: at 60 frames a second the power is 0.5, so 0.972
  // becomes about 0.986 and two frames slow it as much as one of 1/30 s.
  double slow = std::pow(options_.friction, dt / kCoastFrameMs);
  velocity_ = {velocity_.x * slow, velocity_.y * slow};
  if (!limit.empty() || std::hypot(velocity_.x, velocity_.y) < kStopSpeed) coasting_ = false;
  emit(ScrollPhase::Moved, limit);
}

}  // namespace tovik::engine
