/*
 * Slides a can in from the left, plays its frames with a sound, tilts it and drops it off the
 * bottom. `iniciar` runs this as a chain of tweens in which each stage starts the next, and
 * `reposo` puts the sprite back, hidden and still, for another run. The sprite belongs to one can
 * number and is rebuilt when the game's number has changed.
 */
#include "shell/animacion_lata.hpp"

#include <algorithm>
#include <vector>

namespace tovik::shell {

namespace {
constexpr int kFrameW = 556, kFrameH = 797;
const std::vector<int> kFrames{1, 2, 2, 3, 3, 2, 2, 1, 2, 2, 3, 3, 2, 2, 1, 1, 1, 1};
}  // namespace

AnimacionLata::AnimacionLata(engine::App& app, engine::Audio& audio, const Game& game)
    : app_(app), audio_(audio), game_(game) {
  crearSprite(std::clamp(game_.lata, 2, 7));
  sonido_ = audio_.loadSound("toviksounds/FX5 - Lata 3-2-1.mp3");
  audio_.reserveChannels(1);
}

void AnimacionLata::crearSprite(int lata) {
  // One sheet per can; each sheet carries its own sequence "seq" + (lata - 1).
  std::vector<engine::SpriteSequence> sequences;
  engine::SpriteSequence seq;
  seq.name = "seq" + std::to_string(lata - 1);
  seq.frames = kFrames;
  seq.timeMs = 1000;
  // Three loops of 1000 ms last as long as the 3000 ms of sound, and the fall starts 200 ms later.
  seq.loopCount = 3;
  sequences.push_back(seq);
  engine::ImageSheet sheet{hojaDe(lata), kFrameW, kFrameH, 3};
  auto sprite = app_.display().newSprite(app_.display().stage(), sheet, sequences);
  sprite->name = "can animation";
  if (sprite_) {
    // Keep its place in the layers: right where the old sprite was.
    auto* parent = sprite_->parent();
    if (parent) {
      const auto& kids = parent->children();
      auto it = std::find(kids.begin(), kids.end(), sprite_);
      // The place is taken before the old sprite is removed; afterwards it could not be found.
      std::size_t index = static_cast<std::size_t>(it - kids.begin());
      sprite_->removeSelf();
      parent->insertAt(index, sprite);
    }
  }
  sprite_ = sprite;
  lataDelSprite_ = lata;
  sprite_->xScale = sprite_->yScale = 0.5;
  reposo();
}

void AnimacionLata::reposo() {
  // Without this a tween still running would move the sprite away from its resting place.
  app_.tweens().cancelTweensOf(*sprite_);  // its own slide, tilts and fall
  const auto& g = game_;
  sprite_->x = -600 * g.RATIOX;
  sprite_->y = 340 + (app_.display().contentHeight() - 480) / 2;
  sprite_->alpha = 0;
  sprite_->rotation = 0;
  sprite_->pause();
}

void AnimacionLata::iniciar() {
  int lata = std::clamp(game_.lata, 2, 7);
  if (lata != lataDelSprite_) crearSprite(lata);
  sprite_->setSequence("seq" + std::to_string(lata - 1));
  auto& tweens = app_.tweens();
  auto sprite = sprite_;

  auto tilt = [&tweens, sprite](double delay, double to) {
    engine::TweenParams p;
    p.delay = delay;
    p.time = 170;
    p.rotation = to;
    tweens.to(sprite, p);
  };

  engine::TweenParams in;
  in.delay = 1200;
  in.time = 970;
  in.x = 100;
  in.alpha = 1;
  in.onComplete = [this, sprite, tilt, &tweens] {
    sprite->play();
    if (game_.efectos == 1) {
      engine::PlayOptions options;
      options.channel = 1;
      options.durationMs = 3000;
      audio_.play(sonido_, options);
    }
    tilt(900, 2);
    tilt(1070, -2);
    tilt(1200, 2);
    engine::TweenParams fall;
    // Counted from the end of the slide: 1200 + 970 + 3200, so the fall starts 5370 ms after
    // `iniciar` and ends at 6170.
    fall.delay = 3200;
    fall.time = 800;
    fall.y = 800;
    fall.onComplete = [this, sprite] {
      // The sprite may have been replaced during the fall, and an old one must not reset the new.
      if (sprite == sprite_) reposo();
    };
    tweens.to(sprite, fall);
  };
  tweens.to(sprite, in);
}

}  // namespace tovik::shell
