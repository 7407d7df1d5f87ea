#pragma once
// A push button: a default and a pressed picture (or a plain rounded rectangle when no
// picture is given), a label, an id. It grows to 1.1 while pressed and acts on the
// ended phase inside it, also when something above swallowed the began phase.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/app.hpp"

namespace tovik::engine {

class Button;

struct ButtonEvent {
  TouchEvent touch;
  std::string id;
};
using ButtonListener = std::function<void(const ButtonEvent&)>;

struct ButtonOptions {
  std::string id{};
  std::string defaultFile{}, overFile{};  // overFile empty: the default picture, darkened
  ImageFolder folder = ImageFolder::Resource;
  double width = 100, height = 40;
  std::string label{};
  std::string font = "Aller";
  double fontSize = 14;
  Color labelColor{1, 1, 1, 1};
  std::optional<Color> labelOverColor{};
  Color fillColor{0.2f, 0.4f, 0.8f, 1};  // without pictures
  double x = 0, y = 0;
  ButtonListener onPress{};    // began inside
  ButtonListener onRelease{};  // ended inside: the button's action
};

class Button : public Group {
 public:
  // Made inside `parent`; the parent keeps it alive.
  static std::shared_ptr<Button> create(App& app, Group& parent, ButtonOptions options);
  explicit Button(App& app, ButtonOptions options);

  const std::string& id() const { return options_.id; }
  bool pressed() const { return pressed_; }
  void setLabel(const std::string& text);
  std::string label() const;
  // A disabled button lets touches pass.
  void setEnabled(bool enabled);
  bool enabled() const { return enabled_; }
  // The press look ends without acting (a scroll view took the touch).
  void cancelPress();

 private:
  void build();
  bool onTouch(const TouchEvent& event);
  bool contains(Point content) const;
  void showPressed(bool on);

  App& app_;
  ButtonOptions options_;
  std::shared_ptr<DisplayObject> normal_, over_;
  std::shared_ptr<Text> label_;
  bool pressed_ = false;
  bool enabled_ = true;
  double baseXScale_ = 1, baseYScale_ = 1;
};

}  // namespace tovik::engine
