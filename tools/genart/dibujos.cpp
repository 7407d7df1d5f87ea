/*
 * Paints ready-made pictures as stacks of simple shapes on a Lienzo. Later calls cover earlier
 * ones, so the order of statements is the layering: shadow first, then body, then highlights and
 * text. Sizes are mostly fractions of the canvas or of the radius passed in, which lets a picture
 * scale as a whole, and y grows downwards, so subtracting from cy moves up. No state is kept here
 * between calls. The pieces that write text (boton, escena, icono, bolsa) need the font path set
 * through Lienzo::fuente first, because texto throws when it cannot open the font.
 */
#include "tools/genart/dibujos.hpp"

#include <algorithm>
#include <cmath>

namespace tovik::genart {

using namespace paleta;

// The radius stops at 0.96 of the half side to leave room for the shadow. On a 100 x 100 canvas r
// is 48 and the shadow ends at 50 + 2.88 + 47.04 = 99.92, just inside the bottom edge.
void moneda(Lienzo& l, Color cara, Color canto) {
  const double cx = l.ancho() / 2, cy = l.alto() / 2, r = std::min(cx, cy) * 0.96;
  l.circulo(cx + r * 0.04, cy + r * 0.06, r * 0.98, Color{0, 0, 0, 0.25f});  // drop shadow
  // Both gradients are centred up and to the left, so the light seems to come from there. The
  // farthest point of the rim is about 1.42 r from that centre, short of 1.6 r, so the darkest
  // tone is never fully reached.
  l.circulo(cx, cy, r, radial(aclara(canto, 0.2f), oscurece(canto, 0.25f), cx - r * 0.3, cy - r * 0.3, r * 1.6));
  l.circulo(cx, cy, r * 0.8, radial(aclara(cara, 0.35f), oscurece(cara, 0.12f), cx - r * 0.35, cy - r * 0.35, r * 1.3));
  // Drawn after the face because it covers the face's outer edge, from 0.75 r to 0.8 r.
  l.anillo(cx, cy, r * 0.8, r * 0.05, oscurece(canto, 0.35f));
  l.elipse(cx - r * 0.32, cy - r * 0.42, r * 0.28, r * 0.14, Color{1, 1, 1, 0.45f});
}

// Stacks shadow, dark body, face and gloss, each inset by multiples of m. With h = 50, m is 2: the
// shadow ends at y0 + 50, the body at y0 + 46 and the face at y0 + 43.4, which leaves the dark lip
// below the face. A negative radio means h / 2, a pill; a radius too large for an inner layer is
// cut down by enRectRed.
void boton(Lienzo& l, Color cara, const std::string& etiqueta, double radio, double margenAlto, float brillo) {
  const double w = l.ancho(), h = l.alto() - 2 * margenAlto, y0 = margenAlto;
  const double rad = radio < 0 ? h / 2 : radio, m = std::max(1.0, h * 0.04);
  l.rect(m, y0 + m * 2, w - 2 * m, h - 2 * m, rad, Color{0, 0, 0, 0.3f});
  l.rect(m, y0 + m, w - 2 * m, h - 3 * m, rad, oscurece(cara, 0.4f));
  l.rect(m * 2.5, y0 + m * 2.2, w - 5 * m, h - 5.5 * m, rad, vertical(aclara(cara, 0.3f), cara, y0, y0 + h));
  l.rect(m * 4, y0 + m * 2.8, w - 8 * m, (h - 6 * m) * 0.4, rad, Color{1, 1, 1, brillo});
  // The label sits m / 2 above the middle to match the raised face: with h = 50 the face is
  // centred at 23.9 and the text at 24. Its width is capped at 80% of the button, and an empty
  // label needs no font.
  if (!etiqueta.empty())
    l.texto(etiqueta, w / 2, y0 + h / 2 - m * 0.5, h * 0.45, kBlanco, oscurece(cara, 0.55f), w * 0.8);
}

// The unit g is 2.5% of the shorter side, at least 2. The body is inset by one more g than the
// outline layer on all four sides, so an even border g wide stays visible around it.
void cuadro(Lienzo& l, Color cuerpo, Color borde, double cabecera, Color colorCabecera, double margenLado,
            double inicioCabecera) {
  const double x0 = margenLado, w = l.ancho() - 2 * margenLado, h = l.alto();
  const double r = std::min(w, h) * 0.08, g = std::max(2.0, std::min(w, h) * 0.025);
  l.rect(x0 + g, g * 1.6, w - 2 * g, h - 2.2 * g, r, Color{0, 0, 0, 0.3f});
  l.rect(x0 + g * 0.5, g * 0.5, w - 2 * g, h - 2.2 * g, r, borde);
  l.rect(x0 + g * 1.5, g * 1.5, w - 4 * g, h - 4.2 * g, r * 0.8, vertical(aclara(cuerpo, 0.2f), cuerpo, 0, h));
  if (cabecera > 0) {
    // The band never starts above the body's top edge, otherwise it would paint over the outline.
    const double y0 = std::max(g * 1.5, inicioCabecera);
    // A band touching the top takes the body's corner radius so that it follows the same curve;
    // one placed lower gets smaller corners.
    l.rect(x0 + g * 1.5, y0, w - 4 * g, cabecera, y0 > g * 1.5 ? r * 0.3 : r * 0.8,
           vertical(aclara(colorCabecera, 0.25f), colorCabecera, y0, y0 + cabecera));
    // This dark edge overpaints the last 0.6 g of the band, so the total height remains cabecera.
    l.rect(x0 + g * 1.5, y0 + cabecera - g * 0.6, w - 4 * g, g * 0.6, 0, oscurece(colorCabecera, 0.3f));
  }
}

// Works from back to front: sky, sun, buildings, ground, title. The same seed, colours and size
// repeat the same picture. The horizon lies at 62% of the height.
void escena(Lienzo& l, Color cielo, Color suelo, const std::string& titulo, unsigned semilla) {
  const double w = l.ancho(), h = l.alto(), horizonte = h * 0.62;
  l.fondo(vertical(aclara(cielo, 0.35f), cielo, 0, horizonte));
  // a few buildings or hills, placed from the seed so each scene differs
  unsigned s = semilla * 2654435761u + 12345u;
  // A linear congruential step on wrapping unsigned arithmetic. The shift drops the low bits,
  // which repeat soonest in such a generator. Every call advances s, so adding, removing or
  // reordering calls changes everything drawn after that point.
  auto siguiente = [&s] { return (s = s * 1664525u + 1013904223u) >> 8; };
  l.circulo(w * (0.15 + (siguiente() % 70) / 100.0), h * 0.16, std::min(w, h) * 0.08, Color{1, 0.95f, 0.7f, 0.9f});
  // Starts left of the canvas so that the first building is cut by the edge. Each step is 11.5% to
  // 22.5% of the width, which gives between 5 and 10 buildings.
  for (double x = -w * 0.05; x < w;) {
    const double bw = w * (0.1 + (siguiente() % 12) / 100.0), bh = h * (0.12 + (siguiente() % 25) / 100.0);
    const Color c = mezcla(oscurece(cielo, 0.45f), suelo, (siguiente() % 40) / 100.f);
    // The base goes 2 units below the horizon and the ground, painted later, covers it, so the
    // soft edge lets no line of sky through.
    l.rect(x, horizonte - bh, bw, bh + 2, std::min(bw, bh) * 0.08, c);
    // Rows start at 12% of the building's height and advance by 18%, giving four: 0.12, 0.30, 0.48
    // and 0.66. Each window draws one number to decide whether it is bright or dim.
    for (double wy = horizonte - bh + bh * 0.12; wy < horizonte - bh * 0.2; wy += bh * 0.18)
      for (double wx = x + bw * 0.2; wx < x + bw * 0.8; wx += bw * 0.3)
        l.rect(wx, wy, bw * 0.14, bh * 0.08, 0, Color{1, 0.9f, 0.5f, (siguiente() % 2) ? 0.8f : 0.25f});
    x += bw + w * 0.015;
  }
  l.rect(0, horizonte, w, h - horizonte, 0, vertical(suelo, oscurece(suelo, 0.35f), horizonte, h));
  l.rect(w * 0.42, horizonte, w * 0.16, h - horizonte, 0, Color{1, 1, 1, 0.08f});
  if (!titulo.empty()) {
    // The banner is twice the text height and centred on the same line. At 400 x 300, t is 22.5,
    // the banner runs from y 217.5 to 262.5, and the text may take 312 of its 336 units.
    const double t = std::min(w, h) * 0.075;
    l.rect(w * 0.08, h * 0.8 - t, w * 0.84, t * 2, t * 0.5, Color{0, 0, 0, 0.35f});
    l.texto(titulo, w / 2, h * 0.8, t, kCrema, kTinta, w * 0.78);
  }
}

// The shadow reaches 0.92 * 1.05 = 0.966 of the half side, so it is not cut off. The symbol may be
// 1.5 r wide, inside the 1.72 r diameter of the inner disc.
void icono(Lienzo& l, Color disco, const std::string& simbolo) {
  const double cx = l.ancho() / 2, cy = l.alto() / 2, r = std::min(cx, cy) * 0.92;
  l.circulo(cx, cy + r * 0.05, r, Color{0, 0, 0, 0.3f});
  l.circulo(cx, cy, r, oscurece(disco, 0.35f));
  l.circulo(cx, cy, r * 0.86, radial(aclara(disco, 0.3f), disco, cx - r * 0.3, cy - r * 0.3, r * 1.4));
  l.texto(simbolo, cx, cy, r * 1.05, kBlanco, oscurece(disco, 0.5f), r * 1.5);
}

// The spark is centred near the end of the fuse and rises to 1.15 r above cy, so this symbol needs
// some room beyond its nominal radius.
void bomba(Lienzo& l, double cx, double cy, double r) {
  l.circulo(cx, cy + r * 0.15, r * 0.7, rgb(40, 40, 48));
  l.elipse(cx - r * 0.25, cy - r * 0.1, r * 0.18, r * 0.12, Color{1, 1, 1, 0.45f});
  l.rect(cx - r * 0.2, cy - r * 0.7, r * 0.4, r * 0.25, r * 0.05, rgb(90, 90, 100));
  l.linea(cx, cy - r * 0.65, cx + r * 0.35, cy - r * 0.9, r * 0.1, rgb(160, 120, 70));
  l.estrella(cx + r * 0.42, cy - r * 0.93, r * 0.22, r * 0.09, 6, rgb(255, 200, 40));
}

// Fins and flame share edges with the hull, at 0.25 r to the sides and 0.5 r below, so moving one
// of those numbers opens a gap unless its neighbour moves too.
void cohete(Lienzo& l, double cx, double cy, double r) {
  l.poligono({{float(cx - r * 0.25), float(cy + r * 0.5)}, {float(cx - r * 0.25), float(cy - r * 0.35)},
              {float(cx), float(cy - r * 0.85)}, {float(cx + r * 0.25), float(cy - r * 0.35)},
              {float(cx + r * 0.25), float(cy + r * 0.5)}},
             rgb(235, 235, 240));
  l.poligono({{float(cx - r * 0.25), float(cy + r * 0.1)}, {float(cx - r * 0.55), float(cy + r * 0.6)},
              {float(cx - r * 0.25), float(cy + r * 0.5)}},
             kRojo);
  l.poligono({{float(cx + r * 0.25), float(cy + r * 0.1)}, {float(cx + r * 0.55), float(cy + r * 0.6)},
              {float(cx + r * 0.25), float(cy + r * 0.5)}},
             kRojo);
  l.circulo(cx, cy - r * 0.2, r * 0.13, rgb(80, 160, 230));
  l.poligono({{float(cx - r * 0.18), float(cy + r * 0.5)}, {float(cx), float(cy + r * 0.95)},
              {float(cx + r * 0.18), float(cy + r * 0.5)}},
             rgb(255, 170, 30));
}

void reloj(Lienzo& l, double cx, double cy, double r) {
  l.circulo(cx, cy, r * 0.78, rgb(60, 60, 70));
  l.circulo(cx, cy, r * 0.66, kCrema);
  // One mark every 30 degrees. Starting from angle 0 on the right, i = 3 falls at the bottom
  // because y points down.
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    l.linea(cx + std::cos(a) * r * 0.52, cy + std::sin(a) * r * 0.52, cx + std::cos(a) * r * 0.6,
            cy + std::sin(a) * r * 0.6, r * 0.06, kTinta);
  }
  l.linea(cx, cy, cx, cy - r * 0.45, r * 0.09, kTinta);
  l.linea(cx, cy, cx + r * 0.32, cy + r * 0.1, r * 0.09, kRojo);
  // The hub comes last to hide where the two hands meet.
  l.circulo(cx, cy, r * 0.08, kTinta);
}

