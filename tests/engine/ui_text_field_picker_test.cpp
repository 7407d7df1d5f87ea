// Text fields: focus by touch, typing cut to the maximum length in characters, secure
// bullets, deletion by whole characters, submit; picker wheels: start, drag, wheel, clamp.
#include <gtest/gtest.h>

#include "engine/ui/keyboard.hpp"
#include "engine/ui/picker_wheel.hpp"
#include "engine/ui/text_field.hpp"
#include "support/test_app.hpp"

namespace tovik::engine {
namespace {

using tovik::testing::EngineTest;

class UiTextField : public EngineTest {
 protected:
  // Sets position and listener itself, replacing what the caller put there; the remaining options
  // pass through.
  std::shared_ptr<TextField> make(TextFieldOptions options) {
    options.x = 160, options.y = 100;
    options.listener = [this](const TextFieldEvent& e) { events.push_back(e); };
    return TextField::create(ui.app(), ui.display().stage(), keyboard, options);
  }
  Keyboard keyboard{ui.app()};
  std::vector<TextFieldEvent> events;
};

TEST_F(UiTextField, TypingIsCutToTheMaximumLength) {
  struct Case {
    // Counted in characters, with 0 for no limit. In the case of 5, "ab" leaves room for three, so
    // "cdefg" is cut to "cde"; at 12 the field is full after the first string and "3" is dropped.
    std::size_t max;
    std::vector<std::string> typed;
    std::string text;
  } cases[] = {
      {0, {"abc", "def"}, "abcdef"},
      {12, {"contraseña12", "3"}, "contraseña12"},  // ñ counts as one
      {5, {"ab", "cdefg"}, "abcde"},
      {3, {"áéíóú"}, "áéí"},
      {20, {}, ""},
  };
  for (auto& c : cases) {
    auto field = make({.maxLength = c.max});
    field->focus();
    for (auto& t : c.typed) keyboard.type(t);
    EXPECT_EQ(field->text(), c.text) << c.max;
    // Without a limit the bound is 99, far above the six characters typed.
    EXPECT_LE(codePoints(field->text()), c.max ? c.max : 99);
    field->release();
    field->removeSelf();
  }
}

TEST_F(UiTextField, SecureFieldShowsOneBulletPerCharacter) {
  auto field = make({.secure = true, .maxLength = 12});
  field->setText("clave ñ");
  EXPECT_EQ(field->text(), "clave ñ");
  // Seven characters, the space and the ñ included, make seven bullets, although the ñ takes two
  // bytes in UTF-8. text() keeps the real content, and findText() must not find it on the display.
  EXPECT_EQ(field->shownText(), "•••••••");
  EXPECT_FALSE(ui.findText("clave ñ"));
  field->setSecure(false);
  EXPECT_EQ(field->shownText(), "clave ñ");
}

TEST_F(UiTextField, TouchFocusesThenEditsSubmitsAndEnds) {
  auto field = make({.placeholder = "usuario"});
  ui.tap(160, 100);
  ASSERT_TRUE(field->hasFocus());
  keyboard.type("Ana");
  keyboard.type("ñ");
  keyboard.press(EditKey::Backspace);  // the whole ñ, not one byte of it
  // Return submits but leaves the focus in place; the Ended phase comes from release().
  keyboard.press(EditKey::Return);
  field->release();
  std::vector<TextFieldPhase> phases;
  for (auto& e : events) phases.push_back(e.phase);
  EXPECT_EQ(phases, (std::vector<TextFieldPhase>{TextFieldPhase::Began, TextFieldPhase::Editing,
                                                  TextFieldPhase::Editing, TextFieldPhase::Editing,
                                                  TextFieldPhase::Submitted, TextFieldPhase::Ended}));
  EXPECT_EQ(events[2].newCharacters, "ñ");
  EXPECT_EQ(events[3].oldText, "Anañ");
  EXPECT_EQ(field->text(), "Ana");
  keyboard.type("x");  // no focus: nobody hears it
  EXPECT_EQ(field->text(), "Ana");
}

TEST_F(UiTextField, FocusMovesBetweenFieldsAndLeavesWithARemovedOne) {
  auto user = make({});
  auto password = make({.secure = true});
  user->focus();
  // Taking the focus is enough to end the other field's; no release() is needed in between.
  password->focus();
  EXPECT_FALSE(user->hasFocus());
  EXPECT_TRUE(password->hasFocus());
  password->removeSelf();
  ui.frames(1);
  EXPECT_EQ(keyboard.focused(), nullptr);
}

class UiPicker : public EngineTest {
 protected:
  // The columns lie side by side from x = 10 to 210 and 210 to 310. Five rows of 32 reach from y =
  // 100 to 260, so y = 180 is the middle of the centre row. Row indexes start at 1, and the second
  // column starts on its last row.
  std::shared_ptr<PickerWheel> make(int start) {
    std::vector<std::string> names;
    for (int i = 1; i <= 10; ++i) names.push_back("país " + std::to_string(i));
    return PickerWheel::create(ui.app(), ui.display().stage(),
                               {.left = 10, .top = 100,
                                .columns = {{.labels = names, .startIndex = start, .width = 200, .align = TextAlign::Left},
                                            {.labels = {"a", "b"}, .startIndex = 2, .width = 100}},
                                .rowHeight = 32, .visibleRows = 5},
                               &keyboard);
  }
  Keyboard keyboard{ui.app()};
};

TEST_F(UiPicker, StartsAtItsIndexClamped) {
  // Out-of-range starts go to the nearest end: 0 to row 1, 146 to row 10.
  for (auto [start, index] : std::vector<std::pair<int, int>>{{1, 1}, {7, 7}, {0, 1}, {146, 10}}) {
    auto picker = make(start);
    auto values = picker->values();
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].index, index);
    EXPECT_EQ(values[0].value, "país " + std::to_string(index));
    EXPECT_EQ(values[1].value, "b");
    picker->removeSelf();
  }
}

TEST_F(UiPicker, DragSettlesOnTheNearestRowAndTheWheelTurnsTheColumnBelow) {
  auto picker = make(5);
  // 70 / 32 is about 2.2 rows, which settles on 2: from row 5 to row 7. Dragging up raises the
  // index. Columns, unlike rows, are counted from 0 in selectedIndex().
  ui.drag(100, 180, 100, 180 - 70, 100);  // a little over two rows up
  EXPECT_EQ(picker->selectedIndex(0), 7);
  EXPECT_EQ(picker->selectedIndex(1), 2);
  keyboard.wheel({100, 180, 1});  // up over the first column
  EXPECT_EQ(picker->selectedIndex(0), 6);
  keyboard.wheel({260, 180, -1});  // down over the second, already at its end
  EXPECT_EQ(picker->selectedIndex(1), 2);
  keyboard.wheel({100, 400, 1});  // below the picker: nothing
  EXPECT_EQ(picker->selectedIndex(0), 6);
  // About 31 rows down, far past the start, so the column stops at row 1.
  ui.drag(100, 180, 100, 180 + 1000, 100);
  EXPECT_EQ(picker->selectedIndex(0), 1);
}

}  // namespace
}  // namespace tovik::engine
