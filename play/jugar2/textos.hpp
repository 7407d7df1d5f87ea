#pragma once
// The play scene's texts in both languages, read with `idioma` whenever a text is built.
#include <string>

namespace tovik::play {

struct ParTexto {
  const char* es;
  const char* en;
};

// Entry 1..47 of the scene's table; entries the scene never shows read as empty.
std::string textoJugar(int entrada, int idioma);

inline constexpr ParTexto kBarajar{"BARAJAR", "SHUFFLE"};
inline constexpr ParTexto kArrestado{"ARRESTADO!!!", "BUSTED!!!"};

inline std::string elige(const ParTexto& p, int idioma) { return idioma == 2 ? p.en : p.es; }

}  // namespace tovik::play
