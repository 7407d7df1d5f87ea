#pragma once
// A clipped view onto a larger content group, dragged vertically, horizontally or both.
// Released with speed it coasts, slowed by the friction each 1/30 s; without bounce it
// stops dead at the ends, with bounce it may be pulled past them and springs back.
// The scroll range runs from the top/left inset to the content size plus the
// bottom/right inset (an inset may be negative to end the range short of the content).
// Its own animations run on the frame hook, so cancelling the game's transitions
// does not stop a scroll under way.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/app.hpp"

namespace tovik::engine {

enum class ScrollPhase { Began, Moved, Ended };

struct ScrollEvent {
  ScrollPhase phase = ScrollPhase::Moved;
  Point position;            // of the content, in the view's coordinates
  std::string limitReached;  // "top", "bottom", "left", "right" when an end stopped it
};
using ScrollListener = std::function<void(const ScrollEvent&)>;

struct ScrollViewOptions {
  double left = 0, top = 0, width = 320, height = 480;
  bool horizontalScrollDisabled = false, verticalScrollDisabled = false;
  double friction = 0.972;
  bool isBounceEnabled = true;
  bool hideScrollBar = false;
  bool hideBackground = false;
  Color backgroundColor{1, 1, 1, 1};
  std::optional<Gradient> backgroundGradient{};
  double scrollWidth = 0, scrollHeight = 0;  // 0: measured from the content
  double topPadding = 0, bottomPadding = 0, leftPadding = 0, rightPadding = 0;
  ScrollListener listener{};
  std::string maskPicture{};  // a picture masking the view's box, stretched over it
};

class ScrollView : public Group {
 public:
  static std::shared_ptr<ScrollView> create(App& app, Group& parent, ScrollViewOptions options);
  ScrollView(App& app, ScrollViewOptions options);

  // What scrolls; its origin is the top-left of the content.
  Group& content() { return *content_; }
  void insert(const std::shared_ptr<DisplayObject>& child) { content_->insert(child); }
  Point contentPosition() const { return {content_->x, content_->y}; }
  // Moves the content there over `timeMs` (0: at once), clamped to the scroll range.
  void scrollToPosition(std::optional<double> x, std::optional<double> y, double timeMs = 400,
                        std::function<void()> onComplete = {});
  void setScrollWidth(double width) { options_.scrollWidth = width; }
  void setScrollHeight(double height) { options_.scrollHeight = height; }
  // A control inside hands over a touch that turned out to be a drag.
  void takeFocus(const TouchEvent& event);

  // The scroll range of the content position on each axis.
  struct Range {
    double min = 0, max = 0;
  };
  Range rangeX() const;
  Range rangeY() const;
  bool moving() const { return coasting_ || animation_.has_value() || dragging_; }

 private:
  void build();
  bool onTouch(const TouchEvent& event);
  void onFrame(double nowMs);
  void place(double x, double y);
  void emit(ScrollPhase phase, std::string limit = {});
  void updateScrollBar();
  Point contentSize() const;

  App& app_;
  ScrollViewOptions options_;
  std::shared_ptr<Group> content_;
  std::shared_ptr<Rect> scrollBar_;
  bool dragging_ = false;
  Point dragStartTouch_, dragStartContent_;
  Point velocity_;  // units per ms
  double lastMoveMs_ = 0;
  bool coasting_ = false;
  std::optional<double> lastFrameMs_;
  struct Animation {
    Point from, to;
    double startMs = -1, timeMs = 0;
    std::function<void()> onComplete;
  };
  std::optional<Animation> animation_;
};

}  // namespace tovik::engine
