// The pause: the options panel with its sliders and language toggle, the extra-help
// panel with the bomb from stock, and the confirm dialog of menu and restart.
#include <algorithm>

#include "engine/app/app.hpp"
#include "engine/audio/audio.hpp"
#include "engine/log.hpp"
#include "engine/ui/slider.hpp"
#include "play/jugar2/jugar2.hpp"
#include "play/jugar2/textos.hpp"
#include "shell/data/game.hpp"

namespace tovik::play {

namespace {
// A volume that was never stored counts as full, and a stored one is held to 0..1: 1.4 becomes 1.
double acotado(std::optional<double> v) { return std::clamp(v.value_or(1.0), 0.0, 1.0); }
// The icon rides beside its slider: volume 0 puts it at y 246, 0.5 at 210, the slider's own
// centre, and 1 at 174.
double alturaIcono(double vol) { return 246 - 72 * vol; }
}  // namespace

// Both panels are built hidden and off screen, this one at x -600 and the extra help at x 1000;
// pausa() slides them to 0. The extra-help panel gets no content here, because armaAyudaExtra()
// fills it at each pause.
void Jugar2::creaPanelPausa() {
  Game& g = game();
  // Writing the clamped values back first guarantees that both optionals hold a value when they
  // are dereferenced below.
  g.maxefectos = acotado(g.maxefectos);
  g.maxmusica = acotado(g.maxmusica);
  auto& p = *panelPausa_;
  panelPausa_->x = -600;
  panelPausa_->y = (H() - 480) / 2;
  panelPausa_->isVisible = false;
  imagen(p, "pausacarton.png", 226, 479.5, 113, 240);
  // The shadow is created before the title and sits 2 px lower, so the title covers it.
  tituloSombra_ = texto(p, textoJugar(2, idioma()), 113, 62, 22, {60 / 255.f, 60 / 255.f, 60 / 255.f, 1});
  tituloPausa_ = texto(p, textoJugar(1, idioma()), 113, 60, 22);
  // Id 1 is the effects volume and 2 the music; volumen() receives the same id and tells them
  // apart by it.
  for (int id = 1; id <= 2; ++id) {
    const double x = id == 1 ? 60 : 150;
    auto escala = imagen(p, "controlvolumen.png", 20, 86, x, 210);
    escala->tint = {200 / 255.f, 200 / 255.f, 0, 1};
    const double vol = id == 1 ? *g.maxefectos : *g.maxmusica;
    // The slider works in whole numbers from 0 to 100. Adding 0.5 rounds instead of cutting: 0.29
    // * 100 is slightly under 29 in a double and would otherwise become 28.
    auto s = engine::Slider::create(app(), p,
                                    {.id = std::to_string(id),
                                     .x = x,
                                     .y = 210,
                                     .length = 86,
                                     .vertical = true,
                                     .value = int(vol * 100 + 0.5),
                                     .listener = [this, id](const engine::SliderEvent& e) { volumen(id, e.value); }});
    auto icono = imagen(p, id == 1 ? "conefectos.png" : "musica.png", 24, 24, x + 26, alturaIcono(vol));
    (id == 1 ? slider_ : slider2_) = s;
    (id == 1 ? iconoEfectos_ : iconoMusica_) = icono;
  }
  auto toggle = imagen(p, "botonidioma.png", 90, 30, 113, 290);
  toggle->name = "idioma";
  idiomaTxt_ = texto(p, textoJugar(18, idioma()), 113, 290, 18);
  toggle->addTouchListener([this](const engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Began) {
      sonidos_.suena(sonido::kBotones);
      cambiaIdioma();
    }
    return true;
  });
  imagen(p, "especial tiempo.png", 50, 50, 60, 335);
  imagen(p, "especial binoculares.png", 50, 50, 150, 335);
  texto(p, "0%", 60, 365, 12)->name = "llenado1";
  texto(p, "0%", 150, 365, 12)->name = "llenado2";
  nota_ = display().newText(p, {.text = textoJugar(16, idioma()) + textoJugar(17, idioma()),
                                .font = master().fuente,
                                .fontSize = 12,
                                .x = 113,
                                .y = 390,
                                .boxWidth = 180,
                                .align = engine::TextAlign::Center});
  const char* const botones[3][2] = {{"btnmenu.png", "menu"}, {"btnrestart.png", "restart"}, {"btnplay.png", "play"}};
  for (int i = 0; i < 3; ++i) {
    auto b = imagen(p, botones[i][0], 44, 44, 40 + 50 * i, 440);
    b->name = botones[i][1];
    const std::string nombre = botones[i][1];
    // The button is captured as a plain pointer because it owns this listener; a shared pointer
    // here would make it keep itself alive.
    b->addTouchListener([this, nombre, o = b.get()](const engine::TouchEvent& e) { return tocaBoton(nombre, e, *o); });
  }
  ayudaExtra_->x = 1000;
  ayudaExtra_->y = (H() - 480) / 2;
  ayudaExtra_->isVisible = false;
}

