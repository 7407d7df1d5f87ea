#include "play/jugar2/vista_tablero.hpp"

#include <cmath>

#include "engine/app/app.hpp"
#include "engine/random.hpp"
#include "shell/data/game.hpp"

namespace tovik::play {

namespace {
using G = GeometriaTablero;

}  // namespace

std::optional<Celda> GeometriaTablero::celda(double px, double py) {
  const int c = int(std::floor((px - (160 - 3.5 * kCelda)) / kCelda)) + 1;
  const int r = int(std::floor((py - kArriba) / kCelda)) + 1;
  if (!Tablero::dentro(c, r)) return std::nullopt;
  return Celda{c, r};
}

VistaTablero::VistaTablero(Pincel& pincel, const Ronda& ronda, Grp tablero, Grp escombros, double lataX)
    : p_(pincel), ronda_(ronda), tablero_(std::move(tablero)), escombros_(std::move(escombros)), lataX_(lataX) {
  auto marco = p_.display().newRoundedRect(*tablero_, 160, G::kArriba + 3.5 * G::kCelda, 7 * G::kCelda + 8,
                                           7 * G::kCelda + 8, 8);
  marco->setFillColor(0, 0, 0, 0);  // the frame picture darkens the cells
  marco->name = "marcotablero";
  // The frame's picture around the cells; the rectangle under it takes the touches.
  auto recuadro = p_.imagen(*tablero_, "recuadro.png", 7 * G::kCelda + 18, 7 * G::kCelda + 26, 160,
                            G::kArriba + 3.5 * G::kCelda + 1);
  recuadro->name = "recuadro";
  marco->addTouchListener([this](const engine::TouchEvent& e) {
    if (alTocar) alTocar(tablero_->contentToLocal({e.x, e.y}), e.phase);
    return true;
  });
}

Obj VistaTablero::creaMoneda(int c, int r, int tipo, int look, double y) {
  const Moneda& m = ronda_.tablero().at(c, r);
  std::string hoja = "monedasHD/monedas de colores efectos.png";
  if (Look(look) == Look::Bloque || tipo == kBloque) hoja = "monedasHD/sheet block.png";
  if (Look(look) == Look::Policia || tipo == kPolicia) hoja = "monedasHD/monedas policia.png";
  if (Look(look) == Look::Especial && m.especial > 0) hoja = hojaEspecial(m.especial);
  auto o = p_.display().newImageRect(*tablero_, hoja, G::kCelda - 2, G::kCelda - 2);
  o->name = "moneda";
  o->x = G::x(c);
  o->y = y;
  o->tint = tinte(tipo);
  if (Look(look) == Look::Cambiante && tipo >= 1 && tipo <= 7) cambia(o, tipo);
  return o;
}

// The colour-changing look: the coin's own colour most of its 1,800 ms, with one pass
// through the seven colours in the middle. One timer drives every such coin.
void VistaTablero::cambia(const Obj& o, int tipo) {
  cambiantes_.push_back({o, tipo});
  if (cicloCambiantes_) return;
  cicloCambiantes_ = true;
  auto paso = std::make_shared<int>(0);
  p_.every(100, [this, paso] {
    static constexpr int kPasos = 18, kDesde = 5;
    static constexpr int kPasada[7] = {4, 7, 6, 3, 5, 1, 2};  // the sheet's frames 1..7 by colour
    const int k = (*paso)++ % kPasos;
    std::erase_if(cambiantes_, [](const Cambiante& m) { return m.moneda.lock() == nullptr; });
    for (const Cambiante& m : cambiantes_)
      if (auto o = m.moneda.lock())
        o->tint = tinte(k >= kDesde && k < kDesde + 7 ? kPasada[k - kDesde] : m.tipo);
  });
}

void VistaTablero::fijaColor(const Obj& o) {
  std::erase_if(cambiantes_, [&](const Cambiante& m) { return m.moneda.lock() == o; });
}

void VistaTablero::mueve(const Obj& o, int c, int r, int ms, int delay) {
  if (!o) return;
  p_.tweens().cancelTweensOf(*o);
  p_.transition(o, {.time = double(ms), .delay = double(delay), .x = G::x(c), .y = G::y(r)});
}

bool VistaTablero::dibuja(const Event& e) {
  switch (e.kind) {
    case EventKind::CoinPlaced:
      if (Obj& o = en(e.c, e.r)) o->removeSelf();
      en(e.c, e.r) = creaMoneda(e.c, e.r, e.a, e.b, G::y(e.r) - 480);
      return true;
    case EventKind::Rerolled:  // a re-rolled coin takes its plain look
      if (Obj& o = en(e.c, e.r)) {
        fijaColor(o);
        o->tint = tinte(e.a);
      }
      return true;
    case EventKind::DropIn:
      for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 7; ++r) mueve(en(c, r), c, r, e.ms);
      return true;
    case EventKind::MarkerShown: {
      auto m = marcador_.lock();
      if (!m) {
        m = p_.imagen(*tablero_, "mascaratouch.png", 150, 150, 0, 0);
        m->xScale = m->yScale = 0.33;
        m->name = "seleccion";
        marcador_ = m;
      }
      m->x = G::x(e.c);
      m->y = G::y(e.r);
      m->isVisible = true;
      m->toFront();
      return true;
    }
    case EventKind::MarkerParked:
      if (auto m = marcador_.lock()) m->isVisible = false;
      return true;
    case EventKind::SwapOut: {
      p_.sonidos().suena(sonido::kSwip);
      const double mx = (G::x(e.c) + G::x(e.c2)) / 2, my = (G::y(e.r) + G::y(e.r2)) / 2;
      for (const Obj& o : {en(e.c, e.r), en(e.c2, e.r2)})
        if (o) p_.transition(o, {.time = double(e.ms), .x = mx, .y = my});
      return true;
    }
    case EventKind::SwapExchange:
    case EventKind::ShuffleMoved:
    case EventKind::ShuffleRepaired:
      std::swap(en(e.c, e.r), en(e.c2, e.r2));
      mueve(en(e.c, e.r), e.c, e.r, e.ms > 0 ? e.ms : 100);
      mueve(en(e.c2, e.r2), e.c2, e.r2, e.ms > 0 ? e.ms : 100);
      return true;
    case EventKind::LookChanged:
      if (Obj& o = en(e.c, e.r)) {
        // a new picture where the old one is, going on to the cell as the old one was
        const Moneda& m = ronda_.tablero().at(e.c, e.r);
        const double x = o->x, y = o->y;
        o->removeSelf();
        o = creaMoneda(e.c, e.r, m.tipo, e.a, y);
        o->x = x;
        if (x != G::x(e.c) || y != G::y(e.r)) mueve(o, e.c, e.r, 70);
      }
      return true;
    case EventKind::PoliceDimmed:
      if (Obj& o = en(e.c, e.r)) {
        o->alpha = 0.3;
        p_.transition(o, {.time = 0, .delay = double(e.delay), .alpha = 1.0});
      }
      return true;
    case EventKind::CoinCleared:
      if (Obj o = en(e.c, e.r)) {
        en(e.c, e.r) = nullptr;
        if (brilloRecoger_ > 0) {
          auto s = destello(e.c, e.r);
          s->alpha = 0.8;
          s->rotation = giroBrillo_;
          p_.after(brilloRecoger_, quita(s));
        }
        escombros(G::x(e.c), G::y(e.r), 3);
        vuelaALata(o);
      }
      return true;
    case EventKind::CoinSlid: {
      Obj o = en(e.c, e.r);
      en(e.c, e.r) = nullptr;
      if (Obj& destino = en(e.c, e.r2)) destino->removeSelf();
      en(e.c, e.r2) = o;
      mueve(o, e.c, e.r2, e.ms, e.delay);
      return true;
    }
    case EventKind::CoinSpawned:
      if (Obj& o = en(e.c, e.r)) o->removeSelf();
      en(e.c, e.r) = creaMoneda(e.c, e.r, e.a, e.b, G::y(e.r) - 480);
      mueve(en(e.c, e.r), e.c, e.r, e.ms, e.delay);
      return true;
    case EventKind::StreakPaid:
    case EventKind::ComboX2:
      if (!e.texto.empty()) popup(e.texto, 240);
      return true;
    case EventKind::HintShown: {
      if (flechas_) {
        flecha(e.c, e.r, e.a);
        return true;
      }
      miras(e.c, e.r, e.a);
      return true;
    }
    case EventKind::ShuffleStarted:
      p_.sonidos().suena(sonido::kBoard);
      return true;
    default:
      return false;
  }
}

