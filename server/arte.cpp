/*
 * Paints a fixed set of pictures, and portraits, on SDL surfaces in memory and saves them as PNG
 * files. A requested file name is split into a scale prefix and a known name; the name picks a
 * scene routine, which paints back to front on a canvas that turns design units into pixels. Both
 * public drawing calls hold one process-wide lock from the SDL_ttf start to the saved file. Random
 * details are seeded from constants, the picture number or the id, not from the clock.
 */
#include "server/arte.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cmath>
#include <mutex>

#include "engine/random.hpp"
#include "server/consola.hpp"
#include "tools/png/png_file.hpp"

namespace tovik::servidor::arte {
namespace {

// The names pedidoDe accepts. One added here also needs a branch in dibujar, whose final else
// paints the cell scene for whatever is left.
constexpr std::array<std::string_view, 11> kNombres = {
    "Cover.png",   "Fondo 1.png", "Fondo 2.png",        "Fondo 3.png",        "Fondo 4.png",       "Fondo 5.png",
    "Fondo 6.png", "boveda.png",  "fondoarrestado.png", "cinaarrestado1.png", "cinaarrestado2.png"};

struct Prefijo {
  std::string_view texto;
  double escala;
};
// Longest first, so "@2.5x" is not read as "@2" plus a name.
constexpr Prefijo kPrefijos[] = {{"@2.5x", 2.5}, {"@2x", 2}, {"@3x", 3}, {"", 1}};

// Three values make an opaque colour, as alpha defaults to 255.
struct Color {
  Uint8 r, g, b, a = 255;
};

// SDL_ttf keeps global state; drawing happens one image at a time.
std::mutex& cerrojo() {
  static std::mutex m;
  return m;
}

// A canvas in the 320 by 480 design units, scaled to the pixels of one prefix.
class Lienzo {
 public:
  // Pixel size is the design size times the scale, rounded: 320 by 480 at 2.5 gives 800 by 1200.
  Lienzo(int ancho, int alto, double escala, const std::string& fuente) : escala_(escala), fuente_(fuente) {
    sup_ = SDL_CreateRGBSurfaceWithFormat(0, int(std::lround(ancho * escala)), int(std::lround(alto * escala)), 32,
                                          SDL_PIXELFORMAT_RGBA32);
  }
  ~Lienzo() {
    if (sup_) SDL_FreeSurface(sup_);
  }
  // A copy would free the same surface twice.
  Lienzo(const Lienzo&) = delete;
  Lienzo& operator=(const Lienzo&) = delete;

  // Must be checked before any drawing call, since those use the surface without testing it.
  bool valido() const { return sup_ != nullptr; }
  SDL_Surface* superficie() { return sup_; }

  void gradiente(Color arriba, Color abajo) {
    for (int y = 0; y < sup_->h; ++y) {
      // Runs from 0 on the top row to 1 on the bottom one; a single-row canvas would otherwise
      // divide by zero.
      double t = sup_->h > 1 ? double(y) / (sup_->h - 1) : 0;
      SDL_Rect fila{0, y, sup_->w, 1};
      SDL_FillRect(sup_, &fila, mapa(mezcla(arriba, abajo, t)));
    }
  }
  void rect(double x, double y, double w, double h, Color c) {
    // At least one pixel each way, so thin shapes do not vanish at small scales. SDL clips
    // whatever falls outside the surface, which scenes rely on when they draw past the edges.
    SDL_Rect r{px(x), px(y), std::max(1, px(w)), std::max(1, px(h))};
    SDL_FillRect(sup_, &r, mapa(c));
  }
  // Filled one pixel row at a time, the half-width coming from Pythagoras at the row's centre:
  // with radius 5, a row 3 away from the middle has half-width 4 and spans 8 pixels. Rows beyond
  // the radius are skipped, as their square root would be of a negative number.
  void circulo(double cx, double cy, double radio, Color c) {
    double r = radio * escala_;
    double x0 = cx * escala_, y0 = cy * escala_;
    for (int y = int(std::floor(y0 - r)); y <= int(std::ceil(y0 + r)); ++y) {
      double dy = y + 0.5 - y0;
      if (dy * dy > r * r) continue;
      double dx = std::sqrt(r * r - dy * dy);
      SDL_Rect fila{int(std::lround(x0 - dx)), y, int(std::lround(2 * dx)), 1};
      SDL_FillRect(sup_, &fila, mapa(c));
    }
  }
  // Two full discs, the smaller over the larger, so `dentro` hides whatever was painted there
  // before. Details inside the ring must be drawn afterwards.
  void anillo(double cx, double cy, double radio, double grosor, Color c, Color dentro) {
    circulo(cx, cy, radio, c);
    circulo(cx, cy, radio - grosor, dentro);
  }
  // A title centred at (cx, cy) with a dark shadow; skipped without a font.
  void texto(std::string_view letras, int puntos, double cx, double cy, Color c) {
    TTF_Font* f = TTF_OpenFont(fuente_.c_str(), std::max(6, px(puntos)));
    if (!f) {
      aviso("art font not loaded (" + fuente_ + "): titles left out");
      return;
    }
    std::string s(letras);
    // The shadow goes first, two units right and down, so the letters cover it.
    dibujarTexto(f, s, cx + 2, cy + 2, {0, 0, 0, 160});
    dibujarTexto(f, s, cx, cy, c);
    TTF_CloseFont(f);
  }

