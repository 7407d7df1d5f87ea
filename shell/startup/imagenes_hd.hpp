#pragma once
// The eleven HD images start-up keeps in the documents folder (each with the screen's
// prefix) and fetches from the game server's image folder when missing.
#include <array>
#include <string>
#include <string_view>

namespace tovik::shell {

inline constexpr std::array<std::string_view, 11> kImagenesHD{
    "Cover.png",   "Fondo 1.png", "Fondo 2.png",        "Fondo 3.png",        "Fondo 4.png",       "Fondo 5.png",
    "Fondo 6.png", "boveda.png",  "fondoarrestado.png", "cinaarrestado1.png", "cinaarrestado2.png"};

// The image's name on the server: blanks written as "%20".
inline std::string nombreRemoto(std::string_view stored) {
  std::string out;
  for (char c : stored) {
    if (c == ' ')
      out += "%20";
    else
      out.push_back(c);
  }
  return out;
}

}  // namespace tovik::shell
