#pragma once
// Splits a pixel loop's rows among a few helper threads. Only loops over enough pixels
// to pay for it are split; smaller ones run on the caller as they are. Each row is worked
// by one thread alone, so what a loop makes never depends on how it was split. The
// helpers start with the first loop split, spin a little after each (the next loop of a
// frame is usually near) and then sleep until the next.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <thread>
#include <type_traits>

namespace tovik::engine {

class RowBands {
 public:
  // Pixels a loop must cover to be split (a coin's picture does): below, handing out its
  // bands costs more than it saves.
  static constexpr std::size_t kWorthSplitting = 4 * 1024;

  explicit RowBands(unsigned helpers = defaultHelpers());
  ~RowBands();
  RowBands(const RowBands&) = delete;
  RowBands& operator=(const RowBands&) = delete;

  // The threads a loop may run on, the caller's first: a band's `slot` is below this, and
  // no two bands worked at once share one, so each slot can have scratch of its own.
  unsigned slots() const { return helpers_ + 1; }

  // Calls work(first, last, slot) for bands of rows covering [0, rows) once each, and
  // returns when all are done. `pixels`: what the whole loop covers, which decides
  // whether it is split.
  template <class Work>
  void run(int rows, std::size_t pixels, Work&& work) {
    if (rows <= 0) return;
    if (helpers_ == 0 || rows < 2 || pixels < kWorthSplitting) {
      work(0, rows, 0u);
      return;
    }
    split(rows, [](void* context, int first, int last, unsigned slot) {
      (*static_cast<std::remove_reference_t<Work>*>(context))(first, last, slot);
    }, &work);
  }

  using Call = void (*)(void* context, int first, int last, unsigned slot);

  // Five gain most of what more would, and leave cores to the decoders and other programs.
  static unsigned defaultHelpers() { return std::min(5u, std::max(1u, std::thread::hardware_concurrency()) - 1); }

 private:
  void split(int rows, Call call, void* context);
  struct Shared;
  unsigned helpers_;
  std::unique_ptr<Shared> shared_;  // made with the first loop split
};

}  // namespace tovik::engine
