#pragma once
// Reusable pieces the catalogue composes: coins, buttons, boxes, scenes and the small
// symbols that tell the special coins apart. Each fills the whole canvas it is given
// unless it takes a position.
#include <string>

#include "tools/genart/lienzo.hpp"

namespace tovik::genart {

// The game's warm palette.
namespace paleta {
inline const Color kOro = rgb(240, 190, 60), kOroOscuro = rgb(150, 100, 20), kCrema = rgb(252, 244, 222),
                   kMarron = rgb(110, 70, 40), kTinta = rgb(50, 36, 28), kBlanco = rgb(255, 255, 255),
                   kAzulPolicia = rgb(40, 90, 200), kVerde = rgb(70, 170, 80), kRojo = rgb(210, 60, 50);
}

// A round coin with a rim and a soft highlight, filling the canvas.
void moneda(Lienzo& l, Color cara, Color canto);
// A pill or rounded button with a bevel and a centred label; `margenAlto` leaves a
// see-through strip above and below (pictures laid out closer than their height);
// `brillo` is the gloss over its upper part (less where white labels sit high on it).
void boton(Lienzo& l, Color cara, const std::string& etiqueta, double radio = -1, double margenAlto = 0,
           float brillo = 0.3f);
// A dialog box: cream body, dark outline, a header band `cabecera` high when non-zero,
// starting at `inicioCabecera` from the top; `margenLado` leaves see-through sides.
void cuadro(Lienzo& l, Color cuerpo, Color borde, double cabecera = 0, Color colorCabecera = {}, double margenLado = 0,
            double inicioCabecera = 0);
// A simple illustrated placeholder: sky, ground, a few shapes and a title.
void escena(Lienzo& l, Color cielo, Color suelo, const std::string& titulo, unsigned semilla);
// A round icon: a disc with a symbol on it.
void icono(Lienzo& l, Color disco, const std::string& simbolo);

// Symbols centred on (cx, cy) of radius r.
void bomba(Lienzo& l, double cx, double cy, double r);
void cohete(Lienzo& l, double cx, double cy, double r);
void reloj(Lienzo& l, double cx, double cy, double r);
void binoculares(Lienzo& l, double cx, double cy, double r);
void pistola(Lienzo& l, double cx, double cy, double r);
void rodillo(Lienzo& l, double cx, double cy, double r);
void raton(Lienzo& l, double cx, double cy, double r, bool taladro);
void placa(Lienzo& l, double cx, double cy, double r);
void lata(Lienzo& l, double cx, double cy, double w, double h, Color color);
void pata(Lienzo& l, double cx, double cy, double r, double giro);
void candado(Lienzo& l, double cx, double cy, double r);
void bolsa(Lienzo& l, double cx, double cy, double r, Color color);

}  // namespace tovik::genart
