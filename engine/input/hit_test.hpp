#pragma once
// Which objects lie under a point, top-down in draw order. A group counts as hit where
// its children's bounds cover the point, and comes after the hit children inside it,
// so a listener on a board group hears touches between its coins too.
#include <memory>
#include <vector>

#include "engine/display/display_object.hpp"

namespace tovik::engine {

// Invisible objects and objects at alpha 0 (and everything inside them) are not hit.
std::vector<std::shared_ptr<DisplayObject>> hitObjects(const std::shared_ptr<DisplayObject>& root, Point content);

}  // namespace tovik::engine
