/*
 * Builds display objects, puts them into a parent group and searches the tree from the stage down.
 * The factories pass each new object to adopt(), whose insert makes the parent an owner; the
 * returned pointer owns it too, so a caller that holds on to it keeps the object alive after its
 * removal. The name and text lookups share one walk, findAll(), and take its first hit.
 */
#include "engine/display/display.hpp"

#include "engine/render/fonts.hpp"
#include "engine/render/images.hpp"

namespace tovik::engine {

Display::Display(std::shared_ptr<FontLibrary> fonts, std::shared_ptr<ImageLibrary> images)
    : fonts_(std::move(fonts)), images_(std::move(images)) {
  stage_->name = "stage";
}

std::shared_ptr<Group> Display::newGroup(Group& parent) { return adopt(parent, std::make_shared<Group>()); }

std::shared_ptr<Image> Display::newImageRect(Group& parent, const std::string& path, double width, double height,
                                             ImageFolder folder) {
  auto image = std::make_shared<Image>(path, folder);
  image->width = width;
  image->height = height;
  return adopt(parent, image);
}

std::shared_ptr<Image> Display::newImage(Group& parent, const std::string& path, ImageFolder folder) {
  auto size = images_->size(path, folder);
  return newImageRect(parent, path, size ? size->width : 64, size ? size->height : 64, folder);
}

std::shared_ptr<Rect> Display::newRect(Group& parent, double x, double y, double width, double height) {
  auto rect = std::make_shared<Rect>();
  rect->x = x;
  rect->y = y;
  rect->width = width;
  rect->height = height;
  return adopt(parent, rect);
}

std::shared_ptr<Rect> Display::newRoundedRect(Group& parent, double x, double y, double width, double height, double radius) {
  auto rect = newRect(parent, x, y, width, height);
  rect->cornerRadius = radius;
  return rect;
}

std::shared_ptr<Text> Display::newText(Group& parent, const TextOptions& options) {
  return adopt(parent, std::make_shared<Text>(options, fonts_));
}

// Sprites made here share the one animator that advanceSprites() drives.
std::shared_ptr<Sprite> Display::newSprite(Group& parent, const ImageSheet& sheet, std::vector<SpriteSequence> sequences) {
  return adopt(parent, std::make_shared<Sprite>(sheet, std::move(sequences), animator_));
}

namespace {
// Tests a group before its children, and the children from back to front. The test must not insert
// or remove objects, since the loop runs over the group's own vector.
void collect(const std::shared_ptr<DisplayObject>& object, const std::function<bool(const DisplayObject&)>& test,
             std::vector<std::shared_ptr<DisplayObject>>& out) {
  if (test(*object)) out.push_back(object);
  if (object->kind() != ObjectKind::Group) return;
  for (auto& child : static_cast<Group&>(*object).children()) collect(child, test, out);
}
}  // namespace

std::vector<std::shared_ptr<DisplayObject>> Display::findAll(const std::function<bool(const DisplayObject&)>& test) const {
  std::vector<std::shared_ptr<DisplayObject>> out;
  collect(stage_, test, out);
  return out;
}

// Among equal names the first in draw order wins, and the stage itself is searched too. The walk
// does not stop at a hit, so its cost grows with the whole tree.
std::shared_ptr<DisplayObject> Display::findByName(const std::string& name) const {
  auto found = findAll([&](const DisplayObject& o) { return o.name == name; });
  return found.empty() ? nullptr : found.front();
}

std::shared_ptr<Text> Display::findText(const std::string& text) const {
  auto found = findAll([&](const DisplayObject& o) {
    // The kind is checked first because the static cast has no check of its own.
    return o.kind() == ObjectKind::Text && static_cast<const Text&>(o).text() == text;
  });
  return found.empty() ? nullptr : std::static_pointer_cast<Text>(found.front());
}

}  // namespace tovik::engine
