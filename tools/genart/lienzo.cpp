/*
 * Rasterises shapes into a float pixel buffer. Each shape method reduces its geometry to a
 * bounding box and an inside test, which rellena turns into a coverage per pixel for compone to
 * blend; texto takes its coverage from glyphs rendered by SDL_ttf and ends in the same compone.
 * The buffer holds premultiplied colour, while Color arguments and the exported surface are
 * straight. Before texto is used, SDL_ttf must be initialised and the font path set.
 */
#include "tools/genart/lienzo.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tovik::genart {

// One path shared by all canvases; a change affects later texto calls everywhere.
std::string Lienzo::rutaFuente_;

// Colour channels run from 0 to 255, but alpha from 0 to 1.
Color rgb(int r, int g, int b, float a) { return {r / 255.f, g / 255.f, b / 255.f, a}; }
// t is not clamped, so values outside 0 to 1 extrapolate beyond a or b. Alpha is blended as well.
Color mezcla(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// The target carries c's own alpha, so lightening or darkening leaves opacity unchanged.
Color aclara(Color c, float t) { return mezcla(c, {1, 1, 1, c.a}, t); }
Color oscurece(Color c, float t) { return mezcla(c, {0, 0, 0, c.a}, t); }

// Clamps the point to the rectangle shrunk by radio and measures the distance to that core. In a
// 10 x 10 box with radius 2, (1, 1) is at squared distance 2 and inside, while (0, 0) is at 8,
// over 4, and outside. The first test also rejects negative sizes, for which std::clamp would get
// its limits reversed.
bool enRectRed(double x, double y, double rx, double ry, double w, double h, double radio) {
  if (x < rx || y < ry || x > rx + w || y > ry + h) return false;
  radio = std::min({radio, w / 2, h / 2});
  const double cx = std::clamp(x, rx + radio, rx + w - radio), cy = std::clamp(y, ry + radio, ry + h - radio);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radio * radio;
}

// y0 and y1 must differ, as their difference is a divisor. Beyond them the end colours continue.
// The values are captured by copy, so the Pintura can outlive this call.
Pintura vertical(Color arriba, Color abajo, double y0, double y1) {
  return [=](double, double y) { return mezcla(arriba, abajo, float(std::clamp((y - y0) / (y1 - y0), 0.0, 1.0))); };
}

Pintura radial(Color centro, Color borde, double cx, double cy, double r) {
  return [=](double x, double y) {
    return mezcla(centro, borde, float(std::clamp(std::hypot(x - cx, y - cy) / r, 0.0, 1.0)));
  };
}

// A canvas has at least one pixel per side, and starts fully transparent. px_ is sized from pw_
// and ph_, so it must stay declared after them.
Lienzo::Lienzo(double ancho, double alto, double escala)
    : ancho_(ancho),
      alto_(alto),
      escala_(escala),
      pw_(std::max(1, int(std::lround(ancho * escala)))),
      ph_(std::max(1, int(std::lround(alto * escala)))),
      px_(std::size_t(pw_) * std::size_t(ph_), Color{0, 0, 0, 0}) {}

// Blends a straight colour over a premultiplied pixel: white at alpha 0.5 over opaque black gives
// 0.5 in each channel and alpha 1. The index is not checked; callers clip first.
void Lienzo::compone(int i, Color c, float cobertura) {
  const float a = c.a * cobertura;
  Color& d = px_[std::size_t(i)];
  d.r = c.r * a + d.r * (1 - a);
  d.g = c.g * a + d.g * (1 - a);
  d.b = c.b * a + d.b * (1 - a);
  d.a = a + d.a * (1 - a);
}

// The box is clipped to the canvas, so shapes may hang over its edges. It must enclose the whole
// shape, since dentro is not asked about pixels outside it.
void Lienzo::rellena(const Caja& caja, const Dentro& dentro, const Pintura& pintura) {
  constexpr int kMuestras = 4;
  const int x0 = std::max(0, int(std::floor(caja.x0 * escala_))), x1 = std::min(pw_, int(std::ceil(caja.x1 * escala_)));
  const int y0 = std::max(0, int(std::floor(caja.y0 * escala_))), y1 = std::min(ph_, int(std::ceil(caja.y1 * escala_)));
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px) {
      int n = 0;
      for (int sy = 0; sy < kMuestras; ++sy)
        for (int sx = 0; sx < kMuestras; ++sx)
          n += dentro((px + (sx + 0.5) / kMuestras) / escala_, (py + (sy + 0.5) / kMuestras) / escala_);
      if (n == 0) continue;
      // Colour is evaluated once, at the pixel's centre, and weighted by the share of the 16
      // samples that hit: 8 hits halve the alpha.
      compone(py * pw_ + px, pintura((px + 0.5) / escala_, (py + 0.5) / escala_), float(n) / (kMuestras * kMuestras));
    }
}

