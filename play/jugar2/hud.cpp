/*
 * Builds the frame around the board and animates it on request. The constructor makes the touch
 * area, the can and one of two bars; afterwards the owner pushes values in through the setters,
 * and touches go out through alPausar and alBarajar. The vault's bar leaves several members null,
 * so the methods for those parts return early. Nearly everything that sits on the clock is placed
 * from relojX_, which differs between the two bars, while timed effects run as transitions that
 * remove their own objects at the end.
 */
#include "play/jugar2/hud.hpp"

#include "engine/app/app.hpp"
#include "play/jugar2/textos.hpp"
#include "shell/data/formato.hpp"
#include "shell/data/game.hpp"

namespace tovik::play {

Hud::Hud(Pincel& pincel, CapasHud capas, TipoHud tipo) : p_(pincel), capas_(std::move(capas)) {
  const double W = p_.W(), H = p_.H();
  auto zona = p_.display().newRect(*capas_.zona, W / 2, H - 28, 122, 56);
  // Practically unseen at alpha 0.01: the rectangle is there to take touches over the can, not to
  // be looked at.
  zona->alpha = 0.01;
  zona->name = "pausa";
  // The listener captures a raw pointer because it hangs on that very object; a shared pointer
  // would make the object keep itself alive.
  zona->addTouchListener([this, o = zona.get()](const engine::TouchEvent& e) { return boton(e, *o, true); });

  const std::string lata =
      tipo == TipoHud::Boveda ? "manolataoro.png" : "mano2lata0" + std::to_string(p_.game().lata) + ".png";
  lata_ = p_.imagen(*capas_.lata, lata, 120, 160, 70, H + 200);
  lata_->name = "lata";
  lata_->isVisible = false;

  capas_.barra->y -= 120;  // waits above the screen until the board drops in
  capas_.barra->isVisible = false;
  if (tipo == TipoHud::Boveda) {
    creaBarraBoveda();
  } else {
    creaBarra();
  }
}

// Fills every member the setters use. Coordinates are local to the bar, so the whole set moves
// with it in entra and sale. Shadow copies are created before their bright text so that they lie
// underneath.
void Hud::creaBarra() {
  auto& barra = *capas_.barra;
  p_.imagen(barra, "marco.png", 320, 92, 160, 46)->name = "marco";
  auto sombra = p_.imagen(barra, "timer.png", 52, 52, 34, 44);
  sombra->tint = {0.2f, 0.2f, 0.2f, 1};
  sombra->alpha = 0.5;
  relojImg_ = p_.imagen(barra, "timer.png", 50, 50, 34, 42);
  relojImg_->name = "pausa";
  relojImg_->addTouchListener([this, o = relojImg_.get()](const engine::TouchEvent& e) { return boton(e, *o, false); });
  reloj_ = p_.texto(barra, "60", relojX_, 44, 18, {0, 0, 0, 1});
  reloj_->name = "reloj";
  p_.imagen(barra, "cash.png", 16, 16, 78, 18);
  dinero_ = p_.texto(barra, "0", 90, 18, 14, {77 / 255.f, 1, 0, 1}, engine::TextAlign::Left);
  dinero_->name = "dineroronda";
  dinero_->anchorX = 0;  // the counters grow to the right, away from their icons
  p_.imagen(barra, "centavo.png", 16, 16, 78, 38);
  monedas_ = p_.texto(barra, "0", 90, 38, 14, {1, 1, 0, 1}, engine::TextAlign::Left);
  monedas_->name = "monedasronda";
  monedas_->anchorX = 0;
  const engine::Color sombraColor{88 / 255.f, 35 / 255.f, 4 / 255.f, 1};
  objetivoSombra_ = p_.texto(barra, "", 71, 64, 11, sombraColor, engine::TextAlign::Left);
  objetivo_ = p_.texto(barra, "", 70, 63, 11, {1, 1, 1, 1}, engine::TextAlign::Left);
  meta_ = p_.texto(barra, "", 175, 63, 11);
  meta_->name = "objetivo";
  nivelSombra_ = p_.texto(barra, "", 196, 19, 12, sombraColor, engine::TextAlign::Left);
  nivel_ = p_.texto(barra, "", 195, 18, 12, {1, 1, 1, 1}, engine::TextAlign::Left);
  nivel_->name = "nivel";
  barajarBoton_ = p_.imagen(barra, "unlockstore9.png", 62, 30, 284, 44);
  barajarBoton_->name = "barajar";
  barajar_ = p_.texto(barra, "", 284, 44, 10);
  barajarBoton_->addTouchListener([this](const engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Began) {
      p_.sonidos().suena(sonido::kBotones);
      if (alBarajar) alBarajar();
    }
    return true;
  });
  // The captions were created empty; filling them here uses the same path as a later change of
  // language.
  escribeEtiquetas();
}

