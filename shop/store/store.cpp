/*
 * Builds the shop screen, lets the player open one of six tabs as a horizontally laid row of
 * cards, and carries out purchases, upgrades, resales and selections. A press on a card's button
 * passes its tab and index to seleccionarAntes, which either asks for confirmation first or goes
 * straight to the handler for that kind of item. The handler lets eco_ change the game record,
 * then reads the returned Efecto to repaint the card, the counters or the insufficient-funds
 * panel. Tabs other than Extras are built at their first opening and kept, so every handler must
 * leave its card matching the record. Changes stay in memory until alSalir saves the record and
 * starts the sync.
 */
#include "shop/store/store.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log.hpp"
#include "engine/platform/twitter_client.hpp"
#include "engine/settings/settings.hpp"
#include "flow/lienzo.hpp"
#include "flow/transjugar/boton.hpp"
#include "shell/data/formato.hpp"
#include "shell/data/game.hpp"
#include "shell/progreso/anuncios.hpp"
#include "shell/scene_registry.hpp"
#include "shell/sync/sincronizacion.hpp"
#include "shell/table_files.hpp"
#include "shop/rules/catalogo.hpp"

namespace tovik::shop {

namespace lz = flow::lienzo;

namespace {

// These numbers index cartas_ directly, and 1 to 6 also index vistas_, construida_, anchos_ and
// the two layer arrays. The text tables kPestanas and kPistas start at zero, so they are read at n
// - 1.
constexpr int kCasaT = 0;  // the house button keeps its own list
constexpr int kNegociosT = 1, kLujosT = 2, kExtrasT = 3, kVentajasT = 4, kEscenariosT = 5, kLatasT = 6;

// Layout of the 320 by 480 design.
constexpr double kArribaVista = 75;  // an open tab's row, under the header
// From a top of 75 this height ends the row at 405, which leaves room for the hint at 430 and the
// close bar at 465.
constexpr double kAltoVista = 330;
constexpr double kCentroCarta = 160;  // cards' middle inside the row
constexpr double kYBoton = 290;       // action buttons inside the row
constexpr double kXCandado = -44;     // a locked card's padlock, on its button's left end
// The close bar is a child of the tab buttons' group and is placed this much too low, at 465 + 260
// = 725. When the group rises by 260 the bar lands exactly at 465, so both uses of this distance
// must stay equal.
constexpr double kSubePestanas = 260;  // how far the tab buttons leave upwards
constexpr double kYBarra = 465;        // the close bar's place while a tab is open
constexpr double kYPista = 430;
constexpr double kPulgarInicio = 20, kPulgarFin = 300;
constexpr double kSeparacionLujos = 110;
constexpr double kEsperaTweet = 60000;  // a tweet that never reports back frees its row after this

const engine::Color kVerde = lz::rgb(60, 220, 60), kOro = lz::rgb(255, 210, 40), kBlanco = lz::rgb(255, 255, 255),
                    kGris = lz::rgb(200, 200, 200), kAmarillo = lz::rgb(255, 230, 0), kOscuro = lz::rgb(40, 30, 20);

std::string s(std::string_view v) { return std::string(v); }

constexpr const char* kSonidoCompra = "toviksounds/FX4 - Compra Propiedad.mp3";
constexpr const char* kSonidoClic = "toviksounds/Fx1 - Botones.mp3";
constexpr const char* kSonidoCierre = "toviksounds/FX2 - Menu Transiciones.mp3";

}  // namespace

// Creation order decides what lies over what. The record is normalised before a card reads it, the
// header and views are added over the start view, and the funds panel comes last. The counters
// must exist before a purchase can happen, because the handlers write to them without a check.
void Store::build(const shell::SceneParams&) {
  compra_ = loadSound(kSonidoCompra);
  clic_ = loadSound(kSonidoClic);
  cierre_ = loadSound(kSonidoCierre);
  // A downloaded record may hold anything: the cards index by these.
  eco_.normalizar();

  // The 320 by 480 design is centred in the real content area, and nearly everything is placed
  // relative to panel_. With a height of 568, arriba_ is 44; it is kept because the parked tab
  // views need it to stay below the screen.
  auto& d = display();
  const double w = contentWidth(), h = contentHeight();
  auto fondo = d.newImageRect(group(), "shopfondo.png", w, h);
  fondo->x = w / 2;
  fondo->y = h / 2;
  panel_ = d.newGroup(group());
  panel_->x = (w - 320) / 2;
  panel_->y = arriba_ = (h - 480) / 2;

  vistaInicial();
  pestanas();
  cabecera();
  vistas();
  extras();
  // Extras is filled right here, so its flag is set to keep abrir from asking construirPestana for
  // it. It needs vistas() to have run first, since its pieces go into that view's front layer.
  construida_[kExtrasT] = true;

  // The tab hint and the indicator under the header, hidden on the start view.
  pista_ = lz::texto(d, *panel_, "", {.tamano = 12, .x = 160, .y = kYPista + 40, .color = kBlanco, .caja = 288});
  pista_->name = "tab hint";
  pista_->alpha = 0;
  barra_ = d.newImageRect(*panel_, "scroll1.png", 300, 8);
  barra_->x = 160;
  barra_->y = kArribaVista - 4;
  barra_->alpha = 0;
  pulgar_ = d.newImageRect(*panel_, "scrollboton.png", 30, 10);
  pulgar_->name = "scroll thumb";
  pulgar_->x = kPulgarInicio;
  pulgar_->y = kArribaVista - 4;
  pulgar_->alpha = 0;

  // The shopkeeper and the exit buttons were created with the start view, before the tabs, header
  // and views, so they are lifted over those now.
  tendero_->toFront();
  botonesSalida_->toFront();
  panelSinDinero();
}

// --- building ------------------------------------------------------------------------

void Store::vistaInicial() {
  auto& d = display();
  inicio_ = d.newGroup(*panel_);
  nube_ = d.newImageRect(*inicio_, "nube.png", 150, 110);
  nube_->x = 88;
  nube_->y = 330;
  nube_->xScale = -1;
  nube_->alpha = 0.5;
  bienvenida_ = lz::texto(d, *inicio_, s(kBienvenida(game().idioma)),
                          {.tamano = 14, .x = 88, .y = 328, .color = kOscuro, .caja = 120});
  bienvenida_->name = "welcome";
  tendero_ = d.newImageRect(*panel_, "raton_shop.png", 150, 190);
  tendero_->name = "shopkeeper";
  tendero_->x = 238;
  tendero_->y = 360;

  botonesSalida_ = d.newGroup(*panel_);
  flow::crearBoton(d, *botonesSalida_, {.imagen = "btnplay.png", .ancho = 56, .alto = 56, .x = 36, .y = 446,
                                        .id = "play", .escalaPulsado = 1.08},
                   [this] {
                     // salir sets this flag, so a second press while the scene is already leaving
                     // does not ask for another scene.
                     if (saliendo_) return;
                     // With sustento above zero play leads to transjugar; at zero or below the
                     // player is sent to vendingmachine instead.
                     salir(game().sustento > 0 ? "transjugar" : "vendingmachine");
                   });
  flow::crearBoton(d, *botonesSalida_, {.imagen = "btnmenu.png", .ancho = 56, .alto = 56, .x = 284, .y = 446,
                                        .id = "menu", .escalaPulsado = 1.08},
                   [this] {
                     if (saliendo_) return;
                     sonar(clic_);
                     salir("menu");
                   });
}

// The six tab buttons and the close bar share one group, so a single vertical move takes the
// buttons away and brings the bar in. abrir and cerrar depend on that.
void Store::pestanas() {
  auto& d = display();
  pestanas_ = d.newGroup(*panel_);
  pestanas_->alpha = 0;
  transition(pestanas_, {.time = 300, .alpha = 1});
  for (int n = 1; n <= 6; ++n) {
    const double x = 58 + 102 * ((n - 1) % 3), y = 130 + 62 * ((n - 1) / 3);
    flow::crearBoton(d, *pestanas_,
                     {.imagen = "boton tienda.png", .ancho = 98, .alto = 54, .x = x, .y = y,
                      .id = "tab " + std::to_string(n), .etiqueta = s(kPestanas[std::size_t(n - 1)](game().idioma)),
                      .tamanoEtiqueta = 13, .colorEtiqueta = kBlanco, .fuente = master().fuente},
                     [this, n] {
                       // While a tab is open, or the buttons are still sliding away, another press
                       // must not open a second one: cual_ holds a single tab, and cerrar lowers
                       // just that one.
                       if (!abierta_ && !saliendo_) abrir(n);
                     });
  }
  auto barra = flow::crearBoton(d, *pestanas_,
                                {.imagen = "bajarmenu.png", .ancho = 320, .alto = 32, .x = 160,
                                 .y = kYBarra + kSubePestanas, .id = "close bar", .escalaPulsado = 1},
                                [this] {
                                  if (abierta_ && !saliendo_) cerrar();
                                });
  barraCierre_ = barra.grupo;
  // Hidden until a tab opens. abrir shows it and cerrar hides it again, apart from the group's
  // movement.
  barraCierre_->isVisible = false;
  triangulo_ = d.newImageRect(*barra.grupo, "triangulito.png", 18, 12);
  // The triangle blinks for as long as the shop is open.
  engine::Handle<engine::Image> t(triangulo_);
  every(1050, [this, t] {
    // The 300 ms fade is long finished when the next 1050 ms tick comes, so the alpha tested here
    // is at one end, 0 or 1, and the 0.5 threshold simply flips it. The handle is locked anew at
    // each tick, so a triangle that is gone is skipped.
    if (auto tri = t.lock()) transition(tri, {.time = 300, .alpha = tri->alpha > 0.5 ? 0.0 : 1.0});
  });
}

void Store::cabecera() {
  auto& d = display();
  auto titulo = d.newImageRect(*panel_, "titulostore.png", 320, 66);
  titulo->x = 160;
  titulo->y = 33;
  titulo_ = lz::texto(d, *panel_, s(kTitulo(game().idioma)),
                      {.tamano = 24, .x = 160, .y = 20, .color = kBlanco, .fuente = master().fuente});
  titulo_->name = "title";
  // Each counter after its icon.
  auto contador = [&](const char* icono, double ancho, double alto, double x, engine::Color color, const char* nombre) {
    auto img = d.newImageRect(*panel_, icono, ancho, alto);
    img->x = x;
    img->y = 52;
    auto t = lz::texto(d, *panel_, "", {.tamano = 15, .x = x + 13, .y = 52, .color = color,
                                        .alinear = engine::TextAlign::Left, .fuente = master().fuente});
    t->name = nombre;
    return t;
  };
  billetes_ = contador("cash.png", 22, 14, 18, kVerde, "bills counter");
  monedas_ = contador("centavo.png", 16, 16, 186, kOro, "coins counter");
  // The counters are created with empty text, so they are filled from the record once both exist.
  contadores();
}

// All six views are created empty and parked below the screen; the cards come later. Each gets two
// layers in a fixed order, the back one for frames and the front one for everything else, so a
// frame replaced after a purchase still lies behind the card's text and picture.
void Store::vistas() {
  for (int n = 1; n <= 6; ++n) {
    engine::ScrollViewOptions o;
    o.left = 0;
    // Since panel_ itself sits at arriba_, this comes to 490 + 2 * arriba_ on the screen, which is
    // the content height plus 10. At a height of 568 that is 490 + 88 = 578. cerrar sends a view
    // back to the same place, so the two expressions must agree.
    o.top = 480 + 10 + arriba_;  // waiting below the screen
    o.width = 320;
    o.height = kAltoVista;
    // The Extras rows are laid out within the 320 width, so that tab does not scroll sideways.
    o.horizontalScrollDisabled = n == kExtrasT;
    o.verticalScrollDisabled = true;
    o.friction = 0.9;
    o.isBounceEnabled = false;
    o.hideScrollBar = true;
    o.backgroundGradient = engine::Gradient{lz::rgb(224, 133, 0, 0), lz::rgb(224, 133, 0)};
    o.listener = guard([this, n](const engine::ScrollEvent& e) { alDesplazar(n, e); });
    auto vista = engine::ScrollView::create(app(), *panel_, std::move(o));
    vista->name = "tab view " + std::to_string(n);
    vistas_[std::size_t(n)] = vista;
    detras_[std::size_t(n)] = display().newGroup(vista->content());
    delante_[std::size_t(n)] = display().newGroup(vista->content());
  }
}

// Built once and hidden; mostrarPanel refills it for each shortfall. The veil and the box are both
// children of p.grupo, so switching that one group's visibility shows or hides the whole panel,
// including what catches the touches.
void Store::panelSinDinero() {
  auto& d = display();
  auto& p = panelDinero_;
  p.grupo = d.newGroup(group());
  p.grupo->name = "funds panel";
  p.grupo->isVisible = false;
  auto caja = modal("funds box", 0.8, p.grupo.get()).caja;
  auto claro = d.newRoundedRect(*caja, 0, 0, 270, 330, 14);
  claro->fill = lz::rgb(250, 235, 200);
  auto interior = d.newRoundedRect(*caja, 0, 10, 250, 290, 10);
  interior->fill = lz::rgb(120, 70, 30);
  p.titulo = lz::texto(d, *caja, "", {.tamano = 20, .y = -100, .color = kAmarillo, .caja = 230, .fuente = master().fuente});
  p.titulo->name = "funds title";
  p.mensaje = lz::texto(d, *caja, "", {.tamano = 18, .y = -18, .color = kBlanco, .caja = 224, .fuente = master().fuente});
  p.mensaje->name = "funds message";
  p.candado = d.newImageRect(*caja, "candado.png", 30, 36);
  p.candado->name = "funds padlock";
  p.candado->y = 62;
  p.lineaNivel = lz::texto(d, *caja, "", {.tamano = 14, .y = 95, .color = kGris, .caja = 230, .fuente = master().fuente});
  p.lineaNivel->name = "funds level";
  auto franja = d.newRect(*caja, 0, 135, 180, 30);
  franja->fill = lz::rgb(0, 0, 0, 0.3f);
  p.monto = lz::texto(d, *caja, "", {.tamano = 16, .x = 12, .y = 135, .color = kAmarillo, .fuente = master().fuente});
  p.monto->name = "funds amount";
  // The bill and the coin share one spot beside the amount. mostrarPanel makes exactly one of them
  // visible.
  p.billete = d.newImageRect(*caja, "cash.png", 28, 18);
  p.billete->name = "funds bill";
  p.billete->x = -66;
  p.billete->y = 135;
  p.moneda = d.newImageRect(*caja, "centavo.png", 20, 20);
  p.moneda->name = "funds coin";
  p.moneda->x = -66;
  p.moneda->y = 135;
  flow::crearBoton(d, *caja, {.imagen = "bntcerrar.png", .ancho = 34, .alto = 34, .x = 124, .y = -154, .id = "CERRAR"},
                   [this] { cerrarPanel(); });
}

// Adds the veil first and the box after it, so the box lies on top. The box's origin is the middle
// of the screen, which is why its contents use negative and positive offsets around zero. A null
// padre means the scene's own group. Callers unpack the result as veil, then box.
Store::Modal Store::modal(const std::string& nombre, double alfa, engine::Group* padre) {
  auto& d = display();
  engine::Group& en = padre ? *padre : group();
  Modal m{flow::velo(d, en, alfa), d.newGroup(en)};
  m.velo->name = nombre + " veil";
  m.caja->name = nombre;
  m.caja->x = contentWidth() / 2;
  m.caja->y = contentHeight() / 2;
  return m;
}

// Makes a card button that knows its card by tab and index alone. The card is looked up again on
// release, so the button keeps no reference into a list that may grow or, for the house, be
// cleared.
std::shared_ptr<engine::Button> Store::botonAccion(engine::Group& padre, const std::string& nombre, double x, double y,
                                                   double ancho, double alto, const std::string& etiqueta, int tab,
                                                   int indice, std::string defecto, std::string pulsado) {
  engine::ButtonOptions o;
  o.id = nombre;
  o.defaultFile = std::move(defecto);
  o.overFile = std::move(pulsado);
  o.width = ancho;
  o.height = alto;
  o.label = etiqueta;
  o.font = master().fuente;
  o.fontSize = 12;
  o.x = x;
  o.y = y;
  o.onRelease = [this, tab, indice](const engine::ButtonEvent&) { seleccionarAntes(tab, indice); };
  auto b = engine::Button::create(app(), padre, std::move(o));
  b->name = nombre;
  return b;
}

// Appends a card and returns it for the caller to fill. Callers read the list's size just before
// this call, so that number is the new card's index. Treat the returned reference as good only
// until the next card of the same tab is added. A null marco leaves the card without a frame, as
// the luxuries are.
Store::Carta& Store::nuevaCarta(int tab, double x, const char* marco) {
  auto& lista = cartas_[std::size_t(tab)];
  lista.emplace_back();
  Carta& c = lista.back();
  auto& d = display();
  c.marco = d.newGroup(*detras_[std::size_t(tab)]);
  c.marco->x = x;
  c.marco->y = kCentroCarta;
  if (marco) ponerMarco(c, marco);
  c.grupo = d.newGroup(*delante_[std::size_t(tab)]);
  c.grupo->x = x;
  return c;
}

void Store::ponerMarco(Carta& c, const std::string& archivo, double ancho, double alto) {
  // The children are copied first because removeSelf takes each one out of the group while the
  // loop is running.
  for (auto& hijo : std::vector(c.marco->children())) hijo->removeSelf();
  auto img = display().newImageRect(*c.marco, archivo, ancho, alto);
  img->name = "frame " + archivo;
}

// Called once for a tab, from abrir. Extras falls to the default branch because build has already
// filled it.
void Store::construirPestana(int tab) {
  switch (tab) {
    case kNegociosT: negocios(); break;
    case kLujosT: lujos(); break;
    case kVentajasT: ventajas(); break;
    case kEscenariosT:
    case kLatasT: escenariosOLatas(tab); break;
    default: break;
  }
}

// Lays the cards 110 apart, so business 3 stands at 60 + 220 = 280. Owned and unowned cards differ
// only in the frame and the button's label, the two things negocio() changes after a purchase or
// resale.
void Store::negocios() {
  auto& d = display();
  const int idioma = game().idioma;
  for (int b = 1; b <= int(kNegocios.size()); ++b) {
    const Negocio& n = kNegocios[std::size_t(b - 1)];
    const bool propio = eco_.negocioPropio(b);
    const int indice = int(cartas_[kNegociosT].size());
    Carta& c = nuevaCarta(kNegociosT, 60 + 110 * (b - 1), propio ? "btncuadro3.png" : "btncuadro2.png");
    // The price text is kept in the action even for an owned business: the confirmation quotes it,
    // and negocio() puts it back on the button after a resale.
    c.accion = {Tipo::Negocio, b, s(n.nombre(idioma)), "$ " + formato(n.precio)};
    auto& g = *c.grupo;
    lz::texto(d, g, c.accion.nombre, {.tamano = 14, .y = 30, .color = kBlanco, .fuente = master().fuente});
    auto foto = d.newImageRect(g, "propiedad" + std::to_string(b) + ".png", 84, 84);
    foto->y = 92;
    lz::texto(d, g, s(kProductividad(idioma)), {.tamano = 12, .y = 152, .color = kBlanco, .fuente = master().fuente});
    auto dinero = d.newImageRect(g, "dinero.png", 20, 12);
    dinero->x = -32;
    dinero->y = 178;
    dinero->rotation = -12;
    lz::texto(d, g, "$" + formato(n.billetes), {.tamano = 10, .x = -18, .y = 178, .color = kVerde,
                                                 .alinear = engine::TextAlign::Left, .fuente = master().fuente});
    auto moneda = d.newImageRect(g, "coins2.png", 14, 14);
    moneda->x = -32;
    moneda->y = 200;
    lz::texto(d, g, formato(n.monedas), {.tamano = 10, .x = -18, .y = 200, .color = kOro,
                                         .alinear = engine::TextAlign::Left, .fuente = master().fuente});
    c.boton = botonAccion(g, "business " + std::to_string(b), 0, kYBoton, 92, 34,
                          propio ? s(kRevenderNegocio(idioma)) : c.accion.precio, kNegociosT, indice);
  }
}

// The house area comes first in the row, centred at 140 and 220 wide, so it ends at 250. The first
// luxury card stands at 190 + 110 = 300 and the others follow every 110.
void Store::lujos() {
  auto& d = display();
  const int idioma = game().idioma;
  areaCasa();
  for (int n = 1; n <= int(kLujos.size()); ++n) {
    const Lujo& l = kLujos[std::size_t(n - 1)];
    const bool propio = eco_.lujoPropio(n);
    const int indice = int(cartas_[kLujosT].size());
    Carta& c = nuevaCarta(kLujosT, 190 + kSeparacionLujos * n, nullptr);
    c.accion = {Tipo::Lujo, n, "", "$ " + formato(l.precio)};
    auto& g = *c.grupo;
    c.brilloAtras = d.newImageRect(g, "brillo2.png", 70, 70);
    c.brilloAtras->y = 90;
    c.brilloAtras->alpha = 0.3;
    // The picture files count from zero, so luxury 1 uses lujos/00.png.
    auto foto = d.newImageRect(g, "lujos/0" + std::to_string(n - 1) + ".png", 100, 100);
    foto->name = "luxury picture " + std::to_string(n);
    foto->y = 90;
    c.brilloDelante = d.newImageRect(g, "brillo.png", 60, 60);
    c.brilloDelante->x = 40;
    c.brilloDelante->y = 50;
    c.brilloDelante->alpha = 0.8;
    c.brilloAtras->isVisible = c.brilloDelante->isVisible = propio;
    // The label sits 10 lower on an owned luxury, at 175 instead of 165. lujo() moves it by the
    // same 10 on buying and back on reselling, so these values and that step belong together.
    c.etiqueta = lz::texto(d, g, s(propio ? kRevenderLujo(idioma) : kComprarLujo(idioma)),
                           {.tamano = 14, .y = propio ? 175.0 : 165.0, .color = kBlanco, .fuente = master().fuente});
    c.etiqueta->name = "luxury label " + std::to_string(n);
    auto caja = d.newRoundedRect(g, 0, 222, 104, 54, 6);
    caja->fill = lz::rgb(30, 20, 10, 0.8f);
    lz::texto(d, g, s(kGanancia(idioma)), {.tamano = 10, .y = 204, .color = kGris, .fuente = master().fuente});
    lz::texto(d, g, "$" + formato(l.billetes) + s(kTBilletesPunto(idioma)),
              {.tamano = 10, .y = 221, .color = kVerde, .fuente = master().fuente});
    lz::texto(d, g, "& " + formato(l.monedas) + s(kTMonedasPunto(idioma)),
              {.tamano = 10, .y = 238, .color = kOro, .fuente = master().fuente});
    // An owned luxury has an empty button label because the text above it already offers the
    // resale. The price returns to the button when the luxury is resold.
    c.boton = botonAccion(g, "luxury " + std::to_string(n), 0, kYBoton, 108.5, 40, propio ? "" : c.accion.precio,
                          kLujosT, indice);
  }
  // The owned luxuries' glows turn for as long as the shop is open.
  every(50, [this] {
    for (auto& c : cartas_[kLujosT]) {
      if (!c.brilloAtras->isVisible) continue;
      // At 20 ticks a second the back glow turns 80 degrees a second and the front one 60 the
      // other way. Unowned cards are skipped, and their glows start turning once lujo() makes them
      // visible.
      c.brilloAtras->rotation += 4;
      c.brilloDelante->rotation -= 3;
    }
  });
}

// Draws the house part of the row and, below three houses, its buy button. The button's card has a
// list of its own, so the luxuries' indices still start at zero. With three houses that list stays
// empty, which other code takes as nothing left to buy.
void Store::areaCasa() {
  auto& d = display();
  casaArea_ = d.newGroup(*delante_[kLujosT]);
  casaArea_->name = "house area";
  fotoCasa();
  if (game().lacasa >= 3) return;
  cartas_[kCasaT].clear();
  Carta& c = cartas_[kCasaT].emplace_back();
  c.accion = {Tipo::Casa, 1, "", "$ " + formato(eco_.precioCasa())};
  // The button goes into the row's front layer and not into casaArea_, because fotoCasa empties
  // that group whenever the house changes.
  botonCasa_ = botonAccion(*delante_[kLujosT], "house button", 140, kYBoton, 90, 32, c.accion.precio, kCasaT, 0);
  c.boton = botonCasa_;
}

// Redraws the house area from scratch for the current lacasa, both when the tab is built and after
// a purchase. With none owned it shows the advice text; house 2 would use casa2.png and the two
// glow pictures named after it.
void Store::fotoCasa() {
  auto& d = display();
  for (auto& hijo : std::vector(casaArea_->children())) hijo->removeSelf();
  // The previous house's light timer is stopped before another can start, and its id is zeroed so
  // the branch without a house leaves no stale one behind.
  if (alternancia_) tweens().cancel(alternancia_);
  alternancia_ = 0;
  const int k = game().lacasa;
  if (k == 0) {
    const std::string texto = s(kSinCasa(game().idioma));
    // The text is drawn twice, dark at (141, 151) and then white at (140, 150), which gives it a
    // one-unit shadow. The white one must come second to lie on top.
    lz::texto(d, *casaArea_, texto, {.tamano = 13, .x = 141, .y = 151, .color = kOscuro, .caja = 200,
                                     .fuente = master().fuente});
    lz::texto(d, *casaArea_, texto, {.tamano = 13, .x = 140, .y = 150, .color = kBlanco, .caja = 200,
                                     .fuente = master().fuente})
        ->name = "no house";
    return;
  }
  const std::string base = "casa" + std::to_string(k);
  auto foto = d.newImageRect(*casaArea_, base + ".png", 220, 178);
  foto->name = "house picture";
  foto->x = 140;
  foto->y = 140;
  foto->alpha = 0;
  foto->xScale = foto->yScale = 0.5;
  transition(foto, {.time = 1000, .xScale = 1.0, .yScale = 1.0, .alpha = 1.0});
  auto puerta = d.newImageRect(*casaArea_, base + "brillopuerta.png", 220, 178);
  auto garage = d.newImageRect(*casaArea_, base + "brillogarage.png", 220, 178);
  for (auto& b : {puerta, garage}) {
    b->x = 140;
    b->y = 140;
    b->alpha = 0;
  }
  garage->tint = lz::rgb(255, 255, 190);
  // The door and the garage light up by turns, the door first.
  engine::Handle<engine::Image> hp(puerta), hg(garage);
  alternancia_ = every(1200, [this, hp, hg] {
    auto p = hp.lock();
    auto g = hg.lock();
    if (!p || !g) return;
    // Both lights begin at alpha 0, so the first tick finds the door dark and lights it; the next
    // tick swaps the two. The fades last 500 ms of each 1200 ms, so the alpha is settled whenever
    // it is tested.
    const bool puertaEncendida = p->alpha > 0.5;
    transition(p, {.time = 500, .alpha = puertaEncendida ? 0.0 : 1.0});
    transition(g, {.time = 500, .alpha = puertaEncendida ? 1.0 : 0.0});
  });
}

void Store::extras() {
  auto& d = display();
  const int idioma = game().idioma;
  auto& g = *delante_[kExtrasT];
  // A Twitter row: released, it asks for its reward, paid once.
  auto fila = [&](int n, double y, const std::string& etiqueta, std::int64_t premio, const char* nombre) {
    // Held, the row shows the button's pressed look.
    engine::ButtonOptions o;
    // The row number n also tells premioTwitter which request to send and, less one, which paid
    // flag in the record to test.
    o.id = nombre;
    o.defaultFile = "botonesmenu.png";
    o.width = 300;
    o.height = 54;
    o.x = 160;
    o.y = y;
    o.onRelease = [this, n](const engine::ButtonEvent&) { premioTwitter(n); };
    engine::Button::create(app(), g, std::move(o))->name = nombre;
    auto logo = d.newImageRect(g, "twlogo.png", 30, 30);
    logo->x = 34;
    logo->y = y;
    lz::texto(d, g, etiqueta, {.tamano = 14, .x = 56, .y = y - 9, .color = kBlanco, .alinear = engine::TextAlign::Left,
                               .fuente = master().fuente});
    lz::texto(d, g, std::to_string(premio) + " " + s(kTMonedas(idioma)),
              {.tamano = 12, .x = 56, .y = y + 11, .color = kOro, .alinear = engine::TextAlign::Left,
               .fuente = master().fuente});
    auto bolsa = d.newImageRect(g, "bolsadinero.png", 34, 34);
    bolsa->x = 282;
    bolsa->y = y;
  };
  const std::string cuenta = context().settings.twitterHandle;
  // Language 2 shows the bare text; the other one adds the account name from the settings after a
  // blank.
  fila(1, 50, idioma == 2 ? s(kSiguenos(idioma)) : s(kSiguenos(idioma)) + " " + cuenta, kPremioSeguir, "follow row");
  fila(2, 115, s(kInvita(idioma)), kPremioTweet, "tweet row");
  auto grande = [&](double y, const std::string& etiqueta, const char* nombre, std::function<void()> accion) {
    engine::ButtonOptions o;
    o.id = nombre;
    o.defaultFile = "boton tienda.png";
    o.width = 220;
    o.height = 52;
    o.x = 160;
    o.y = y;
    // The action is moved into the handler because the lambda's own parameter is gone by the time
    // the button is pressed.
    o.onRelease = [accion = std::move(accion)](const engine::ButtonEvent&) { accion(); };
    engine::Button::create(app(), g, std::move(o))->name = nombre;
    lz::texto(d, g, etiqueta, {.tamano = 16, .x = 161, .y = y + 1, .color = kOscuro, .fuente = master().fuente});
    lz::texto(d, g, etiqueta, {.tamano = 16, .x = 160, .y = y, .color = kBlanco, .fuente = master().fuente});
  };
  // Eating needs no connection.
  grande(190, s(kComerAlgo(idioma)), "eat something", [this] {
    if (!saliendo_) salir("vendingmachine");
  });
  grande(260, s(kCambiarBilletes(idioma)), "exchange", [this] { cambiarmonedas(); });
}

// Pays each Twitter reward through the same steps: stop if it is paid or already under way,
// require a connection, mark it as under way, send the request, and let the reply pay and free the
// row. Row 1 follows the account and row 2 posts the tweet. The payment itself is left to
// Economia, whose answer says whether anything was paid.
void Store::premioTwitter(int n) {
  const int idioma = game().idioma;
  if (game().social[std::size_t(n - 1)] != 0) return;  // paid already
  if (enCurso_[std::size_t(n - 1)]) return;             // its request is under way
  if (!master().internet()) {
    master().aviso(s(kTwitterSinConexionTitulo(idioma)), s(kTwitterSinConexion(idioma)), "OK");
    return;
  }
  // Set before sending, so a second press while the answer is pending does not send the request
  // again. The paths that end without a reward must clear it, or the row would stay dead while the
  // shop is open.
  enCurso_[std::size_t(n - 1)] = true;
  // The reward reaches the record whenever it comes; the counter only while the shop is shown.
  Game* g = &game();
  // The row is freed on failure as well as on success. The counters are repainted only after a
  // payment, and only the tweet plays the purchase sound.
  auto mostrar = guard([this, n](bool pagado) {
    enCurso_[std::size_t(n - 1)] = false;
    if (!pagado) return;
    if (n == 2) sonar(compra_);
    contadores();
  });
  // Without a client no reply will ever come, so the flag is cleared here by hand before
  // returning.
  if (!context().twitter) {
    log::error("shop: no Twitter client in this run");
    enCurso_[std::size_t(n - 1)] = false;
    return;
  }
  auto& twitter = *context().twitter;
  if (n == 1) {
    engine::TwitterRequest pedido{.tag = "follow",
                                  .path = "friendships/create.json",
                                  .method = engine::HttpMethod::Post,
                                  .params = {{"user_id", context().settings.twitterAccountId}, {"follow", "true"}}};
    engine::TwitterDelegate delegado;
    // The reply may arrive after this scene has gone, so the payment uses a fresh Economia on the
    // record's address instead of the member eco_. This relies on the record outliving the scene.
    // The tag is compared so that a reply to another request pays nothing.
    delegado.success = [g, mostrar](const std::string& tag, const std::string&, const nlohmann::json&) mutable {
      const bool pagado = tag == "follow" && Economia(*g).premioSeguir();
      mostrar(pagado);
    };
    delegado.failure = [mostrar](const std::string&, const std::string&) mutable { mostrar(false); };
    delegado.cancel = [mostrar](const std::string&) mutable { mostrar(false); };
    twitter.request(std::move(pedido), std::move(delegado));
    return;
  }
  // If the icon cannot be located among the resources, its bare name is passed on instead.
  auto imagen = context().files.pathFor("Icon-hdpi.png", engine::Folder::Resource);
  twitter.postWithImage(s(kTweet(idioma)), imagen.value_or("Icon-hdpi.png"), [g, mostrar]() mutable {
    mostrar(Economia(*g).premioTweet());
  });
  // A tweet that never posts says nothing: the row may be pressed again after a while.
  after(kEsperaTweet, [this, n] { enCurso_[std::size_t(n - 1)] = false; });
}

// Builds the popup anew at each press, with one row per entry of kCambios. A row's button hands
// its number and the closing function to cambio(), which closes the popup only if the exchange
// went through.
void Store::cambiarmonedas() {
  auto& d = display();
  const int idioma = game().idioma;
  auto [velo, caja] = modal("exchange popup", 0.6);
  engine::Handle<engine::Group> hc(caja);
  engine::Handle<engine::Rect> hv(velo);
  // The buttons inside the box keep this function, so it holds handles and not owning pointers;
  // otherwise the box would keep itself alive. Locking also makes a second call harmless to pieces
  // already removed.
  auto cerrarPopUp = [hc, hv] {
    if (auto c = hc.lock()) c->removeSelf();
    if (auto v = hv.lock()) v->removeSelf();
  };
  auto fondo = d.newImageRect(*caja, "cuadroregalo.png", 280, 360);
  fondo->tint = lz::rgb(200, 200, 200);
  lz::texto(d, *caja, s(kCambiarBilletes(idioma)), {.tamano = 18, .y = -138, .color = kAmarillo,
                                                   .fuente = master().fuente});
  lz::texto(d, *caja, s(kCambioTexto(idioma)), {.tamano = 11, .y = -84, .color = kOscuro, .caja = 230,
                                               .fuente = master().fuente});
  for (int fila = 1; fila <= int(kCambios.size()); ++fila) {
    const Cambio& c = kCambios[std::size_t(fila - 1)];
    // The rows are 62 apart around the box's middle: the first at -20, the second at 42, the third
    // at 104.
    const double y = -20 + 62 * (fila - 1);
    auto moneda = d.newImageRect(*caja, "coins.png", 30, 30);
    moneda->x = -100;
    moneda->y = y;
    lz::texto(d, *caja, formato(c.monedas), {.tamano = 16, .x = -80, .y = y, .color = kOscuro,
                                             .alinear = engine::TextAlign::Left, .fuente = master().fuente});
    auto boton = flow::crearBoton(d, *caja, {.imagen = "unlockstore9.png", .ancho = 120, .alto = 46, .x = 55, .y = y,
                                             .id = "exchange " + std::to_string(fila),
                                             .etiqueta = "$ " + formato(c.billetes), .tamanoEtiqueta = 13,
                                             .subirEtiqueta = 7, .colorEtiqueta = kBlanco, .fuente = master().fuente,
                                             .escalaPulsado = 1.04},
                                  [this, fila, cerrarPopUp] { cambio(fila, cerrarPopUp); });
    lz::texto(d, *boton.grupo, s(kTBilletes(idioma)), {.tamano = 10, .y = 10, .color = kBlanco,
                                                      .fuente = master().fuente});
  }
  auto cierre = flow::crearBoton(d, *caja, {.imagen = "bntcerrar.png", .ancho = 34, .alto = 34, .x = 128, .y = -168,
                                            .id = "exchange close"},
                                 cerrarPopUp);
  cierre.grupo->alpha = 0;
  transition(cierre.grupo, {.time = 230, .delay = 120, .alpha = 1.0});
  // It pops in and settles.
  caja->xScale = caja->yScale = 0.01;
  // From almost nothing it grows to 1.01 in 130 ms, and then three small steps start at 150, 300
  // and 480 ms. Each lasts 130 ms and so ends before the next begins, and the last one leaves the
  // scale at exactly 1.
  transition(caja, {.time = 130, .xScale = 1.01, .yScale = 1.01});
  for (auto [delay, escala] : {std::pair{150.0, 1.0}, {300.0, 1.01}, {480.0, 1.0}})
    transition(caja, {.time = 130, .delay = delay, .xScale = escala, .yScale = escala});
}

// Exchanges bills for coins by the table row and then animates both counters over half a second.
// The record holds the new totals from the moment cambiar returns; the animation touches only the
// texts.
void Store::cambio(int fila, const std::function<void()>& cerrarPopUp) {
  const int idioma = game().idioma;
  // Read before the exchange, because cambiar changes the record and the count has to start from
  // the old amounts.
  const std::int64_t monedas0 = game().coins, billetes0 = game().totalfortuna;
  const Efecto e = eco_.cambiar(fila);
  // On a shortfall the popup stays open, so a cheaper row can still be chosen.
  if (e.resultado == Resultado::Faltan) {
    master().aviso(s(kCambioFaltaTitulo(idioma)), s(kCambioFalta(idioma)), "OK");
    return;
  }
  sonar(compra_);
  cerrarPopUp();
  const Cambio& c = kCambios[std::size_t(fila - 1)];
  // The count is shared through a pointer, so it carries on from tick to tick even if the timer
  // copies the callback.
  auto tick = std::make_shared<int>(0);
  every(
      50,
      [this, tick, monedas0, billetes0, c] {
        const int t = ++*tick;
        monedas_->setText(formato(cuentaCambio(monedas0, c.monedas, t)));
        billetes_->setText(formato(cuentaCambio(billetes0, -c.billetes, t)));
        // The tenth and last tick repaints from the record, so the counters end on the true totals
        // even if another purchase was made during those 500 ms.
        if (t >= 10) contadores();
      },
      10);
}

// Builds each booster card in one of three states: locked at level 0, upgradable below
// kNivelMaximo, or full and switched on or off. The pieces created depend on that state, so
// ventaja() has to test the padlock, coin and overlay before using them.
void Store::ventajas() {
  auto& d = display();
  const int idioma = game().idioma;
  for (int k = 1; k <= int(kVentajas.size()); ++k) {
    const Ventaja& v = kVentajas[std::size_t(k - 1)];
    const int nivel = eco_.nivelVentaja(k);
    const bool apagada = game().deshabilitado[std::size_t(k - 1)] == 1;
    const int indice = int(cartas_[kVentajasT].size());
    Carta& c = nuevaCarta(kVentajasT, 60 + 106 * (k - 1),
                          nivel == 0 ? "btncuadro1.png" : nivel < kNivelMaximo ? "btncuadro2.png" : "btncuadrocamo.png");
    // A full booster has no next price, so the index is held at the last step to stay inside
    // kPasos. That text is not displayed, because the price line reads kLleno at that level.
    c.accion = {Tipo::Ventaja, k, s(v.nombre(idioma)), s(kPasos[std::size_t(std::min(nivel, kNivelMaximo - 1))].texto)};
    auto& g = *c.grupo;
    lz::texto(d, g, c.accion.nombre, {.tamano = 14, .y = 28, .color = kBlanco, .fuente = master().fuente});
    auto foto = d.newImageRect(g, "especial " + s(v.imagen), 64, 64);
    foto->y = 80;
    c.nivel = lz::texto(d, g, s(v.textos[std::size_t(nivel)](idioma)),
                        {.tamano = 10, .y = 148, .color = kBlanco, .caja = 96, .fuente = master().fuente});
    c.nivel->name = "booster text " + std::to_string(k);
    auto llenado = d.newImageRect(g, "llenado.png", 92, 16);
    llenado->y = 205;
    for (int p = 1; p <= kNivelMaximo; ++p) {
      // The two end pips use the rounded-off picture llenado2.png, the first one turned by 180
      // degrees to face the other way. They stand 17 apart: the first at -34, the second at -17.
      const bool punta = p == 1 || p == kNivelMaximo;
      auto pip = d.newImageRect(g, punta ? "llenado2.png" : "llenado1.png", 16, 10);
      pip->name = "booster " + std::to_string(k) + " pip " + std::to_string(p);
      pip->x = -34 + 17 * (p - 1);
      pip->y = 205;
      if (p == 1) pip->rotation = 180;
      // All pips are created whatever the level, and only the first nivel are shown. Later
      // upgrades just reveal more of them.
      pip->isVisible = p <= nivel;
      c.pips.push_back(pip);
    }
    if (nivel < kNivelMaximo) {
      c.moneda = d.newImageRect(g, "centavo.png", 14, 14);
      c.moneda->x = -30;
      c.moneda->y = 245;
    }
    c.precio = lz::texto(d, g, nivel < kNivelMaximo ? c.accion.precio : s(kLleno),
                         {.tamano = 14, .x = 6, .y = 245, .color = kAmarillo, .fuente = master().fuente});
    c.precio->name = "booster price " + std::to_string(k);
    const std::string etiqueta = nivel == 0              ? s(kDesbloquear(idioma))
                                 : nivel < kNivelMaximo ? s(kMejorar(idioma))
                                 : apagada              ? s(kDesactivado(idioma))
                                                        : s(kActivado(idioma));
    c.boton = botonAccion(g, "booster " + std::to_string(k), 0, kYBoton, 92, 34, etiqueta, kVentajasT, indice);
    // The overlay for a switched-off booster exists only at the full level. When the level is
    // reached during this visit, ventaja() creates it with the same picture, place and alpha.
    if (nivel == kNivelMaximo) {
      c.desactivado = d.newImageRect(g, "btncuadrocamo2.png", 100, 310);
      c.desactivado->name = "booster off " + std::to_string(k);
      c.desactivado->y = kCentroCarta;
      c.desactivado->alpha = 0.8;
      c.desactivado->isVisible = apagada;
    }
    if (nivel == 0) {
      c.candado = d.newImageRect(g, "candado2.png", 22, 27);
      c.candado->name = "booster lock " + std::to_string(k);
      c.candado->x = kXCandado;
      c.candado->y = kYBoton - 12;
    }
  }
}

// Stages and cans share this layout and their later handling. They differ in the flags read, the
// pictures, and the line under the picture: a can shows its effect, a locked stage the level that
// unlocks it.
void Store::escenariosOLatas(int tab) {
  auto& d = display();
  const int idioma = game().idioma;
  const bool latas = tab == kLatasT;
  const auto& flags = latas ? game().Slatas : game().Sfondos;
  // The record stores the chosen can one higher than its card number, so lata = 3 means card 2,
  // while fondo is the card number itself. Both end up counted from 1, like i.
  const int elegido = latas ? game().lata - 1 : game().fondo;
  for (int i = 1; i <= 6; ++i) {
    const bool abierto = flags[std::size_t(i - 1)] == 1;
    const int indice = int(cartas_[std::size_t(tab)].size());
    Carta& c = nuevaCarta(tab, 60 + 106 * (i - 1), abierto ? "btncuadro2.png" : "btncuadro1.png");
    const Par nombre = latas ? kLatas[std::size_t(i - 1)].nombre : kEscenarios[std::size_t(i - 1)].nombre;
    const std::string_view precio =
        latas ? kLatas[std::size_t(i - 1)].precioTexto : kEscenarios[std::size_t(i - 1)].precioTexto;
    c.accion = {latas ? Tipo::Lata : Tipo::Escenario, i, s(nombre(idioma)), s(precio)};
    auto& g = *c.grupo;
    const std::string clase = latas ? "can " : "stage ";
    lz::texto(d, g, c.accion.nombre, {.tamano = 14, .y = 28, .color = kBlanco, .caja = 100, .fuente = master().fuente});
    std::string cerrado, suelto;
    if (latas) {
      cerrado = "lata" + std::to_string(i) + "b.png";
      suelto = "lata" + std::to_string(i) + ".png";
    } else {
      const std::string n = s(kEscenarios[std::size_t(i - 1)].fondo);
      cerrado = "fondostamanos/bloqueadostoreFondo" + n + ".png";
      suelto = "fondostamanos/storeFondo" + n + ".png";
    }
    const double ancho = latas ? 62 : 86, alto = latas ? 92 : 118;
    const double yFoto = latas ? 100 : 112;
    // Pressing a locked picture previews it.
    botonAccion(g, clase + "picture " + std::to_string(i), 0, yFoto, ancho, alto, "", tab, indice,
                abierto ? suelto : cerrado, suelto);
    // Covers the picture button with the unlocked image. The button keeps the default file it was
    // created with, so after an unlock in this visit it is this image, made visible, that hides
    // the locked picture.
    c.desbloqueada = d.newImageRect(g, suelto, ancho, alto);
    c.desbloqueada->y = yFoto;
    c.desbloqueada->isVisible = abierto;
    if (latas) {
      lz::texto(d, g, s(kLatas[std::size_t(i - 1)].efecto(idioma)),
                {.tamano = 10, .y = 190, .color = kBlanco, .caja = 96, .fuente = master().fuente});
    } else if (!abierto) {
      c.lineaNivel = lz::texto(d, g, s(kSeDesbloquea(idioma)) + std::to_string(kEscenarios[std::size_t(i - 1)].nivelTexto),
                               {.tamano = 10, .y = 195, .color = kGris, .caja = 96, .fuente = master().fuente});
      c.lineaNivel->name = "stage level " + std::to_string(i);
    }
    if (!abierto) {
      c.moneda = d.newImageRect(g, "centavo.png", 14, 14);
      c.moneda->x = -30;
      c.moneda->y = 245;
      c.precio = lz::texto(d, g, c.accion.precio, {.tamano = 14, .x = 6, .y = 245, .color = kAmarillo,
                                                   .fuente = master().fuente});
    }
    // Three states are told apart in this order: locked, chosen, or merely available.
    // seleccionar() later rewrites the last two and leaves locked cards alone.
    const std::string etiqueta = !abierto       ? s(kDesbloquear(idioma))
                                 : i == elegido ? s(kSeleccionado(idioma))
                                                : s(kSeleccionar(idioma));
    c.boton = botonAccion(g, clase + std::to_string(i), 0, kYBoton, 92, 34, etiqueta, tab, indice);
    if (!abierto) {
      c.candado = d.newImageRect(g, "candado2.png", 22, 27);
      c.candado->name = clase + "lock " + std::to_string(i);
      c.candado->x = kXCandado;
      c.candado->y = kYBoton - 12;
    }
  }
  // The selection frame lies over the selected card's frame, behind its other pieces.
  auto marco = d.newImageRect(*detras_[std::size_t(tab)], "btncuadro3.png", 106, 318);
  marco->name = latas ? "can selection" : "stage selection";
  // The same spacing as the cards above, so the frame for card 2 is at 166. seleccionar() repeats
  // the formula when the choice changes, and all three places must agree.
  marco->x = 60 + 106 * (elegido - 1);
  marco->y = kCentroCarta;
  seleccion_[std::size_t(tab)] = marco;
}

// --- navigation ----------------------------------------------------------------------

void Store::abrir(int n) {
  sonar(clic_);
  // The cards are built at the first opening only. Later openings show the same objects again,
  // with whatever the purchase handlers changed on them.
  if (!construida_[std::size_t(n)]) {
    construida_[std::size_t(n)] = true;
    construirPestana(n);
  }
  abierta_ = true;
  cual_ = n;
  // The play and menu buttons are out of reach while a tab is open and return with cerrar.
  botonesSalida_->isVisible = false;
  auto& vista = vistas_[std::size_t(n)];
  // Raising this group also brings the close bar into place, since it waits 260 lower in the same
  // group.
  transition(pestanas_, {.time = 200, .y = -kSubePestanas});
  transition(vista, {.time = 300, .y = kArribaVista});
  transition(tendero_, {.time = 500, .x = 238 + 220, .alpha = 0.0});
  transition(inicio_, {.time = 500, .x = 220, .alpha = 0.0});
  // The hint is put back at its low position first, so it rises by 40 at every opening, even if an
  // earlier closing was cut short.
  pista_->y = kYPista + 40;
  transition(pista_, {.time = 300, .y = kYPista, .alpha = 1.0});
  transition(barra_, {.time = 500, .alpha = 1.0});
  transition(pulgar_, {.time = 500, .alpha = 1.0});
  pulgar_->x = kPulgarInicio;
  barraCierre_->isVisible = true;
  // A row left scrolled from an earlier opening starts again at its left end, at once, to match
  // the thumb that was just reset.
  vista->scrollToPosition(0, std::nullopt, 0);
  pista_->setText(s(kPistas[std::size_t(n - 1)](game().idioma)));
  titulo_->setText(s(kPestanas[std::size_t(n - 1)](game().idioma)));
  // Measured now that its cards are built: a width taken before would be zero.
  anchos_[std::size_t(n)] = 320 - vista->rangeX().min;
  if (n == kLujosT) {
    // The whole row sweeps past, at every opening.
    std::weak_ptr<engine::ScrollView> w = vista;
    // The jump to the far end takes 100 ms, and 750 ms after opening the row glides back for 1500
    // ms. The delayed call holds the view weakly, so it does nothing if the view is gone by then.
    vista->scrollToPosition(vista->rangeX().min, std::nullopt, 100);
    after(750, [w] {
      if (auto v = w.lock()) v->scrollToPosition(0, std::nullopt, 1500);
    });
  }
}

// Undoes what abrir moved or showed and returns to the start view. cual_ keeps its value, because
// it names the view to lower; abierta_ is what tells the rest that no tab is open.
void Store::cerrar() {
  sonar(cierre_);
  abierta_ = false;
  cerradaUnaVez_ = true;
  transition(pestanas_, {.time = 300, .y = 0.0});
  transition(vistas_[std::size_t(cual_)], {.time = 300, .y = 480 + 10 + arriba_});
  transition(inicio_, {.time = 300, .x = 0.0, .alpha = 1.0});
  transition(tendero_, {.time = 400, .x = 238.0, .alpha = 1.0});
  transition(pista_, {.time = 300, .y = kYPista + 40, .alpha = 0.0});
  botonesSalida_->isVisible = true;
  // From the first closing on, the cloud asks whether the player wants something else in place of
  // the first greeting.
  bienvenida_->setText(s(kBienvenidaOtraVez(game().idioma)));
  titulo_->setText(s(kTitulo(game().idioma)));
  barraCierre_->isVisible = false;
  barra_->alpha = 0;
  pulgar_->alpha = 0;
}

// Moves the thumb to match the row. Events from other tabs, or from a row still gliding after its
// tab was closed, are ignored.
void Store::alDesplazar(int tab, const engine::ScrollEvent& e) {
  if (tab != cual_ || !abierta_) return;
  const double recorrido = anchos_[std::size_t(tab)] - 320;
  // A row no wider than the view has nowhere to scroll; returning here also avoids dividing by
  // zero below.
  if (recorrido <= 0) return;
  // The row's position runs from 0 down to -recorrido. With a travel of 400 and a position of
  // -100, the thumb stands at 20 + 280 * 0.25 = 90. The clamp keeps it between 20 and 300.
  pulgar_->x = std::clamp(kPulgarInicio + (kPulgarFin - kPulgarInicio) * -e.position.x / recorrido, kPulgarInicio,
                          kPulgarFin);
}

void Store::salir(const std::string& destino) {
  // Raised before leaving starts, so the buttons that test it ignore presses from this moment on.
  saliendo_ = true;
  leaveTo(destino);
}

void Store::alSalir() {
  // Purchases live in memory until saved; a later start-up download could overwrite them.
  if (!context().tables.saveGame(game())) log::error("shop: the record could not be saved on leaving");
  // The sync starts after the save, so the saved tables already hold this visit's purchases. A
  // failed save is logged and does not stop the sync or the leaving.
  shell::sync::update(context());
}

// --- purchases -----------------------------------------------------------------------

void Store::seleccionarAntes(int tab, int indice) {
  // Every card button comes through here. A press is dropped while a question or the house popup
  // is open, or while the scene is leaving, so two confirmations cannot be stacked.
  if (confirmando_ || saliendo_) return;
  auto& lista = cartas_[std::size_t(tab)];
  // A button may outlast its card: once the third house is bought the house list is empty, and
  // index 0 is turned away here.
  if (indice < 0 || indice >= int(lista.size())) return;
  const Accion a = lista[std::size_t(indice)].accion;
  const int idioma = game().idioma;
  const Game& g = game();
  // Only presses that would spend something are confirmed first. A full booster is just switched
  // on or off, an open stage or can is selected, and an owned business or luxury goes to its
  // handler, which asks its own resell question.
  bool preguntar = false;
  int nivel = 0;
  switch (a.tipo) {
    case Tipo::Ventaja:
      nivel = eco_.nivelVentaja(a.id);
      preguntar = nivel < kNivelMaximo;
      break;
    case Tipo::Lata: preguntar = g.Slatas[std::size_t(a.id - 1)] == 0; break;
    case Tipo::Escenario: preguntar = g.Sfondos[std::size_t(a.id - 1)] == 0; break;
    case Tipo::Negocio: preguntar = !eco_.negocioPropio(a.id); break;
    case Tipo::Lujo: preguntar = !eco_.lujoPropio(a.id); break;
    case Tipo::Casa: preguntar = true; break;
  }
  // Captures the tab, index and kind and not the card itself, since it may run only after the
  // player has answered. The handlers look the card up and check ownership again at that time.
  auto manejar = [this, tab, indice, tipo = a.tipo] {
    switch (tipo) {
      case Tipo::Ventaja: ventaja(indice); break;
      case Tipo::Lata:
      case Tipo::Escenario: escenarioOLata(tab, indice); break;
      case Tipo::Negocio: negocio(indice); break;
      case Tipo::Lujo: lujo(indice); break;
      case Tipo::Casa: casa(); break;
    }
  };
  if (!preguntar) {
    manejar();
    return;
  }
  confirmar(mensajeConfirmacion(a.tipo, idioma, a.nombre, a.precio, nivel, g.lacasa), manejar);
}

// Shows the yes or no question over a veil and runs alAceptar only on yes. From here until an
// answer is given, confirmando_ blocks the card buttons.
void Store::confirmar(const std::string& mensaje, std::function<void()> alAceptar) {
  auto& d = display();
  const int idioma = game().idioma;
  confirmando_ = true;
  auto [velo, caja] = modal("confirmation", 0.7);
  d.newImageRect(*caja, "cuadroregalo.png", 240, 200);
  lz::texto(d, *caja, s(kConfirmarPregunta(idioma)), {.tamano = 16, .y = -39, .color = kOscuro, .caja = 210,
                                                      .fuente = master().fuente});
  lz::texto(d, *caja, s(kConfirmarPregunta(idioma)), {.tamano = 16, .y = -40, .color = lz::rgb(0, 150, 40),
                                                      .caja = 210, .fuente = master().fuente});
  lz::texto(d, *caja, mensaje, {.tamano = 14, .y = 14, .color = lz::rgb(95, 85, 75), .caja = 200,
                                .fuente = master().fuente})
      ->name = "confirm message";
  engine::Handle<engine::Group> hc(caja);
  engine::Handle<engine::Rect> hv(velo);
  auto responder = [this, hc, hv, alAceptar](bool si) {
    if (auto c = hc.lock()) c->removeSelf();
    // The veil stays a moment so the releasing touch reaches nothing below it.
    after(100, [hv] {
      if (auto v = hv.lock()) v->removeSelf();
    });
    // Cleared before the accepted action runs, because that action may open the house popup, which
    // sets the flag again. Clearing it afterwards would wipe out that newer block.
    confirmando_ = false;
    if (si) alAceptar();
  };
  flow::crearBoton(d, *caja, {.imagen = "unlockstore9.png", .ancho = 90, .alto = 36, .x = -55, .y = 62,
                              .id = "confirm yes", .etiqueta = s(kSi(idioma)), .colorEtiqueta = kBlanco,
                              .fuente = master().fuente},
                   [responder] { responder(true); });
  flow::crearBoton(d, *caja, {.imagen = "unlockstore9.png", .ancho = 90, .alto = 36, .x = 55, .y = 62,
                              .id = "confirm no", .etiqueta = s(kNo(idioma)), .colorEtiqueta = kBlanco,
                              .fuente = master().fuente},
                   [responder] { responder(false); });
}

// Buys the business if it is not owned; otherwise asks whether to resell it. Ownership is read
// from the record at this moment, not from the card's label.
void Store::negocio(int indice) {
  const int idioma = game().idioma;
  Carta& c = cartas_[kNegociosT][std::size_t(indice)];
  const int b = c.accion.id;
  if (!eco_.negocioPropio(b)) {
    const Efecto e = eco_.comprarNegocio(b);
    if (e.resultado == Resultado::Faltan) {
      mostrarPanel(formaNegocio(b, idioma));
      return;
    }
    // Any other refusal leaves the card untouched: it is repainted only when the record was really
    // changed.
    if (!e.hecho()) return;
    ponerMarco(c, "btncuadro3.png");
    anunciarObjetivos(e);
    c.boton->setLabel(s(kRevenderNegocio(idioma)));
    sonar(compra_);
    contadores();
    return;
  }
  master().aviso(s(kRevenderTitulo(idioma)), mensajeReventa(Tipo::Negocio, b, idioma), s(kRevenderSi(idioma)),
                 s(kRevenderNo(idioma)), {}, guard([this, indice, b](const shell::DialogResult& r) {
                   // Index 1 is the first button passed above, the one that resells. The card is
                   // looked up afresh because this answer comes later, after the function has
                   // returned, and a refused resale changes nothing on it.
                   if (r.index != 1 || !eco_.revenderNegocio(b).hecho()) return;
                   Carta& c = cartas_[kNegociosT][std::size_t(indice)];
                   contadores();
                   c.boton->setLabel(c.accion.precio);
                   ponerMarco(c, "btncuadro2.png");
                 }));
}

// Works like negocio() with one more outcome: a luxury can be refused for want of a better house,
// which opens the house popup in place of the funds panel.
void Store::lujo(int indice) {
  const int idioma = game().idioma;
  Carta& c = cartas_[kLujosT][std::size_t(indice)];
  const int n = c.accion.id;
  if (!eco_.lujoPropio(n)) {
    sonar(clic_);
    const Efecto e = eco_.comprarLujo(n);
    if (e.resultado == Resultado::NecesitaCasa) {
      abrirPopUpCasa();
      return;
    }
    if (e.resultado == Resultado::Faltan) {
      mostrarPanel(formaLujo(n, idioma));
      return;
    }
    if (!e.hecho()) return;
    c.brilloAtras->isVisible = c.brilloDelante->isVisible = true;
    sonar(compra_);
    c.etiqueta->setText(s(kRevenderLujo(idioma)));
    // Moves the label from 165 to 175, the place an owned luxury has when the tab is built. The
    // resale below takes the 10 off again; each shift happens only after its change succeeded, so
    // they stay paired.
    c.etiqueta->y += 10;
    c.boton->setLabel("");
    contadores();
    return;
  }
  master().aviso(s(kRevenderTitulo(idioma)), mensajeReventa(Tipo::Lujo, n, idioma), s(kRevenderSi(idioma)),
                 s(kRevenderNo(idioma)), {}, guard([this, indice, n, idioma](const shell::DialogResult& r) {
                   if (r.index != 1 || !eco_.revenderLujo(n).hecho()) return;
                   Carta& c = cartas_[kLujosT][std::size_t(indice)];
                   c.etiqueta->setText(s(kComprarLujoOtraVez(idioma)));
                   c.etiqueta->y -= 10;
                   c.boton->setLabel(c.accion.precio);
                   c.brilloAtras->isVisible = c.brilloDelante->isVisible = false;
                   contadores();
                 }));
}

// Buys the next house, then redraws the picture and prepares the button for the one after it. The
// price shown in the funds panel comes from the refused attempt itself.
void Store::casa() {
  const Efecto e = eco_.comprarCasa();
  if (e.resultado == Resultado::Faltan) {
    mostrarPanel(formaCasa(e.precio, game().idioma));
    return;
  }
  if (!e.hecho()) return;
  contadores();
  sonar(compra_);
  fotoCasa();
  // With the third house there is nothing more to buy: the button goes and the list is cleared,
  // which makes seleccionarAntes ignore index 0 and the popup skip its confirmation.
  if (game().lacasa >= 3) {
    if (botonCasa_) botonCasa_->removeSelf();
    botonCasa_.reset();
    cartas_[kCasaT].clear();
    return;
  }
  // No blank after the sign from now on, as the button has always shown it.
  const std::string precio = "$" + formato(eco_.precioCasa());
  // The new price must go both to the button and into the action, because the next confirmation
  // quotes the action's text.
  botonCasa_->setLabel(precio);
  cartas_[kCasaT][0].accion.precio = precio;
}

// One press can unlock, upgrade, complete or switch a booster; eco_ decides which, and e.paso says
// what to repaint.
void Store::ventaja(int indice) {
  const int idioma = game().idioma;
  sonar(clic_);
  Carta& c = cartas_[kVentajasT][std::size_t(indice)];
  const int k = c.accion.id;
  const Ventaja& v = kVentajas[std::size_t(k - 1)];
  // Read before the step is taken, so nivel is the old level. A booster going from 2 to 3
  // therefore uses nivel + 1 = 3 for its text and pips, and kPasos[3] for the price of the step
  // after that.
  const int nivel = eco_.nivelVentaja(k);
  const Efecto e = eco_.ventaja(k);
  if (e.resultado == Resultado::Faltan) {
    mostrarPanel(formaVentaja(k, nivel, idioma));
    return;
  }
  if (!e.hecho()) return;
  // Shows the first hasta pips and hides the rest: with 3, indices 0, 1 and 2 are visible.
  auto pips = [&c](int hasta) {
    for (int p = 0; p < int(c.pips.size()); ++p) c.pips[std::size_t(p)]->isVisible = p < hasta;
  };
  switch (e.paso) {
    case PasoVentaja::Desbloqueo:
      c.precio->setText(s(kPasos[1].texto));
      sonar(compra_);
      anunciarObjetivos(e);
      c.nivel->setText(s(v.textos[1](idioma)));
      pips(1);
      contadores();
      ponerMarco(c, "btncuadro2.png");
      c.boton->setLabel(s(kMejorar(idioma)));
      // The card drops its pointer at once, while the padlock's own animation runs on and removes
      // it at the end.
      if (c.candado) soltarCandado(c.candado);
      c.candado.reset();
      break;
    case PasoVentaja::Mejora:
      c.precio->setText(s(kPasos[std::size_t(nivel + 1)].texto));
      sonar(compra_);
      contadores();
      c.nivel->setText(s(v.textos[std::size_t(nivel + 1)](idioma)));
      pips(nivel + 1);
      break;
    case PasoVentaja::Completa:
      // A full booster has no next price, so the coin goes and the price line shows kLleno. The
      // overlay is created hidden here, ready for the first time the booster is switched off.
      if (c.moneda) c.moneda->removeSelf();
      c.moneda.reset();
      sonar(compra_);
      contadores();
      pips(kNivelMaximo);
      c.nivel->setText(s(v.textos[5](idioma)));
      c.precio->setText(s(kLleno));
      c.boton->setLabel(s(kActivado(idioma)));
      ponerMarco(c, "btncuadrocamo.png");
      c.desactivado = display().newImageRect(*c.grupo, "btncuadrocamo2.png", 100, 310);
      c.desactivado->name = "booster off " + std::to_string(k);
      c.desactivado->y = kCentroCarta;
      c.desactivado->alpha = 0.8;
      c.desactivado->isVisible = false;
      break;
    case PasoVentaja::Apagada:
      if (c.desactivado) {
        c.desactivado->isVisible = true;
        // Brought to the front of the card each time, so it covers pieces added after it.
        c.desactivado->toFront();
      }
      c.boton->setLabel(s(kDesactivado(idioma)));
      break;
    case PasoVentaja::Encendida:
      if (c.desactivado) c.desactivado->isVisible = false;
      c.boton->setLabel(s(kActivado(idioma)));
      break;
  }
}

// Unlocks a locked stage or can, or selects an open one. An item just unlocked is also selected,
// because both paths end in seleccionar().
void Store::escenarioOLata(int tab, int indice) {
  const int idioma = game().idioma;
  const bool latas = tab == kLatasT;
  sonar(clic_);
  Carta& c = cartas_[std::size_t(tab)][std::size_t(indice)];
  const int i = c.accion.id;
  const Efecto e = latas ? eco_.lata(i) : eco_.escenario(i);
  if (e.resultado == Resultado::Faltan) {
    mostrarPanel(latas ? formaLata(i, idioma) : formaEscenario(i, idioma));
    return;
  }
  if (!e.hecho()) return;
  if (e.desbloqueo) {
    contadores();
    sonar(compra_);
    anunciarObjetivos(e);
    ponerMarco(c, "btncuadro2.png");
    // The price, coin and level line exist only on cards built locked, and the level line only on
    // stages, hence the checks. The pointers are reset so the card no longer refers to removed
    // pieces.
    if (c.precio) c.precio->removeSelf();
    if (c.moneda) c.moneda->removeSelf();
    if (c.lineaNivel) c.lineaNivel->removeSelf();
    c.precio.reset();
    c.moneda.reset();
    c.lineaNivel.reset();
    engine::Handle<engine::Image> foto(c.desbloqueada);
    // The unlocked picture waits for the padlock's animation, 100 + 1060 = 1160 ms, and appears as
    // it ends. Without a padlock it is shown at once.
    if (c.candado) {
      soltarCandado(c.candado, [foto] {
        if (auto f = foto.lock()) f->isVisible = true;
      });
    } else {
      c.desbloqueada->isVisible = true;
    }
    c.candado.reset();
  }
  seleccionar(tab, i);
}

// Relabels the open cards and moves the selection frame; item counts from 1. Locked cards are
// skipped so they keep their unlock label, which means a new item's flag must already be 1 in the
// record when this is called.
void Store::seleccionar(int tab, int item) {
  const int idioma = game().idioma;
  const bool latas = tab == kLatasT;
  const auto& flags = latas ? game().Slatas : game().Sfondos;
  for (auto& c : cartas_[std::size_t(tab)]) {
    if (flags[std::size_t(c.accion.id - 1)] != 1) continue;
    c.boton->setLabel(s(c.accion.id == item ? kSeleccionado(idioma) : kSeleccionar(idioma)));
  }
  if (auto& marco = seleccion_[std::size_t(tab)]) marco->x = 60 + 106 * (item - 1);
}

void Store::abrirPopUpCasa() {
  auto& d = display();
  const int idioma = game().idioma;
  // Blocks the card buttons while the popup is open. Both ways out must clear it, or no card would
  // react again.
  confirmando_ = true;
  auto [velo, caja] = modal("house popup", 0.6);
  auto fondo = d.newRoundedRect(*caja, 0, 0, 270, 260, 16);
  fondo->fill = lz::rgb(120, 70, 30);
  lz::texto(d, *caja, s(kCasaTitulo(idioma)), {.tamano = 18, .y = -95, .color = kAmarillo, .caja = 240,
                                               .fuente = master().fuente});
  lz::texto(d, *caja, s(kCasaTexto(idioma)), {.tamano = 16, .y = -30, .color = kBlanco, .caja = 240,
                                              .fuente = master().fuente});
  lz::texto(d, *caja, s(kCasaPregunta(idioma)), {.tamano = 16, .y = 40, .color = kBlanco, .caja = 240,
                                                 .fuente = master().fuente});
  engine::Handle<engine::Group> hc(caja);
  engine::Handle<engine::Rect> hv(velo);
  flow::crearBoton(d, *caja, {.imagen = "bntcerrar.png", .ancho = 34, .alto = 34, .x = 122, .y = -116,
                              .id = "house popup close"},
                   [this, hc, hv] {
                     if (auto c = hc.lock()) c->removeSelf();
                     if (auto v = hv.lock()) v->removeSelf();
                     confirmando_ = false;
                   });
  flow::crearBoton(d, *caja, {.imagen = "unlockstore9.png", .ancho = 130, .alto = 38, .x = 0, .y = 95,
                              .id = "house popup buy", .etiqueta = "$ " + formato(eco_.precioCasa()),
                              .tamanoEtiqueta = 13, .colorEtiqueta = kBlanco, .fuente = master().fuente},
                   [this, hc, hv] {
                     if (auto c = hc.lock()) c->removeSelf();
                     // Unseen but still catching touches until the confirmation opens, so no
                     // tap on the house button can open a second one meanwhile.
                     if (auto v = hv.lock()) v->alpha = 0.01;
                     auto vista = vistas_[kLujosT];
                     // The house lies at the start of the row, so the row is scrolled back to 0
                     // over a second, and half a second later the usual house confirmation opens.
                     // The buy button itself spends nothing.
                     vista->scrollToPosition(0, std::nullopt, 1000, guard([this, hv] {
                       after(500, [this, hv] {
                         if (auto v = hv.lock()) v->removeSelf();
                         // Must come before the next line, since seleccionarAntes returns at once
                         // while this flag is set.
                         confirmando_ = false;
                         if (!cartas_[kCasaT].empty()) seleccionarAntes(kCasaT, 0);
                       });
                     }));
                   });
}

// The panel is shared by all item kinds, so every field is written each time; a skipped one would
// still show the previous shortfall. The padlock and the level line go together, under the one
// flag candado.
void Store::mostrarPanel(const FormaPanel& f) {
  auto& p = panelDinero_;
  p.titulo->setText(f.titulo);
  p.mensaje->setText(f.mensaje);
  p.monto->setText(f.monto);
  p.billete->isVisible = f.billete;
  p.moneda->isVisible = !f.billete;
  p.candado->isVisible = f.candado;
  p.lineaNivel->isVisible = f.candado;
  p.lineaNivel->setText(f.lineaNivel);
  p.grupo->isVisible = true;
  p.grupo->toFront();
  // The hint is hidden while the panel is up, and cerrarPanel brings it back, so the panel should
  // be closed through that method.
  pista_->isVisible = false;
}

void Store::cerrarPanel() {
  panelDinero_.grupo->isVisible = false;
  pista_->isVisible = true;
}

// Lets the padlock grow to three times its size and fade out, then removes it and runs despues if
// one was given. despues runs even if the padlock was already gone, so the unlocked picture does
// not depend on it.
void Store::soltarCandado(const std::shared_ptr<engine::Image>& candado, std::function<void()> despues) {
  engine::Handle<engine::Image> h(candado);
  transition(candado, {.time = 1060, .delay = 100, .xScale = 3.0, .yScale = 3.0, .alpha = 0.0,
                       .onComplete = [h, despues = std::move(despues)] {
                         if (auto c = h.lock()) c->removeSelf();
                         if (despues) despues();
                       }});
}

// Passes on which kind of progress the purchase brought, a business or an unlock. A plain upgrade
// or selection sets neither flag, and then the calculation is not run.
void Store::anunciarObjetivos(const Efecto& e) {
  tovik::objetivos::Llamada llamada;
  llamada.negocio = e.negocioComprado;
  llamada.desbloqueo = e.desbloqueo;
  if (llamada.negocio || llamada.desbloqueo) shell::calculoobjetivos::calculo(context(), llamada);
}

// Copies both totals from the record into the texts. Nothing here follows the record by itself, so
// each handler calls this after a change that spends or earns.
void Store::contadores() {
  billetes_->setText(formato(game().totalfortuna));
  monedas_->setText(formato(game().coins));
}

void Store::sonar(engine::SoundHandle sonido) { playEffect(sonido); }

TOVIK_SCENE("STORE", Store)

}  // namespace tovik::shop