void binoculares(Lienzo& l, double cx, double cy, double r) {
  const Color cuerpo = rgb(50, 50, 60), lente = rgb(110, 190, 240);
  // s mirrors the two tubes around cx. The glint's own offset is not multiplied by s, so both
  // lenses are lit from the same side.
  for (double s : {-1.0, 1.0}) {
    l.rect(cx + s * r * 0.38 - r * 0.2, cy - r * 0.45, r * 0.4, r * 0.6, r * 0.1, cuerpo);
    l.circulo(cx + s * r * 0.38, cy + r * 0.2, r * 0.34, cuerpo);
    l.circulo(cx + s * r * 0.38, cy + r * 0.2, r * 0.22, lente);
    l.elipse(cx + s * r * 0.38 - r * 0.07, cy + r * 0.12, r * 0.07, r * 0.05, Color{1, 1, 1, 0.7f});
  }
  // Slightly wider than the gap between the tubes (0.4 r against 0.36 r), so it joins them without
  // a seam.
  l.rect(cx - r * 0.2, cy - r * 0.2, r * 0.4, r * 0.22, r * 0.05, cuerpo);
}

// The barrel points left. The grip is painted over the round frame and the ring over both; the
// small sight overlaps the barrel's top by 0.02 r to stay attached.
void pistola(Lienzo& l, double cx, double cy, double r) {
  const Color metal = rgb(70, 70, 80), mango = rgb(130, 80, 40);
  l.rect(cx - r * 0.7, cy - r * 0.35, r * 1.3, r * 0.28, r * 0.06, metal);
  l.circulo(cx - r * 0.1, cy - r * 0.1, r * 0.22, metal);
  l.poligono({{float(cx - r * 0.05), float(cy)}, {float(cx + r * 0.35), float(cy)},
              {float(cx + r * 0.55), float(cy + r * 0.7)}, {float(cx + r * 0.15), float(cy + r * 0.7)}},
             mango);
  l.anillo(cx + r * 0.02, cy + r * 0.12, r * 0.16, r * 0.05, metal);
  l.rect(cx - r * 0.72, cy - r * 0.45, r * 0.08, r * 0.12, 0, metal);
}

