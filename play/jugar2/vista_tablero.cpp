#include "play/jugar2/vista_tablero.hpp"

#include <algorithm>
#include <cmath>

#include "engine/app/app.hpp"
#include "engine/random.hpp"
#include "play/jugar2/apariencia_moneda.hpp"
#include "shell/data/game.hpp"

namespace tovik::play {

namespace {
using G = GeometriaTablero;

}  // namespace

std::optional<Celda> GeometriaTablero::celda(double px, double py) {
  const int c = int(std::floor((px - (x(1) - kPasoX / 2)) / kPasoX)) + 1;
  const int r = int(std::floor((py - (y(1) - kPasoY / 2)) / kPasoY)) + 1;
  if (!Tablero::dentro(c, r)) return std::nullopt;
  return Celda{c, r};
}

VistaTablero::VistaTablero(Pincel& pincel, const Ronda& ronda, Grp tablero, Grp escombros, double lataX)
    : p_(pincel), ronda_(ronda), tablero_(std::move(tablero)), escombros_(std::move(escombros)), lataX_(lataX) {
  // The cells' area takes the touches; the frame's picture around it comes in with the
  // coins.
  auto marco = p_.display().newRect(*tablero_, 160, (G::y(1) + G::y(7)) / 2, 7 * G::kPasoX + 8, 7 * G::kPasoY + 8);
  marco->setFillColor(0, 0, 0, 0);
  marco->name = "marcotablero";
  recuadro_ = p_.imagen(*tablero_, "recuadro.png", G::kMarcoAncho, G::kMarcoAlto, 160, 240);
  recuadro_->name = "recuadro";
  recuadro_->alpha = 0;
  // The coins in a layer of their own, so what is drawn over them stays over the coins
  // that fall in later.
  monedas_ = p_.display().newGroup(*tablero_);
  monedas_->name = "monedas";
  marco->addTouchListener([this](const engine::TouchEvent& e) {
    if (alTocar) alTocar(tablero_->contentToLocal({e.x, e.y}), e.phase);
    return true;
  });
}

Obj VistaTablero::creaMoneda(int c, int r, int tipo, int look, double y) {
  const Moneda& m = ronda_.tablero().at(c, r);
  auto o = pintaMoneda(*monedas_, aparienciaMoneda(tipo, Look(look), m.especial), G::x(c), y);
  o->name = "moneda";
  return o;
}

Obj VistaTablero::pintaMoneda(engine::Group& g, const AparienciaMoneda& a, double x, double y) {
  auto o = p_.sprite(g, {a.hoja, int(G::kMoneda), int(G::kMoneda), kCuadrosMoneda}, {a.secuencia}, G::kMoneda,
                     G::kMoneda, x, y);
  o->xScale = o->yScale = G::kEscalaMoneda;
  o->tint = a.tinte;
  return o;
}

// A new picture where the cell's is now, going on to the cell as the old one was.
void VistaTablero::reemplaza(int c, int r, const AparienciaMoneda& a) {
  Obj& o = en(c, r);
  if (!o) return;
  const double x = o->x, y = o->y;
  o->removeSelf();
  o = pintaMoneda(*monedas_, a, x, y);
  o->name = "moneda";
  if (x != G::x(c) || y != G::y(r)) mueve(o, c, r, 70);
}

void VistaTablero::rehace(int c, int r) {
  const Moneda& m = ronda_.tablero().at(c, r);
  reemplaza(c, r, aparienciaMoneda(m.tipo, m.look, m.especial));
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
      reemplaza(e.c, e.r, aparienciaMoneda(e.a, Look::Plana));
      return true;
    case EventKind::DropIn:
      for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 7; ++r) mueve(en(c, r), c, r, e.ms);
      p_.transition(recuadro_, {.time = 600, .delay = 100, .alpha = 1.0});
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
      p_.sonidos().suenaA(sonido::kSwip, kCanalSwip, 0.2f);
      const double mx = (G::x(e.c) + G::x(e.c2)) / 2, my = (G::y(e.r) + G::y(e.r2)) / 2;
      for (const Obj& o : {en(e.c, e.r), en(e.c2, e.r2)})
        if (o) p_.transition(o, {.time = double(e.ms), .x = mx, .y = my});
      return true;
    }
    case EventKind::SwapExchange:
      std::swap(en(e.c, e.r), en(e.c2, e.r2));
      mueve(en(e.c, e.r), e.c, e.r, e.ms > 0 ? e.ms : 100);
      mueve(en(e.c2, e.r2), e.c2, e.r2, e.ms > 0 ? e.ms : 100);
      return true;
    case EventKind::ShuffleMoved:
      mezcla(e);
      return true;
    case EventKind::ShuffleRepaired:  // both show their plain or power-up look
      std::swap(en(e.c, e.r), en(e.c2, e.r2));
      rehace(e.c, e.r);
      rehace(e.c2, e.r2);
      return true;
    case EventKind::LookChanged: {
      const Moneda& m = ronda_.tablero().at(e.c, e.r);
      reemplaza(e.c, e.r, aparienciaMoneda(m.tipo, Look(e.a), m.especial));
      return true;
    }
    case EventKind::PoliceDimmed:
      if (Obj& o = en(e.c, e.r)) {
        o->alpha = 0.3;
        p_.transition(o, {.time = 0, .delay = double(e.delay), .alpha = 1.0});
      }
      return true;
    case EventKind::CoinCleared:
      if (Obj o = en(e.c, e.r)) {
        // the cell's picture waits above the board for its refill; a copy flies
        o->removeSelf();
        en(e.c, e.r) = nullptr;
        aparcada_[std::size_t(e.c)][std::size_t(e.r)] = true;
        if (brilloRecoger_ > 0) {
          auto s = destello(e.c, e.r);
          s->alpha = 0.8;
          s->rotation = giroBrillo_;
          p_.after(brilloRecoger_, quita(s));
        }
        escombros(G::x(e.c), G::y(e.r), 3);  // the clear's
        vuelaALata(e.c, e.r, e.c2 > 0 ? aparienciaMoneda(e.a, Look::Especial, e.c2) : aparienciaMoneda(e.a, Look::Plana),
                   e.a);
      }
      return true;
    case EventKind::CoinSlid: {
      Obj o = en(e.c, e.r);
      en(e.c, e.r) = nullptr;
      aparcada_[std::size_t(e.c)][std::size_t(e.r)] = false;  // its picture stands at its cell
      if (Obj& destino = en(e.c, e.r2)) destino->removeSelf();
      en(e.c, e.r2) = o;
      mueve(o, e.c, e.r2, e.ms, e.delay);
      return true;
    }
    case EventKind::CoinSpawned: {
      // 480 px above where the cell's picture stands: a cleared cell's waits at y -100
      bool& aparcada = aparcada_[std::size_t(e.c)][std::size_t(e.r)];
      const double desde = (aparcada ? -100.0 : G::y(e.r)) - 480;
      aparcada = false;
      if (Obj& o = en(e.c, e.r)) o->removeSelf();
      en(e.c, e.r) = creaMoneda(e.c, e.r, e.a, e.b, desde);
      mueve(en(e.c, e.r), e.c, e.r, e.ms, e.delay);
      return true;
    }
    case EventKind::StreakPaid:
      if (!e.texto.empty()) racha(e.texto);
      return true;
    case EventKind::ComboX2:
      if (!e.texto.empty()) comboX2(e.texto);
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
      // the board dims while its coins burst out of the top-left cell, then comes back
      p_.sonidos().suena(sonido::kBoard, kCanalBarajar, 100);
      p_.after(200, [this] { tablero_->alpha = 0.5; });
      p_.transition(tablero_, {.time = 500, .delay = 400, .alpha = 1.0});
      return true;
    default:
      return false;
  }
}

