/*
 * Draws tips with seeded generators, so each run repeats, and maps the texts back to their numbers
 * to check range, spread and language. Prestige 1 is held to the first twelve tips, while the
 * other prestiges tried reach all seventeen.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "shell/data/intel.hpp"

namespace {

namespace intel = tovik::intel;

// Two tips with the same text would share one entry and the later number would win. The keys are
// views, so the texts must outlive the map.
std::map<std::string_view, int> numeros(int idioma) {
  std::map<std::string_view, int> out;
  for (int n = 1; n <= intel::kConsejos; ++n) out[intel::consejo(n, idioma)] = n;
  return out;
}

TEST(Intel, PrestigeOneKeepsToTheFirstTwelveEvenly) {
  tovik::Game g;
  g.prestige = 1;
  tovik::Random rng(2024);
  auto porTexto = numeros(1);
  std::map<int, int> veces;
  const int kDraws = 12000;
  for (int i = 0; i < kDraws; ++i) {
    auto it = porTexto.find(intel::IN(g, rng));
    ASSERT_NE(it, porTexto.end());
    ++veces[it->second];
  }
  EXPECT_EQ(veces.size(), 12u);
  for (auto [n, count] : veces) {
    EXPECT_LE(n, 12);
    // Each tip is expected 12000 / 12 = 1000 times. The margin of 150 is about five standard
    // deviations.
    EXPECT_NEAR(count, kDraws / 12, 150) << n;
  }
}

TEST(Intel, OtherPrestigeReachesTheLastFive) {
  for (int prestige : {0, 2, 12}) {
    tovik::Random rng(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(intel::sorteo(prestige, rng));
    EXPECT_EQ(seen.size(), 17u) << prestige;
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 17);
  }
}

TEST(Intel, LanguageFollowsTheRecordAtEachCall) {
  tovik::Game g;
  g.prestige = 3;
  // Two generators with one seed give both calls the same draw. A single shared one would have
  // moved on before the second call.
  tovik::Random a(5), b(5);
  g.idioma = 1;
  auto es = intel::IN(g, a);
  g.idioma = 2;
  auto en = intel::IN(g, b);
  auto esN = numeros(1), enN = numeros(2);
  ASSERT_TRUE(esN.count(es));
  ASSERT_TRUE(enN.count(en));
  EXPECT_EQ(esN[es], enN[en]);  // same draw, other language
  EXPECT_EQ(intel::consejo(1, 2), "Remember to upgrade your boosters at the Store for better results! ");
  EXPECT_EQ(intel::consejo(17, 1), "Las Rocas no se mueven pero algunos especiales pueden romperla.");
  EXPECT_EQ(intel::consejo(14, 2), "Come' on overcome yourself and dont be a poor man forever!!!");
}

}  // namespace