// A collected coin flies to the can and is gone; the can's sound says how full it is.
void VistaTablero::vuelaALata(const Obj& moneda) {
  moneda->toFront();
  moneda->xScale = moneda->yScale = 0.5;
  const engine::Point destino = tablero_->contentToLocal({lataX_, p_.H() * 0.96});
  p_.transition(moneda, {.time = 300,
                         .delay = 100,
                         .x = destino.x,
                         .y = destino.y,
                         .rotation = 360.0,
                         .alpha = 0.6,
                         .onComplete = [this, m = engine::Handle<engine::DisplayObject>(moneda)] {
                           if (auto o = m.lock()) o->removeSelf();
                           const auto n = ronda_.estado().monedasronda;
                           p_.sonidos().suena(
                               n < 70 ? sonido::kLataVacia : n < 150 ? sonido::kLataMedia : sonido::kLataFull, 6);
                         }});
}

void VistaTablero::popup(const std::string& s, double y) {
  auto t = p_.texto(*tablero_, s, 160, y, 22, {1, 1, 0.2f, 1});
  t->name = "popup";
  p_.transition(t, {.time = 900, .delay = 400, .y = y - 60, .alpha = 0.0, .onComplete = quita(t)});
}

void VistaTablero::rayo() {
  const double W = p_.W(), H = p_.H();
  auto r = p_.display().newRect(p_.raiz(), W / 2, H / 2, W, H);
  r->name = "rayo";
  r->alpha = 0;
  engine::Handle<engine::Rect> h(r);
  auto apaga = [h] {
    if (auto x = h.lock()) x->alpha = 0;
  };
  p_.transition(r, {.time = 100, .alpha = 1.0, .onComplete = apaga});
  p_.transition(r, {.time = 200, .delay = 100, .alpha = 1.0, .onComplete = apaga});
  p_.transition(r, {.time = 300, .delay = 500, .alpha = 1.0, .onComplete = [this, h] {
                      if (auto x = h.lock()) p_.transition(x, {.time = 400, .alpha = 0.0, .onComplete = quita(x)});
                    }});
}

