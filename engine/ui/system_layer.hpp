#pragma once
// The layer the engine draws its own interface on (alerts, the video stand-in, the
// activity indicator): one group that a frame hook puts back on top of the stage in
// every frame before drawing, so no scene the game adds later can cover it (and what
// it shows is raised at once). One per app.
#include <memory>

#include "engine/app/app.hpp"

namespace tovik::engine {

class SystemLayer {
 public:
  explicit SystemLayer(App& app);
  ~SystemLayer();
  SystemLayer(const SystemLayer&) = delete;
  SystemLayer& operator=(const SystemLayer&) = delete;

  App& app() { return app_; }
  Display& display() { return app_.display(); }
  Group& group() { return *group_; }
  // Puts the layer on top now (the frame hook does it before every frame).
  void raise();

 private:
  App& app_;
  std::shared_ptr<Group> group_;
  ListenerId hook_ = 0;
};

// The look of the system's own panels, shared by everything drawn on the layer.
namespace system_look {
inline constexpr Color panel{0.96f, 0.96f, 0.96f, 1};
inline constexpr Color separator{0.78f, 0.78f, 0.8f, 1};
inline constexpr Color title{0, 0, 0, 1};
inline constexpr Color text{0.15f, 0.15f, 0.15f, 1};
inline constexpr Color action{0, 0.48f, 1, 1};
inline constexpr Color dim{0, 0, 0, 0.4f};
inline constexpr const char* font = "DejaVuSans";
inline constexpr const char* boldFont = "DejaVuSans-Bold";
}  // namespace system_look

// A full-content rectangle that swallows every touch: what is under a system panel
// does not react while it shows.
std::shared_ptr<Rect> addTouchBlocker(Display& display, Group& parent, Color color);

}  // namespace tovik::engine
