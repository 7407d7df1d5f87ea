/*
 * Shows columns of labels that slide behind a fixed middle band, the row under the band being the
 * chosen one. Each column has a strip group holding its labels, and placeStrip() moves the strip
 * so that the selected row lands in the middle. Wheel turns and finished drags both end in turn()
 * and then selectIndex(), which clamps the choice and settles the strip. Selected rows count from
 * 1, and 0 means an empty column.
 */
#include "engine/ui/picker_wheel.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/keyboard.hpp"

namespace tovik::engine {

std::shared_ptr<PickerWheel> PickerWheel::create(App& app, Group& parent, PickerWheelOptions options,
                                                 Keyboard* keyboard) {
  auto picker = std::make_shared<PickerWheel>(app, std::move(options));
  parent.insert(picker);
  picker->build();
  if (keyboard) {
    // The listener holds the picker weakly, so registering it does not keep the picker alive.
    std::weak_ptr<PickerWheel> weak = picker;
    keyboard->addWheelListener([weak](const WheelEvent& e) {
      auto p = weak.lock();
      return p && p->onWheel(e.x, e.y, e.rows);
    }, Owner(picker));
  }
  return picker;
}

PickerWheel::PickerWheel(App& app, PickerWheelOptions options) : app_(app), options_(std::move(options)) {
  x = options_.left;
  y = options_.top;
  // Setting the lowest bit makes the count odd, so one row is exactly in the middle: 4 becomes 5,
  // 5 stays. Zero and negative counts end as 1.
  options_.visibleRows = std::max(1, options_.visibleRows | 1);
}

void PickerWheel::build() {
  Display& display = app_.display();
  auto self = std::static_pointer_cast<Group>(shared_from_this());
  // Summed first, because the background, band and mask are all sized from it.
  for (auto& c : options_.columns) totalWidth_ += c.width;
  double h = height(), row = options_.rowHeight;
  auto back = display.newRect(*self, totalWidth_ / 2, h / 2, totalWidth_, h);
  back->fill = {0.93f, 0.93f, 0.95f, 1};
  double left = 0;
  for (auto& wanted : options_.columns) {
    Column column;
    column.left = left;
    column.count = wanted.labels.size();
    column.strip = display.newGroup(*self);
    for (std::size_t i = 0; i < wanted.labels.size(); ++i) {
      // Edge-aligned labels sit 8 in from the side. For a column 100 wide starting at 50, left
      // gives 58, centre 100 and right 142; the anchor below makes the text grow from that point
      // the right way.
      double tx = wanted.align == TextAlign::Left ? left + 8 : wanted.align == TextAlign::Right ? left + wanted.width - 8
                                                                                             : left + wanted.width / 2;
      auto label = display.newText(*column.strip, {.text = wanted.labels[i], .font = options_.font,
                                                   .fontSize = options_.fontSize, .x = tx, .y = row * double(i),
                                                   .align = wanted.align, .color = {0.1f, 0.1f, 0.1f, 1}});
      label->anchorX = wanted.align == TextAlign::Left ? 0 : wanted.align == TextAlign::Right ? 1 : 0.5;
    }
    columns_.push_back(column);
    // The column has to be in columns_ by now, since selectIndex() looks it up there. This also
    // gives the strip its first position.
    selectIndex(columns_.size() - 1, wanted.startIndex);
    left += wanted.width;
  }
  // The middle band marks the row that counts.
  auto band = display.newRect(*self, totalWidth_ / 2, h / 2, totalWidth_, row);
  band->fill = {0.2f, 0.4f, 1, 0.12f};
  band->setStrokeColor(0.6f, 0.6f, 0.7f);
  band->strokeWidth = 1;
  mask = MaskRect{totalWidth_, h, totalWidth_ / 2, h / 2};
  addTouchListener([this](const TouchEvent& event) { return onTouch(event); });
}

void PickerWheel::placeStrip(Column& column, double offsetRows) {
  double middle = height() / 2;
  // Label n sits at rowHeight * (n - 1) in the strip. With rows of 30, a middle of 75 and row 3
  // selected, the strip goes to 15 and that label to 15 + 60 = 75. A positive offset moves the
  // strip up.
  column.strip->y = middle - options_.rowHeight * (column.selected - 1 + offsetRows);
}

std::vector<PickerValue> PickerWheel::values() const {
  std::vector<PickerValue> out;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const Column& c = columns_[i];
    // An empty column still adds an entry, so results line up with the columns by index.
    if (c.count == 0) {
      out.push_back({"", 0});
    } else {
      out.push_back({options_.columns[i].labels[std::size_t(c.selected - 1)], c.selected});
    }
  }
  return out;
}

int PickerWheel::selectedIndex(std::size_t column) const {
  return column < columns_.size() ? columns_[column].selected : 0;
}

void PickerWheel::selectIndex(std::size_t column, int index) {
  if (column >= columns_.size()) return;
  Column& c = columns_[column];
  // The empty case is split off because std::clamp is undefined when its upper bound is below the
  // lower one.
  c.selected = c.count == 0 ? 0 : std::clamp(index, 1, int(c.count));
  placeStrip(c, 0);
}

void PickerWheel::turn(std::size_t column, int rows) {
  // Positive rows go towards the top of the list: from row 5, a turn of 2 selects row 3.
  if (column < columns_.size()) selectIndex(column, columns_[column].selected - rows);
}

int PickerWheel::columnAt(Point content) const {
  Point local = contentToLocal(content);
  if (local.y < 0 || local.y > height()) return -1;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    // The right edge is excluded, so a point on a shared border belongs to the column on its
    // right.
    if (local.x >= columns_[i].left && local.x < columns_[i].left + options_.columns[i].width) return int(i);
  }
  return -1;
}

bool PickerWheel::onWheel(double wx, double wy, double rows) {
  // A picker that is not showing leaves the wheel to the next listener.
  if (!shownInTree()) return false;
  int column = columnAt({wx, wy});
  if (column < 0) return false;
  turn(std::size_t(column), int(std::lround(rows)));
  return true;
}

bool PickerWheel::onTouch(const TouchEvent& event) {
  switch (event.phase) {
    case TouchPhase::Began:
      dragColumn_ = columnAt({event.x, event.y});
      dragStartY_ = event.y;
      if (dragColumn_ >= 0) app_.input().setFocus(shared_from_this(), event.id);
      return true;
    case TouchPhase::Moved:
      // Negated so the strip follows the finger: 30 down with rows of 30 is an offset of -1, which
      // lowers the strip by one row. The selection itself stays as it was until the touch ends.
      if (dragColumn_ >= 0) placeStrip(columns_[std::size_t(dragColumn_)], -(event.y - dragStartY_) / options_.rowHeight);
      return true;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      if (dragColumn_ >= 0) {
        // Snaps to the nearest row: 50 down with rows of 30 is 1.67, so 2 rows back. A drag under
        // half a row rounds to 0, and turn() then puts the strip back in place. A cancelled touch
        // settles the same way.
        int rows = int(std::lround((event.y - dragStartY_) / options_.rowHeight));
        turn(std::size_t(dragColumn_), rows);
      }
      dragColumn_ = -1;
      return true;
  }
  return true;
}

}  // namespace tovik::engine
