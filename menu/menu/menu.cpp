/*
 * Draws the title screen and runs it until the player starts a game or picks another scene.
 * `build` makes nearly everything once and parks the column, the options bar and the panel off
 * screen, so that opening one is mostly a slide. The three sub-panels share one panel:
 * `abrirSubpanel` shows one of them and moves the column away, and `cerrarPanel` reverses that.
 * The flags `columnaAbierta_`, `opcionesAbiertas_` and `subpanel_` tell the single menu button and
 * the play area what a touch means at that moment. Objects are kept as handles and locked at each
 * use, so a late timer or touch finds nothing rather than a removed object.
 */
#include "menu/menu/menu.hpp"

#include "engine/platform/web_view.hpp"
#include "flow/lienzo.hpp"
#include "flow/rules/resultado.hpp"
#include "menu/rules/menu_hub.hpp"
#include "engine/ui/button.hpp"
#include "menu/rules/cuentas.hpp"
#include "menu/rules/invitaciones.hpp"
#include "shell/data/game.hpp"
#include "shell/sync/invitado.hpp"
#include "shell/sync/sincronizacion.hpp"
#include "shell/scene.hpp"
#include "shell/scene_registry.hpp"

namespace tovik::menu {
namespace {

using flow::lienzo::rgb;

constexpr const char* kClic = "toviksounds/Fx1 - Botones.mp3";
constexpr const char* kTransicion = "toviksounds/FX2 - Menu Transiciones.mp3";

}  // namespace

// Order matters twice here. Later objects are drawn over earlier ones, so the menu button comes
// after the panel it has to close; and `ayuda` fills a group that `panelPerfil` creates, returning
// without drawing if that group is not there.
void Menu::build(const shell::SceneParams&) {
  valoracion();
  clic_ = loadSound(kClic);
  transicion_ = loadSound(kTransicion);
  // Kept in step with `subpanel_`: cleared here and in `cerrarPanel`, set in `abrirSubpanel`. It
  // lives in the object `master()` returns, so it has to be reset at every build.
  master().ELGENERAL = false;
  auto& d = display();
  const double w = contentWidth(), h = contentHeight();
  // Literals multiplied by these are layout units: with rx at 1.2, the logo's x of 226 lands at
  // 271.2.
  const double rx = game().RATIOX, ry = game().RATIOY;

  // Behind the cover: a touch that begins anywhere on it plays.
  auto area = d.newRect(group(), 160 * rx, 240 * ry, 360 * rx, 480 * ry);
  area->name = "toca para jugar";
  area->alpha = 0.1f;
  area->addTouchListener([this](const engine::TouchEvent& e) {
    // Only the start of a touch counts, so dragging or lifting the finger does not call `jugar` a
    // second time.
    if (e.phase == engine::TouchPhase::Began) jugar();
    return true;
  });
  auto portada = d.newImageRect(group(), game().SUF + "Cover.png", w, h, engine::ImageFolder::Documents);
  portada->x = w / 2;
  portada->y = h / 2;
  portada->alpha = 0;
  transition(portada, {.time = 1500, .alpha = 1.0});
  auto logo = d.newImageRect(group(), "tovik.png", 180, 116);
  logo->x = 226 * rx;
  logo->y = 80 * ry;
  logo->alpha = 0;
  transition(logo, {.time = 1500, .alpha = 1.0});
  auto brillo = d.newImageRect(group(), "tovik2.png", 180, 116);
  brillo->name = "brillo";
  brillo->x = logo->x;
  brillo->y = logo->y;
  brillo->alpha = 0;
  engine::Handle<engine::Image> hb(brillo);
  // One glow takes 3010 ms: in by 1000, held until 2010, out by 3010. Repeated every 3500 ms, that
  // leaves 490 ms dark between two glows, so a longer fade needs a longer period.
  auto pulso = [this, hb] {
    if (auto b = hb.lock()) {
      transition(b, {.time = 1000, .alpha = 1.0});
      transition(b, {.time = 1000, .delay = 2010, .alpha = 0.0});
    }
  };
  after(500, pulso);
  every(3500, pulso);
  auto heroe = d.newImageRect(group(), "raton cover con brillo.png", 160, 173.5);
  heroe->x = 240 * rx;
  heroe->y = 250 * ry;
  heroe->alpha = 0;
  transition(heroe, {.time = 1000, .alpha = 1.0});

  const std::string toca(kTocaParaJugar(game().idioma));
  // The shadow is the same text one unit to the left and one below, made first so that it lies
  // behind the white one.
  auto sombra = flow::lienzo::texto(d, group(), toca, {.tamano = 20, .x = 136 * rx, .y = 461 * ry,
                                                       .color = rgb(60, 60, 60), .fuente = master().fuente});
  auto texto = flow::lienzo::texto(d, group(), toca, {.tamano = 20, .x = 137 * rx, .y = 460 * ry,
                                                      .color = rgb(255, 255, 255), .fuente = master().fuente});
  texto->name = "texto toca";
  for (const auto& t : {sombra, texto}) t->xScale = t->yScale = 0.8;
  sombraToca_ = sombra;
  toca_ = texto;
  // Both texts fade together: out by 800 ms, back from 1300 to 2800, then fully lit for 1200 ms
  // until the next round.
  every(4000, [this] {
    for (auto* h : {&sombraToca_, &toca_}) {
      if (auto t = h->lock()) {
        transition(t, {.time = 800, .alpha = 0.0});
        transition(t, {.time = 1500, .delay = 1300, .alpha = 1.0});
      }
    }
  });

  barraOpciones(h, rx, ry);
  columna(w, h);
  panelPerfil(w, h);
  ayuda(w, h);
  botonMenu(rx, ry);
  // `cerrarSesion` uses this without a null check, so it has to exist before a logout can be
  // pressed.
  conectando_ = std::make_unique<Conectando>(d, group(), master().fuente, ry, Conectando::Lugar::Abajo);
  bannerJugando(ry);
  after(kInvitacionRevisionMs, [this] { revisarInvitaciones(); });
}

// Creates the shared panel at x -600 with three empty groups and keeps their handles. The profile
// is filled at each opening, while the help is filled once, by `ayuda`, during the build.
void Menu::panelPerfil(double w, double h) {
  auto& d = display();
  auto panel = d.newGroup(group());
  panel->name = "panel";
  panel->alpha = 0;
  panel->x = -600;
  auto fondo = d.newImageRect(*panel, "fondomenues.png", 424, h);
  fondo->x = w / 2;
  fondo->y = h / 2;
  // Takes every touch on the background; otherwise a press between the panel's controls could go
  // on to what lies beneath.
  fondo->addTouchListener([](const engine::TouchEvent&) { return true; });
  auto perfil = d.newGroup(*panel);
  perfil->name = "perfil";
  perfil->y = 10 * game().RATIOY;
  auto objetivos = d.newGroup(*panel);
  objetivos->name = "objetivos";
  auto ayuda = d.newGroup(*panel);
  ayuda->name = "ayuda";
  // Centres a layout 320 wide: with a content width of 360 the group moves 20 to the right.
  ayuda->x = (w - 320) / 2;
  ayuda->isVisible = false;
  panel_ = panel;
  perfil_ = perfil;
  objetivos_ = objetivos;
  ayuda_ = ayuda;
}

// The profile sub-panel, built afresh at every opening from the record as it is.
void Menu::abrirPerfil() {
  // From here on the method only adds to the group. `cerrarPanel` is what empties it, so an
  // opening counts on the previous one having been closed.
  auto perfil = perfil_.lock();
  if (!perfil) return;
  auto& d = display();
  const int idioma = game().idioma;
  const double w = contentWidth();
  flow::lienzo::texto(d, *perfil, std::string(kTituloPerfil(idioma)),
                      {.tamano = 16, .x = w / 2, .y = 30, .color = rgb(255, 220, 120), .fuente = master().fuente});
  reporte(*perfil);
  auto cuenta = [&](const flow::Par& etiqueta, const std::string& id, double x, std::function<void()> accion) {
    engine::ButtonOptions o;
    o.id = id;
    o.defaultFile = "unlockstore9.png";
    o.width = 158;
    o.height = 61;
    o.label = std::string(etiqueta(idioma));
    o.font = master().fuente;
    o.fontSize = 18;
    o.labelColor = rgb(60, 40, 20);
    o.x = x;
    o.y = 438 * game().RATIOY;  // below the bars, clear of the menu button
    o.onRelease = [this, accion = std::move(accion)](const engine::ButtonEvent&) {
      playEffect(clic_);
      accion();
    };
    auto b = engine::Button::create(app(), *perfil, o);
    b->name = id;
    b->xScale = b->yScale = 0.6;
  };
  // A button is 158 wide at scale 0.6, so 94.8; with the centres 110 apart, the guest's two
  // buttons leave a gap of 15.2.
  if (esInvitado(game())) {
    cuenta(kBotonRegistrar, "registrar", w / 2 - 55, [this] { salir("usuarioexistente"); });
    cuenta(kBotonIniciar, "iniciar sesion", w / 2 + 55, [this] { salir("registrarse"); });
  } else {
    cuenta(kBotonCerrarSesion, "cerrar sesion", w / 2, [this] { cerrarSesion(); });
  }
  // Shown last, when the contents are complete.
  abrirSubpanel(*perfil);
}

// Shows one sub-panel and hides the others; the column and the options bar make way.
void Menu::abrirSubpanel(engine::Group& cual) {
  auto panel = panel_.lock();
  auto c = columna_.lock();
  if (!panel || !c) return;
  // Compared by address, so `cual` must be one of these three groups; any other would leave all
  // three hidden.
  for (auto* g : {&perfil_, &objetivos_, &ayuda_})
    if (auto x = g->lock()) x->isVisible = x.get() == &cual;
  // Only x changes, not alpha. That is why `cerrarPanel` can bring an open bar back by moving x
  // alone, while `alternarOpciones` has to restore both.
  if (auto barra = opciones_.lock()) barra->x = 660;  // off at once; its flag stays
  transition(c, {.time = 500, .x = 520.0, .alpha = 0.0});
  transition(panel, {.time = 200, .x = 0.0, .alpha = 1.0});
  retirarBanner();
  // From now on the menu button closes the panel instead of moving the column, and `jugar` ignores
  // touches.
  subpanel_ = true;
  master().ELGENERAL = true;
}

// Undoes `abrirSubpanel`. `columnaAbierta_` was not touched while the panel was up, so the column
// returns to its open place, the same x and y that `alternarColumna` uses; change the two
// together.
void Menu::cerrarPanel() {
  auto panel = panel_.lock();
  auto c = columna_.lock();
  if (!panel || !c) return;
  subpanel_ = false;
  master().ELGENERAL = false;
  // The boards' pending requests are cancelled before `tablas_` drops the boards their replies are
  // meant for.
  cancelarTableros();
  transition(c, {.time = 350, .x = contentWidth() - 180, .y = contentHeight() - 414, .rotation = 0.0, .alpha = 1.0});
  transition(panel, {.time = 200, .x = -600.0, .alpha = 0.0});
  for (auto* g : {&perfil_, &objetivos_})  // the help stays, scrolled where it was
    if (auto x = g->lock()) x->removeAll();
  tablas_ = {};
  // The flag still tells whether the bar was open before the sub-panel pushed it aside.
  if (opcionesAbiertas_)
    if (auto barra = opciones_.lock()) transition(barra, {.time = 500, .x = 0.0});
}

// Logout: the account's last state goes to the server first; only an upload answered
// 2xx turns the record into a guest's. Offline, the player is asked first.
void Menu::cerrarSesion() {
  const int idioma = game().idioma;
  if (!master().internet()) {
    master().aviso(std::string(kDesconectadoTitulo(idioma)), std::string(kDesconectadoTexto(idioma)),
                   std::string(kSi(idioma)), std::string(kNo(idioma)), {},
                   guard([this](const shell::DialogResult& r) {
                     // Only answer 1 goes on to the reset; any other answer leaves the account as
                     // it was.
                     if (r.index != 1) return;
                     // The reset comes before `salir`, so the menu that is built next reads the
                     // guest's record.
                     shell::sync::invitado(context());
                     salir("menu");
                   }));
    return;
  }
  conectando_->mostrar(std::string(kCerrandoSesion(idioma)));
  auto& ctx = context();
  // Guarded because it touches the menu's own members. On a failed upload the record has not been
  // changed, so the player stays here, still logged in, and gets a notice.
  auto alTerminar = guard([this](bool reiniciada) {
    conectando_->quitar();
    if (reiniciada) return salir("menu");
    const int i = game().idioma;
    master().aviso(std::string(kProblemaServidor.titulo(i)), std::string(kProblemaServidor.texto(i)), "OK");
  });
  // The reset does not wait for this screen: a reply after the menu was left still
  // makes the record a guest's, and rebuilds nothing.
  shell::sync::update(ctx, [&ctx, alTerminar](shell::sync::Subida s) mutable {
    // This part can run after the menu is gone, so it works through `ctx` and must not use `this`;
    // anything that needs the scene belongs in `alTerminar`.
    const bool enviada = s == shell::sync::Subida::Enviada;
    if (enviada) shell::sync::invitado(ctx);
    alTerminar(enviada);
  });
}

void Menu::bannerJugando(double ry) {
  auto& d = display();
  const int idioma = game().idioma;
  // The stored name "invitado" is a marker for a guest, so it is swapped for a word in the
  // player's language.
  const std::string nombre = game().usuario == "invitado" ? std::string(kNombreInvitado(idioma)) : game().usuario;
  auto fondo = d.newImageRect(group(), "unlockstore9.png", 158, 61);
  fondo->name = "banner jugando";
  fondo->xScale = fondo->yScale = 0.7;
  fondo->y = 420 * ry;
  // The box sits on the plate (43 high at this scale), so two lines of a long name stay on it.
  auto letra = flow::lienzo::texto(d, group(), std::string(kJugandoComo(idioma)) + nombre,
                                   {.tamano = 10, .y = 420 * ry, .color = rgb(60, 40, 20), .caja = 80, .alto = 36,
                                    .fuente = master().fuente});
  letra->name = "texto jugando";
  // Kept so that `retirarBanner` can remove the plate and its text before their own time is up.
  banner_ = {engine::Handle<engine::DisplayObject>(fondo), engine::Handle<engine::DisplayObject>(letra)};
  for (const std::shared_ptr<engine::DisplayObject>& o : {std::static_pointer_cast<engine::DisplayObject>(fondo),
                                                          std::static_pointer_cast<engine::DisplayObject>(letra)}) {
    o->x = -500;
    o->alpha = 0;
    // Plate and text move alike: they arrive between 500 and 1300 ms, stay until 4000 and are gone
    // by 4800, when each removes itself.
    transition(o, {.time = 800, .delay = 500, .x = 44.0, .alpha = 1.0});
    // The callback holds a handle, not the shared pointer, so it does not keep the piece alive and
    // does nothing if the banner was already sent away.
    engine::Handle<engine::DisplayObject> h(o);
    transition(o, {.time = 800, .delay = 4000, .x = -100.0, .alpha = 0.0, .onComplete = [h] {
                     if (auto x = h.lock()) x->removeSelf();
                   }});
  }
}

// A sub-panel or the options bar opening within the banner's few seconds sends it away:
// it would lie over the profile's last bar, its account buttons or the language button.
void Menu::retirarBanner() {
  // Pieces already gone are skipped, so each opener can call this without checking whether the
  // banner is still there.
  for (auto& h : banner_)
    if (auto o = h.lock()) o->removeSelf();
  banner_ = {};
}

// A button of the column or the options bar: 1.1 while pressed, acts on release.
std::shared_ptr<engine::Image> Menu::icono(engine::Group& padre, const std::string& imagen, double x, double y,
                                         std::function<void()> accion, double ancho, double alto) {
  auto b = display().newImageRect(padre, imagen, ancho, alto);
  b->name = imagen;
  b->x = x;
  b->y = y;
  flow::lienzo::boton(*b, 1.1, [this, accion = std::move(accion)] {
    // The click is played here for every icon, so an action adds only its own sound, as the shop
    // does with the transition.
    playEffect(clic_);
    accion();
  });
  return b;
}

void Menu::columna(double w, double h) {
  auto& d = display();
  auto c = d.newGroup(group());
  c->name = "columna";
  // Starts in the closed pose: turned 90 degrees and beyond the right edge. `alternarColumna`
  // returns to the same x, y and rotation, so the two places must agree.
  c->rotation = 90;
  c->x = w + 410;
  c->y = h - 176;
  // The group's origin is the first button's centre; the four hang below it.
  auto fondo = d.newImageRect(*c, "menumenu.png", 60, 190);
  // The plate is 190 high and centred on 63, so it runs from -32 to 158. The icons, 38 high and
  // centred from 0 to 126, run from -19 to 145, which leaves 13 at each end.
  fondo->y = 63;
  fondo->addTouchListener([](const engine::TouchEvent&) { return true; });
  icono(*c, "profile.png", 0, 0, [this] { abrirPerfil(); });
  icono(*c, "carrito.png", 0, 42, [this] {
    playEffect(transicion_);
    salir("STORE");
  });
  icono(*c, "objetivos.png", 0, 84, [this] { abrirObjetivos(); });
  icono(*c, "opciones.png", 0, 126, [this] { alternarOpciones(); });
  columna_ = c;
}

void Menu::botonMenu(double rx, double ry) {
  auto b = display().newImageRect(group(), "btnmenu.png", 100, 100);
  b->name = "boton menu";
  b->x = 294 * rx;
  b->y = 458 * ry;
  b->xScale = b->yScale = 0.4;
  b->alpha = 0;
  transition(b, {.time = 1000, .alpha = 1.0});
  botonMenu_ = engine::Handle<engine::Image>(b);
  flow::lienzo::alSoltar(*b, [this] {
    playEffect(clic_);
    // A sub-panel is closed first; only the next touch can move the column.
    if (subpanel_) return cerrarPanel();
    alternarColumna();
  });
  engine::Handle<engine::Image> hb(b);
  every(2000, [this, hb] {
    auto boton = hb.lock();
    if (!boton) return;
    transition(boton, {.time = 800, .xScale = 0.45, .yScale = 0.45});
    // The button swells by 800 ms and shrinks back between 900 and 1700. While the column is open
    // the shrinking is left out, so it stays at 0.45.
    if (!columnaAbierta_) transition(boton, {.time = 800, .delay = 900, .xScale = 0.4, .yScale = 0.4});
  });
}

// Slides the column between its two poses. With a content area of 320 by 480, open puts the first
// icon at 140, 66 and the others 42 apart below it, while closed waits at 730, 304.
void Menu::alternarColumna() {
  const double w = contentWidth(), h = contentHeight();
  auto c = columna_.lock();
  auto b = botonMenu_.lock();
  if (!c || !b) return;
  if (!columnaAbierta_) {
    columnaAbierta_ = true;
    transition(c, {.time = 300, .x = w - 180, .y = h - 414, .rotation = 0.0, .alpha = 1.0});
    transition(b, {.time = 350, .rotation = -450.0});
    return;
  }
  // The options bar is opened from the column, so it is put away with it and does not stay out
  // without its icon.
  if (opcionesAbiertas_) alternarOpciones();
  transition(b, {.time = 350, .rotation = 0.0});
  // The flag falls only when the slide has ended. A touch on the button during these 300 ms
  // therefore closes again instead of reopening.
  transition(c, {.time = 300,
                        .x = w + 410,
                        .y = h - 176,
                        .rotation = 90.0,
                        .onComplete = [this] { columnaAbierta_ = false; }});
}

void Menu::barraOpciones(double h, double rx, double ry) {
  auto& d = display();
  auto barra = d.newGroup(group());
  barra->name = "barra opciones";
  // The children are placed at their screen positions, so the group's x of 0 is the open place and
  // 600 is off to the right.
  barra->x = 600;
  opciones_ = barra;
  // It ends short of the menu button, which stays on top at the corner.
  auto fondo = d.newImageRect(*barra, "menumenu.png", 60, 268);
  // Turned on its side, the plate is 268 wide and 60 high. With rx at 1 it runs from 0 to 268, and
  // the menu button, 40 wide around 294, begins at 274.
  fondo->rotation = 270;
  fondo->x = 134 * rx;
  fondo->y = h - 28;
  fondo->addTouchListener([](const engine::TouchEvent&) { return true; });
  auto idioma = icono(*barra, "botonidioma.png", 55 * rx, h - 28, [this] { cambiarIdioma(); }, 88.44, 34.32);
  auto etiqueta = flow::lienzo::texto(d, *barra, std::string(kOtroIdioma(game().idioma)),
                                      {.tamano = 13, .x = idioma->x, .y = idioma->y, .color = rgb(255, 255, 255),
                                       .fuente = master().fuente});
  etiqueta->name = "etiqueta idioma";
  // Kept so that `cambiarIdioma` can change the label in place.
  idioma_ = etiqueta;
  icono(*barra, "ayuda.png", 113 * rx, h - 28, [this] { abrirAyuda(); });
  icono(*barra, "creditos.png", 152 * rx, h - 28, [this] { salir("CINEMA", 12); });
  perilla(*barra, "conefectos.png", 195 * rx, ry, true);
  perilla(*barra, "musica.png", 235 * rx, ry, false);
}

// A volume knob over its track: only "moved" moves it; one mapping places and reads it.
void Menu::perilla(engine::Group& padre, const std::string& imagen, double x, double ry, bool efectos) {
  auto& d = display();
  auto pista = d.newImageRect(padre, "controlvolumen.png", 20, 86);
  pista->x = x;
  pista->y = (kPerillaArriba + kPerillaAbajo) / 2 * ry;
  // A volume that was never set counts as 1.
  const double v = efectos ? game().maxefectos.value_or(1) : game().maxmusica.value_or(1);
  auto k = d.newImageRect(padre, imagen, 24, 24);
  k->name = efectos ? "perilla efectos" : "perilla musica";
  k->x = x;
  // The knob's rules work in layout units: multiply by `ry` to place it and divide by `ry` to read
  // it. With `ry` at 1.2, a touch at 540 is passed on as 450.
  k->y = perillaDeVolumen(v) * ry;
  k->xScale = k->yScale = 0.75;
  engine::Handle<engine::Image> hk(k);
  k->addTouchListener([this, hk, ry, efectos](const engine::TouchEvent& e) {
    auto knob = hk.lock();
    if (!knob) return true;
    // The knob keeps the touch it began, so a drag faster than the knob still moves it.
    if (e.phase == engine::TouchPhase::Began) app().input().setFocus(knob, e.id);
    if (e.phase != engine::TouchPhase::Moved) return true;
    knob->y = perillaSigue(e.y / ry) * ry;
    // The volume is read from where the knob was put, not from the finger, so what is heard agrees
    // with what is seen.
    volumen(efectos, volumenDePerilla(knob->y / ry));
    return true;
  });
}

// Applies a level at once and notes it in the game record, where `perilla` finds it at the next
// build. Effects cover a range of channels, last one included; the other knob drives soundtrack
// and music together.
void Menu::volumen(bool efectos, double v) {
  auto& audio = context().audio;
  if (efectos) {
    for (int c = engine::kFirstEffectsChannel; c <= engine::kLastEffectsChannel; ++c) audio.setVolume(c, float(v));
    game().maxefectos = v;
  } else {
    audio.setVolume(engine::kSoundtrackChannel, float(v));
    audio.setVolume(engine::kMusicChannel, float(v));
    game().maxmusica = v;
  }
}

void Menu::alternarOpciones() {
  auto barra = opciones_.lock();
  if (!barra) return;
  // Flipped before the slide starts, so a quick second touch turns the bar around in mid-slide.
  opcionesAbiertas_ = !opcionesAbiertas_;
  if (opcionesAbiertas_) {
    retirarBanner();  // it would lie over the language button
    transition(barra, {.time = 300, .x = 0.0, .alpha = 1.0});
  } else {
    transition(barra, {.time = 400, .x = 660.0, .alpha = 0.0});
  }
}

void Menu::cambiarIdioma() {
  // Only 1 and 2 come out of this: 2 becomes 1, and anything else becomes 2.
  game().idioma = game().idioma == 2 ? 1 : 2;
  // Only texts that stay on show are changed here. The profile and the help read the language when
  // they open, and the name banner was removed when the options bar opened.
  if (auto t = idioma_.lock()) t->setText(std::string(kOtroIdioma(game().idioma)));
  const std::string toca(kTocaParaJugar(game().idioma));
  for (auto* h : {&toca_, &sombraToca_})
    if (auto t = h->lock()) t->setText(toca);
}

void Menu::jugar() {
  // Checked before the sounds, so a touch that is ignored is also silent.
  if (saliendo_ || subpanel_) return;
  playEffect(clic_);
  playEffect(transicion_);
  salir(std::string(flow::destinoJugar(game())));
}

// Every way out: this visit's timers, transitions and requests end with the scene.
void Menu::salir(const std::string& escena, shell::SceneArg argumento) {
  // The first exit wins: a second touch while the menu is leaving cannot start another change of
  // scene.
  if (saliendo_) return;
  saliendo_ = true;
  leaveTo(escena, std::move(argumento));
}

// The review page goes with the menu that opened it.
void Menu::alSalir() {
  // Closed before the pointer is dropped, and the same for the invitation, whose listener uses
  // this menu and must not be called after it.
  if (resena_) resena_->close();
  resena_.reset();
  if (invitacion_) invitacion_->close();
  invitacion_.reset();
  // The same order as in `cerrarPanel`: requests first, then the boards.
  cancelarTableros();
  tablas_ = {};
}

// Ties the class to the name "menu", the one `salir` is given after a logout.
TOVIK_SCENE("menu", Menu)

}  // namespace tovik::menu