// Built once and left hidden. The question is set by muestraDialogo(), which knows whether menu or
// restart was pressed.
void Jugar2::creaDialogo() {
  auto& d = *dialogo_;
  dialogo_->isVisible = false;
  auto negro = display().newRect(d, W() / 2, H() / 2, 800, 800);
  negro->setFillColor(0, 0, 0, 0.9f);
  // Answering true to each touch keeps it from the panel buttons behind the dialog.
  negro->addTouchListener([](const engine::TouchEvent&) { return true; });
  imagen(d, "raton cover con brillo.png", 160, 173.5, W() / 2 - 60, H() / 2 - 110);
  imagen(d, "cuadroconfirmacion.png", 260, 150, W() / 2, H() / 2);
  pregunta_ = texto(d, "", W() / 2, H() / 2 - 40, 12);
  pregunta_->name = "pregunta";
  const engine::Color azul{80 / 255.f, 200 / 255.f, 250 / 255.f, 1};
  linea1_ = texto(d, textoJugar(12, idioma()), W() / 2, H() / 2 - 15, 10, azul);
  linea2_ = texto(d, textoJugar(13, idioma()), W() / 2, H() / 2, 10, azul);
  for (int i = 0; i < 2; ++i) {
    auto b = display().newRoundedRect(d, W() / 2 + (i == 0 ? -55 : 55), H() / 2 + 40, 80, 34, 6);
    b->setFillColor(80 / 255.f, 130 / 255.f, 80 / 255.f);
    b->name = i == 0 ? "si" : "no";
    const std::string nombre = b->name;
    b->addTouchListener([this, nombre, o = b.get()](const engine::TouchEvent& e) { return tocaBoton(nombre, e, *o); });
    (i == 0 ? siTxt_ : noTxt_) = texto(d, textoJugar(i == 0 ? 14 : 15, idioma()), b->x, b->y, 18);
  }
}

// TOCABOTON
bool Jugar2::tocaBoton(const std::string& nombre, const engine::TouchEvent& e, engine::DisplayObject& obj) {
  // Once the scene is leaving, touches are still consumed but do nothing, so a second exit or a
  // late pause cannot start.
  if (saliendo_) return true;
  const bool empieza = e.phase == engine::TouchPhase::Began;
  // Any phase other than Began restores the full size. The clock is left out and keeps its scale.
  if (nombre != "reloj") obj.xScale = obj.yScale = empieza ? 0.95 : 1.0;
  if (empieza) sonidos_.suena(sonido::kBotones);
  const EstadoRonda& st = partida_->estado();
  if ((nombre == "pausa" || nombre == "reloj") && empieza) {
    // A pause is accepted only while the board is live: not already stopped, no power-up running
    // and the round not over.
    if (!st.tablerodetenido && !st.especialactivo && !st.finronda) pausa();
  } else if (nombre == "play" && e.phase == engine::TouchPhase::Ended) {
    // a second tap while the panel slides out must not resume twice
    if (st.tablerodetenido && !reanudando_ && panelPausa_->isVisible) reanuda(true);
  } else if ((nombre == "restart" || nombre == "menu") && e.phase == engine::TouchPhase::Ended) {
    // The number is the way out that si() will take later: 1 for the menu, 2 for restart.
    if (st.tablerodetenido && !reanudando_) muestraDialogo(nombre == "menu" ? 1 : 2);
  } else if (nombre == "si" && empieza) {
    // This acts on the first phase of the touch, unlike play, menu and restart, which wait for
    // Ended. That is why si() has to deal with the phases still to come.
    si(e);
  } else if (nombre == "no" && empieza) {
    dialogo_->isVisible = false;
  }
  return true;
}

