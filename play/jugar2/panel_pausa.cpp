/*
 * Draws the pause card, the extra-help panel at the right and the confirm box, in the variant that
 * tipo_ selects. The constructor builds the card and the box once, hidden; abre() and cierra()
 * slide the layers in and out, and the help panel is rebuilt at each opening and emptied at each
 * closing. Buttons change little themselves: they call the owner's alJugar, alSalir, alIdioma and
 * alBomba if set. While cerrando_ is true, play, menu, restart and the bomb do nothing.
 * escribeTextos() rewrites what is already built in the current language.
 */
#include "play/jugar2/panel_pausa.hpp"

#include <algorithm>

#include "engine/app/app.hpp"
#include "engine/audio/audio.hpp"
#include "engine/random.hpp"
#include "engine/ui/slider.hpp"
#include "play/jugar2/textos.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"

namespace tovik::play {

namespace {
// A setting that was never stored counts as full volume, and stored ones are forced into range:
// 1.3 becomes 1 and -0.2 becomes 0.
double acotado(std::optional<double> v) { return std::clamp(v.value_or(1.0), 0.0, 1.0); }
// Louder is higher: 0 gives y 246, 0.5 gives 210, the slider's own middle, and 1 gives 174.
double alturaIcono(double vol) { return 246 - 72 * vol; }
// Where the pause card's picture stops being see-through, and the extra-help panel's
// border strip that may lie under it.
constexpr double kFinCarton = 194, kBorde = 6;
// ADVERTENCIA: the note under the bomb count where the bomb does nothing.
constexpr ParTexto kPausa{"PAUSA", "PAUSED"};
constexpr ParTexto kPractica1{"Mientras m\xC3\xA1s practiques", "More practice... "};
constexpr ParTexto kPractica2{"mejores resultados!", " Better results!"};
constexpr ParTexto kEspera1{"Deberas esperar 6 horas", "You must wait... "};
constexpr ParTexto kEspera2{"para regresar...", " 6 hours again!"};
// The literal is split after the accented letter because a hex escape takes every hex digit that
// follows: the b and a of the next word would be read as part of it.
constexpr ParTexto kAdvertencia{"No funciona en el tutorial, pru\xC3\xA9" "balo cuando est\xC3\xA9s jugando un nivel real!",
                                "It doesn't work now, only in a real level!"};
}  // namespace

// enPausa is called without a null test when a button is released, so it must hold a function.
PanelPausa::PanelPausa(Pincel& pincel, CapasPausa capas, std::function<bool()> enPausa, TipoPausa tipo)
    : p_(pincel), capas_(std::move(capas)), enPausa_(std::move(enPausa)), tipo_(tipo) {
  // The minimal variant never makes the sliders, fill counts, note, language button or title
  // shadow. Those pointers stay null, and code that uses them has to check for it or for tipo_.
  if (tipo_ == TipoPausa::Minima) {
    creaPanelMinimo();
  } else {
    creaPanel();
  }
  creaDialogo();
}

// The vault's: a backdrop that swallows touches, the title, menu and play side by side.
void PanelPausa::creaPanelMinimo() {
  auto& p = *capas_.panel;
  const double W = p_.W(), H = p_.H();
  p.x = -600;
  p.isVisible = false;
  // 600 wider than the screen on both sides, so it covers the whole screen at every point of the
  // slide from x -600 to 0.
  fondoMinimo_ = p_.display().newRect(p, W / 2, H / 2, W + 1200, H);
  fondoMinimo_->setFillColor(0, 0, 0);
  // Almost invisible until abre() raises it to 0.9; cierra() sets it back.
  fondoMinimo_->alpha = 0.01;
  fondoMinimo_->addTouchListener([](const engine::TouchEvent&) { return true; });
  titulo_ = p_.texto(p, elige(kPausa, p_.idioma()), W / 2, H / 2 - 60, 30);
  const char* const botones[2][2] = {{"btnmenu.png", "menu"}, {"btnplay.png", "play"}};
  for (int k = 0; k < 2; ++k) {
    auto b = p_.imagen(p, botones[k][0], 44, 44, W / 2 + (k == 0 ? -35 : 35), H / 2 + 10);
    b->name = botones[k][1];
    // The listener keeps a raw pointer to its own button; an owning one would make the button keep
    // itself alive.
    b->addTouchListener([this, o = b.get()](const engine::TouchEvent& e) { return boton(e, *o); });
  }
}

void PanelPausa::creaPanel() {
  Game& g = p_.game();
  // Written back as well as clamped, so both settings hold a value from here on and can be
  // dereferenced below.
  g.maxefectos = acotado(g.maxefectos);
  g.maxmusica = acotado(g.maxmusica);
  const int i = p_.idioma();
  auto& p = *capas_.panel;
  p.x = -600;
  // Centres a layout 480 high: on a screen of 568 it starts at 44.
  p.y = (p_.H() - 480) / 2;
  p.isVisible = false;
  p_.imagen(p, "pausacarton.png", 226, 479.5, 113, 240);
  tituloSombra_ = p_.texto(p, textoJugar(2, i), 113, 62, 22, {60 / 255.f, 60 / 255.f, 60 / 255.f, 1});
  titulo_ = p_.texto(p, textoJugar(1, i), 113, 60, 22);
  // Id 1 is the effects slider at the left, 2 the music at the right; volumen() relies on the same
  // numbers.
  for (int id = 1; id <= 2; ++id) {
    const double x = id == 1 ? 60 : 150;
    auto escala = p_.imagen(p, "controlvolumen.png", 20, 86, x, 210);
    escala->tint = {200 / 255.f, 200 / 255.f, 0, 1};
    const double vol = id == 1 ? *g.maxefectos : *g.maxmusica;
    // Adding 0.5 rounds instead of cutting off: 0.29 * 100 comes out just under 29 in floating
    // point and would otherwise become 28.
    auto s = engine::Slider::create(p_.contexto().app, p,
                                    {.id = std::to_string(id),
                                     .x = x,
                                     .y = 210,
                                     .length = 86,
                                     .vertical = true,
                                     .value = int(vol * 100 + 0.5),
                                     .listener = [this, id](const engine::SliderEvent& e) { volumen(id, e.value); }});
    auto icono = p_.imagen(p, id == 1 ? "conefectos.png" : "musica.png", 24, 24, x + 26, alturaIcono(vol));
    (id == 1 ? slider1_ : slider2_) = s;
    (id == 1 ? iconoEfectos_ : iconoMusica_) = icono;
  }
  auto toggle = p_.imagen(p, "botonidioma.png", 90, 30, 113, 290);
  toggle->name = "idioma";
  idioma_ = p_.texto(p, textoJugar(18, i), 113, 290, 18);
  toggle->addTouchListener([this](const engine::TouchEvent& e) {
    // Only the press changes the language, but every phase is consumed.
    if (e.phase == engine::TouchPhase::Began) {
      p_.sonidos().suena(sonido::kBotones);
      if (alIdioma) alIdioma();
    }
    return true;
  });
  p_.imagen(p, "especial tiempo.png", 50, 50, 60, 335);
  p_.imagen(p, "especial binoculares.png", 50, 50, 150, 335);
  for (int k = 0; k < 2; ++k) {
    // Entry 0 belongs to kind 4 and entry 1 to kind 5, as llenado() works them out.
    llenado_[k] = p_.texto(p, "0%", k == 0 ? 60 : 150, 365, 12);
    llenado_[k]->name = k == 0 ? "llenado1" : "llenado2";
  }
  nota_ = p_.display().newText(p, {.text = textoJugar(16, i) + textoJugar(17, i),
                                   .font = p_.contexto().master.fuente,
                                   .fontSize = 12,
                                   .x = 113,
                                   .y = 390,
                                   .boxWidth = 180,
                                   .align = engine::TextAlign::Center});
  const char* const botones[3][2] = {{"btnmenu.png", "menu"}, {"btnrestart.png", "restart"}, {"btnplay.png", "play"}};
  for (int k = 0; k < 3; ++k) {
    auto b = p_.imagen(p, botones[k][0], 44, 44, 40 + 50 * k, 440);
    b->name = botones[k][1];
    b->addTouchListener([this, o = b.get()](const engine::TouchEvent& e) { return boton(e, *o); });
  }
  auto& a = *capas_.ayudaExtra;
  // Only the layer's resting place off the right side is set here; armaAyudaExtra() fills it at
  // each opening.
  a.x = 1000;
  a.y = (p_.H() - 480) / 2;
  a.isVisible = false;
}

void PanelPausa::creaDialogo() {
  auto& d = *capas_.dialogo;
  const double W = p_.W(), H = p_.H();
  d.isVisible = false;
  auto negro = p_.display().newRect(d, W / 2, H / 2, 800, 800);
  negro->setFillColor(0, 0, 0, 0.9f);
  // Keeps the buttons of the card underneath from being pressed while the question is open.
  negro->addTouchListener([](const engine::TouchEvent&) { return true; });
  p_.imagen(d, "raton cover con brillo.png", 160, 173.5, W / 2 - 60, H / 2 - 110);
  p_.imagen(d, "cuadroconfirmacion.png", 260, 150, W / 2, H / 2);
  // Has no wording until muestraDialogo() knows whether the menu or a restart was asked for.
  pregunta_ = p_.texto(d, "", W / 2, H / 2 - 40, 12);
  pregunta_->name = "pregunta";
  const engine::Color azul{80 / 255.f, 200 / 255.f, 250 / 255.f, 1};
  linea1_ = p_.texto(d, "", W / 2, H / 2 - 15, 10, azul);
  linea2_ = p_.texto(d, "", W / 2, H / 2, 10, azul);
  escribeLineas();
  for (int k = 0; k < 2; ++k) {
    auto b = p_.display().newRoundedRect(d, W / 2 + (k == 0 ? -55 : 55), H / 2 + 40, 80, 34, 6);
    b->setFillColor(80 / 255.f, 130 / 255.f, 80 / 255.f);
    b->name = k == 0 ? "si" : "no";
    b->addTouchListener([this, o = b.get()](const engine::TouchEvent& e) { return boton(e, *o); });
    (k == 0 ? si_ : no_) = p_.texto(d, textoJugar(k == 0 ? 14 : 15, p_.idioma()), b->x, b->y, 18);
  }
}

// TOCABOTON for the panel's buttons: a click on "began", a shrink while held.
bool PanelPausa::boton(const engine::TouchEvent& e, engine::DisplayObject& o) {
  const bool empieza = e.phase == engine::TouchPhase::Began;
  // Any phase other than the press brings the button back to full size, a move included.
  o.xScale = o.yScale = empieza ? 0.95 : 1.0;
  if (empieza) p_.sonidos().suena(sonido::kBotones);
  const std::string& nombre = o.name;
  // Play, restart and menu act when the finger is lifted, while the box's "si" and "no" act on the
  // press.
  const bool suelta = e.phase == engine::TouchPhase::Ended;
  if (nombre == "play" && suelta) {
    // a second tap while the panel slides out must not resume twice
    if (enPausa_() && !cerrando_ && abierto() && alJugar) alJugar();
  } else if ((nombre == "restart" || nombre == "menu") && suelta) {
    // 1 stands for the menu and 2 for a restart; the number is kept in hacia_ and given to alSalir
    // if the player confirms.
    if (enPausa_() && !cerrando_) muestraDialogo(nombre == "menu" ? 1 : 2);
  } else if (nombre == "si" && empieza) {
    // Removed for good, unlike after "no", which only hides the box so that it can be asked again.
    capas_.dialogo->removeSelf();
    if (alSalir) alSalir(hacia_, e);
  } else if (nombre == "no" && empieza) {
    capas_.dialogo->isVisible = false;
  }
  return true;
}

void PanelPausa::abre() {
  p_.sonidos().suena(sonido::kTransiciones);
  if (tipo_ == TipoPausa::Minima) {
    fondoMinimo_->alpha = 0.9;
    capas_.panel->isVisible = true;
    p_.transition(capas_.panel, {.time = 300, .delay = 100, .x = 0.0});
    return;
  }
  // Starts before the bomb exists, which is harmless: the handle gives null until armaAyudaExtra()
  // sets it. Each tick picks one of two sizes at random, so the bomb seems to breathe.
  respiracion_ = p_.every(400, [this] {
    if (auto b = bomba_.lock()) b->xScale = b->yScale = p_.azar().below(2) ? 0.5 : 0.52;
  });
  // The layer is empty at this point, after construction or an earlier cierra(), so it has to be
  // filled before it slides in.
  armaAyudaExtra();
  capas_.panel->isVisible = true;
  p_.transition(capas_.panel, {.time = 300, .delay = 100, .x = 0.0});
  capas_.ayudaExtra->isVisible = true;
  p_.transition(capas_.ayudaExtra, {.time = 300, .delay = 40, .x = 0.0});
}

void PanelPausa::cierra(bool conSonido, std::function<void()> fuera) {
  // Set at once and cleared only when the card has left, 300 ms later, so that taps during the
  // slide are ignored.
  cerrando_ = true;
  if (conSonido) p_.sonidos().suena(sonido::kTransiciones);
  p_.transition(capas_.panel, {.time = 200, .delay = 100, .x = -600.0, .onComplete = [this, fuera = std::move(fuera)] {
                                 capas_.panel->isVisible = false;
                                 if (fondoMinimo_) fondoMinimo_->alpha = 0.01;
                                 // Runs once the card is hidden but before cerrando_ is cleared.
                                 // Members are still used after it returns, so the callback must
                                 // leave this object alive.
                                 if (fuera) fuera();
                                 p_.tweens().cancel(respiracion_);
                                 cerrando_ = false;
                               }});
  p_.transition(capas_.ayudaExtra, {.time = 200, .delay = 10, .x = 1000.0, .onComplete = [this] {
                                      capas_.ayudaExtra->isVisible = false;
                                      // Without this the next opening would lay a second set of
                                      // pictures over the first. The handles to the help texts
                                      // then give null, which escribeTextos() allows for.
                                      capas_.ayudaExtra->removeAll();
                                      bomba_.reset();
                                    }});
}

// ARMAAYUDAEXTRA
void PanelPausa::armaAyudaExtra() {
  auto& a = *capas_.ayudaExtra;
  // The panel fills what the pause card leaves at the right (its card ends at x 194),
  // 190 wide where the screen has room, narrower on a 320 screen, so no part of it lies
  // under the card or past the screen's edge. Its left border strip tucks under the card.
  const double ancho = std::clamp(p_.W() - kFinCarton + kBorde, 120.0, 190.0);
  // With W 320 the panel is 320 - 194 + 6 = 132 wide, 126 of it shows, and the middle is at 257.
  // With W 480 the width stops at 190 and the middle is at 388.
  const double x = p_.W() - (ancho - kBorde) / 2;  // the middle of what shows of it
  // Shrinks the two title bars with the panel: 126 / 190 is about 0.66 on a 320 screen.
  const double escala = (ancho - kBorde) / 190;
  const int i = p_.idioma();
  p_.imagen(a, "pantalladerecha.png", ancho, 480, p_.W() - ancho / 2, 240)->name = "pantalladerecha";
  p_.imagen(a, "titulo.png", 182.5 * escala, 25, x, 12);
  p_.imagen(a, "titulo.png", 182.5 * escala, 25, x, 468);
  tituloAyuda_ = p_.texto(a, textoJugar(22, i), x, 60, 16, {0, 0, 0, 1});
  textoAyuda_ = p_.display().newText(a, {.text = textoJugar(23, i),
                                         .font = p_.contexto().master.fuente,
                                         .fontSize = 14,
                                         .x = x,
                                         .y = 150,
                                         .boxWidth = 112,
                                         .align = engine::TextAlign::Center});
  // Read when the panel is built, so this text shows the count at the moment of opening.
  p_.texto(a, std::to_string(p_.game().bombas), x, 230, 16)->name = "bombas";
  // The tutorial's bomb sits lower, under its note.
  auto bomba = p_.imagen(a, "angrybomba.png", 107.5, 205.5, x, tipo_ == TipoPausa::Tutorial ? 374 : 340);
  bomba->name = "TNT2";
  bomba->rotation = 10;
  if (tipo_ == TipoPausa::Tutorial) {
    // Shown whole, and inert; the note in its box of 100 starts under the count.
    auto nota = p_.display().newText(a, {.text = elige(kAdvertencia, i),
                                         .font = p_.contexto().master.fuente,
                                         .fontSize = 12,
                                         .x = x,
                                         .y = 244 + 50,
                                         .boxWidth = std::min(150.0, ancho - 16),
                                         .boxHeight = 100,
                                         .align = engine::TextAlign::Center});
    nota->name = "advertencia";
    advertencia_ = nota;
  } else if (bombaActiva()) {
    bomba->addTouchListener([this](const engine::TouchEvent& e) {
      // The cerrando_ test stops a bomb from being used on a panel that is already sliding away.
      if (e.phase == engine::TouchPhase::Began && !cerrando_ && alBomba) alBomba();
      return true;
    });
  } else {
    // Dimmed and given no listener, so it is only there to be seen.
    bomba->alpha = 0.4;
  }
  bomba_ = bomba;
}

// The bomb takes touches only where the level allows power-ups.
bool PanelPausa::bombaActiva() const {
  const auto& v = p_.contexto().game.dificultad.valores;
  // An empty list counts as allowed, and testing for it first keeps v[0] from being read when
  // there is none.
  return v.empty() || v[0] == 0;
}

void PanelPausa::muestraDialogo(int hacia) {
  // Kept even after "no", so that escribeTextos() can put the last question into a new language; 0
  // is taken there as nothing asked yet.
  hacia_ = hacia;
  pregunta_->setText(textoJugar(hacia == 1 ? 10 : 11, p_.idioma()));
  capas_.dialogo->isVisible = true;
}

// The confirm box's two lines: the round's data lost, practice, or the vault's wait.
void PanelPausa::escribeLineas() {
  // Called both when the box is built and when the language changes, so the choice by tipo_ is
  // made in one place.
  const int i = p_.idioma();
  linea1_->setText(tipo_ == TipoPausa::Minima    ? elige(kEspera1, i)
                   : tipo_ == TipoPausa::Tutorial ? elige(kPractica1, i)
                                                  : textoJugar(12, i));
  linea2_->setText(tipo_ == TipoPausa::Minima    ? elige(kEspera2, i)
                   : tipo_ == TipoPausa::Tutorial ? elige(kPractica2, i)
                                                  : textoJugar(13, i));
}

void PanelPausa::escribeTextos() {
  const int i = p_.idioma();
  escribeLineas();
  // Leaves early because the texts set further down were never created for this variant.
  if (tipo_ == TipoPausa::Minima) {
    titulo_->setText(elige(kPausa, i));
    // Always text 10, the menu question, since the minimal card has no restart button.
    if (hacia_ != 0) pregunta_->setText(textoJugar(10, i));
    si_->setText(textoJugar(14, i));
    no_->setText(textoJugar(15, i));
    return;
  }
  titulo_->setText(textoJugar(1, i));
  tituloSombra_->setText(textoJugar(2, i));
  // The help texts exist only while that panel is filled; when it isn't, lock() gives null, and
  // the next opening builds them in the new language anyway.
  if (auto t = tituloAyuda_.lock()) t->setText(textoJugar(22, i));
  if (auto t = textoAyuda_.lock()) t->setText(textoJugar(23, i));
  if (auto t = advertencia_.lock()) t->setText(elige(kAdvertencia, i));
  if (hacia_ != 0) pregunta_->setText(textoJugar(hacia_ == 1 ? 10 : 11, i));
  si_->setText(textoJugar(14, i));
  no_->setText(textoJugar(15, i));
  nota_->setText(textoJugar(16, i) + textoJugar(17, i));
  idioma_->setText(textoJugar(18, i));
}

void PanelPausa::llenado(int tipo, const std::string& texto) {
  // Kinds 4 and 5 map to entries 0 and 1; any other would index outside llenado_.
  if (tipo != 4 && tipo != 5) return;
  if (const Txt& t = llenado_[tipo - 4]) t->setText(texto);  // the vault's pause has none
}

// sliderListener
void PanelPausa::volumen(int id, int valor) {
  // The slider reports 0 to 100, the channels and the settings use 0 to 1: 45 becomes 0.45.
  const double vol = valor / 100.0;
  auto& audio = p_.contexto().audio;
  if (id == 1) {
    iconoEfectos_->y = alturaIcono(vol);
    // Effects are spread over a range of channels, both ends included, and each has its own volume
    // to set.
    for (int c = engine::kFirstEffectsChannel; c <= engine::kLastEffectsChannel; ++c) audio.setVolume(c, float(vol));
    p_.game().maxefectos = vol;
  } else {
    iconoMusica_->y = alturaIcono(vol);
    // One slider governs two channels, the soundtrack and the music, so they have to be set
    // together.
    audio.setVolume(engine::kSoundtrackChannel, float(vol));
    audio.setVolume(engine::kMusicChannel, float(vol));
    // Stored in the game's settings, from which creaPanel() takes the slider's starting position.
    p_.game().maxmusica = vol;
  }
}

}  // namespace tovik::play
