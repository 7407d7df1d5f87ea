// The board's coins and the money pictures. The board tints its coin pictures by the
// coin's colour, so those are drawn in light greys and the tint gives the hue; the
// police coin and the block are drawn in their own colours (the board leaves them untinted).
#include <cmath>

#include "tools/genart/catalogo.hpp"
#include "tools/genart/dibujos.hpp"

namespace tovik::genart {

using namespace paleta;

namespace {

constexpr double kCelda = 42;  // the board draws a coin 42 units wide
constexpr double kHd = 2;

const Color kGrisClaro = rgb(250, 250, 250), kGrisCanto = rgb(200, 200, 205);

// A coin to be tinted, with a special's symbol on its face.
Pieza especial(std::string nombre, void (*simbolo)(Lienzo&, double, double, double)) {
  return {std::move(nombre), kCelda, kCelda, kHd, [simbolo](Lienzo& l) {
            moneda(l, kGrisClaro, kGrisCanto);
            simbolo(l, kCelda / 2, kCelda / 2, kCelda * 0.33);
          }};
}

void ratonSimple(Lienzo& l, double cx, double cy, double r) { raton(l, cx, cy, r, false); }
void ratonTaladro(Lienzo& l, double cx, double cy, double r) { raton(l, cx, cy, r, true); }

// One picture per colour, each with its own hue and its own mark, so the colours tell
// apart without relying on hue alone.
struct ColorMoneda {
  Color cara;
  const char* marca;
};
const ColorMoneda kColores[7] = {{rgb(235, 235, 240), "●"}, {rgb(255, 140, 20), "▲"}, {rgb(250, 220, 30), "★"},
                                 {rgb(220, 40, 40), "♥"},   {rgb(120, 50, 190), "♦"}, {rgb(30, 130, 240), "■"},
                                 {rgb(40, 200, 60), "♣"}};

void arcoiris(Lienzo& l) {
  const double cx = l.ancho() / 2, cy = l.alto() / 2, r = std::min(cx, cy) * 0.96;
  l.circulo(cx, cy, r, [=](double x, double y) {
    const double a = (std::atan2(y - cy, x - cx) + M_PI) / (2 * M_PI) * 6;
    const int i = int(a) % 6;
    static const Color bandas[6] = {rgb(230, 50, 50), rgb(255, 150, 20), rgb(250, 220, 30),
                                    rgb(50, 190, 70), rgb(40, 120, 230), rgb(130, 60, 190)};
    return mezcla(bandas[i], bandas[(i + 1) % 6], float(a - std::floor(a)));
  });
  l.circulo(cx, cy, r * 0.55, Color{1, 1, 1, 0.85f});
  l.anillo(cx, cy, r, r * 0.06, Color{0, 0, 0, 0.35f});
  l.elipse(cx - r * 0.3, cy - r * 0.45, r * 0.3, r * 0.12, Color{1, 1, 1, 0.5f});
}

void bloque(Lienzo& l) {
  const double w = l.ancho(), h = l.alto();
  l.rect(1, 2, w - 2, h - 2, 6, Color{0, 0, 0, 0.3f});
  l.rect(1, 1, w - 2, h - 3, 6, vertical(rgb(150, 145, 140), rgb(95, 90, 88), 0, h));
  l.linea(w * 0.2, h * 0.35, w * 0.55, h * 0.3, 1.2, rgb(80, 76, 72));
  l.linea(w * 0.55, h * 0.3, w * 0.7, h * 0.6, 1.2, rgb(80, 76, 72));
  l.linea(w * 0.3, h * 0.75, w * 0.6, h * 0.8, 1.2, rgb(80, 76, 72));
  l.rect(4, 3, w - 8, h * 0.18, 4, Color{1, 1, 1, 0.25f});
}

void piedra(Lienzo& l, int n) {
  const double w = l.ancho(), h = l.alto();
  std::vector<SDL_FPoint> pts;
  for (int i = 0; i < 7; ++i) {  // an irregular pebble, shaped by its number
    const double a = i * 2 * M_PI / 7 + n, r = w * (0.36 + 0.1 * std::sin(n * 3.1 + i * 1.7));
    pts.push_back({float(w / 2 + r * std::cos(a)), float(h / 2 + r * std::sin(a))});
  }
  l.poligono(pts, mezcla(rgb(130, 120, 110), rgb(170, 160, 150), float(n % 3) / 2));
  l.circulo(w * 0.42, h * 0.4, w * 0.1, Color{1, 1, 1, 0.3f});
}

void billete(Lienzo& l) {
  const double w = l.ancho(), h = l.alto();
  l.rect(1, 1, w - 2, h - 2, 2, rgb(120, 180, 110));
  l.marcoRect(3, 3, w - 6, h - 6, 2, 1, rgb(60, 120, 60));
  l.circulo(w / 2, h / 2, std::min(w, h) * 0.28, rgb(160, 210, 150));
  l.texto("$", w / 2, h / 2, std::min(w, h) * 0.4, rgb(40, 100, 40));
}

}  // namespace

std::vector<Pieza> monedas() {
  std::vector<Pieza> v = {
      {"monedasHD/monedas de colores efectos.png", kCelda, kCelda, kHd,
       [](Lienzo& l) { moneda(l, kGrisClaro, kGrisCanto); }},
      {"monedasHD/monedas policia.png", kCelda, kCelda, kHd, [](Lienzo& l) {
         moneda(l, kAzulPolicia, rgb(25, 50, 120));
         placa(l, kCelda / 2, kCelda / 2, kCelda * 0.34);
       }},
      {"monedasHD/sheet block.png", kCelda, kCelda, kHd, bloque},
      especial("monedasHD/sheet raton hi res.png", ratonTaladro),
      especial("monedasHD/sheet bomba hi res.png", bomba),
      especial("monedasHD/sheet misil hi res.png", cohete),
      especial("monedasHD/sheet tiempo hi res.png", reloj),
      especial("monedasHD/sheet binoculares hi res.png", binoculares),
      especial("monedasHD/sheet pistola.png", pistola),
      especial("monedasHD/sheet rolo hi res.png", rodillo),
      {"monedasHD/coin 3.png", kCelda, kCelda, kHd, [](Lienzo& l) {
         moneda(l, kOro, kOroOscuro);
         l.texto("$", kCelda / 2, kCelda / 2, kCelda * 0.45, aclara(kOro, 0.5f), kOroOscuro);
       }},
      {"coin 3.png", kCelda, kCelda, kHd, [](Lienzo& l) {
         moneda(l, kOro, kOroOscuro);
         l.texto("$", kCelda / 2, kCelda / 2, kCelda * 0.45, aclara(kOro, 0.5f), kOroOscuro);
       }},
      {"monedaplaca.png", 100, 95, kHd, [](Lienzo& l) {
         moneda(l, kAzulPolicia, rgb(25, 50, 120));
         placa(l, 50, 47.5, 36);
       }},
      {"cash.png", 16, 16, 4, [](Lienzo& l) { billete(l); }},
      {"centavo.png", 16, 16, 4, [](Lienzo& l) { moneda(l, rgb(210, 130, 70), rgb(140, 80, 40)); }},
      {"coins.png", 30, 32, kHd, [](Lienzo& l) { moneda(l, kOro, kOroOscuro); }},
      {"dinero.png", 50, 30, kHd, billete},
      {"tbillseffect.png", 32, 32.5, kHd, billete},
      // The tally lays two of these 90 apart (x 47..241 and 137..331 of a 320 screen): each
      // is drawn 13..173 so that together they make one box 60..310, inside the screen.
      {"fondobilletes.png", 194, 50, kHd, [](Lienzo& l) {
         l.rect(13, 0, 160, 50, 12, Color{0.1f, 0.25f, 0.1f, 0.75f});
         l.marcoRect(13, 0, 160, 50, 12, 2, rgb(120, 200, 110));
       }},
      {"pilamonedas.png", 60, 60, kHd, [](Lienzo& l) {
         for (int i = 0; i < 5; ++i) {
           l.elipse(30, 50 - i * 8, 22, 7, kOroOscuro);
           l.elipse(30, 48 - i * 8, 22, 7, kOro);
         }
         l.texto("$", 30, 16, 9, kOroOscuro);
       }},
      {"especial pintura.png", 50, 50, kHd, arcoiris},
  };
  for (int c = 1; c <= 7; ++c) {
    const ColorMoneda k = kColores[c - 1];
    v.push_back({"monedasHD/moneda color " + std::to_string(c) + ".png", kCelda, kCelda, kHd, [k](Lienzo& l) {
                   moneda(l, k.cara, oscurece(k.cara, 0.3f));
                   l.texto(k.marca, kCelda / 2, kCelda / 2, kCelda * 0.42, aclara(k.cara, 0.6f), oscurece(k.cara, 0.55f));
                 }});
  }
  // the objective icons of each power-up: the coin in full colour
  struct Icono {
    const char* nombre;
    void (*simbolo)(Lienzo&, double, double, double);
    Color cara;
  };
  for (const Icono i : {Icono{"especial MONEDARATON.png", ratonSimple, rgb(250, 210, 80)},
                        Icono{"especial raton taladro.png", ratonTaladro, rgb(250, 180, 60)},
                        Icono{"especial bomba.png", bomba, rgb(240, 120, 80)},
                        Icono{"especial missil.png", cohete, rgb(120, 180, 240)},
                        Icono{"especial tiempo.png", reloj, rgb(120, 210, 140)},
                        Icono{"especial binoculares.png", binoculares, rgb(250, 230, 120)},
                        Icono{"especial pistola.png", pistola, rgb(230, 190, 130)}})
    v.push_back({i.nombre, 50, 50, kHd, [i](Lienzo& l) {
                   moneda(l, i.cara, oscurece(i.cara, 0.3f));
                   i.simbolo(l, 25, 25, 17);
                 }});
  for (int n = 1; n <= 7; ++n)
    v.push_back({"piedras/piedra" + std::to_string(n) + ".png", 16, 16, 4, [n](Lienzo& l) { piedra(l, n); }});
  for (int n = 1; n <= 4; ++n) {
    v.push_back({"m" + std::to_string(n) + ".png", 34, 37, kHd, [n](Lienzo& l) {
                   moneda(l, n % 2 ? kOro : aclara(kOro, 0.2f), kOroOscuro);
                 }});
    v.push_back({"b" + std::to_string(n) + ".png", 46, 54, kHd, [](Lienzo& l) {
                   l.rect(3, 8, 40, 38, 3, rgb(120, 180, 110));
                   l.marcoRect(6, 11, 34, 32, 2, 1.2, rgb(60, 120, 60));
                   l.texto("$", 23, 27, 16, rgb(40, 100, 40));
                 }});
  }
  return v;
}

}  // namespace tovik::genart
