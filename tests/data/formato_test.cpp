/*
 * Checks that commas group only the digits that open the text, after at most one minus sign, and
 * that whatever follows them is kept as it stands.
 */
#include <gtest/gtest.h>

#include "shell/data/formato.hpp"

namespace {

TEST(Formato, PassesUntilNothingChanges) {
  struct Caso {
    const char* in;
    const char* out;
  };
  const Caso casos[] = {
      {"0", "0"},
      {"999", "999"},
      {"1000", "1,000"},
      {"15000", "15,000"},
      {"1234567", "1,234,567"},
      {"-1500", "-1,500"},
      {"-999", "-999"},
      {"-1234567890", "-1,234,567,890"},
      {"1234.5678", "1,234.5678"},   // only the leading run of digits
      {"12345 TBilletes", "12,345 TBilletes"},
      {"$1500", "$1500"},            // the run must open the text
      {"--1500", "--1500"},
      {"", ""},
      {"-", "-"},
      {"1,234", "1,234"},
  };
  for (const auto& c : casos) EXPECT_EQ(tovik::formato(std::string_view(c.in)), c.out) << c.in;
}

// INT64_MIN has no positive counterpart in 64 bits, so negating the number before grouping its
// digits would overflow.
TEST(Formato, Numbers) {
  EXPECT_EQ(tovik::formato(std::int64_t{0}), "0");
  EXPECT_EQ(tovik::formato(std::int64_t{7000}), "7,000");
  EXPECT_EQ(tovik::formato(std::int64_t{-9876543210}), "-9,876,543,210");
  EXPECT_EQ(tovik::formato(INT64_MIN), "-9,223,372,036,854,775,808");
}

}  // namespace
