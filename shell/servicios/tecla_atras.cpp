/*
 * Decides what a key press does from the state in Master: an open web view, a running drill, a
 * dialog, the give-up overlay, then the current scene's name. instalar() hooks tecla() to the
 * app's input, and tecla() either acts at once or hands over to a dialog or overlay whose own
 * callbacks finish the job. The order of the tests is the priority, so whatever lies on top of a
 * scene is dealt with before the scene itself is left.
 */
#include "shell/servicios/tecla_atras.hpp"

#include <string>
#include <utility>

#include "engine/log.hpp"
#include "shell/animacion_lata.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"
#include "shell/scene.hpp"

namespace tovik::shell::servicios {
namespace {

// Channels run from 0 to 255 and come out from 0 to 1, so 80 gives about 0.31; the colour is
// opaque.
engine::Color rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }

bool esRonda(const std::string& escena) { return escena == "jugar2" || escena == "jugartutorial"; }

}  // namespace

TeclaAtras::TeclaAtras(AppContext& context, AnimacionLata* lata) : context_(context), lata_(lata) {}

TeclaAtras::~TeclaAtras() {
  // Zero means instalar() never ran, so there is nothing to remove.
  if (listener_) context_.app.input().removeListener(listener_);
}

void TeclaAtras::instalar() {
  Master& m = context_.master;
  m.WEBVIEW = false;
  // Whoever opens a web view leaves its closer here; tecla() calls it from `QW` while `WEBVIEW` is
  // true.
  m.preparaquitarwebview = [&m](std::function<void()> closer) { m.QW = std::move(closer); };
  listener_ = context_.app.input().addKeyListener([this](const engine::KeyEvent& e) { return tecla(e); }, lifetime_);
}

bool TeclaAtras::tecla(const engine::KeyEvent& e) {
  if (e.keyName == "volumeUp" || e.keyName == "volumeDown") return false;
  Master& m = context_.master;
  // The first scene exists once the switcher has handed it over; a key before that
  // would leave a scene that is still loading.
  if (!escenaConstruida_) escenaConstruida_ = m.requerido != nullptr;
  // The flag is never reset, so `requerido` being null later on does not block the keys again.
  if (!escenaConstruida_) return true;
  // Acting on the release alone gives one action per press, not one for down and another for up.
  if (e.keyName != "back" || e.phase != engine::KeyPhase::Up) return false;

  if (m.WEBVIEW) {
    // With no closer stored the key is still consumed, so it cannot leave the scene under the web
    // view.
    if (m.QW) m.QW();
    return true;
  }
  // An optional that was never set counts as not drilling.
  if (m.TALADRANDO.value_or(false)) return true;
  if (m.dialogoabierto) {
    m.aviso();
    return true;
  }
  // A second back press while the give-up question is shown answers it with "No".
  if (overlayAbierto()) {
    cerrarOverlay();
    return true;
  }
  const std::string actual = m.actual;
  if (actual == "menu") {
    if (m.ELGENERAL.value_or(false)) {
      aLaEscena("menu");
    } else {
      dialogoSalir();
    }
    return true;
  }
  if (esRonda(actual)) {
    overlaySalirRonda();
    return true;
  }
  if (actual == "modotbilletes") {
    context_.game.ultimaboveda = 0;
    aLaEscena("transjugar");
    return true;
  }
  // Scenes without a rule above end here, so a new scene goes back to the menu unless it gets its
  // own case.
  aLaEscena("menu");
  return true;
}

void TeclaAtras::aLaEscena(const std::string& destino) {
  // The scene left stops its own timers; other owners' go on.
  Master& m = context_.master;
  // An unknown destination leaves the player where they are.
  if (!m.hayEscena(destino)) return;
  m.cambiaEscena(m.actual, "fade", destino);
}