void Lienzo::perfora(const Caja& caja, const Dentro& dentro, float cuanto) {
  const int x0 = std::max(0, int(std::floor(caja.x0 * escala_))), x1 = std::min(pw_, int(std::ceil(caja.x1 * escala_)));
  const int y0 = std::max(0, int(std::floor(caja.y0 * escala_))), y1 = std::min(ph_, int(std::ceil(caja.y1 * escala_)));
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px) {
      int n = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) n += dentro((px + (sx + 0.5) / 4) / escala_, (py + (sy + 0.5) / 4) / escala_);
      // Colour and alpha shrink by the same factor, as premultiplied pixels require; lowering
      // alpha alone would brighten the rest. With cuanto 0.5 and 8 hits, k is 0.75.
      const float k = 1 - cuanto * float(n) / 16;
      Color& d = px_[std::size_t(py * pw_ + px)];
      d = {d.r * k, d.g * k, d.b * k, d.a * k};
    }
}

// Blends over what is already there, so a translucent paint does not erase earlier drawing.
void Lienzo::fondo(const Pintura& p) {
  rellena({0, 0, ancho_, alto_}, [](double, double) { return true; }, p);
}

void Lienzo::rect(double x, double y, double w, double h, double radio, const Pintura& p) {
  rellena({x, y, x + w, y + h}, [=](double px, double py) { return enRectRed(px, py, x, y, w, h, radio); }, p);
}
void Lienzo::rect(double x, double y, double w, double h, double radio, Color c) {
  rect(x, y, w, h, radio, [c](double, double) { return c; });
}

void Lienzo::marcoRect(double x, double y, double w, double h, double radio, double grosor, Color c) {
  // The frame grows inwards. Reducing the inner radius by the thickness keeps the corners even:
  // radius 10 and thickness 3 give 7. If the thickness uses up the interior, the inner test fails
  // everywhere and the shape is solid.
  const double g = grosor, ri = std::max(0.0, radio - g);
  rellena(
      {x, y, x + w, y + h},
      [=](double px, double py) {
        return enRectRed(px, py, x, y, w, h, radio) && !enRectRed(px, py, x + g, y + g, w - 2 * g, h - 2 * g, ri);
      },
      [c](double, double) { return c; });
}

void Lienzo::circulo(double cx, double cy, double r, const Pintura& p) {
  rellena({cx - r, cy - r, cx + r, cy + r}, [=](double x, double y) { return std::hypot(x - cx, y - cy) <= r; }, p);
}
void Lienzo::circulo(double cx, double cy, double r, Color c) {
  circulo(cx, cy, r, [c](double, double) { return c; });
}

// r is the outer radius; a grosor of r or more gives a full disc.
void Lienzo::anillo(double cx, double cy, double r, double grosor, Color c) {
  rellena(
      {cx - r, cy - r, cx + r, cy + r},
      [=](double x, double y) {
        const double d = std::hypot(x - cx, y - cy);
        return d <= r && d >= r - grosor;
      },
      [c](double, double) { return c; });
}

void Lienzo::elipse(double cx, double cy, double rx, double ry, Color c) {
  rellena(
      {cx - rx, cy - ry, cx + rx, cy + ry},
      [=](double x, double y) { return (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry) <= 1; },
      [c](double, double) { return c; });
}

void Lienzo::poligono(const std::vector<SDL_FPoint>& pts, Color c) {
  if (pts.size() < 3) return;
  Caja caja{1e9, 1e9, -1e9, -1e9};
  for (auto p : pts) caja = {std::min(caja.x0, double(p.x)), std::min(caja.y0, double(p.y)),
                             std::max(caja.x1, double(p.x)), std::max(caja.y1, double(p.y))};
  // pts can be captured by reference because rellena finishes before this method returns.
  rellena(
      caja,
      [&pts](double x, double y) {  // even-odd rule
        bool dentro = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
          const double xi = pts[i].x, yi = pts[i].y, xj = pts[j].x, yj = pts[j].y;
          // The first condition also rules out horizontal edges, so yj - yi is never zero in the
          // division.
          if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) dentro = !dentro;
        }
        return dentro;
      },
      [c](double, double) { return c; });
}

// Measures the distance to the nearest point of the segment. Clamping t gives round ends that
// extend half the thickness past both points, and the floor on largo2 lets a zero-length line come
// out as a dot.
void Lienzo::linea(double x0, double y0, double x1, double y1, double grosor, Color c) {
  const double dx = x1 - x0, dy = y1 - y0, largo2 = std::max(1e-9, dx * dx + dy * dy), r = grosor / 2;
  rellena(
      {std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r},
      [=](double x, double y) {
        const double t = std::clamp(((x - x0) * dx + (y - y0) * dy) / largo2, 0.0, 1.0);
        return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= r;
      },
      [c](double, double) { return c; });
}

