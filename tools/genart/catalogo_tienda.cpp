// The shop: its room, header, tab buttons and close bar, the card frames, level pips,
// the businesses, luxuries and houses, and the locked looks of stages and cans.
#include <cmath>
#include <string>

#include "tools/genart/catalogo.hpp"
#include "tools/genart/dibujos.hpp"

namespace tovik::genart {

using namespace paleta;

namespace {

// Woods and orange used by several pictures here; the other `k` colours, such as kCrema and
// kTinta, come from `paleta`.
const Color kMadera = rgb(150, 95, 50), kMaderaOscura = rgb(95, 55, 25), kNaranja = rgb(240, 140, 40);

// A card frame: a rounded panel with a bevelled border in `borde`.
Pieza marcoCarta(std::string nombre, Color cuerpo, Color borde, bool rayas = false) {
  // The painter runs after this function has returned, so it captures the colours and the flag by
  // value; a reference to a parameter would dangle.
  return {std::move(nombre), 100, 310, 2, [cuerpo, borde, rayas](Lienzo& l) {
            l.rect(2, 2, 96, 306, 10, vertical(aclara(cuerpo, 0.15f), oscurece(cuerpo, 0.2f), 0, 310));
            if (rayas) {
              // camouflage blotches for the full boosters
              const double manchas[][3] = {{25, 40, 16}, {70, 90, 20}, {30, 150, 18}, {75, 210, 17}, {28, 265, 15}};
              // Each row is centre x, centre y and half width, with the height squashed to 0.7 of
              // it: {70, 90, 20} covers x 50 to 90 and y 76 to 104. The borders come later so they
              // stay on top of the blotches.
              for (auto& m : manchas) l.elipse(m[0], m[1], m[2], m[2] * 0.7, oscurece(cuerpo, 0.35f));
            }
            l.marcoRect(2, 2, 96, 306, 10, 4, borde);
            // The inner line sits 5 inside the outer one on every side, hence 10 less in width and
            // height; change both rectangles together.
            l.marcoRect(7, 7, 86, 296, 7, 1.5, aclara(borde, 0.4f));
          }};
}

// A building for business n: a front with windows, a door and a sign.
void edificio(Lienzo& l, int n) {
  // n counts from 1. Walls and signs repeat after five, so 6 would look up the same entries as 1,
  // while 0 would index before the arrays.
  const Color paredes[5] = {rgb(230, 90, 60), rgb(70, 150, 220), rgb(150, 80, 170), rgb(230, 180, 60), rgb(90, 160, 100)};
  const char* letreros[5] = {"HOT DOG", "WASH", "$ $ $", "HOTEL", "BANK"};
  const Color p = paredes[(n - 1) % 5];
  // The front stands on y 84, the picture's bottom edge, and grows upwards. For n = 5 it is 80
  // high, which puts the cornice below at y 0, so a taller front would leave the canvas.
  const double alto = 40 + 8 * n;
  l.rect(10, 84 - alto, 64, alto, 3, vertical(aclara(p, 0.2f), oscurece(p, 0.15f), 84 - alto, 84));
  l.rect(6, 80 - alto, 72, 10, 2, kMaderaOscura);
  // One row of windows per number. The last row starts at 43 + n, so for 4 and 5 it reaches below
  // y 52; the sign is painted afterwards and covers that overlap.
  for (int fila = 0; fila < n; ++fila)
    for (int c = 0; c < 3; ++c) l.rect(16 + c * 19, 92 - alto + fila * 9, 12, 6, 1, rgb(250, 240, 170));
  l.rect(34, 66, 16, 18, 2, kMaderaOscura);
  l.rect(12, 52, 60, 12, 2, kCrema);
  l.texto(letreros[(n - 1) % 5], 42, 58, 8, kTinta);
}

// A house: bigger and richer with its number; door and garage where the glows fall.
struct Casa {
  // The house's box, roof included: x, y is its top left corner and y + h the ground line.
  double x, y, w, h;
};
// The terms in n cancel out, so each house is centred on x 125 and stands on y 190. House 1 is
// {22, 56, 206, 134} and house 3 is {6, 28, 238, 162}.
Casa casaDe(int n) { return {30.0 - 8 * n, 70.0 - 14 * n, 190.0 + 16 * n, 120.0 + 14 * n}; }

void casa(Lienzo& l, int n) {
  // Only three wall colours and no wrapping, so n must be 1 to 3.
  const Color paredes[3] = {rgb(230, 200, 150), rgb(200, 220, 240), rgb(245, 235, 220)};
  const Casa c = casaDe(n);
  l.rect(c.x, c.y + c.h * 0.35, c.w, c.h * 0.65, 3, paredes[n - 1]);
  // The eaves lie at 0.37 of the height while the walls start at 0.35, so the roof overlaps them
  // and no gap shows.
  l.poligono({{float(c.x - 10), float(c.y + c.h * 0.37)},
              {float(c.x + c.w / 2), float(c.y)},
              {float(c.x + c.w + 10), float(c.y + c.h * 0.37)}},
             n == 3 ? rgb(60, 60, 80) : rgb(170, 60, 40));
  // House n has n + 1 windows, spread over the width less 40. House 1 steps by 166 / 2 = 83,
  // giving windows at x 36 and 119.
  for (int i = 0; i < n + 1; ++i)
    l.rect(c.x + 14 + i * (c.w - 40) / (n + 1), c.y + c.h * 0.45, 18, 16, 2, rgb(140, 200, 240));
  // door (left of middle) and garage (right)
  l.rect(c.x + c.w * 0.3, c.y + c.h * 0.7, 22, c.h * 0.3, 2, kMaderaOscura);
  // The garage covers 0.6 to 0.9 of the width and 0.68 to 1 of the height. The glow pictures aim
  // at its middle and the door's, so moving either here means moving its glow too.
  l.rect(c.x + c.w * 0.6, c.y + c.h * 0.68, c.w * 0.3, c.h * 0.32, 2, rgb(120, 120, 130));
  l.rect(0, c.y + c.h, l.ancho(), 6, 0, kVerde);
}

void brilloEn(Lienzo& l, double cx, double cy, double r) {
  // The whole square is filled and the alpha alone makes the glow round.
  l.rellena({cx - r, cy - r, cx + r, cy + r}, [](double, double) { return true; }, [=](double x, double y) {
    const double d = std::hypot(x - cx, y - cy) / r;
    // Clamping at 0 matters in the corners, where d reaches about 1.41: a negative base with power
    // 1.5 would give NaN. Halfway out the alpha is about 0.35.
    return Color{1, 0.95f, 0.6f, float(std::pow(std::max(0.0, 1 - d), 1.5))};
  });
}

// A luxury: a symbol of its own on a coloured disc.
void lujo(Lienzo& l, int n) {
  // Tone and symbol both follow n % 5, so luxuries 2, 7 and 12 share a diamond on blue and differ
  // only in the number drawn at the end.
  const Color tonos[5] = {rgb(230, 180, 40), rgb(80, 170, 230), rgb(210, 70, 90), rgb(120, 200, 120), rgb(170, 110, 220)};
  const Color t = tonos[n % 5];
  l.circulo(50, 50, 46, radial(aclara(t, 0.4f), oscurece(t, 0.2f), 40, 38, 50));
  l.anillo(50, 50, 46, 3, oscurece(t, 0.5f));
  switch (n % 5) {
    case 0: l.estrella(50, 50, 30, 13, 5, kCrema); break;             // a trophy star
    case 1: l.poligono({{50, 16}, {80, 44}, {50, 84}, {20, 44}}, kCrema); break;  // a diamond
    case 2: l.anillo(50, 54, 22, 6, kCrema); l.circulo(50, 28, 8, kCrema); break;  // a ring
    case 3: l.rect(24, 34, 52, 34, 6, kCrema); l.circulo(36, 72, 7, kTinta); l.circulo(64, 72, 7, kTinta); break;  // a car
    default: l.rect(30, 24, 40, 52, 6, kCrema); l.circulo(50, 50, 12, t); break;  // a watch
  }
  l.texto(std::to_string(n + 1), 78, 80, 16, kBlanco, kTinta);
}

// A food for picture n: fruits, burgers, drinks and sweets by turns, each its own tone.
void comida(Lienzo& l, int n) {
  // Six tones against four shapes repeat every 12 pictures: 2 and 14 are the same drink. The
  // burger uses fixed colours, so its pictures look alike whatever the tone.
  const Color tonos[6] = {rgb(220, 60, 50), rgb(240, 170, 40), rgb(120, 190, 70), rgb(150, 90, 50), rgb(240, 120, 160),
                          rgb(90, 150, 220)};
  const Color t = tonos[n % 6];
  switch (n % 4) {
    case 0:  // a fruit
      l.circulo(40, 44, 28, radial(aclara(t, 0.4f), t, 32, 36, 30));
      l.rect(38, 8, 5, 12, 2, kMaderaOscura);
      l.elipse(52, 14, 10, 5, kVerde);
      break;
    case 1:  // a burger
      // Layers go from top to bottom; the lettuce is painted over the lower part of the bun's
      // ellipse, leaving a dome.
      l.elipse(40, 28, 30, 16, rgb(230, 160, 70));
      l.rect(10, 36, 60, 8, 3, kVerde);
      l.rect(12, 44, 56, 10, 4, rgb(120, 60, 30));
      l.rect(10, 54, 60, 10, 5, rgb(230, 160, 70));
      break;
    case 2:  // a drink
      l.poligono({{22, 16}, {58, 16}, {52, 72}, {28, 72}}, t);
      l.rect(20, 12, 40, 6, 2, kBlanco);
      l.linea(46, 2, 42, 16, 3, kRojo);
      break;
    default:  // a sweet
      l.circulo(40, 40, 24, t);
      l.anillo(40, 40, 16, 4, aclara(t, 0.5f));
      // The wrapper's ends touch the disc at x 16 and 64, its centre 40 less and plus the radius
      // 24.
      l.poligono({{16, 40}, {2, 30}, {2, 50}}, aclara(t, 0.3f));
      l.poligono({{64, 40}, {78, 30}, {78, 50}}, aclara(t, 0.3f));
      break;
  }
}

}  // namespace

// Nothing is drawn here: each entry holds a name, a size and a painter to be called later.
// Painters made in the loops copy n, since the loop variable is gone by then.
std::vector<Pieza> tienda() {
  std::vector<Pieza> v = {
      {"shopfondo.png", 320, 480, 1.5, [](Lienzo& l) {
         l.fondo(vertical(rgb(250, 200, 120), rgb(200, 120, 60), 0, 480));
         for (int i = 0; i < 4; ++i) {
           // Shelves at y 110, 200, 290 and 380; the pale boxes are 26 high and start 26 above, so
           // they stand on the shelf.
           const double y = 110 + i * 90;
           l.rect(0, y, 320, 10, 0, kMaderaOscura);
           for (int k = 0; k < 6; ++k) l.rect(12 + k * 52, y - 26, 30, 26, 3, Color{1, 1, 1, 0.18f});
         }
         l.rect(0, 410, 320, 70, 0, kMadera);
       }},
      {"nube.png", 150, 110, 2, [](Lienzo& l) {
         const double c[][3] = {{45, 60, 34}, {80, 45, 38}, {112, 62, 30}, {75, 75, 32}};
         // Overlapping discs of one opaque white merge into a single outline.
         for (auto& p : c) l.circulo(p[0], p[1], p[2], kBlanco);
         l.poligono({{20, 92}, {40, 80}, {46, 96}}, kBlanco);
       }},
      {"titulostore.png", 320, 66, 2, [](Lienzo& l) {
         l.rect(0, 0, 320, 66, 0, vertical(kMadera, kMaderaOscura, 0, 66));
         l.rect(0, 38, 320, 28, 0, Color{0, 0, 0, 0.35f});
         l.rect(0, 62, 320, 4, 0, kOro);
       }},
      {"boton tienda.png", 98, 54, 2, [](Lienzo& l) { boton(l, kNaranja, ""); }},
      {"botonesmenu.png", 300, 54, 2, [](Lienzo& l) { boton(l, rgb(60, 130, 200), "", 14); }},
      {"bajarmenu.png", 320, 32, 2, [](Lienzo& l) {
         l.rect(0, 0, 320, 32, 8, vertical(kNaranja, oscurece(kNaranja, 0.3f), 0, 32));
         l.marcoRect(1, 1, 318, 30, 8, 2, kMaderaOscura);
       }},
      {"triangulito.png", 18, 12, 4, [](Lienzo& l) { l.poligono({{1, 1}, {17, 1}, {9, 11}}, kBlanco); }},
      {"scroll1.png", 300, 8, 3, [](Lienzo& l) { l.rect(0, 1, 300, 6, 3, Color{0, 0, 0, 0.35f}); }},
      {"scrollboton.png", 30, 10, 4, [](Lienzo& l) {
         l.rect(0, 0, 30, 10, 5, kOro);
         l.marcoRect(0, 0, 30, 10, 5, 1.2, kOroOscuro);
       }},
      marcoCarta("btncuadro1.png", rgb(120, 120, 120), rgb(70, 70, 70)),
      marcoCarta("btncuadro2.png", rgb(200, 110, 40), kMaderaOscura),
      marcoCarta("btncuadro3.png", rgb(235, 180, 50), rgb(255, 240, 150)),
      marcoCarta("btncuadrocamo.png", rgb(100, 130, 70), rgb(50, 70, 30), true),
      {"btncuadrocamo2.png", 100, 310, 2, [](Lienzo& l) {
         // Same rectangle and corner radius as the card frames, so laid over one it darkens the
         // whole panel; the cross is centred at 50, 155.
         l.rect(2, 2, 96, 306, 10, Color{0.1f, 0.1f, 0.1f, 0.85f});
         l.linea(25, 130, 75, 180, 6, rgb(200, 60, 50));
         l.linea(75, 130, 25, 180, 6, rgb(200, 60, 50));
       }},
      {"candado.png", 30, 36, 4, [](Lienzo& l) { candado(l, 15, 20, 15); }},
      {"candado2.png", 26, 32, 4, [](Lienzo& l) { candado(l, 13, 18, 13); }},
      {"llenado.png", 92, 16, 3, [](Lienzo& l) {
         l.rect(0, 0, 92, 16, 8, Color{0, 0, 0, 0.5f});
         l.marcoRect(0, 0, 92, 16, 8, 1.5, kOroOscuro);
       }},
      {"llenado1.png", 16, 10, 4, [](Lienzo& l) { l.rect(1, 1, 14, 8, 2, vertical(rgb(120, 255, 120), kVerde, 0, 10)); }},
      {"llenado2.png", 16, 10, 4, [](Lienzo& l) {
         l.rect(1, 1, 14, 8, 4, vertical(rgb(120, 255, 120), kVerde, 0, 10));
         // Squares off the left half, leaving only the right end round. The gradient is the same
         // as the line above, so the join doesn't show.
         l.rect(1, 1, 8, 8, 1, vertical(rgb(120, 255, 120), kVerde, 0, 10));
       }},
      {"coins2.png", 14, 14, 4, [](Lienzo& l) { moneda(l, kOro, kOroOscuro); }},
      {"mas.png", 22, 22, 4, [](Lienzo& l) {
         l.circulo(11, 11, 10, kVerde);
         l.rect(5, 9, 12, 4, 1, kBlanco);
         l.rect(9, 5, 4, 12, 1, kBlanco);
       }},
  };
  // The vending machine: its body, the glass front, a shelf, the tray, the fries and their badge.
  v.push_back({"vendingmachine.png", 300, 440, 1.5, [](Lienzo& l) {
                 l.rect(4, 4, 292, 432, 18, vertical(rgb(210, 50, 50), rgb(150, 30, 30), 0, 440));
                 l.rect(20, 30, 230, 290, 8, rgb(40, 40, 55));
                 l.rect(258, 60, 30, 120, 6, rgb(60, 60, 70));
                 for (int i = 0; i < 6; ++i) l.rect(264, 68 + i * 18, 18, 10, 2, rgb(200, 200, 210));
                 l.texto("TOVIK", 150, 16, 18, kCrema);
               }});
  v.push_back({"vendingmachine1.png", 300, 440, 1.5, [](Lienzo& l) {
                 // This layer has the body's canvas size, and its frame repeats the body's opening
                 // (20, 30, 230, 290); keep the two in step. The faint glint stays inside that
                 // opening.
                 l.poligono({{24, 34}, {90, 34}, {40, 316}, {24, 316}}, Color{1, 1, 1, 0.08f});
                 l.marcoRect(20, 30, 230, 290, 8, 4, rgb(200, 200, 210));
               }});
  v.push_back({"vendingmachinecentro.png", 220, 14, 2, [](Lienzo& l) {
                 l.rect(0, 2, 220, 10, 3, vertical(rgb(200, 200, 210), rgb(120, 120, 130), 2, 12));
               }});
  v.push_back({"hoyuelo.png", 100, 44, 2, [](Lienzo& l) {
                 l.rect(2, 2, 96, 40, 10, rgb(20, 20, 20));
                 l.marcoRect(2, 2, 96, 40, 10, 3, rgb(120, 120, 130));
               }});
  v.push_back({"+F.png", 22, 22, 4, [](Lienzo& l) {
                 l.circulo(11, 11, 10, rgb(60, 90, 180));
                 l.texto("+F", 11, 11, 11, kBlanco);
               }});
  for (int n = 1; n <= 24; ++n) {
    // Picture 21 has a drawing of its own, and the `continue` keeps a second piece with the same
    // name from being added.
    if (n == 21) {
      v.push_back({"comida/comida021.png", 80, 80, 2, [](Lienzo& l) {
                     // The fries start at three staggered heights, y 6, 10 and 14; the carton is
                     // painted after them and hides their lower ends.
                     for (int i = 0; i < 7; ++i) l.rect(18 + i * 7, 6 + (i % 3) * 4, 6, 40, 2, rgb(250, 210, 80));
                     l.poligono({{12, 34}, {68, 34}, {60, 76}, {20, 76}}, kRojo);
                     l.texto("M", 40, 56, 18, kOro);
                   }});
      continue;
    }
    // The 0 is a fixed prefix, not padding: 5 gives comida05 and 12 gives comida012.
    v.push_back({"comida/comida0" + std::to_string(n) + ".png", 80, 80, 2, [n](Lienzo& l) { comida(l, n); }});
  }
  for (int n = 1; n <= 5; ++n)
    v.push_back({"propiedad" + std::to_string(n) + ".png", 84, 84, 2, [n](Lienzo& l) { edificio(l, n); }});
  for (int n = 1; n <= 3; ++n) {
    const std::string base = "casa" + std::to_string(n);
    v.push_back({base + ".png", 250, 202, 2, [n](Lienzo& l) { casa(l, n); }});
    v.push_back({base + "brillopuerta.png", 250, 202, 2, [n](Lienzo& l) {
                   const Casa c = casaDe(n);
                   // Middle of the door drawn by `casa`: half its width of 22, and halfway between
                   // 0.7 and 1 of the height. The canvas matches the house's, so the glow lands on
                   // it unshifted.
                   brilloEn(l, c.x + c.w * 0.3 + 11, c.y + c.h * 0.85, 30);
                 }});
    v.push_back({base + "brillogarage.png", 250, 202, 2, [n](Lienzo& l) {
                   const Casa c = casaDe(n);
                   brilloEn(l, c.x + c.w * 0.75, c.y + c.h * 0.84, 40);
                 }});
  }
  // Counts from 0, unlike the loops around it; file 00 shows the number 1 and 014 shows 15.
  for (int n = 0; n < 15; ++n)
    v.push_back({"lujos/0" + std::to_string(n) + ".png", 100, 100, 2, [n](Lienzo& l) { lujo(l, n); }});
  for (int n = 1; n <= 6; ++n)
    v.push_back({"lata" + std::to_string(n) + "b.png", 109, 177, 2, [](Lienzo& l) {
                   lata(l, 54.5, 88.5, 90, 165, rgb(90, 90, 90));
                   candado(l, 54.5, 95, 26);
                 }});
  for (int n = 1; n <= 6; ++n)
    v.push_back({"fondostamanos/bloqueadostoreFondo" + std::to_string(n) + ".png", 108, 160, 2, [n](Lienzo& l) {
                   escena(l, rgb(150, 150, 160), rgb(90, 90, 90), "", unsigned(n - 1));
                   // The veil goes between scene and padlock: it dims the scene, and painted last
                   // it would dim the padlock too.
                   l.rect(0, 0, 108, 160, 0, Color{0, 0, 0, 0.45f});
                   candado(l, 54, 84, 24);
                 }});
  return v;
}

}  // namespace tovik::genart