void TeclaAtras::dialogoSalir() {
  const bool ingles = context_.game.idioma == 2;
  // The answer captures the app and not this object, so it does not depend on the key handler
  // still being there.
  engine::App* app = &context_.app;
  context_.master.aviso(ingles ? "Quit Tovik" : "Salir de Tovik",
                        ingles ? "You have touch exit button, Sure you want to quit?"
                               : "Has pulsado Salir del juego, realmente deseas irte?",
                        ingles ? "YES" : "SI", "NO", {}, [app](const DialogResult& r) {
                          // Any answer other than index 1 leaves the game running.
                          if (r.index == 1) app->requestQuit();
                        });
}

// May be called with the overlay already gone: the lock then fails and just the handle and the
// scene hook are cleared.
void TeclaAtras::cerrarOverlay() {
  if (auto o = overlay_.lock()) o->removeSelf();
  overlay_.reset();
  context_.master.alQuitarEscena = nullptr;
}

void TeclaAtras::overlaySalirRonda() {
  auto& d = context_.app.display();
  const bool ingles = context_.game.idioma == 2;
  const std::string& fuente = context_.master.fuente;
  auto capa = d.newGroup(d.stage());
  capa->name = "quit round";
  overlay_ = capa;
  // If the scene is removed by another route, the question goes with it and does not stay over the
  // next scene.
  context_.master.alQuitarEscena = lifetime_.guard([this] { cerrarOverlay(); });

  auto dim = d.newRect(*capa, 160, 240, 800, 800);
  dim->setFillColor(0, 0, 0, 1);
  dim->alpha = 0.9;
  // Takes every touch so the round beneath gets none. The 800 by 800 square centred on (160, 240)
  // spans x from -240 to 560, well past a 320-wide screen.
  dim->addTouchListener([](const engine::TouchEvent&) { return true; });
  auto raton = d.newImageRect(*capa, "raton cover con brillo.png", 160, 173.5);
  raton->x = 180;
  raton->y = 140;
  auto caja = d.newImage(*capa, "cuadroconfirmacion.png");
  caja->x = 160;
  caja->y = 210;

  auto texto = [&](const std::string& t, double size, double x, double y, engine::Color color) {
    engine::TextOptions o;
    o.text = t;
    o.font = fuente;
    o.fontSize = size;
    o.x = x;
    o.y = y;
    o.color = color;
    return d.newText(*capa, o);
  };
  texto(ingles ? "Sure to Quit?" : "Has pulsado salir!", 12, 164, 180, {1, 1, 1, 1});
  texto(ingles ? "Current data" : "Abandonaras la partida?", 10, 160, 200, rgb(80, 200, 250));
  texto(ingles ? "will be lost..." : "los datos se perderan...", 10, 160, 210, rgb(80, 200, 250));

  // The buttons belong to the group, so a strong pointer in their listeners would make the group
  // keep itself alive.
  std::weak_ptr<engine::Group> debil = capa;
  auto boton = [&](const std::string& nombre, const std::string& etiqueta, double ancho, double x, double y,
                   bool rendirse) {
    auto rect = d.newRect(*capa, x, y, ancho, 26);
    rect->name = nombre;
    rect->setFillColor(80 / 255.f, 130 / 255.f, 80 / 255.f);
    rect->addTouchListener([this, debil, rendirse](const engine::TouchEvent& e) {
      // Earlier phases are consumed without effect; the choice is made when the finger lifts.
      if (e.phase != engine::TouchPhase::Ended) return true;
      if (auto o = debil.lock()) o->removeSelf();
      if (rendirse) {
        // The round is given up: nothing of it is credited; it leaves by its own steps.
        if (lata_) lata_->reposo();
        auto& m = context_.master;
        if (m.requerido) {
          m.requerido->abandona("menu");
        } else {
          // With no scene object to ask, the scene is taken away by name and the menu opened
          // directly.
          m.QUITAESCENA(m.actual, "fade");
          m.NUEVAESCENA("menu", "fade");
        }
      }
      return true;
    });
    texto(etiqueta, 18, x, y, {1, 1, 1, 1});
  };
  boton("quit round yes", ingles ? "Yes" : "Si", 34, 118, 236.5, true);
  boton("quit round no", "No", 33.5, 200, 236, false);
}

}  // namespace tovik::shell::servicios
