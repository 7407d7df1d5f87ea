#include "engine/render/row_bands.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace tovik::engine {
namespace {

void pause() {
#if defined(__x86_64__) || defined(__i386__)
  _mm_pause();
#else
  std::this_thread::yield();
#endif
}

// How long a helper looks for the next loop before it sleeps.
constexpr auto kSpinFor = std::chrono::microseconds(300);

struct Loop {
  RowBands::Call call;  // valid while bands are left, which the caller waits for
  void* context;
  int rows, bandRows, bands;
  std::atomic<int> next{0}, done{0};

  // Takes bands until none is left.
  void work(unsigned slot) {
    for (int band = next.fetch_add(1); band < bands; band = next.fetch_add(1)) {
      call(context, band * bandRows, std::min(rows, (band + 1) * bandRows), slot);
      done.fetch_add(1, std::memory_order_release);
    }
  }
};

}  // namespace

struct RowBands::Shared {
  std::mutex mutex;
  std::condition_variable wake;
  std::shared_ptr<Loop> loop;             // the latest; a helper late for it finds no band left
  std::atomic<std::uint64_t> posted{0};   // loops posted so far
  std::atomic<int> sleeping{0};
  bool stopping = false;
  std::vector<std::thread> helpers;

  void help(unsigned slot) {
    std::uint64_t seen = 0;
    for (;;) {
      const auto until = std::chrono::steady_clock::now() + kSpinFor;
      for (int i = 0; posted.load(std::memory_order_acquire) == seen; ++i) {
        if ((i & 63) == 63 && std::chrono::steady_clock::now() > until) break;
        pause();
      }
      std::shared_ptr<Loop> taken;
      {
        std::unique_lock lock(mutex);
        if (posted.load() == seen && !stopping) {
          sleeping.fetch_add(1);
          wake.wait(lock, [&] { return stopping || posted.load() != seen; });
          sleeping.fetch_sub(1);
        }
        if (stopping) return;
        seen = posted.load();
        taken = loop;
      }
      taken->work(slot);
    }
  }
};

RowBands::RowBands(unsigned helpers) : helpers_(helpers) {}

RowBands::~RowBands() {
  if (!shared_) return;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
  }
  shared_->wake.notify_all();
  for (auto& helper : shared_->helpers) helper.join();
}

void RowBands::split(int rows, Call call, void* context) {
  if (!shared_) {
    shared_ = std::make_unique<Shared>();
    for (unsigned slot = 1; slot <= helpers_; ++slot) {
      shared_->helpers.emplace_back([s = shared_.get(), slot] { s->help(slot); });
    }
  }
  // A few bands a thread, so one slow band (a busy stretch of the picture) is shared out.
  const int wanted = int(slots()) * 3;
  const int bandRows = std::max(4, (rows + wanted - 1) / wanted);
  auto loop = std::make_shared<Loop>();
  loop->call = call;
  loop->context = context;
  loop->rows = rows;
  loop->bandRows = bandRows;
  loop->bands = (rows + bandRows - 1) / bandRows;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->loop = loop;
    shared_->posted.fetch_add(1);
  }
  if (shared_->sleeping.load() > 0) shared_->wake.notify_all();
  loop->work(0);
  while (loop->done.load(std::memory_order_acquire) < loop->bands) pause();
}

}  // namespace tovik::engine
