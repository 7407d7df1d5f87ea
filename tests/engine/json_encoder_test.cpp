#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/portable/json.hpp"

namespace {

using tovik::json::Value;
using tovik::json::decode;
using tovik::json::encode;

struct EncodeCase {
  const char* name;
  Value value;
  std::string expected;
};

TEST(JsonEncoder, WritesPrintableAsciiWithEscapes) {
  const EncodeCase cases[] = {
      {"plain", "Tovik ~ 1", R"("Tovik ~ 1")"},
      {"quote and backslash", "a\"b\\c", R"("a\"b\\c")"},
      {"accented letters", "Peña São", R"("Pe\u00f1a S\u00e3o")"},
      {"combining accent kept as its own code point", "e\xcc\x81", R"("e\u0301")"},
      {"line break and tab", "a\nb\tc\r", R"("a\u000ab\u0009c\u000d")"},
      {"delete and nul", std::string("\x7f\0", 2), R"("\u007f\u0000")"},
      {"above U+FFFF as a surrogate pair", "\xf0\x9f\x98\x80", R"("\ud83d\ude00")"},
      {"highest code point", "\xf4\x8f\xbf\xbf", R"("\udbff\udfff")"},
      {"euro sign", "\xe2\x82\xac", R"("\u20ac")"},
      {"keys are escaped too", Value{{"ñ", 1}}, R"({"\u00f1":1})"},
      {"nested", Value{{"a", Value::array({1, -2, 2.5, true, nullptr})}}, R"({"a":[1,-2,2.5,true,null]})"},
      {"empty containers", Value{{"l", Value::array()}, {"o", Value::object()}}, R"({"l":[],"o":{}})"},
  };
  for (const auto& c : cases) {
    auto text = encode(c.value);
    ASSERT_TRUE(text) << c.name;
    EXPECT_EQ(*text, c.expected) << c.name;
    for (char ch : *text) EXPECT_TRUE(ch >= 32 && ch <= 126) << c.name;
  }
}

// One bad part refuses the whole value, however deep it sits and even when it is a key. Strings
// are checked as strict UTF-8, so overlong forms and encoded surrogates are refused along with cut
// sequences.
TEST(JsonEncoder, RefusesWhatCannotBeWritten) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::pair<const char*, Value> cases[] = {
      {"NaN", std::nan("")},
      {"infinity deep inside", Value{{"a", Value::array({1, Value{{"b", -inf}}})}}},
      {"lone continuation byte", "a\x80"},
      {"cut sequence", "\xc3"},
      {"overlong slash", "\xc0\xaf"},
      {"encoded surrogate", "\xed\xa0\x80"},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80"},
      {"bad key", Value{{"\xff", 1}}},
      {"binary", Value::binary({1, 2})},
  };
  for (const auto& [name, value] : cases) EXPECT_FALSE(encode(value)) << name;
}

TEST(JsonEncoder, RefusesRunawayNesting) {
  Value shallow = 1, deep = 1;
  // Each pass wraps the value in one more array, so the loops make exactly 200 and 300 levels, one
  // on each side of the limit.
  for (int i = 0; i < 200; ++i) shallow = Value::array({shallow});
  for (int i = 0; i < 300; ++i) deep = Value::array({deep});
  EXPECT_TRUE(encode(shallow));
  EXPECT_FALSE(encode(deep));
}

// 1.0625 is 17/16 and exact in binary, so the comparison does not hang on how decimals are
// rounded.
TEST(JsonEncoder, RoundTripsThroughTheDecoder) {
  Value record = {{"nombre", "José Ñandú 😀"}, {"levelcompleto", 12}, {"ratio", 1.0625},
                  {"lista", {0, 1, 0}}, {"pais", "São Tomé and Príncipe"}, {"vacio", ""}};
  auto text = encode(record);
  ASSERT_TRUE(text);
  auto back = decode(*text);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, record);
}

// Besides broken syntax this covers text after a complete value, a raw byte that is not UTF-8 and
// an escaped surrogate without its partner.
TEST(JsonDecoder, BadTextGivesNothing) {
  const char* cases[] = {"", "   ", "{", "[1,]", "{\"a\":1} trailing", "nul", "{'a':1}",
                         "\"\xff\"", "\"\\ud800\"", "[1 2]", "\x01"};
  for (const char* text : cases) EXPECT_FALSE(decode(text)) << text;
}

// A damaged save or a broken reply thousands of levels deep would crash whoever copies
// the value: the decoder refuses exactly what the encoder refuses, so what one side
// writes the other reads.
TEST(JsonDecoder, NestingPastTheLimitIsRefusedLikeTheEncoderDoes) {
  // Builds the text directly, since the encoder would refuse the levels past the limit. Objects
  // need a key at each level: two levels around 1 give {"k":{"k":1}}.
  auto nested = [](int levels, char open, char close, const std::string& inner) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open == '{' ? std::string("{\"k\":") : std::string(1, open);
    text += inner;
    text += std::string(std::size_t(levels), close);
    return text;
  };
  const int limit = tovik::json::kMaxNesting;
  struct Case {
    const char* what;
    std::string text;
    bool reads;
  };
  // Arrays and objects count alike, and the innermost number is not a level. In the last case the
  // escaped quote does not end the string, so the brace after it is still plain text.
  const Case cases[] = {
      {"arrays at the limit", nested(limit, '[', ']', "1"), true},
      {"objects at the limit", nested(limit, '{', '}', "1"), true},
      {"arrays one past", nested(limit + 1, '[', ']', "1"), false},
      {"objects one past", nested(limit + 1, '{', '}', "1"), false},
      {"a damaged save 20 KB deep", nested(20000, '[', ']', ""), false},
      {"unclosed and deep", std::string(100000, '['), false},
      {"brackets inside strings do not count", "[\"" + std::string(1000, '[') + "\\\"{\"]", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto value = decode(c.text);
    EXPECT_EQ(bool(value), c.reads);
    // Whatever the decoder accepts must also be writable again.
    if (value) {
      EXPECT_TRUE(encode(*value));
    }
  }
  Value atLimit = 1, past = 1;
  for (int i = 0; i < limit; ++i) atLimit = Value::array({atLimit});
  // One more array around a value already at the limit, so the two encode checks differ by a
  // single level.
  past = Value::array({atLimit});
  ASSERT_TRUE(encode(atLimit));
  EXPECT_EQ(decode(*encode(atLimit)), atLimit);
  EXPECT_FALSE(encode(past));
}

// The raw string hands the backslashes to the decoder untouched; it must join the surrogate pair
// into one character of four UTF-8 bytes.
TEST(JsonDecoder, ReadsEscapesBackToUtf8) {
  auto value = decode(R"({"n":"Pe\u00f1a \ud83d\ude00","k":[1,2.5,null]})");
  ASSERT_TRUE(value);
  EXPECT_EQ((*value)["n"], "Peña 😀");
  EXPECT_EQ((*value)["k"][1], 2.5);
}

}  // namespace
