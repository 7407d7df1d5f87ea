// Frames, masks and light effects: mostly see-through, so what lies under them shows.
#include <algorithm>
#include <cmath>

#include "tools/genart/catalogo.hpp"
#include "tools/genart/dibujos.hpp"

namespace tovik::genart {

using namespace paleta;

namespace {

// A dark iris with a soft round opening in the middle; the scenes grow it to reveal.
void iris(Lienzo& l) {
  const double cx = l.ancho() / 2, cy = l.alto() / 2, r = l.ancho() * 0.42;
  l.fondo([](double, double) { return rgb(18, 14, 12); });
  for (int i = 0; i < 6; ++i) {  // feathered edge, outermost ring least cut
    const double ri = r + (5 - i) * r * 0.012;
    l.perfora({cx - ri, cy - ri, cx + ri, cy + ri},
              [=](double x, double y) { return std::hypot(x - cx, y - cy) <= ri; }, 0.2f + i * 0.16f);
  }
}

// A scrolling list's mask: white where its rows show, fading to clear at the top and the
// bottom so rows melt into the panel as they scroll away.
void mascaraLista(Lienzo& l) {
  const double w = l.ancho(), h = l.alto(), borde = h * 0.12;
  l.rect(0, 0, w, h, 0, [=](double, double y) {
    return Color{1, 1, 1, float(std::clamp(std::min(y, h - y) / borde, 0.0, 1.0))};
  });
}

// The play screen's top bar: a wooden band with slots for timer, money and buttons.
void marcoBarra(Lienzo& l) {
  const double w = l.ancho(), h = l.alto();
  l.rect(0, -20, w, h * 0.82 + 20, 14, Color{0, 0, 0, 0.3f});
  l.rect(0, -20, w, h * 0.78 + 20, 14, vertical(rgb(150, 95, 50), rgb(100, 60, 30), 0, h * 0.78));
  l.rect(4, -20, w - 8, h * 0.72 + 20, 11, vertical(rgb(190, 130, 70), rgb(140, 88, 45), 0, h * 0.72));
  l.circulo(34, 44, 30, Color{0, 0, 0, 0.25f});                            // timer well
  l.rect(66, 8, 120, 42, 8, Color{0, 0, 0, 0.22f});                        // money counters
  l.rect(252, 28, 64, 34, 8, Color{0, 0, 0, 0.22f});                       // shuffle button well
  for (double x = 12; x < w; x += 40) l.circulo(x, h * 0.68, 2, rgb(230, 190, 120));  // rivets
}

// A see-through glow: a coloured radial light fading to nothing.
void resplandor(Lienzo& l, Color c, double rayos) {
  const double cx = l.ancho() / 2, cy = l.alto() / 2;
  l.rellena({0, 0, l.ancho(), l.alto()}, [](double, double) { return true; }, [=](double x, double y) {
    const double d = std::hypot((x - cx) / cx, (y - cy) / cy);
    double a = std::pow(std::max(0.0, 1 - d), 1.6);
    if (rayos > 0) a *= 0.55 + 0.45 * std::cos(std::atan2(y - cy, x - cx) * rayos);
    return Color{c.r, c.g, c.b, float(a)};
  });
}

// Sun rays over the whole picture, with its middle left clear when `hueco`.
void rayos(Lienzo& l, Color a, Color b, double alfa, bool hueco, double fase) {
  const double cx = l.ancho() / 2, cy = l.alto() / 2;
  l.fondo([=](double x, double y) {
    const double ang = std::atan2(y - cy, x - cx) + fase;
    const bool banda = std::fmod(ang + 4 * M_PI, M_PI / 8) < M_PI / 16;
    Color c = banda ? a : b;
    double al = alfa;
    if (hueco) al *= std::clamp(std::hypot((x - cx) / cx, (y - cy) / cy) - 0.45, 0.0, 1.0) * 1.8;
    c.a = float(std::min(1.0, al));
    return c;
  });
}

void agua(Lienzo& l, double alfa) {
  const double w = l.ancho(), h = l.alto();
  l.rellena({0, 0, w, h},
            [=](double x, double y) { return y > h * 0.08 + std::sin(x / w * 12 * M_PI) * h * 0.05; },
            vertical(Color{0.3f, 0.6f, 0.9f, float(alfa)}, Color{0.1f, 0.3f, 0.7f, float(alfa + 0.15)}, 0, h));
  l.rellena({0, 0, w, h * 0.2},
            [=](double x, double y) {
              const double c = h * 0.08 + std::sin(x / w * 12 * M_PI) * h * 0.05;
              return y > c && y < c + h * 0.03;
            },
            [](double, double) { return Color{1, 1, 1, 0.55f}; });
}

}  // namespace

std::vector<Pieza> marcos() {
  std::vector<Pieza> v = {
      {"historiamascara.png", 1000, 1520, 0.5, iris},  // shown grown or shrunk, never at its size: half its pixels show the same
      {"mascararanqueo.png", 176, 244, 2, mascaraLista},
      {"mascaraobjetivos.png", 320, 320, 2, mascaraLista},
      {"marco.png", 320, 92, 2, marcoBarra},
      {"halo.png", 111, 115, 2, [](Lienzo& l) { resplandor(l, rgb(255, 240, 160), 0); }},
      {"luz circular.png", 111, 115, 2, [](Lienzo& l) { resplandor(l, rgb(255, 255, 220), 8); }},
      {"brillo.png", 240, 237, 2, [](Lienzo& l) { resplandor(l, rgb(255, 230, 120), 12); }},
      {"brillo2.png", 240, 237, 2, [](Lienzo& l) { resplandor(l, rgb(255, 255, 255), 7); }},
      {"lux.png", 120, 141, 2, [](Lienzo& l) { resplandor(l, rgb(255, 250, 200), 0); }},
      {"fxpuntos.png", 140, 140, 2, [](Lienzo& l) { resplandor(l, rgb(255, 220, 90), 10); }},
      {"fxpuntos2.png", 191, 198, 2, [](Lienzo& l) { resplandor(l, rgb(255, 200, 60), 6); }},
      {"fxpuntosb.png", 260, 260, 1.5, [](Lienzo& l) { resplandor(l, rgb(255, 255, 255), 14); }},
      {"fxpuntos9.png", 460, 150, 1.5, [](Lienzo& l) { resplandor(l, rgb(255, 230, 140), 0); }},
      {"fondo lose01.png", 320, 480, 1, [](Lienzo& l) { rayos(l, rgb(255, 80, 200), rgb(80, 200, 255), 0.45, true, 0); }},
      {"fondo lose02.png", 320, 480, 1,
       [](Lienzo& l) { rayos(l, rgb(255, 230, 60), rgb(120, 255, 120), 0.45, true, M_PI / 16); }},
      {"agua.png", 520, 304, 1, [](Lienzo& l) { agua(l, 0.45); }},
      {"agua2.png", 520, 121, 1, [](Lienzo& l) { agua(l, 0.6); }},
      {"estrellafx.png", 10, 10, 4, [](Lienzo& l) { l.estrella(5, 5, 5, 1.8, 4, rgb(255, 250, 200)); }},
      {"centellaroja.png", 31, 7.5, 4,
       [](Lienzo& l) { l.elipse(15.5, 3.75, 15, 3.5, Color{1, 0.2f, 0.15f, 0.85f}); l.elipse(15.5, 3.75, 8, 1.5, rgb(255, 220, 200)); }},
  };
  // rain: a falling drop and the puddles it leaves
  v.push_back({"lluvia1.png", 8, 16.5, 4, [](Lienzo& l) {
                 l.poligono({{4, 0.5f}, {7, 11}, {1, 11}}, Color{0.7f, 0.85f, 1, 0.8f});
                 l.circulo(4, 11.5, 3, Color{0.7f, 0.85f, 1, 0.8f});
               }});
  const double charcos[4][2] = {{8, 11.5}, {19.5, 15}, {12.5, 8.5}, {11.5, 11}};
  for (int k = 2; k <= 5; ++k) {
    const double w = charcos[k - 2][0], h = charcos[k - 2][1];
    v.push_back({"lluvia" + std::to_string(k) + ".png", w, h, 4, [w, h](Lienzo& l) {
                   l.elipse(w / 2, h / 2, w / 2 - 0.3, h / 2 - 0.3, Color{0.6f, 0.8f, 1, 0.45f});
                   l.elipse(w * 0.4, h * 0.4, w * 0.2, h * 0.12, Color{1, 1, 1, 0.5f});
                 }});
  }
  // paint splashes of the roller, tinted by the game
  const double gotas[8][2] = {{21, 31}, {17, 21}, {8, 15}, {13, 15}, {27, 21}, {23, 25}, {19, 34}, {28, 49}};
  for (int i = 0; i < 8; ++i) {
    const double w = gotas[i][0], h = gotas[i][1];
    v.push_back({"chorreo " + std::to_string(i + 1) + ".png", w, h, 4, [w, h, i](Lienzo& l) {
                   const Color c = rgb(245, 245, 245, 0.95f);
                   l.elipse(w / 2, h * 0.3, w * 0.45, h * 0.28, c);
                   for (int j = 0; j < 3; ++j) {
                     const double x = w * (0.25 + 0.25 * j), largo = h * (0.5 + 0.15 * ((i + j) % 3));
                     l.linea(x, h * 0.3, x, largo, w * 0.12, c);
                     l.circulo(x, largo, w * 0.09, c);
                   }
                 }});
  }
  return v;
}

}  // namespace tovik::genart
