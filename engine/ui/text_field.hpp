#pragma once
// A single-line text field drawn by the engine. A touch on it takes the keyboard
// focus; typing edits it, Return submits it. The maximum length counts characters
// (UTF-8 code points) and typing beyond it is cut back to it; a secure field shows one
// bullet per character. Listeners hear began, editing, submitted and ended.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/app.hpp"

namespace tovik::engine {

class Keyboard;

enum class TextFieldPhase { Began, Editing, Submitted, Ended };

struct TextFieldEvent {
  TextFieldPhase phase = TextFieldPhase::Editing;
  std::string text;
  std::string newCharacters;  // editing: what was typed (empty for a deletion)
  std::string oldText;        // editing: the text before
};
using TextFieldListener = std::function<void(const TextFieldEvent&)>;

struct TextFieldOptions {
  double x = 0, y = 0, width = 150, height = 24;
  std::string font = "DejaVuSans";
  double fontSize = 14;
  bool secure = false;
  std::size_t maxLength = 0;  // 0: no limit
  std::string text{}, placeholder{};
  TextFieldListener listener{};
};

class TextField : public Group {
 public:
  static std::shared_ptr<TextField> create(App& app, Group& parent, Keyboard& keyboard, TextFieldOptions options);
  TextField(App& app, Keyboard& keyboard, TextFieldOptions options);

  const std::string& text() const { return text_; }
  // Cut to the maximum length; no editing event.
  void setText(const std::string& text);
  bool secure() const { return options_.secure; }
  void setSecure(bool secure);
  void setMaxLength(std::size_t maxLength);
  // What is drawn: the text, its bullets, or the placeholder.
  std::string shownText() const;
  bool hasFocus() const { return focused_; }
  void focus();
  void release();

  // Called by the keyboard.
  void insertText(const std::string& utf8);
  void deleteBackward();
  void submit();
  void focusChanged(bool focused);

 private:
  void build();
  void refresh();
  void edited(const std::string& oldText, const std::string& typed);
  void emit(TextFieldPhase phase, std::string typed = {}, std::string oldText = {});

  App& app_;
  Keyboard& keyboard_;
  TextFieldOptions options_;
  std::string text_;
  bool focused_ = false;
  std::shared_ptr<Rect> box_, caret_;
  std::shared_ptr<Text> label_;
};

// UTF-8 helpers the field counts with.
std::size_t codePoints(const std::string& utf8);
// The first `count` code points.
std::string firstCodePoints(const std::string& utf8, std::size_t count);

}  // namespace tovik::engine
