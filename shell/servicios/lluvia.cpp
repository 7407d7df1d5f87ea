/*
 * Draws rain that thickens over time, driven by one repeating timer. empezar() creates the Estado,
 * which exists only while it rains; tick() adds the pace to a running sum, and rafaga() drops a
 * burst and raises the pace when the sum passes the threshold. parar() releases the timer, channel
 * and sound before discarding the state.
 */
#include "shell/servicios/lluvia.hpp"

#include "shell/data/game.hpp"
#include "shell/master.hpp"

namespace tovik::shell::servicios {
namespace {

constexpr double kAlfasGota[] = {0.3, 0.5, 0.7, 0.9, 1, 0.1};
struct TamanoCharco {
  double ancho, alto;
};
constexpr TamanoCharco kCharcos[] = {{8, 11.5}, {19.5, 15}, {12.5, 8.5}, {11.5, 11}};  // k = 2..5

}  // namespace

// The functions installed in Master capture this object, so the lifetime ends first.
Lluvia::~Lluvia() {
  lifetime_.end();
  if (estado_) context_.app.engineTimers().cancel(estado_->tick);
}

void Lluvia::instalar() {
  Master& m = context_.master;
  m.animaciondelluvia = lifetime_.guard([this] { empezar(); });
  m.DEJADELLOVER = lifetime_.guard([this] { parar(); });
}

void Lluvia::empezar() {
  parar();  // two ticks would double the pace and leak the first
  estado_ = std::make_unique<Estado>();
  // Loaded even when effects are off, so parar() has a handle to dispose of either way.
  estado_->sonido = context_.audio.loadSound(kSonidoLluvia);
  if (context_.game.efectos == 1) {
    engine::PlayOptions o;
    o.channel = engine::kMusicChannel;
    o.loops = engine::kLoopForever;
    context_.audio.play(estado_->sonido, o);
  }
  estado_->tick = context_.app.engineTimers().performWithDelay(kTickLluviaMs, [this] { tick(); }, 0, lifetime_);
}

void Lluvia::parar() {
  if (!estado_) return;
  context_.app.engineTimers().cancel(estado_->tick);
  context_.audio.stop(engine::kMusicChannel);
  context_.audio.dispose(estado_->sonido);
  estado_.reset();
}

void Lluvia::tick() {
  if (!estado_) return;
  estado_->acumulado += estado_->ritmo;
  // At pace 1 the sum passes 30 on tick 31; at pace 30 it does so on every second tick.
  if (estado_->acumulado > kUmbralRafaga) rafaga();
}

void Lluvia::rafaga() {
  Estado& e = *estado_;
  Random& azar = context_.app.random();
  const int desplazamiento = int(azar.range(1, 12));
  // With an offset of 5, drop 1 starts at x = -70 and drop 30 at 655, each 20 to 99 above the top
  // edge.
  for (int i = 1; i <= e.gotas; ++i) gota(25.0 * i + desplazamiento - 100, -100.0 + double(azar.range(1, 80)));
  e.acumulado = 0;
  ++e.ritmo;
  ++e.gotas;
  // The first burst has no drops, and the count stays one behind the pace until this cap sets both
  // to 30. Puddles begin here too, one per burst, counted only if a scene took them.
  if (e.ritmo >= kRitmoMaximo) {
    e.ritmo = kRitmoMaximo;
    e.gotas = kRitmoMaximo;
    if (e.charcos < kMaximoCharcos && charco()) ++e.charcos;
  }
}

void Lluvia::gota(double x, double y) {
  auto& d = context_.app.display();
  auto g = d.newImageRect(d.stage(), "lluvia1.png", 8, 16.5);
  g->name = "rain drop";
  g->x = x;
  g->y = y;
  g->rotation = 10;
  g->alpha = kAlfasGota[context_.app.random().below(6)];
  engine::TweenParams caida;
  caida.time = kCaidaGotaMs;
  caida.y = d.contentHeight();
  caida.x = x - 30;
  // A weak pointer, so the callback does not itself keep the drop alive.
  std::weak_ptr<engine::Image> debil = g;
  caida.onComplete = [debil] {
    if (auto gota = debil.lock()) gota->removeSelf();
  };
  context_.app.engineTimers().to(g, caida);
}

bool Lluvia::charco() {
  auto escena = context_.master.escena.lock();
  if (!escena) return false;
  auto& d = context_.app.display();
  const int k = int(context_.app.random().range(2, 5));
  // `k` names the image and picks its size: 3 gives "lluvia3.png" at 19.5 by 15.
  const auto& t = kCharcos[k - 2];
  auto c = d.newImageRect(*escena, "lluvia" + std::to_string(k) + ".png", t.ancho, t.alto);
  c->name = "puddle";
  c->x = double(context_.app.random().range(20, 320));
  c->y = double(context_.app.random().range(100, 340));
  return true;
}

}  // namespace tovik::shell::servicios
