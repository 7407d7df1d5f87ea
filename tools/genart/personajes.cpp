/*
 * Draws the characters as layers of simple shapes, where each later shape covers the earlier ones,
 * so the order of the calls is part of the picture. Sizes and positions derive from the canvas or
 * zone through a head radius r, which lets the same code serve different dimensions. The mouse is
 * the shared base: its mood sets the face and arms, its outfit the colours and headgear, and the
 * policeman is that mouse with a badge on top. The crow has a body and face of its own.
 */
#include "tools/genart/personajes.hpp"

#include <algorithm>
#include <cmath>

#include "tools/genart/dibujos.hpp"

namespace tovik::genart {

using namespace paleta;

namespace {

// Expects the head to be painted already, with the same centre and radius. y grows downwards. The
// mood picks the brows and the bend of the mouth; `piel` only tints the mouth, as a darker shade.
void cara(Lienzo& l, double cx, double cy, double r, Animo animo, Color piel) {
  const Color ojo = kTinta;
  l.circulo(cx - r * 0.35, cy - r * 0.1, r * 0.22, kBlanco);
  l.circulo(cx + r * 0.35, cy - r * 0.1, r * 0.22, kBlanco);
  l.circulo(cx - r * 0.3, cy - r * 0.05, r * 0.11, ojo);
  l.circulo(cx + r * 0.3, cy - r * 0.05, r * 0.11, ojo);
  if (animo == Animo::Enfadado) {
    // The inner end of each brow sits lower than the outer one (0.28 r above the centre against
    // 0.45 r), which gives the frown.
    l.linea(cx - r * 0.6, cy - r * 0.45, cx - r * 0.15, cy - r * 0.28, r * 0.09, ojo);
    l.linea(cx + r * 0.6, cy - r * 0.45, cx + r * 0.15, cy - r * 0.28, r * 0.09, ojo);
  }
  l.circulo(cx, cy + r * 0.25, r * 0.13, rgb(60, 40, 40));
  // The sign of `curva` bends the mouth. With cy = 200 and r = 100, boca is 250: a happy mouth has
  // its ends at 238 and its middle at 262, a smile; the other moods swap those heights.
  const double boca = cy + r * 0.5, curva = animo == Animo::Contento ? r * 0.12 : -r * 0.12;
  l.linea(cx - r * 0.25, boca - curva, cx, boca + curva, r * 0.07, oscurece(piel, 0.6f));
  l.linea(cx, boca + curva, cx + r * 0.25, boca - curva, r * 0.07, oscurece(piel, 0.6f));
}

}  // namespace

void ratonPersonaje(Lienzo& l, Animo animo, const Atuendo& a) { ratonPersonaje(l, animo, a, {0, 0, l.ancho(), l.alto()}); }

void ratonPersonaje(Lienzo& l, Animo animo, const Atuendo& a, const Caja& zona) {
  // drawn in a frame whose top left is the zone's, so offsets below are zone-relative
  const double w = zona.x1 - zona.x0, h = zona.y1 - zona.y0, ox = zona.x0, oy = zona.y0, cx = ox + w / 2;
  // The tighter side of the zone sets the head size. A 200 by 400 zone at the origin gives min(60,
  // 80) = 60 for r and 32 + 78 = 110 for cy.
  const double r = std::min(w * 0.3, h * 0.2), cy = oy + h * 0.08 + r * 1.3;
  const Color pelo = rgb(160, 150, 150), rosa = rgb(240, 170, 175);
  l.elipse(cx, oy + h * 0.97, w * 0.35, h * 0.025, Color{0, 0, 0, 0.25f});
  // tail, legs, body, arms
  l.linea(cx + r * 0.6, oy + h * 0.8, cx + r * 1.5, oy + h * 0.65, r * 0.12, rosa);
  l.rect(cx - r * 0.55, oy + h * 0.75, r * 0.4, h * 0.2, r * 0.15, oscurece(a.ropa, 0.4f));
  l.rect(cx + r * 0.15, oy + h * 0.75, r * 0.4, h * 0.2, r * 0.15, oscurece(a.ropa, 0.4f));
  // The height is the distance from the top edge to 82 % of the zone, so the body overlaps the
  // legs, which start at 75 %. In the 200 by 400 zone it runs from 158 to 328.
  l.rect(cx - r * 0.8, cy + r * 0.8, r * 1.6, oy + h * 0.82 - (cy + r * 0.8), r * 0.6,
         vertical(aclara(a.ropa, 0.2f), a.ropa, cy, oy + h * 0.8));
  const double brazo = animo == Animo::Contento ? -0.9 : 0.5;  // arms up when happy
  // s mirrors one set of offsets about cx, left arm first.
  for (double s : {-1.0, 1.0}) {
    const double x0 = cx + s * r * 0.7, y0 = cy + r * 1.1;
    const double x1 = x0 + s * r * 0.7, y1 = y0 + r * (animo == Animo::Contento ? brazo : 0.9);
    l.linea(x0, y0, x1, y1, r * 0.3, a.ropa);
    l.circulo(x1, y1, r * 0.2, pelo);
  }
  // head
  l.circulo(cx - r * 0.85, cy - r * 0.75, r * 0.5, pelo);
  l.circulo(cx + r * 0.85, cy - r * 0.75, r * 0.5, pelo);
  l.circulo(cx - r * 0.85, cy - r * 0.75, r * 0.3, rosa);
  l.circulo(cx + r * 0.85, cy - r * 0.75, r * 0.3, rosa);
  // Painted after the ears to hide their inner edges.
  l.circulo(cx, cy, r, pelo);
  // The mask goes between head and face so that the eyes show on top of it.
  if (a.antifaz) l.rect(cx - r * 0.75, cy - r * 0.35, r * 1.5, r * 0.5, r * 0.2, rgb(30, 30, 40));
  cara(l, cx, cy, r, animo, pelo);
  if (a.sombrero) {
    l.rect(cx - r * 0.9, cy - r * 0.95, r * 1.8, r * 0.18, r * 0.05, rgb(30, 30, 35));
    l.rect(cx - r * 0.55, cy - r * 1.75, r * 1.1, r * 0.85, r * 0.08, rgb(40, 40, 45));
    l.rect(cx - r * 0.55, cy - r * 1.15, r * 1.1, r * 0.15, 0, kOro);
  }
  if (a.gorra) {
    l.rect(cx - r * 0.8, cy - r * 1.05, r * 1.6, r * 0.5, r * 0.2, kAzulPolicia);
    l.rect(cx - r * 0.95, cy - r * 0.6, r * 1.9, r * 0.15, r * 0.05, rgb(20, 30, 70));
    l.estrella(cx, cy - r * 0.8, r * 0.18, r * 0.08, 5, kOro);
  }
}

void cuervo(Lienzo& l, Color plumas) {
  const double w = l.ancho(), h = l.alto(), cx = w / 2, r = std::min(w, h) * 0.3;
  l.elipse(cx, h * 0.97, w * 0.3, h * 0.02, Color{0, 0, 0, 0.25f});
  // a light rim first, so the dark bird reads on a dark screen
  const Color borde = aclara(plumas, 0.45f);
  // The rim is the body and head shapes grown by 2 units; the plumage drawn next leaves just that
  // border visible.
  l.elipse(cx, h * 0.62, r * 1.1 + 2, h * 0.3 + 2, borde);
  l.circulo(cx, h * 0.25, r * 0.9 + 2, borde);
  l.elipse(cx, h * 0.62, r * 1.1, h * 0.3, plumas);
  l.elipse(cx, h * 0.66, r * 0.7, h * 0.2, aclara(plumas, 0.25f));
  l.elipse(cx - r * 1.0, h * 0.6, r * 0.35, h * 0.18, oscurece(plumas, 0.3f));
  l.elipse(cx + r * 1.0, h * 0.6, r * 0.35, h * 0.18, oscurece(plumas, 0.3f));
  const double cy = h * 0.25;
  l.circulo(cx, cy, r * 0.9, plumas);
  l.circulo(cx - r * 0.32, cy - r * 0.1, r * 0.25, kBlanco);
  l.circulo(cx + r * 0.32, cy - r * 0.1, r * 0.25, kBlanco);
  l.circulo(cx - r * 0.28, cy - r * 0.05, r * 0.12, kTinta);
  l.circulo(cx + r * 0.28, cy - r * 0.05, r * 0.12, kTinta);
  l.poligono({{float(cx - r * 0.25), float(cy + r * 0.2)}, {float(cx + r * 0.25), float(cy + r * 0.2)},
              {float(cx), float(cy + r * 0.7)}},
             rgb(250, 180, 40));
  for (double s : {-1.0, 1.0}) l.linea(cx + s * r * 0.35, h * 0.88, cx + s * r * 0.45, h * 0.97, r * 0.12, rgb(250, 180, 40));
}

void policia(Lienzo& l) {
  // Flags not named here keep their false defaults, so there is no hat or mask. The badge must
  // come after this call, or the body would cover it.
  ratonPersonaje(l, Animo::Enfadado, {.ropa = kAzulPolicia, .gorra = true});
  const double w = l.ancho(), h = l.alto();
  placa(l, w * 0.42, h * 0.52, w * 0.08);
}

}  // namespace tovik::genart
