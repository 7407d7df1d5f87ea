// The level card's panel: title, bands, goal banner, difficulty signs and their info
// panel, goal line, hunger, the extra seconds, the button row and the friends band.
#include <utility>

#include "flow/rules/hambre.hpp"
#include "flow/rules/tarjeta.hpp"
#include "flow/transjugar/ayuda_tarjeta.hpp"
#include "flow/lienzo.hpp"
#include "flow/transjugar/transjugar.hpp"
#include "shell/data/game.hpp"

namespace tovik::flow {

namespace {

// The band's note for a card opened offline.
constexpr Par kAmigosSinConexionTitulo{"Desconectado", "Disconected"};
constexpr Par kAmigosSinConexionTexto{
    "Necesitas conexión a internet para compartir tu experiencia de juego con amigos y pedir ayuda!...",
    "When you are connected can share with your friends and ask for help!..."};

// Vertical centre shared by the foot strip in bandas() and the PLAY, menu and buy buttons, so
// moving it moves the whole row.
constexpr double kFilaBotones = 430;
// Centre of the three signs. Their labels sit 48 above it (177), the no-hints plate 50 below
// (275), and the info panel is centred on the same line so that it covers the signs it replaces.
constexpr double kFilaSenales = 225;
// Must stay under the 90 step between signs: plates are 2 wider than this, so 88 leaves a gap of 2
// between neighbours.
constexpr double kAnchoEtiqueta = 86;
constexpr engine::Color kColorPlaca = lienzo::rgb(250, 245, 230, 0.9f);

}  // namespace

// Works as a toggle on master().ex7. Switching on goes through a confirmation dialog, while
// switching off happens at once with no question. Nothing is charged here: the flag is only read
// and acted on later, when PLAY runs the rules.
void Transjugar::ofertaExtraTiempo(bool abrirAyuda) {
  auto& d = display();
  const int idioma = game().idioma;
  // Lies at the button's position, created first so it stays underneath. At 0.62 against the
  // button's 0.6 it measures 148.8 by 37.2 over 144 by 36, so when visible it shows as a thin
  // orange rim.
  auto resalto = d.newImageRect(*panel_, "btngenerico2.png", 240 * 0.62, 60 * 0.62);
  resalto->name = "extra time highlight";
  resalto->x = 250;
  resalto->y = 370;
  resalto->tint = lienzo::rgb(200, 100, 0);
  resalto->isVisible = false;
  resaltoExtra_ = resalto;

  auto boton = crearBoton(d, *panel_,
                          {.imagen = "btngenerico.png", .ancho = 240, .alto = 60, .x = 250, .y = 370,
                           .id = "extra time", .escala = 0.6},
                          [this] {
                            if (saliendo_) return;
                            auto resalto = resaltoExtra_.lock();
                            // ex7 is optional, and an unset value counts as off, so the first tap
                            // leads to the dialog.
                            if (master().ex7.value_or(false)) {
                              master().ex7 = false;
                              if (resalto) resalto->isVisible = false;
                              return;
                            }
                            const int idioma = game().idioma;
                            master().aviso(std::string(kConfirmar(idioma)), std::string(kExtraTiempoPregunta(idioma)),
                                           std::string(kAceptar(idioma)), std::string(kCancelar(idioma)), {},
                                           guard([this](const shell::DialogResult& r) {
                                             // Index 1 is the accept button; cancelling or closing
                                             // in another way leaves ex7 as it was. The latch is
                                             // tested again because the answer comes later than
                                             // the tap, and the card may have begun to leave in
                                             // between.
                                             if (r.index != 1 || saliendo_) return;
                                             master().ex7 = true;
                                             if (auto h = resaltoExtra_.lock()) h->isVisible = true;
                                           }));
                          });
  // The button's group is scaled by 0.6, so sizes and offsets are divided by it to come out as
  // written: 14 / 0.6 is about 23.3, which shows as 14.
  lienzo::texto(d, *boton.grupo, std::string(kExtraTiempoTitulo(idioma)), {.tamano = 14 / 0.6, .y = -8 / 0.6});
  lienzo::texto(d, *boton.grupo, std::string(kExtraTiempoPrecio(idioma)),
        {.tamano = 10 / 0.6, .y = 10 / 0.6, .color = lienzo::rgb(60, 60, 60)});
  if (abrirAyuda) ownLayer(pedirAyuda(context(), "extratime"));
}

// Fills titulo_, which capas() leaves above the screen until entrada() slides it in. The level
// name is drawn three times: two dim copies at x 159 and 161, one unit lower, then the bright one,
// which has to come last to stay on top.
void Transjugar::titulo() {
  auto& d = display();
  auto& g = *titulo_;
  auto imagen = d.newImageRect(g, "titulo.png", 365, 39);
  imagen->x = 160;
  imagen->y = 124;
  const std::string nivel = std::string(kTituloNivel(game().idioma)) + std::to_string(game().levelcompleto);
  for (double sx : {-1.0, 1.0}) {
    auto sombra = lienzo::texto(d, g, nivel, {.tamano = 18, .x = 160 + sx, .y = 125, .color = {0, 0, 0, 1}});
    sombra->alpha = 0.6;
  }
  lienzo::texto(d, g, nivel, {.tamano = 18, .x = 160, .y = 124})->name = "level title";

  auto hambre = lienzo::texto(d, g, textoHambre(game().sustento, game().idioma),
                      {.tamano = 12, .x = 160, .y = 150, .color = lienzo::rgb(232, 249, 3)});
  hambre->name = "hunger";
  // The text object is made even when there is no hunger to show, so hambre_ has something to
  // refer to; alpha alone hides it.
  if (!porcentajeHambre(game().sustento)) hambre->alpha = 0;
  hambre_ = hambre;
}

// The card's backdrop, covering y 175 to 425 with a thin stripe from 298 to 302 behind the goal
// line. It has to be drawn before the signs, goal line and buttons, which share panel_ and would
// otherwise be covered.
void Transjugar::bandas() {
  auto& d = display();
  auto& g = *panel_;
  lienzo::banda(d, g, 160, 300, 310, 250, lienzo::rgb(20, 20, 40, 0.85f), lienzo::rgb(70, 70, 110, 0.85f));
  lienzo::banda(d, g, 160, 300, 310, 4, lienzo::rgb(250, 200, 0), lienzo::rgb(250, 120, 0));
  auto pie = d.newImageRect(g, "titulo.png", 365, 39);
  pie->x = 160;
  pie->y = kFilaBotones;
  pie->yScale = -1;
}

// Builds the banner invisible: each piece gets alpha 0, and pulsarPlay() later sets the group's
// direct children to 1. A new piece must therefore be a direct child too, and start at 0, or it
// will show too early or not at all.
void Transjugar::bannerObjetivo() {
  auto& d = display();
  auto& g = *banner_;
  const int modo = game().modo;
  const double ancho = contentWidth();
  const engine::Color abajo = modo == 1 ? lienzo::rgb(10, 60, 60) : modo == 2 ? lienzo::rgb(150, 60, 0) : lienzo::rgb(60, 60, 100);
  const engine::Color arriba = modo == 1 ? lienzo::rgb(105, 155, 5) : modo == 2 ? lienzo::rgb(250, 250, 0) : lienzo::rgb(0, 120, 210);
  lienzo::banda(d, g, 160, 240, ancho, 50, abajo, arriba)->alpha = 0;
  const std::string titulo(tituloBanner(modo, game().idioma));
  // Cancels the group's centring offset, so the title starts 10 from the screen's left edge on
  // wide displays. With a content width of 360 the group stands at 20, this gives -10, and the
  // text lands at 10.
  const double izquierda = 10 - banner_->x;
  lienzo::texto(d, g, titulo, {.tamano = 16, .x = izquierda, .y = 241, .color = lienzo::rgb(120, 120, 120), .alinear = engine::TextAlign::Left})
      ->alpha = 0;
  auto t = lienzo::texto(d, g, titulo, {.tamano = 16, .x = izquierda, .y = 240, .alinear = engine::TextAlign::Left});
  t->name = "goal banner title";
  t->alpha = 0;
}

// Each of the three difficulty values drives one sign, at x 70, 160 and 250; non-zero means
// active. Inactive signs are faded but still answer taps, since the info panel explains the level
// whichever signs are lit.
void Transjugar::senales() {
  auto& d = display();
  senales_ = d.newGroup(*panel_);
  senales_->name = "difficulty signs";
  auto& g = *senales_;
  const int idioma = game().idioma;
  const auto& valores = game().dificultad.valores;
  for (int i = 0; i < 3; ++i) {
    const Senal& s = kSenales[i];
    const bool activa = valores.at(std::size_t(i)) != 0;
    const double x = 70 + 90 * i;
    auto imagen = d.newImageRect(g, std::string(activa ? s.imagenActiva : s.imagenApagada), 80, 80);
    imagen->name = std::string(s.imagenActiva);
    imagen->x = x;
    imagen->y = kFilaSenales;
    // The blue labels need a light plate: the panel under them is dark.
    auto placa = d.newRoundedRect(g, x, kFilaSenales - 48, kAnchoEtiqueta + 2, 17, 4);
    placa->fill = kColorPlaca;
    auto etiqueta = lienzo::texto(d, g, std::string(s.etiqueta(idioma)),
                          {.tamano = 14, .x = x, .y = kFilaSenales - 48,
                           .color = activa ? lienzo::rgb(60, 20, 230) : lienzo::rgb(128, 128, 128),
                           .anchoMax = kAnchoEtiqueta});
    // The signs stand 90 apart: a label wider than its sign shrinks to it rather than run into the next.
    if (!activa) {
      imagen->alpha = 0.3;
      etiqueta->alpha = 0.2;
      placa->alpha = 0.2;
    }
    // Acts on release only, so a single tap calls panelInfo() once, while the other phases are
    // just accepted.
    imagen->addTouchListener([this](const engine::TouchEvent& e) {
      if (e.phase != engine::TouchPhase::Ended) return true;
      panelInfo();
      return true;
    });
  }
  // The third value also governs the no-hints note, which is why that note stands under the third
  // sign at x 250.
  const bool piedras = valores.at(2) != 0;
  auto placaPistas = d.newRoundedRect(g, 250, kFilaSenales + 50, kAnchoEtiqueta + 2, 16, 4);
  placaPistas->fill = kColorPlaca;
  auto pistas = lienzo::texto(d, g, std::string(kSinPistas(idioma)),
                      {.tamano = 12, .x = 250, .y = kFilaSenales + 50,
                       .color = piedras ? lienzo::rgb(60, 20, 230) : lienzo::rgb(128, 128, 128),
                       .anchoMax = kAnchoEtiqueta});
  if (!piedras) pistas->alpha = placaPistas->alpha = 0.1;
  auto marca = d.newImageRect(g, "i.png", 100 * 0.3, 100 * 0.3);
  marca->x = 20;
  marca->y = kFilaSenales + 50;
}

// Built on the first tap and kept afterwards: closing only fades it out, and later taps skip
// straight to the cross-fade at the end. Its texts are therefore those of the first opening.
void Transjugar::panelInfo() {
  auto& d = display();
  if (!info_) {
    info_ = d.newGroup(*panel_);
    info_->name = "info panel";
    info_->alpha = 0;
    auto marco = d.newRoundedRect(*info_, 160, kFilaSenales, 300, 120, 6);
    marco->fill = lienzo::rgb(250, 245, 230);
    marco->setStrokeColor(0.6f, 0.4f, 0.1f);
    marco->strokeWidth = 3;
    // Does nothing but accept the touch, so a tap on the frame stays with the frame instead of
    // reaching what lies below.
    marco->addTouchListener([](const engine::TouchEvent&) { return true; });
    const int idioma = game().idioma;
    lienzo::texto(d, *info_, explicacionModo(game().modo, idioma),
          {.tamano = 12, .x = 160, .y = kFilaSenales - 25, .color = {0, 0, 0, 1}, .caja = 280});
    lienzo::texto(d, *info_, lineaDificultad(game().dificultad, idioma),
          {.tamano = 12, .x = 160, .y = kFilaSenales + 30, .color = lienzo::rgb(250, 50, 5), .caja = 280})
        ->name = "difficulty line";
    // The frame spans x 10 to 310 and y 165 to 285, so 305 by 167 puts the close button on its top
    // right corner.
    crearBoton(d, *info_, {.imagen = "bntcerrar.png", .ancho = 25, .alto = 25, .x = 305, .y = kFilaSenales - 58,
                           .id = "close info"},
               [this] {
                 transition(senales_, {.time = 600, .alpha = 1});
                 transition(info_, {.time = 400, .alpha = 0});
               });
  }
  transition(senales_, {.time = 300, .alpha = 0});
  transition(info_, {.time = 600, .alpha = 1});
}

void Transjugar::lineaObjetivo() {
  // The flow:: prefix is required: inside the class the bare name finds this method, which takes
  // no arguments, and hides the free function that composes the text.
  lienzo::texto(display(), *panel_, flow::lineaObjetivo(game().modo, game().target, game().idioma),
        {.tamano = 14, .x = 4, .y = 300, .alinear = engine::TextAlign::Left})
      ->name = "goal line";
}

void Transjugar::botones() {
  auto& d = display();
  crearBoton(d, *panel_,
             {.imagen = "unlockstore9.png", .ancho = 158, .alto = 61, .x = 160, .y = kFilaBotones, .id = "jugar",
              .etiqueta = std::string(kEtiquetaPlay(game().idioma)), .tamanoEtiqueta = 28,
              .fuente = master().fuente, .escalaPulsado = 1, .escala = 0.5},
             [this] { pulsarPlay(); });
  // Makes the handler for a button that leaves the card. The scene name is kept as a plain
  // pointer, so pass string literals, which outlive the button.
  auto salida = [this](const char* escena) {
    return [this, escena] {
      if (saliendo_) return;
      clic();
      salirA(escena);
    };
  };
  crearBoton(d, *panel_, {.imagen = "btnmenu.png", .ancho = 44, .alto = 44, .x = 290, .y = kFilaBotones, .id = "menu"},
             salida("menu"));
  botonBuy_ = crearBoton(d, *panel_,
                         {.imagen = "btnbuy.png", .ancho = 44, .alto = 44, .x = 30, .y = kFilaBotones, .id = "buy"},
                         salida("STORE"));
}

// Ends in one of three states: the offline note, the connect button, or the linked player's
// friends. Connectivity is the value build() stored in enLinea_, so a connection gained while the
// card is up does not change the band.
void Transjugar::bandaAmigos() {
  auto& d = display();
  auto grupo = d.newGroup(*panel_);
  grupo->name = "friends band";
  grupo->y = -100;
  transition(grupo, {.time = 600, .y = 0});
  auto& g = *grupo;
  // The base covers y 70 to 160; the two lighter panes over it, 79 to 115 and 115 to 157, meet at
  // its middle.
  d.newRect(g, 160, 115, 320, 90)->fill = lienzo::rgb(0, 60, 20);
  d.newRect(g, 160, 97, 320, 36)->fill = lienzo::rgb(40, 120, 60, 0.5f);
  d.newRect(g, 160, 136, 320, 42)->fill = lienzo::rgb(40, 120, 60, 0.5f);
  const int idioma = game().idioma;
  if (!enLinea_) {
    lienzo::texto(d, g, std::string(kAmigosSinConexionTitulo(idioma)), {.tamano = 16, .x = 160, .y = 90})->name = "offline note";
    const std::string linea(kAmigosSinConexionTexto(idioma));
    lienzo::texto(d, g, linea, {.tamano = 11, .x = 161, .y = 126, .color = lienzo::rgb(30, 30, 30), .caja = 300});
    lienzo::texto(d, g, linea, {.tamano = 11, .x = 160, .y = 125, .color = lienzo::rgb(250, 250, 0), .caja = 300});
    return;
  }
  // Online: the Facebook connect button, or a linked player's friends.
  const auto& p = game();
  // An id of "0" counts as no account, the same as an empty one, and an id without an access token
  // is not enough either.
  const bool vinculado = !p.idfacebook.empty() && p.idfacebook != "0" && p.access_token;
  if (!vinculado) {
    botonConectar(g);
    return;
  }
  if (porcentajeHambre(p.sustento)) iconoComida();
  // The reply arrives later, and its rows are drawn in titulo_ rather than in this group, so they
  // do not follow this group's slide.
  pedirRankingNivel();
  pedirSolicitudes(false);
}

void Transjugar::entrada() {
  transition(panel_, {.time = 300, .alpha = 1});
  // Settles 84 above the panel's own offset: at a content height of 480 that is -84, at 568 it is
  // -40 with the panel at 44. The ranking rows add the same 84 back to line up with the friends
  // band, so the two numbers must change together.
  transition(titulo_, {.time = 600, .y = -84 + (contentHeight() - 480) / 2});
}

}  // namespace tovik::flow
