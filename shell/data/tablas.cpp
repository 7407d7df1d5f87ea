#include "shell/data/tablas.hpp"

namespace tovik::tablas {

// Small shifts keep the stored text printable-looking noise; the tail hides the length.
const Clave kClave{{3, 7, 1, 5}, 13};

namespace {

constexpr int kPrimero = 32;  // first printable code
constexpr int kRango = 95;    // codes 32..126

// Position i counts from 1; it uses key entry (i mod 4) + 1, i.e. index i % 4.
int desplazamientoEn(const Clave& clave, std::size_t posicion) {
  return clave.desplazamiento[posicion % 4];
}

bool imprimible(char c) {
  auto code = static_cast<unsigned char>(c);
  return code >= kPrimero && code < kPrimero + kRango;
}

char mover(char c, int s) {
  int code = static_cast<unsigned char>(c) - kPrimero + s;
  code %= kRango;
  if (code < 0) code += kRango;
  return static_cast<char>(code + kPrimero);
}

}  // namespace

std::string scramble(std::string_view jsonText, Random& rng, const Clave& clave) {
  std::string out;
  out.reserve(jsonText.size() + static_cast<std::size_t>(clave.cola));
  for (std::size_t i = 0; i < jsonText.size(); ++i) out.push_back(mover(jsonText[i], desplazamientoEn(clave, i + 1)));
  for (int k = 0; k < clave.cola; ++k) out.push_back(static_cast<char>(rng.range(kPrimero, kPrimero + kRango - 1)));
  return out;
}

std::optional<std::string> unscramble(std::string_view stored, const Clave& clave) {
  auto cola = static_cast<std::size_t>(clave.cola);
  if (stored.size() < cola) return std::nullopt;
  std::string_view cuerpo = stored.substr(0, stored.size() - cola);
  std::string out;
  out.reserve(cuerpo.size());
  for (std::size_t i = 0; i < cuerpo.size(); ++i) {
    if (!imprimible(cuerpo[i])) return std::nullopt;
    out.push_back(mover(cuerpo[i], -desplazamientoEn(clave, i + 1)));
  }
  return out;
}

bool usuarioValido(std::string_view usuario) {
  if (usuario.empty()) return false;
  for (char c : usuario) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!ok) return false;
  }
  return true;
}

std::optional<std::string> storedName(std::string_view logical, std::string_view usuario) {
  if (logical == "game.json") return std::string("xlsm32v55.json");
  if (logical == "amigosfb.json" || logical == "amigostw.json") {
    // The user name becomes part of a file name: only plain letters and digits.
    if (!usuarioValido(usuario)) return std::nullopt;
    std::string nombre(logical.substr(0, logical.size() - 5));
    nombre += usuario;
    nombre += ".json";
    return nombre;
  }
  return std::string(logical);
}

}  // namespace tovik::tablas