// A shuffled cell: its coin and the drawn cell's trade places; the cell's picture jumps
// to the top-left cell and flies home, the drawn cell's takes the other's place at once.
void VistaTablero::mezcla(const Event& e) {
  Obj a = en(e.c, e.r), b = en(e.c2, e.r2);
  if (a != b && a && b) {
    a->x = b->x;
    a->y = b->y;
    if (a->x != G::x(e.c2) || a->y != G::y(e.r2)) mueve(a, e.c2, e.r2, e.ms);
    else p_.tweens().cancelTweensOf(*a);
  }
  en(e.c, e.r) = b;
  en(e.c2, e.r2) = a;
  if (b) {
    p_.tweens().cancelTweensOf(*b);
    b->x = G::x(1);
    b->y = G::y(1);
    mueve(b, e.c, e.r, e.ms);
  }
}

// VUELAMONEDA: a burst and a tinted ring where the coin was, and a copy of it flying
// to the can, which dips and sounds how full it is.
void VistaTablero::vuelaALata(int c, int r, const AparienciaMoneda& apariencia, int tipo) {
  const double x = G::x(c), y = G::y(r);
  escombros(x, y, 3);

  auto estallido = p_.sprite(*tablero_, {"nuevaexplosion_Spritesheet.png", 200, 200, 6},
                             {{"estallido", {5, 6, 6, 6, 6, 6}, 1500, 1}}, 400, 400, x, y);
  estallido->name = "estallido";
  estallido->alpha = 0;
  estallido->xScale = estallido->yScale = 0.1;
  p_.transition(estallido,
                {.time = 780, .y = y + 100, .xScale = 0.5, .yScale = 0.5, .alpha = 0.5, .onComplete = quita(estallido)});

  auto aro = p_.display().newImageRect(*tablero_, "arin.png", 33, 33);
  const auto& capas = tablero_->children();
  tablero_->insertAt(std::size_t(std::find(capas.begin(), capas.end(), monedas_) - capas.begin()), aro);  // under the coins
  aro->name = "aro";
  aro->x = x;
  aro->y = y;
  if (tipo >= 1 && tipo <= 7) aro->tint = tinte(tipo);
  p_.transition(aro, {.time = 100, .xScale = 1.5, .yScale = 1.5, .alpha = 1.0});
  p_.transition(aro, {.time = 100, .delay = 200, .xScale = 1.8, .yScale = 1.8, .alpha = 0.0,
                      .onComplete = [this, x, y, h = engine::Handle<engine::DisplayObject>(aro)] {
                        if (auto o = h.lock()) o->removeSelf();
                        escombros(x, y, 2);
                      }});

  auto copia = pintaMoneda(*tablero_, apariencia, x, y);
  copia->name = "vuelo";
  const engine::Point destino = tablero_->contentToLocal({lataX_, p_.H() * 0.96});
  p_.after(100, [h = engine::Handle<engine::DisplayObject>(copia)] {
    if (auto o = h.lock()) o->alpha = 0.6;
  });
  p_.transition(copia, {.time = 300,
                        .delay = 100,
                        .x = destino.x,
                        .y = destino.y,
                        .rotation = 360.0,
                        .onComplete = [this, m = engine::Handle<engine::DisplayObject>(copia)] {
                          if (auto o = m.lock()) o->removeSelf();
                          if (alLlegarALata) alLlegarALata();
                          const auto n = ronda_.estado().monedasronda;
                          p_.sonidos().suenaA(
                              n < 70 ? sonido::kLataVacia : n < 150 ? sonido::kLataMedia : sonido::kLataFull, kCanalLata,
                              0.25f);
                        }});
  // its fade starts just before it lands and is cut short by the landing
  p_.transition(copia, {.time = 180, .delay = 380, .xScale = 0.1, .yScale = 0.1, .alpha = 0.0});
}

