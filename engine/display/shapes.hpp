#pragma once
// The leaf objects: rectangles (plain, rounded, gradient, stroked), images, texts, sprites.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/display_object.hpp"

namespace tovik::engine {

struct Gradient {
  Color top, bottom;  // vertical
};

class Rect : public DisplayObject {
 public:
  Rect() : DisplayObject(ObjectKind::Rect) {}
  Color fill;
  std::optional<Gradient> gradient;  // replaces fill when set
  Color stroke{0, 0, 0, 0};
  double strokeWidth = 0;
  double cornerRadius = 0;
  void setFillColor(float r, float g, float b, float a = 1) { fill = {r, g, b, a}, gradient.reset(); }
  void setStrokeColor(float r, float g, float b, float a = 1) { stroke = {r, g, b, a}; }
};

// Where an image file is looked for.
enum class ImageFolder { Resource, Documents };

// A picture that masks an image or a sprite: where it is white and opaque the object
// shows, where it is black or transparent it does not, and nothing shows outside it. It
// is stretched to width by height in the object's own units, centred on the object's
// origin plus (x, y), so it moves, turns and scales with the object.
struct MaskPicture {
  std::string path;
  double width = 0, height = 0;
  double x = 0, y = 0;
  ImageFolder folder = ImageFolder::Resource;
};

class Image : public DisplayObject {
 public:
  Image(std::string path, ImageFolder folder) : DisplayObject(ObjectKind::Image), path_(std::move(path)), folder_(folder) {}
  const std::string& path() const { return path_; }
  ImageFolder folder() const { return folder_; }
  std::optional<MaskPicture> mask;

 private:
  std::string path_;
  ImageFolder folder_;
};

enum class TextAlign { Left, Center, Right };

struct TextOptions {
  std::string text{};
  std::string font = "Aller";
  double fontSize = 14;
  double x = 0, y = 0;
  double boxWidth = 0;  // 0: one line; otherwise wrapped to this width
  // With a box width: 0 lets the box grow with the lines; otherwise the box is this high,
  // the lines start at its top and what runs past its bottom is cut off.
  double boxHeight = 0;
  TextAlign align = TextAlign::Left;
  Color color{};
};

class FontLibrary;

// Width and height follow the text: measured on every change.
class Text : public DisplayObject {
 public:
  Text(const TextOptions& options, std::weak_ptr<FontLibrary> fonts);
  const std::string& text() const { return options_.text; }
  const std::string& font() const { return options_.font; }
  double fontSize() const { return options_.fontSize; }
  const Color& color() const { return options_.color; }
  TextAlign align() const { return options_.align; }
  double boxWidth() const { return options_.boxWidth; }
  double boxHeight() const { return options_.boxWidth > 0 ? options_.boxHeight : 0; }
  void setText(std::string text);
  void setFontSize(double size);
  void setFont(std::string font);
  // The colour is applied as the text is drawn: changing it keeps the text's picture.
  void setFillColor(float r, float g, float b, float a = 1);

 private:
  void remeasure();
  TextOptions options_;
  std::weak_ptr<FontLibrary> fonts_;
};

// An image cut into equal frames, left to right then top to bottom.
struct ImageSheet {
  std::string path;
  int frameWidth = 0, frameHeight = 0;
  int numFrames = 0;
  ImageFolder folder = ImageFolder::Resource;
};

// Where frame `frame` (1-based) lies in a sheet picture of w x h pixels. A frame the
// picture does not hold (a sheet drawn with fewer frames than its sequences ask) gives
// the first frame, with `held` false.
struct FrameCell {
  int x = 0, y = 0, w = 0, h = 0;
  bool held = true;
};
FrameCell frameCell(const ImageSheet& sheet, int w, int h, int frame);

struct SpriteSequence {
  std::string name;
  std::vector<int> frames;  // 1-based frame numbers of the sheet
  double timeMs = 1000;     // for the whole list
  int loopCount = 0;        // 0: forever
};

enum class SpritePhase { Began, Loop, Ended };
using SpriteListener = std::function<void(SpritePhase)>;

class SpriteAnimator;

class Sprite : public DisplayObject {
 public:
  Sprite(ImageSheet sheet, std::vector<SpriteSequence> sequences, std::weak_ptr<SpriteAnimator> animator);
  const ImageSheet& sheet() const { return sheet_; }
  std::optional<MaskPicture> mask;
  // Selects a sequence by name and stops on its first frame; unknown names are ignored.
  void setSequence(const std::string& name);
  const std::string& sequence() const;
  void play();
  void pause();
  bool isPlaying() const { return playing_; }
  int frame() const;       // 1-based within the sequence
  int sheetFrame() const;  // 1-based within the sheet
  void setFrame(int frame);
  void addSpriteListener(SpriteListener listener) { listeners_.push_back(std::move(listener)); }
  // Called by the animator every frame.
  void advance(double nowMs);

 private:
  void emit(SpritePhase phase);
  ImageSheet sheet_;
  std::vector<SpriteSequence> sequences_;
  std::size_t current_ = 0;
  int frameIndex_ = 0;
  int loopsDone_ = 0;
  bool playing_ = false;
  std::optional<double> lastMs_;
  double elapsedMs_ = 0;
  std::weak_ptr<SpriteAnimator> animator_;
  std::vector<SpriteListener> listeners_;
};

}  // namespace tovik::engine
