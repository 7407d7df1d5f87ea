// The power-ups on screen: the four icons, the drill bar, the characters and effects
// the power-up rules report, and the inputs they take (icon taps, drags of the big bomb
// and the rockets, palette taps, the accelerometer).
#include <algorithm>

#include "engine/app/app.hpp"
#include "play/jugar2/jugar2.hpp"
#include "shell/data/formato.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"

namespace tovik::play {

namespace {
using G = GeometriaTablero;
using especiales::Efecto;
using especiales::EventoEspecial;

// Used for timers and for the end of transitions alike: the object is looked up only when the
// callback runs, and one that is already gone is ignored.
template <class T>
auto quita(const std::shared_ptr<T>& o) {
  return [h = engine::Handle<T>(o)] {
    if (auto x = h.lock()) x->removeSelf();
  };
}

constexpr engine::Color kTinte[8] = {{1, 1, 1, 1},
                                     {250 / 255.f, 250 / 255.f, 250 / 255.f, 1},
                                     {1, 128 / 255.f, 0, 1},
                                     {1, 1, 0, 1},
                                     {250 / 255.f, 0, 0, 1},
                                     {76 / 255.f, 0, 153 / 255.f, 1},
                                     {0, 128 / 255.f, 1, 1},
                                     {0, 1, 0, 1}};
// Colours run from 1 to 7; anything else, such as 0, falls back to plain white.
engine::Color tinte(int color) { return color >= 1 && color <= 7 ? kTinte[color] : kTinte[0]; }

// The rules measure the board on cells 45 by 46 from (25, 100); this board draws them
// G::kCelda apart. Points are carried cell for cell between the two.
double aEscenaX(int x) { return G::x(1) + (x - 25) * G::kCelda / 45.0; }
// A rule y of 100 lands on G::y(1), and 146, one rule cell further, lands one G::kCelda below it.
double aEscenaY(int y) { return G::y(1) + (y - 100) * G::kCelda / 46.0; }
// The way back, used for drags. The result is cut to a whole number: half a cell right of G::x(1)
// is 25 + 22.5, which gives 47.
int aReglaX(double x) { return int(25 + (x - G::x(1)) * 45.0 / G::kCelda); }
int aReglaY(double y) { return int(100 + (y - G::y(1)) * 46.0 / G::kCelda); }

// Entry 0 is a filler, so the rules' numbers 1 to 4 index the table directly.
const char* kIconos[5] = {"", "especial bombasheet.png", "especial misilsheet.png", "especial pinturasheet.png",
                          "especial pistolasheet.png"};
}  // namespace

// The game record counts from 0 and the rules from 1, so entry k is read from k - 1. Each loop
// also stops at the end of the record's list; entries beyond a short list keep the defaults of
// ConfigEspeciales.
especiales::ConfigEspeciales Jugar2::configEspeciales() {
  const Game& g = game();
  especiales::ConfigEspeciales c;
  for (std::size_t k = 1; k <= 8 && k <= g.deshabilitado.size(); ++k) c.deshabilitado[k] = g.deshabilitado[k - 1];
  for (std::size_t n = 1; n <= 5 && n <= g.valorllenado.size(); ++n) c.valorllenado[n] = g.valorllenado[n - 1];
  // Zero or a negative number in the record is raised to 1 before the rules see it.
  c.probabilidadespecial = std::max(1, g.probabilidadespecial);
  for (std::size_t k = 1; k <= 10 && k <= g.REGALO.size(); ++k) c.regalo[k] = g.REGALO[k - 1];
  c.bombas = g.bombas;
  c.levelcompleto = g.levelcompleto;
  c.idioma = idioma();
  return c;
}

void Jugar2::creaEspeciales() {
  const double rx = game().RATIOX, ry = game().RATIOY;
  // The icons spread outwards as the screen widens. With RATIOX at 1 they stand at 21.5, 66.5,
  // 248.5 and 293.5; at 1.2 the outer two are at 16.3 and 297.7.
  const double xs[5] = {0, 47.5 - 26 * rx, 92.5 - 26 * rx, 227.5 + 21 * rx, 272.5 + 21 * rx};
  // The icon order of the rules: bomb, rockets, roller, gunslinger; roller and
  // gunslinger sit at the right.
  for (int i = 1; i <= 4; ++i) {
    auto& capa = i <= 2 ? *iconosIzq_ : *iconosDer_;
    auto o = imagen(capa, kIconos[i], 121.5 * 0.4, 121 * 0.4, xs[i == 3 ? 3 : i == 4 ? 4 : i], 450 * ry);
    o->name = i == 1 ? "TNT" : i == 2 ? "COHETE" : i == 3 ? "ROLO" : "PISTOLERO";
    // The same alpha that an IconoImagen event gives for a fill of 0.
    o->alpha = 0.35;
    o->addTouchListener([this, i](const engine::TouchEvent& e) {
      // The tap goes to the rules as it is. They decide whether it fires anything, and the screen
      // changes only through the events they report.
      if (e.phase == engine::TouchPhase::Began && especiales_ && !saliendo_) especiales_->tocaEspecial(i);
      return true;
    });
    // Slot 0 is not filled here. dibujaEspeciales() clamps icon numbers to 0..4 and tests the
    // pointer, so a number below 1 draws nothing.
    iconos_[std::size_t(i)] = o;
  }
  const bool sinEspeciales = game().NOEP.value_or(0) != 0;
  iconosIzq_->isVisible = iconosDer_->isVisible = !sinEspeciales;
  barraTaladro_ = display().newRect(*tablero_, 0, G::kAbajo + 2, 1, 4);
  barraTaladro_->setFillColor(250 / 255.f, 150 / 255.f, 10 / 255.f, 1);
  barraTaladro_->name = "barrataladro";
  // The bar needs the eighth unlock to be present and above 0, and it is hidden along with the
  // icons when NOEP is set.
  barraTaladro_->isVisible = !sinEspeciales && game().unlock.size() >= 8 && game().unlock[7] > 0;
  anchoBarra(0);
  // The level is ignored here: this handler throws the stock bomb whatever number it is given.
  // Setting it is also what lets bombaDeReserva() accept the touch.
  lanzaBomba = [this](int) {
    if (especiales_) especiales_->lanzaBombaDeReserva();
  };
}

// Takes a length from 0 to 320 and maps it to the width of seven cells plus 8 px, so 160 fills
// half the bar. The bar is placed by its centre, so x is worked out again from the new width to
// hold the left edge still.
void Jugar2::anchoBarra(double ancho) {
  ancho = std::clamp(ancho, 0.0, 320.0);
  const double izquierda = G::x(1) - G::kCelda / 2 - 4;
  // The floor of 0.01 keeps the width above zero when the bar is empty.
  barraTaladro_->width = std::max(ancho, 0.01) * (7 * G::kCelda + 8) / 320;
  barraTaladro_->x = izquierda + barraTaladro_->width / 2;
}

// A drill listens to the device while it runs, and only then.
void Jugar2::escuchaSacudidas() {
  // Compares what is wanted with what is registered, so it can be called after any change of the
  // drill: a repeated call neither adds a second listener nor removes one twice. An id of 0 means
  // none is registered.
  const bool quiere = especiales_ && especiales_->taladro().escuchando() && !saliendo_;
  if (quiere && !acelerometro_) {
    acelerometro_ = app().input().addAccelerometerListener(
        [this](const engine::AccelerometerEvent& e) {
          // The desktop stand-in gives a shake as an impulse and a tilt as gravity.
          if (especiales_) especiales_->acelerometro(e.xGravity, 0, e.isShake ? 1.0 : 0.0);
        },
        lifetime());
  } else if (!quiere && acelerometro_) {
    app().input().removeListener(acelerometro_);
    acelerometro_ = 0;
  }
  // Refreshed on each call, even when the listener itself does not change.
  master().TALADRANDO = especiales_ && especiales_->taladrando() && !saliendo_;
}

// Tells the rules that the round is being left, then drops the listener and the shared drilling
// flag, whatever state the drill was in.
void Jugar2::dejaEspeciales() {
  if (especiales_) especiales_->sale();
  if (acelerometro_) app().input().removeListener(acelerometro_);
  acelerometro_ = 0;
  master().TALADRANDO = false;
}

// Gifts fired in the round are used up in the record.
void Jugar2::guardaRegalos() {
  if (!especiales_) return;
  auto& regalo = game().REGALO;
  // Ten gift entries are handed to the rules in configEspeciales(), but only the first eight are
  // written back; the others stay as they are in the record.
  for (std::size_t k = 1; k <= 8 && k <= regalo.size(); ++k) regalo[k - 1] = especiales_->config().regalo[k];
}

// Brings in character 1 to 5 from beyond the left edge; other numbers are ignored. The name
// carries the number, so RatonSale can find the same character again.
void Jugar2::personaje(int quien, int x, int y, int ms, int delay) {
  static const char* const fotos[6] = {"", "raton bomba sola.png", "ratonmisil.png", "raton cara rambo.png",
                                       "raton pistola.png", "ratonautomatico.png"};
  static const double tam[6][2] = {{0, 0}, {160, 201}, {150, 200}, {190, 336}, {252, 240}, {158, 205}};
  if (quien < 1 || quien > 5) return;
  const auto nombre = "personaje" + std::to_string(quien);
  // An earlier picture of the same character is removed first, so that the name stays unique and
  // the exit moves the right one.
  if (auto viejo = display().findByName(nombre)) viejo->removeSelf();
  auto o = imagen(*personajes_, fotos[quien], tam[quien][0], tam[quien][1], -400, y * game().RATIOY);
  o->name = nombre;
  transition(o, {.time = double(ms), .delay = double(delay), .x = double(x)});
}

// Draws the events in the order the rules reported them. Numbers in an event mean different things
// by kind: c and r are a cell, x and y mostly points in the rules' own measure, ms and delay times
// for the transitions.
void Jugar2::dibujaEspeciales(const std::vector<EventoEspecial>& eventos) {
  for (const EventoEspecial& e : eventos) {
    // Tested before each event, so the rest of the list is dropped as soon as the scene is
    // leaving.
    if (saliendo_) return;
    switch (e.kind) {
      case Efecto::Sonido:
        sonidos_.suena(e.texto, e.a);
        break;
      case Efecto::SonidoPara:
        context().audio.stop(e.a);
        break;
      case Efecto::OcultaBarras: {
        iconosIzq_->isVisible = iconosDer_->isVisible = false;
        lata_->isVisible = false;
        // Without a time the bars stay hidden until something else shows them.
        if (e.ms <= 0) break;
        // lata_ comes back in either case; the icons return, faded in, only when b is 0.
        const bool iconos = e.b == 0;
        after(e.ms, [this, iconos] {
          lata_->isVisible = true;
          for (const Grp& g : {iconosIzq_, iconosDer_}) {
            if (!iconos) continue;
            g->isVisible = true;
            g->alpha = 0;
            transition(g, {.time = 570, .alpha = 1.0});
          }
        });
        break;
      }
      case Efecto::FondoDestella:
        efectoColores();
        break;
      case Efecto::Dinero:
        dinero_->setText(formato(std::int64_t(e.a)));
        break;
      case Efecto::IconoImagen:
        // The fill runs from 0 to 10 and brightens the icon evenly: 0 gives 0.35, 4 gives 0.61 and
        // 10 gives full alpha.
        if (const Obj& o = iconos_[std::size_t(std::clamp(e.a, 0, 4))]) o->alpha = 0.35 + 0.065 * std::clamp(e.b, 0, 10);
        break;
      case Efecto::IconoPulsa:
        if (const Obj& o = iconos_[std::size_t(std::clamp(e.a, 0, 4))]) {
          transition(o, {.time = double(e.ms), .delay = double(e.delay), .xScale = 1.25, .yScale = 1.25,
                         .onComplete = [this, h = engine::Handle<engine::DisplayObject>(o)] {
                           if (auto x = h.lock()) transition(x, {.time = 200, .xScale = 1.0, .yScale = 1.0});
                         }});
        }
        break;
      case Efecto::Flecha:
        if (const Obj& icono = iconos_[std::size_t(std::clamp(e.a, 0, 4))]) {
          auto f = imagen(*personajes_, "flechatutorial.png", 96 * 0.5, 77 * 0.5, icono->x, icono->y - 50);
          f->rotation = 90;
          // Seven flips, 500 ms apart, make the arrow blink. The second test keeps it from showing
          // again once the round has ended.
          every(500, [this, h = engine::Handle<engine::DisplayObject>(f)] {
            if (auto x = h.lock()) x->isVisible = !x->isVisible && !partida_->estado().finronda;
          }, 7);
          after(e.ms, quita(f));
        }
        break;
      case Efecto::TaladroBarra:
        // A fade left from the previous event would go on pulling alpha and width down, so it is
        // cancelled before the bar is set again.
        tweens().cancelTweensOf(*barraTaladro_);
        barraTaladro_->alpha = 1;
        anchoBarra(e.a);
        if (e.ms > 0) transition(barraTaladro_, {.time = double(e.ms), .alpha = 0.0, .width = 0.01});
        break;
      case Efecto::Temblor:
        // The offset is counted from the board's home and not from where it is now, so shakes do
        // not add up and an event of 0, 0 puts it back.
        tablero_->x = (W() - 320) / 2 + e.x;
        tablero_->y = (H() - 480) / 2 + e.y;
        break;
      case Efecto::TaladroBaja: {
        if (auto viejo = display().findByName("ratontaladro")) viejo->removeSelf();
        auto o = imagen(*personajes_, "raton taladro sheet.png", 186.5 * 0.8, 362 * 0.8, 160 * game().RATIOX, -300);
        o->name = "ratontaladro";
        transition(o, {.time = 370, .y = 362 * 0.4});
        // The same sign is drawn twice, 30 px apart, the lower one tinted dark. Both carry one
        // name so that TaladroSube can clear them together.
        auto s1 = imagen(*personajes_, idioma() == 2 ? "shake.png" : "sacude.png", idioma() == 2 ? 206 : 237, 69,
                         160 * game().RATIOX, 416 + (H() - 480) / 2);
        auto s2 = imagen(*personajes_, idioma() == 2 ? "shake.png" : "sacude.png", idioma() == 2 ? 206 : 237, 69,
                         160 * game().RATIOX, 446 + (H() - 480) / 2);
        s1->name = s2->name = "sacude";
        s2->tint = {20 / 255.f, 30 / 255.f, 20 / 255.f, 1};
        // The drill's state decides here whether the device is listened to; TaladroSube makes the
        // same call to let go of it.
        escuchaSacudidas();
        break;
      }
      case Efecto::RatonTaladroX:
        if (auto o = display().findByName("ratontaladro")) o->x = e.x * game().RATIOX;
        break;
      case Efecto::TaladroSube:
        // The mouse leaves with a transition, but the signs go at once. They share a name and a
        // lookup returns one object, so the search repeats until none is left.
        if (auto o = display().findByName("ratontaladro")) transition(o, {.time = 370, .y = 1000.0, .alpha = 0.0, .onComplete = quita(o)});
        while (auto s = display().findByName("sacude")) s->removeSelf();
        escuchaSacudidas();
        break;
      case Efecto::RatonEntra:
        personaje(e.a, e.x, e.y, e.ms, e.delay);
        break;
      case Efecto::RatonSale:
        if (auto o = display().findByName("personaje" + std::to_string(e.a)))
          transition(o, {.time = double(std::max(e.ms, 1)), .delay = double(e.delay), .x = -460.0, .alpha = 0.0,
                         .onComplete = quita(o)});
        break;
      case Efecto::BombaGrande:
        // The first event creates the bomb and slides it in from the left; later ones place the
        // existing bomb directly.
        if (!bombaGrande_) {
          bombaGrande_ = imagen(*efectos_[2], "angrybomba.png", 215 * 0.5, 411 * 0.5, -400, aEscenaY(e.y));
          bombaGrande_->name = "bombagrande";
          bombaGrande_->addTouchListener([this](const engine::TouchEvent& t) {
            // With the focus set, the drag goes on even when the finger slips off the picture.
            if (t.phase == engine::TouchPhase::Began) app().input().setFocus(bombaGrande_, t.id);
            if (t.phase == engine::TouchPhase::Moved && especiales_) {
              const engine::Point p = efectos_[2]->contentToLocal({t.x, t.y});
              // The drag does not move the picture itself. The point goes to the rules in their
              // own measure, and the bomb follows when they report a new BombaGrande event.
              especiales_->arrastraBomba(aReglaX(p.x), aReglaY(p.y));
            }
            if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Cancelled)
              app().input().clearFocus(t.id);
            return true;
          });
          transition(bombaGrande_, {.time = double(e.ms), .delay = double(e.delay), .x = aEscenaX(e.x)});
        } else {
          // If the bomb is dragged while it is still sliding in, that transition would pull it
          // back to its old target.
          tweens().cancelTweensOf(*bombaGrande_);
          bombaGrande_->x = aEscenaX(e.x);
          bombaGrande_->y = aEscenaY(e.y);
        }
        break;
      case Efecto::Chispas:
        for (int i = 0; i < 2; ++i) {
          auto s = imagen(*efectos_[2], "efecto pistola.png", 43.5 * 0.8, 36 * 0.8, aEscenaX(e.x), aEscenaY(e.y));
          s->alpha = 0.8;
          transition(s, {.time = double(e.ms), .y = 100.0, .xScale = 0.1, .yScale = 0.1, .alpha = 0.0, .onComplete = quita(s)});
        }
        break;
      case Efecto::BombaEstalla: {
        if (bombaGrande_) bombaGrande_->removeSelf();
        // An empty pointer makes the next BombaGrande event create a fresh bomb.
        bombaGrande_.reset();
        auto x = imagen(group(), "sheet explosion.png", 230, 237, 160 * game().RATIOX, 280 * game().RATIOY);
        x->xScale = x->yScale = 0.5;
        transition(x, {.time = 370, .xScale = 1.0, .yScale = 1.0});
        after(e.ms, quita(x));
        break;
      }
      case Efecto::Explosion: {
        auto x = imagen(*efectos_[2], "nuevaexplosion_Spritesheet.png", G::kCelda * 2, G::kCelda * 2, G::x(e.c), G::y(e.r));
        // The picture stands still on its cell for 700 ms, then swells and fades, and is gone at
        // 1380 ms.
        transition(x, {.time = 680, .delay = 700, .y = G::y(e.r) + 20, .xScale = 1.5, .yScale = 1.5, .alpha = 0.1,
                       .onComplete = quita(x)});
        break;
      }
      case Efecto::Misil: {
        auto m = imagen(*efectos_[1], "misil cover sin brillo.png", 30, 60, G::x(e.c), G::y(7) + 20);
        m->rotation = 320;
        // No removal at the end: the missile stays in its layer above the screen until a
        // CapaCohetes event empties it.
        transition(m, {.time = double(e.ms), .y = -300.0});
        break;
      }
      case Efecto::CapaCohetes:
        efectos_[1]->removeAll();
        // The list must be emptied with the layer. An old pointer left in it would make the next
        // CohetePuesto move a removed rocket instead of drawing a new one.
        cohetesPuestos_.clear();
        break;
      case Efecto::CohetePuesto: {
        // Rockets count from 1 and the list grows as needed. If rocket 3 is reported first, slots
        // 1 and 2 stay empty, which is why CohetesVuelan skips null entries.
        const std::size_t i = std::size_t(std::max(e.a, 1));
        if (cohetesPuestos_.size() < i) cohetesPuestos_.resize(i);
        Obj& o = cohetesPuestos_[i - 1];
        if (!o) {
          o = imagen(*efectos_[1], "misil cover sin brillo.png", 30, 60, G::x(7) + 20, aEscenaY(e.y));
          o->rotation = 228;
          // The number is copied because the listener outlives the event, and the listener holds a
          // handle instead of o, a reference into a list that may move when it grows.
          const int indice = e.a;
          o->addTouchListener([this, indice, h = engine::Handle<engine::DisplayObject>(o)](const engine::TouchEvent& t) {
            if (t.phase == engine::TouchPhase::Began) {
              if (auto x = h.lock()) app().input().setFocus(x, t.id);
            }
            // Only the height is passed on, so a rocket can be dragged up and down its column but
            // not sideways.
            if (t.phase == engine::TouchPhase::Moved && especiales_)
              especiales_->arrastraCohete(indice, aReglaY(efectos_[1]->contentToLocal({t.x, t.y}).y));
            if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Cancelled)
              app().input().clearFocus(t.id);
            return true;
          });
        }
        o->y = aEscenaY(e.y);
        break;
      }
      case Efecto::CuentaCohete:
        cohetes_->removeAll();
        // A count of 0 is written only if the layer is visible; otherwise the old number is just
        // cleared.
        if (e.a > 0 || cohetes_->isVisible) {
          // The dark copy, 1 px off to the lower left, goes in first and serves as the shadow of
          // the light one.
          texto(*cohetes_, std::to_string(e.a), 149 * game().RATIOX, 221 * game().RATIOY, 30, {30 / 255.f, 30 / 255.f, 30 / 255.f, 1});
          texto(*cohetes_, std::to_string(e.a), 150 * game().RATIOX, 220 * game().RATIOY, 30,
                {220 / 255.f, 230 / 255.f, 220 / 255.f, 1});
        }
        break;
      case Efecto::CohetesVuelan:
        cohetes_->removeAll();
        for (const Obj& o : cohetesPuestos_)
          if (o) transition(o, {.time = double(e.ms), .x = -300.0});
        break;
      case Efecto::Disparo: {
        auto s = imagen(*efectos_[0], "efecto pistola.png", 43.5, 36, G::x(e.c), G::y(e.r));
        s->name = "disparo";
        break;
      }
      case Efecto::CapaDisparos:
        // The shots have no end of their own; this event clears them together after its delay, and
        // a negative delay counts as 0.
        after(std::max(e.delay, 0), [this] { efectos_[0]->removeAll(); });
        break;
      case Efecto::Escenario:
        // The value is a percentage: 40 leaves the background at alpha 0.4.
        fondo_->alpha = e.a / 100.0;
        break;
      case Efecto::Salpicadura: {
        auto s = imagen(*efectos_[3], "splash2.png", 86 * 0.4, 117 * 0.4, G::x(e.c), G::y(e.r));
        s->tint = tinte(e.a);
        transition(s, {.time = 370, .delay = 500, .y = H() + 60, .alpha = 0.0});
        break;
      }
      case Efecto::Pintada:
        // This tints the coin's present picture, while PinturaFija redraws the coin in its new
        // colour with the flat look. An empty cell is skipped in both cases.
        if (const Obj& o = celdas_[std::size_t(e.c)][std::size_t(e.r)]) o->tint = tinte(e.a);
        break;
      case Efecto::PinturaFija:
        if (const Obj& o = celdas_[std::size_t(e.c)][std::size_t(e.r)]) pintaMoneda(*o, e.a, int(Look::Plana));
        break;
      case Efecto::CapaPintura:
        after(std::max(e.delay, 0), [this] { efectos_[3]->removeAll(); });
        break;
      case Efecto::Paleta:
        if (e.a) {
          paleta_ = imagen(*personajes_, "paletacolores.png", 320, 60, 160, 430);
          paleta_->name = "paleta";
          paleta_->addTouchListener([this](const engine::TouchEvent& t) {
            // The rules get the distance from the palette's left edge. The palette is 320 wide and
            // centred on x 160, so a touch at 200 in the layer arrives as 200.
            if (t.phase == engine::TouchPhase::Began && especiales_)
              especiales_->tocaPaleta(int(personajes_->contentToLocal({t.x, t.y}).x - (paleta_->x - 160)));
            return true;
          });
        } else if (paleta_) {
          paleta_->removeSelf();
          paleta_.reset();
        }
        break;
      case Efecto::Rodillo: {
        // Three things overlap: the paint drops, a tinted sheet that comes down from above between
        // 800 and 2170 ms, and the roller.
        chorreoPintura(2, tinte(e.a));
        auto hoja = imagen(*efectos_[3], "pintura2.png", 320 * 1.8, 480 * 1.8, 160, 48 - H());
        hoja->tint = tinte(e.a);
        hoja->alpha = 0.5;
        transition(hoja, {.time = 1370, .delay = 800, .y = 0.12 * H(), .alpha = 1.0, .onComplete = [this, hoja] {
                            transition(hoja, {.time = 570, .delay = 200, .alpha = 0.0});
                          }});
        auto rolo = imagen(*efectos_[3], "rolo" + std::to_string(e.a) + ".png", 320 * 4, 284 * 4, 160 * game().RATIOX, H() + 400);
        // The roller goes up from 200 to 770 ms while it shrinks to 0.3, then back down from 1000
        // to 2500 ms. Nothing here removes it or the sheet; the CapaPintura event empties their
        // layer.
        transition(rolo, {.time = 570, .delay = 200, .y = -200.0, .xScale = 0.3, .yScale = 0.3});
        transition(rolo, {.time = 1500, .delay = 1000, .y = H() + 200});
        break;
      }
      case Efecto::MasTres: {
        // The "+3" is fixed text, while the clock shows the total that the event brings. The text
        // stays for a second before it rises and fades.
        auto t = texto(*barra_, "+3", relojX_ + 10, 54, 16, {250 / 255.f, 100 / 255.f, 0, 1});
        transition(t, {.time = 1000, .delay = 1000, .y = 10.0, .alpha = 0.0, .onComplete = quita(t)});
        reloj_->setText(std::to_string(e.a));
        break;
      }
      case Efecto::RelojCongelado:
        if (e.a) {
          // The icon is found by name, here and in efectoRayo(), so there must be one at a time.
          if (auto viejo = display().findByName("ICONOCONGELADO")) viejo->removeSelf();
          auto i = imagen(*barra_, "tiempo congelado.png", 48, 61, relojX_, 42);
          i->name = "ICONOCONGELADO";
          i->alpha = 0;
          transition(i, {.time = double(e.ms), .delay = double(e.delay), .alpha = 1.0});
        } else if (auto i = display().findByName("ICONOCONGELADO")) {
          // Thawing fades the icon to 0.1 and then removes it; if there is no icon, nothing
          // happens.
          transition(i, {.time = double(e.ms), .delay = double(e.delay), .alpha = 0.1, .onComplete = quita(i)});
        }
        break;
      case Efecto::RelojGrande: {
        // The big frozen clock at a quarter of its picture, scaled from 4 down.
        auto r = imagen(group(), "relojfrizado.png", 160, 153.75, 160, 240);
        r->xScale = r->yScale = 4;
        r->alpha = 0;
        // Three transitions in a row: from 100 to 600 ms it shrinks to half size as it appears, by
        // 1100 it grows to full size, and by 1400 it has flown to the top of the screen and faded
        // out.
        transition(r, {.time = 500, .delay = 100, .xScale = 0.5, .yScale = 0.5, .alpha = 1.0});
        transition(r, {.time = 500, .delay = 600, .xScale = 1.0, .yScale = 1.0});
        transition(r, {.time = 300, .delay = 1100, .x = 170.0, .y = 50.0, .xScale = 0.5, .yScale = 0.5, .alpha = 0.0,
                       .onComplete = quita(r)});
        break;
      }
      // Events of any other kind are passed over without an error.
      default:
        break;
    }
  }
}

}  // namespace tovik::play
