/*
 * Builds the unlock cards, each in a fresh layer with a dimming backdrop. mostrarPopUp picks one
 * of two builders by the pop-up's type, and both add their parts from back to front: backdrop,
 * card, turning glows, picture, texts and close button. Nothing is kept here between calls. The
 * layer's group owns the glow timer, so removing the group, as the close button does, ends
 * everything the card started.
 */
#include "shell/progreso/popups.hpp"

#include <array>
#include <string>

#include "shell/data/objetivos_textos.hpp"

namespace tovik::shell::progreso {

namespace {

using objetivos::TipoPopUp;

constexpr engine::Color kNaranja{1, 0.55f, 0, 1};
constexpr engine::Color kGris{0.35f, 0.35f, 0.35f, 1};
constexpr engine::Color kVerde{0, 0.55f, 0.1f, 1};

// The play scene's coin pictures: strips of seven 100 by 100 pictures, colours 1 to 7
// on frames 6, 7, 4, 1, 5, 3, 2.
constexpr const char* kMonedasDeColores = "monedasHD/monedas de colores efectos.png";
// Indexed by booster kind minus 1, for kinds 1 to 7; kind 8 has no sheet and is drawn without one.
constexpr std::array<const char*, 7> kHojasDeVentaja{
    "monedasHD/sheet raton hi res.png",  "monedasHD/sheet bomba hi res.png",       "monedasHD/sheet misil hi res.png",
    "monedasHD/sheet tiempo hi res.png", "monedasHD/sheet binoculares hi res.png", "monedasHD/sheet pistola.png",
    "monedasHD/sheet rolo hi res.png"};
constexpr std::array<int, 7> kCuadroDeColor{6, 7, 4, 1, 5, 3, 2};
constexpr int kPistolero = 6, kTaladro = 8;

// The backdrop is kept beside its group so that a builder can still add a touch listener to it.
struct Capa {
  std::shared_ptr<engine::Group> grupo;
  std::shared_ptr<engine::Rect> fondo;
};

// The backdrop is centred and three times the content size, so for a width of 320 it runs from
// -320 to 640.
Capa nuevaCapa(Entorno& en, const char* nombre) {
  auto& d = en.display();
  auto grupo = d.newGroup();
  grupo->name = nombre;
  double w = d.contentWidth(), h = d.contentHeight();
  // Reaches past the content area so the letterbox bands are dimmed too.
  auto fondo = d.newRect(*grupo, w / 2, h / 2, w * 3, h * 3);
  fondo->setFillColor(0, 0, 0, 0.5f);
  return {grupo, fondo};
}

// Takes the card's centre, so its edges lie half a size away: a 200 by 300 card has its top right
// corner at cx + 100, cy - 150, where the close button goes.
void tarjeta(Entorno& en, engine::Group& grupo, double cx, double cy, double ancho, double alto) {
  auto t = en.display().newRoundedRect(grupo, cx, cy, ancho, alto, 12);
  t->setFillColor(0.95f, 0.95f, 0.92f);
  t->setStrokeColor(0.2f, 0.2f, 0.2f);
  t->strokeWidth = 4;
}

// Two glows that turn in opposite directions behind the item's picture.
void brillos(Entorno& en, const std::shared_ptr<engine::Group>& grupo, double x, double y, double escala1,
             double escala2) {
  auto& d = en.display();
  auto b1 = d.newImageRect(*grupo, "brillo.png", 240, 237);
  auto b2 = d.newImageRect(*grupo, "brillo2.png", 240, 237);
  for (auto& [b, s] : {std::pair{b1, escala1}, std::pair{b2, escala2}}) {
    b->x = x;
    b->y = y;
    b->xScale = b->yScale = s;
  }
  // Handles, so that the timer does not keep the pictures alive after their group is gone.
  engine::Handle<engine::Image> h1(b1), h2(b2);
  // Five degrees every 100 ms makes a full turn in 72 steps, about 7.2 seconds. The count of 0
  // repeats without end, so the owner is what stops it.
  en.app.tweens().performWithDelay(
      100,
      [h1, h2] {
        if (auto b = h1.lock()) b->rotation += 5;
        if (auto b = h2.lock()) b->rotation -= 5;
      },
      0, engine::Owner(grupo));
}

// With anclaY at 0.5 the text is centred on y; with 0 it hangs down from y, so longer translations
// grow downwards and keep their first line in place.
void texto(Entorno& en, engine::Group& grupo, std::string_view t, double x, double y, double tamano,
           engine::Color color, double caja = 0, double anclaY = 0.5) {
  auto o = en.display().newText(grupo, {.text = std::string(t),
                                        .font = en.fuente,
                                        .fontSize = tamano,
                                        .x = x,
                                        .y = y,
                                        .boxWidth = caja,
                                        .align = engine::TextAlign::Center,
                                        .color = color});
  o->anchorY = anclaY;
}

// Closes at the first phase of the first touch; the glow timer dies with the group.
void botonCerrar(Entorno& en, const std::shared_ptr<engine::Group>& grupo, double x, double y) {
  auto c = en.display().newImageRect(*grupo, "bntcerrar.png", 30, 30);
  c->name = "cerrar-popup";
  c->x = x;
  c->y = y;
  // The button sits inside this group, so an owning pointer in its listener would let the group
  // keep itself alive.
  engine::Handle<engine::Group> h(grupo);
  c->addTouchListener([h](const engine::TouchEvent&) {
    if (auto g = h.lock()) g->removeSelf();
    return true;
  });
}

// A still picture cut from a strip: the sequence has a single frame, counted from 1 to 7. At scale
// 0.4 the 100-unit frame shows 40 wide.
std::shared_ptr<engine::Sprite> moneda(Entorno& en, engine::Group& grupo, const char* hoja, int cuadro, double x,
                                       double y) {
  auto m = en.display().newSprite(grupo, {.path = hoja, .frameWidth = 100, .frameHeight = 100, .numFrames = 7},
                                  {{.name = "moneda", .frames = {cuadro}, .timeMs = 1000, .loopCount = 1}});
  m->x = x;
  m->y = y;
  m->xScale = m->yScale = 0.4;
  return m;
}

// espejo mirrors the picture left to right through a negative xScale, which a rotation alone
// cannot do; the size stays half either way.
void flecha(Entorno& en, engine::Group& grupo, double x, double y, double giro, bool espejo = false) {
  auto f = en.display().newImageRect(grupo, "flechatutorial.png", 48.5, 39.5);
  f->x = x;
  f->y = y;
  f->xScale = espejo ? -0.5 : 0.5;
  f->yScale = 0.5;
  f->rotation = giro;
}

// How the booster's coin is played, drawn with the play scene's coins.
void diagrama(Entorno& en, engine::Group& grupo, int kind, double cx, double cy) {
  // Must return before the sheet lookup below: kind 8 would read index 7, one past the last sheet.
  if (kind == kTaladro) {
    auto barra = en.display().newRect(grupo, cx, cy, 200, 6);
    barra->setFillColor(1, 0.85f, 0);
    barra->setStrokeColor(0.2f, 0.2f, 0.2f);
    barra->strokeWidth = 1;
    return;
  }
  // From here kind has to lie in 1 to 7.
  const char* hoja = kHojasDeVentaja[std::size_t(kind - 1)];
  // Turns a colour into its frame: color(3) reads index 2 and gives frame 4, color(6) reads index
  // 5 and gives frame 3.
  auto color = [](int c) { return kCuadroDeColor[std::size_t(c - 1)]; };
  // The gunslinger's sheet shows one picture whatever the colour.
  int cuadroVentaja = kind == kPistolero ? 1 : color(3);
  // Four coins of different colours stand 30 units from the centre one, with an arrow halfway to
  // each. The arrows come after the coins so that they are drawn over them.
  if (kind == kPistolero) {
    moneda(en, grupo, kMonedasDeColores, color(5), cx, cy - 30);
    moneda(en, grupo, kMonedasDeColores, color(6), cx, cy + 30);
    moneda(en, grupo, kMonedasDeColores, color(2), cx - 30, cy);
    moneda(en, grupo, kMonedasDeColores, color(7), cx + 30, cy);
    moneda(en, grupo, hoja, cuadroVentaja, cx, cy);
    flecha(en, grupo, cx, cy - 15, -90);
    flecha(en, grupo, cx, cy + 15, 90);
    flecha(en, grupo, cx - 15, cy, 180);
    flecha(en, grupo, cx + 15, cy, 0);
    return;
  }
  // Swapping the first two coins lines up three of colour 3 with the booster's coin.
  double x0 = cx - 45;
  // x0 lies 45 left of cx so that four coins 30 apart are centred on it: with cx at 160 they stand
  // at 115, 145, 175 and 205.
  moneda(en, grupo, hoja, cuadroVentaja, x0, cy);
  moneda(en, grupo, kMonedasDeColores, color(6), x0 + 30, cy);
  moneda(en, grupo, kMonedasDeColores, color(3), x0 + 60, cy);
  moneda(en, grupo, kMonedasDeColores, color(3), x0 + 90, cy);
  // One arrow above and a mirrored one below, both midway between the first two coins, mark the
  // pair to swap.
  flecha(en, grupo, x0 + 15, cy - 25, 0);
  flecha(en, grupo, x0 + 15, cy + 25, 0, true);
}

// Serves both the can and the stage, which differ in layer name, picture and texts but share one
// layout.
engine::Handle<engine::Group> popUpDeNivel(Entorno& en, const objetivos::PopUp& p) {
  auto capa = nuevaCapa(en, p.tipo == TipoPopUp::Lata ? "popup-lata" : "popup-escenario");
  auto& g = capa.grupo;
  const int idioma = en.idioma();
  // Only the centre is scaled to the content area; the sizes and offsets below are fixed, so the
  // card moves with the ratio but is not resized.
  const double cx = en.enX(160), cy = en.enY(240);
  tarjeta(en, *g, cx, cy, 200, 300);
  brillos(en, g, cx, cy - 10, 0.8, 0.8);
  bool lata = p.tipo == TipoPopUp::Lata;
  auto imagen = lata ? en.display().newImageRect(*g, objetivos::imagenLata(p.item), 99, 161)
                     : en.display().newImageRect(*g, objetivos::imagenEscenario(p.item), 108, 160);
  imagen->x = cx;
  imagen->y = cy - 10;
  imagen->xScale = imagen->yScale = 0.7;
  auto titulo = lata ? objetivos::kTituloLata : objetivos::kTituloEscenario;
  auto linea = lata ? objetivos::textoLata(p.item) : objetivos::kTextoEscenario;
  texto(en, *g, titulo.texto(idioma), cx, cy - 125, 16, kNaranja);
  // Starts 90 below the centre of a card that ends at 150, which leaves 60 units for the wrapped
  // lines.
  texto(en, *g, linea.texto(idioma), cx, cy + 90, 12, kGris, 180, 0);
  botonCerrar(en, g, cx + 100, cy - 150);
  // The caller gets a handle, not ownership: the stage keeps the layer alive until it is removed.
  return g;
}

engine::Handle<engine::Group> popUpDeVentaja(Entorno& en, int kind) {
  auto capa = nuevaCapa(en, "popup-ventaja");
  auto& g = capa.grupo;
  // The close button is added later and so lies above this backdrop, which is why it still gets
  // its touches.
  capa.fondo->addTouchListener([](const engine::TouchEvent&) { return true; });
  const auto& contenido = objetivos::ventaja(kind);
  const int idioma = en.idioma();
  auto& d = en.display();
  // Centred in the letterbox, unlike the banners and the other pop-ups.
  const double cx = d.contentCenterX(), cy = d.contentCenterY();
  tarjeta(en, *g, cx, cy, 300, 350);
  // The upper left part of the card, shared by the halo, the glows and the picture so that they
  // stay concentric.
  const double px = cx - 100, py = cy - 120;
  auto halo = d.newImageRect(*g, "halo.png", 111, 115);
  halo->x = px;
  halo->y = py;
  halo->alpha = 0.3;
  brillos(en, g, px, py, 0.4, 0.5);
  auto imagen = d.newImageRect(*g, std::string(contenido.imagen), 100, 100);
  imagen->x = px;
  imagen->y = py;
  imagen->xScale = imagen->yScale = 0.5;
  texto(en, *g, objetivos::kTituloVentaja.texto(idioma), cx + 40, py, 16, kNaranja);
  diagrama(en, *g, kind, cx, cy - 50);
  // The two paragraphs start at fixed heights 85 units apart, so a first paragraph taller than
  // that would run into the second. The 260 box leaves 20 units on each side of the 300 card.
  texto(en, *g, contenido.parrafo1.texto(idioma), cx, cy - 10, 12, kVerde, 260, 0);
  texto(en, *g, contenido.parrafo2.texto(idioma), cx, cy + 75, 12, kVerde, 260, 0);
  botonCerrar(en, g, cx + 150, cy - 175);
  return g;
}

}  // namespace

// For a booster, item is its kind. Any other type goes to the level card, which treats whatever is
// not a can as a stage.
engine::Handle<engine::Group> mostrarPopUp(Entorno& en, const objetivos::PopUp& popup) {
  if (popup.tipo == TipoPopUp::Ventaja) return popUpDeVentaja(en, popup.item);
  return popUpDeNivel(en, popup);
}

}  // namespace tovik::shell::progreso
