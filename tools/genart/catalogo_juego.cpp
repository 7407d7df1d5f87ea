// The play scene's power-ups and effects: the icon sheets with their fill pictures, the
// drill rat, the gunslinger, the auto-play mouse, the missile rat, explosions, sights,
// the paint roller's pictures, the frozen clock, the board frame and the touch marker;
// and the app's icon.
// Sprite sheets are frames of equal size left to right; assets/README.md lists their
// frame sizes in pixels. Pictures the game tints are drawn in light greys.
#include <algorithm>
#include <cmath>

#include "tools/genart/catalogo.hpp"
#include "tools/genart/dibujos.hpp"
#include "tools/genart/personajes.hpp"

namespace tovik::genart {

using namespace paleta;

// Builds a strip of numbered frames as one picture. The painter is kept for later, so everything
// it needs is captured by value. `pinta` gets frame numbers from 1 to `frames`, and the painters
// that work out their own timing rely on that.
Pieza hoja(std::string nombre, int frames, double fw, double fh, double escala, Cuadro pinta) {
  // The frame size is rounded to whole pixels first, and the sheet's size is worked back from
  // that, so each frame starts on a pixel edge. A 504.66 wide frame at scale 1 becomes 505 pixels,
  // and six of them make a sheet 3030 wide. The lower bound of 1 keeps a tiny frame from
  // vanishing.
  const int pw = std::max(1, int(std::lround(fw * escala))), ph = std::max(1, int(std::lround(fh * escala)));
  return {std::move(nombre), frames * pw / escala, ph / escala, escala, [=](Lienzo& l) {
            for (int f = 1; f <= frames; ++f) {
              // Each frame gets its own canvas, so a painter can take `ancho()` and `alto()` as
              // the frame's size, and a shape that runs over the edge does not land in the
              // neighbouring frame.
              Lienzo cuadro(pw / escala, ph / escala, escala);
              pinta(cuadro, f);
              // The offset is in pixels, unlike the canvas sizes above, which are divided by
              // `escala`.
              l.pega(cuadro, (f - 1) * pw, 0);
            }
          }};
}

namespace {

// A soft light centred on (cx, cy) fading out at r.
void luz(Lienzo& l, double cx, double cy, double r, Color c) {
  // Opacity falls as (1 - d) to the power 1.5, so halfway out about 35 % of `c.a` is left. Capping
  // d at 1 matters: a sample just past the rim would give a negative base, and a fractional power
  // of that is not a number. `r` must be above zero because it divides.
  l.circulo(cx, cy, r, [=](double x, double y) {
    const double d = std::min(1.0, std::hypot(x - cx, y - cy) / r);
    return Color{c.r, c.g, c.b, float(c.a * std::pow(1 - d, 1.5))};
  });
}

// The board's colour tints, colours 1 to 7.
const Color kTintes[7] = {rgb(250, 250, 250), rgb(255, 128, 0), rgb(255, 255, 0), rgb(250, 0, 0),
                          rgb(76, 0, 153),    rgb(0, 128, 255), rgb(0, 255, 0)};

using Simbolo = void (*)(Lienzo&, double, double, double);

// A power-up icon: frames 1 to 10 fill from the bottom, 10 % a frame; 11 and 12 are the
// full icon lit, for the full meter's glow.
void iconoPoder(Lienzo& l, int f, Simbolo simbolo, Color color) {
  const double cx = l.ancho() / 2, cy = l.alto() / 2, r = std::min(cx, cy) * 0.9;
  // y grows downwards, so a fuller meter means a smaller `nivel`. Frame 1 puts it at cy + 0.8 r, a
  // thin sliver in the 0.86 r disc; frame 5 at cy; frame 10 at cy - r, above the disc. Frames 11
  // and 12 are held at full.
  const double lleno = std::min(f, 10) / 10.0, nivel = cy + r - 2 * r * lleno;
  // The glow goes down before the discs, so only its outer edge shows around the icon. Its radius,
  // 1.1 times 0.9 of the half side, just fits in the frame.
  if (f > 10) luz(l, cx, cy, r * 1.1, Color{1, 0.9f, 0.4f, f == 11 ? 0.8f : 1.0f});
  l.circulo(cx, cy + r * 0.05, r, Color{0, 0, 0, 0.3f});
  l.circulo(cx, cy, r, oscurece(color, 0.45f));
  const Color vacio = rgb(90, 85, 80), claro = aclara(color, 0.35f);
  // Below the level the mix weight grows with depth, which shades the fill from its surface down;
  // above it the disc keeps the empty colour.
  l.circulo(cx, cy, r * 0.86, [=](double, double y) { return y >= nivel ? mezcla(claro, color, float((y - nivel) / (2 * r))) : vacio; });
  if (lleno < 1) l.linea(cx - r * 0.86, nivel, cx + r * 0.86, nivel, r * 0.04, Color{1, 1, 1, 0.5f});
  l.elipse(cx - r * 0.3, cy - r * 0.45, r * 0.32, r * 0.14, Color{1, 1, 1, 0.35f});
  // The symbol comes after the fill and the level line, so it stays readable at every level.
  simbolo(l, cx, cy, r * 0.75);
  if (f > 10) l.anillo(cx, cy, r, r * 0.08, f == 11 ? rgb(255, 230, 120) : kBlanco);
}

// The drill rat: a miner with a yellow helmet driving a jackhammer into the board.
void ratonTaladro(Lienzo& l, int f) {
  // Odd frames lean left and even ones right. The shift goes into both the figure's box and `cx`,
  // so helmet, hammer and hands shake together with the body.
  const double w = l.ancho(), h = l.alto(), sacude = (f % 2 ? -1 : 1) * w * 0.015;
  ratonPersonaje(l, Animo::Enfadado, {.ropa = rgb(230, 120, 30)}, {sacude, 0, w + sacude, h * 0.62});
  // Finds the head from the proportions of the figure's box, as `pistolero` and `ratonAutomatico`
  // do: 0.124 is a fifth of the box's 0.62 height. In a 186.5 by 362 frame the radius is 44.9 and
  // the head's centre lies near y = 76. If the box changes, these factors must follow, or the
  // helmet slips off.
  const double cx = w / 2 + sacude, cabeza = h * 0.05 + std::min(w * 0.3, h * 0.124) * 1.3;
  l.elipse(cx, cabeza - w * 0.2, w * 0.3, w * 0.17, rgb(250, 200, 30));
  l.rect(cx - w * 0.36, cabeza - w * 0.1, w * 0.72, w * 0.05, w * 0.02, rgb(200, 150, 20));
  l.circulo(cx, cabeza - w * 0.28, w * 0.05, rgb(255, 250, 200));
  // the hammer: handles, body, and a bit that goes in and out frame by frame
  const double y0 = h * 0.5, y1 = h * 0.8, punta = h * (f % 2 ? 0.93 : 0.98);
  l.rect(cx - w * 0.3, y0 - h * 0.02, w * 0.6, h * 0.035, h * 0.015, rgb(60, 60, 70));
  l.rect(cx - w * 0.13, y0, w * 0.26, y1 - y0, w * 0.05, vertical(rgb(200, 60, 40), rgb(140, 40, 30), y0, y1));
  l.rect(cx - w * 0.13, y0 + (y1 - y0) * 0.4, w * 0.26, h * 0.03, 0, rgb(60, 60, 70));
  l.poligono({{float(cx - w * 0.05), float(y1)}, {float(cx + w * 0.05), float(y1)}, {float(cx), float(punta)}},
             rgb(190, 190, 200));
  // Even frames are those with the bit at its lowest, 0.98 h, so dust and blow fall together. The
  // five puffs step up by 0.01 h away from the middle, making a low mound.
  if (f % 2 == 0)  // dust where the bit strikes
    for (int i = -2; i <= 2; ++i) l.circulo(cx + i * w * 0.09, h * 0.975 - std::abs(i) * h * 0.01, w * 0.06, Color{0.8f, 0.75f, 0.65f, 0.7f});
  // The hands come last so that they cover the ends of the handle, which reaches 0.3 w to each
  // side.
  for (double s : {-1.0, 1.0}) l.circulo(cx + s * w * 0.3, y0, w * 0.07, rgb(160, 150, 150));
}

// The shake prompt: a bold word with motion marks, light so a tint can darken a copy.
void sacudir(Lienzo& l, const std::string& palabra) {
  const double w = l.ancho(), h = l.alto();
  for (double s : {-1.0, 1.0})
    for (int i = 0; i < 3; ++i) {
      // Marks step outwards by 4 units while getting shorter and fainter, with alpha 0.9, 0.65 and
      // 0.4. On the 206 wide picture the outermost ends near x = 203, so there is little room for
      // a wider step.
      const double x = w / 2 + s * (w * 0.43 + i * 4);
      l.linea(x, h * (0.3 + i * 0.02), x + s * 3, h * (0.7 - i * 0.02), 2.5, Color{1, 1, 1, 0.9f - i * 0.25f});
    }
  l.texto(palabra, w / 2, h / 2, h * 0.62, rgb(255, 240, 120), rgb(120, 60, 10), w * 0.8);
}

// Shows all seven entries of `kTintes` in order, so the blobs follow the board's colours if the
// table changes. The thumb hole is a brown disc, not a transparent opening.
void paletaColores(Lienzo& l) {
  const double w = l.ancho(), h = l.alto();
  l.rect(2, 4, w - 4, h - 6, h * 0.45, Color{0, 0, 0, 0.3f});
  l.rect(2, 2, w - 4, h - 6, h * 0.45, vertical(rgb(215, 170, 110), rgb(170, 120, 70), 0, h));
  l.circulo(w * 0.06, h * 0.5, h * 0.14, Color{0.45f, 0.3f, 0.15f, 1});  // thumb hole
  for (int c = 0; c < 7; ++c) {
    // Blobs alternate between two heights to fit side by side. At 320 by 60 they are 38.4 apart
    // and 36 across, so a larger radius would soon make them touch.
    const double x = w * (0.17 + c * 0.12), y = h * (c % 2 ? 0.55 : 0.45);
    l.circulo(x + 1, y + 2, h * 0.3, Color{0, 0, 0, 0.25f});
    l.circulo(x, y, h * 0.3, kTintes[c]);
    l.elipse(x - h * 0.1, y - h * 0.12, h * 0.1, h * 0.05, Color{1, 1, 1, 0.6f});
  }
}

// A curtain of paint running down, light grey for the tint; its lower edge drips.
void cortinaPintura(Lienzo& l) {
  const double w = l.ancho(), h = l.alto();
  const Color c = rgb(245, 245, 245, 0.96f);
  l.rellena({0, 0, w, h}, [=](double x, double y) {
    // Raising the sine to the sixth power narrows its humps into five slim drips across the width.
    // Negative halves are cut to zero first, since an even power would turn them into drips too.
    const double gota = std::pow(std::max(0.0, std::sin(x / w * 9 * M_PI + 0.7)), 6) * h * 0.18;
    // The edge is a base at 0.72 h, a ripple of 0.02 h and a drip of up to 0.18 h, so paint never
    // passes 0.92 h. At 480 high that is about 442.
    return y < h * 0.72 + std::sin(x / w * 23) * h * 0.02 + gota;
  }, [=](double x, double) { return mezcla(c, rgb(225, 225, 225, 0.96f), float(0.5 + 0.5 * std::sin(x / 17))); });
  for (int i = 0; i < 9; ++i) l.circulo(w * (0.05 + i * 0.11), h * (0.75 + (i % 3) * 0.06), w * 0.02, c);
}

// The colour is painted in, so there is one picture per tint, whereas `cortinaPintura` is a single
// grey one.
void rodilloGrande(Lienzo& l, Color c) {
  const double w = l.ancho(), h = l.alto();
  l.rect(w * 0.1, h * 0.08, w * 0.8, h * 0.4, h * 0.1, vertical(aclara(c, 0.3f), oscurece(c, 0.2f), h * 0.08, h * 0.48));
  l.rect(w * 0.1, h * 0.08, w * 0.8, h * 0.08, h * 0.04, Color{1, 1, 1, 0.35f});
  // Drips start at 0.46 h, slightly inside the roller's lower edge at 0.48 h, so no gap shows
  // between them.
  for (int i = 0; i < 5; ++i) l.linea(w * (0.2 + i * 0.15), h * 0.46, w * (0.2 + i * 0.15), h * (0.54 + (i % 2) * 0.06), w * 0.02, c);
  const Color metal = rgb(150, 150, 160);
  l.linea(w * 0.9, h * 0.28, w * 0.95, h * 0.28, w * 0.025, metal);
  l.linea(w * 0.95, h * 0.28, w * 0.95, h * 0.6, w * 0.025, metal);
  l.linea(w * 0.95, h * 0.6, w * 0.5, h * 0.66, w * 0.025, metal);
  // The handle is drawn after the wire and starts above the wire's end at 0.66 h, hiding the
  // joint.
  l.rect(w * 0.46, h * 0.64, w * 0.08, h * 0.34, w * 0.03, rgb(150, 90, 40));
}

void salpicadura(Lienzo& l) {
  const double w = l.ancho(), h = l.alto();
  const Color c = rgb(245, 245, 245);
  l.elipse(w / 2, h * 0.6, w * 0.36, h * 0.2, c);
  for (int i = 0; i < 8; ++i) {
    // Arm lengths cycle through 0.3, 0.42 and 0.54 w. The longest exceed half the width, but they
    // fall at i = 2 and i = 5, where the angle is steep: they reach only about 0.16 w and 0.25 w
    // sideways. Changing the 0.3 turn or the count can push them over the edge.
    const double a = i * M_PI / 4 + 0.3, r = w * (0.3 + 0.12 * (i % 3));
    l.linea(w / 2, h * 0.6, w / 2 + std::cos(a) * r, h * 0.6 + std::sin(a) * r * 0.8, w * 0.08, c);
    l.circulo(w / 2 + std::cos(a) * r, h * 0.6 + std::sin(a) * r * 0.8, w * 0.07, c);
  }
  l.linea(w / 2, h * 0.08, w / 2, h * 0.45, w * 0.14, c);  // the drop that fell
  l.circulo(w / 2, h * 0.08, w * 0.07, c);
}

// A revolver held out at (x, y), pointing left, `r` its size.
void revolver(Lienzo& l, double x, double y, double r, bool fuego) {
  pistola(l, x, y, r);
  if (fuego) {
    // Two stars share one centre, the smaller and paler on top as the hot core. Their offset is
    // tied to where `pistola` puts the muzzle for a given `r`, so the two must change together.
    l.estrella(x - r * 0.95, y - r * 0.22, r * 0.45, r * 0.18, 8, rgb(255, 200, 40));
    l.estrella(x - r * 0.95, y - r * 0.22, r * 0.25, r * 0.1, 8, rgb(255, 250, 200));
  }
}

// The gunslinger: the hero with a red headband, stalking in and firing.
void pistolero(Lienzo& l, int f, int frames) {
  // `paso` runs from 0 on the first frame to 1 on the last. The lower bound on the divisor keeps a
  // one-frame sheet from dividing by zero.
  const double w = l.ancho(), h = l.alto(), paso = (f - 1.0) / std::max(1, frames - 1);
  // Limits the figure to 0.62 of the height, so in a 505 by 480 frame it is about 298 wide and
  // leaves room for a pistol on each side.
  const double ancho = std::min(w, h * 0.62);
  const double x0 = w / 2 - ancho / 2 + (f % 2 ? -w * 0.01 : w * 0.01);
  ratonPersonaje(l, Animo::Enfadado, {.ropa = rgb(70, 90, 50)}, {x0, h * 0.05, x0 + ancho, h * 0.98});
  // The head is found from the box just passed to `ratonPersonaje`: 0.93 is its height, from 0.05
  // to 0.98. Headband and pistols hang from this point, so it must follow the box.
  const double cx = x0 + ancho / 2, r = std::min(ancho * 0.3, h * 0.93 * 0.2), cabeza = h * 0.05 + h * 0.93 * 0.08 + r * 1.3;
  l.rect(cx - r * 1.02, cabeza - r * 0.62, r * 2.04, r * 0.28, r * 0.1, rgb(200, 30, 30));
  l.linea(cx + r * 0.95, cabeza - r * 0.5, cx + r * 1.5, cabeza - r * 0.1 + paso * r * 0.3, r * 0.14, rgb(200, 30, 30));
  // The pistols rise by half a head radius over the sheet. They flash on the last frame and two
  // before it, which for six frames means 4 and 6, with a dark frame between the shots.
  for (double s : {-1.0, 1.0})
    revolver(l, cx + s * r * 1.55, cabeza + r * 2.0 - paso * r * 0.5, r * 0.75, f == frames || f == frames - 2);
}

// The gunslinger's face, closing in: the eyes narrow frame by frame.
void caraRambo(Lienzo& l, int f, int frames) {
  const double w = l.ancho(), h = l.alto(), cx = w / 2, cy = h * 0.5, r = w * 0.42;
  const Color pelo = rgb(160, 150, 150);
  // Ears go first so that the head disc covers their inner parts.
  l.circulo(cx - r * 0.8, cy - r * 0.9, r * 0.45, pelo);
  l.circulo(cx + r * 0.8, cy - r * 0.9, r * 0.45, pelo);
  l.circulo(cx - r * 0.8, cy - r * 0.9, r * 0.27, rgb(240, 170, 175));
  l.circulo(cx + r * 0.8, cy - r * 0.9, r * 0.27, rgb(240, 170, 175));
  l.circulo(cx, cy, r, pelo);
  l.rect(cx - r * 1.02, cy - r * 0.72, r * 2.04, r * 0.3, r * 0.1, rgb(200, 30, 30));
  // The eye's half height shrinks from 0.16 r on the first frame to 0.048 r on the last.
  const double abierto = r * 0.16 * (1 - 0.7 * (f - 1.0) / std::max(1, frames - 1));
  for (double s : {-1.0, 1.0}) {
    l.elipse(cx + s * r * 0.38, cy - r * 0.1, r * 0.24, abierto + r * 0.02, kBlanco);
    // The pupil is capped by the eye's opening, so it never spills over the white, which is 0.02 r
    // taller. With five frames the cap takes hold from frame 4.
    l.circulo(cx + s * r * 0.34, cy - r * 0.1, std::min(r * 0.1, abierto), kTinta);
    // Brows run lower towards the nose, which gives the scowl.
    l.linea(cx + s * r * 0.62, cy - r * 0.42, cx + s * r * 0.14, cy - r * 0.28, r * 0.08, kTinta);
  }
  l.circulo(cx, cy + r * 0.25, r * 0.13, rgb(60, 40, 40));
  l.linea(cx - r * 0.3, cy + r * 0.55, cx + r * 0.3, cy + r * 0.5, r * 0.06, oscurece(pelo, 0.6f));
  for (int i = 0; i < 3; ++i) l.linea(cx - r * 0.4, cy + r * (0.28 + i * 0.1), cx - r * 0.95, cy + r * (0.22 + i * 0.14), r * 0.025, kTinta);
}

// The gunshot mark: a flash that opens and fades.
void disparo(Lienzo& l, int f) {
  // The radius grows from 0.62 to 0.98 of the half side over four frames while the alphas drop.
  // The dark hole keeps its size relative to the flash and does not fade. From a sixth frame on,
  // the star's alpha would be negative.
  const double cx = l.ancho() / 2, cy = l.alto() / 2, r = std::min(cx, cy) * (0.5 + f * 0.12);
  luz(l, cx, cy, r * 1.2, Color{1, 0.8f, 0.3f, 1.0f - f * 0.15f});
  l.estrella(cx, cy, r, r * 0.35, 7, Color{1, 0.85f, 0.2f, 1.0f - f * 0.18f});
  l.circulo(cx, cy, r * 0.25, Color{0.15f, 0.1f, 0.1f, 0.9f});
}

// The auto-play mouse drops in, wearing goggles, and points at the board.
void ratonAutomatico(Lienzo& l, int f) {
  // `entra` goes from 1 on frame 1 to 0 on frame 5. The 5 here and in the mood test below must
  // match the frame count given in `juego`, or the mouse will not land on the last frame.
  const double w = l.ancho(), h = l.alto(), entra = (5 - f) / 4.0;
  const double y0 = -h * 0.35 * entra;
  ratonPersonaje(l, f == 5 ? Animo::Contento : Animo::Enfadado, {.ropa = rgb(60, 110, 200)},
                 {w * 0.12, y0 + h * 0.05, w * 0.88, y0 + h * 0.98});
  // Uses the same head proportions as the figure's box, 0.76 w by 0.93 h, and includes `y0`, so
  // the goggles fall with the mouse.
  const double cx = w / 2, r = std::min(w * 0.76 * 0.3, h * 0.93 * 0.2), cy = y0 + h * 0.05 + h * 0.93 * 0.08 + r * 1.3;
  binoculares(l, cx, cy - r * 0.05, r * 1.05);
  if (f >= 3)
    for (int i = 0; i < 3; ++i) l.linea(w * (0.1 + i * 0.08), h * 0.88, w * (0.04 + i * 0.08), h * 0.96, 4, Color{1, 1, 1, 0.7f});
}

// The missile, nose up.
void misil(Lienzo& l) {
  const double w = l.ancho(), h = l.alto(), cx = w / 2;
  l.rect(cx - w * 0.28, h * 0.22, w * 0.56, h * 0.58, w * 0.12, vertical(rgb(240, 240, 245), rgb(180, 180, 190), 0, h));
  // The nose's base lies 0.03 h below the body's top, so the two overlap without a seam.
  l.poligono({{float(cx - w * 0.28), float(h * 0.25)}, {float(cx), float(h * 0.02)}, {float(cx + w * 0.28), float(h * 0.25)}}, kRojo);
  for (double s : {-1.0, 1.0})
    l.poligono({{float(cx + s * w * 0.28), float(h * 0.58)}, {float(cx + s * w * 0.48), float(h * 0.8)},
                {float(cx + s * w * 0.28), float(h * 0.78)}},
               kRojo);
  l.circulo(cx, h * 0.4, w * 0.13, rgb(80, 160, 230));
  l.poligono({{float(cx - w * 0.2), float(h * 0.8)}, {float(cx), float(h * 0.99)}, {float(cx + w * 0.2), float(h * 0.8)}},
             rgb(255, 170, 30));
}

// The hero riding his missile into the board.
void ratonMisil(Lienzo& l, int f) {
  const double w = l.ancho(), h = l.alto();
  ratonPersonaje(l, Animo::Enfadado, {.ropa = rgb(60, 60, 70), .antifaz = true}, {w * 0.2, h * 0.12, w * 0.8, h * 0.71});
  // Only the missile bobs; the figure's box stays still. The missile is painted over it, and its
  // top, at 0.66 h or 0.68 h, stays above the box's lower edge at 0.71 h, so the rider seems to
  // sit in it.
  const double cy = h * 0.74 + (f % 2 ? -h * 0.01 : h * 0.01);
  l.rect(w * 0.1, cy - h * 0.07, w * 0.7, h * 0.14, h * 0.07, vertical(rgb(240, 240, 245), rgb(170, 170, 180), cy - h * 0.07, cy + h * 0.07));
  l.poligono({{float(w * 0.8), float(cy - h * 0.07)}, {float(w * 0.98), float(cy)}, {float(w * 0.8), float(cy + h * 0.07)}}, kRojo);
  l.poligono({{float(w * 0.14), float(cy - h * 0.06)}, {float(w * 0.02), float(cy - h * 0.15)}, {float(w * 0.24), float(cy - h * 0.06)}}, kRojo);
  // The flame cycles through three lengths and the bob through two, so the motion repeats after
  // six frames, the length of the sheet, and loops without a jump.
  const double llama = w * (0.1 + 0.04 * (f % 3));
  l.poligono({{float(w * 0.1), float(cy - h * 0.05)}, {float(w * 0.1 - llama), float(cy)}, {float(w * 0.1), float(cy + h * 0.05)}},
             rgb(255, 170, 30));
}

// A fireball that swells, breaks into smoke and fades; `t` from 0 to 1.
void explosion(Lienzo& l, double t) {
  const double cx = l.ancho() / 2, cy = l.alto() / 2, R = std::min(cx, cy) * 0.95;
  // The square root makes growth fast at first: a quarter of the way in, the radius is already
  // 0.625 R. Fire is gone at t = 0.77, and the bound at zero keeps its alpha and radii from going
  // negative. Smoke peaks at t = 0.5 and is back to nothing at t = 1, so the last frame is
  // practically empty.
  const double r = R * (0.25 + 0.75 * std::sqrt(t)), fuego = std::max(0.0, 1 - t * 1.3), humo = std::sin(t * M_PI);
  for (int i = 0; i < 9; ++i) {
    // Puffs of radius 0.45 r centred at 0.55 r reach exactly r, and adding `t` to the angle makes
    // the ring turn slowly. They are drawn first so the fire covers them.
    const double a = i * 2 * M_PI / 9 + t, d = r * 0.55;
    l.circulo(cx + std::cos(a) * d, cy + std::sin(a) * d, r * 0.45, Color{0.35f, 0.32f, 0.3f, float(0.6 * humo)});
  }
  luz(l, cx, cy, r, Color{1, 0.55f, 0.1f, float(fuego)});
  l.circulo(cx, cy, r * 0.55 * fuego, Color{1, 0.85f, 0.3f, float(fuego)});
  l.circulo(cx, cy, r * 0.3 * fuego, Color{1, 1, 0.85f, float(fuego)});
}

// A burst of light with rays, for coin flights and the tally's columns.
void estallido(Lienzo& l, int rayos, Color c) {
  const double cx = l.ancho() / 2, cy = l.alto() / 2, r = std::min(cx, cy);
  luz(l, cx, cy, r, c);
  for (int i = 0; i < rayos; ++i) {
    // Long and short rays alternate, so `rayos` should be even; an odd count would put two long
    // ones side by side where the circle closes.
    const double a = i * 2 * M_PI / rayos, largo = r * (i % 2 ? 0.75 : 0.98);
    l.linea(cx + std::cos(a) * r * 0.2, cy + std::sin(a) * r * 0.2, cx + std::cos(a) * largo, cy + std::sin(a) * largo,
            r * 0.05, Color{c.r, c.g, c.b, 0.8f});
  }
  // Slightly wider than the 0.2 r where the rays begin, so it hides their inner ends.
  l.circulo(cx, cy, r * 0.22, Color{1, 1, 1, 0.9f});
}

// `escarcha` scales only the icicles' length; the rest depends on the canvas size.
void relojCongelado(Lienzo& l, double escarcha) {
  // The centre sits below the middle to leave room for the button, whose top is 1.22 r above it.
  const double w = l.ancho(), h = l.alto(), cx = w / 2, cy = h * 0.56, r = std::min(w, h) * 0.42;
  const Color hielo = rgb(170, 220, 250);
  l.rect(cx - r * 0.2, cy - r * 1.22, r * 0.4, r * 0.2, r * 0.05, rgb(120, 150, 180));
  l.circulo(cx, cy, r, rgb(80, 120, 160));
  l.circulo(cx, cy, r * 0.86, radial(kBlanco, hielo, cx - r * 0.3, cy - r * 0.3, r * 1.2));
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    l.linea(cx + std::cos(a) * r * 0.68, cy + std::sin(a) * r * 0.68, cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8,
            r * 0.05, rgb(60, 90, 130));
  }
  l.linea(cx, cy, cx, cy - r * 0.55, r * 0.07, rgb(40, 60, 100));
  l.linea(cx, cy, cx + r * 0.4, cy + r * 0.1, r * 0.07, rgb(40, 60, 100));
  // frost: icicles hanging from the rim and a few snow crystals
  for (int i = 0; i < 7; ++i) {
    // Places each icicle's root on the lower half of the rim, from -0.75 r to 0.75 r; the 0.98
    // pulls it slightly inwards so it stays attached. The bound keeps the root's argument from
    // going negative.
    const double x = cx - r * 0.75 + i * r * 0.25, y = cy + std::sqrt(std::max(0.0, r * r - (x - cx) * (x - cx))) * 0.98;
    l.poligono({{float(x - r * 0.07), float(y - r * 0.05)}, {float(x + r * 0.07), float(y - r * 0.05)},
                {float(x), float(y + r * escarcha * (0.2 + 0.1 * (i % 3)))}},
               Color{0.85f, 0.95f, 1, 0.95f});
  }
  for (double s : {-1.0, 1.0})
    for (int k = 0; k < 3; ++k) {
      const double x = cx + s * r * 0.95, y = cy - r * 0.6 + k * r * 0.12, t = r * 0.16;
      for (int j = 0; j < 3; ++j) {
        // Three full strokes through the centre, 60 degrees apart, give the six arms of a crystal.
        const double a = j * M_PI / 3;
        l.linea(x - std::cos(a) * t, y - std::sin(a) * t, x + std::cos(a) * t, y + std::sin(a) * t, r * 0.025, kBlanco);
      }
    }
}

// The board frame: a rounded wooden rim around the seven by seven cells, open inside.
void recuadro(Lienzo& l) {
  // `g` is the rim's width. The heights lose 2 more units because the bottom strip belongs to the
  // shadow, so a 326 by 334 picture opens to 312 by 318.
  const double w = l.ancho(), h = l.alto(), g = 7;
  l.rect(0, 2, w, h - 2, 14, Color{0, 0, 0, 0.35f});
  l.rect(0, 0, w, h - 2, 14, vertical(rgb(200, 140, 75), rgb(130, 80, 40), 0, h));
  l.marcoRect(1, 1, w - 2, h - 4, 13, 1.5, rgb(240, 200, 140));
  // Must come after the wood and before the glass: it clears the shadow and the rim's filled
  // middle, and would clear the glass too if that were already there.
  l.perfora({0, 0, w, h}, [=](double x, double y) { return enRectRed(x, y, g, g, w - 2 * g, h - 2 * g - 2, 8); });
  l.rect(g, g, w - 2 * g, h - 2 * g - 2, 8, Color{0.1f, 0.06f, 0.03f, 0.28f});  // a dark glass under the coins
  l.marcoRect(g - 1, g - 1, w - 2 * g + 2, h - 2 * g, 9, 1.2, rgb(90, 55, 25));
}

// The touch marker: a bright ring that frames the coin under the finger.
void marcaToque(Lienzo& l) {
  const double cx = l.ancho() / 2, cy = l.alto() / 2, r = std::min(cx, cy) * 0.92;
  // The middle holds only this glow, at most 0.55 opaque, so the coin beneath stays visible.
  luz(l, cx, cy, r, Color{1, 1, 0.8f, 0.55f});
  l.anillo(cx, cy, r * 0.86, r * 0.12, Color{1, 0.95f, 0.6f, 0.95f});
  l.anillo(cx, cy, r * 0.72, r * 0.04, Color{1, 1, 1, 0.8f});
}

// A mask for "agua.png": white where the water shows, black elsewhere, with a black rim.
void mascaraAgua(Lienzo& l) {
  const double w = l.ancho(), h = l.alto();
  l.fondo([](double, double) { return rgb(0, 0, 0); });
  // The box is given by its corners, unlike `rect`, which takes a width and height; what it leaves
  // out keeps the black background as a 4 unit rim. The surface makes six waves between 0.03 h and
  // 0.13 h. At 304 high its crests are near y = 9, clear of the rim.
  l.rellena({4, 4, w - 4, h - 4}, [=](double x, double y) { return y > h * 0.08 + std::sin(x / w * 12 * M_PI) * h * 0.05; },
            [](double, double) { return rgb(255, 255, 255); });
}

// The sights of a hint: four brackets around a cross.
void mira(Lienzo& l, Color c) {
  const double w = l.ancho(), h = l.alto(), cx = w / 2, cy = h / 2, g = std::min(w, h) * 0.08;
  // The ring uses the smaller side so it stays round on an 80 by 74 picture, while the bars below
  // follow each side's own length and run out past it.
  l.anillo(cx, cy, std::min(w, h) * 0.42, g, c);
  for (double s : {-1.0, 1.0}) {
    l.linea(cx + s * w * 0.08, cy, cx + s * w * 0.48, cy, g * 0.8, c);
    l.linea(cx, cy + s * h * 0.08, cx, cy + s * h * 0.48, g * 0.8, c);
  }
  l.circulo(cx, cy, g * 0.7, c);
}

// The painted look of a coin the roller reaches: it spins while the paint lands, frames 1 to 6.
void monedaPintada(Lienzo& l, int f) {
  const double cx = l.ancho() / 2, cy = l.alto() / 2, r = std::min(cx, cy) * 0.9;
  // Over six frames the width goes 1, 0.81, 0.31, 0.31, 0.81, 1, so the coin starts and ends face
  // on. The lower bounds in the ellipses would matter only with other angles, where the coin could
  // shrink to nothing.
  const double giro = std::abs(std::cos((f - 1) * M_PI / 5));  // turns edge-on and back
  l.elipse(cx, cy, r * std::max(0.15, giro), r, rgb(215, 215, 220));
  l.elipse(cx, cy, r * std::max(0.1, giro) * 0.8, r * 0.8, rgb(250, 250, 250));
  // Each frame adds one spot. Positions depend only on `i`, so earlier spots keep their place, and
  // scaling x by `giro` makes them turn with the coin.
  for (int i = 0; i < f; ++i)
    l.circulo(cx + std::cos(i * 1.3) * r * 0.45 * giro, cy + std::sin(i * 2.1) * r * 0.45, r * 0.12, rgb(235, 235, 235));
}

// The sparkle that runs over a coin: a four-point star that flares and dies, frames 1 to 7.
void destello(Lienzo& l, int f) {
  // Times are taken at the middle of each frame, so the flare is symmetric and no frame is blank:
  // brightness is 0.22 on frames 1 and 7 and 1 on frame 4. The 7 must match the count in `juego`.
  const double cx = l.ancho() / 2, cy = l.alto() / 2, t = (f - 0.5) / 7, brillo = std::sin(t * M_PI);
  const double r = std::min(cx, cy) * (0.3 + 0.65 * brillo);
  luz(l, cx, cy, r, Color{1, 0.98f, 0.85f, float(0.8 * brillo)});
  l.estrella(cx, cy, r, r * 0.16, 4, Color{1, 1, 1, float(0.3 + 0.7 * brillo)});
  l.estrella(cx, cy, r * 0.5, r * 0.1, 4, Color{1, 1, 0.9f, float(brillo)});
}

}  // namespace

