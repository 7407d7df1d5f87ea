/*
 * Folds each event's fields, in a fixed order, into one running hash, so the same events in
 * another order give another sequence of steps.
 */
#include "play/model/events.hpp"

namespace tovik::play {

namespace {
void mix(std::uint64_t& h, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) {
    h ^= (v >> (8 * i)) & 0xffu;
    h *= 0x100000001b3ULL;
  }
}
}  // namespace

std::uint64_t hashEvents(const std::vector<Event>& events) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const Event& e : events) {
    mix(h, std::uint64_t(e.t));
    mix(h, std::uint64_t(e.kind));
    for (int v : {e.c, e.r, e.c2, e.r2, e.a, e.b, e.delay, e.ms}) mix(h, std::uint64_t(std::int64_t(v)));
    // The length goes in first, marking where this text ends and the next event begins.
    mix(h, e.texto.size());
    for (unsigned char ch : e.texto) mix(h, ch);
  }
  return h;
}

}  // namespace tovik::play
