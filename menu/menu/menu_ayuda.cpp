// The how-to-play help: one long scroll built once per menu, hidden until the options
// bar's help button opens it, relabelled in the current language at every opening,
// with the tutorial button fixed at its foot.
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "flow/lienzo.hpp"
#include "menu/menu/menu.hpp"
#include "menu/rules/ayuda.hpp"
#include "play/jugar2/apariencia_moneda.hpp"

namespace tovik::menu {
namespace {

using flow::lienzo::rgb;

constexpr double kMonedaLado = 22;  // the swaps' and the values' coins
// Must reach below the last drawing. The drill's shadow is centred at 1700 and 181 high, so it
// ends at 1790.5 and leaves about 100 spare; another section would need 130 more.
constexpr double kAlto = 1890;      // the scroll's dark backing

// The icon sheets' two sequences; the help plays "demo" for ever.
const std::vector<engine::SpriteSequence>& secuenciasDemo() {
  // Built at the first call and shared by every sheet. The last number of a sequence is its count
  // of plays, where 0 means without end.
  static const std::vector<engine::SpriteSequence> s = {
      {"inicio", {10, 10, 8, 6, 4, 2, 11, 9, 7, 3, 1}, 1200, 1}, {"demo", {1, 3, 5, 7, 9, 11, 2, 4, 6, 8, 10}, 5000, 0}};
  return s;
}

}  // namespace

// Fills the help group once, from top to bottom at fixed heights, and adds the foot beside the
// scroll. It needs the group made by `panelPerfil`. Texts made through the local `texto` are
// remembered with their pair of wordings, which is how `abrirAyuda` can change the language
// without rebuilding anything or losing the scroll position.
void Menu::ayuda(double w, double h) {
  auto g = ayuda_.lock();
  if (!g) return;
  auto& d = display();
  const double rx = game().RATIOX, ry = game().RATIOY;
  const std::string& fuente = master().fuente;
  // Emptied first, so that the list holds only the texts made by this build.
  textosAyuda_.clear();
  auto texto = [&](engine::Group& padre, const flow::Par& par, flow::lienzo::Letra l) {
    // The options arrive by value, so the font can be filled in here and callers leave it out.
    l.fuente = fuente;
    auto t = flow::lienzo::texto(d, padre, std::string(par(game().idioma)), l);
    textosAyuda_.push_back({engine::Handle<engine::Text>(t), par});
    return t;
  };
  // A coin as the board draws it, `lado` units wide.
  auto moneda = [&](engine::Group& padre, int color, int especial, double x, double y, double lado = kMonedaLado) {
    // An `especial` of 0 means a plain coin; any other value asks for the special look and is
    // passed on as its kind.
    const play::AparienciaMoneda a =
        play::aparienciaMoneda(color, especial ? play::Look::Especial : play::Look::Plana, especial);
    auto m = d.newSprite(padre, {.path = a.hoja, .frameWidth = 100, .frameHeight = 100, .numFrames = play::kCuadrosMoneda},
                         {a.secuencia});
    m->width = m->height = 100;
    // The frames are 100 wide, so the scale is the wanted size over 100: 22 gives 0.22, and the
    // sections' 40 gives 0.4.
    m->xScale = m->yScale = lado / 100;
    m->x = x;
    m->y = y;
    m->tint = a.tinte;
    m->play();
    return m;
  };
  auto flecha = [&](engine::Group& padre, double x, double y, double giro) {
    auto f = d.newImageRect(padre, "flechatutorial.png", 97, 79);
    f->xScale = f->yScale = 0.4;
    f->x = x;
    f->y = y;
    f->rotation = giro;
  };

  engine::ScrollViewOptions o;
  o.left = -20;
  o.top = 0;
  o.width = 360 * rx;
  // With `ry` at 1 the scroll ends at 428, just where the amber line, 4 thick around 430, begins.
  o.height = 428 * ry;
  o.horizontalScrollDisabled = true;
  o.friction = 0.9;
  o.hideBackground = true;
  o.topPadding = 30;
  auto vista = engine::ScrollView::create(app(), *g, std::move(o));
  vista->name = "ayuda scroll";
  auto& c = vista->content();
  auto fondo = d.newRect(c, 180, kAlto / 2, 360, kAlto);
  fondo->fill = rgb(15, 25, 70, 0.7f);

  // In the scroll, x 20 is the screen's left edge and 180 its middle.
  const double cx = 180;
  // The title is made twice, black first and 2 lower and to the right. Both go through `texto`, so
  // the shadow changes language with the title.
  texto(c, kAyudaTitulo, {.tamano = 24, .x = cx + 2, .y = 22, .color = rgb(0, 0, 0)});
  texto(c, kAyudaTitulo, {.tamano = 24, .x = cx, .y = 20, .color = rgb(255, 220, 90)})->name = "ayuda titulo";
  texto(c, kAyudaCombina, {.tamano = 14, .x = cx, .y = 70, .color = rgb(255, 255, 255), .caja = 280});

  // A swap in a row (1, 1, 2, 1) and in a column (3, 3, 4, 3): the odd coin moves in.
  for (int i = 0; i < 4; ++i) moneda(c, i == 2 ? 2 : 1, 0, 62 + 24.0 * i, 140);
  flecha(c, 110, 118, 0);
  flecha(c, 110, 162, 180);
  for (int i = 0; i < 4; ++i) moneda(c, i == 2 ? 4 : 3, 0, 270, 104 + 24.0 * i);
  flecha(c, 246, 152, -90);
  flecha(c, 294, 176, 90);

  const struct {
    const char* icono;
    const flow::Par& texto;
    double y;
  } barras[] = {{"coins.png", kAyudaMonedas, 232}, {"dinero.png", kAyudaBilletes, 290}};
  for (const auto& b : barras) {
    auto barra = d.newImageRect(c, "btn1tuto.png", 600, 100);
    // At half size a bar is 300 by 50, so it runs from x 30 to 330; the text box from 82 to 312
    // fits inside it. The centres, 58 apart, leave 8 between the bars.
    barra->xScale = barra->yScale = 0.5;
    barra->x = cx;
    barra->y = b.y;
    auto icono = d.newImageRect(c, b.icono, 36, 36);
    icono->x = 56;
    icono->y = b.y;
    texto(c, b.texto, {.tamano = 11, .x = 82, .y = b.y, .color = rgb(255, 255, 255),
                       .alinear = engine::TextAlign::Left, .caja = 230});
  }

  texto(c, kAyudaValores, {.tamano = 14, .x = cx, .y = 344, .color = rgb(255, 220, 90), .caja = 290});
  for (int color = 1; color <= 7; ++color) {
    // Seven coins 44 apart run from 48 to 312, which puts the fourth at 180, the middle of the
    // scroll.
    const double x = 48 + 44.0 * (color - 1);
    // Made without the local `texto`, so `abrirAyuda` does not change these values with the
    // language.
    auto valor = flow::lienzo::texto(d, c, textoValor(color), {.tamano = 12, .x = x, .y = 374,
                                                               .color = rgb(140, 255, 140), .fuente = fuente});
    valor->name = "valor " + std::to_string(color);
    moneda(c, color, 0, x, 398);
  }

  texto(c, kAyudaEspeciales, {.tamano = 16, .x = cx, .y = 444, .color = rgb(255, 220, 90), .caja = 290});
  for (std::size_t i = 0; i < kSecciones.size(); ++i) {
    const SeccionEspecial& s = kSecciones[i];
    // The bands are 120 high and 130 apart, so 10 shows between them; the first one is centred on
    // 530 and runs from 470 to 590.
    const double y = 530 + 130.0 * double(i);
    const double baja = i == 6 ? 6 : 0;  // the gunslinger's coin and note sit a little lower
    auto banda = d.newRoundedRect(c, cx, y, 330, 120, 8);
    banda->fill = rgb(20, 35, 95, 0.95f);
    banda->strokeWidth = 1;
    banda->stroke = rgb(150, 90, 200);
    moneda(c, s.color, s.especial, 46, y - 4 + baja, 40);
    texto(c, s.descripcion, {.tamano = 11, .x = 74, .y = y - 54, .color = rgb(255, 255, 255),
                             .alinear = engine::TextAlign::Left, .caja = 186, .alto = 56});
    texto(c, s.nota, {.tamano = 10, .x = 74, .y = y + 6 + baja, .color = rgb(255, 225, 140),
                      .alinear = engine::TextAlign::Left, .caja = 186, .alto = 50});
    // A section without a picture ends here, so anything every section needs has to be added above
    // this line.
    if (s.imagen.empty()) continue;
    if (s.animada) {
      auto hoja = d.newSprite(c, {.path = std::string(s.imagen), .frameWidth = 243, .frameHeight = 242, .numFrames = 12},
                              secuenciasDemo());
      hoja->name = "ayuda hoja " + std::to_string(i + 1);
      hoja->width = 121.5;
      hoja->height = 121;
      // Brings the 121.5 wide sheet to 48.6, about the size of the still pictures. Around x 305 it
      // begins near 281, clear of the text, which ends at 260.
      hoja->xScale = hoja->yScale = 0.4;
      hoja->x = 305;
      hoja->y = y;
      // Chosen before `play`, so that the endless sequence runs and not "inicio", which plays
      // once.
      hoja->setSequence("demo");
      hoja->play();
    } else {
      auto imagen = d.newImageRect(c, std::string(s.imagen), 48, 48);
      imagen->x = 305;
      imagen->y = y;
    }
  }

  // The 7 stands for the sections above, while their loop runs to `kSecciones.size()`. The two
  // must agree, or a further band would lie over this text.
  const double yTaladro = 530 + 130.0 * 7;
  texto(c, kAyudaTaladro, {.tamano = 12, .x = cx, .y = yTaladro - 20, .color = rgb(255, 255, 255), .caja = 290});
  auto fondoTaladro = d.newImageRect(c, "backG2.png", 300, 80);
  fondoTaladro->x = cx;
  fondoTaladro->y = yTaladro + 50;
  texto(c, kAyudaAgitar, {.tamano = 12, .x = cx, .y = yTaladro + 118, .color = rgb(255, 255, 255), .caja = 290});
  // The first pass draws the faint copy, 10 lower and to the right, so the second one covers it.
  for (int copia = 0; copia < 2; ++copia) {
    auto t = d.newSprite(c, {.path = "raton taladro sheet.png", .frameWidth = 373, .frameHeight = 724, .numFrames = 4},
                         {{"taladra", {1, 2, 3, 4}, 385, 400}});
    t->width = 186.5;
    t->height = 362;
    t->xScale = t->yScale = 0.5;
    t->x = cx + (copia == 0 ? 10 : 0);
    t->y = yTaladro + 250 + (copia == 0 ? 10 : 0);
    if (copia == 0) t->alpha = 0.1f;  // its shadow
  }

  // The foot, outside the scroll: an amber-edged bar, a gradient bar and the button.
  auto borde = d.newRect(*g, w / 2 - (w - 320) / 2, 430 * ry, w + 40, 4);
  borde->fill = rgb(255, 190, 60);
  // The bar is 48 high when `h` equals 480 * `ry`, and grows by whatever height there is beyond
  // that.
  auto pie = flow::lienzo::banda(d, *g, w / 2 - (w - 320) / 2, 434 * ry + 24, w + 40, 48 + (h - 480 * ry),
                                 rgb(25, 15, 10), rgb(70, 45, 30));
  pie->addTouchListener([](const engine::TouchEvent&) { return true; });
  engine::ButtonOptions b;
  b.id = "jugar tutorial";
  b.defaultFile = "unlockstore9.png";
  b.width = 100;
  b.height = 38;
  b.label = std::string(kAyudaTutorial(game().idioma));
  b.font = fuente;
  b.fontSize = 14;
  b.labelColor = rgb(255, 255, 255);
  b.x = 60;
  b.y = 455 * ry;
  b.onRelease = [this](const engine::ButtonEvent&) {
    playEffect(clic_);
    playEffect(transicion_);
    salir("jugartutorial");
  };
  auto boton = engine::Button::create(app(), *g, b);
  boton->name = "jugar tutorial";
  boton->xScale = boton->yScale = 0.9;
  // The button's label is not among `textosAyuda_`, so it needs a handle of its own to be changed.
  botonTutorial_ = boton;
}

// Every text of the help, and the button's label, in the language now chosen.
void Menu::abrirAyuda() {
  const int idioma = game().idioma;
  // The options bar may have changed the language since the help was built or last opened, so each
  // text is set again from its pair before the panel slides in.
  for (auto& [h, par] : textosAyuda_)
    if (auto t = h.lock()) t->setText(std::string(par(idioma)));
  if (auto b = botonTutorial_.lock()) b->setLabel(std::string(kAyudaTutorial(idioma)));
  if (auto g = ayuda_.lock()) abrirSubpanel(*g);
}

}  // namespace tovik::menu
