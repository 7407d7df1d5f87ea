/*
 * Keeps one group in front of the rest of the stage by checking its place in a frame hook, and
 * offers a rectangle that absorbs touches.
 */
#include "engine/ui/system_layer.hpp"

namespace tovik::engine {

SystemLayer::SystemLayer(App& app) : app_(app), group_(app.display().newGroup()) {
  group_->name = "system-layer";
  hook_ = app_.onFrame([this](double) { raise(); });
}

SystemLayer::~SystemLayer() {
  // The hook captures this, so it must be gone before the object is.
  app_.removeFrameHook(hook_);
  group_->removeSelf();
}

void SystemLayer::raise() {
  auto& stage = app_.display().stage();
  // Reorders only when something else is last.
  if (stage.numChildren() == 0 || stage.child(stage.numChildren() - 1) != group_) group_->toFront();
}

std::shared_ptr<Rect> addTouchBlocker(Display& display, Group& parent, Color color) {
  const auto& area = display.content();
  // Reaches past the content area so the letterbox bands are covered too.
  auto blocker = display.newRect(parent, area.width / 2, area.height / 2, area.width * 3, area.height * 3);
  blocker->fill = color;
  blocker->addTouchListener([](const TouchEvent&) { return true; });
  return blocker;
}

}  // namespace tovik::engine