// The streak's box in the middle of the board: its two lines swell in, a star bursts
// behind the bills, and all of it goes.
void VistaTablero::racha(const std::string& texto) {
  const auto corte = texto.find('\n');
  const std::string lineas[2] = {texto.substr(0, corte), corte == std::string::npos ? "" : texto.substr(corte + 1)};
  auto caja = p_.display().newRect(*tablero_, 160, 246, 140, 80);
  caja->name = "cajaracha";
  caja->setStrokeColor(200 / 255.f, 120 / 255.f, 40 / 255.f);
  caja->strokeWidth = 4;
  caja->setFillColor(60 / 255.f, 60 / 255.f, 60 / 255.f);
  caja->alpha = 0;
  p_.transition(caja, {.time = 300, .alpha = 0.6});
  p_.transition(caja, {.time = 200, .delay = 1500, .alpha = 0.0, .onComplete = quita(caja)});

  auto estrella = p_.imagen(*tablero_, "fxpuntos10.png", 100, 101, 160, 260);
  estrella->name = "estrellaracha";
  estrella->xScale = estrella->yScale = 0.2;
  estrella->alpha = 0;
  estrella->rotation = p_.azar().range(1, 359);
  p_.transition(estrella, {.time = 50, .delay = 100, .xScale = 1.0, .yScale = 1.0, .alpha = 1.0});
  p_.transition(estrella,
                {.time = 450, .delay = 380, .xScale = 1.6, .yScale = 1.6, .alpha = 0.0, .onComplete = quita(estrella)});

  const engine::Color colores[2] = {{230 / 255.f, 203 / 255.f, 20 / 255.f, 1}, {1, 1, 1, 1}};
  for (int i = 0; i < 2; ++i) {
    if (lineas[i].empty()) continue;
    auto t = p_.texto(*tablero_, lineas[i], 160, 240 + 20 * i, 22, colores[i]);
    t->name = "popup";
    t->xScale = t->yScale = 0.1;
    t->alpha = 0;
    const double lleno = std::min(1.0, (140 - 2 * 6) / std::max(1.0, t->width));  // a long streak stays in its box
    p_.transition(t, {.time = 300, .xScale = lleno, .yScale = lleno, .alpha = 1.0});
    p_.transition(t, {.time = 200, .delay = 1500, .xScale = 0.1, .yScale = 0.1, .alpha = 0.0, .onComplete = quita(t)});
  }
}

