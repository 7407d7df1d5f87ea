#pragma once
// The scrambled form of every table file the game keeps (the saved record, friend
// lists, caches) and of the server's level file: each character of the JSON text is
// shifted inside the printable codes 32..126 by one of four amounts chosen by its
// position, then a fixed number of random printable characters is appended.
#include <optional>
#include <string>
#include <string_view>

#include "engine/random.hpp"

namespace tovik::tablas {

// The five key numbers, chosen once for the client and the server alike:
// four shift amounts and the length of the random tail.
struct Clave {
  int desplazamiento[4];
  int cola;
};
extern const Clave kClave;

// JSON text (printable ASCII) -> stored text, tail drawn from `rng`.
// The key defaults to the game's own; tests may pass another.
std::string scramble(std::string_view jsonText, Random& rng, const Clave& clave = kClave);
// Stored text -> JSON text; nothing when the text is shorter than the tail
// or holds a character outside 32..126.
std::optional<std::string> unscramble(std::string_view stored, const Clave& clave = kClave);
// True for a user name that may become part of a file name: [A-Za-z0-9]+.
bool usuarioValido(std::string_view usuario);
// Logical name -> stored file name ("game.json" -> "xlsm32v55.json", the friend lists
// take the user name). Nothing for a friend list whose user name is not usuarioValido,
// so no outside name can reach a path.
std::optional<std::string> storedName(std::string_view logical, std::string_view usuario);

}  // namespace tovik::tablas
