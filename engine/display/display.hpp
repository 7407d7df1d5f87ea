#pragma once
// Makes display objects inside a parent group (the stage when none is given) and finds
// them again by name or text.
#include <memory>
#include <string>
#include <vector>

#include "engine/display/display_object.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/sprite_animator.hpp"
#include "engine/render/content_area.hpp"

namespace tovik::engine {

class FontLibrary;
class ImageLibrary;

class Display {
 public:
  Display(std::shared_ptr<FontLibrary> fonts, std::shared_ptr<ImageLibrary> images);

  // The root of everything drawn; never removed.
  Group& stage() { return *stage_; }
  const std::shared_ptr<Group>& stagePtr() const { return stage_; }
  const ContentArea& content() const { return content_; }
  void setContent(const ContentArea& area) { content_ = area; }
  double contentWidth() const { return content_.width; }
  double contentHeight() const { return content_.height; }
  double contentCenterX() const { return content_.width / 2.0; }
  double contentCenterY() const { return content_.height / 2.0; }

  std::shared_ptr<Group> newGroup(Group& parent);
  std::shared_ptr<Group> newGroup() { return newGroup(stage()); }
  // An image drawn at the given size, centred on (0, 0) until moved.
  std::shared_ptr<Image> newImageRect(Group& parent, const std::string& path, double width, double height,
                                      ImageFolder folder = ImageFolder::Resource);
  // An image at the file's own size (a missing file gets a 64x64 placeholder).
  std::shared_ptr<Image> newImage(Group& parent, const std::string& path, ImageFolder folder = ImageFolder::Resource);
  // Centred on (x, y), like the game's rectangles.
  std::shared_ptr<Rect> newRect(Group& parent, double x, double y, double width, double height);
  std::shared_ptr<Rect> newRoundedRect(Group& parent, double x, double y, double width, double height, double radius);
  std::shared_ptr<Text> newText(Group& parent, const TextOptions& options);
  std::shared_ptr<Sprite> newSprite(Group& parent, const ImageSheet& sheet, std::vector<SpriteSequence> sequences);

  void advanceSprites(double nowMs) { animator_->advance(nowMs); }

  // Depth-first in draw order; removed objects are not in the tree any more.
  std::shared_ptr<DisplayObject> findByName(const std::string& name) const;
  std::shared_ptr<Text> findText(const std::string& text) const;
  std::vector<std::shared_ptr<DisplayObject>> findAll(const std::function<bool(const DisplayObject&)>& test) const;

  FontLibrary& fonts() { return *fonts_; }
  ImageLibrary& images() { return *images_; }

 private:
  template <class T>
  std::shared_ptr<T> adopt(Group& parent, std::shared_ptr<T> object) {
    parent.insert(object);
    return object;
  }
  std::shared_ptr<FontLibrary> fonts_;
  std::shared_ptr<ImageLibrary> images_;
  std::shared_ptr<SpriteAnimator> animator_ = std::make_shared<SpriteAnimator>();
  std::shared_ptr<Group> stage_ = std::make_shared<Group>();
  ContentArea content_;
};

}  // namespace tovik::engine