// Alternates outer and inner corners, starting straight up. Six points make 12 corners, 30 degrees
// apart. Below two points there are too few corners and poligono draws nothing.
void Lienzo::estrella(double cx, double cy, double rExt, double rInt, int puntas, Color c) {
  std::vector<SDL_FPoint> pts;
  for (int i = 0; i < puntas * 2; ++i) {
    const double a = -M_PI / 2 + i * M_PI / puntas, r = i % 2 ? rInt : rExt;
    pts.push_back({float(cx + r * std::cos(a)), float(cy + r * std::sin(a))});
  }
  poligono(pts, c);
}

void Lienzo::texto(const std::string& s, double cx, double cy, double tam, Color c, Color contorno, double anchoMax) {
  if (s.empty()) return;
  int puntos = std::max(4, int(std::lround(tam * escala_)));
  TTF_Font* f = TTF_OpenFont(rutaFuente_.c_str(), puntos);
  if (!f) throw std::runtime_error("font " + rutaFuente_ + ": " + TTF_GetError());
  int w = 0, h = 0;
  TTF_SizeUTF8(f, s.c_str(), &w, &h);
  if (anchoMax > 0 && w > anchoMax * escala_) {  // shrink long captions to fit their box
    TTF_CloseFont(f);
    // Text width grows roughly with font size: at 40 points, 300 pixels wide with 200 allowed, the
    // font reopens at 26. The minimum of 4 may still exceed the limit, and the outline is not
    // counted in the measured width.
    puntos = std::max(4, int(puntos * anchoMax * escala_ / w));
    f = TTF_OpenFont(rutaFuente_.c_str(), puntos);
    if (!f) throw std::runtime_error("font " + rutaFuente_ + ": " + TTF_GetError());
  }
  // Glyphs are rendered white and their alpha alone is used, as coverage for col. Both passes
  // centre their own surface, so the larger outlined one stays aligned with the fill.
  auto pinta = [&](int borde, Color col) {
    TTF_SetFontOutline(f, borde);
    SDL_Surface* t = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
    if (!t) return;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(t, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(t);
    const int ox = int(std::lround(cx * escala_ - rgba->w / 2.0)), oy = int(std::lround(cy * escala_ - rgba->h / 2.0));
    const auto* p = static_cast<const Uint8*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
      for (int x = 0; x < rgba->w; ++x) {
        const int X = ox + x, Y = oy + y;
        if (X < 0 || Y < 0 || X >= pw_ || Y >= ph_) continue;
        const Uint8 a = p[y * rgba->pitch + x * 4 + 3];
        if (a) compone(Y * pw_ + X, col, a / 255.f);
      }
    SDL_FreeSurface(rgba);
  };
  // The outline goes first and the fill covers its middle.
  if (contorno.a > 0) pinta(std::max(1, puntos / 10), contorno);
  pinta(0, c);
  TTF_CloseFont(f);
}

// Copies pixel for pixel, so canvases of different scales are not matched to each other.
void Lienzo::pega(const Lienzo& otro, int px, int py) {
  for (int y = 0; y < otro.ph_; ++y)
    for (int x = 0; x < otro.pw_; ++x) {
      const int X = px + x, Y = py + y;
      if (X < 0 || Y < 0 || X >= pw_ || Y >= ph_) continue;
      const Color& c = otro.px_[std::size_t(y * otro.pw_ + x)];
      if (c.a <= 0) continue;
      Color& d = px_[std::size_t(Y * pw_ + X)];
      // The source is already premultiplied, so it is added without multiplying by its alpha
      // again.
      d = {c.r + d.r * (1 - c.a), c.g + d.g * (1 - c.a), c.b + d.b * (1 - c.a), c.a + d.a * (1 - c.a)};
    }
}

SDL_Surface* Lienzo::superficie() const {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, pw_, ph_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) throw std::runtime_error(SDL_GetError());
  auto* p = static_cast<Uint8*>(s->pixels);
  auto byte = [](float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  for (int y = 0; y < ph_; ++y)
    for (int x = 0; x < pw_; ++x) {
      const Color& c = px_[std::size_t(y * pw_ + x)];
      Uint8* d = p + y * s->pitch + x * 4;
      // Dividing by alpha restores straight colour: 0.25 stored at alpha 0.5 becomes 0.5, written
      // as 128. Nearly transparent pixels divide by 1 to avoid a division by zero.
      const float a = c.a > 1e-6f ? c.a : 1;
      d[0] = byte(c.r / a);
      d[1] = byte(c.g / a);
      d[2] = byte(c.b / a);
      d[3] = byte(c.a);
    }
  return s;
}

}  // namespace tovik::genart