// The model stops first, then the screen follows: characters hidden, both panels slid in, and
// lata_ moved below the bottom edge and hidden once it is there. reanuda() undoes these steps.
void Jugar2::pausa() {
  sonidos_.suena(sonido::kTransiciones);
  partida_->ronda().pausa();
  // The timer starts before armaAyudaExtra() creates the bomb and can tick after quitaAyudaExtra()
  // has dropped it, so each tick checks the pointer.
  respiracion_ = every(400, [this] {
    if (bomba_) bomba_->xScale = bomba_->yScale = rng_.below(2) ? 0.5 : 0.52;
  });
  personajes_->isVisible = false;
  // Built anew at each pause, which brings the bomb count and the language up to date.
  armaAyudaExtra();
  panelPausa_->isVisible = true;
  transition(panelPausa_, {.time = 300, .delay = 100, .x = 0.0});
  ayudaExtra_->isVisible = true;
  transition(ayudaExtra_, {.time = 300, .delay = 40, .x = 0.0});
  transition(lata_, {.time = 400, .delay = 10, .y = H() + 200, .onComplete = [this] { lata_->isVisible = false; }});
}

// Resuming takes about 300 ms, until the pause panel is out. For that time reanudando_ blocks
// play, menu, restart and the stock bomb. The flag conSonido also picks how the board comes back:
// true for the play button, false when a bomb is thrown.
void Jugar2::reanuda(bool conSonido) {
  reanudando_ = true;
  if (conSonido) sonidos_.suena(sonido::kTransiciones);
  personajes_->isVisible = true;
  transition(panelPausa_, {.time = 200, .delay = 100, .x = -600.0, .onComplete = [this, conSonido] {
                             panelPausa_->isVisible = false;
                             lata_->isVisible = true;
                             transition(lata_, {.time = 200, .delay = 50, .y = H() + 30});
                             // live and scanned in one step; the bomb's own sequence scans for itself
                             if (conSonido) {
                               partida_->ronda().reanuda();
                             } else {
                               partida_->estado().tablerodetenido = false;
                             }
                             tweens().cancel(respiracion_);
                             reanudando_ = false;
                           }});
  // This ends at about 210 ms, before the pause panel at 300, so the breathing timer may still
  // tick once the bomb is gone.
  transition(ayudaExtra_, {.time = 200, .delay = 10, .x = 1000.0, .onComplete = [this] {
                             ayudaExtra_->isVisible = false;
                             quitaAyudaExtra();
                           }});
}

// ARMAAYUDAEXTRA
void Jugar2::armaAyudaExtra() {
  auto& a = *ayudaExtra_;
  // On a narrow screen the panel keeps its texts and bomb clear of the pause panel's controls (x 194 on).
  const double x = std::max(W() - 95, 250.0);
  imagen(a, "pantalladerecha.png", 190, 480, x, 240);
  imagen(a, "titulo.png", 182.5, 25, x, 12);
  imagen(a, "titulo.png", 182.5, 25, x, 468);
  tituloAyuda_ = texto(a, textoJugar(22, idioma()), x, 60, 16, {0, 0, 0, 1});
  textoAyuda_ = display().newText(a, {.text = textoJugar(23, idioma()),
                                      .font = master().fuente,
                                      .fontSize = 14,
                                      .x = x,
                                      .y = 150,
                                      .boxWidth = 112,
                                      .align = engine::TextAlign::Center});
  bombasTxt_ = texto(a, std::to_string(game().bombas), x, 230, 16);
  bombasTxt_->name = "bombas";
  bomba_ = imagen(a, "angrybomba.png", 107.5, 205.5, x, 340);
  bomba_->name = "TNT2";
  bomba_->rotation = 10;
  // With a first difficulty value other than 0 the bomb is shown dimmed and gets no listener, so
  // it cannot be thrown in that round.
  if (game().dificultad.valores.empty() || game().dificultad.valores[0] == 0) {
    bomba_->addTouchListener([this](const engine::TouchEvent& e) {
      if (e.phase == engine::TouchPhase::Began) bombaDeReserva();
      return true;
    });
  } else {
    bomba_->alpha = 0.4;
  }
}

// QUITAAYUDAEXTRA
void Jugar2::quitaAyudaExtra() {
  // The title and text members still point at removed objects after this, which is why
  // cambiaIdioma() asks removed() before writing to them.
  ayudaExtra_->removeAll();
  bomba_.reset();
}

