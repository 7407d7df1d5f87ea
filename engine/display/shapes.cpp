/*
 * Measures text, finds frames in sprite sheets and plays sprite sequences. A Text measures itself
 * again when its words, font or size change. A Sprite hands itself to its animator in play(); each
 * advance() then adds the time passed to elapsedMs_ and spends it frame by frame, telling
 * listeners about loops and the end. Frame numbers count from 1 for callers, while frameIndex_
 * counts from 0.
 */
#include "engine/display/shapes.hpp"

#include <algorithm>

#include "engine/display/sprite_animator.hpp"
#include "engine/render/fonts.hpp"

namespace tovik::engine {

Text::Text(const TextOptions& options, std::weak_ptr<FontLibrary> fonts)
    : DisplayObject(ObjectKind::Text), options_(options), fonts_(std::move(fonts)) {
  x = options.x;
  y = options.y;
  remeasure();
}

void Text::setText(std::string text) {
  if (text == options_.text) return;
  options_.text = std::move(text);
  remeasure();
}

void Text::setFontSize(double size) {
  if (size == options_.fontSize) return;
  options_.fontSize = size;
  remeasure();
}

void Text::setFont(std::string font) {
  if (font == options_.font) return;
  options_.font = std::move(font);
  remeasure();
}

void Text::setFillColor(float r, float g, float b, float a) {
  options_.color = {r, g, b, a};
}

void Text::remeasure() {
  // Once the font library is gone, the last measured size stays.
  if (auto fonts = fonts_.lock()) {
    auto size = fonts->measure(options_.text, options_.font, options_.fontSize, options_.boxWidth);
    width = size.width;
    height = boxHeight() > 0 ? boxHeight() : size.height;
  }
}

FrameCell frameCell(const ImageSheet& sheet, int w, int h, int frame) {
  const int fw = std::max(1, sheet.frameWidth), fh = std::max(1, sheet.frameHeight);
  const int columns = std::max(1, w / fw), rows = std::max(1, h / fh);
  // On a 128x64 picture with 32x32 frames there are 4 columns and 2 rows: frame 6 has index 5 and
  // sits at (32, 32). Frame 9 is past the end, so it gets the first cell with held false.
  const int index = frame - 1;
  const bool held = index >= 0 && index < columns * rows;
  const int i = held ? index : 0;
  return {(i % columns) * fw, (i / columns) * fh, fw, fh, held};
}

Sprite::Sprite(ImageSheet sheet, std::vector<SpriteSequence> sequences, std::weak_ptr<SpriteAnimator> animator)
    : DisplayObject(ObjectKind::Sprite), sheet_(std::move(sheet)), sequences_(std::move(sequences)), animator_(std::move(animator)) {
  // Makes sure sequences_ is not empty, which the unchecked lookups by current_ rely on.
  if (sequences_.empty()) {
    SpriteSequence all{"default", {}, 1000, 0};
    for (int i = 1; i <= std::max(1, sheet_.numFrames); ++i) all.frames.push_back(i);
    sequences_.push_back(all);
  }
  width = sheet_.frameWidth;
  height = sheet_.frameHeight;
}

void Sprite::setSequence(const std::string& name) {
  for (std::size_t i = 0; i < sequences_.size(); ++i) {
    if (sequences_[i].name != name) continue;
    current_ = i;
    frameIndex_ = 0;
    loopsDone_ = 0;
    elapsedMs_ = 0;
    playing_ = false;
    lastMs_.reset();
    return;
  }
}

const std::string& Sprite::sequence() const { return sequences_[current_].name; }

void Sprite::play() {
  if (playing_ || removed()) return;
  const auto& seq = sequences_[current_];
  // A finished sequence starts again from its beginning.
  if (seq.loopCount > 0 && loopsDone_ >= seq.loopCount) {
    loopsDone_ = 0;
    frameIndex_ = 0;
    elapsedMs_ = 0;
  }
  playing_ = true;
  // Drops the old time stamp, so the first advance() only notes the time and a pause is not made
  // up for in one jump.
  lastMs_.reset();
  if (auto animator = animator_.lock()) animator->add(std::static_pointer_cast<Sprite>(shared_from_this()));
  emit(SpritePhase::Began);
}

void Sprite::pause() {
  playing_ = false;
  lastMs_.reset();
}

int Sprite::frame() const { return frameIndex_ + 1; }

int Sprite::sheetFrame() const {
  // With frames {5, 6, 7} and frameIndex_ 1, frame() gives 2, the place in the sequence, and this
  // gives 6, the place in the sheet.
  const auto& frames = sequences_[current_].frames;
  if (frames.empty()) return 1;
  return frames[std::size_t(frameIndex_) % frames.size()];
}

void Sprite::setFrame(int frame) {
  const auto& frames = sequences_[current_].frames;
  frameIndex_ = std::clamp(frame - 1, 0, std::max(0, int(frames.size()) - 1));
  elapsedMs_ = 0;
}

void Sprite::advance(double nowMs) {
  if (!playing_) return;
  if (!lastMs_) {
    lastMs_ = nowMs;
    return;
  }
  elapsedMs_ += nowMs - *lastMs_;
  lastMs_ = nowMs;
  const auto& seq = sequences_[current_];
  int count = std::max<int>(1, int(seq.frames.size()));
  // The floor of 1 ms keeps the loop below finite when timeMs is 0.
  double frameMs = std::max(1.0, seq.timeMs / count);
  // Catches up over several frames: at 100 ms a frame, 250 ms moves two on and keeps 50. playing_
  // is read each time because a listener may pause the sprite.
  while (playing_ && elapsedMs_ >= frameMs) {
    elapsedMs_ -= frameMs;
    if (frameIndex_ + 1 < count) {
      ++frameIndex_;
      continue;
    }
    ++loopsDone_;
    if (seq.loopCount > 0 && loopsDone_ >= seq.loopCount) {
      // Cleared before the event, because play() does nothing while it is set and a listener may
      // want to start over.
      playing_ = false;
      emit(SpritePhase::Ended);
    } else {
      frameIndex_ = 0;
      emit(SpritePhase::Loop);
    }
  }
}

void Sprite::emit(SpritePhase phase) {
  auto keep = shared_from_this();
  // The loop runs over a copy, so a listener that leads to a change of listeners_ does not disturb
  // it.
  auto listeners = listeners_;
  for (auto& listener : listeners) listener(phase);
}

}  // namespace tovik::engine
