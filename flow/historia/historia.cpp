/*
 * Plays a slideshow whose whole timetable is set up in build: each after() delay counts from the
 * scene's start, not from the step before, so moving one step leaves the others where they are.
 * The panel helpers create a picture, fade it in and out and remove it, so successive panels
 * overlap without knowing of each other. The skip text and the last timer both end in terminar,
 * where terminado_ lets just one of them choose the next scene.
 */
#include "flow/historia/historia.hpp"

#include <utility>

#include "engine/audio/audio.hpp"
#include "flow/lienzo.hpp"
#include "flow/rules/texto.hpp"
#include "shell/data/game.hpp"
#include "shell/scene_registry.hpp"

namespace tovik::flow {
namespace {

constexpr Par kSaltar{"Saltar Historia", "Skip Story"};
constexpr Par kInterludio{"Un año más tarde...", "One year later..."};
constexpr const char* kMusicaHistoria = "toviksounds/tovik_historia.mp3";
constexpr double kAnchoPanel = 250, kAltoPanel = 375;

std::string archivoPanel(int n) { return "historia/Tovik Story " + std::to_string(n) + ".png"; }
std::string archivoPagina(int n) { return "historia/mini " + std::to_string(n) + ".png"; }

}  // namespace

// Reading the answer also changes the record: with tutorialbasico at 0 the first call gives
// "jugartutorial" and a second one would give "menu". Call it once per exit.
std::string siguienteTrasHistoria(Game& game) {
  if (game.tutorialbasico == 0) {
    game.tutorialbasico = 1;
    return "jugartutorial";
  }
  return "menu";
}

void Historia::build(const shell::SceneParams&) {
  auto& d = display();
  const double w = contentWidth(), h = contentHeight();
  cx_ = w / 2;
  cy_ = h / 2;
  // Half of the width beyond 320, added to positions laid out for a 320-wide screen: 0 at 320, 20
  // at 360.
  margen_ = (w - 320) / 2;
  const int idioma = game().idioma;

  // The dark grey skip text needs a light plate: around the panels the screen is black.
  // (Panels go to the back, under it; they end above it.)
  auto placa = d.newRoundedRect(group(), cx_, 448 * game().RATIOY + 12, 170, 28, 8);
  placa->name = "skip plate";
  placa->fill = lienzo::rgb(250, 244, 228);

  auto saltarTexto = lienzo::texto(d, group(), std::string(kSaltar(idioma)),
                                   {.tamano = 18, .x = cx_, .y = 448 * game().RATIOY, .color = lienzo::rgb(60, 60, 60),
                                    .fuente = master().fuente});
  // With the anchor at the top edge the text hangs down from its y. The plate, centred 12 lower
  // and 28 high, therefore runs from 2 above that y to 26 below it.
  saltarTexto->anchorY = 0;
  saltarTexto->name = "skip story";
  lienzo::alSoltar(*saltarTexto, [this] { saltar(); });

  // Stays above the panels, which are sent to the back, and grows from 350 by 532 to 5000 by 7600.
  // mascara_ is kept because the closing step shrinks the same picture again.
  mascara_ = d.newImageRect(group(), "historiamascara.png", 1000, 1520);
  mascara_->name = "story mask";
  mascara_->x = cx_;
  mascara_->y = cy_;
  mascara_->xScale = mascara_->yScale = 0.35;
  transition(mascara_, {.time = 2200, .xScale = 5.0, .yScale = 5.0});

  panelCorto(1, 3000);
  if (game().musica == 1) {
    auto musica = loadStream(kMusicaHistoria);
    engine::PlayOptions opciones;
    opciones.channel = engine::kMusicChannel;
    opciones.fadeInMs = 1500;
    opciones.onComplete = guard([this, musica](const engine::AudioCompletion& fin) {
      if (fin.completed) context().audio.dispose(musica);  // played to its end
    });
    context().audio.play(musica, std::move(opciones));
  }

  // Panels 2 to 7 start at 2500, 5000 and so on up to 15000. Each starts to fade 2600 after it
  // appears, when the next has been fading in behind it for 100 ms.
  for (int n = 2; n <= 7; ++n) after(2500.0 * (n - 1), [this, n] { panelCorto(n, 2600); });
  after(20000, [this] { panelCorto(8, 3000); });
  after(23500, [this] { panelCorto(9, 4000); });
  // Panel 9 has just gone by now: 23500 + 4000 + 500 = 28000.
  after(28000, [this] {
    auto t = lienzo::texto(display(), group(), std::string(kInterludio(game().idioma)),
                           {.tamano = 24, .x = cx_, .y = cy_, .color = lienzo::rgb(255, 255, 255),
                            .fuente = master().fuente});
    t->name = "interlude";
    engine::Handle<engine::Text> hh(t);
    transition(t, {.time = 3000, .alpha = 0.0, .onComplete = [hh] {
                     if (auto o = hh.lock()) o->removeSelf();
                   }});
  });
  after(30500, [this] { panelLargo(10); });
  after(33000, [this] { panelLargo(11); });
  // The flash is created before the pages' group, so the pages slide in over it.
  after(37000, [this] {
    destello();
    paginas();
  });
  // Starts as the last page comes to rest (37000 + 3200 + 500 = 40700). It is made without
  // panel(), which would send it to the back, because it has to cover the pages.
  after(40700, [this] {
    auto p15 = display().newImageRect(group(), archivoPanel(15), kAnchoPanel, kAltoPanel);
    p15->name = "panel 15";
    p15->x = cx_;
    p15->y = cy_;
    p15->alpha = 0;
    transition(p15, {.time = 1500, .alpha = 1.0});
  });
  // Panel 15 reached full alpha at 42200. Panel 16 fades in behind it and is uncovered when panel
  // 15 fades between 42900 and 43600; panel 17 shows once panel 16 has gone at 47400.
  after(42400, [this] {
    panelCorto(16, 4500);
    if (paginas_) {
      auto g = paginas_;
      transition(g, {.time = 500, .alpha = 0.0, .onComplete = [g] { g->removeSelf(); }});
    }
    if (auto p15 = display().findByName("panel 15")) {
      transition(p15, {.time = 700, .delay = 500, .alpha = 0.0, .onComplete = [p15] { p15->removeSelf(); }});
    }
    panelCorto(17, 7000);  // at the very back: behind panel 16
  });
  // Closes the mask over panel 17, which starts to fade at 49400, after the mask has settled at
  // 48500.
  after(47900, [this] {
    transition(mascara_, {.time = 600, .x = 66 + margen_, .y = 340 * game().RATIOY, .xScale = 0.8, .yScale = 0.8});
  });
  after(kDuracionHistoria, [this] { terminar(); });
}

// The picture comes back at alpha 0, so the caller has to fade it in. Without toBack it would
// cover the mask and the skip text.
std::shared_ptr<engine::Image> Historia::panel(const std::string& archivo) {
  auto p = display().newImageRect(group(), archivo, kAnchoPanel, kAltoPanel);
  p->x = cx_;
  p->y = cy_;
  p->alpha = 0;
  p->toBack();
  return p;
}

// hold counts from the call and includes the 500 ms fade in, so a panel lives hold + 500 in all:
// 3500 for panel 1. A hold under 500 would make the two fades overlap.
void Historia::panelCorto(int n, double hold) {
  auto p = panel(archivoPanel(n));
  p->name = "panel " + std::to_string(n);
  transition(p, {.time = 500, .alpha = 1.0});
  transition(p, {.time = 500, .delay = hold, .alpha = 0.0, .onComplete = [p] { p->removeSelf(); }});
}

void Historia::panelLargo(int n) {
  auto p = panel(archivoPanel(n));
  p->name = "panel " + std::to_string(n);
  transition(p, {.time = 1000, .alpha = 1.0});
  transition(p, {.time = 2500, .delay = 2000, .alpha = 0.0, .onComplete = [p] { p->removeSelf(); }});
}

// Two short blinks, then a longer flash: up over 0 to 100 and off, up over 100 to 300 and off, up
// over 500 to 800, down until 1200. Each apagar resets alpha to 0 so that the next rise starts
// from dark.
void Historia::destello() {
  auto& d = display();
  auto flash = d.newRect(group(), cx_, cy_, 320 * game().RATIOX, 480 * game().RATIOY);
  flash->name = "flash";
  flash->alpha = 0;
  engine::Handle<engine::Rect> h(flash);
  auto apagar = [h] {
    if (auto f = h.lock()) f->alpha = 0;
  };
  transition(flash, {.time = 100, .alpha = 1.0, .onComplete = apagar});
  transition(flash, {.time = 200, .delay = 100, .alpha = 1.0, .onComplete = apagar});
  transition(flash, {.time = 300, .delay = 500, .alpha = 1.0});
  transition(flash, {.time = 400, .delay = 800, .alpha = 0.0});
}

// Pages enter from the left and right in turn and stop at the centre, each over the one before.
// They share one group so that a single fade can take them all away.
void Historia::paginas() {
  auto& d = display();
  paginas_ = d.newGroup(group());
  paginas_->name = "story pages";
  struct Pagina {
    int n;
    bool izquierda;
    double espera;
  };
  for (const Pagina p : {Pagina{12, true, 600}, Pagina{13, false, 1200}, Pagina{14, true, 2000},
                         Pagina{15, false, 3200}}) {
    auto img = d.newImageRect(*paginas_, archivoPagina(p.n), kAnchoPanel, kAltoPanel);
    img->name = "page " + std::to_string(p.n);
    img->x = (p.izquierda ? -160 : 320) + margen_;
    img->y = cy_;
    img->alpha = 0;
    transition(img, {.time = 500, .delay = p.espera, .x = cx_, .alpha = 1.0});
  }
}

void Historia::saltar() {
  if (terminado_ || left()) return;
  terminar();
}

void Historia::terminar() {
  if (terminado_ || left()) return;
  // Set before leaving, so a skip and the final timer cannot both get through; a second pass would
  // find tutorialbasico already at 1 and choose the menu.
  terminado_ = true;
  leaveTo(siguienteTrasHistoria(game()));
}

TOVIK_SCENE("historia", Historia)

}  // namespace tovik::flow