// The vault's bar: a dark strip (the title plate upside down), the bills at the left,
// the clock at the right.
void Hud::creaBarraBoveda() {
  // Creates only the strip, the bills counter and the clock. The coins, target, level and shuffle
  // members stay null, which the methods touching them have to test.
  auto& barra = *capas_.barra;
  auto tira = p_.imagen(barra, "titulo.png", 320, 50, 160, 25);
  tira->rotation = 180;
  tira->alpha = 0.8;
  tira->name = "marco";
  p_.imagen(barra, "cash.png", 22, 22, 22, 25);
  dinero_ = p_.texto(barra, "0", 38, 25, 18, {77 / 255.f, 1, 0, 1}, engine::TextAlign::Left);
  dinero_->name = "dineroronda";
  dinero_->anchorX = 0;
  // Must be set before the clock is drawn: the digits, the frozen icon, the "+3" and the caption
  // all take their x from it later.
  relojX_ = 288;
  auto sombra = p_.imagen(barra, "timer.png", 46, 46, relojX_, 27);
  sombra->tint = {0.2f, 0.2f, 0.2f, 1};
  sombra->alpha = 0.5;
  relojImg_ = p_.imagen(barra, "timer.png", 44, 44, relojX_, 25);
  relojImg_->name = "pausa";
  relojImg_->addTouchListener([this, o = relojImg_.get()](const engine::TouchEvent& e) { return boton(e, *o, false); });
  reloj_ = p_.texto(barra, "20", relojX_, 27, 16, {0, 0, 0, 1});
  reloj_->name = "reloj";
}

// The frame's buttons click on "began"; all but the clock shrink while held.
bool Hud::boton(const engine::TouchEvent& e, engine::DisplayObject& o, bool encoge) {
  const bool empieza = e.phase == engine::TouchPhase::Began;
  if (encoge) o.xScale = o.yScale = empieza ? 0.95 : 1.0;
  if (empieza) {
    p_.sonidos().suena(sonido::kBotones);
    if (alPausar) alPausar();
  }
  return true;
}

void Hud::entra() {
  capas_.barra->isVisible = true;
  // The bar settles at half of the height beyond 480: at 0 on a 480-high screen, at 44 on one of
  // 568.
  p_.transition(capas_.barra, {.time = 600, .delay = 100, .y = (p_.H() - 480) / 2});
}

void Hud::sale() { p_.transition(capas_.barra, {.time = 500, .delay = 10, .y = -100.0, .alpha = 0.0}); }

void Hud::reloj(int segundos, bool rojo) {
  reloj_->setText(std::to_string(segundos));
  // red and 5 px to the right from 9 down: once, not a further 5 px at each tick
  if (rojo) {
    reloj_->setFillColor(250 / 255.f, 0, 0);
    reloj_->x = relojX_ + 5;
  } else {
    reloj_->setFillColor(0, 0, 0);
    reloj_->x = relojX_;
  }
}

void Hud::ocultaReloj() { reloj_->isVisible = false; }
void Hud::dinero(std::int64_t v) { dinero_->setText(formato(v)); }
void Hud::monedas(std::int64_t v) {
  if (monedas_) monedas_->setText(formato(v));
}

void Hud::meta(const std::string& texto, int rgb) {
  if (!meta_) return;
  meta_->setText(texto);
  // Unpacks a 0xRRGGBB value into channels from 0 to 1: 0xFF8000 gives 1, about 0.5 and 0.
  meta_->setFillColor(float((rgb >> 16) & 255) / 255.f, float((rgb >> 8) & 255) / 255.f, float(rgb & 255) / 255.f);
}

void Hud::escribeEtiquetas() {
  if (!nivel_) return;
  const int i = p_.idioma();
  objetivo_->setText(textoJugar(19, i));
  objetivoSombra_->setText(textoJugar(19, i));
  // A number set through muestraNivel wins over the record's level, and keeps winning when the
  // language changes.
  nivel_->setText(textoJugar(20, i) + std::to_string(nivelMostrado_.value_or(p_.game().levelcompleto)));
  nivelSombra_->setText(nivel_->text());
  barajar_->setText(elige(kBarajar, i));
}

