// The board's coins and the money pictures. The board's coin sheets are strips of seven
// 100 by 100 frames: the colour coins (and each power-up's coins) one colour a frame,
// each colour with its own mark; the block and the police coin a short glint or flash
// over frames 2 to 7.
#include <cmath>

#include "tools/genart/catalogo.hpp"
#include "tools/genart/dibujos.hpp"

namespace tovik::genart {

using namespace paleta;

namespace {

constexpr double kCelda = 42;  // the pictures other screens draw a coin with
constexpr double kHd = 2;
constexpr double kCuadro = 100;  // a frame of the board's sheets
constexpr double kCara = 88;     // the coin in it: drawn 50 wide on cells 45 apart, neighbours keep a gap

// A board sheet: seven frames, each coin painted on a canvas of its own in the frame's middle.
Pieza hojaMonedas(std::string nombre, Cuadro pinta) {
  return hoja(std::move(nombre), 7, kCuadro, kCuadro, 1, [pinta](Lienzo& l, int f) {
    Lienzo cara(kCara, kCara, 1);
    pinta(cara, f);
    l.pega(cara, int((kCuadro - kCara) / 2), int((kCuadro - kCara) / 2));
  });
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

// The colour each frame of a coin sheet holds (colours 1 to 7 sit on frames 6, 7, 4, 1,
// 5, 3, 2); the roller's sheet has colours 6 and 7 on frames 2 and 3.
int colorDeCuadro(int f, bool rodillo = false) {
  static constexpr int colores[8] = {0, 4, 7, 6, 3, 5, 1, 2};
  if (rodillo && (f == 2 || f == 3)) return f + 4;
  return colores[f];
}

void monedaDeColor(Lienzo& l, int color) {
  const ColorMoneda k = kColores[color - 1];
  const double w = l.ancho();
  moneda(l, k.cara, oscurece(k.cara, 0.3f));
  l.texto(k.marca, w / 2, w / 2, w * 0.42, aclara(k.cara, 0.6f), oscurece(k.cara, 0.55f));
}

// A power-up's coins: the colour's coin with the power-up's symbol in place of the mark.
Pieza hojaEspecial(std::string nombre, void (*simbolo)(Lienzo&, double, double, double), bool rodillo = false) {
  return hojaMonedas(std::move(nombre), [=](Lienzo& l, int f) {
    const Color cara = kColores[colorDeCuadro(f, rodillo) - 1].cara;
    moneda(l, cara, oscurece(cara, 0.3f));
    l.circulo(kCara / 2, kCara / 2, kCara * 0.3, Color{1, 1, 1, 0.75f});
    simbolo(l, kCara / 2, kCara / 2, kCara * 0.3);
  });
}

// A light crossing the block's face from the upper left, at `t` from 0 to 1 of its way.
void destelloCruzando(Lienzo& l, double t) {
  const double w = l.ancho(), h = l.alto(), d = -0.4 * w + t * 1.8 * w;
  l.rellena({4, 4, w - 4, h - 5}, [=](double x, double y) { return std::abs(x + y * 0.6 - d) < w * 0.12; },
            [=](double x, double y) {
              const float borde = float(1 - std::abs(x + y * 0.6 - d) / (w * 0.12));
              return Color{1, 1, 1, 0.55f * borde};
            });
}

// The police coin; on frames 2 to 7 its lights flash red and blue in turn.
void policia(Lienzo& l, int f) {
  moneda(l, kAzulPolicia, rgb(25, 50, 120));
  placa(l, kCara / 2, kCara / 2, kCara * 0.34);
  if (f == 1) return;
  const bool rojo = f % 2 == 0;
  const double lado = rojo ? kCara * 0.28 : kCara * 0.72;
  l.circulo(lado, kCara * 0.2, kCara * 0.16, rojo ? Color{1, 0.15f, 0.1f, 0.85f} : Color{0.3f, 0.6f, 1, 0.85f});
  l.circulo(lado, kCara * 0.2, kCara * 0.07, Color{1, 1, 1, 0.9f});
}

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

// The block; on frames 2 to 7 a glint crosses it.
void bloqueCuadro(Lienzo& l, int f) {
  bloque(l);
  if (f > 1) destelloCruzando(l, (f - 2) / 5.0);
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
      hojaMonedas("monedasHD/monedas de colores efectos.png", [](Lienzo& l, int f) { monedaDeColor(l, colorDeCuadro(f)); }),
      hojaMonedas("monedasHD/monedas policia.png", policia),
      hojaMonedas("monedasHD/sheet block.png", bloqueCuadro),
      hojaEspecial("monedasHD/sheet raton hi res.png", ratonTaladro),
      hojaEspecial("monedasHD/sheet bomba hi res.png", bomba),
      hojaEspecial("monedasHD/sheet misil hi res.png", cohete),
      hojaEspecial("monedasHD/sheet tiempo hi res.png", reloj),
      hojaEspecial("monedasHD/sheet binoculares hi res.png", binoculares),
      // a gunslinger coin is the same whatever its colour
      hojaMonedas("monedasHD/sheet pistola.png",
                  [](Lienzo& l, int) {
                    moneda(l, kOro, kOroOscuro);
                    pistola(l, kCara / 2, kCara / 2, kCara * 0.33);
                  }),
      hojaEspecial("monedasHD/sheet rolo hi res.png", rodillo, true),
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
  for (int c = 1; c <= 7; ++c)
    v.push_back({"monedasHD/moneda color " + std::to_string(c) + ".png", kCelda, kCelda, kHd,
                 [c](Lienzo& l) { monedaDeColor(l, c); }});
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
