#pragma once
// Amounts as every screen shows them: 1234567 -> "1,234,567", -1500 -> "-1,500".
#include <cstdint>
#include <string>
#include <string_view>

namespace tovik {

// Each pass puts a comma before the last three digits of the text's leading run of
// digits (after an optional minus sign), until a pass changes nothing; the rest of
// the text (decimals, words) is left as it is.
std::string formato(std::string_view texto);
std::string formato(std::int64_t valor);

}  // namespace tovik