void VistaTablero::tiembla(int pasos, bool parar) {
  const double hx = (p_.W() - 320) / 2, hy = (p_.H() - 480) / 2;
  if (temblor_) p_.tweens().cancel(temblor_);
  temblor_ = 0;
  if (parar) {
    tablero_->x = hx;
    tablero_->y = hy;
    return;
  }
  temblor_ = p_.every(
      60,
      [this, hx, hy] {
        tablero_->x = tablero_->x < hx ? hx + 2 : hx - 2;
        tablero_->y = tablero_->y < hy ? hy + 2 : hy - 2;
      },
      pasos);
}

void VistaTablero::desplaza(double dx, double dy) {
  tablero_->x = (p_.W() - 320) / 2 + dx;
  tablero_->y = (p_.H() - 480) / 2 + dy;
}

// The sparkle's seven frames over a cell, once in 240 ms.
std::shared_ptr<engine::Sprite> VistaTablero::destello(int c, int r) {
  auto s = p_.sprite(*tablero_, {"monedasHD/sheet efecto5.png", 100, 100, 7}, {{"brilloextra1", {1, 2, 3, 4, 5, 6, 7}, 240, 1}},
                     100 * 0.44, 100 * 0.42, G::x(c), G::y(r));
  s->name = "brillo";
  return s;
}

// One sparkle of BRILLOTABLERO over a cell.
void VistaTablero::brillo(int c, int r) {
  auto s = destello(c, r);
  s->alpha = 0.8;
  p_.after(240, quita(s));
}

void VistaTablero::tine(int c, int r, engine::Color color) {
  if (const Obj& o = en(c, r)) {
    fijaColor(o);
    o->tint = color;
  }
}

void VistaTablero::pinta(int c, int r, int tipo) { tine(c, r, tinte(tipo)); }

void VistaTablero::sirena() {
  Obj luz = sirena_.lock();
  if (!luz) {
    luz = p_.display().newImageRect(*tablero_, "centellaroja.png", 31, 7.5);
    luz->name = "sirena";
    luz->y = G::y(7) + 20;
    sirena_ = luz;
  }
  luz->x = -200;
  p_.transition(luz, {.time = 500, .x = 320 * p_.game().RATIOX});
  p_.transition(luz, {.time = 500, .delay = 500, .x = 0.0});
}

engine::Point VistaTablero::enPantalla(int c, int r, double dy) const {
  return tablero_->localToContent({G::x(c), G::y(r) + dy});
}

void VistaTablero::baja(double dy, double ms) { p_.transition(tablero_, {.time = ms, .y = tablero_->y + dy}); }

void VistaTablero::desvanece() { p_.transition(tablero_, {.time = 400, .delay = 100, .alpha = 0.0}); }

void VistaTablero::oculta() { tablero_->isVisible = false; }

std::size_t VistaTablero::monedas() const {
  std::size_t n = 0;
  for (const auto& columna : celdas_)
    for (const Obj& o : columna) n += o && !o->removed();
  return n;
}

