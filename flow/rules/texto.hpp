#pragma once
// A text as the player sees it, in both languages; `idioma` 2 reads English, any other
// value Spanish (the record's default language).
#include <string_view>

namespace tovik::flow {

struct Par {
  std::string_view es;
  std::string_view en;
  constexpr std::string_view operator()(int idioma) const { return idioma == 2 ? en : es; }
};

}  // namespace tovik::flow
