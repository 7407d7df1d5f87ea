/*
 * Checks that callbacks wrapped by a Lifetime's guard run while it lives and do nothing once it is
 * destroyed or ended, even when called later.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/lifetime.hpp"

namespace {
using tovik::engine::Lifetime;

TEST(Lifetime, GuardedCallbacksRunWhileTheOwnerLivesAndAreNoOpsAfter) {
  int calls = 0;
  std::function<void(int)> late;
  {
    Lifetime scene;
    late = scene.guard([&](int n) { calls += n; });
    late(2);
    EXPECT_EQ(calls, 2);
  }
  late(5);
  EXPECT_EQ(calls, 2);

  Lifetime ended;
  auto fn = ended.guard([&] { ++calls; });
  ended.end();
  fn();
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(ended.alive());
}

}  // namespace
