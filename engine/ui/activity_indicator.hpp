#pragma once
// The system's activity indicator: a spinning wheel of spokes in a dark rounded square
// at the middle of the content, on the system layer. While it shows nothing below takes
// touches. Its spin runs on the frame hook, so the game's pause or cancel leave it be.
#include <memory>

#include "engine/ui/system_layer.hpp"

namespace tovik::engine {

class ActivityIndicator {
 public:
  explicit ActivityIndicator(SystemLayer& layer) : layer_(layer) {}
  ~ActivityIndicator();
  void show();
  void hide();
  bool showing() const { return bool(group_); }

 private:
  SystemLayer& layer_;
  std::shared_ptr<Group> group_;
  std::shared_ptr<Group> wheel_;
};

}  // namespace tovik::engine