void Jugar2::bombaDeReserva() {
  // reanuda() raises reanudando_ at once, so a second quick tap ends here and does not take
  // another bomb.
  if (game().bombas <= 0 || reanudando_) return;
  if (!lanzaBomba) {
    log::once("jugar2:bomba", "the bomb from stock needs the power-up rules; the touch is ignored");
    return;
  }
  // The stock goes down only after the handler is known to exist, so an ignored touch costs
  // nothing.
  --game().bombas;
  reanuda(false);
  lanzaBomba(5);
}

void Jugar2::muestraDialogo(int hacia) {
  // Kept for si(), and for cambiaIdioma(), which takes 0 to mean that no question has been asked
  // yet.
  haciaDondeSalir_ = hacia;
  pregunta_->setText(textoJugar(hacia == 1 ? 10 : 11, idioma()));
  dialogo_->isVisible = true;
}

void Jugar2::si(const engine::TouchEvent& e) {
  // The rest of this touch belongs to nobody: its ended phase must not press a button
  // of the scene that opens next.
  auto traga = std::make_shared<engine::Rect>();
  traga->name = "tragatoque";
  // The listener holds a weak pointer to its own rectangle; a strong one would be a cycle that
  // outlives removeSelf().
  traga->addTouchListener([t = std::weak_ptr<engine::Rect>(traga)](const engine::TouchEvent& ev) {
    if (ev.phase == engine::TouchPhase::Ended || ev.phase == engine::TouchPhase::Cancelled)
      if (auto r = t.lock()) r->removeSelf();
    return true;
  });
  // The rectangle goes on the stage and not into this scene's group, so it can remain after the
  // scene has gone, until the finger lifts or the touch is cancelled.
  display().stage().insert(traga);
  // Focus on this touch id sends the rest of the touch to the rectangle, wherever the finger
  // moves.
  app().input().setFocus(traga, e.id);
  dialogo_->removeSelf();
  if (haciaDondeSalir_ == 1) {
    sal("menu");
  } else {
    // Restarting with no sustento left leads to the vending machine instead of a new round.
    sal(game().sustento <= 0 ? "vendingmachine" : "transjugar");
  }
}

void Jugar2::cambiaIdioma() {
  Game& g = game();
  // A toggle between 1 and 2; any stored value other than 2 becomes 2.
  g.idioma = g.idioma == 2 ? 1 : 2;
  const int i = idioma();
  tituloPausa_->setText(textoJugar(1, i));
  tituloSombra_->setText(textoJugar(2, i));
  if (tituloAyuda_ && !tituloAyuda_->removed()) tituloAyuda_->setText(textoJugar(22, i));
  if (textoAyuda_ && !textoAyuda_->removed()) textoAyuda_->setText(textoJugar(23, i));
  // The question is rewritten only if one was asked, and from the same choice that
  // muestraDialogo() made.
  if (haciaDondeSalir_ != 0) pregunta_->setText(textoJugar(haciaDondeSalir_ == 1 ? 10 : 11, i));
  linea1_->setText(textoJugar(12, i));
  linea2_->setText(textoJugar(13, i));
  siTxt_->setText(textoJugar(14, i));
  noTxt_->setText(textoJugar(15, i));
  nota_->setText(textoJugar(16, i) + textoJugar(17, i));
  idiomaTxt_->setText(textoJugar(18, i));
  partida_->ronda().cambiaIdioma(i);  // the target text
  // The model answers the language change with events, and they are drawn right away instead of
  // waiting for a later pass.
  dibujaEventos(partida_->ronda().tomaEventos());
  escribeEtiquetas();
  escribeContadores();
}

// sliderListener
void Jugar2::volumen(int id, int valor) {
  // The slider's 0..100 becomes 0..1. The value goes to the icon, to the live channels and to the
  // game record, from which creaPanelPausa() sets the slider next time.
  const double vol = valor / 100.0;
  auto& audio = context().audio;
  if (id == 1) {
    iconoEfectos_->y = alturaIcono(vol);
    for (int c = engine::kFirstEffectsChannel; c <= engine::kLastEffectsChannel; ++c) audio.setVolume(c, float(vol));
    game().maxefectos = vol;
  } else {
    iconoMusica_->y = alturaIcono(vol);
    // One slider drives both the soundtrack and the music channel, while the effects slider covers
    // a whole range of channels.
    audio.setVolume(engine::kSoundtrackChannel, float(vol));
    audio.setVolume(engine::kMusicChannel, float(vol));
    game().maxmusica = vol;
  }
}

}  // namespace tovik::play