void rodillo(Lienzo& l, double cx, double cy, double r) {
  l.rect(cx - r * 0.7, cy - r * 0.6, r * 1.4, r * 0.5, r * 0.15, rgb(245, 245, 245));
  l.rect(cx - r * 0.7, cy - r * 0.6, r * 1.4, r * 0.15, r * 0.07, rgb(220, 60, 150));
  // Three strokes form the bent arm. They share end points, and the round ends made by linea fill
  // the corners.
  l.linea(cx + r * 0.7, cy - r * 0.35, cx + r * 0.8, cy - r * 0.35, r * 0.08, rgb(90, 90, 90));
  l.linea(cx + r * 0.8, cy - r * 0.35, cx + r * 0.8, cy + r * 0.05, r * 0.08, rgb(90, 90, 90));
  l.linea(cx + r * 0.8, cy + r * 0.05, cx, cy + r * 0.15, r * 0.08, rgb(90, 90, 90));
  l.rect(cx - r * 0.09, cy + r * 0.1, r * 0.18, r * 0.75, r * 0.06, rgb(150, 90, 40));
}

// The ears go first so that the head covers their lower parts, and the optional drill goes last,
// over the head.
void raton(Lienzo& l, double cx, double cy, double r, bool taladro) {
  const Color pelo = rgb(150, 150, 160), rosa = rgb(240, 160, 170);
  l.circulo(cx - r * 0.42, cy - r * 0.4, r * 0.26, pelo);
  l.circulo(cx + r * 0.42, cy - r * 0.4, r * 0.26, pelo);
  l.circulo(cx - r * 0.42, cy - r * 0.4, r * 0.15, rosa);
  l.circulo(cx + r * 0.42, cy - r * 0.4, r * 0.15, rosa);
  l.elipse(cx, cy + r * 0.05, r * 0.5, r * 0.45, pelo);
  l.circulo(cx - r * 0.18, cy - r * 0.02, r * 0.07, kTinta);
  l.circulo(cx + r * 0.18, cy - r * 0.02, r * 0.07, kTinta);
  l.circulo(cx, cy + r * 0.2, r * 0.09, rosa);
  if (taladro)
    l.poligono({{float(cx + r * 0.3), float(cy + r * 0.4)}, {float(cx + r * 0.95), float(cy + r * 0.75)},
                {float(cx + r * 0.35), float(cy + r * 0.8)}},
               rgb(200, 200, 210));
}

