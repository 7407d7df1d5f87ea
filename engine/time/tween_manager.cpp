/*
 * Runs transitions and timers from one list of items, which advance() walks once a frame against
 * the clock. Cancelling or finishing only marks an item dead; sweep() erases the dead ones, and
 * waits while advance() is walking, so callbacks may start, cancel or pause items freely. Pausing
 * stores the moment, and resuming shifts the start time by the gap.
 */
#include "engine/time/tween_manager.hpp"

#include <algorithm>

#include "engine/time/handler_timing.hpp"

namespace tovik::engine {

namespace {
// The tweenable properties, in the order of Item::from.
std::optional<double> TweenParams::*const kTargets[] = {
    &TweenParams::x,     &TweenParams::y,     &TweenParams::xScale, &TweenParams::yScale,
    &TweenParams::rotation, &TweenParams::alpha, &TweenParams::width, &TweenParams::height};
// Must keep the same order as kTargets: advanceTween pairs the two tables by index.
double DisplayObject::*const kFields[] = {
    &DisplayObject::x,        &DisplayObject::y,     &DisplayObject::xScale, &DisplayObject::yScale,
    &DisplayObject::rotation, &DisplayObject::alpha, &DisplayObject::width,  &DisplayObject::height};
}  // namespace

TweenId TweenManager::to(const std::shared_ptr<DisplayObject>& object, TweenParams params) {
  auto item = std::make_unique<Item>();
  item->id = nextId_++;
  item->object = object;
  item->startMs = clock_.nowMs() + std::max(0.0, params.delay);
  // Copied out before params is moved from on the next line.
  item->owner = params.owner;
  item->params = std::move(params);
  items_.push_back(std::move(item));
  return items_.back()->id;
}

TweenId TweenManager::performWithDelay(double delayMs, std::function<void()> fn, int iterations, Owner owner) {
  auto item = std::make_unique<Item>();
  item->id = nextId_++;
  item->isTimer = true;
  item->delayMs = std::max(0.0, delayMs);
  item->startMs = clock_.nowMs() + item->delayMs;
  // A negative count becomes 0, which advance() never counts down, so the timer repeats until
  // cancelled or its owner is gone.
  item->remaining = std::max(0, iterations);
  item->fn = std::move(fn);
  item->owner = std::move(owner);
  items_.push_back(std::move(item));
  return items_.back()->id;
}

TweenManager::Item* TweenManager::find(TweenId id) {
  for (auto& item : items_) {
    if (item->id == id && !item->dead) return item.get();
  }
  return nullptr;
}

void TweenManager::cancel(TweenId id) {
  if (Item* item = find(id)) item->dead = true;
  sweep();
}

void TweenManager::cancelTweensOf(const DisplayObject& object) {
  for (auto& item : items_) {
    // Timers are passed over, even those whose owner is this object.
    if (!item->isTimer && item->object.lock().get() == &object) item->dead = true;
  }
  sweep();
}

void TweenManager::cancelAll() {
  for (auto& item : items_) item->dead = true;
  sweep();
}

void TweenManager::pause(TweenId id) {
  // A second pause keeps the first moment, so resume() makes up for the whole gap.
  if (Item* item = find(id); item && !item->pausedAt) item->pausedAt = clock_.nowMs();
}

void TweenManager::resume(TweenId id) {
  Item* item = find(id);
  if (!item || !item->pausedAt) return;
  // The time spent paused does not count.
  item->startMs += clock_.nowMs() - *item->pausedAt;
  item->pausedAt.reset();
}

void TweenManager::pauseAll() {
  for (auto& item : items_) pause(item->id);
}

void TweenManager::resumeAll() {
  for (auto& item : items_) resume(item->id);
}

void TweenManager::advance() {
  double now = clock_.nowMs();
  advancing_ = true;
  // Items created by callbacks wait for the next frame.
  std::size_t count = items_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The reference holds while callbacks add items: the vector may reallocate, but each Item has
    // its own allocation.
    Item& item = *items_[i];
    if (item.dead || item.pausedAt) continue;
    if (!item.owner.alive()) {
      item.dead = true;
      continue;
    }
    if (!item.isTimer) {
      if (advanceTween(item, now)) {
        item.dead = true;
        if (item.params.onComplete) {
          auto done = std::move(item.params.onComplete);
          timing::call(done);
        }
      }
      continue;
    }
    if (now < item.startMs) continue;
    // At most one call a frame, as a frame-driven engine does.
    bool last = item.remaining == 1;
    if (item.remaining > 1) --item.remaining;
    // Counted from the due time, not from now, so lateness does not add up: a 100 ms timer due at
    // 100 but run at 133 is next due at 200. The 1 ms minimum keeps a zero delay moving forward.
    item.startMs += std::max(item.delayMs, 1.0);
    // Marked before the call, so isLive() already answers false inside the last callback.
    if (last) item.dead = true;
    // A repeating timer runs a copy and keeps its own function for the next turn.
    auto fn = last ? std::move(item.fn) : item.fn;
    if (fn) timing::call(fn);
  }
  advancing_ = false;
  sweep();
}

bool TweenManager::advanceTween(Item& item, double now) {
  auto object = item.object.lock();
  if (!object || object->removed()) {
    item.dead = true;  // its object is gone: no more writes, no completion
    return false;
  }
  if (now < item.startMs) return false;
  // Start values are read on the first frame after the delay, so changes made to the object during
  // the delay are respected.
  if (!item.begun) {
    item.begun = true;
    for (int p = 0; p < 8; ++p) item.from[p] = (*object).*kFields[p];
  }
  double time = std::max(0.0, item.params.time);
  // A time of 0 or less jumps to the end and avoids dividing by zero. With time 500, 125 ms after
  // the start gives 0.25.
  double progress = time <= 0 ? 1 : std::clamp((now - item.startMs) / time, 0.0, 1.0);
  // The end does not ask the curve, so the last write uses a full 1 whatever the curve returns
  // there.
  double eased = progress >= 1 ? 1 : item.params.transition(progress);
  for (int p = 0; p < 8; ++p) {
    const auto& target = item.params.*kTargets[p];
    if (target) (*object).*kFields[p] = item.from[p] + (*target - item.from[p]) * eased;
  }
  return progress >= 1;
}

void TweenManager::sweep() {
  // Erasing during the walk would shift the indexes advance() relies on and destroy the item it is
  // working on.
  if (advancing_) return;
  std::erase_if(items_, [](const auto& item) { return item->dead; });
}

std::size_t TweenManager::live() const {
  return std::size_t(std::count_if(items_.begin(), items_.end(), [](const auto& item) { return !item->dead; }));
}

std::vector<std::weak_ptr<DisplayObject>> TweenManager::fadingIn() const {
  std::vector<std::weak_ptr<DisplayObject>> objects;
  for (const auto& item : items_) {
    if (item->dead || item->isTimer || !item->params.alpha || !(*item->params.alpha > 0)) continue;
    auto object = item->object.lock();
    if (object && !object->removed() && !(object->alpha > 0)) objects.push_back(object);
  }
  return objects;
}

bool TweenManager::isLive(TweenId id) const {
  return std::any_of(items_.begin(), items_.end(), [&](const auto& item) { return item->id == id && !item->dead; });
}

}  // namespace tovik::engine
