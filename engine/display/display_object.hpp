#pragma once
// The display list. Parents own their children (shared_ptr); game code keeps Handles
// (weak) so a removed object simply stops existing for late callbacks. removeSelf()
// detaches and marks the whole subtree removed even while someone still holds it.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/display/affine.hpp"
#include "engine/input/events.hpp"

namespace tovik::engine {

class Group;

enum class ObjectKind { Group, Image, Rect, Text, Sprite };

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  explicit DisplayObject(ObjectKind kind) : kind_(kind) {}
  virtual ~DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  double x = 0, y = 0;
  double anchorX = 0.5, anchorY = 0.5;  // 0..1 of width/height; groups have no size
  double xScale = 1, yScale = 1;        // negative mirrors
  double rotation = 0;                  // degrees, clockwise
  double alpha = 1;
  bool isVisible = true;
  Color tint;        // multiplies the object's colours
  std::string name;  // optional, for tests and lookups
  double width = 0, height = 0;

  ObjectKind kind() const { return kind_; }
  Group* parent() const { return parent_; }
  bool removed() const { return removed_; }

  void removeSelf();
  void toFront();
  void toBack();

  void addTouchListener(TouchListener listener) { touchListeners_.push_back(std::move(listener)); }
  void clearTouchListeners() { touchListeners_.clear(); }
  const std::vector<TouchListener>& touchListeners() const { return touchListeners_; }

  // x, y, rotation, scale; the anchor offset is applied by the object's own geometry.
  Affine localTransform() const;
  // Up to the root of the tree this object is in.
  Affine worldTransform() const;
  Point contentToLocal(Point content) const;
  Point localToContent(Point local) const;
  Point contentPosition() const { return localToContent({0, 0}); }
  // The object's own rectangle in local coordinates (after the anchor).
  double left() const { return -anchorX * width; }
  double top() const { return -anchorY * height; }
  // Drawn at all: visible up the tree and not removed. Alpha is multiplied separately.
  bool shownInTree() const;
  double worldAlpha() const;

 private:
  friend class Group;
  void markRemoved();

  ObjectKind kind_;
  Group* parent_ = nullptr;  // the parent owns us, so it outlives this pointer's use
  bool removed_ = false;
  std::vector<TouchListener> touchListeners_;
};

// The mask clips a group to a rectangle centred on the group's origin plus (x, y). With a
// picture (a resource stretched over the rectangle), everything the group draws shows only
// where it is white, and fades where it is grey or see-through; a missing picture leaves
// the rectangle alone.
struct MaskRect {
  double width = 0, height = 0;
  double x = 0, y = 0;
  std::string picture{};
};

class Group : public DisplayObject {
 public:
  Group() : DisplayObject(ObjectKind::Group) { anchorX = anchorY = 0; }
  ~Group() override;

  // Adds on top; a child that has another parent moves here.
  void insert(const std::shared_ptr<DisplayObject>& child);
  // index 0 is the back; an index past the end puts it on top.
  void insertAt(std::size_t index, const std::shared_ptr<DisplayObject>& child);
  std::size_t numChildren() const { return children_.size(); }
  const std::shared_ptr<DisplayObject>& child(std::size_t index) const { return children_.at(index); }
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
  // Removes every child, the last first.
  void removeAll();

  std::optional<MaskRect> mask;

 private:
  friend class DisplayObject;
  void detach(DisplayObject* child);
  std::vector<std::shared_ptr<DisplayObject>> children_;
};

// What game code keeps: a weak reference that reads as empty once the object is
// removed or destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const std::shared_ptr<U>& object) : object_(std::shared_ptr<T>(object)) {}  // NOLINT: implicit on purpose
  std::shared_ptr<T> lock() const {
    auto object = object_.lock();
    if (object && object->removed()) return nullptr;
    return object;
  }
  explicit operator bool() const { return bool(lock()); }
  void reset() { object_.reset(); }

 private:
  std::weak_ptr<T> object_;
};

}  // namespace tovik::engine