// The larger dark star underneath shows around the gold one as its outline.
void placa(Lienzo& l, double cx, double cy, double r) {
  l.estrella(cx, cy, r * 0.75, r * 0.42, 6, oscurece(kOro, 0.3f));
  l.estrella(cx, cy, r * 0.62, r * 0.35, 6, kOro);
  l.circulo(cx, cy, r * 0.2, aclara(kOro, 0.4f));
}

void lata(Lienzo& l, double cx, double cy, double w, double h, Color color) {
  const double x = cx - w / 2, y = cy - h / 2;
  // The blend weight peaks at 35% of the width: t = 0.35 gives 1, the left edge 0.44 and the right
  // edge -0.04, a touch beyond the dark tone since mezcla does not clamp.
  l.rect(x, y + h * 0.05, w, h * 0.9, w * 0.12, [=](double px, double) {
    const double t = (px - x) / w;  // cylinder shading across the can
    return mezcla(oscurece(color, 0.3f), aclara(color, 0.35f), float(1 - std::abs(t - 0.35) * 1.6));
  });
  l.rect(x + w * 0.05, y, w * 0.9, h * 0.08, w * 0.1, rgb(200, 200, 210));
  l.rect(x + w * 0.05, y + h * 0.92, w * 0.9, h * 0.08, w * 0.1, rgb(170, 170, 180));
  l.rect(x, y + h * 0.38, w, h * 0.24, 0, Color{1, 1, 1, 0.85f});
  l.circulo(cx, cy, std::min(w, h) * 0.1, oscurece(color, 0.2f));
}

