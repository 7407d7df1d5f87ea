#pragma once
// Advances the playing sprites once a frame; it holds them weakly, so a removed sprite
// simply drops out.
#include <memory>
#include <vector>

#include "engine/display/shapes.hpp"

namespace tovik::engine {

class SpriteAnimator {
 public:
  void add(const std::shared_ptr<Sprite>& sprite) {
    for (auto& weak : sprites_) {
      if (weak.lock() == sprite) return;  // paused and played again within one frame
    }
    sprites_.push_back(sprite);
  }
  void advance(double nowMs) {
    auto batch = sprites_;
    sprites_.clear();
    for (auto& weak : batch) {
      auto sprite = weak.lock();
      if (!sprite || sprite->removed() || !sprite->isPlaying()) continue;
      sprite->advance(nowMs);
      if (sprite->isPlaying()) sprites_.push_back(weak);
    }
    // Sprites started during the callbacks were appended meanwhile: keep them too.
  }
  std::size_t playing() const { return sprites_.size(); }

 private:
  std::vector<std::weak_ptr<Sprite>> sprites_;
};

}  // namespace tovik::engine
