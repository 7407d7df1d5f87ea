#pragma once
// Every sound the game plays, by its file name under assets/ (kept byte for byte:
// spaces, accents, and the decomposed "o" + U+0301 of three names), and how it is made.
#include <functional>
#include <string>
#include <vector>

#include "tools/gensound/musica.hpp"

namespace tovik::gensound {

enum class Clase { Efecto, Musica };

struct Sonido {
  std::string nombre;
  Clase clase;
  // Mono effects leave `derecha` empty.
  std::function<Estereo(const std::string& soundfont)> hace;
};

const std::vector<Sonido>& catalogo();

}  // namespace tovik::gensound