// Each entry gives a file name, width, height, scale and painter; sizes are in units, and
// multiplied by the scale they give pixels. For sheets the size is that of one frame.
std::vector<Pieza> juego() {
  std::vector<Pieza> v;
  struct Icono {
    const char* nombre;
    Simbolo simbolo;
    Color color;
  };
  // Painters run after this loop has ended, so each lambda copies its `Icono` instead of referring
  // to the loop variable.
  for (const Icono i : {Icono{"especial bombasheet.png", bomba, rgb(240, 110, 60)},
                        Icono{"especial misilsheet.png", cohete, rgb(70, 150, 240)},
                        Icono{"especial pinturasheet.png", rodillo, rgb(230, 80, 170)},
                        Icono{"especial pistolasheet.png", pistola, rgb(220, 170, 90)}})
    v.push_back(hoja(i.nombre, 12, 121.5, 121, 2, [i](Lienzo& l, int f) { iconoPoder(l, f, i.simbolo, i.color); }));
  v.push_back(hoja("raton taladro sheet.png", 4, 186.5, 362, 2, ratonTaladro));
  v.push_back({"sacude.png", 237, 69, 2, [](Lienzo& l) { sacudir(l, "¡SACUDE!"); }});
  v.push_back({"shake.png", 206, 69, 2, [](Lienzo& l) { sacudir(l, "SHAKE!"); }});
  v.push_back({"paletacolores.png", 320, 60, 2, paletaColores});
  v.push_back({"pintura2.png", 320, 480, 1, cortinaPintura});
  // File numbers start at 1 and the table at 0, hence the `c - 1`.
  for (int c = 1; c <= 7; ++c)
    v.push_back({"rolo" + std::to_string(c) + ".png", 320, 284, 1, [c](Lienzo& l) { rodilloGrande(l, kTintes[c - 1]); }});
  v.push_back({"splash2.png", 86, 117, 2, salpicadura});
  // The frame count appears twice, for the sheet and for the painter's timing, and both must
  // change together.
  v.push_back(hoja("raton cara rambo.png", 5, 271.6, 480, 1, [](Lienzo& l, int f) { caraRambo(l, f, 5); }));
  v.push_back(hoja("raton pistola.png", 6, 504.66, 480, 1, [](Lienzo& l, int f) { pistolero(l, f, 6); }));
  v.push_back(hoja("efecto pistola.png", 4, 43.5, 36, 2, disparo));
  v.push_back(hoja("ratonautomatico.png", 5, 316.6, 411, 1, ratonAutomatico));
  v.push_back({"misil cover sin brillo.png", 30, 60, 3, misil});
  v.push_back(hoja("ratonmisil.png", 6, 301, 400.5, 1, ratonMisil));
  // Dividing by one less than the frame count makes `t` run from exactly 0 to 1; a new count needs
  // a new divisor. At scale 0.5 each frame is 230 by 237 pixels.
  v.push_back(hoja("sheet explosion.png", 12, 460, 474, 0.5, [](Lienzo& l, int f) { explosion(l, (f - 1) / 11.0); }));
  v.push_back(hoja("nuevaexplosion_Spritesheet.png", 6, 400, 400, 0.5, [](Lienzo& l, int f) { explosion(l, (f - 1) / 5.0); }));
  v.push_back({"fxpuntos4.png", 100, 99, 2, [](Lienzo& l) { estallido(l, 12, Color{1, 0.85f, 0.4f, 0.9f}); }});
  v.push_back({"fxpuntos10.png", 100, 101, 2, [](Lienzo& l) { estallido(l, 16, Color{1, 1, 0.8f, 0.95f}); }});
  v.push_back({"arin.png", 65, 65, 2, [](Lienzo& l) { estallido(l, 8, Color{1, 1, 1, 0.95f}); }});
  for (const char* n : {"brillito.png", "brillito2.png"})
    v.push_back({n, 96, 106, 1, [n](Lienzo& l) {
                   // Wrapped in a string to compare the text, since comparing two `const char*`
                   // would compare addresses.
                   const bool segundo = std::string(n) == "brillito2.png";
                   // These coordinates are the centre of the 96 by 106 canvas written out, so they
                   // must change with its size.
                   luz(l, 48, 53, 46, Color{1, 1, 0.85f, 0.7f});
                   l.estrella(48, 53, 46, 6, segundo ? 6 : 4, Color{1, 1, segundo ? 0.8f : 1.0f, 0.95f});
                 }});
  v.push_back({"tiempo congelado.png", 96, 122, 1, [](Lienzo& l) { relojCongelado(l, 0.6); }});
  v.push_back({"relojfrizado.png", 640, 615, 0.5, [](Lienzo& l) { relojCongelado(l, 1); }});
  v.push_back({"recuadro.png", 326, 334, 2, recuadro});
  v.push_back({"mascaratouch.png", 150, 150, 1, marcaToque});
  v.push_back({"aguamask.png", 520, 304, 0.5, mascaraAgua});
  v.push_back({"mira roja.png", 80, 74, 2, [](Lienzo& l) { mira(l, rgb(235, 40, 30)); }});
  v.push_back({"mira amarilla.png", 80, 74, 2, [](Lienzo& l) { mira(l, rgb(255, 220, 30)); }});
  v.push_back({"barraobjetivo2.png", 292, 20, 2, [](Lienzo& l) {  // tinted by the round's mode
                 l.rect(0, 0, 292, 20, 10, vertical(rgb(255, 255, 255), rgb(200, 200, 200), 0, 20));
                 l.rect(4, 2, 284, 6, 3, Color{1, 1, 1, 0.5f});
               }});
  v.push_back(hoja("monedasHD/sheet efecto4.png", 6, 100, 100, 1, monedaPintada));
  // the app's icon, which the shop's tweet carries
  v.push_back({"Icon-hdpi.png", 72, 72, 1, [](Lienzo& l) {
                 // Drawn in fixed units for a 72 unit canvas; to get a larger icon, raise the
                 // scale rather than the size.
                 l.rect(2, 2, 68, 68, 14, radial(aclara(kOro, 0.3f), kOroOscuro, 24, 20, 70));
                 ratonPersonaje(l, Animo::Contento, {.ropa = rgb(60, 60, 70), .antifaz = true}, {14, 6, 58, 70});
               }});
  v.push_back(hoja("monedasHD/sheet efecto5.png", 7, 100, 100, 1, destello));
  return v;
}

}  // namespace tovik::genart
