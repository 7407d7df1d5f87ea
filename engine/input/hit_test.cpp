/*
 * Finds the objects under a point by walking the display tree from the root with accumulated
 * transforms. collect() tests each object in its own coordinates and appends hits topmost first, a
 * group after its children. Where no child is hit, addBounds() measures the group's visible
 * content to decide whether the group itself is.
 */
#include "engine/input/hit_test.hpp"

#include <algorithm>
#include <limits>

namespace tovik::engine {

namespace {
struct Box {
  // Starts inside out, so the first point added sets both ends and a box without points counts as
  // empty.
  double minX = std::numeric_limits<double>::infinity(), minY = minX;
  double maxX = -std::numeric_limits<double>::infinity(), maxY = maxX;
  bool empty() const { return minX > maxX; }
  void add(Point p) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  bool contains(Point p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
};

bool takesTouches(const DisplayObject& o) { return o.isVisible && o.alpha > 0 && !o.removed(); }

// Bounds of a group's visible content in the group's own coordinates.
void addBounds(const DisplayObject& object, const Affine& toGroup, Box& box) {
  if (!takesTouches(object)) return;
  Affine m = toGroup * object.localTransform();
  if (object.kind() == ObjectKind::Group) {
    for (auto& child : static_cast<const Group&>(object).children()) addBounds(*child, m, box);
    return;
  }
  double l = object.left(), t = object.top();
  // All four corners are needed: under rotation any of them can be the extreme one.
  for (Point corner : {Point{l, t}, Point{l + object.width, t}, Point{l, t + object.height},
                       Point{l + object.width, t + object.height}}) {
    box.add(m.apply(corner));
  }
}

// `parentWorld` maps the object's parent coordinates to content coordinates.
bool collect(const std::shared_ptr<DisplayObject>& object, const Affine& parentWorld, Point content,
             std::vector<std::shared_ptr<DisplayObject>>& out) {
  if (!takesTouches(*object)) return false;
  Affine world = parentWorld * object->localTransform();
  // An object scaled to nothing has no inverse to map the point with, so it cannot be hit.
  if (!world.invertible()) return false;
  Point local = world.inverse().apply(content);
  if (object->kind() != ObjectKind::Group) {
    double l = object->left(), t = object->top();
    bool inside = local.x >= l && local.x <= l + object->width && local.y >= t && local.y <= t + object->height;
    if (inside) out.push_back(object);
    return inside;
  }
  const auto& group = static_cast<const Group&>(*object);
  // A mask clips touches as it clips drawing.
  if (group.mask) {
    const MaskRect& m = *group.mask;
    // The mask is centred on (x, y): with x 0 and width 100, local x from -50 to 50 passes, edges
    // included. Returning here shuts out the children too.
    if (std::abs(local.x - m.x) > m.width / 2 || std::abs(local.y - m.y) > m.height / 2) return false;
  }
  bool any = false;
  const auto& children = group.children();
  // Later children are drawn on top, hence the reverse order. The |= does not short-circuit, so
  // objects beneath a hit one are listed as well.
  for (auto it = children.rbegin(); it != children.rend(); ++it) any |= collect(*it, world, content, out);
  if (!any) {
    Box box;
    // Begins at Affine{} instead of world, because the box is compared with the point in group
    // coordinates. With children spanning x 0 to 10 and 30 to 40 in one row, x 20 hits just the
    // group.
    for (auto& child : children) addBounds(*child, Affine{}, box);
    any = !box.empty() && box.contains(local);
  }
  if (any) out.push_back(object);
  return any;
}
}  // namespace

std::vector<std::shared_ptr<DisplayObject>> hitObjects(const std::shared_ptr<DisplayObject>& root, Point content) {
  std::vector<std::shared_ptr<DisplayObject>> out;
  if (root) collect(root, Affine{}, content, out);
  return out;
}

}  // namespace tovik::engine
