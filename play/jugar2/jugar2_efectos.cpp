// Short effects over the board; none of them changes the board or the score.
#include "engine/app/app.hpp"
#include "play/jugar2/jugar2.hpp"
#include "shell/data/game.hpp"

namespace tovik::play {

namespace {
using G = GeometriaTablero;
// The callback keeps an engine::Handle and locks it when it fires, so an object that has gone in
// the meantime is skipped.
template <class T>
auto quita(const std::shared_ptr<T>& o) {
  return [h = engine::Handle<T>(o)] {
    if (auto x = h.lock()) x->removeSelf();
  };
}
}  // namespace

// EFECTOCOLORES: each call flickers its own two pictures until the power-up is over.
void Jugar2::efectoColores() {
  const double w = 320 * game().RATIOX, h = 480 * game().RATIOY;
  colores_->alpha = 0;
  auto a = imagen(*colores_, "fondo lose01.png", w, h, W() / 2, H() / 2);
  auto b = imagen(*colores_, "fondo lose02.png", w, h, W() / 2, H() / 2);
  b->alpha = 0;
  transition(colores_, {.time = 2000, .alpha = 1.0});
  engine::Handle<engine::DisplayObject> ha(a), hb(b);
  // b lies over a, so flipping its alpha between 1 and 0 every 100 ms shows the two pictures in
  // turn.
  auto parpadeo = std::make_shared<engine::TweenId>(every(100, [hb] {
    if (auto x = hb.lock()) x->alpha = x->alpha > 0.5 ? 0 : 1;
  }));
  // The poll has to cancel itself, but its id is known only once every() has returned, hence the
  // shared cell filled afterwards. It looks every 250 ms, so the pictures can outlast the power-up
  // by about that long.
  auto revisa = std::make_shared<engine::TweenId>(0);
  *revisa = every(250, [this, ha, hb, parpadeo, revisa] {
    if (partida_->estado().especialactivo) return;
    tweens().cancel(*parpadeo);
    tweens().cancel(*revisa);
    if (auto x = ha.lock()) x->removeSelf();
    if (auto x = hb.lock()) x->removeSelf();
  });
}

// EFECTORAYO: three white flashes over the whole scene.
void Jugar2::efectoRayo() {
  partida_->estado().NADAMAS = true;
  if (auto icono = display().findByName("ICONOCONGELADO")) transition(icono, {.time = 300, .alpha = 0.0});
  auto r = display().newRect(group(), W() / 2, H() / 2, W(), H());
  r->name = "rayo";
  r->alpha = 0;
  engine::Handle<engine::Rect> h(r);
  auto apaga = [h] {
    if (auto x = h.lock()) x->alpha = 0;
  };
  // The three ramps are queued together and kept apart by their delays: 0 to 100 ms, 100 to 300,
  // 500 to 800. A 400 ms fade follows, so the rectangle is removed at about 1200 ms.
  transition(r, {.time = 100, .alpha = 1.0, .onComplete = apaga});
  transition(r, {.time = 200, .delay = 100, .alpha = 1.0, .onComplete = apaga});
  transition(r, {.time = 300, .delay = 500, .alpha = 1.0, .onComplete = [this, r] {
                   transition(r, {.time = 400, .alpha = 0.0, .onComplete = quita(r)});
                 }});
}

// TIEMBLATABLERO: the board shakes about its home, 2 px every 60 ms.
void Jugar2::tiemblaTablero(int pasos, bool parar) {
  const double hx = (W() - 320) / 2, hy = (H() - 480) / 2;
  // A shake still running is dropped first, or two timers would move the board at once. The ticks
  // themselves do not land on home; the parar branch puts the board back there.
  if (temblor_) tweens().cancel(temblor_);
  temblor_ = 0;
  if (parar) {
    tablero_->x = hx;
    tablero_->y = hy;
    return;
  }
  temblor_ = every(
      60,
      [this, hx, hy] {
        // At home x is not below hx, so the first tick goes to hx - 2, the next to hx + 2, and so
        // on by turns.
        tablero_->x = tablero_->x < hx ? hx + 2 : hx - 2;
        tablero_->y = tablero_->y < hy ? hy + 2 : hy - 2;
      },
      pasos);
}

// One sparkle of BRILLOTABLERO over a cell.
void Jugar2::brillo(int c, int r) {
  // A child of the board, so the sparkle moves along when the board shakes.
  auto s = imagen(*tablero_, "monedasHD/sheet efecto5.png", 100 * 0.44, 100 * 0.42, G::x(c), G::y(r));
  s->name = "brillo";
  s->alpha = 0.8;
  after(240, quita(s));
}

// ESCOMBROS
void Jugar2::escombros(double x, double y, int n) {
  auto& capa = *efectos_[5];
  for (int i = 0; i < n; ++i) {
    auto p = imagen(capa, "piedras/piedra" + std::to_string(rng_.range(1, 7)) + ".png", 16, 16, x, y);
    p->alpha = 0.8;
    p->rotation = rng_.range(0, 360);
    transition(p, {.time = 800,
                   .x = double(rng_.range(-50, 480)),
                   .y = 540.0,
                   .xScale = 0.5,
                   .yScale = 0.5,
                   .rotation = double(rng_.range(0, 360)),
                   .alpha = 0.6,
                   .onComplete = quita(p)});
  }
}

// CHORREOPINTURA
void Jugar2::chorreoPintura(double escala, engine::Color color) {
  static const int tam[8][2] = {{21, 31}, {17, 21}, {8, 15}, {13, 15}, {27, 21}, {23, 25}, {19, 34}, {28, 49}};
  auto& capa = *efectos_[4];
  // The eight drops share this count, and the last one to finish falling empties the layer for all
  // of them.
  auto quedan = std::make_shared<int>(8);
  for (int i = 0; i < 8; ++i) {
    auto d = imagen(capa, "chorreo " + std::to_string(i + 1) + ".png", tam[i][0], tam[i][1], 160, 240);
    d->tint = color;
    transition(d, {.time = 500,
                   .delay = 10,
                   .x = double(rng_.range(10, 310)),
                   .y = double(rng_.range(10, 480)),
                   .xScale = escala,
                   .yScale = escala});
    // The spread is over at 510 ms, so the drops rest until 800 ms before they fall.
    transition(d, {.time = 400, .delay = 800, .y = 800.0, .xScale = 1.0, .yScale = 1.0, .alpha = 0.5,
                   .onComplete = [this, quedan] {
                     if (--*quedan == 0) efectos_[4]->removeAll();
                   }});
  }
}

}  // namespace tovik::play
