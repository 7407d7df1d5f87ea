/*
 * Holds a UTF-8 string, edits it at its end on the keyboard's calls and redraws it as text,
 * bullets or placeholder. Typing and deleting change the string, refresh the drawing and then tell
 * the listener, while the setters only change and redraw. Focus goes round through the keyboard:
 * focus() and release() ask it, and focusChanged() is where the field's own state changes. Lengths
 * are counted in code points, so cuts fall between whole sequences.
 */
#include "engine/ui/text_field.hpp"

#include "engine/ui/keyboard.hpp"

namespace tovik::engine {
namespace {

// Bytes of the form 10xxxxxx carry on a sequence; any other byte starts a code point.
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
constexpr const char* kBullet = "\xE2\x80\xA2";
constexpr double kInset = 4;

}  // namespace

std::size_t codePoints(const std::string& utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8) n += !continuation(c);
  return n;
}

std::string firstCodePoints(const std::string& utf8, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // Cuts where the code point after the last wanted one starts. For "añb" and 2, the bytes are
    // a, two for ñ, and b; the third start is at byte 3, so "añ" stays whole. The count rises only
    // on starting bytes, thanks to the short-circuit.
    if (!continuation(static_cast<unsigned char>(utf8[i])) && seen++ == count) return utf8.substr(0, i);
  }
  return utf8;
}

std::shared_ptr<TextField> TextField::create(App& app, Group& parent, Keyboard& keyboard, TextFieldOptions options) {
  auto field = std::make_shared<TextField>(app, keyboard, std::move(options));
  parent.insert(field);
  field->build();
  return field;
}

TextField::TextField(App& app, Keyboard& keyboard, TextFieldOptions options)
    : app_(app), keyboard_(keyboard), options_(std::move(options)) {
  x = options_.x;
  y = options_.y;
  text_ = options_.maxLength ? firstCodePoints(options_.text, options_.maxLength) : options_.text;
}

void TextField::build() {
  Display& display = app_.display();
  auto self = std::static_pointer_cast<Group>(shared_from_this());
  box_ = display.newRect(*self, 0, 0, options_.width, options_.height);
  box_->fill = {1, 1, 1, 1};
  box_->setStrokeColor(0.55f, 0.55f, 0.55f);
  box_->strokeWidth = 1;
  label_ = display.newText(*self, {.text = "", .font = options_.font, .fontSize = options_.fontSize,
                                   .align = TextAlign::Left, .color = {0, 0, 0, 1}});
  // Anchored at its left edge, the label grows to the right as text is added, and its x also
  // serves as the caret's origin.
  label_->anchorX = 0;
  label_->x = -options_.width / 2 + kInset;
  caret_ = display.newRect(*self, 0, 0, 1.5, options_.fontSize * 1.2);
  caret_->fill = {0, 0.4f, 1, 1};
  addTouchListener([this](const TouchEvent& event) {
    if (event.phase == TouchPhase::Ended) focus();
    return true;
  });
  refresh();
}

std::string TextField::shownText() const {
  if (text_.empty()) return options_.placeholder;
  if (!options_.secure) return text_;
  std::string bullets;
  for (std::size_t i = codePoints(text_); i > 0; --i) bullets += kBullet;
  return bullets;
}

void TextField::refresh() {
  label_->setText(shownText());
  if (text_.empty()) {
    label_->setFillColor(0.6f, 0.6f, 0.6f);
  } else {
    label_->setFillColor(0, 0, 0);
  }
  caret_->isVisible = focused_;
  // A placeholder has a width too, but the caret then stays at the start. This must come after
  // setText(), whose new width it uses.
  caret_->x = label_->x + (text_.empty() ? 0 : label_->width) + 1;
}

void TextField::setText(const std::string& text) {
  text_ = options_.maxLength ? firstCodePoints(text, options_.maxLength) : text;
  refresh();
}

void TextField::setSecure(bool secure) {
  options_.secure = secure;
  refresh();
}

void TextField::setMaxLength(std::size_t maxLength) {
  options_.maxLength = maxLength;
  // Setting the text again cuts what is already there to the new limit.
  setText(text_);
}

void TextField::focus() { keyboard_.setFocus(std::static_pointer_cast<TextField>(shared_from_this())); }

void TextField::release() {
  // Lets go only if this field holds the focus, so another field's focus is left alone.
  if (keyboard_.focused().get() == this) keyboard_.setFocus(nullptr);
}

void TextField::focusChanged(bool focused) {
  focused_ = focused;
  refresh();
  emit(focused ? TextFieldPhase::Began : TextFieldPhase::Ended);
}

void TextField::insertText(const std::string& utf8) {
  std::string old = text_;
  std::string typed = utf8;
  if (options_.maxLength) {
    // The comparison guards the unsigned subtraction from wrapping. With a limit of 5 and 4
    // characters present the room is 1, so typing "abc" adds just "a".
    std::size_t room = options_.maxLength > codePoints(text_) ? options_.maxLength - codePoints(text_) : 0;
    typed = firstCodePoints(typed, room);
  }
  if (typed.empty()) return;  // full: the keystroke is dropped
  text_ += typed;
  edited(old, typed);
}

// Removes one whole code point: "añ" is 3 bytes, the search steps back from byte 2 to byte 1,
// where ñ starts, and 1 byte is left. A character built from several code points goes one code
// point at a time.
void TextField::deleteBackward() {
  if (text_.empty()) return;
  std::string old = text_;
  std::size_t end = text_.size() - 1;
  while (end > 0 && continuation(static_cast<unsigned char>(text_[end]))) --end;
  text_.resize(end);
  edited(old, "");
}

void TextField::edited(const std::string& oldText, const std::string& typed) {
  refresh();
  emit(TextFieldPhase::Editing, typed, oldText);
}

void TextField::submit() { emit(TextFieldPhase::Submitted); }

void TextField::emit(TextFieldPhase phase, std::string typed, std::string oldText) {
  if (options_.listener) options_.listener({phase, text_, std::move(typed), std::move(oldText)});
}

}  // namespace tovik::engine
