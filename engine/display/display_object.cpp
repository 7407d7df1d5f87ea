/*
 * Keeps the tree of display objects consistent and works out positions, visibility and opacity by
 * walking parent_ links to the root. Each link has two ends, the owning entry in children_ and the
 * raw parent_, which detach() and insertAt() change together. Detaching alone is a move; removal
 * also runs markRemoved(), which nothing here undoes.
 */
#include "engine/display/display_object.hpp"

#include <algorithm>

namespace tovik::engine {

void DisplayObject::removeSelf() {
  // Keep ourselves alive until the detach has finished.
  auto keep = shared_from_this();
  if (parent_) parent_->detach(this);
  markRemoved();
}

void DisplayObject::markRemoved() {
  removed_ = true;
  touchListeners_.clear();  // listeners often capture handles of their scene
  if (kind_ == ObjectKind::Group) {
    for (auto& child : static_cast<Group*>(this)->children_) child->markRemoved();
  }
}

void DisplayObject::toFront() {
  if (!parent_) return;
  auto keep = shared_from_this();
  Group* p = parent_;
  p->detach(this);
  p->insert(keep);
}

void DisplayObject::toBack() {
  if (!parent_) return;
  auto keep = shared_from_this();
  Group* p = parent_;
  p->detach(this);
  p->insertAt(0, keep);
}

Affine DisplayObject::localTransform() const {
  // Reads right to left: scale, rotate, move. With xScale 2, rotation 90 and x 10, local (1, 0)
  // becomes (2, 0), then (0, 2), then (10, 2).
  return Affine::translate(x, y) * Affine::rotateDegrees(rotation) * Affine::scale(xScale, yScale);
}

Affine DisplayObject::worldTransform() const {
  Affine m = localTransform();
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
  return m;
}

Point DisplayObject::contentToLocal(Point content) const {
  Affine m = worldTransform();
  if (!m.invertible()) return {0, 0};
  return m.inverse().apply(content);
}

Point DisplayObject::localToContent(Point local) const { return worldTransform().apply(local); }

bool DisplayObject::shownInTree() const {
  for (const DisplayObject* o = this; o; o = o->parent_) {
    if (!o->isVisible || o->removed_) return false;
  }
  return true;
}

double DisplayObject::worldAlpha() const {
  double a = 1;
  for (const DisplayObject* o = this; o; o = o->parent_) a *= o->alpha;
  return a;
}

void Group::insert(const std::shared_ptr<DisplayObject>& child) { insertAt(children_.size(), child); }

Group::~Group() {
  // Children someone else still holds must not point at a dead parent.
  for (auto& child : children_) child->parent_ = nullptr;
}

void Group::insertAt(std::size_t index, const std::shared_ptr<DisplayObject>& child) {
  if (!child) return;
  // A group inside its own subtree would loop forever.
  for (const DisplayObject* p = this; p; p = p->parent_) {
    if (p == child.get()) return;
  }
  // child may refer to the very entry in the old parent's vector that detach() erases; the copy
  // keeps the pointer valid.
  auto keep = child;
  if (keep->parent_) keep->parent_->detach(keep.get());
  // Clamped after the detach, which shortens the list when the child was already here: in [A, B,
  // C], insertAt(3, A) cuts 3 to 2 and gives [B, C, A].
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + std::ptrdiff_t(index), keep);
  keep->parent_ = this;
}

void Group::removeAll() {
  while (!children_.empty()) children_.back()->removeSelf();
}

void Group::detach(DisplayObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
  if (it == children_.end()) return;
  (*it)->parent_ = nullptr;
  children_.erase(it);
}

}  // namespace tovik::engine
