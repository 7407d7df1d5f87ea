#pragma once
// A picker wheel: columns of labels side by side, each showing a few rows with the
// selected one in the middle band. A column is turned by dragging it (it settles on the
// nearest row when released) or by the mouse wheel over it. Indexes count from 1, as
// the game's lists do.
#include <memory>
#include <string>
#include <vector>

#include "engine/app/app.hpp"

namespace tovik::engine {

class Keyboard;

struct PickerColumn {
  std::vector<std::string> labels{};
  int startIndex = 1;
  double width = 100;
  TextAlign align = TextAlign::Center;
};

struct PickerValue {
  std::string value;
  int index = 0;  // 1-based; 0 for an empty column
};

struct PickerWheelOptions {
  double left = 0, top = 0;
  std::vector<PickerColumn> columns{};
  std::string font = "DejaVuSans";
  double fontSize = 14;
  double rowHeight = 32;
  int visibleRows = 5;  // odd, so one row is in the middle
};

class PickerWheel : public Group {
 public:
  // `keyboard` brings the mouse wheel; without one only dragging turns the columns.
  static std::shared_ptr<PickerWheel> create(App& app, Group& parent, PickerWheelOptions options,
                                             Keyboard* keyboard = nullptr);
  PickerWheel(App& app, PickerWheelOptions options);

  std::vector<PickerValue> values() const;
  int selectedIndex(std::size_t column) const;
  // Clamped to the column's labels.
  void selectIndex(std::size_t column, int index);
  // Turns a column by whole rows (positive: towards the top of the list).
  void turn(std::size_t column, int rows);
  double width() const { return totalWidth_; }
  double height() const { return options_.rowHeight * options_.visibleRows; }

 private:
  struct Column {
    std::shared_ptr<Group> strip;
    double left = 0;
    int selected = 1;
    std::size_t count = 0;
  };
  void build();
  bool onTouch(const TouchEvent& event);
  bool onWheel(double x, double y, double rows);
  int columnAt(Point content) const;
  void placeStrip(Column& column, double offsetRows);

  App& app_;
  PickerWheelOptions options_;
  std::vector<Column> columns_;
  double totalWidth_ = 0;
  int dragColumn_ = -1;
  double dragStartY_ = 0;
};

}  // namespace tovik::engine
