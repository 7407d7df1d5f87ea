#pragma once
// A drawing surface in design units (the size the game draws the image at) backed by
// float RGBA pixels at a chosen scale. Shapes are filled by sampling an inside test
// on a 4x4 grid per pixel, which gives smooth edges without a vector library.
#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <string>
#include <vector>

namespace tovik::genart {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
};
Color rgb(int r, int g, int b, float a = 1);
Color mezcla(Color a, Color b, float t);
Color aclara(Color c, float t);    // towards white
Color oscurece(Color c, float t);  // towards black

using Dentro = std::function<bool(double x, double y)>;
using Pintura = std::function<Color(double x, double y)>;

struct Caja {
  double x0, y0, x1, y1;
};

class Lienzo {
 public:
  Lienzo(double ancho, double alto, double escala);

  double ancho() const { return ancho_; }
  double alto() const { return alto_; }

  // Paints `pintura` over every point of `caja` where `dentro` holds.
  void rellena(const Caja& caja, const Dentro& dentro, const Pintura& pintura);
  // Lowers the alpha where `dentro` holds: holes in frames and masks.
  void perfora(const Caja& caja, const Dentro& dentro, float cuanto = 1);

  void fondo(const Pintura& pintura);
  void rect(double x, double y, double w, double h, double radio, const Pintura& p);
  void rect(double x, double y, double w, double h, double radio, Color c);
  void marcoRect(double x, double y, double w, double h, double radio, double grosor, Color c);
  void circulo(double cx, double cy, double r, const Pintura& p);
  void circulo(double cx, double cy, double r, Color c);
  void anillo(double cx, double cy, double r, double grosor, Color c);
  void elipse(double cx, double cy, double rx, double ry, Color c);
  void poligono(const std::vector<SDL_FPoint>& puntos, Color c);
  void linea(double x0, double y0, double x1, double y1, double grosor, Color c);
  void estrella(double cx, double cy, double rExt, double rInt, int puntas, Color c);

  // UTF-8 text centred on (cx, cy), `tam` design units high, with an optional outline.
  void texto(const std::string& s, double cx, double cy, double tam, Color c, Color contorno = {0, 0, 0, 0},
             double anchoMax = 0);

  // Lays `otro` over this canvas with its top-left corner at pixel (px, py): the frames
  // of a sprite sheet are painted one by one and placed side by side.
  void pega(const Lienzo& otro, int px, int py);

  // A new surface the caller frees; straight (not premultiplied) RGBA.
  SDL_Surface* superficie() const;

  static void fuente(std::string ruta) { rutaFuente_ = std::move(ruta); }

 private:
  void compone(int i, Color c, float cobertura);
  double ancho_, alto_, escala_;
  int pw_, ph_;
  std::vector<Color> px_;  // premultiplied
  static std::string rutaFuente_;
};

// Inside tests shared by the painters.
bool enRectRed(double x, double y, double rx, double ry, double w, double h, double radio);
Pintura vertical(Color arriba, Color abajo, double y0, double y1);
Pintura radial(Color centro, Color borde, double cx, double cy, double r);

}  // namespace tovik::genart
