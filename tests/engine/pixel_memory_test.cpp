// Picture-sized blocks SDL frees are handed out again instead of fresh pages.
#include "engine/core/pixel_memory.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {
using namespace tovik::engine;

constexpr std::size_t kMB = 1 << 20;

// Starts from an empty pool: blocks other tests left go after two seconds of frames.
void emptyPool() {
  pixel_memory::install();
  for (int i = 0; i < 200; ++i) pixel_memory::frameEnded();
  ASSERT_EQ(pixel_memory::pooledBytes(), 0u);
}

TEST(PixelMemory, AFreedBlockIsHandedOutAgainOnlyForOneOfAboutItsSize) {
  emptyPool();
  void* sheet = SDL_malloc(3 * kMB);
  ASSERT_NE(sheet, nullptr);
  static_cast<char*>(sheet)[3 * kMB - 1] = 1;
  SDL_free(sheet);
  EXPECT_EQ(pixel_memory::pooledBytes(), 3 * kMB);
  void* smaller = SDL_malloc(1 * kMB);  // would waste two thirds of it
  EXPECT_NE(smaller, sheet);
  void* alike = SDL_malloc(3 * kMB - 4096);
  EXPECT_EQ(alike, sheet);
  EXPECT_EQ(pixel_memory::pooledBytes(), 0u);
  void* grown = SDL_realloc(alike, 3 * kMB);  // fits the block it has
  EXPECT_EQ(grown, sheet);
  static_cast<char*>(grown)[0] = 1;
  SDL_free(grown);
  auto* zeroed = static_cast<unsigned char*>(SDL_calloc(1, 3 * kMB));
  ASSERT_EQ(zeroed, sheet);
  EXPECT_EQ(zeroed[0] | zeroed[3 * kMB - 1], 0) << "a block handed out again by calloc is cleared";
  SDL_free(zeroed);
  SDL_free(smaller);
  void* small = SDL_malloc(1000);  // the C library's own
  SDL_free(small);
  EXPECT_EQ(pixel_memory::pooledBytes(), 4 * kMB) << "the 3 and the 1 MB blocks";
}

TEST(PixelMemory, FreeBlocksStayWithinTheBudgetAndGoAfterTwoSecondsOfFrames) {
  emptyPool();
  void* blocks[4];
  for (void*& b : blocks) b = SDL_malloc(2 * kMB);
  for (void* b : blocks) SDL_free(b);
  EXPECT_EQ(pixel_memory::pooledBytes(), 6 * kMB) << "the oldest makes room";
  for (int i = 0; i < 60; ++i) pixel_memory::frameEnded();
  EXPECT_EQ(pixel_memory::pooledBytes(), 6 * kMB) << "kept a second";
  for (int i = 0; i < 61; ++i) pixel_memory::frameEnded();
  EXPECT_EQ(pixel_memory::pooledBytes(), 0u);
}
}  // namespace
