// Dialog boxes, buttons, panels, the HUD, the cast and the can sheets.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "tools/genart/catalogo.hpp"
#include "tools/genart/dibujos.hpp"
#include "tools/genart/personajes.hpp"

namespace tovik::genart {

using namespace paleta;

namespace {

// Light boxes carry dark text, dark boxes (kNoche) the white text some scenes write.
const Color kNaranja = rgb(240, 140, 40), kPapel = rgb(250, 240, 215), kCarton = rgb(200, 160, 110),
            kNoche = rgb(70, 50, 40);
// Dark enough under white text (over 4.5:1).
const Color kTituloDialogo = rgb(150, 70, 20), kBotonDialogo = rgb(185, 80, 20);

// The player's cans by number: each its own colour.
Color colorLata(int n) {
  static const Color c[8] = {rgb(200, 200, 200), rgb(200, 60, 50),  rgb(60, 140, 220), rgb(70, 170, 80),
                             rgb(240, 170, 30),  rgb(140, 70, 180), rgb(230, 90, 150), rgb(40, 40, 50)};
  return c[std::clamp(n, 0, 7)];
}

Pieza btn(std::string nombre, double w, double h, Color c, std::string etiqueta, double escala = 2) {
  return {std::move(nombre), w, h, escala, [c, etiqueta](Lienzo& l) { boton(l, c, etiqueta); }};
}

Pieza redondo(std::string nombre, double lado, Color c, std::string simbolo, double escala = 2) {
  return {std::move(nombre), lado, lado, escala, [c, simbolo](Lienzo& l) { icono(l, c, simbolo); }};
}

// A leaderboard tab: a rounded tab in the network's colour with its mark.
Pieza pestana(std::string nombre, Color c, std::string marca) {
  return {std::move(nombre), 80, 43, 2, [c, marca](Lienzo& l) {
            l.rect(0, 0, 80, 43, 9, oscurece(c, 0.35f));
            l.rect(3, 3, 74, 37, 7, vertical(aclara(c, 0.25f), c, 0, 43));
            l.texto(marca, 40, 22, marca.size() > 2 ? 15 : 26, kBlanco, kTinta, 70);
          }};
}

// Shaded text on a transparent ground: the titles "you win", "time's up" and the like.
Pieza rotulo(std::string nombre, double w, double h, std::string texto, Color c) {
  return {std::move(nombre), w, h, 2, [w, h, texto, c](Lienzo& l) {
            l.texto(texto, w / 2 + 1.5, h / 2 + 2, h * 0.5, Color{0, 0, 0, 0.35f}, {}, w * 0.92);
            l.texto(texto, w / 2, h / 2, h * 0.5, c, kTinta, w * 0.92);
          }};
}

// The difficulty signs: a road sign, lit or dimmed.
Pieza senal(std::string nombre, const std::string& simbolo, bool activa) {
  return {std::move(nombre), 80, 80, 2, [simbolo, activa](Lienzo& l) {
            const Color c = activa ? rgb(250, 200, 40) : rgb(150, 150, 150);
            l.poligono({{40, 3}, {77, 40}, {40, 77}, {3, 40}}, oscurece(c, 0.5f));
            l.poligono({{40, 9}, {71, 40}, {40, 71}, {9, 40}}, c);
            l.texto(simbolo, 40, 40, 28, activa ? kTinta : rgb(90, 90, 90));
            if (!activa) l.linea(18, 62, 62, 18, 5, Color{0.4f, 0.4f, 0.4f, 0.8f});
          }};
}

// The invitation banner: white text on Facebook's blue beside a round "f" mark.
void bannerInvitacion(Lienzo& l, const std::string& texto) {
  const Color azul = rgb(59, 89, 152);
  l.rect(0, 0, 275, 49.5, 12, oscurece(azul, 0.4f));
  l.rect(2.5, 2.5, 270, 44.5, 10, vertical(aclara(azul, 0.2f), azul, 2.5, 47));
  l.rect(8, 7, 36, 36, 18, kBlanco);
  l.texto("f", 26, 26, 28, azul);
  l.texto(texto, 158, 25, 15, kBlanco, oscurece(azul, 0.6f), 215);
}

// One frame of a paw shaking a can, tilted by `giro`.
void pataConLata(Lienzo& l, double x0, double giro, Color c) {
  const double cx = x0 + 278, cy = 380;
  const double s = std::sin(giro), co = std::cos(giro);
  auto rot = [&](double dx, double dy) { return SDL_FPoint{float(cx + dx * co - dy * s), float(cy + dx * s + dy * co)}; };
  // the can as a rotated quad with lid and label
  auto quad = [&](double ax, double ay, double bx, double by, Color col) {
    l.poligono({rot(ax, ay), rot(bx, ay), rot(bx, by), rot(ax, by)}, col);
  };
  quad(-110, -250, 110, 150, c);
  quad(-110, -250, -60, 150, aclara(c, 0.25f));
  quad(60, -250, 110, 150, oscurece(c, 0.25f));
  quad(-100, -275, 100, -245, rgb(200, 200, 210));
  quad(-110, -90, 110, 0, Color{1, 1, 1, 0.9f});
  const SDL_FPoint t = rot(0, -45);
  l.texto("TOVIK", t.x, t.y, 46, oscurece(c, 0.3f));
  // paw around the can's middle, arm running off the bottom
  pata(l, cx + 60 * co, cy + 60 * s + 120, 95, giro);
}

}  // namespace

std::vector<Pieza> interfaz() {
  std::vector<Pieza> v = {
      // Drawn 334 wide on a 320 screen: the sides are see-through so the frame stays on the screen;
      // the white title (y 70..104 of the screen, 21..55 here) sits on a dark band, the text below on paper.
      {"cuadropregunta.png", 334, 302.5, 2,
       [](Lienzo& l) { cuadro(l, kPapel, kMarron, 38, kTituloDialogo, 7, 18); }},
      {"cuadroconfirmacion.png", 260, 150, 2, [](Lienzo& l) { cuadro(l, kNoche, kMarron, 36, kNaranja); }},
      {"cuadroGO.png", 190, 440, 2, [](Lienzo& l) { cuadro(l, kNoche, kMarron, 60, kRojo); }},
      // a deep green header: the titles on it are orange or white
      {"cuadroregalo.png", 330, 480, 1.5, [](Lienzo& l) { cuadro(l, kPapel, kMarron, 70, rgb(30, 85, 40)); }},
      {"papitasfritasbanner.png", 300, 70, 2, [](Lienzo& l) {  // a ribbon with a cone of fries; screens tint it
         l.poligono({{0, 22}, {40, 22}, {40, 62}, {0, 62}, {14, 42}}, rgb(150, 150, 150));
         l.poligono({{300, 22}, {260, 22}, {260, 62}, {300, 62}, {286, 42}}, rgb(150, 150, 150));
         l.rect(24, 16, 252, 40, 6, vertical(rgb(250, 250, 250), rgb(200, 200, 200), 16, 56));
         l.rect(30, 20, 240, 7, 3, Color{1, 1, 1, 0.35f});
         for (int k = 0; k < 7; ++k) {
           const double x = 128 + k * 7;
           l.rect(x, 2 + (k % 3) * 4, 5, 34, 2, kOro);
         }
         l.poligono({{120, 30}, {180, 30}, {172, 66}, {128, 66}}, kRojo);
         l.rect(124, 34, 52, 5, 2, Color{1, 1, 1, 0.4f});
       }},
      // the menu's invitation banner: a Facebook-blue strip with its mark and the offer
      {"invitafb1.png", 275, 49.5, 2, [](Lienzo& l) { bannerInvitacion(l, "INVITA AMIGOS: $1,000 C/U!"); }},
      {"invitafb2.png", 275, 49.5, 2, [](Lienzo& l) { bannerInvitacion(l, "INVITE FRIENDS: $1,000 EACH!"); }},
      {"carillastatusrect.png", 170, 44, 2, [](Lienzo& l) { cuadro(l, rgb(80, 55, 40), rgb(200, 150, 90)); }},
      {"barraobjetivo.png", 302, 28, 2, [](Lienzo& l) {
         l.rect(1, 1, 300, 26, 13, rgb(60, 40, 25));
         l.rect(3, 3, 296, 22, 11, vertical(rgb(120, 85, 50), rgb(80, 55, 35), 0, 28));
       }},
      {"titulo.png", 365, 39, 2, [](Lienzo& l) {
         l.poligono({{0, 6}, {30, 6}, {30, 36}, {0, 36}, {12, 21}}, oscurece(kRojo, 0.35f));
         l.poligono({{365, 6}, {335, 6}, {335, 36}, {365, 36}, {353, 21}}, oscurece(kRojo, 0.35f));
         l.rect(20, 2, 325, 32, 4, vertical(aclara(kRojo, 0.2f), kRojo, 0, 34));
         l.rect(24, 5, 317, 6, 3, Color{1, 1, 1, 0.25f});
       }},
      // The pause panel's controls end at x 188: the card stops at 194 and the rest is
      // see-through, so the extra-help panel beside it shows on a 320 screen.
      // Dark enough card for its white texts.
      {"pausacarton.png", 226, 479.5, 1.5, [](Lienzo& l) {
         const Color carton = oscurece(kCarton, 0.3f);
         l.rect(0, 0, 194, 479.5, 10, carton);
         l.rect(8, 8, 178, 463.5, 8, vertical(carton, oscurece(carton, 0.15f), 0, 480));
         for (double y = 20; y < 470; y += 14) l.linea(12, y, 182, y, 0.8, Color{0.5f, 0.35f, 0.2f, 0.15f});
         l.marcoRect(0, 0, 194, 479.5, 10, 3, oscurece(kCarton, 0.4f));
       }},
      {"pantalladerecha.png", 190, 480, 1.5, [](Lienzo& l) {
         l.rect(0, 0, 190, 480, 0, vertical(rgb(60, 45, 35), rgb(35, 25, 20), 0, 480));
         l.rect(0, 0, 6, 480, 0, rgb(150, 100, 55));
         // a light plate under the dark title at y 60; the white texts below stay on the dark
         l.rect(14, 44, 170, 32, 6, rgb(245, 225, 170));
       }},
      // Centred on the 320x480 screen: its y 690..745 is the screen's 430..485, where the
      // splash writes its white download texts (y 450 and 464).
      {"cuadroinicial.png", 1000, 1000, 0.5, [](Lienzo& l) {
         l.fondo(radial(kBlanco, kCrema, 500, 500, 700));
         l.rect(0, 690, 1000, 310, 0, vertical(rgb(90, 60, 40), rgb(60, 40, 28), 690, 745));
         l.rect(0, 688, 1000, 3, 0, kOro);
       }},
      // The title menu: logo and its glow, the column and its four icons, the options
      // bar's help and credits, and the panels' backdrop.
      {"tovik.png", 180, 116, 2, [](Lienzo& l) {
         l.texto("TOVIK", 92, 60, 62, Color{0, 0, 0, 0.35f});
         l.texto("TOVIK", 90, 56, 62, kOro, kTinta, 170);
         l.texto("$", 160, 22, 26, kVerde, kTinta);
       }},
      {"tovik2.png", 180, 116, 2, [](Lienzo& l) {
         for (int i = 0; i < 6; ++i) l.elipse(90, 58, 88 - i * 12, 50 - i * 7, Color{1, 0.93f, 0.5f, 0.09f});
       }},
      {"menumenu.png", 60, 190, 2, [](Lienzo& l) {
         l.rect(0, 0, 60, 190, 14, oscurece(kCarton, 0.45f));
         l.rect(4, 4, 52, 182, 11, vertical(aclara(kCarton, 0.15f), kCarton, 0, 190));
       }},
      redondo("profile.png", 38, rgb(70, 130, 200), "☺", 3),
      redondo("carrito.png", 38, kVerde, "$", 3),
      redondo("objetivos.png", 38, kOro, "★", 3),
      redondo("opciones.png", 38, rgb(120, 120, 130), "⚙", 3),
      redondo("ayuda.png", 38, rgb(70, 130, 200), "?", 3),
      redondo("creditos.png", 38, rgb(150, 90, 170), "i", 3),
      // The objectives panel: the three leaderboard tabs and the ribbon at its corner.
      pestana("ranking4.png", rgb(70, 150, 90), "MUNDO"),
      pestana("ranking2.png", rgb(9, 79, 119), "f"),
      pestana("ranking3.png", rgb(30, 161, 236), "t"),
      {"ribbon.png", 60, 60, 2, [](Lienzo& l) {
         l.poligono({{8, 0}, {32, 0}, {60, 28}, {60, 52}}, oscurece(kRojo, 0.2f));
         l.poligono({{14, 0}, {26, 0}, {60, 34}, {60, 46}}, kRojo);
         l.texto("★", 40, 20, 12, kOro);
       }},
      // The how-to-play help: the bar under the coins and bills lines (dark, for their
      // white text), and the drill's backdrop between its two lines.
      {"btn1tuto.png", 600, 100, 1, [](Lienzo& l) {
         l.rect(0, 6, 600, 88, 40, rgb(150, 100, 30));
         l.rect(4, 10, 592, 80, 36, vertical(rgb(70, 50, 30), rgb(40, 28, 18), 10, 90));
         l.circulo(52, 50, 34, Color{1, 0.85f, 0.4f, 0.25f});
       }},
      {"backG2.png", 300, 80, 2, [](Lienzo& l) {
         l.rect(0, 0, 300, 80, 10, vertical(rgb(60, 40, 28), rgb(30, 20, 14), 0, 80));
         l.rect(20, 52, 260, 12, 6, rgb(20, 14, 10));
         l.rect(22, 54, 180, 8, 4, vertical(rgb(255, 210, 80), kNaranja, 54, 62));
         for (int i = 0; i < 3; ++i) l.linea(226 + i * 14, 18, 236 + i * 14, 40, 3, kOro);
         l.texto("↻", 60, 26, 24, kOro);
         l.marcoRect(0, 0, 300, 80, 10, 2, kOro);
       }},
      {"fondomenues.png", 424, 480, 1, [](Lienzo& l) {
         l.fondo(vertical(rgb(60, 45, 35), rgb(30, 22, 18), 0, 480));
         for (double y = 12; y < 480; y += 24) l.linea(0, y, 424, y, 0.8, Color{1, 1, 1, 0.04f});
       }},
      {"cuadroconectando.png", 183, 143.5, 2, [](Lienzo& l) {  // the text is written in its upper half
         l.rect(0, 0, 183, 143.5, 16, oscurece(kCrema, 0.35f));
         l.rect(4, 4, 175, 135.5, 13, vertical(kBlanco, kCrema, 0, 143.5));
         l.linea(24, 62, 159, 62, 1.5, aclara(kNaranja, 0.5f));
         for (int i = 0; i < 3; ++i) l.circulo(61 + i * 30, 100, 10, i == 1 ? kNaranja : aclara(kNaranja, 0.45f));
         l.marcoRect(0, 0, 183, 143.5, 16, 2, oscurece(kCrema, 0.6f));
       }},
      {"emailpassword.png", 40, 40, 3, [](Lienzo& l) {  // an envelope
         l.rect(2, 8, 36, 25, 3, rgb(250, 250, 245));
         l.poligono({{3, 9}, {37, 9}, {20, 23}}, rgb(230, 225, 210));
         l.linea(3, 9, 20, 23, 1.6, kTinta);
         l.linea(37, 9, 20, 23, 1.6, kTinta);
         l.linea(3, 32, 15, 20, 1.2, rgb(140, 130, 120));
         l.linea(37, 32, 25, 20, 1.2, rgb(140, 130, 120));
         l.marcoRect(2, 8, 36, 25, 3, 1.6, kTinta);
         l.circulo(33, 30, 7, kRojo);
         l.texto("?", 33, 30, 10, kBlanco);
       }},
      {"kessa.png", 300, 247, 2, [](Lienzo& l) {
         l.circulo(150, 105, 80, radial(aclara(kNaranja, 0.3f), kNaranja, 120, 80, 110));
         l.texto("T", 150, 105, 100, kBlanco, oscurece(kNaranja, 0.5f));
         l.texto("TOVIK GAMES", 150, 215, 30, kTinta);
       }},
      {"carillafotos.png", 48, 48, 3, [](Lienzo& l) {  // a photo frame: the picture shows through
         l.rect(0, 0, 48, 48, 6, kOro);
         l.perfora({0, 0, 48, 48}, [](double x, double y) { return enRectRed(x, y, 5, 5, 38, 38, 3); });
         l.marcoRect(4, 4, 40, 40, 4, 1, kOroOscuro);
       }},
      {"usuario.png", 48, 48, 2, [](Lienzo& l) {
         l.rect(0, 0, 48, 48, 4, rgb(180, 190, 205));
         l.circulo(24, 18, 9, rgb(110, 120, 140));
         l.elipse(24, 44, 17, 14, rgb(110, 120, 140));
       }},
      // The dialog's buttons stand 36 apart: the 49-high picture keeps its face within 32.
      {"btndialogos.png", 133, 49, 2, [](Lienzo& l) { boton(l, kBotonDialogo, "", -1, 8.5); }},
      // Deep enough under their white labels (3:1 and more).
      // (white labels, and the vault's green one)
      {"btngenerico.png", 240, 60, 2, [](Lienzo& l) { boton(l, rgb(25, 75, 35), "", -1, 0, 0.1f); }},
      btn("btngenerico2.png", 240, 60, kNaranja, ""),
      btn("botonidioma.png", 90, 30, rgb(70, 130, 200), ""),
      btn("unlockstore9.png", 158, 61, rgb(185, 90, 10), ""),
      btn("unlockstore99.png", 158, 61, rgb(70, 150, 220), ""),
      {"btnpapitas3.png", 270, 48, 2, [](Lienzo& l) { cuadro(l, kCrema, rgb(200, 150, 90)); }},
      // A friend's slot in the ask for fries: pale enough for a dark green name.
      {"btnpapitas.png", 140, 42, 2, [](Lienzo& l) { cuadro(l, rgb(250, 236, 200), rgb(230, 160, 40)); }},
      // The gift counter's box beside the level title.
      {"cajilla.png", 30, 26, 3, [](Lienzo& l) { cuadro(l, rgb(200, 30, 30), rgb(250, 210, 0)); }},
      {"btnregalo.png", 60, 60, 2, [](Lienzo& l) {  // a wrapped present
         l.rect(8, 24, 44, 32, 4, kRojo);
         l.rect(4, 16, 52, 12, 3, aclara(kRojo, 0.15f));
         l.rect(26, 16, 8, 40, 0, kOro);
         l.circulo(22, 12, 7, kOro);
         l.circulo(38, 12, 7, kOro);
       }},
      redondo("btnmenu.png", 90, rgb(200, 120, 50), "☰"),
      redondo("btnrestart.png", 90, rgb(70, 150, 220), "↻"),
      redondo("btnplay.png", 90, kVerde, "▶"),
      redondo("btnbuy.png", 44, rgb(250, 180, 40), "$"),
      redondo("bntcerrar.png", 30, kRojo, "✕", 3),
      redondo("si.png", 30, kVerde, "✓", 3),
      redondo("no.png", 30, kRojo, "✕", 3),
      redondo("i.png", 30, rgb(70, 130, 200), "i", 3),
      {"fblogo.png", 60, 60, 2, [](Lienzo& l) { boton(l, rgb(60, 90, 160), "f", 12); }},
      {"twlogo.png", 60, 60, 2, [](Lienzo& l) { boton(l, rgb(60, 170, 230), "t", 12); }},
      redondo("musica.png", 24, rgb(150, 90, 170), "♪", 4),
      redondo("conefectos.png", 24, rgb(220, 130, 50), "✦", 4),
      {"controlvolumen.png", 20, 86, 4, [](Lienzo& l) {
         l.rect(7, 2, 6, 82, 3, rgb(60, 40, 25));
         for (int i = 0; i < 6; ++i) l.rect(3, 8 + i * 14, 14, 3, 1.5, rgb(120, 90, 60));
       }},
      {"timer.png", 52, 52, 3, [](Lienzo& l) {  // a face without hands: the seconds are written over it
         l.circulo(26, 26, 25, rgb(60, 60, 70));
         l.circulo(26, 26, 21, radial(kBlanco, kCrema, 20, 20, 26));
         for (int i = 0; i < 12; ++i) {
           const double a = i * M_PI / 6;
           l.linea(26 + std::cos(a) * 17, 26 + std::sin(a) * 17, 26 + std::cos(a) * 20, 26 + std::sin(a) * 20, 1.6, kTinta);
         }
         l.rect(22, 0, 8, 5, 2, rgb(60, 60, 70));
       }},
      {"flechatutorial.png", 48.5, 39.5, 3, [](Lienzo& l) {
         l.poligono({{2, 12}, {28, 12}, {28, 2}, {47, 20}, {28, 38}, {28, 28}, {2, 28}}, oscurece(kOro, 0.4f));
         l.poligono({{5, 15}, {31, 15}, {31, 8}, {43, 20}, {31, 32}, {31, 25}, {5, 25}}, kOro);
       }},
      {"flechin.png", 30, 30, 3, [](Lienzo& l) {  // the tutorial guide's next arrow
         l.circulo(15, 15, 14, oscurece(kOro, 0.4f));
         l.circulo(15, 15, 12, kOro);
         l.poligono({{9, 10}, {16, 10}, {16, 6}, {24, 15}, {16, 24}, {16, 20}, {9, 20}}, oscurece(kOro, 0.5f));
       }},
      {"bombilla.png", 285, 296.5, 1.5, [](Lienzo& l) {  // soft, since the tip's text lies over it
         l.circulo(142, 120, 140, radial(Color{1, 1, 0.8f, 0.5f}, Color{1, 1, 0.8f, 0}, 142, 120, 140));
         l.circulo(142, 120, 95, radial(Color{1, 1, 0.85f, 0.45f}, Color{1, 0.85f, 0.3f, 0.35f}, 120, 100, 120));
         l.rect(105, 200, 75, 60, 10, Color{0.67f, 0.67f, 0.7f, 0.45f});
         for (int i = 0; i < 3; ++i) l.rect(100, 212 + i * 16, 85, 6, 3, Color{0.47f, 0.47f, 0.5f, 0.45f});
         l.linea(142, 190, 142, 120, 6, Color{0.94f, 0.6f, 0.15f, 0.4f});
       }},
  };
  for (const auto& [activa, pasiva, simbolo] : {std::tuple{"senal.png", "senalb.png", "★"},
                                                std::tuple{"senalcolores.png", "senalcoloresb.png", "◐"},
                                                std::tuple{"senalpiedra.png", "senalpiedrab.png", "▦"}}) {
    v.push_back(senal(activa, simbolo, true));
    v.push_back(senal(pasiva, simbolo, false));
  }
  for (const auto& [n, w, h, t, c] :
       {std::tuple{"you win.png", 170.0, 50.0, "YOU WIN!", kOro}, std::tuple{"ganaste 02.png", 170.0, 50.0, "¡GANASTE!", kOro},
        std::tuple{"you lose.png", 170.0, 50.0, "YOU LOSE", kRojo}, std::tuple{"perdiste 02.png", 170.0, 50.0, "PERDISTE", kRojo},
        std::tuple{"time s up.png", 160.0, 55.5, "TIME'S UP!", kNaranja},
        std::tuple{"se acabo el tiempo 01.png", 160.0, 91.0, "¡SE ACABÓ!", kNaranja},
        std::tuple{"nuevorecord.png", 52.5, 20.0, "RÉCORD", kOro}, std::tuple{"newrecord.png", 52.5, 20.0, "RECORD", kOro},
        std::tuple{"gratis.png", 116.0, 60.5, "GRATIS", kVerde}, std::tuple{"free.png", 116.0, 60.5, "FREE", kVerde}})
    v.push_back(rotulo(n, w, h, t, c));
  // the cast
  auto figura = [&v](std::string n, double w, double h, Animo a, Atuendo at) {
    v.push_back({std::move(n), w, h, 2, [a, at](Lienzo& l) { ratonPersonaje(l, a, at); }});
  };
  figura("raton_shop.png", 160, 206, Animo::Contento, {.ropa = rgb(60, 140, 80)});
  figura("raton cover con brillo.png", 160, 173.5, Animo::Contento, {.ropa = rgb(60, 60, 70), .antifaz = true});
  figura("WIN.png", 260, 400, Animo::Contento, {.ropa = rgb(130, 110, 90)});
  figura("LOSE.png", 150, 230, Animo::Triste, {.ropa = rgb(130, 110, 90)});
  figura("magnatewin.png", 260, 400, Animo::Contento, {.ropa = rgb(40, 40, 45), .sombrero = true});
  figura("magnateloss.png", 150, 230, Animo::Triste, {.ropa = rgb(40, 40, 45), .sombrero = true});
  figura("ricowin.png", 260, 400, Animo::Contento, {.ropa = rgb(120, 40, 60)});
  figura("ricoloss.png", 150, 230, Animo::Triste, {.ropa = rgb(120, 40, 60)});
  figura("mediowin.png", 260, 400, Animo::Contento, {.ropa = rgb(60, 100, 170)});
  figura("mediolose.png", 150, 230, Animo::Triste, {.ropa = rgb(60, 100, 170)});
  figura("objetocara.png", 109, 177, Animo::Contento, {.ropa = rgb(230, 120, 40)});
  // the rank portraits: the hero framed, dressed for the rank
  for (const auto& [n, at] : {std::pair{"T Pobre.png", Atuendo{.ropa = rgb(130, 110, 90)}},
                              std::pair{"T Medio.png", Atuendo{.ropa = rgb(60, 100, 170)}},
                              std::pair{"T Rico.png", Atuendo{.ropa = rgb(120, 40, 60)}},
                              std::pair{"T Magnate.png", Atuendo{.ropa = rgb(40, 40, 45), .sombrero = true}}})
    v.push_back({n, 150, 230, 2, [at](Lienzo& l) {
                   cuadro(l, kPapel, kOroOscuro);
                   ratonPersonaje(l, Animo::Contento, at, {15, 20, 135, 215});
                 }});
  v.push_back({"raton bomba sola.png", 160, 201, 2, [](Lienzo& l) {
                 ratonPersonaje(l, Animo::Enfadado, {.ropa = rgb(60, 60, 70), .antifaz = true});
                 bomba(l, 120, 150, 40);
               }});
  v.push_back({"elpolicia.png", 137, 300, 2, policia});
  // The card lays the keeper over the left half of the open vault button: he stands in
  // the picture's lower left, clear of the button's "Entrar!".
  v.push_back({"quorvito_boveda.png", 100, 154, 2, [](Lienzo& l) {
                 Lienzo ave(62, 96, 2);
                 cuervo(ave, rgb(50, 50, 70));
                 l.pega(ave, 0, (154 - 96) * 2);
               }});
  v.push_back({"quorvito_consejos.png", 100, 133, 2, [](Lienzo& l) { cuervo(l, rgb(50, 50, 70)); }});
  v.push_back({"consejotiy.png", 240, 278, 1.5, [](Lienzo& l) { cuervo(l, rgb(70, 60, 90)); }});
  v.push_back({"angrybomba.png", 107.5, 205.5, 2, [](Lienzo& l) {
                 l.linea(40, 150, 35, 200, 8, kTinta);
                 l.linea(68, 150, 73, 200, 8, kTinta);
                 bomba(l, 54, 100, 75);
                 l.linea(28, 95, 48, 105, 5, kRojo);
                 l.linea(80, 95, 60, 105, 5, kRojo);
               }});
  // money and vault objects
  v.push_back({"cajaregistradora.png", 162, 198, 2, [](Lienzo& l) {
                 l.rect(10, 90, 142, 100, 10, rgb(190, 60, 50));
                 l.rect(30, 40, 102, 55, 8, rgb(170, 50, 45));
                 l.rect(40, 50, 82, 28, 4, rgb(40, 60, 50));
                 l.texto("$", 81, 64, 20, rgb(120, 255, 150));
                 for (int i = 0; i < 3; ++i)
                   for (int j = 0; j < 4; ++j) l.rect(28 + j * 28, 105 + i * 20, 20, 14, 3, kCrema);
                 l.rect(10, 170, 142, 20, 6, oscurece(rgb(190, 60, 50), 0.3f));
               }});
  v.push_back({"bolsadinero.png", 100, 126, 2, [](Lienzo& l) { bolsa(l, 50, 63, 55, rgb(200, 160, 100)); }});
  v.push_back({"bolsa vagabundofull.png", 100, 107, 2, [](Lienzo& l) { bolsa(l, 50, 53, 46, rgb(170, 130, 90)); }});
  v.push_back({"candado3.png", 100, 126, 2, [](Lienzo& l) { candado(l, 50, 68, 60); }});
  v.push_back({"fortuna.png", 100, 84.5, 2, [](Lienzo& l) {
                 for (int i = 0; i < 4; ++i) {
                   l.elipse(25 + i * 17, 70 - (i % 2) * 6, 18, 6, kOroOscuro);
                   l.elipse(25 + i * 17, 67 - (i % 2) * 6, 18, 6, kOro);
                 }
                 l.circulo(50, 35, 25, kOro);
                 l.texto("$", 50, 35, 28, kOroOscuro);
               }});
  // the cans: a picture each, the paw sheets (three frames of 556 by 797) and the small can in hand
  for (int n = 1; n <= 6; ++n)
    v.push_back({"lata" + std::to_string(n) + ".png", 109, 177, 2,
                 [n](Lienzo& l) { lata(l, 54.5, 88.5, 90, 165, colorLata(n)); }});
  for (int n = 1; n <= 7; ++n)  // by `lata`, the can number + 1
    v.push_back({"mano2lata0" + std::to_string(n) + ".png", 120, 160, 2, [n](Lienzo& l) {
                   lata(l, 60, 60, 60, 100, colorLata(n - 1));
                   pata(l, 70, 80, 22, 0);
                 }});
  // the vault's gold can in hand
  v.push_back({"manolataoro.png", 120, 160, 2, [](Lienzo& l) {
                 lata(l, 60, 60, 60, 100, kOro);
                 pata(l, 70, 80, 22, 0);
               }});
  for (int n = 2; n <= 7; ++n)
    v.push_back({"mano" + std::to_string(n) + ".png", 1673, 797, 1, [n](Lienzo& l) {
                   const double giros[3] = {-0.12, 0.0, 0.14};
                   for (int f = 0; f < 3; ++f) pataConLata(l, f * 556, giros[f], colorLata(n - 1));
                 }});
  return v;
}

}  // namespace tovik::genart
