/*
 * Runs the arrest screen: a countdown to release, two ways to pay bail, and a menu button. On
 * entry the countdown is made from the game record; a one-second timer then advances it and
 * rewrites the time and both prices. The screen ends when the time runs out, when a bail is paid
 * or when the player goes to the menu, and these all pass through salir(), which lets only the
 * first through. Paying goes from a button to a dialog and then to a second price check before the
 * record is saved.
 */
#include "flow/arrestado/arrestado.hpp"

#include <utility>

#include "engine/audio/audio.hpp"
#include "engine/device/device.hpp"
#include "engine/log.hpp"
#include "flow/lienzo.hpp"
#include "shell/data/game.hpp"
#include "shell/progreso/ayuda.hpp"
#include "shell/scene_registry.hpp"
#include "shell/table_files.hpp"

namespace tovik::flow {
namespace {

constexpr const char* kJingle = "toviksounds/arrestado.mp3";
constexpr double kColumnaX = 250;  // the countdown column at the upper right

}  // namespace

void Arrestado::build(const shell::SceneParams&) {
  musica();
  dibujar();
  // The help shows only once per record; the flag is set before the layer is made.
  if (!game().infodearresto) {
    game().infodearresto = true;  // saved with the next save of the record
    ownLayer(shell::ayuda::nuevo(context(), "arrestado"));  // it goes with the screen
  }

  // No value means the arrest had run out before the player arrived. The drawing is already done
  // by then, so the screen still shows for a second with its initial texts, and the bail buttons
  // do nothing without a countdown.
  cuenta_ = CuentaArresto::alLlegar(game(), context().device.epochSeconds());
  if (!cuenta_) {
    // Already over: no countdown; the card opens with the arrest cleared and saved.
    after(1000, [this] {
      terminarAlLlegar(game());
      // A failed save is only logged; the player leaves all the same.
      if (!context().tables.saveGame(game())) log::warn("the record could not be saved after the arrest");
      salir("transjugar");
    });
    return;
  }
  reloj_ = every(1000, [this] { tick(); });
}

// Silences both channels first, then plays the jingle on the music channel. Normal music comes
// back only if the jingle played to its end, so one that was stopped does not start it.
void Arrestado::musica() {
  auto& audio = context().audio;
  audio.stop(engine::kSoundtrackChannel);
  audio.stop(engine::kMusicChannel);
  auto jingle = loadSound(kJingle);
  engine::PlayOptions o;
  o.channel = engine::kMusicChannel;
  o.onComplete = guard([this](const engine::AudioCompletion& fin) {
    if (fin.completed) master().NORMAL();
  });
  audio.play(jingle, std::move(o));
}

void Arrestado::dibujar() {
  auto& d = display();
  const double w = contentWidth(), h = contentHeight();
  const int idioma = game().idioma;
  const std::string& fuente = master().fuente;

  auto fondo = d.newImageRect(group(), game().SUF + "fondoarrestado.png", w, h, engine::ImageFolder::Documents);
  fondo->name = "arrest background";
  fondo->x = w / 2;
  fondo->y = h / 2;
  fondo->alpha = 0;
  transition(fondo, {.time = 1000, .alpha = 1.0});

  panel_ = d.newGroup(group());
  // Centres a layout designed for 320 by 480: a content area of 360 by 570 puts the panel at 20,
  // 45. Positions below are relative to it, while the background fills the whole area.
  panel_->x = (w - 320) / 2;
  panel_->y = (h - 480) / 2;
  auto& g = *panel_;

  const std::string titulo(kTituloArresto(idioma));
  // Each heading is drawn twice: a dark copy one unit to the left and below, then the bright one
  // over it.
  lienzo::texto(d, g, titulo, {.tamano = 30, .x = 159, .y = 301, .color = lienzo::rgb(50, 50, 50), .fuente = fuente});
  lienzo::texto(d, g, titulo, {.tamano = 30, .x = 160, .y = 300, .color = lienzo::rgb(255, 255, 255), .fuente = fuente})
      ->name = "arrest title";

  const std::string libre(kLibreEn(idioma));
  lienzo::texto(d, g, libre, {.tamano = 22, .x = kColumnaX - 1, .y = 41, .color = lienzo::rgb(40, 30, 60), .fuente = fuente});
  lienzo::texto(d, g, libre, {.tamano = 22, .x = kColumnaX, .y = 40, .color = lienzo::rgb(220, 200, 255), .fuente = fuente});
  // Here the shadow is one size larger at the same place instead of shifted. Both copies are kept,
  // because tick() must change them together.
  sombraCuenta_ = lienzo::texto(d, g, std::string(kCuentaInicial),
                                {.tamano = 23, .x = kColumnaX, .y = 72, .color = lienzo::rgb(90, 90, 90), .fuente = fuente});
  auto cuenta = lienzo::texto(d, g, std::string(kCuentaInicial),
                              {.tamano = 22, .x = kColumnaX, .y = 72, .color = lienzo::rgb(0, 220, 0), .fuente = fuente});
  cuenta->name = "countdown";
  textoCuenta_ = cuenta;

  etiquetaMonedas_ = botonFianza("coins bail", 115, std::string(kEtiquetaMonedasInicial), Fianza::Monedas);
  etiquetaBilletes_ = botonFianza("bills bail", 155, std::string(kEtiquetaBilletesInicial), Fianza::Billetes);

  auto menu = d.newImageRect(g, "btnmenu.png", 90, 90);
  menu->name = "menu button";
  // A 90 unit picture at half scale, so 45 units on the panel.
  menu->xScale = menu->yScale = 0.5;
  menu->x = 30;
  menu->y = 450;
  lienzo::boton(*menu, 0.95, [this] { salir("menu"); });
}

// Builds the button and returns the label with its price, which tick() rewrites each second. The
// pressed picture lies over the normal one and shows only during the began phase; a move already
// hides it again.
engine::Handle<engine::Text> Arrestado::botonFianza(const std::string& nombre, double y, const std::string& etiqueta,
                                                    Fianza fianza) {
  auto& d = display();
  auto g = d.newGroup(*panel_);
  g->name = nombre;
  g->x = kColumnaX;
  g->y = y;
  auto normal = d.newImageRect(*g, "btngenerico.png", 120, 30);
  auto pulsado = d.newImageRect(*g, "btngenerico2.png", 120, 30);
  pulsado->isVisible = false;
  const std::string& fuente = master().fuente;
  lienzo::texto(d, *g, std::string(kPagarFianza(game().idioma)),
                {.tamano = 12, .x = 0, .y = -8, .color = lienzo::rgb(255, 255, 255), .fuente = fuente});
  auto label = lienzo::texto(d, *g, etiqueta, {.tamano = 12, .x = 0, .y = 5, .color = lienzo::rgb(255, 255, 0), .fuente = fuente});
  // Acts only on a touch that began on it: the switcher's blocker swallows the first
  // second's beginnings, so no bail is paid at price 0.
  auto empezado = std::make_shared<bool>(false);
  engine::Handle<engine::Image> hn(normal), hp(pulsado);
  normal->addTouchListener([this, hn, hp, empezado, fianza](const engine::TouchEvent& e) {
    auto n = hn.lock();
    auto p = hp.lock();
    if (!n || !p) return true;
    const bool began = e.phase == engine::TouchPhase::Began;
    if (began) *empezado = true;
    p->isVisible = began;
    if (e.phase == engine::TouchPhase::Ended && *empezado) pedirFianza(fianza);
    if (e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Cancelled) *empezado = false;
    return true;
  });
  return label;
}

void Arrestado::tick() {
  // After leaving has begun, a late timer call must not touch the record or the texts.
  if (saliendo_ || !cuenta_) return;
  // Advances the count and says whether it has reached the end; the texts are written first, so
  // the final state is shown before the screen is left.
  const bool libre = cuenta_->tick();
  const int idioma = game().idioma;
  if (auto t = textoCuenta_.lock()) t->setText(cuenta_->texto());
  if (auto t = sombraCuenta_.lock()) t->setText(cuenta_->texto());
  if (auto t = etiquetaMonedas_.lock()) t->setText(etiquetaMonedas(cuenta_->precioMonedas(), idioma));
  if (auto t = etiquetaBilletes_.lock()) t->setText(etiquetaBilletes(cuenta_->precioBilletes(), idioma));
  if (libre) {
    terminarPorCuenta(game());  // not saved: the card clears the arrest time at its next PLAY
    salir("transjugar");
  }
}

std::int64_t Arrestado::precio(Fianza fianza) const {
  if (!cuenta_) return 0;
  return fianza == Fianza::Monedas ? cuenta_->precioMonedas() : cuenta_->precioBilletes();
}

// Shows one of two dialogs: a plain notice with one button when the bail cannot be confirmed, or a
// question with two. No money moves here; the price is passed only for the wording and the choice
// of dialog.
void Arrestado::pedirFianza(Fianza fianza) {
  if (saliendo_ || !cuenta_) return;
  const auto dlg = dialogoFianza(game(), fianza, precio(fianza));
  // Set before the dialog opens and cleared by its answer, so salir() knows whether the open
  // dialog belongs to this screen.
  dialogoPropio_ = true;
  if (!dlg.confirmar) {
    master().aviso(dlg.titulo, dlg.texto, dlg.boton1, {}, {}, guard([this](const shell::DialogResult&) {
                     dialogoPropio_ = false;
                   }));
    return;
  }
  master().aviso(dlg.titulo, dlg.texto, dlg.boton1, *dlg.boton2, {},
                 guard([this, fianza](const shell::DialogResult& r) {
                   dialogoPropio_ = false;
                   // Only the first button pays; any other result just closes the dialog.
                   if (r.index == 1) confirmarFianza(fianza);
                 }));
}

void Arrestado::confirmarFianza(Fianza fianza) {
  if (saliendo_) return;
  // The price of this moment, checked again against the balance: it may have risen
  // since the dialog opened.
  const std::int64_t ahora = precio(fianza);
  if (!pagarFianza(game(), fianza, ahora)) {
    // A price of 0 means no countdown or nothing to pay, so there is no dialog to repeat.
    if (ahora > 0) pedirFianza(fianza);  // the shortfall notice with the price of now
    return;
  }
  // Reached only once the payment went through, so the charge and the release are saved together
  // before leaving.
  if (!context().tables.saveGame(game())) log::warn("the record could not be saved after the bail");
  salir("transjugar");
}

void Arrestado::salir(const std::string& destino) {
  // The first destination wins: if the countdown ends just after the menu button was pressed, the
  // second call does nothing.
  if (saliendo_ || left()) return;
  saliendo_ = true;
  // A bail dialog of ours must not outlive the jail: its answer could charge a free player.
  if (dialogoPropio_) {
    master().aviso();
    // Only a dialog opened by this screen is closed; the flag keeps others untouched.
    dialogoPropio_ = false;
  }
  leaveTo(destino);
}

TOVIK_SCENE("arrestado", Arrestado)

}  // namespace tovik::flow
