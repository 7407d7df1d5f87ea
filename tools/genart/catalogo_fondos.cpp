// Scene backdrops, story panels, film stills and the ending's strips.
#include <cmath>

#include "tools/genart/catalogo.hpp"
#include "tools/genart/dibujos.hpp"
#include "tools/genart/personajes.hpp"

namespace tovik::genart {

using namespace paleta;

namespace {

// Sky and ground pairs the scenes cycle through: day, dusk, night, rain...
struct Tiempo {
  Color cielo, suelo;
};
const Tiempo kTiempos[6] = {{rgb(110, 170, 230), rgb(120, 110, 100)}, {rgb(240, 150, 90), rgb(110, 80, 70)},
                            {rgb(40, 50, 100), rgb(50, 50, 60)},      {rgb(140, 150, 160), rgb(90, 95, 100)},
                            {rgb(150, 200, 170), rgb(100, 130, 90)},  {rgb(200, 120, 160), rgb(90, 70, 90)}};

// The hero in a different mood and outfit from panel to panel.
struct Papel {
  Animo animo;
  Atuendo atuendo;
};
const Papel kPapeles[5] = {{Animo::Contento, {.ropa = rgb(40, 40, 45), .sombrero = true}},
                           {Animo::Triste, {.ropa = rgb(120, 110, 100)}},
                           {Animo::Enfadado, {.ropa = rgb(60, 60, 70), .antifaz = true}},
                           {Animo::Contento, {.ropa = rgb(60, 140, 80)}},
                           {Animo::Triste, {.ropa = rgb(60, 100, 170)}}};

// The scene number n picks everything that varies: sky by n % 6, outfit by n % 5 and side by n %
// 2. Sky and outfit pair up the same way again only after 30 scenes, so nearby numbers look
// different. It must not be negative, or the table indexes would be too. The painter runs after
// this function has returned, hence the captures by value.
Pieza cuadroEscena(std::string nombre, double w, double h, double escala, int n, std::string titulo,
                   bool conFigura) {
  const Tiempo t = kTiempos[n % 6];
  return {std::move(nombre), w, h, escala, [t, n, titulo, conFigura](Lienzo& l) {
            escena(l, t.cielo, t.suelo, titulo, unsigned(n));
            if (conFigura) {
              const Papel& p = kPapeles[n % 5];
              // Odd scenes put the figure further left: on a canvas 250 wide its box runs from 55
              // to 155, on even ones from 95 to 195.
              const double x = l.ancho() * (n % 2 ? 0.22 : 0.38);
              ratonPersonaje(l, p.animo, p.atuendo, {x, l.alto() * 0.36, x + l.ancho() * 0.4, l.alto() * 0.74});
            }
            // Drawn last so that the border covers the edges of scene and figure. Its width is
            // 3.75 on a 250 wide panel, while a 108 wide one would get 1.62 and is raised to 2.
            l.marcoRect(0, 0, l.ancho(), l.alto(), 0, std::max(2.0, l.ancho() * 0.015), Color{0.1f, 0.08f, 0.06f, 0.9f});
          }};
}

void rayosFondo(Lienzo& l, Color a, Color b, double fase) {
  const double cx = l.ancho() / 2, cy = l.alto() * 0.4;
  l.fondo([=](double x, double y) {
    // atan2 gives -pi to pi and fmod keeps the sign, so 4 pi is added to make the angle positive
    // before the remainder is taken. A period of pi / 8 fits 16 times in a turn, giving 32 rays of
    // alternating colour with no seam where the angle wraps.
    const double ang = std::atan2(y - cy, x - cx) + fase;
    return std::fmod(ang + 4 * M_PI, M_PI / 8) < M_PI / 16 ? a : b;
  });
  // The glow reaches zero alpha at the circle's own radius, so no rim shows against the rays.
  l.circulo(cx, cy, l.ancho() * 0.35, radial(Color{1, 1, 0.9f, 0.7f}, Color{1, 1, 0.9f, 0}, cx, cy, l.ancho() * 0.35));
}

// The car of the ending seen from above, its wheels turned a little per frame.
void coche(Lienzo& l, int paso) {
  const double w = l.ancho(), h = l.alto(), cx = w / 2;
  // Indexed by paso, which must stay within 0 to 2.
  const double ruedaY[3] = {0, 3, -3};
  // The wheels come before the body, which then hides their inner halves: each is 44 wide and
  // centred on the body's side, so 22 stick out.
  for (double s : {-1.0, 1.0})
    for (double y : {h * 0.25, h * 0.72}) l.rect(cx + s * w * 0.32 - 22, y + ruedaY[paso] - 45, 44, 90, 14, rgb(30, 30, 30));
  l.rect(cx - w * 0.32, h * 0.08, w * 0.64, h * 0.84, 60, rgb(220, 50, 50));
  l.rect(cx - w * 0.25, h * 0.3, w * 0.5, h * 0.14, 20, rgb(120, 190, 230));
  l.rect(cx - w * 0.25, h * 0.66, w * 0.5, h * 0.1, 20, rgb(120, 190, 230));
  l.rect(cx - w * 0.22, h * 0.45, w * 0.44, h * 0.2, 16, rgb(190, 40, 40));
  l.circulo(cx - w * 0.2, h * 0.1, 14, rgb(255, 240, 180));
  l.circulo(cx + w * 0.2, h * 0.1, 14, rgb(255, 240, 180));
}

void calle(Lienzo& l) {
  const double w = l.ancho(), h = l.alto();
  l.fondo([](double, double) { return rgb(70, 70, 75); });
  l.rect(0, 0, w * 0.06, h, 0, rgb(200, 190, 170));
  l.rect(w * 0.94, 0, w * 0.06, h, 0, rgb(200, 190, 170));
  for (double y = 20; y < h; y += 120) l.rect(w / 2 - 6, y, 12, 60, 4, rgb(250, 230, 120));
}

void mar(Lienzo& l) {
  const double w = l.ancho(), h = l.alto();
  l.fondo(vertical(rgb(40, 150, 210), rgb(20, 90, 170), 0, h));
  // Each wave swings 5 units about its line and is 2.5 thick to either side, so it stays within
  // the 10 units of the filled band. The sine makes two whole turns across the width, so both ends
  // of a wave are at the same height.
  for (double y = 30; y < h; y += 60)
    l.rellena({0, y - 10, w, y + 10},
              [=](double x, double py) { return std::abs(py - (y + std::sin(x / w * 4 * M_PI) * 5)) < 2.5; },
              [](double, double) { return Color{1, 1, 1, 0.5f}; });
}

void cielo(Lienzo& l) {
  const double w = l.ancho(), h = l.alto();
  l.fondo(vertical(rgb(120, 190, 240), rgb(200, 230, 250), 0, h));
  for (int i = 0; i < 6; ++i) {
    // The product modulo 10 scatters the clouds without a random source: for i from 0 to 5 it
    // gives 0, 7, 4, 1, 8, 5, the same on each run.
    const double x = w * (0.2 + 0.6 * ((i * 37) % 10) / 10.0), y = h * (0.08 + i * 0.15);
    for (int k = -1; k <= 1; ++k) l.circulo(x + k * 30, y - (k == 0) * 12, 30, Color{1, 1, 1, 0.9f});
  }
}

void palmera(Lienzo& l) {  // a coconut palm leaning over the road, on a clear ground
  const double w = l.ancho(), h = l.alto();
  for (int i = 0; i < 12; ++i) {
    const double t = i / 12.0;
    // The trunk is a chain of shrinking circles that bends as t squared grows. At t = 1 it would
    // reach 0.45 w, 0.25 h, which is exactly where the crown is centred; change one and the other
    // must follow.
    l.circulo(w * (0.15 + 0.3 * t * t), h * (0.95 - 0.7 * t), 26 - 8 * t, rgb(140, 100, 60));
  }
  const double cx = w * 0.45, cy = h * 0.25;
  for (int i = 0; i < 7; ++i) {
    // Seven fronds fan over the upper half turn, from -pi to 0. The added 70 makes them droop: the
    // outer tips end 70 below the crown and the middle one 50 above it.
    const double a = -M_PI + i * M_PI / 6;
    l.linea(cx, cy, cx + std::cos(a) * 210, cy + std::sin(a) * 120 + 70, 34, rgb(60, 150, 60));
  }
  for (int i = 0; i < 3; ++i) l.circulo(cx - 25 + i * 25, cy + 25, 20, rgb(110, 70, 40));
}

void globo(Lienzo& l) {
  const double w = l.ancho(), h = l.alto();
  l.elipse(w / 2, h * 0.38, w * 0.42, h * 0.36, rgb(230, 70, 70));
  l.elipse(w / 2, h * 0.38, w * 0.18, h * 0.36, rgb(250, 210, 60));
  l.elipse(w * 0.38, h * 0.22, w * 0.08, h * 0.08, Color{1, 1, 1, 0.5f});
  // The ropes start just inside the balloon's lower edge and end on the basket's top at 0.84 h, so
  // moving the basket means moving them too.
  l.linea(w * 0.38, h * 0.72, w * 0.43, h * 0.84, 2, kMarron);
  l.linea(w * 0.62, h * 0.72, w * 0.57, h * 0.84, 2, kMarron);
  l.rect(w * 0.38, h * 0.84, w * 0.24, h * 0.14, 4, rgb(160, 110, 60));
}

}  // namespace

std::vector<Pieza> fondos() {
  std::vector<Pieza> v;
  for (int n = 1; n <= 17; ++n)
    v.push_back(cuadroEscena("historia/Tovik Story " + std::to_string(n) + ".png", 250, 375, 1.5, n,
                             "Tovik " + std::to_string(n), true));
  // The shift by 3 gives these another look than the story panel with the same title: number 12 is
  // painted as scene 15.
  for (int n = 12; n <= 15; ++n)
    v.push_back(cuadroEscena("historia/mini " + std::to_string(n) + ".png", 250, 375, 1.5, n + 3,
                             "Tovik " + std::to_string(n), true));
  for (int n = 1; n <= 9; ++n)
    v.push_back(cuadroEscena("cinemas/Cinema " + std::to_string(n) + ".png", 320, 480, 1.5, n + 1, "", true));
  // n - 1 runs from 0 to 5, so each of the six skies is used once.
  for (int n = 1; n <= 6; ++n)
    v.push_back(cuadroEscena("fondostamanos/storeFondo" + std::to_string(n) + ".png", 108, 160, 2, n - 1, "", false));
  v.push_back({"fondo win01.png", 320, 480, 1.5, [](Lienzo& l) { rayosFondo(l, rgb(255, 200, 60), rgb(255, 160, 40), 0); }});
  v.push_back(
      {"fondo win02.png", 320, 480, 1.5, [](Lienzo& l) { rayosFondo(l, rgb(255, 160, 40), rgb(255, 200, 60), 0); }});
  // Files are numbered from 1 but the wheel positions from 0, so Tcar_01 is painted with step 0.
  for (int i = 0; i < 3; ++i)
    v.push_back({"cinemas/Tcar_0" + std::to_string(i + 1) + ".png", 355, 481, 1, [i](Lienzo& l) { coche(l, i); }});
  v.push_back({"cinemas/calle_ending.png", 222, 961, 1, calle});
  v.push_back({"cinemas/calle2_ending.png", 479, 961, 1, [](Lienzo& l) {
                 escena(l, rgb(120, 190, 240), rgb(110, 110, 110), "", 42);
               }});
  v.push_back({"cinemas/cielo_ending.png", 340, 959, 1, cielo});
  v.push_back({"cinemas/mar_ending.png", 170, 962, 1, mar});
  v.push_back({"cinemas/coco.png", 479, 961, 1, palmera});
  v.push_back({"globo_ending.png", 150, 192, 2, globo});
  return v;
}

}  // namespace tovik::genart
