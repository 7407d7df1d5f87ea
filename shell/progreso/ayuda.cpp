/*
 * Builds the advice layer, then pages through its text and closes it from a single button. One
 * shared Estado links the builder to the button's callbacks: each press either advances the page
 * or starts the closing slide. Entrance animations run on the engine's timers and the closing one
 * on the game's tweens, so a screen's cancel-all can only touch the latter.
 */
#include "shell/progreso/ayuda.hpp"

#include <string>

#include "engine/log.hpp"
#include "shell/progreso/boton.hpp"

namespace tovik::shell::ayuda {

namespace {

// Kept alive by the button's callbacks through a shared_ptr. The display objects are held as
// handles and locked at each use, since they may be gone by then.
struct Estado {
  const Tema* tema = nullptr;
  int idioma = 1;
  // Counts from 1, so the page on show is paginas[pagina - 1].
  std::size_t pagina = 1;
  bool cerrando = false;
  engine::Handle<engine::Group> grupo;
  engine::Handle<engine::Rect> fondo;
  engine::Handle<engine::Text> texto;
};

void sonar(engine::Audio& audio) {
  auto s = audio.loadSound("toviksounds/sonidoayuda.mp3");
  audio.play(s, {.channel = 6, .onComplete = [&audio, s](const engine::AudioCompletion&) { audio.dispose(s); }});
}

// The backdrop goes at once; the rest slides up and fades on the game's manager. A
// cancel-all that cuts the slide must not leave the overlay half-faded over later
// screens, so a frame hook removes it once the slide is no longer under way.
void cerrar(engine::App& app, Estado& e) {
  // Set before anything else: from here pulsado ignores presses and the button's own condition
  // turns false, so a second slide cannot start.
  e.cerrando = true;
  // With the backdrop gone, touches reach the screen below while the board is still sliding away.
  if (auto f = e.fondo.lock()) f->removeSelf();
  auto g = e.grupo.lock();
  if (!g) return;
  engine::Handle<engine::Group> h(g);
  // May be called by the slide's end and by the frame hook; the handle makes the second call do
  // nothing once the group is gone.
  auto quitar = [h] {
    if (auto grupo = h.lock()) grupo->removeSelf();
  };
  auto& tweens = app.tweens();
  auto deslizar = tweens.to(g, {.time = 500, .y = g->y - 600, .alpha = 0, .onComplete = quitar});
  app.onFrame(
      [&tweens, deslizar, quitar](double) {
        if (!tweens.isLive(deslizar)) quitar();
      },
      engine::Owner(g));
}

// With two pages, the first press finds 1 < 2 and shows the second page; the next finds 2 < 2
// false and closes. A one-page topic closes at the first press.
void pulsado(engine::App& app, Estado& e) {
  if (e.cerrando) return;
  const auto& paginas = e.tema->paginas(e.idioma);
  if (e.pagina < paginas.size()) {
    ++e.pagina;
    if (auto t = e.texto.lock()) t->setText(std::string(paginas[e.pagina - 1]));
    return;
  }
  cerrar(app, e);
}

}  // namespace

engine::Handle<engine::Group> nuevo(progreso::Entorno en, std::string_view clave) {
  const Tema* t = tema(clave);
  // Checked before the sound and the layer, so an unknown key leaves no trace but the log line and
  // an empty handle.
  if (!t) {
    log::warn("advice overlay: no topic \"" + std::string(clave) + "\"");
    return {};
  }
  auto& app = en.app;
  auto& d = en.display();
  auto estado = std::make_shared<Estado>();
  estado->tema = t;
  estado->idioma = en.idioma();

  if (en.conEfectos()) sonar(en.audio);

  auto grupo = d.newGroup();
  grupo->name = "ayuda";
  estado->grupo = grupo;
  const double w = d.contentWidth(), h = d.contentHeight(), cx = w / 2;

  // Reaches past the content area so no touch at all gets under it.
  auto fondo = d.newRect(*grupo, cx, h / 2, w * 3, h * 3);
  fondo->setFillColor(0, 0, 0);
  fondo->alpha = 0.7;
  fondo->addTouchListener([](const engine::TouchEvent&) { return true; });
  estado->fondo = fondo;

  // The board slides in on the engine's timers, out of reach of a screen's cancel-all.
  const double altoTablero = en.enY(480);
  auto tablero = d.newImageRect(*grupo, "cuadroregalo.png", en.enX(330), altoTablero);
  tablero->tint = {0.8f, 0.95f, 1, 1};
  tablero->x = cx;
  // Half its height above the top edge, so the board starts just out of view; the slide leaves its
  // lower edge at enY(290).
  tablero->y = -altoTablero / 2;
  app.engineTimers().to(tablero, {.time = 500, .y = en.enY(290) - altoTablero / 2});

  auto bombilla = d.newImageRect(*grupo, "bombilla.png", 285, 296.5);
  bombilla->x = cx;
  bombilla->y = en.enY(130);
  bombilla->isVisible = false;

  auto consejero = d.newImageRect(*grupo, "quorvito_consejos.png", 100, 133);
  consejero->xScale = -1;
  consejero->x = w - 55;
  consejero->y = en.enY(210);
  consejero->alpha = 0;
  // The callback runs 1.2 s later (500 ms of delay plus 700 ms of fade), when the overlay may
  // already have been dismissed, so it holds a handle.
  engine::Handle<engine::Image> hBombilla(bombilla);
  app.engineTimers().to(consejero, {.time = 700, .delay = 500, .alpha = 1, .onComplete = [hBombilla] {
                                      if (auto b = hBombilla.lock()) {
                                        b->isVisible = true;
                                        b->alpha = 0.5;
                                      }
                                    }});

  // front() needs at least one page in the chosen language; the topics table has to provide it.
  auto texto = d.newText(*grupo, {.text = std::string(t->paginas(estado->idioma).front()),
                                  .font = en.fuente,
                                  .fontSize = 16,
                                  .x = cx,
                                  .y = en.enY(20),
                                  .boxWidth = 290,
                                  .boxHeight = 160,
                                  .color = {0.25f, 0.25f, 0.25f, 1}});
  // Anchored by its top edge, so pages of different lengths all begin at the same height.
  texto->anchorY = 0;
  estado->texto = texto;

  auto boton = progreso::nuevoBoton(
      app, *grupo,
      {.imagen = "btngenerico.png",
       .imagenPulsada = "btngenerico2.png",
       .ancho = 120,
       .alto = 30,
       .tinte = {0.3f, 0.8f, 0.3f, 1},
       .etiqueta = std::string(estado->idioma == 2 ? kEntendidoEn : kEntendidoEs),
       .fuente = en.fuente,
       .tamano = 18,
       .colorEtiqueta = {1, 1, 1, 1},
       .colorEtiquetaPulsada = {0.2f, 0.2f, 0.2f, 1}},
      [&app, estado] { pulsado(app, *estado); }, [estado] { return !estado->cerrando; });
  boton->name = "boton-ayuda";
  boton->x = cx;
  boton->y = h / 2 + en.enY(20);
  return grupo;
}

}  // namespace tovik::shell::ayuda
