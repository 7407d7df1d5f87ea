#pragma once
// JSON for the save files and every reply. The encoder writes printable ASCII only
// (codes 32..126): the scramble of the save files keeps just those codes intact, so
// everything else travels as \uXXXX escapes. Neither side ever throws at its caller.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace tovik::json {

using Value = nlohmann::json;

// Arrays and objects nest at most this deep (the outermost one is level 1).
constexpr int kMaxNesting = 256;

// Nothing when the value holds a non-finite number, a string that is not UTF-8,
// binary data, or nests deeper than kMaxNesting.
std::optional<std::string> encode(const Value& value);
// Nothing when the text is not one complete JSON value (bad syntax, bad UTF-8, trailing
// junk) or nests deeper than kMaxNesting.
std::optional<Value> decode(std::string_view text);

}  // namespace tovik::json
