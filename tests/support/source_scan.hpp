#pragma once
// Reading the game's own sources the way the asset checks need: every string literal of
// a file, adjacent literals joined and escapes decoded (so accents and decomposed letters
// keep their bytes), with what stood between it and the literal before it.
#include <filesystem>
#include <string>
#include <vector>

namespace tovik::testing {

struct Literal {
  std::string text;
  std::string before;  // the code between the previous literal and this one
};

std::vector<Literal> stringLiterals(const std::string& code);

// The .cpp and .hpp files of the game's areas (not tests, tools or the server).
std::vector<std::filesystem::path> gameSources(const std::filesystem::path& sourceDir);

std::string readFile(const std::filesystem::path& file);

}  // namespace tovik::testing
