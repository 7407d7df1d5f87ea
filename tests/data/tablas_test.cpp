/*
 * Checks the scrambling of stored tables and the file names they are stored under. `scramble`
 * shifts each character by a key entry chosen by position and adds a tail drawn from `Random`;
 * `unscramble` drops the tail and shifts back, or returns nothing when the text can't be valid.
 * Tests of the shifts alone use a `Clave` with a tail length of 0, so the output is just the
 * shifted text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "shell/data/tablas.hpp"

namespace {

using tovik::Random;
using namespace tovik::tablas;

// Converted once to an unsigned size, so it can be mixed with string lengths.
const std::size_t kCola = static_cast<std::size_t>(kClave.cola);

// Printable-ASCII JSON as the encoder writes it: accents as \u escapes.
const char* kTabla = R"({"nombre":"Mart\u00edn","ciudad":"Bogot\u00e1","nivel":12,"lista":[1,2,3]})";

TEST(Tablas, RoundTripKeepsTableIncludingEscapedAccents) {
  Random rng(1);
  std::string stored = scramble(kTabla, rng);
  auto back = unscramble(stored);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, kTabla);
  // Parsing turns the escapes into UTF-8, which is why the expected names hold raw bytes while the
  // scrambled text was plain ASCII.
  auto table = nlohmann::json::parse(*back);
  EXPECT_EQ(table["nombre"], "Mart\xC3\xADn");
  EXPECT_EQ(table["ciudad"], "Bogot\xC3\xA1");
  EXPECT_NE(stored.substr(0, stored.size() - kCola), kTabla);
}

// The shifted part depends only on text and key, so both saves share it. The tail continues the
// same random sequence and therefore differs, but stays within codes 32 to 126.
TEST(Tablas, StoredTextIsLongerByTailAndSavesDifferOnlyInTail) {
  Random rng(9);
  std::string a = scramble(kTabla, rng);
  std::string b = scramble(kTabla, rng);
  std::size_t n = std::string_view(kTabla).size();
  ASSERT_EQ(a.size(), n + kCola);
  ASSERT_EQ(b.size(), n + kCola);
  EXPECT_EQ(a.substr(0, n), b.substr(0, n));
  EXPECT_NE(a.substr(n), b.substr(n));
  for (char c : a) {
    EXPECT_GE(static_cast<unsigned char>(c), 32);
    EXPECT_LE(static_cast<unsigned char>(c), 126);
  }
}

// The first character uses index 1 of the key, not index 0.
TEST(Tablas, TwoCharactersUseKeyEntriesTwoAndThree) {
  Random rng(3);
  std::string stored = scramble("[]", rng);
  ASSERT_EQ(stored.size(), 2 + kCola);
  EXPECT_EQ(stored[0], '[' + kClave.desplazamiento[1]);
  EXPECT_EQ(stored[1], ']' + kClave.desplazamiento[2]);
}

TEST(Tablas, ShiftsCycleThroughEntriesTwoThreeFourOne) {
  Clave clave{{10, 20, 30, 40}, 0};
  Random rng(3);
  // Five blanks (code 32) show the shift of each position directly.
  EXPECT_EQ(scramble("     ", rng, clave), std::string({char(32 + 20), char(32 + 30), char(32 + 40), char(32 + 10), char(32 + 20)}));
}

struct WrapCase {
  int shift;
  char plain;
  char stored;
};

// Codes 32 to 126 form a ring of 95. With shift 7, '~' is at offset 94, and 94 + 7 = 101 wraps to
// 6, code 38, which is '&'. A shift of 95 returns to the same character.
class TablasWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(TablasWrap, WrapsInsidePrintableRange) {
  auto [shift, plain, stored] = GetParam();
  // All four entries are equal, so the position has no influence on the result.
  Clave clave{{shift, shift, shift, shift}, 0};
  Random rng(1);
  EXPECT_EQ(scramble(std::string(1, plain), rng, clave), std::string(1, stored));
  EXPECT_EQ(unscramble(std::string(1, stored), clave), std::string(1, plain));
}

INSTANTIATE_TEST_SUITE_P(Codes, TablasWrap,
                         testing::Values(WrapCase{1, '~', ' '}, WrapCase{1, '}', '~'}, WrapCase{7, '~', '&'},
                                         WrapCase{7, 'z', '&' - 4}, WrapCase{94, ' ', '~'}, WrapCase{95, 'A', 'A'}));

TEST(Tablas, GameKeyWrapsTildeOnItsShiftOfOne) {
  // Position 2 uses entry 3, the key's shift of 1.
  ASSERT_EQ(kClave.desplazamiento[2], 1);
  Random rng(5);
  std::string stored = scramble("x~", rng);
  EXPECT_EQ(stored[1], ' ');
  EXPECT_EQ(unscramble(stored), "x~");
}

// The tail is removed by length, not recognised. Cutting 3 characters therefore costs the text its
// own last 3, here `3]}`, and the JSON no longer parses.
TEST(Tablas, CutTailOrForeignTextGivesNoTable) {
  Random rng(2);
  std::string stored = scramble(kTabla, rng);
  std::string cut = stored.substr(0, stored.size() - 3);
  auto text = unscramble(cut);
  ASSERT_TRUE(text);  // the text still unscrambles, minus its last characters
  EXPECT_EQ(text->size(), std::string_view(kTabla).size() - 3);
  EXPECT_FALSE(nlohmann::json::accept(*text));

  EXPECT_FALSE(unscramble(std::string(kCola - 1, 'a')));
  // Exactly one tail's length is valid and holds an empty text, which differs from the missing
  // result one character earlier.
  EXPECT_EQ(unscramble(std::string(kCola, 'a')), "");
  std::string withNewline = stored;
  withNewline[0] = '\n';
  EXPECT_FALSE(unscramble(withNewline));
}

// The two friends files get the user name before the extension, and a name that is empty, has path
// characters or isn't ASCII gives no file name. The other names ignore the user.
TEST(Tablas, StoredNames) {
  struct Case {
    const char* logical;
    const char* usuario;
    std::optional<std::string> stored;
  };
  const Case cases[] = {
      {"game.json", "invitado", "xlsm32v55.json"},
      {"amigostw.json", "invitado", "amigostwinvitado.json"},
      {"amigosfb.json", "Pepe77", "amigosfbPepe77.json"},
      {"zidevuda.json", "invitado", "zidevuda.json"},
      {"leaderboardinvitado.json", "x", "leaderboardinvitado.json"},
      {"amigostw.json", "../x", std::nullopt},
      {"amigosfb.json", "", std::nullopt},
      {"amigosfb.json", "jos\xC3\xA9", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(storedName(c.logical, c.usuario), c.stored) << c.logical << " " << c.usuario;
}

}  // namespace