// COMBOX2's line over the whole scene, on the top bar, on a dark plate that keeps it
// readable over the bar's own texts.
void VistaTablero::comboX2(const std::string& texto) {
  auto t = p_.display().newGroup(p_.raiz());
  t->x = 160 + (p_.W() - 320) / 2;
  t->y = 60 + (p_.H() - 480) / 2;
  // On a dark plate as wide as the top bar's target line: at y 60 it lies over that line,
  // which would show through it.
  auto placa = p_.display().newRoundedRect(*t, 0, 1, 0, 28, 8);
  placa->fill = {0.12f, 0.07f, 0.03f, 0.88f};
  placa->width = std::max(p_.texto(*t, texto, 0, 0, 18)->width + 16, 240.0);
  t->name = "combox2";
  t->xScale = t->yScale = 0.1;
  t->alpha = 0;
  p_.transition(t, {.time = 300, .xScale = 1.0, .yScale = 1.0, .alpha = 1.0});
  p_.transition(t, {.time = 200, .delay = 1000, .xScale = 0.1, .yScale = 0.1, .alpha = 0.0, .onComplete = quita(t)});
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

void VistaTablero::pintada(int c, int r, int color) { reemplaza(c, r, aparienciaPintada(color)); }

void VistaTablero::pinta(int c, int r, int tipo) { reemplaza(c, r, aparienciaMoneda(tipo, Look::Plana)); }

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
  Random& rng = p_.azar();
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