void Hud::sacaBarajar(double ms) {
  if (!barajarBoton_) return;
  // An x of 700 is far beyond the 320-wide bar, so button and label slide out to the right before
  // they are removed.
  p_.transition(barajarBoton_, {.time = ms, .x = 700.0, .alpha = 0.0, .onComplete = quita(barajarBoton_)});
  p_.transition(barajar_, {.time = ms, .x = 700.0, .alpha = 0.0, .onComplete = quita(barajar_)});
}

void Hud::meneaBarajar() {
  if (!barajarBoton_) return;
  // The count lives on the heap so that it lasts from tick to tick after this call has returned.
  auto paso = std::make_shared<int>(0);
  // Only a weak handle is kept: the button can be removed while it is still wiggling, and the
  // remaining ticks then do nothing.
  p_.every(100, [b = engine::Handle<engine::DisplayObject>(barajarBoton_), paso] {
    auto o = b.lock();
    if (!o) return;
    // larger and tilted one way, then its size and tilted the other; level the last two
    const bool grande = ++*paso % 2 == 1;
    o->xScale = o->yScale = grande ? 0.35 / 0.3 : 1.0;
    // Odd ticks tilt by 15 and even ones by -15. Tick 13 is large but level, and tick 14 is level
    // at normal size, so the button ends at rest.
    o->rotation = *paso >= 13 ? 0 : grande ? 15 : -15;
  }, 14);
}

void Hud::apurate() {
  p_.sonidos().suena(sonido::kReloj, 1);
  auto g = p_.display().newGroup(p_.raiz());
  g->name = "apurate";
  // The sign grows out of the clock, so it starts at the clock's position on screen; the group
  // hangs on the root, not on the bar.
  const engine::Point desde = relojImg_->contentPosition();
  g->x = desde.x;
  g->y = desde.y;
  g->alpha = 0;
  g->xScale = g->yScale = 0.01;
  auto caja = p_.display().newRoundedRect(*g, 0, 0, 240, 56, 10);
  caja->setFillColor(0.45f, 0.25f, 0.08f);
  caja->setStrokeColor(1, 1, 0);
  caja->strokeWidth = 3;
  p_.texto(*g, textoJugar(40, p_.idioma()), 0, 0, 26, {1, 1, 0, 1});
  // It reaches the centre at 370 ms, stands until 900, then rises and is gone at 1120. The two
  // transitions must not overlap, since both drive y and alpha.
  p_.transition(g, {.time = 270, .delay = 100, .x = 160.0, .y = 240.0, .xScale = 1.0, .yScale = 1.0, .alpha = 1.0});
  p_.transition(g, {.time = 220, .delay = 900, .y = 20.0, .alpha = 0.0, .onComplete = quita(g)});
}

void Hud::masTres(int segundos) {
  auto t = p_.texto(*capas_.barra, "+3", relojX_ + 10, 54, 16, {250 / 255.f, 100 / 255.f, 0, 1});
  p_.transition(t, {.time = 1000, .delay = 1000, .y = 10.0, .alpha = 0.0, .onComplete = quita(t)});
  // The new count is written at once instead of waiting for the next clock tick.
  reloj_->setText(std::to_string(segundos));
  // black above 10, red from 10 down: three seconds can lift it out of the red
  if (segundos > 10) {
    reloj_->setFillColor(0, 0, 0);
  } else {
    reloj_->setFillColor(250 / 255.f, 0, 0);
  }
}

void Hud::rotulaReloj(const std::string& texto) {
  // The two labels are created on the first call and only get new text afterwards. The digits are
  // not hidden here; that is ocultaReloj's work.
  if (!rotulo_) {
    rotulo_ = p_.texto(*capas_.barra, texto, relojX_, 44, 13, {239 / 255.f, 155 / 255.f, 9 / 255.f, 1});
    rotuloSombra_ = p_.texto(*capas_.barra, texto, relojX_, 43, 13, {0.15f, 0.1f, 0.05f, 1});
    rotuloSombra_->name = "rotuloreloj";
  }
  rotulo_->setText(texto);
  rotuloSombra_->setText(texto);
}

void Hud::muestraNivel(int nivel) {
  nivelMostrado_ = nivel;
  escribeEtiquetas();
}

void Hud::bono(const std::string& texto) {
  // Length in bytes decides how long the label stays readable: "+1" has 2 and rises in 600 ms,
  // "+2seg" has 5 and takes 1200.
  const bool largo = texto.size() > 2;
  auto t = p_.texto(p_.raiz(), texto, relojImg_->contentPosition().x - 34, relojImg_->contentPosition().y + 20, 16,
                    {250 / 255.f, 20 / 255.f, 20 / 255.f, 1});
  t->name = "bono";
  p_.transition(t, {.time = largo ? 1200.0 : 600.0, .delay = 100, .y = 0.0, .xScale = 1.2, .yScale = 1.2,
                    .onComplete = quita(t)});
}

