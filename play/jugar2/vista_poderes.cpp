/*
 * Draws the power-ups of the round: the four icons with their meters, the drill bar, the cast, the
 * bomb, rockets, shots and paint. dibuja() takes one event from the rules at a time and turns it
 * into pictures, transitions and sounds. Touches and shakes go the other way, to especiales_, and
 * the dragged bomb and rockets move on screen when a later event brings their new place. activa_
 * gates that input until sale() clears it.
 */
#include "play/jugar2/vista_poderes.hpp"

#include <algorithm>

#include "engine/app/app.hpp"
#include "engine/random.hpp"
#include "play/jugar2/vista_tablero.hpp"
#include "shell/data/game.hpp"

namespace tovik::play {

namespace {
using G = GeometriaTablero;
using especiales::Efecto;
using especiales::EventoEspecial;

const char* kIconos[5] = {"", "especial bombasheet.png", "especial misilsheet.png", "especial pinturasheet.png",
                          "especial pistolasheet.png"};

const Pincel::Hoja kChispa{"efecto pistola.png", 87, 72, 4};  // the shot's flash, also the fuse's sparks

// The icon sheets: frames 1 to 10 the meter at 10 % to 100 %, 11 and 12 the full icon
// lit. A full icon glows between the two until it is fired, so the cue that it may be
// fired is still there when the bars come back after a power-up hid them.
constexpr int kFramesIcono = 12, kIconoLleno = 10;
const engine::SpriteSequence kIconoBrilla{"lleno", {11, 12}, 700, 0};

// A sequence of `pasos` steps running through frames 1..frames again and again.
std::vector<int> ciclo(int frames, int pasos) {
  std::vector<int> v;
  // The modulo wraps before the 1 is added, so frames stay in 1..frames: ciclo(5, 7) gives 1 2 3 4
  // 5 1 2.
  for (int i = 0; i < pasos; ++i) v.push_back(i % frames + 1);
  return v;
}

// The cast's sprites: sheet, the one sequence they play, size on screen.
struct Reparto {
  Pincel::Hoja hoja;
  engine::SpriteSequence secuencia;
  double w, h;
};
// Built once, on first use. The index is the number personaje() gets; entry 0 is a blank it never
// asks for, as it turns away numbers outside 1..5.
const Reparto& reparto(int quien) {
  static const Reparto kReparto[6] = {
      {},
      {{"raton bomba sola.png", 320, 402, 1}, {"quieto", {1}, 1000, 1}, 160, 201},
      {{"ratonmisil.png", 301, 401, 6}, {"misil", ciclo(6, 19), 4800, 1}, 150, 200},
      {{"raton cara rambo.png", 272, 480, 5}, {"asecha", ciclo(5, 12), 1400, 1}, 190, 336},
      {{"raton pistola.png", 505, 480, 6}, {"asecha", ciclo(6, 42), 3200, 1}, 252, 240},
      {{"ratonautomatico.png", 317, 411, 5}, {"entra", ciclo(5, 5), 850, 1}, 158, 205}};
  return kReparto[std::clamp(quien, 0, 5)];
}
}  // namespace

VistaPoderes::VistaPoderes(Pincel& pincel, CapasPoderes capas, engine::Group& tablero,
                           especiales::Especiales& especiales, const EstadoRonda& estado, bool sinPoderes,
                           bool taladro)
    : p_(pincel), capas_(std::move(capas)), especiales_(especiales), estado_(estado) {
  const double rx = p_.game().RATIOX, ry = p_.game().RATIOY;
  // Icon centres. At a RATIOX of 1 they are 21.5, 66.5, 248.5 and 293.5; a larger ratio pushes
  // each pair outwards while its two icons stay 45 apart.
  const double xs[5] = {0, 47.5 - 26 * rx, 92.5 - 26 * rx, 227.5 + 21 * rx, 272.5 + 21 * rx};
  // The icon order of the rules: bomb, rockets, roller, gunslinger; roller and
  // gunslinger sit at the right.
  for (int i = 1; i <= 4; ++i) {
    auto& capa = i <= 2 ? *capas_.iconosIzq : *capas_.iconosDer;
    std::vector<int> bajando;  // the start animation: full down to 10 %
    for (int f = kIconoLleno; f >= 1; --f) bajando.push_back(f);
    auto o = p_.sprite(capa, {kIconos[i], 243, 242, kFramesIcono},
                       {{"medidor", ciclo(kFramesIcono, kFramesIcono), 1000, 1}, {"arranque", bajando, 1200, 1},
                        kIconoBrilla},
                       121.5 * 0.4, 121 * 0.4, xs[i], 450 * ry);
    o->setSequence("medidor");  // still until a meter shows on it
    o->name = i == 1 ? "TNT" : i == 2 ? "COHETE" : i == 3 ? "ROLO" : "PISTOLERO";
    // Dim until the first IconoImagen or IconosArranque event sets it to 1.
    o->alpha = 0.35;
    // The listener belongs to the sprite, so it holds a handle: a shared pointer here would keep
    // the sprite alive through itself. Endings of other sequences are ignored.
    o->addSpriteListener([h = engine::Handle<engine::Sprite>(o)](engine::SpritePhase fase) {
      auto x = h.lock();
      if (!x || fase != engine::SpritePhase::Ended || x->sequence() != "arranque") return;
      x->setSequence("medidor");  // rests on 10 % until the next meter update
    });
    o->addTouchListener([this, i](const engine::TouchEvent& e) {
      if (e.phase == engine::TouchPhase::Began && activa_ && !inertes_) especiales_.tocaEspecial(i);
      return true;
    });
    // Slot 0 stays null, which is why the loops over iconos_ test each entry.
    iconos_[std::size_t(i)] = o;
  }
  capas_.iconosIzq->isVisible = capas_.iconosDer->isVisible = !sinPoderes;
  barraTaladro_ = p_.display().newRect(tablero, 0, G::kAbajo + 2, 1, 4);
  barraTaladro_->setFillColor(250 / 255.f, 150 / 255.f, 10 / 255.f, 1);
  barraTaladro_->name = "barrataladro";
  barraTaladro_->isVisible = !sinPoderes && taladro;
  anchoBarra(0);
}

void VistaPoderes::anchoBarra(double ancho) {
  ancho = std::clamp(ancho, 0.0, 320.0);
  // x is the bar's centre, so it follows the width to keep the left edge at kIzquierda: a width of
  // 160 puts it 80 to the right. The width never drops to zero, 0.01 being the least; values above
  // 320 are cut to 320.
  barraTaladro_->width = std::max(ancho, 0.01);
  barraTaladro_->x = G::kIzquierda + barraTaladro_->width / 2;
}

void VistaPoderes::escuchaSacudidas() {
  auto& input = p_.contexto().app.input();
  // Brings the listener in line with the rules: added when the drill starts to listen, removed
  // when it stops, unchanged otherwise, so repeated calls add nothing twice. It has to be called
  // after the drill's state changes, as the TaladroBaja and TaladroSube events do.
  const bool quiere = activa_ && especiales_.taladro().escuchando();
  if (quiere && !acelerometro_) {
    acelerometro_ = input.addAccelerometerListener(
        [this](const engine::AccelerometerEvent& e) {
          // The desktop stand-in gives a shake as an impulse and a tilt as gravity.
          if (activa_) especiales_.acelerometro(e.xGravity, 0, e.isShake ? 1.0 : 0.0);
        },
        p_.vida());
  } else if (!quiere && acelerometro_) {
    input.removeListener(acelerometro_);
    acelerometro_ = 0;
  }
}

void VistaPoderes::sale() {
  if (!activa_) return;
  // Cleared before the rules are told, so a listener check set off by especiales_.sale() already
  // finds the view closed. A second call returns above.
  activa_ = false;
  especiales_.sale();
  if (acelerometro_) p_.contexto().app.input().removeListener(acelerometro_);
  acelerometro_ = 0;
}

void VistaPoderes::ocultaIconos(double ms, bool vuelven) {
  capas_.iconosIzq->isVisible = capas_.iconosDer->isVisible = false;
  // The latest call says when they come back: an earlier call's return gives way.
  p_.tweens().cancel(vuelta_);
  vuelta_ = 0;
  // With no time or no return asked, the icons stay hidden: ocultaIconos(3000, true) followed by
  // ocultaIconos(0, false) leaves them hidden, the first timer being cancelled.
  if (ms <= 0 || !vuelven) return;
  vuelta_ = p_.after(ms, [this] {
    for (const Grp& g : {capas_.iconosIzq, capas_.iconosDer}) {
      g->isVisible = true;
      g->alpha = 0;
      p_.transition(g, {.time = 570, .alpha = 1.0});
    }
  });
}

void VistaPoderes::iconosEsperan() {
  // Puts the icon layers off to both sides; iconosEntran() then brings them to x 0, their resting
  // place.
  capas_.iconosIzq->x = -800;
  capas_.iconosDer->x = 800;
}

void VistaPoderes::iconosEntran() {
  for (const Grp& g : {capas_.iconosIzq, capas_.iconosDer}) p_.transition(g, {.time = 800, .delay = 600, .x = 0.0});
}

void VistaPoderes::iconosFuera() {
  p_.transition(capas_.iconosIzq, {.time = 500, .delay = 10, .x = -800.0, .alpha = 0.0});
  p_.transition(capas_.iconosDer, {.time = 500, .delay = 10, .x = 800.0, .alpha = 0.0});
}

void VistaPoderes::personaje(int quien, int x, int y, int ms, int delay) {
  if (quien < 1 || quien > 5) return;
  auto& h = personajes_[std::size_t(quien)];
  // One figure at most for each number: an earlier one still on screen gives way. The handle is
  // weak, so a figure already gone reads as null.
  if (auto viejo = h.lock()) viejo->removeSelf();
  const Reparto& r = reparto(quien);
  auto o = p_.sprite(*capas_.personajes, r.hoja, {r.secuencia}, r.w, r.h, -400, y * p_.game().RATIOY);
  o->name = "personaje" + std::to_string(quien);
  p_.transition(o, {.time = double(ms), .delay = double(delay), .x = double(x)});
  h = o;
}

// EFECTOCOLORES: each call flickers its own two pictures until the power-up is over.
void VistaPoderes::efectoColores() {
  const double w = 320 * p_.game().RATIOX, h = 480 * p_.game().RATIOY;
  auto& colores = capas_.colores;
  colores->alpha = 0;
  auto a = p_.imagen(*colores, "fondo lose01.png", w, h, p_.W() / 2, p_.H() / 2);
  auto b = p_.imagen(*colores, "fondo lose02.png", w, h, p_.W() / 2, p_.H() / 2);
  b->alpha = 0;
  p_.transition(colores, {.time = 2000, .alpha = 1.0});
  engine::Handle<engine::DisplayObject> ha(a), hb(b);
  auto parpadeo = std::make_shared<engine::TweenId>(p_.every(100, [hb] {
    if (auto x = hb.lock()) x->alpha = x->alpha > 0.5 ? 0 : 1;
  }));
  // The check has to cancel its own timer, whose id is known only after every() returns, so the id
  // lives in a shared cell that the lambda reads later. It runs every 250 ms, so the flicker can
  // outlast the power-up by about that long, and especialactivo must be on by the first check or
  // the pictures go then.
  auto revisa = std::make_shared<engine::TweenId>(0);
  *revisa = p_.every(250, [this, ha, hb, parpadeo, revisa] {
    if (estado_.especialactivo) return;
    p_.tweens().cancel(*parpadeo);
    p_.tweens().cancel(*revisa);
    if (auto x = ha.lock()) x->removeSelf();
    if (auto x = hb.lock()) x->removeSelf();
  });
}

// CHORREOPINTURA
void VistaPoderes::chorreoPintura(double escala, engine::Color color) {
  static const int tam[8][2] = {{21, 31}, {17, 21}, {8, 15}, {13, 15}, {27, 21}, {23, 25}, {19, 34}, {28, 49}};
  Random& rng = p_.azar();
  auto& capa = *capas_.chorreo;
  // Shared by the eight completions. The layer is cleared by the last, since an earlier
  // removeAll() would take drips still falling with it.
  auto quedan = std::make_shared<int>(8);
  for (int i = 0; i < 8; ++i) {
    auto d = p_.imagen(capa, "chorreo " + std::to_string(i + 1) + ".png", tam[i][0], tam[i][1], 160, 240);
    d->tint = color;
    // First a burst from the centre, 10 to 510 ms, then from 800 ms the fall below. The gap keeps
    // the two transitions from driving y and the scales at once.
    p_.transition(d, {.time = 500,
                      .delay = 10,
                      .x = double(rng.range(10, 310)),
                      .y = double(rng.range(10, 480)),
                      .xScale = escala,
                      .yScale = escala});
    p_.transition(d, {.time = 400, .delay = 800, .y = 800.0, .xScale = 1.0, .yScale = 1.0, .alpha = 0.5,
                      .onComplete = [this, quedan] {
                        if (--*quedan == 0) capas_.chorreo->removeAll();
                      }});
  }
}

// One case for each kind of event. Fields such as a, b, x and ms change meaning with the kind, so
// read them per case. Returns false for a kind not drawn here, leaving it to the caller.
bool VistaPoderes::dibuja(const EventoEspecial& e) {
  const double rx = p_.game().RATIOX, ry = p_.game().RATIOY;
  // An index above 4 becomes 4; 0 or less gives the null slot, so the cases below do nothing.
  auto icono = [&](int i) -> const std::shared_ptr<engine::Sprite>& { return iconos_[std::size_t(std::clamp(i, 0, 4))]; };
  switch (e.kind) {
    case Efecto::Sonido:
      p_.sonidos().suena(e.texto, e.a, 0, e.b);
      return true;
    case Efecto::SonidoPara:
      p_.contexto().audio.stop(e.a);
      return true;
    case Efecto::FondoDestella:
      efectoColores();
      return true;
    case Efecto::IconoImagen:
      if (const auto& o = icono(e.a)) {
        if (e.b >= kIconoLleno) {
          // A full icon may be reported again while it glows; restarting the sequence each time
          // could hold it on its first frame.
          if (o->sequence() != kIconoBrilla.name || !o->isPlaying()) {
            o->setSequence(kIconoBrilla.name);
            o->play();
          }
        } else {
          o->setSequence("medidor");
          // A meter of 3 shows frame 3, 30 %; 0 shows frame 1, so an empty meter looks like 10 %.
          o->setFrame(std::clamp(e.b, 1, kIconoLleno));
        }
        o->alpha = 1;
      }
      return true;
    case Efecto::IconosArranque:
      for (const auto& o : iconos_)
        if (o) {
          o->setSequence("arranque");
          o->play();
          o->alpha = 1;
        }
      return true;
    case Efecto::IconosCrecen:
      // b counts fortieths: 40 is full size, 20 is half.
      for (const auto& o : iconos_)
        if (o) p_.transition(o, {.time = 370, .xScale = e.b / 40.0, .yScale = e.b / 40.0});
      return true;
    case Efecto::IconoPulsa:
      // Only an icon on show grows: one hidden with its bar keeps its size.
      if (const Obj& o = icono(e.a); o && o->parent() && o->parent()->isVisible) {
        p_.transition(o, {.time = double(e.ms), .delay = double(e.delay), .xScale = 1.25, .yScale = 1.25,
                          .onComplete = [this, h = engine::Handle<engine::DisplayObject>(o)] {
                            if (auto x = h.lock()) p_.transition(x, {.time = 200, .xScale = 1.0, .yScale = 1.0});
                          }});
      }
      return true;
    case Efecto::Flecha:
      if (const Obj& i = icono(e.a)) {
        auto f = p_.imagen(*capas_.personajes, "flechatutorial.png", 96 * 0.5, 77 * 0.5, i->x, i->y - 50);
        f->rotation = 90;
        f->name = "flecharegalo";
        // Seven switches of 500 ms blink the arrow for 3.5 s. After the round's end the condition
        // can only hide it.
        p_.every(500, [this, h = engine::Handle<engine::DisplayObject>(f)] {
          if (auto x = h.lock()) x->isVisible = !x->isVisible && !estado_.finronda;
        }, 7);
        p_.after(e.ms, quita(f));
      }
      return true;
    case Efecto::TaladroBarra:
      // A fade from an earlier event would go on shrinking the new bar, so it is cancelled and
      // alpha restored first.
      p_.tweens().cancelTweensOf(*barraTaladro_);
      barraTaladro_->alpha = 1;
      anchoBarra(e.a);
      if (e.ms > 0) p_.transition(barraTaladro_, {.time = double(e.ms), .alpha = 0.0, .width = 0.01});
      return true;
    case Efecto::TaladroBaja: {
      if (auto viejo = ratonTaladro_.lock()) viejo->removeSelf();
      auto o = p_.sprite(*capas_.personajes, {"raton taladro sheet.png", 373, 724, 4},
                         {{"taladra", ciclo(4, 4), 385, 400}}, 186.5 * 0.8, 362 * 0.8, 160 * rx, -300);
      o->name = "ratontaladro";
      // The sprite is 289.6 high, so a centre at 144.8 puts its top edge on the layer's zero.
      p_.transition(o, {.time = 370, .y = 362 * 0.4});
      ratonTaladro_ = o;
      const bool en = p_.idioma() == 2;
      auto s1 = p_.imagen(*capas_.personajes, en ? "shake.png" : "sacude.png", en ? 206 : 237, 69, 160 * rx,
                          416 + (p_.H() - 480) / 2);
      auto s2 = p_.imagen(*capas_.personajes, en ? "shake.png" : "sacude.png", en ? 206 : 237, 69, 160 * rx,
                          446 + (p_.H() - 480) / 2);
      s1->name = s2->name = "sacude";
      s2->tint = {20 / 255.f, 30 / 255.f, 20 / 255.f, 1};
      s1->isVisible = s2->isVisible = false;  // until the prompt blinks
      sacude1_ = s1;
      sacude2_ = s2;
      escuchaSacudidas();
      return true;
    }
    case Efecto::Sacude: {
      // The first, then both, then neither, and again.
      p_.tweens().cancel(parpadeoSacude_);
      // The counter outlives this call inside the timer. The number of runs is held at 1 or more
      // because 0 is every()'s open-ended default.
      auto paso = std::make_shared<int>(0);
      parpadeoSacude_ = p_.every(std::max(e.ms, 1), [this, paso] {
        const int fase = (*paso)++ % 3;
        if (auto o = sacude1_.lock()) o->isVisible = fase != 2;
        if (auto o = sacude2_.lock()) o->isVisible = fase == 1;
      }, std::max(e.a, 1));
      return true;
    }
    case Efecto::SacudeFin:
      p_.tweens().cancel(parpadeoSacude_);
      // The prompts stay in whatever phase they reached; TaladroSube removes them.
      parpadeoSacude_ = 0;
      return true;
    case Efecto::RatonTaladroX:
      if (auto o = ratonTaladro_.lock()) o->x = e.x * rx;
      return true;
    case Efecto::TaladroSube: {
      // The rat drops away; the prompts go once it is out of sight.
      auto quitaSacude = [a = sacude1_, b = sacude2_] {
        for (const auto& h : {a, b})
          if (auto o = h.lock()) o->removeSelf();
      };
      if (auto o = ratonTaladro_.lock()) {
        auto fuera = [h = engine::Handle<engine::DisplayObject>(o), quitaSacude] {
          if (auto x = h.lock()) x->removeSelf();
          quitaSacude();
        };
        p_.transition(o, {.time = double(std::max(e.ms, 1)), .y = 1000.0, .alpha = 0.0, .onComplete = fuera});
      } else {
        quitaSacude();
      }
      escuchaSacudidas();
      return true;
    }
    case Efecto::RatonEntra:
      personaje(e.a, e.x, e.y, e.ms, e.delay);
      return true;
    case Efecto::RatonSale:
      if (e.a >= 1 && e.a <= 5)
        if (auto o = personajes_[std::size_t(e.a)].lock()) {
          if (e.a == especiales::kRatonAutomatico) {
            // The mouse turns round and stands still on its way out.
            o->xScale = -o->xScale;
            if (auto raton = std::dynamic_pointer_cast<engine::Sprite>(o)) raton->pause();
          }
          engine::TweenParams sale{.time = double(std::max(e.ms, 1)), .delay = double(e.delay), .x = -460.0,
                                   .alpha = 0.0, .onComplete = quita(o)};
          // An x of 0 stands for no destination: the figure goes to -460 and fades. Any other x
          // becomes the target and the fade is dropped, so it leaves at full strength.
          if (e.x != 0) {
            sale.x = double(e.x);
            sale.alpha.reset();
          }
          p_.transition(o, std::move(sale));
        }
      return true;
    case Efecto::RatonAuto:
      // Each move the mouse makes plays its sequence again.
      if (auto o = personajes_[especiales::kRatonAutomatico].lock())
        if (auto raton = std::dynamic_pointer_cast<engine::Sprite>(o)) {
          raton->setSequence("entra");
          raton->play();
        }
      return true;
    case Efecto::BombaGrande:
      // The first event creates the bomb off screen and slides it in; later ones place it
      // directly. The touch listener only reports the finger to the rules, it does not move the
      // picture.
      if (!bombaGrande_) {
        bombaGrande_ = p_.imagen(*capas_.bomba, "angrybomba.png", 215 * 0.5, 411 * 0.5, -400, double(e.y));
        bombaGrande_->name = "bombagrande";
        bombaGrande_->addTouchListener([this](const engine::TouchEvent& t) {
          auto& input = p_.contexto().app.input();
          // With the focus set, moves keep coming to the bomb when the finger slides off it, until
          // the finger lifts.
          if (t.phase == engine::TouchPhase::Began) input.setFocus(bombaGrande_, t.id);
          if (t.phase == engine::TouchPhase::Moved && activa_) {
            const engine::Point q = capas_.bomba->contentToLocal({t.x, t.y});
            especiales_.arrastraBomba(int(q.x), int(q.y));
          }
          if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Cancelled) input.clearFocus(t.id);
          return true;
        });
        p_.transition(bombaGrande_, {.time = double(e.ms), .delay = double(e.delay), .x = double(e.x)});
      } else {
        // The slide-in may still be running and would pull x back to its own target.
        p_.tweens().cancelTweensOf(*bombaGrande_);
        bombaGrande_->x = double(e.x);
        bombaGrande_->y = double(e.y);
      }
      return true;
    case Efecto::Chispas:
      for (int i = 0; i < 2; ++i) {
        auto s = p_.sprite(*capas_.bomba, kChispa, {{"chispa", ciclo(4, 4), 385, 0}}, 43.5 * 0.8, 36 * 0.8,
                           double(e.x), double(e.y));
        s->alpha = 0.8;
        p_.transition(s, {.time = double(e.ms), .y = 100.0, .xScale = 0.1, .yScale = 0.1, .alpha = 0.0,
                          .onComplete = quita(s)});
      }
      return true;
    case Efecto::BombaEstalla: {
      if (bombaGrande_) bombaGrande_->removeSelf();
      // Resetting the pointer lets the next BombaGrande build a new bomb instead of moving a
      // removed one.
      bombaGrande_.reset();
      auto x = p_.sprite(p_.raiz(), {"sheet explosion.png", 230, 237, 12}, {{"estalla", ciclo(12, 27), 1000, 1}}, 230,
                         237, 160 * rx, 280 * ry);
      x->xScale = x->yScale = 0.5;
      p_.transition(x, {.time = 370, .xScale = 1.0, .yScale = 1.0});
      p_.after(e.ms, quita(x));
      return true;
    }
    case Efecto::Explosion: {
      auto x = p_.sprite(*capas_.bomba, {"nuevaexplosion_Spritesheet.png", 200, 200, 6},
                         {{"bombaexplota", ciclo(6, 6), 500, 1}}, 2 * G::kPasoX, 2 * G::kPasoX, G::x(e.c), G::y(e.r));
      // The sheet plays for 500 ms; the growth and fade start at 700 and end at 1380, when the
      // picture is removed.
      p_.transition(x, {.time = 680, .delay = 700, .y = G::y(e.r) + 20, .xScale = 1.5, .yScale = 1.5, .alpha = 0.1,
                        .onComplete = quita(x)});
      return true;
    }
    case Efecto::Misil: {
      auto m = p_.imagen(*capas_.cohetes, "misil cover sin brillo.png", 30, 60, G::x(e.c), G::y(7) + 20);
      m->rotation = 320;
      p_.transition(m, {.time = double(e.ms), .y = -300.0});
      return true;
    }
    case Efecto::CapaCohetes:
      capas_.cohetes->removeAll();
      // The list must go with the layer: a pointer left here would make CohetePuesto move a
      // removed picture instead of building one.
      cohetesPuestos_.clear();
      return true;
    case Efecto::CohetePuesto: {
      const std::size_t i = std::size_t(std::max(e.a, 1));
      // a counts from 1: rocket 3 arriving first makes three slots, the first two null until their
      // events come. CohetesVuelan skips such gaps.
      if (cohetesPuestos_.size() < i) cohetesPuestos_.resize(i);
      Obj& o = cohetesPuestos_[i - 1];
      if (!o) {
        o = p_.imagen(*capas_.cohetes, "misil cover sin brillo.png", 30, 60, G::x(7) + 20, double(e.y));
        o->rotation = 228;
        const int indice = e.a;
        o->addTouchListener([this, indice, h = engine::Handle<engine::DisplayObject>(o)](const engine::TouchEvent& t) {
          auto& input = p_.contexto().app.input();
          if (t.phase == engine::TouchPhase::Began) {
            if (auto x = h.lock()) input.setFocus(x, t.id);
          }
          if (t.phase == engine::TouchPhase::Moved && activa_)
            especiales_.arrastraCohete(indice, int(capas_.cohetes->contentToLocal({t.x, t.y}).y));
          if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Cancelled) input.clearFocus(t.id);
          return true;
        });
      }
      o->y = double(e.y);
      return true;
    }
    case Efecto::CuentaCohete: {
      auto& capa = *capas_.cuentaCohetes;
      capa.removeAll();
      // A count of 0 is written only on a visible layer. The dark copy, one unit left and down, is
      // the shadow of the light one.
      if (e.a > 0 || capa.isVisible) {
        p_.texto(capa, std::to_string(e.a), 149 * rx, 221 * ry, 30, {30 / 255.f, 30 / 255.f, 30 / 255.f, 1});
        p_.texto(capa, std::to_string(e.a), 150 * rx, 220 * ry, 30, {220 / 255.f, 230 / 255.f, 220 / 255.f, 1});
      }
      return true;
    }
    case Efecto::CohetesVuelan:
      capas_.cuentaCohetes->removeAll();
      for (const Obj& o : cohetesPuestos_)
        if (o) p_.transition(o, {.time = double(e.ms), .x = -300.0});
      return true;
    case Efecto::Disparo: {
      auto s = p_.sprite(*capas_.disparos, kChispa, {{"disparo", ciclo(4, 4), 385, 0}}, 43.5, 36, G::x(e.c), G::y(e.r));
      s->name = "disparo";
      return true;
    }
    case Efecto::CapaDisparos:
      p_.after(std::max(e.delay, 0), [this] { capas_.disparos->removeAll(); });
      return true;
    case Efecto::Salpicadura: {
      auto s = p_.imagen(*capas_.pintura, "splash2.png", 86 * 0.4, 117 * 0.4, G::x(e.c), G::y(e.r));
      s->tint = tinte(e.a);
      p_.transition(s, {.time = 370, .delay = 500, .y = p_.H() + 60, .alpha = 0.0});
      return true;
    }
    case Efecto::CapaPintura:
      p_.after(std::max(e.delay, 0), [this] { capas_.pintura->removeAll(); });
      return true;
    case Efecto::Paleta:
      if (e.a) {
        auto paleta = p_.imagen(*capas_.personajes, "paletacolores.png", 320, 60, 160, 430);
        paleta->name = "paleta";
        // The listener belongs to the picture, so a raw pointer avoids a cycle. o->x - 160 is the
        // left edge of the 320 wide picture; where the picture is placed above it is 0, and the
        // touch's x passes unchanged.
        paleta->addTouchListener([this, o = paleta.get()](const engine::TouchEvent& t) {
          if (t.phase == engine::TouchPhase::Began && activa_)
            especiales_.tocaPaleta(int(capas_.personajes->contentToLocal({t.x, t.y}).x - (o->x - 160)));
          return true;
        });
        paleta_ = paleta;
      } else if (auto paleta = paleta_.lock()) {
        paleta->removeSelf();
        paleta_.reset();
      }
      return true;
    case Efecto::Rodillo: {
      chorreoPintura(2, tinte(e.a));
      const double H = p_.H();
      auto hoja = p_.imagen(*capas_.pintura, "pintura2.png", 320 * 1.8, 480 * 1.8, 160, 48 - H);
      hoja->tint = tinte(e.a);
      hoja->alpha = 0.5;
      // The sheet comes down between 800 and 2170 ms, from -432 to 57.6 on a height of 480, then
      // fades after 200 ms more.
      p_.transition(hoja, {.time = 1370, .delay = 800, .y = 0.12 * H, .alpha = 1.0,
                           .onComplete = [this, h = engine::Handle<engine::DisplayObject>(hoja)] {
                             if (auto x = h.lock()) p_.transition(x, {.time = 570, .delay = 200, .alpha = 0.0});
                           }});
      auto rolo = p_.imagen(*capas_.pintura, "rolo" + std::to_string(e.a) + ".png", 320 * 4, 284 * 4, 160 * rx, H + 400);
      // Up and shrinking from 200 to 770 ms, then down again from 1000 to 2500; sheet and roller
      // stay in the layer until CapaPintura clears it.
      p_.transition(rolo, {.time = 570, .delay = 200, .y = -200.0, .xScale = 0.3, .yScale = 0.3});
      p_.transition(rolo, {.time = 1500, .delay = 1000, .y = H + 200});
      return true;
    }
    case Efecto::RelojGrande: {
      // The big frozen clock at a quarter of its picture, scaled from 4 down.
      auto r = p_.imagen(p_.raiz(), "relojfrizado.png", 160, 153.75, 160, 240);
      r->xScale = r->yScale = 4;
      r->alpha = 0;
      // The second and third transitions start just as the one before ends: 100 to 600, 600 to
      // 1100, 1100 to 1400 ms. Overlapping ones would fight over the scale.
      p_.transition(r, {.time = 500, .delay = 100, .xScale = 0.5, .yScale = 0.5, .alpha = 1.0});
      p_.transition(r, {.time = 500, .delay = 600, .xScale = 1.0, .yScale = 1.0});
      p_.transition(r, {.time = 300, .delay = 1100, .x = 170.0, .y = 50.0, .xScale = 0.5, .yScale = 0.5, .alpha = 0.0,
                        .onComplete = quita(r)});
      return true;
    }
    default:
      return false;
  }
}

}  // namespace tovik::play
