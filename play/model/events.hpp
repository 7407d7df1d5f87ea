#pragma once
// What the board model tells its scene. Each event names the cells it is about and the
// times the scene should take to show it; the scene answers with touches only.
#include <cstdint>
#include <string>
#include <vector>

namespace tovik::play {

enum class EventKind {
  LevelRejected,     // texto: why; the fallback row is played
  CoinPlaced,        // c,r; a tipo; b look   (creation)
  Rerolled,          // c,r; a new tipo        (creation scan)
  DropIn,            // ms: fall time of every coin
  MarkerShown,       // c,r
  MarkerParked,
  Selected,          // c,r
  SwapOut,           // c,r -> c2,r2 toward their midpoint in ms
  SwapExchange,      // c,r <-> c2,r2 contents; sprites back in ms
  LookChanged,       // c,r; a look; b especial
  PoliceDimmed,      // c,r: alpha 0.3, cleared after `delay`
  CoinCleared,       // c,r; a tipo; b money paid; c2 power-up kind (its flight's look)
  ColumnLocked,      // c
  CoinSlid,          // from c,r down to c,r2; delay, ms
  CoinSpawned,       // c,r; a tipo; b look; delay, ms (from 480 px above)
  ColumnLanded,      // c: every arrival of the column at rest
  ColumnUnlocked,    // c
  Counters,          // a money; b coins
  PoliceCaught,      // a police coins left
  StreakPaid,        // a length; b money; texto popup lines (empty: no popup)
  ComboX2,           // a money; texto popup (empty: none)
  TargetText,        // texto; a colour 0xRRGGBB
  GoalReached,       // the one flash
  HintShown,         // c,r; a direction code (0 idle hint); ms life of the sights
  ShuffleWiggle,     // ms: 14 steps of 100 ms
  ShuffleStarted,
  ShuffleMoved,      // c,r exchanged with c2,r2; ms flight back from cell (1,1)
  ShuffleRepaired,   // c,r exchanged with c2,r2
  ShuffleEnded,
  ShuffleButtonGone, // ms slide-out
  SecondsAdded,      // a seconds granted; texto their label (empty: none)
};

struct Event {
  std::int64_t t = 0;
  EventKind kind = EventKind::LevelRejected;
  int c = 0, r = 0, c2 = 0, r2 = 0;
  int a = 0, b = 0;
  int delay = 0, ms = 0;
  std::string texto{};
};

// A 64-bit FNV-1a hash over every field of every event, in order: the replay check.
std::uint64_t hashEvents(const std::vector<Event>& events);

}  // namespace tovik::play