void Hud::congela(bool si, double ms, double delay) {
  if (si) {
    // An icon left from an earlier freeze is removed first, so that two never lie on the clock.
    if (auto viejo = congelado_.lock()) viejo->removeSelf();
    auto i = p_.imagen(*capas_.barra, "tiempo congelado.png", 48, 61, relojX_, 42);
    i->name = "ICONOCONGELADO";
    i->alpha = 0;
    p_.transition(i, {.time = ms, .delay = delay, .alpha = 1.0});
    congelado_ = i;
  } else if (auto i = congelado_.lock()) {
    p_.transition(i, {.time = ms, .delay = delay, .alpha = 0.1, .onComplete = quita(i)});
  }
}

void Hud::apagaCongelado() {
  // The icon turns invisible but is not removed, so congela can still find it through the handle.
  if (auto i = congelado_.lock()) p_.transition(i, {.time = 300, .alpha = 0.0});
}

void Hud::subeLata(double ms) {
  lata_->isVisible = true;
  // Rest is 30 below the bottom edge: y 510 on a 480-high screen, against 680 where the can is
  // parked.
  p_.transition(lata_, {.time = ms, .y = kLataReposo + p_.H()});
}

void Hud::ocultaLata(double ms) {
  lata_->isVisible = false;
  // The latest call says when it comes back, fading in as the icon bars do.
  p_.tweens().cancel(vuelveLata_);
  vuelveLata_ = 0;
  // With 0 the pending return has already been cancelled above, so the can stays hidden until
  // another call shows it.
  if (ms <= 0) return;
  vuelveLata_ = p_.after(ms, [this] {
    lata_->isVisible = true;
    lata_->alpha = 0;
    p_.transition(lata_, {.time = 570, .alpha = 1.0});
  });
}

void Hud::sacudeLata() {
  // The exact comparison works because every move to rest ends on this same expression.
  if (!lata_->isVisible || lata_->y != kLataReposo + p_.H()) return;  // moving, or dipping already
  // The nudge itself takes the can off its rest position, so coins landing during the next 210 ms
  // are ignored instead of pushing it down 5 more each.
  lata_->y += 5;
  p_.transition(lata_, {.time = 200, .delay = 10, .y = kLataReposo + p_.H()});
}

void Hud::lataFuera() {
  p_.transition(lata_, {.time = 400, .delay = 10, .y = p_.H() + 200, .onComplete = [this] { lata_->isVisible = false; }});
}

void Hud::lataVuelve() {
  lata_->isVisible = true;
  p_.transition(lata_, {.time = 200, .delay = 50, .y = kLataReposo + p_.H()});
}

void Hud::lataAbajo() { p_.transition(lata_, {.time = 300, .y = p_.H() + 200}); }

void Hud::lataAlCentro() {
  // The layer normally lies behind the board; it has to come forward or the can would rise hidden
  // by it.
  capas_.lata->toFront();
  lata_->isVisible = true;
  p_.transition(lata_, {.time = 400, .delay = 10, .y = 400 * p_.game().RATIOY});
}

void Hud::lataSeVa() { p_.transition(lata_, {.time = 800, .delay = 800, .y = 1300.0, .onComplete = quita(lata_)}); }

void Hud::masDiez(int tarde) {
  for (int k = 0; k < 2; ++k) {
    // The white copy is drawn second, one unit to the right of the orange one, which therefore
    // shows as its edge.
    auto t = p_.texto(p_.raiz(), "+10", 130 + k, p_.H() - 90, 30,
                      k == 0 ? engine::Color{239 / 255.f, 155 / 255.f, 9 / 255.f, 1} : engine::Color{1, 1, 1, 1});
    t->name = "masdiez";
    t->alpha = 0;
    p_.transition(t, {.time = 1200, .delay = 1000.0 + tarde, .xScale = 1.2, .yScale = 1.2, .alpha = 1.0});
    // Starts 100 ms after the fade-in ends (1000 + 1200 = 2200), because both transitions drive
    // alpha.
    p_.transition(t, {.time = 500, .delay = 2300.0 + tarde, .y = 340.0, .alpha = 0.0, .onComplete = quita(t)});
  }
}

}  // namespace tovik::play
