/*
 * Shows alerts built from display objects and reports the pressed button, with a scripted variant
 * that only records them. Showing builds a blocker, a panel and one hit area per button, then
 * stores the group and listener under a new id. That entry is what makes an alert open: a press or
 * a dismissal removes it, and later presses on the same id find nothing.
 */
#include "engine/platform/alert.hpp"

#include "engine/log.hpp"
#include "engine/render/fonts.hpp"

namespace tovik::engine {

std::vector<std::string> alertButtons(std::vector<std::string> buttons) {
  if (buttons.empty()) buttons.push_back("OK");
  if (buttons.size() > 3) {
    log::warn("alert: only three buttons fit; the rest are dropped");
    buttons.resize(3);
  }
  return buttons;
}

namespace {

constexpr double kWidth = 270, kButtonHeight = 44, kPad = 16;

}  // namespace

DrawnAlerts::DrawnAlerts(SystemLayer& layer) : layer_(layer) {
  for (const char* face : {system_look::font, system_look::boldFont}) layer_.display().fonts().readAhead(face);
}

DrawnAlerts::~DrawnAlerts() {
  // The groups hang on the system layer and their buttons hold a pointer to this object, so they
  // are taken down with it. Listeners of open alerts are not called.
  for (auto& [id, open] : open_) open.group->removeSelf();
}

AlertId DrawnAlerts::show(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                          AlertListener listener) {
  buttons = alertButtons(std::move(buttons));
  Display& display = layer_.display();
  AlertId id = nextId_++;
  auto group = display.newGroup(layer_.group());
  group->name = "alert";
  addTouchBlocker(display, *group, system_look::dim);

  auto panel = display.newGroup(*group);
  panel->x = display.contentCenterX();
  panel->y = display.contentCenterY();
  auto titleText = display.newText(*panel, {.text = title, .font = system_look::boldFont, .fontSize = 15,
                                            .boxWidth = kWidth - 2 * kPad, .align = TextAlign::Center,
                                            .color = system_look::title});
  auto messageText = display.newText(*panel, {.text = message, .font = system_look::font, .fontSize = 12,
                                              .boxWidth = kWidth - 2 * kPad, .align = TextAlign::Center,
                                              .color = system_look::text});
  // Padding, title, a gap of 6, message, padding: with texts 18 and 14 high this is 16 + 18 + 6 +
  // 14 + 16 = 70.
  double textHeight = kPad + titleText->height + 6 + messageText->height + kPad;
  // Two buttons share a row; one or three are stacked, like the system's alerts.
  bool row = buttons.size() == 2;
  double buttonsHeight = row ? kButtonHeight : kButtonHeight * double(buttons.size());
  double height = textHeight + buttonsHeight;
  // The panel's origin is its middle, so the content runs from -height/2 to height/2. With 70 of
  // text and two buttons, height is 114 and top is -57.
  double top = -height / 2;

  auto back = display.newRoundedRect(*panel, 0, 0, kWidth, height, 12);
  back->fill = system_look::panel;
  // Its size depends on the measured texts, so it is made after them and must be moved behind
  // them.
  back->toBack();
  titleText->y = top + kPad + titleText->height / 2;
  messageText->y = top + kPad + titleText->height + 6 + messageText->height / 2;

  for (std::size_t i = 0; i < buttons.size(); ++i) {
    double w = row ? kWidth / 2 : kWidth;
    double cx = row ? (i == 0 ? -kWidth / 4 : kWidth / 4) : 0;
    // Centre of the button: for three buttons under 70 of text, top is -101 and the centres fall
    // at -9, 35 and 79, the last button ending at the panel's edge, 101.
    double cy = top + textHeight + (row ? 0 : kButtonHeight * double(i)) + kButtonHeight / 2;
    auto line = display.newRect(*panel, cx, cy - kButtonHeight / 2, w, 1);
    line->fill = system_look::separator;
    auto hit = display.newRect(*panel, cx, cy, w, kButtonHeight);
    hit->fill = {1, 1, 1, 0};
    hit->name = "alert-button-" + std::to_string(i + 1);
    int index = int(i) + 1;
    hit->addTouchListener([this, id, index](const TouchEvent& event) {
      if (event.phase == TouchPhase::Ended) press(id, index);
      // Every phase is swallowed, though only the release counts as a press.
      return true;
    });
    display.newText(*panel, {.text = buttons[i], .font = i + 1 == buttons.size() && buttons.size() > 1
                                                            ? system_look::boldFont
                                                            : system_look::font,
                             .fontSize = 14, .x = cx, .y = cy, .align = TextAlign::Center,
                             .color = system_look::action});
  }
  if (row) {
    auto divider = display.newRect(*panel, 0, top + textHeight + kButtonHeight / 2, 1, kButtonHeight);
    divider->fill = system_look::separator;
  }
  open_[id] = {group, std::move(listener)};
  layer_.raise();
  return id;
}

void DrawnAlerts::press(AlertId id, int index) {
  auto it = open_.find(id);
  if (it == open_.end()) return;  // already answered: the listener hears one press only
  // The listener is moved out and the entry erased before the call, so the listener can show or
  // dismiss alerts without disturbing an iterator in use.
  AlertListener listener = std::move(it->second.listener);
  it->second.group->removeSelf();
  open_.erase(it);
  if (listener) listener({index, "clicked"});
}

void DrawnAlerts::dismiss(AlertId id) {
  auto it = open_.find(id);
  if (it == open_.end()) return;
  it->second.group->removeSelf();
  open_.erase(it);
}

AlertId ScriptedAlerts::show(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                             AlertListener listener) {
  AlertId id = nextId_++;
  shown_.push_back({id, title, message, alertButtons(std::move(buttons))});
  open_[id] = std::move(listener);
  return id;
}

bool ScriptedAlerts::press(int index) {
  if (open_.empty()) return false;
  // Ids only grow and the map is ordered by id, so the last entry is the newest open alert.
  auto it = std::prev(open_.end());
  AlertListener listener = std::move(it->second);
  open_.erase(it);
  if (listener) listener({index, "clicked"});
  return true;
}

}  // namespace tovik::engine
