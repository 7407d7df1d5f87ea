/*
 * Checks that equal seeds repeat a sequence, that ranges include both ends, and that the raw
 * output matches PCG32, with fresh fixed-seed generators in each test.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/random.hpp"

namespace {

TEST(Random, SameSeedSameDrawsOtherSeedOtherDraws) {
  tovik::Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    auto x = a.next();
    EXPECT_EQ(x, b.next());
    // One differing draw is enough, since unequal streams may still coincide at times.
    differs |= x != c.next();
  }
  EXPECT_TRUE(differs);
}

TEST(Random, RangeIsInclusiveAndCoversEveryValue) {
  tovik::Random r(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = r.range(32, 126);
    ASSERT_GE(v, 32);
    ASSERT_LE(v, 126);
    seen.insert(v);
  }
  // 126 - 32 + 1 = 95 values, about 21 draws for each.
  EXPECT_EQ(seen.size(), 95u);
  EXPECT_EQ(r.range(5, 5), 5);
}

// PCG32's published reference output for seed 42, stream 54 (pcg32-demo).
TEST(Random, MatchesThePcg32ReferenceStream) {
  tovik::Random r(42, 54);
  const std::uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (auto e : expected) EXPECT_EQ(r.next(), e);
}

}  // namespace
