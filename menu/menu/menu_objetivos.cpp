// The objectives panel: the 21 objective rows in their scroll view, the three
// leaderboard tabs, and the board panel that slides down over the list. The boards
// themselves draw into the panel's groups through `Tablero`.
#include <optional>

#include "engine/ui/scroll_view.hpp"
#include "flow/lienzo.hpp"
#include "menu/aviso_invitado.hpp"
#include "menu/menu/menu.hpp"
#include "menu/rules/cuentas.hpp"
#include "menu/rules/paneles.hpp"

namespace tovik::menu {
namespace {

using flow::lienzo::rgb;

// Used for the first placement only: after a board has been shown, `subirTablero` leaves the panel
// at -210 * (ry / 1.1), so a later drop has a shorter way to travel in the same 300 ms.
constexpr double kPanelEscondido = -810;  // the board panel's bottom edge while parked
constexpr double kCerrarEscondido = -120;

engine::Color tinte(const std::array<int, 3>& c) { return rgb(c[0], c[1], c[2]); }

}  // namespace

// Builds the panel's whole content inside the group held by `objetivos_`, and does nothing if that
// group is gone. What must vanish while a board is down goes through `lista`; the panel, its close
// button, the board titles, the board groups and the waiting text are kept in their own slots of
// `tablas_`, since they are shown and hidden on other occasions.
void Menu::abrirObjetivos() {
  auto g = objetivos_.lock();
  if (!g) return;
  auto& d = display();
  const int idioma = game().idioma;
  const double w = contentWidth(), rx = game().RATIOX, ry = game().RATIOY;
  const std::string& fuente = master().fuente;
  // The order matters: an earlier opening's requests are cancelled and its lifetime ended first,
  // then a new lifetime is made, then the old handles and boards are dropped. The boards created
  // below depend on the new lifetime, because their requests and timers are refused while there is
  // none.
  cancelarTableros();
  vidaTableros_ = std::make_unique<engine::Lifetime>();
  tablas_ = {};
  auto lista = [this](const std::shared_ptr<engine::DisplayObject>& o) { tablas_.lista.emplace_back(o); };

  auto esperando = flow::lienzo::texto(d, *g, std::string(kEsperandoAmigos(idioma)),
                                       {.tamano = 16, .x = w / 2, .y = 240 * ry, .color = rgb(255, 255, 255),
                                        .fuente = fuente});
  esperando->name = "esperando amigos";
  esperando->isVisible = false;
  tablas_.esperando = esperando;

  // The view is a 320 by 320 design square, scaled and centred: with RATIOX 1 and a content width
  // of 360, left is (360 - 320) / 2 = 20. Vertically it covers 50 * ry to 370 * ry, which the bars
  // and the frame below are measured to meet.
  engine::ScrollViewOptions o;
  o.left = (w - 320 * rx) / 2;
  o.top = 50 * ry;
  o.width = 320 * rx;
  o.height = 320 * ry;
  o.horizontalScrollDisabled = true;
  o.friction = 0.9;
  o.isBounceEnabled = false;
  o.hideScrollBar = true;
  o.hideBackground = true;
  o.bottomPadding = -155 * ry;
  o.maskPicture = "mascaraobjetivos.png";
  auto vista = engine::ScrollView::create(app(), *g, std::move(o));
  vista->name = "lista objetivos";
  filasObjetivos(vista->content());
  vista->scrollToPosition(std::nullopt, -160 * ry, 400);
  lista(vista);

  auto fondo = d.newImageRect(*g, "cuadroregalo.png", 320, 460 * ry);
  fondo->name = "tablero fondo";
  // Anchored at its bottom, the picture has its lower edge at y. Lowered to 424 * ry with a height
  // of 460 * ry, it reaches up to -36 * ry and so covers the top of the screen too.
  fondo->anchorY = 1;
  fondo->x = w / 2;
  fondo->y = kPanelEscondido;
  tablas_.fondo = fondo;
  auto cerrar = d.newImageRect(*g, "bntcerrar.png", 30, 30);
  cerrar->name = "tablero cerrar";
  cerrar->x = w - 30;
  cerrar->y = kCerrarEscondido;
  flow::lienzo::alSoltar(*cerrar, [this] { subirTablero(); });
  tablas_.cerrar = cerrar;

  // The top bar fills 0 to 50 * ry, ending where the list begins; the lower one fills 372 * ry to
  // 452 * ry, just under the frame's edge at 371 * ry.
  auto barraArriba = d.newRect(*g, w / 2, 25 * ry, w, 50 * ry);
  barraArriba->fill = rgb(40, 25, 15, 0.9f);
  lista(barraArriba);
  auto marco = d.newRect(*g, w / 2, 210 * ry, 322 * rx, 322 * ry);
  // A fully transparent fill leaves the rows visible through the frame; the stroke is what shows.
  marco->fill = rgb(0, 0, 0, 0);
  marco->strokeWidth = 2;
  marco->stroke = rgb(255, 198, 63);
  lista(marco);
  auto barraAbajo = d.newRect(*g, w / 2, 412 * ry, w, 80 * ry);
  barraAbajo->fill = rgb(40, 25, 15, 0.9f);
  lista(barraAbajo);
  const std::string linea(kLineaPestanas(idioma));
  // The black copy, one unit right and down, is created before the coloured one and serves as its
  // shadow.
  lista(flow::lienzo::texto(d, *g, linea, {.tamano = 11, .x = w / 2 + 1, .y = 389 * ry + 1, .color = rgb(0, 0, 0),
                                           .fuente = fuente}));
  lista(flow::lienzo::texto(d, *g, linea, {.tamano = 11, .x = w / 2, .y = 389 * ry, .color = rgb(255, 220, 120),
                                           .fuente = fuente}));
  // Tab centres in the 320-wide design, indexed by the tab's value less one, so the values in
  // `kPestanas` must stay within 1 to 3. They are scaled and given the list's left margin: with
  // RATIOX 1 and a width of 360 the first lands at 60 + 20 = 80.
  const double xs[] = {60, 150, 240};
  for (Pestana p : kPestanas) {
    auto tab = d.newImageRect(*g, pestana(p).imagen, 80, 43);
    tab->name = pestana(p).imagen;
    tab->x = xs[int(p) - 1] * rx + (w - 320 * rx) / 2;
    tab->y = 426 * ry;
    tab->xScale = tab->yScale = 0.9;
    flow::lienzo::boton(*tab, 1 / 0.9, [this, p] { pulsarPestana(p); });
    lista(tab);
  }

  const std::string titulo(kTituloObjetivos(idioma));
  const engine::Color colores[] = {rgb(0, 0, 0), rgb(200, 120, 20), rgb(255, 230, 120)};
  // Three stacked copies give the title its relief: a black one two units right and down, an
  // orange one a single unit down, and the light one at the exact position.
  for (int i = 0; i < 3; ++i) {
    auto t = flow::lienzo::texto(d, *g, titulo, {.tamano = 22, .x = w / 2 + (i == 0 ? 2 : 0),
                                                 .y = 25 * ry + (i == 0 ? 2 : i == 1 ? 1 : 0), .color = colores[i],
                                                 .fuente = fuente});
    lista(t);
  }
  // A board's title lies on its light panel: its coloured copy is darker than the list's.
  const engine::Color coloresTablero[] = {colores[0], rgb(150, 75, 10), colores[2]};
  // These start empty and hidden because they serve all the tabs: `bajarTablero` writes the chosen
  // tab's title into them. They stay out of `lista`, or raising the panel would show them together
  // with the list.
  for (int i = 0; i < 3; ++i) {
    auto t = flow::lienzo::texto(d, *g, "", {.tamano = 20, .x = w / 2 + (i == 0 ? 2 : 0),
                                             .y = 40 * ry + (i == 0 ? 2 : i == 1 ? 1 : 0), .color = coloresTablero[i],
                                             .fuente = fuente});
    t->name = "titulo tablero " + std::to_string(i + 1);
    t->isVisible = false;
    tablas_.titulo[std::size_t(i)] = t;
  }
  auto cinta = d.newImageRect(*g, "ribbon.png", 60, 60);
  cinta->x = w - 30;
  cinta->y = 30 * ry;
  lista(cinta);

  for (Pestana p : kPestanas) {
    auto grupo = d.newGroup(*g);
    grupo->name = std::string("tablero ") + pestana(p).imagen;
    // The board groups are laid out 320 units wide without RATIOX, unlike the list, so their
    // margin is (w - 320) / 2.
    grupo->x = (w - 320) / 2;
    grupo->y = (p == Pestana::Mundial ? 90 : 60) * ry;
    grupo->isVisible = false;
    tablas_.grupos[std::size_t(int(p) - 1)] = grupo;
    // The boards share the one waiting text, which is why `subirTablero` hides it whichever board
    // was down.
    engine::Handle<engine::Text> aviso(esperando);
    // Each board reaches the network and the timers through these two callbacks. Both tie the work
    // to `vidaTableros_`, so ending that lifetime silences late replies and delays, and request
    // ids are kept so that `cancelarTableros` can also cancel the transfers.
    tablas_.tableros[std::size_t(int(p) - 1)] = crearTablero(
        p, AnfitrionTablero{context(), *grupo, aviso,
                            [this](engine::HttpRequest pedido, engine::ReplyListener alLlegar) {
                              if (!vidaTableros_) return;
                              pedidosTableros_.push_back(request(std::move(pedido), vidaTableros_->guard(std::move(alLlegar))));
                            },
                            group(),
                            [this](double ms, std::function<void()> fn) {
                              if (vidaTableros_) after(ms, vidaTableros_->guard(std::move(fn)));
                            }});
  }
  abrirSubpanel(*g);
}

// One row per flag, 39 apart; a done row is yellow with a grey text and a check mark.
void Menu::filasObjetivos(engine::Group& contenido) {
  auto& d = display();
  const int idioma = game().idioma;
  const std::string& fuente = master().fuente;
  const double ancho = 320 * game().RATIOX;
  // Row positions are not scaled by RATIOY: bars 35 tall at a step of 39 leave gaps of 4, and the
  // centres run 22, 61, 100 and on, the 21st at 22 + 20 * 39 = 802.
  double y = 22;
  for (const EstadoObjetivo& e : objetivos(game())) {
    const FilaObjetivo& fila = filaObjetivo(e.numero);
    auto barra = d.newRect(contenido, ancho / 2, y, ancho - 8, 35);
    barra->name = "objetivo " + std::to_string(e.numero);
    barra->fill = e.hecho ? rgb(240, 200, 40) : rgb(30, 80, 40);
    flow::lienzo::texto(d, contenido, std::string(fila.titulo(idioma)),
                        {.tamano = 12, .x = 40, .y = y - 8, .color = e.hecho ? rgb(90, 60, 10) : rgb(255, 230, 120),
                         .alinear = engine::TextAlign::Left, .fuente = fuente});
    flow::lienzo::texto(d, contenido, std::string(fila.texto(idioma)),
                        {.tamano = 10, .x = 40, .y = y + 8, .color = e.hecho ? rgb(110, 110, 110) : rgb(230, 230, 230),
                         .alinear = engine::TextAlign::Left, .fuente = fuente});
    if (e.hecho) {
      // Drawn twice, the dark copy one unit right and down as a shadow; the green one carries the
      // name.
      flow::lienzo::texto(d, contenido, "√", {.tamano = 24, .x = 21, .y = y + 1, .color = rgb(20, 40, 20), .fuente = fuente});
      auto marca = flow::lienzo::texto(d, contenido, "√", {.tamano = 24, .x = 20, .y = y, .color = rgb(15, 100, 15),
                                                            .fuente = fuente});
      marca->name = "hecho " + std::to_string(e.numero);
    }
    y += 39;
  }
}

// Taps are ignored while a board is down or moving, or the menu is leaving. The connection is
// tested before the account, so a guest who is offline gets the offline notice and not the guest
// one.
void Menu::pulsarPestana(Pestana p) {
  if (tablas_.abajo || saliendo_) return;
  playEffect(clic_);
  const int idioma = game().idioma;
  if (!master().internet()) {
    master().aviso(std::string(kTablasDesconectadoTitulo(idioma)), std::string(kTablasDesconectadoTexto(idioma)), "OK");
    return;
  }
  if (game().usuario == "invitado") {
    avisoInvitado(master(), idioma, PantallaInvitado::MenuTablas, guard([this](const std::string& destino) {
                    salir(destino);
                  }));
    return;
  }
  bajarTablero(p);
}

void Menu::bajarTablero(Pestana p) {
  auto fondo = tablas_.fondo.lock();
  auto cerrar = tablas_.cerrar.lock();
  if (!fondo || !cerrar) return;
  // Set before the slide starts, so a second tab tapped during the 300 ms cannot lower another
  // board over this one.
  tablas_.abajo = true;
  const double ry = game().RATIOY;
  cerrar->toFront();
  transition(fondo, {.time = 300, .y = 424 * ry, .alpha = 1.0});
  transition(cerrar, {.time = 300, .y = 20.0});
  // The bars, frame, tabs and list title were created after the panel, so they are hidden here to
  // keep them from showing over it.
  for (auto& h : tablas_.lista)
    if (auto o = h.lock()) o->isVisible = false;
  const DatosPestana& datos = pestana(p);
  fondo->tint = tinte(datos.tinte);
  for (std::size_t i = 0; i < 3; ++i) {
    if (auto t = tablas_.titulo[i].lock()) {
      t->setText(std::string(datos.titulo(game().idioma)));
      // The third, white copy shows just for tabs whose data asks for a white title; the others
      // make do with the first two.
      t->isVisible = i < 2 || datos.tituloBlanco;
      if (i == 2) t->setFillColor(1, 1, 1);
      // Under a dark title on the light panel the shadow is light, so the title keeps its edge.
      if (i == 0) datos.tituloBlanco ? t->setFillColor(0, 0, 0) : t->setFillColor(1, 0.97f, 0.88f);
    }
  }
  const std::size_t i = std::size_t(int(p) - 1);
  if (auto g = tablas_.grupos[i].lock()) {
    g->isVisible = true;
    g->toFront();
  }
  // A board that is already full is shown again as it stands; one that is not fetches on each
  // lowering.
  if (auto& tablero = tablas_.tableros[i]; tablero && !tablero->lleno()) tablero->traer();
}

// Raises the panel in two stages: the board and the waiting text vanish at once, while the list
// returns when the slide ends. `abajo` stays true until then, so `pulsarPestana` keeps refusing
// taps during the movement.
void Menu::subirTablero() {
  auto fondo = tablas_.fondo.lock();
  auto cerrar = tablas_.cerrar.lock();
  if (!fondo || !cerrar || !tablas_.abajo) return;
  playEffect(clic_);
  if (auto t = tablas_.esperando.lock()) t->isVisible = false;
  const double ry = game().RATIOY;
  // With the bottom anchor, a negative y puts the whole panel above the screen: RATIOY 1.1 gives
  // -210, RATIOY 1 about -191.
  transition(fondo, {.time = 300, .y = -210 * (ry / 1.1), .onComplete = [this] {
                       for (auto& h : tablas_.lista)
                         if (auto o = h.lock()) o->isVisible = true;
                       for (auto& h : tablas_.titulo)
                         if (auto t = h.lock()) t->isVisible = false;
                       tablas_.abajo = false;
                     }});
  transition(cerrar, {.time = 800, .y = -190.0});
  for (auto& h : tablas_.grupos)
    if (auto g = h.lock()) g->isVisible = false;
}

// Whatever the boards still wait for comes to nothing.
void Menu::cancelarTableros() {
  for (engine::RequestId id : pedidosTableros_) context().http.cancel(id);
  pedidosTableros_.clear();
  // Without a lifetime, the boards' callbacks neither send requests nor start timers until
  // `abrirObjetivos` makes a new one.
  vidaTableros_.reset();
}

}  // namespace tovik::menu