 private:
  void dibujarTexto(TTF_Font* f, const std::string& s, double cx, double cy, Color c) {
    SDL_Surface* t = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{c.r, c.g, c.b, c.a});
    if (!t) return;
    // The blit places a top-left corner, so half the rendered size is taken off the centre.
    SDL_Rect destino{px(cx) - t->w / 2, px(cy) - t->h / 2, t->w, t->h};
    SDL_BlitSurface(t, nullptr, sup_, &destino);
    SDL_FreeSurface(t);
  }
  int px(double v) const { return int(std::lround(v * escala_)); }
  Uint32 mapa(Color c) const { return SDL_MapRGBA(sup_->format, c.r, c.g, c.b, c.a); }
  static Color mezcla(Color a, Color b, double t) {
    // The difference is computed as int, so falling channels work too: 200 to 100 at 0.25 gives
    // 175.
    auto m = [t](Uint8 x, Uint8 y) { return Uint8(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
  }

  SDL_Surface* sup_ = nullptr;
  double escala_;
  std::string fuente_;
};

constexpr Color kOro{240, 196, 40};
constexpr Color kOroOscuro{170, 120, 20};
constexpr Color kVerdeBillete{60, 150, 70};
constexpr Color kBlanco{250, 250, 250};

void moneda(Lienzo& l, double x, double y, double r) {
  l.anillo(x, y, r, r * 0.18, kOroOscuro, kOro);
  l.circulo(x - r * 0.25, y - r * 0.25, r * 0.2, {255, 236, 150});
}

// The pile grows upwards from `y` in steps of 7 with notes 6 high, leaving a one-unit gap. Nine
// notes from 460 put the top one at 404.
void billetes(Lienzo& l, double x, double y, int pila) {
  for (int i = 0; i < pila; ++i) {
    l.rect(x, y - i * 7, 70, 6, i % 2 ? Color{40, 120, 55} : kVerdeBillete);
    l.rect(x + 30, y - i * 7 + 1, 10, 4, {200, 230, 190});
  }
}

void barrotes(Lienzo& l, Color c) {
  for (int i = 0; i < 8; ++i) l.rect(14 + i * 42, 0, 10, 480, c);
  l.rect(0, 60, 320, 10, c);
  l.rect(0, 400, 320, 10, c);
}

void portada(Lienzo& l) {
  l.gradiente({60, 20, 90}, {230, 170, 40});
  Random rng(7);
  // Only the backdrop: the menu draws its own logo and hero over it.
  for (int i = 0; i < 14; ++i) moneda(l, rng.range(10, 310), rng.range(220, 470), rng.range(10, 26));
}

// `numero` counts from 1; it picks the sky, seeds the details and sets building height and colour.
void fondo(Lienzo& l, int numero) {
  static constexpr Color kCielos[6][2] = {{{120, 190, 240}, {250, 230, 200}}, {{250, 140, 80}, {120, 40, 90}},
                                          {{20, 30, 80}, {90, 60, 140}},      {{90, 200, 160}, {30, 90, 80}},
                                          {{240, 220, 120}, {200, 90, 40}},   {{40, 40, 50}, {150, 60, 60}}};
  const auto& cielo = kCielos[(numero - 1) % 6];
  l.gradiente(cielo[0], cielo[1]);
  Random rng(uint64_t(numero) * 977);
  l.circulo(rng.range(40, 280), rng.range(40, 120), 28, {255, 245, 210});
  // A skyline of buildings with lit windows; taller cities for the later stages.
  double x = -10;
  // Starts left of the canvas and runs past its right side, so buildings reach both edges.
  while (x < 330) {
    double ancho = rng.range(30, 60);
    // The upper bound grows with the number, from 165 for 1 to 290 for 6.
    double alto = rng.range(80, 140 + numero * 25);
    Color edificio{Uint8(30 + numero * 8), Uint8(30 + numero * 5), Uint8(50 + numero * 6)};
    l.rect(x, 480 - alto, ancho, alto, edificio);
    for (double wy = 480 - alto + 8; wy < 470; wy += 14) {
      for (double wx = x + 5; wx < x + ancho - 8; wx += 11) {
        // A window that draws zero is left unpainted and looks dark.
        if (rng.below(3) != 0) l.rect(wx, wy, 6, 7, {250, 230, 120});
      }
    }
    x += ancho + rng.range(0, 8);
  }
  // Painted last, to cover the feet of the buildings and the lowest windows.
  l.rect(0, 466, 320, 14, {40, 40, 40});
}

void boveda(Lienzo& l) {
  l.gradiente({90, 95, 105}, {40, 42, 50});
  // The round vault door with its bolts, the wheel and its spokes.
  l.anillo(160, 210, 130, 18, {60, 62, 70}, {150, 155, 165});
  // Twelve bolts 30 degrees apart. Radius 121 is the middle of the rim, which spans 112 to 130.
  for (int i = 0; i < 12; ++i) {
    double a = i * M_PI / 6;
    l.circulo(160 + 121 * std::cos(a), 210 + 121 * std::sin(a), 6, {200, 200, 210});
  }
  l.anillo(160, 210, 60, 10, {90, 90, 100}, {120, 125, 135});
  for (int i = 0; i < 6; ++i) {
    double a = i * M_PI / 3;
    // Discs of radius 5 every 9 units overlap into a solid spoke, reaching past the wheel's rim at
    // 60.
    for (int k = 0; k < 9; ++k) l.circulo(160 + k * 9 * std::cos(a), 210 + k * 9 * std::sin(a), 5, {70, 70, 80});
  }
  l.circulo(160, 210, 14, kOro);
  billetes(l, 20, 460, 9);
  billetes(l, 120, 460, 12);
  billetes(l, 225, 460, 8);
  moneda(l, 100, 380, 14);
  moneda(l, 220, 385, 12);
  l.texto("BÓVEDA", 40, 160, 40, kOro);
}

void arrestado(Lienzo& l) {
  l.gradiente({120, 60, 50}, {60, 30, 30});
  for (int fila = 0; fila < 24; ++fila) {
    double desplaza = fila % 2 ? 20 : 0;
    // Odd rows shift by half a brick; starting at column -1 fills the gap this leaves on the left.
    for (int col = -1; col < 9; ++col) l.rect(col * 40 + desplaza + 2, fila * 20 + 2, 36, 16, {150, 75, 60});
  }
  barrotes(l, {25, 25, 30});
  l.texto("ARRESTADO", 40, 160, 240, {255, 220, 60});
}

void patrulla(Lienzo& l) {
  l.gradiente({10, 15, 45}, {40, 50, 90});
  l.circulo(90, 110, 60, {200, 40, 50});
  l.circulo(230, 110, 60, {40, 70, 200});
  // The patrol car: body, cabin, wheels and the light bar.
  l.rect(40, 300, 240, 70, {235, 235, 240});
  l.rect(90, 255, 140, 50, {30, 30, 40});
  l.rect(40, 330, 240, 14, {20, 30, 120});
  l.rect(135, 240, 25, 15, {230, 30, 30});
  l.rect(160, 240, 25, 15, {30, 80, 240});
  l.circulo(95, 375, 24, {20, 20, 20});
  l.circulo(225, 375, 24, {20, 20, 20});
  l.texto("¡POLICÍA!", 40, 160, 430, kBlanco);
}

void celda(Lienzo& l) {
  l.gradiente({70, 70, 80}, {30, 30, 35});
  // The hero behind bars: a grey rat with round ears.
  l.circulo(160, 240, 70, {120, 120, 130});
  l.circulo(160, 150, 45, {140, 140, 150});
  l.circulo(122, 112, 20, {140, 140, 150});
  l.circulo(198, 112, 20, {140, 140, 150});
  l.circulo(145, 145, 6, {20, 20, 20});
  l.circulo(175, 145, 6, {20, 20, 20});
  l.circulo(160, 165, 7, {230, 120, 140});
  // After the figure, or the rat would stand in front of the bars.
  barrotes(l, {15, 15, 20});
  l.texto("¡ARRESTADO!", 36, 160, 440, {255, 220, 60});
}

// Writes beside the target and renames, so `destino` never shows a half-written image to a reader
// that only checks that it exists. A folder that cannot be created throws; a failed write or
// rename returns false.
bool guardar(SDL_Surface* sup, const std::filesystem::path& destino) {
  std::filesystem::create_directories(destino.parent_path());
  auto temporal = destino;
  temporal += ".tmp";
  std::string fallo;
  if (!tools::writePng(sup, temporal.string(), &fallo)) {
    aviso("art not saved: " + fallo);
    return false;
  }
  std::error_code error;
  std::filesystem::rename(temporal, destino, error);
  return !error;
}

void asegurarTtf() {
  // Started once, on the first call, and the result is kept: a failed start is not retried, but
  // each later drawing warns again.
  static const bool listo = TTF_Init() == 0;
  if (!listo) aviso("SDL_ttf did not start: titles left out");
}

}  // namespace

std::span<const std::string_view> nombres() { return kNombres; }

std::optional<double> escalaDe(std::string_view prefijo) {
  for (const Prefijo& p : kPrefijos) {
    if (p.texto == prefijo) return p.escala;
  }
  return std::nullopt;
}

// Only an exact prefix plus an exact known name passes. "@2xboveda.png" fails "@2.5x", matches
// "@2x" and leaves "boveda.png", giving scale 2. The empty prefix comes last and takes plain names
// at scale 1.
std::optional<Pedido> pedidoDe(std::string_view archivo) {
  for (const Prefijo& p : kPrefijos) {
    if (archivo.substr(0, p.texto.size()) != p.texto) continue;
    std::string_view nombre = archivo.substr(p.texto.size());
    for (std::string_view conocido : kNombres) {
      if (nombre == conocido) return Pedido{std::string(p.texto), std::string(nombre), p.escala};
    }
  }
  return std::nullopt;
}

bool dibujar(const Pedido& pedido, const std::filesystem::path& destino, const std::string& fuente) {
  std::lock_guard lock(cerrojo());
  asegurarTtf();
  Lienzo l(320, 480, pedido.escala, fuente);
  if (!l.valido()) return false;
  const std::string& n = pedido.nombre;
  if (n == "Cover.png") {
    portada(l);
  } else if (n.rfind("Fondo ", 0) == 0) {
    // Index 6 is the digit after "Fondo ", so "Fondo 3.png" gives 3.
    fondo(l, n[6] - '0');
  } else if (n == "boveda.png") {
    boveda(l);
  } else if (n == "fondoarrestado.png") {
    arrestado(l);
  } else if (n == "cinaarrestado1.png") {
    patrulla(l);
  } else {
    celda(l);
  }
  return guardar(l.superficie(), destino);
}

// A square portrait of `lado` pixels; at scale 1 design units and pixels are the same.
bool dibujarRetrato(std::string_view id, std::string_view inicial, int lado, const std::filesystem::path& destino,
                    const std::string& fuente) {
  std::lock_guard lock(cerrojo());
  asegurarTtf();
  Lienzo l(lado, lado, 1, fuente);
  if (!l.valido()) return false;
  std::uint64_t semilla = 0;
  // A base-131 hash of the id, so one id keeps its colour: "ab" gives 97 * 131 + 98 = 12805. Long
  // ids wrap, which is defined for unsigned values, and the cast gives bytes above 127 the same
  // value whether or not char is signed.
  for (char c : id) semilla = semilla * 131 + static_cast<unsigned char>(c);
  Random rng(semilla);
  Color fondo{Uint8(rng.range(60, 200)), Uint8(rng.range(60, 200)), Uint8(rng.range(60, 200))};
  l.gradiente(fondo, {30, 30, 40});
  l.circulo(lado / 2.0, lado / 2.0, lado * 0.4, {240, 240, 240});
  l.texto(inicial, lado / 2, lado / 2.0, lado / 2.0, {40, 40, 60});
  return guardar(l.superficie(), destino);
}

}  // namespace tovik::servidor::arte