// The tutorial's hint: two arrows on the coin, turned the way of its swap, blinking
// against each other, then sliding 48 units that way and gone.
void VistaTablero::flecha(int c, int r, int codigo) {
  static const double giro[6] = {0, -90, 0, 90, 180, 0};  // codes 1 up, 2 right, 3 down, 4 left, 5 right
  static const double dx[6] = {0, 0, 48, 0, -48, 48}, dy[6] = {0, -48, 0, 48, 0, 0};
  const int k = codigo >= 1 && codigo <= 5 ? codigo : 0;
  Obj copias[2];
  for (int i = 0; i < 2; ++i) {
    auto f = p_.imagen(*tablero_, "flechatutorial.png", 97, 79, G::x(c), G::y(r));
    f->name = "flechapista";
    f->rotation = giro[k];
    f->xScale = f->yScale = i == 0 ? 0.3 : 0.4;
    if (i == 1) f->alpha = 0.5;
    copias[i] = f;
  }
  p_.transition(copias[0], {.time = 150, .xScale = 0.5, .yScale = 0.5});
  engine::Handle<engine::DisplayObject> a(copias[0]), b(copias[1]);
  p_.every(50, [a, b] {
    auto x = a.lock(), y = b.lock();
    if (!x || !y) return;
    const bool primera = x->alpha < 1;
    x->alpha = primera ? 1 : 0.5;
    y->isVisible = !primera;
  }, 8);
  for (int i = 0; i < 2; ++i)
    p_.transition(copias[i], {.time = 450, .delay = i == 0 ? 300.0 : 250.0, .x = G::x(c) + dx[k], .y = G::y(r) + dy[k],
                              .onComplete = quita(copias[i])});
}

// A hint's two sights on the cell: they pulse and blink, then slide 48 px the way of the
// swap (codes 1 up, 2 right, 3 down, 4 left), or, with no way to show, swell and fade.
void VistaTablero::miras(int c, int r, int codigo) {
  static const double dx[5] = {0, 0, 48, 0, -48}, dy[5] = {0, -48, 0, 48, 0};
  const int k = codigo >= 1 && codigo <= 4 ? codigo : 0;
  auto roja = p_.imagen(*tablero_, "mira roja.png", 80, 74, G::x(c), G::y(r));
  auto amarilla = p_.imagen(*tablero_, "mira amarilla.png", 80, 74, G::x(c), G::y(r));
  roja->name = amarilla->name = "mira";
  roja->xScale = roja->yScale = 0.3;
  amarilla->xScale = amarilla->yScale = 0.4;
  amarilla->alpha = 0;
  const double pulso[4] = {0.7, 0.5, 0.7, 0.5};
  for (int i = 0; i < 4; ++i) p_.transition(roja, {.time = 150, .delay = 150.0 * i, .xScale = pulso[i], .yScale = pulso[i]});
  const double brillo[4][2] = {{0, 0}, {150, 0.5}, {350, 1}, {500, 0.5}};
  for (const auto& [desde, alfa] : brillo) p_.transition(amarilla, {.time = 150, .delay = desde, .alpha = alfa});
  // The first 400 ms they blink in turn.
  engine::Handle<engine::DisplayObject> a(roja), b(amarilla);
  auto turno = std::make_shared<int>(0);
  p_.every(50, [a, b, turno] {
    auto x = a.lock(), y = b.lock();
    if (!x || !y) return;
    const bool fin = ++*turno == 8;
    x->isVisible = fin || *turno % 2 == 0;
    y->isVisible = fin || *turno % 2 == 1;
  }, 8);
  if (k == 0) {
    p_.transition(roja, {.time = 450, .delay = 600, .xScale = 1.5, .yScale = 1.5, .alpha = 0.0, .onComplete = quita(roja)});
    p_.transition(amarilla, {.time = 450, .delay = 650, .xScale = 0.8, .yScale = 0.8, .alpha = 0.0, .onComplete = quita(amarilla)});
    return;
  }
  p_.transition(roja, {.time = 450, .delay = 300, .x = G::x(c) + dx[k], .y = G::y(r) + dy[k], .onComplete = quita(roja)});
  p_.transition(amarilla, {.time = 450, .delay = 250, .x = G::x(c) + dx[k], .y = G::y(r) + dy[k], .onComplete = quita(amarilla)});
}

// ESCOMBROS
void VistaTablero::escombros(double x, double y, int n) {
  Random& rng = p_.contexto().app.random();
  for (int i = 0; i < n; ++i) {
    auto p = p_.imagen(*escombros_, "piedras/piedra" + std::to_string(rng.range(1, 7)) + ".png", 16, 16, x, y);
    p->alpha = 0.8;
    p->rotation = rng.range(0, 360);
    p_.transition(p, {.time = 800,
                      .x = double(rng.range(-50, 480)),
                      .y = 540.0,
                      .xScale = 0.5,
                      .yScale = 0.5,
                      .rotation = double(rng.range(0, 360)),
                      .alpha = 0.6,
                      .onComplete = quita(p)});
  }
}

}  // namespace tovik::play