void pata(Lienzo& l, double cx, double cy, double r, double giro) {
  const Color pelo = rgb(196, 140, 90), almohadilla = rgb(240, 170, 160);
  const double c = std::cos(giro), s = std::sin(giro);
  // Rotates an offset about (cx, cy); positive angles turn clockwise on screen. With giro at 90
  // degrees the toe offset (0, -0.75 r) becomes (0.75 r, 0), so the paw points right.
  auto en = [&](double dx, double dy) { return SDL_FPoint{float(cx + dx * c - dy * s), float(cy + dx * s + dy * c)}; };
  // the arm runs down out of the picture
  const SDL_FPoint a = en(0, r * 0.4), b = en(0, r * 3);
  // Painted before the palm, which hides the arm's upper end. What runs off the canvas is clipped
  // by rellena.
  l.linea(a.x, a.y, b.x, b.y, r * 1.1, oscurece(pelo, 0.15f));
  l.circulo(cx, cy, r * 0.75, pelo);
  // The pads use a slightly shorter offset than the toes, so they sit a little towards the palm.
  for (int i = -1; i <= 1; ++i) {
    const SDL_FPoint d = en(i * r * 0.45, -r * 0.75);
    l.circulo(d.x, d.y, r * 0.3, pelo);
    const SDL_FPoint p = en(i * r * 0.45, -r * 0.72);
    l.circulo(p.x, p.y, r * 0.14, almohadilla);
  }
}

void candado(Lienzo& l, double cx, double cy, double r) {
  // A whole ring serves as the shackle, because the body painted next covers its lower part, down
  // to cy + 0.2 r.
  l.anillo(cx, cy - r * 0.25, r * 0.45, r * 0.14, rgb(160, 160, 170));
  l.rect(cx - r * 0.65, cy - r * 0.2, r * 1.3, r * 1.0, r * 0.15, kOro);
  l.circulo(cx, cy + r * 0.2, r * 0.13, kTinta);
  l.rect(cx - r * 0.05, cy + r * 0.25, r * 0.1, r * 0.3, 0, kTinta);
}

// Neck and sack have the same colour and overlap, so they read as one shape; the tie then marks
// the neck.
void bolsa(Lienzo& l, double cx, double cy, double r, Color color) {
  l.circulo(cx, cy + r * 0.2, r * 0.75, color);
  l.poligono({{float(cx - r * 0.3), float(cy - r * 0.45)}, {float(cx + r * 0.3), float(cy - r * 0.45)},
              {float(cx + r * 0.15), float(cy - r * 0.7)}, {float(cx - r * 0.15), float(cy - r * 0.7)}},
             color);
  l.rect(cx - r * 0.3, cy - r * 0.55, r * 0.6, r * 0.12, r * 0.05, oscurece(color, 0.4f));
  l.texto("$", cx, cy + r * 0.25, r * 0.8, kOro, oscurece(color, 0.5f));
}

}  // namespace tovik::genart
