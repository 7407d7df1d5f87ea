/*
 * Plays the end of a round as a timed sequence over the board and credits the result to the game.
 * efectoscierre() stores the Tally in the master and calls construir(), which draws the columns
 * and schedules the rest: panelTotales() at 1300 ms, fusion() at 1800 and desenlace() at kCredito.
 * Later steps use texts made by earlier ones, so the times also fix the order. The amounts come
 * from cierre_ when the tally is constructed; the counting on screen only displays them, and the
 * game changes in one step in desenlace(). The play button ends in salir(), which clears
 * everything and opens the next scene.
 */
#include "flow/tally/efectoscierre.hpp"

#include <cmath>
#include <utility>

#include "engine/app/app.hpp"
#include "engine/log.hpp"
#include "engine/settings/settings.hpp"
#include "flow/lienzo.hpp"
#include "flow/tally/barra_compartir.hpp"
#include "flow/tally/tally_estado.hpp"
#include "flow/transjugar/escenario.hpp"
#include "shell/data/formato.hpp"
#include "shell/data/game.hpp"
#include "shell/data/intel.hpp"
#include "shell/master.hpp"
#include "shell/progreso/anuncios.hpp"

namespace tovik::flow::tally {
namespace {

using lienzo::rgb;

constexpr const char* kFuente = "Aller_BdIt";
// These paths are also the keys of sonidos_. A sound that sonar() is to play must be in the
// loading list of construir(), or sonar() returns without playing it.
constexpr const char* kDisparos = "toviksounds/FX14 - Recuento Final (Disparos 2).mp3";
constexpr const char* kMonedas = "toviksounds/FX14 - Recuento Final (Conteo Monedas 2).mp3";
constexpr const char* kBilletes = "toviksounds/FX14 - Recuento Finale Conteo Billetes.mp3";
constexpr const char* kCompra = "toviksounds/FX4 - Compra Propiedad.mp3";
constexpr const char* kExplosion = "toviksounds/FX18 - Explosion.mp3";
constexpr const char* kClic = "toviksounds/Fx1 - Botones.mp3";

// Centres of the four columns in the 320-wide layout, 79 units apart. kBilleteX sits a few units
// to the left of them, and kEntradaColumna is the delay in ms before a column comes in.
constexpr double kColumnaX[4] = {42, 121, 200, 279};
constexpr double kBilleteX[4] = {36, 116, 196, 275};
constexpr double kEntradaColumna[4] = {20, 300, 500, 800};

// Module `001`: the tally running now. Left tallies go at the next event drain, never
// inside one of their own handlers.
std::shared_ptr<Tally> retirar(shell::Master& master) { return std::static_pointer_cast<Tally>(std::move(master.tally)); }

// Colour of the objective fill by game mode; mode 1 and any value outside 2 to 4 give green.
engine::Color colorDelModo(int modo) {
  switch (modo) {
    case 2: return rgb(250, 150, 0);
    case 3: return rgb(0, 50, 200);
    case 4: return rgb(50, 250, 125);
    default: return rgb(0, 200, 0);
  }
}

}  // namespace

// Draws nothing; construir() does that. The members initialise in the order the class declares
// them, so cierre_ must stay declared ahead of valores_ and pasado_, which read it. The two
// opening balances are copied here because desenlace() changes the game long before the screen has
// finished counting from them.
Tally::Tally(shell::AppContext& context, const play::ResultadoRonda& r)
    : c_(context),
      game_(context.game),
      ronda_(r),
      cierre_(context.game, Ronda{.billetes = r.dineroronda,
                                  .monedas = r.monedasronda,
                                  .combos = r.losmultiples,
                                  .racha = r.RACHAMASLARGA,
                                  .modo = r.modo,
                                  .target = r.target,
                                  .pasado = r.pasonivel}),
      valores_(cierre_.valores()),
      pasado_(cierre_.pasado()),
      coins0_(context.game.coins),
      fortuna0_(context.game.totalfortuna) {}

// Ending vida_ comes first, so guarded callbacks are cut off before the sounds go. After salir()
// both lists are already empty, so nothing is cancelled or disposed twice.
Tally::~Tally() {
  vida_.end();
  for (auto id : pedidos_) c_.http.cancel(id);
  for (auto& [nombre, s] : sonidos_) {
    if (s) c_.audio.dispose(s);
  }
}

// Wraps the callback twice: vida_.guard() covers the end of the tally itself, and the inner check
// covers a play scene that went while the master still holds the tally.
engine::TweenId Tally::timer(double ms, std::function<void()> fn, int veces) {
  // A tally whose play scene has gone (the back key's give-up) plays and credits no more.
  auto siSigue = [this, fn = std::move(fn)] {
    if (grupo4_ && !grupo4_->removed()) fn();
  };
  // Tied to the tally's group, so a tally left with its play scene leaves no timer behind.
  const engine::Owner duenio = grupo4_ ? engine::Owner(grupo4_) : engine::Owner(vida_);
  auto id = c_.app.tweens().performWithDelay(ms, vida_.guard(std::move(siSigue)), veces, duenio);
  // Ids stay listed after their timer has finished; only stop() empties the list.
  TIMERS.push_back(id);
  return id;
}

// Unlike timer(), a transition belongs to vida_ and not to the group. The completion callback is
// guarded only when there is one, so an empty one stays empty.
engine::TweenId Tally::mover(const std::shared_ptr<engine::DisplayObject>& o, engine::TweenParams p) {
  p.owner = vida_;
  if (p.onComplete) p.onComplete = vida_.guard(std::move(p.onComplete));
  auto id = c_.app.tweens().to(o, std::move(p));
  TRANSITIONS.push_back(id);
  return id;
}

// Does nothing when effects are off or the sound was not loaded by construir(). The channel is
// stopped first, so a new sound cuts off the one still playing there.
void Tally::sonar(const std::string& archivo, int canal, int fadeIn) {
  if (game_.efectos != 1) return;
  auto it = sonidos_.find(archivo);
  if (it == sonidos_.end()) return;
  c_.audio.stop(canal);
  engine::PlayOptions o;
  o.channel = canal;
  o.fadeInMs = fadeIn;
  c_.audio.play(it->second, std::move(o));
}

// Centres the text on x by default. The totals and balances pass `izquierda`, because they grow to
// the right and alinearSaldo() measures from a label's left edge.
std::shared_ptr<engine::Text> Tally::letra(engine::Group& g, const std::string& t, double tam, double x, double y,
                                           engine::Color color, bool izquierda) {
  return lienzo::texto(c_.app.display(), g, t,
                       {.tamano = tam, .x = x, .y = y, .color = color,
                        .alinear = izquierda ? engine::TextAlign::Left : engine::TextAlign::Center, .fuente = kFuente});
}

// Called once per tally, after the master holds it. The opening state is drawn here at once; the
// totals, the merge and the credit follow from the three timers near the end.
std::shared_ptr<engine::Group> Tally::construir() {
  auto& audio = c_.audio;
  audio.stop(25);
  audio.fadeOut(engine::kSoundtrackChannel, 1000);
  audio.fadeOut(engine::kMusicChannel, 1000);
  if (game_.efectos == 1) {
    for (const char* s : {kDisparos, kMonedas, kBilletes, kCompra, kExplosion}) sonidos_[s] = audio.loadSound(s);
    sonar(kDisparos, 28);
  }
  enLinea_ = c_.master.internet();  // asked once; sharing follows this answer only

  auto& d = c_.app.display();
  ancho_ = d.contentWidth();
  alto_ = d.contentHeight();
  // Centres the 320 by 480 layout on the real screen. With a content size of 360 by 560 the group
  // moves by 20 and 40, and layout coordinates stay as they are.
  dx_ = (ancho_ - 320) / 2;
  dy_ = (alto_ - 480) / 2;
  // Must exist before the first timer(), which takes its owner from grupo4_ and whose callbacks
  // are skipped while it is null.
  grupo4_ = std::make_shared<engine::Group>();
  grupo4_->name = "grupo4";
  grupo4_->x = dx_;
  grupo4_->y = dy_;
  // The overlay takes every touch: the board below must not react.
  grupo4_->addTouchListener([](const engine::TouchEvent&) { return true; });
  // Starts invisible, with the board still showing through. fusion() fades it in and darkens the
  // veil from 0.1 to 0.6.
  fondo_ = d.newImageRect(*grupo4_, fondoDelEscenario(game_), 320 * game_.RATIOX, 480 * game_.RATIOY,
                          engine::ImageFolder::Documents);
  fondo_->name = "tally background";
  fondo_->x = 160;
  fondo_->y = 240;
  fondo_->alpha = 0;
  velo_ = d.newRect(*grupo4_, 160, 240, 320 * game_.RATIOX, 480 * game_.RATIOY);
  velo_->name = "tally dim";
  velo_->fill = rgb(0, 0, 0);
  velo_->alpha = 0.1;
  velo_->addTouchListener([](const engine::TouchEvent&) { return true; });
  // The order of creation is the order of drawing: streak and stars in grupo3_ at the bottom,
  // column labels in grupo2_, and values and panels in grupo_ on top.
  grupo3_ = d.newGroup(*grupo4_);
  grupo2_ = d.newGroup(*grupo4_);
  grupo_ = d.newGroup(*grupo4_);

  columnas();
  // panelTotales() has to run before fusion(), which copies the handles of the two totals it
  // creates. desenlace() in turn needs the objective fill from the panel and comes after both
  // totals have been counted.
  timer(1300, [this] { panelTotales(); });
  timer(1800, [this] { fusion(); });
  timer(kCredito, [this] { desenlace(); });
  decoracion();
  return grupo4_;
}

void Tally::columnas() {
  auto& d = c_.app.display();
  const int idioma = game_.idioma;
  // `lata` is the can number + 1: 2 to 7 show cans 1 to 6; anything else the first can.
  const int lata = game_.lata >= 2 && game_.lata <= 7 ? game_.lata : 2;
  struct Imagen {
    std::string archivo;
    double w, h, escala;
  };
  const Imagen imagenes[4] = {{"objetocara.png", 109, 177, 0.4},
                              {"cajaregistradora.png", 162, 198, 0.4},
                              {"lata" + std::to_string(lata - 1) + ".png", 109, 177, 0.4},
                              {"lux.png", 120, 141, 0.6}};
  for (int k = 0; k < 4; ++k) {
    auto img = d.newImageRect(*grupo_, imagenes[k].archivo, imagenes[k].w, imagenes[k].h);
    img->name = "column " + std::to_string(k + 1);
    img->x = kColumnaX[k];
    img->y = 74;
    img->xScale = img->yScale = 0.2;
    img->alpha = 0;
    auto etiqueta = letra(*grupo2_, std::string(kColumnas[k](idioma)), 12, kColumnaX[k], 132, rgb(255, 150, 0));
    etiqueta->alpha = 0;
    auto monedas = letra(*grupo_, "0", 14, kColumnaX[k], 20, rgb(255, 150, 0));
    monedas->name = "tally value " + std::to_string(k + 1);
    monedas->alpha = 0;
    auto billetes = letra(*grupo_, "0", 14, kBilleteX[k], 118, rgb(0, 220, 0));
    billetes->name = "tally value " + std::to_string(k + 5);
    billetes->alpha = 0;
    valoresTexto_[std::size_t(k)] = monedas;
    valoresTexto_[std::size_t(k + 4)] = billetes;
    const double e = imagenes[k].escala;
    // The last column starts at 800 ms and is in place at 1150, ahead of the panel at 1300.
    mover(img, {.time = 350, .delay = kEntradaColumna[k], .xScale = e, .yScale = e, .alpha = 1.0});
    // The column's flash: a quick burst at a random turn as it comes in.
    auto destello = d.newImageRect(*grupo_, "fxpuntos10.png", 100, 101);
    destello->name = "column flash";
    destello->x = kColumnaX[k];
    destello->y = 74;
    destello->xScale = destello->yScale = 0.2;
    destello->alpha = 0;
    destello->rotation = c_.app.random().range(0, 359);
    mover(destello, {.time = 50, .delay = kEntradaColumna[k], .xScale = 1.2, .yScale = 1.2, .alpha = 1.0});
    // Waits 180 ms so that the 50 ms burst is over before the fade takes the same scale and alpha.
    // The callback holds the image itself and removes it at the end.
    mover(destello, {.time = 450, .delay = kEntradaColumna[k] + 180, .xScale = 1.8, .yScale = 1.8, .alpha = 0.0,
                     .onComplete = [destello] { destello->removeSelf(); }});
    for (const std::shared_ptr<engine::DisplayObject>& o :
         {std::shared_ptr<engine::DisplayObject>(etiqueta), std::shared_ptr<engine::DisplayObject>(monedas),
          std::shared_ptr<engine::DisplayObject>(billetes)}) {
      mover(o, {.time = 350, .delay = kEntradaColumna[k], .alpha = 1.0});
    }
  }
  // The eight count-ups: 30 ticks of 60 ms, the exact amount at the last.
  auto tick = std::make_shared<int>(0);
  // One timer drives all eight texts, so they finish together. 30 ticks of 60 ms take 1800 ms, so
  // the amounts are complete before fusion() sends the first text off at 2000.
  timer(
      60,
      [this, tick] {
        ++*tick;
        for (std::size_t i = 0; i < 8; ++i) {
          if (auto t = valoresTexto_[i].lock()) t->setText(formato(cuentaAscendente(valores_.v[i], *tick, 30)));
        }
      },
      kTicksCuenta);
}

// Builds the lower half: the two totals at zero, the combo and streak lines, the objective bar and
// the balances as they were before the round.
void Tally::panelTotales() {
  auto& d = c_.app.display();
  auto& g = *grupo_;
  const int idioma = game_.idioma;
  // newImageRect() appends to the group, so children().back() in the next statement is this same
  // icon. Nothing may be inserted between the two.
  d.newImageRect(g, "coins.png", 30, 32)->x = 30;
  g.children().back()->y = 170;
  d.newImageRect(g, "dinero.png", 50, 30)->x = 30;
  g.children().back()->y = 210;
  auto tm = letra(g, "0", 14, 94, 170, rgb(255, 150, 0), true);
  tm->name = "coins total";
  totalMonedas_ = tm;
  auto tb = letra(g, "0", 14, 94, 210, rgb(0, 220, 0), true);
  tb->name = "bills total";
  totalBilletes_ = tb;
  textoCombos_ = letra(g, std::string(kLineaCombos(idioma)) + std::to_string(ronda_.losmultiples), 14, 160, 170,
                       rgb(255, 255, 255), true);
  textoRacha_ = letra(g, std::string(kLineaRacha(idioma)) + std::to_string(ronda_.RACHAMASLARGA), 14, 160, 210,
                      rgb(255, 255, 255), true);

  auto marco = d.newImageRect(g, "barraobjetivo.png", 302, 28);
  marco->x = 160;
  marco->y = 244;
  // Anchored at its left edge so that a growing width extends it to the right only. It stays
  // hidden until desenlace() gives it the colour of the mode.
  relleno_ = d.newRect(g, 16, 244, 1, 20);
  relleno_->name = "objective fill";
  relleno_->anchorX = 0;
  relleno_->isVisible = false;
  // The shadow is a second copy one unit off and drawn first. Whoever changes the bar text must
  // change both, as creditoPase() and cierreFallo() do.
  sombraBarra_ = letra(g, ronda_.textoObjetivo, 14, 159, 245, rgb(0, 0, 0));
  auto tbar = letra(g, ronda_.textoObjetivo, 14, 160, 244, rgb(255, 255, 255));
  tbar->name = "bar text";
  textoBarra_ = tbar;

  for (double x : {144.0, 234.0}) {
    auto f = d.newImageRect(g, "fondobilletes.png", 194, 50);
    f->x = x;
    f->y = 310;
  }
  auto halo = d.newImageRect(g, "halo.png", 100, 100);
  halo->x = 54;
  halo->y = 310;
  halo->alpha = 0.2;
  auto brillo2 = d.newImageRect(g, "brillo2.png", 240, 237);
  brillo2->x = 54;
  brillo2->y = 310;
  brillo2->xScale = brillo2->yScale = 0.55;
  auto brillo = d.newImageRect(g, "brillo.png", 240, 237);
  brillo->x = 54;
  brillo->y = 320;
  brillo->xScale = brillo->yScale = 0.5;
  brillo->tint = rgb(255, 200, 0);
  auto fortuna = d.newImageRect(g, "fortuna.png", 100, 84.5);
  fortuna->x = 54;
  fortuna->y = 310;
  engine::Handle<engine::Image> h2(brillo2), h1(brillo);
  engine::App* app = &c_.app;
  // A count of 0 keeps the timer repeating until stop() or the end of its owner. The two glows
  // turn in opposite directions, the larger one a full turn in 72 ticks, and the other dims on
  // about one tick in three.
  timer(
      60,
      [h2, h1, app] {
        if (auto b = h2.lock()) b->rotation += 5;
        if (auto b = h1.lock()) {
          b->rotation -= 4;
          b->alpha = app->random().below(3) == 0 ? 0.7 : 1;
        }
      },
      0);

  auto etiqueta = [&](const Par& p, double y, engine::Handle<engine::Text>& lbl) {
    letra(g, std::string(p(idioma)), 16, 100, y + 1, rgb(90, 90, 90), true);
    lbl = letra(g, std::string(p(idioma)), 16, 100, y, rgb(255, 255, 255), true);
  };
  etiqueta(kTotalMonedas, 300, etiquetaMonedas_);
  etiqueta(kTotalBilletes, 320, etiquetaBilletes_);
  // The x of 0 is provisional; the alinearSaldo() calls below place the balances once the label
  // widths are known.
  sombraMonedas_ = letra(g, formato(coins0_), 16, 0, 301, rgb(90, 90, 90), true);
  auto sm = letra(g, formato(coins0_), 16, 0, 300, rgb(255, 230, 0), true);
  sm->name = "coins balance";
  saldoMonedas_ = sm;
  sombraBilletes_ = letra(g, formato(fortuna0_), 16, 0, 321, rgb(90, 90, 90), true);
  auto sb = letra(g, formato(fortuna0_), 16, 0, 320, rgb(0, 230, 0), true);
  sb->name = "bills balance";
  saldoBilletes_ = sb;
  alinearSaldo(etiquetaMonedas_, saldoMonedas_, sombraMonedas_);
  alinearSaldo(etiquetaBilletes_, saldoBilletes_, sombraBilletes_);
}

// Puts a balance and its shadow 6 units after the label, whose width depends on the language. A
// label at x 100 that is 90 wide gives 196. Without a label nothing moves.
void Tally::alinearSaldo(const engine::Handle<engine::Text>& etiqueta, const engine::Handle<engine::Text>& saldo,
                         const engine::Handle<engine::Text>& sombra) {
  auto e = etiqueta.lock();
  if (!e) return;
  const double x = e->x + e->width + 6;
  if (auto s = saldo.lock()) s->x = x;
  if (auto s = sombra.lock()) s->x = x;
}

// Takes whole balances, not increments, and touches only the texts; the game is not written here.
void Tally::mostrarSaldos(std::int64_t monedas, std::int64_t billetes) {
  for (const auto& h : {saldoMonedas_, sombraMonedas_}) {
    if (auto t = h.lock()) t->setText(formato(monedas));
  }
  for (const auto& h : {saldoBilletes_, sombraBilletes_}) {
    if (auto t = h.lock()) t->setText(formato(billetes));
  }
  alinearSaldo(etiquetaMonedas_, saldoMonedas_, sombraMonedas_);
  alinearSaldo(etiquetaBilletes_, saldoBilletes_, sombraBilletes_);
}

// Runs two things side by side: the eight values fly into the totals, and the totals count up on
// their own timers. The counting does not wait for a value to land.
void Tally::fusion() {
  auto& d = c_.app.display();
  auto& rng = c_.app.random();
  // The coin values fly to the bills line, the bill values to the coins line.
  for (int k = 0; k < 4; ++k) {
    auto t = valoresTexto_[std::size_t(k)].lock();
    if (!t) continue;
    // `d` and `rng` are references to objects of the app, so capturing them by reference stays
    // valid after this function returns. Arrivals are 200 ms apart, the first 600 ms after the
    // start.
    mover(t, {.time = 400, .delay = 200.0 + 200 * k, .x = 100.0, .y = 215.0, .onComplete = [this, t, &d, &rng] {
                t->removeSelf();
                sonar(kMonedas, 24);
                sonar(kMonedas, 24);
                for (int i = 0; i < 8; ++i) {
                  auto m = d.newImageRect(*grupo_, "m" + std::to_string(rng.range(1, 4)) + ".png", 34, 37);
                  m->x = 50;
                  m->y = 130;
                  m->xScale = m->yScale = 0.1;
                  mover(m, {.time = 450, .x = double(rng.range(0, 300)), .y = double(rng.range(-20, 380)),
                            .xScale = 1.2, .yScale = 1.2, .alpha = 0.3, .onComplete = [m] { m->removeSelf(); }});
                }
              }});
  }
  for (int k = 0; k < 4; ++k) {
    auto t = valoresTexto_[std::size_t(k + 4)].lock();
    if (!t) continue;
    // The bill values leave once the coin values have landed: the last coin value arrives at 1200
    // ms and the first bill value starts at 1300.
    mover(t, {.time = 400, .delay = 1300.0 + 200 * k, .x = 100.0, .y = 180.0, .onComplete = [this, t, &d, &rng] {
                t->removeSelf();
                for (int i = 0; i < (pasado_ ? 3 : 1); ++i) sonar(kBilletes, 4);
                for (int i = 0; i < 15; ++i) {
                  auto b = d.newImageRect(*grupo_, "b" + std::to_string(rng.range(1, 4)) + ".png", 46, 54);
                  b->x = 160;
                  b->y = 244;
                  b->xScale = b->yScale = 0.1;
                  mover(b, {.time = 150, .x = double(rng.range(100, 300)), .y = double(rng.range(60, 430)),
                            .xScale = 1.2, .yScale = 1.2, .alpha = 0.3, .onComplete = [b] { b->removeSelf(); }});
                }
              }});
  }
  // Waits `desde` ms, then counts in 30 ms ticks. The handle is copied, so a text that has gone is
  // skipped, yet the last tick still calls records().
  auto contar = [this](engine::Handle<engine::Text> texto, std::int64_t total, double desde, bool monedas) {
    auto tick = std::make_shared<int>(0);
    timer(desde, [this, texto, total, tick, monedas] {
      timer(
          30,
          [this, texto, total, tick, monedas] {
            ++*tick;
            if (auto t = texto.lock()) t->setText(formato(cuentaAscendente(total, *tick, 32)));
            if (*tick == kTicksCuenta) records(monedas ? 0 : 1);
          },
          kTicksCuenta);
    });
  };
  // Coins end at 700 + 900 ms and bills at 800 + 900, that is 3400 and 3500 ms after the call.
  // Both must stay before kCredito at 4000: records() compares with the old record, which the
  // credit overwrites.
  contar(totalMonedas_, valores_.monedas, 700, true);
  contar(totalBilletes_, valores_.billetes, 800, false);
  mover(fondo_, {.time = 1000, .delay = 800, .alpha = 1.0});
  mover(velo_, {.time = 1000, .delay = 800, .alpha = 0.6});
}

void Tally::records(int fase) {
  // After the coins total: records 1 and 3; after the bills total: 2 and 4. The badges
  // compare with the record as it is now; the record itself is written with the credit.
  static constexpr int kOrden[2][2] = {{0, 2}, {1, 3}};
  const auto batidos = cierre_.recordsBatidos(game_);
  for (int i : kOrden[fase]) {
    if (!batidos[std::size_t(i)]) continue;
    auto combos = textoCombos_.lock();
    auto racha = textoRacha_.lock();
    switch (i) {
      case 0: badge(30, 180); break;
      case 1: badge(30, 220); break;
      case 2: badge(160 + (combos ? combos->width : 0), 188); break;
      default: badge(150 + (racha ? racha->width : 0), 228); break;
    }
  }
}

void Tally::badge(double x, double y) {
  auto& d = c_.app.display();
  auto& rng = c_.app.random();
  auto b = d.newImageRect(*grupo_, std::string(kImagenRecord(game_.idioma)), 52.5, 20);
  b->name = "record badge";
  b->x = 160;
  b->y = 220;
  b->xScale = b->yScale = 20;
  b->alpha = 0;
  // Three transitions on the same scale, timed not to overlap: the badge lands from 0 to 700 ms,
  // swells from 800 to 1100 and settles by 1400.
  mover(b, {.time = 700, .x = x, .y = y, .xScale = 1.0, .yScale = 1.0, .alpha = 1.0});
  mover(b, {.time = 300, .delay = 800, .xScale = 1.8, .yScale = 1.8});
  mover(b, {.time = 300, .delay = 1100, .xScale = 1.0, .yScale = 1.0});
  // On landing a flash over the badge grows and fades.
  timer(700, [this, x, y] {
    auto f = c_.app.display().newImageRect(*grupo_, "arin.png", 65, 65);
    f->name = "badge flash";
    f->x = x;
    f->y = y;
    mover(f, {.time = 200, .xScale = 2.0, .yScale = 2.0, .alpha = 0.0, .onComplete = [f] { f->removeSelf(); }});
  });
  const int estrellas = rng.range(24, 40);
  for (int i = 0; i < estrellas; ++i) {
    auto e = d.newImageRect(*grupo3_, "estrellafx.png", 10, 10);
    e->x = x;
    e->y = y + 20;
    e->alpha = 0;
    const double ex = x + rng.range(-30, 30), ey = y + 20 + rng.range(-30, 30);
    mover(e, {.time = double(rng.range(300, 500)), .delay = 500, .x = ex, .y = ey, .alpha = 1.0});
    // A star needs at most 500 + 500 ms to come out, so a fade that starts at 1000 or later never
    // competes with it for alpha.
    mover(e, {.time = 500, .delay = double(rng.range(1000, 1200)), .xScale = 0.1, .yScale = 0.1, .alpha = 0.0,
              .onComplete = [e] { e->removeSelf(); }});
  }
  sonar(kExplosion, 26, 300);
}

// The turning point of the sequence. The credit comes first, since calculo() takes its result, and
// only then does the screen branch into pass or failure. If the play scene goes before this timer
// fires, timer() skips it and nothing is credited.
void Tally::desenlace() {
  // The whole credit at once: a back key after this point can no longer raise the level
  // without paying the round.
  credito_ = cierre_.acreditar(game_);
  // What the owned businesses and luxuries added (bills, coins), for the trace.
  const auto& v = cierre_.valores().v;
  trace::emit("ingresos", std::to_string(v[5] + v[7]) + " " + std::to_string(v[1] + v[3]));
  shell::calculoobjetivos::calculo(c_, credito_->calculo);
  // The bar is still one unit wide here; the branch that follows makes it grow.
  if (relleno_) {
    relleno_->fill = colorDelModo(ronda_.modo);
    relleno_->isVisible = true;
  }
  if (pasado_) {
    creditoPase();
  } else {
    cierreFallo();
  }
}

// The game already holds the new balances, so the display counts from the saved opening ones up to
// opening plus round.
void Tally::creditoPase() {
  const std::int64_t B = valores_.billetes, C = valores_.monedas;
  auto tick = std::make_shared<int>(0);
  timer(
      30,
      [this, tick, B, C] {
        ++*tick;
        if (relleno_) relleno_->width = 1 + 9.7 * *tick;
        // Integer division drops the remainder: 100 coins give 3 a tick and 90 after 30 ticks, and
        // fewer than 30 do not move at all. The timer below sets the exact balance.
        mostrarSaldos(coins0_ + (C / 30) * *tick, fortuna0_ + (B / 30) * *tick);
      },
      kTicksCuenta);
  // The ticks last 900 ms, so this runs after the last of them and its exact figures are not
  // overwritten. Counted from the call it is kBarraFinal.
  timer(1000, [this, B, C] {
    const std::string texto(textoResultado(ronda_.modo, true, game_.idioma));
    for (const auto& h : {textoBarra_, sombraBarra_}) {
      if (auto t = h.lock()) t->setText(texto);
    }
    sonar(kCompra, 4);
    mostrarSaldos(coins0_ + C, fortuna0_ + B);
    for (const auto& h : {saldoBilletes_, saldoMonedas_}) {
      auto t = h.lock();
      if (!t) continue;
      // The two balances share this loop, and only the coins get the slightly taller pop.
      const bool monedas = h.lock() == saldoMonedas_.lock();
      t->xScale = 1.1;
      t->yScale = monedas ? 1.15 : 1.1;
      mover(t, {.time = 500, .delay = 100, .xScale = 1.0, .yScale = 1.0});
    }
    // Uses the answer stored by construir(), so a connection that changes during the tally does
    // not change the bar. The tally owns the share bar.
    if (enLinea_) {
      compartir_ = std::make_unique<BarraCompartir>(*this);
      compartir_->construir();
    } else {
      barraConsejo();
    }
  });
}

// Fills the bar to the fraction reached, then runs the round's totals down and updates only the
// coins balance.
void Tally::cierreFallo() {
  const double f = cierre_.fraccion();
  auto tick = std::make_shared<int>(0);
  timer(
      30,
      [this, tick, f] {
        ++*tick;
        // The width grows in step with the fraction: with f at 0.5, tick 30 gives 1 + 0.5 * 9.375
        // * 30, about 142 units.
        if (relleno_) relleno_->width = 1 + f * 300.0 / 32.0 * *tick;
      },
      kTicksCuenta);
  // Shows the full total, then passes it through drenaje() tick by tick. Bills finish at 1400 ms
  // and coins at 2200, before the tip bar arrives at 2400.
  auto drenar = [this](engine::Handle<engine::Text> texto, std::int64_t total, double desde) {
    timer(desde, [this, texto, total] {
      if (auto t = texto.lock()) t->setText(std::to_string(total));
      auto n = std::make_shared<int>(0);
      timer(
          30,
          [texto, total, n] {
            ++*n;
            if (auto t = texto.lock()) t->setText(std::to_string(drenaje(total, *n)));
          },
          kTicksCuenta);
    });
  };
  drenar(totalBilletes_, valores_.billetes, 500);
  drenar(totalMonedas_, valores_.monedas, 1300);
  timer(1000, [this] {
    const std::string texto(textoResultado(ronda_.modo, false, game_.idioma));
    for (const auto& h : {textoBarra_, sombraBarra_}) {
      if (auto t = h.lock()) t->setText(texto);
    }
    if (relleno_) mover(relleno_, {.time = 500, .alpha = 0.0, .width = 0.0});
  });
  timer(1500, [this] {
    // The coins of a failed round are added and the bills balance stays as it was: 500 coins and
    // 40 from the round show 540.
    mostrarSaldos(coins0_ + valores_.monedas, fortuna0_);
    saltoMonedas(1.25);
    auto billete = c_.app.display().newImageRect(*grupo_, "tbillseffect.png", 32, 32.5);
    billete->x = 84;
    billete->y = 310;
    // Three slides in a row, each delayed by the time of those before it: out by 400 ms, back by
    // 700 and out again by 900, when the bill is removed.
    mover(billete, {.time = 400, .x = 300.0});
    mover(billete, {.time = 300, .delay = 400, .x = 110.0});
    mover(billete, {.time = 200, .delay = 700, .x = 300.0, .onComplete = [billete] { billete->removeSelf(); }});
  });
  // kBarraFallo counts from the start of the tally but this code runs at kCredito, so the
  // difference, 2400 ms, is what remains.
  timer(kBarraFallo - kCredito, [this] { barraConsejo(); });
}

// Text and shadow are scaled together, otherwise they would come apart during the pop.
void Tally::saltoMonedas(double escala) {
  for (const auto& h : {saldoMonedas_, sombraMonedas_}) {
    auto t = h.lock();
    if (!t) continue;
    t->xScale = t->yScale = escala;
    mover(t, {.time = 500, .delay = 100, .xScale = 1.0, .yScale = 1.0});
  }
}

// Everything goes into a group under grupo_, so salir() removes the bar, the tip and the button
// without knowing them.
void Tally::barraConsejo() {
  auto& d = c_.app.display();
  auto barra = d.newGroup(*grupo_);
  barra->name = "tip bar";
  const double w = 320 * game_.RATIOX;
  auto abajo = d.newRect(*barra, 160, 403, w, 40);
  abajo->fill = rgb(10, 10, 30, 0.6f);
  auto arriba = d.newRect(*barra, 160, 400, w, 40);
  arriba->fill = rgb(20, 20, 40);
  arriba->stroke = rgb(212, 175, 55);
  arriba->strokeWidth = 1;
  auto icono = d.newImageRect(*barra, "i.png", 18, 18);
  icono->x = 10;
  icono->y = 400;
  // The tip is picked with the random generator, so it is taken once and kept; two calls could
  // give the shadow and the text different tips.
  const std::string consejo(intel::IN(game_, c_.app.random()));
  lienzo::texto(d, *barra, consejo, {.tamano = 10, .x = 24, .y = 401, .color = rgb(0, 80, 200),
                                     .alinear = engine::TextAlign::Left, .caja = 280, .alto = 36, .fuente = kFuente});
  lienzo::texto(d, *barra, consejo, {.tamano = 10, .x = 24, .y = 400, .color = rgb(255, 255, 255),
                                     .alinear = engine::TextAlign::Left, .caja = 280, .alto = 36, .fuente = kFuente})
      ->name = "tip";
  // Taking dy_ off turns a screen position into one of the group. With a height of 560 and dy_ at
  // 40, y is 482, which is 38 above the bottom edge.
  botonJugar(*barra, alto_ - 38 - dy_);
}

void Tally::botonJugar(engine::Group& g, double y) {
  auto b = c_.app.display().newImageRect(g, "btnplay.png", 40, 40);
  b->name = "tally play";
  b->x = 280 * game_.RATIOX - dx_;
  b->y = y;
  botonJugar_ = b;
  // The listener belongs to the button, so it keeps only a handle; a shared pointer here would
  // make the image hold itself alive.
  engine::Handle<engine::Image> h(b);
  b->addTouchListener([this, h, vivo = vida_.token()](const engine::TouchEvent& e) {
    auto o = h.lock();
    // The token is tested before any member is used, since the button's group may outlive the
    // tally. The touch is still consumed.
    if (vivo.expired() || !o || !o->isVisible) return true;
    if (e.phase == engine::TouchPhase::Began) {
      o->xScale = o->yScale = 1.1;
      if (game_.efectos == 1) {
        auto& audio = c_.audio;
        // The click is loaded apart from sonidos_, which salir() disposes of, so it can play on
        // while the scene changes. Its completion callback frees it and captures the audio engine,
        // not the tally.
        auto clic = audio.loadSound(kClic);
        audio.stop(11);
        engine::PlayOptions po;
        po.channel = 11;
        po.fadeInMs = 300;
        engine::Audio* a = &audio;
        po.onComplete = [a, clic](const engine::AudioCompletion&) { a->dispose(clic); };
        audio.play(clic, std::move(po));
      }
      return true;
    }
    // Any phase other than Began restores the size, but only Ended leaves, so a cancelled touch
    // does not close the tally.
    o->xScale = o->yScale = 1;
    if (e.phase == engine::TouchPhase::Ended) salir();
    return true;
  });
}

// Adds the moving ornaments. It runs after columnas() and puts its rings in the same group, so
// they have to be sent behind the pictures.
void Tally::decoracion() {
  auto& d = c_.app.display();
  auto racha = d.newImageRect(*grupo3_, "fxpuntos9.png", 460, 150);
  racha->x = -420;
  racha->y = 64;
  mover(racha, {.time = 500, .delay = 600, .x = 190.0});
  std::vector<engine::Handle<engine::Image>> anillos;
  for (int k = 0; k < 4; ++k) {
    struct Anillo {
      const char* archivo;
      double w, h;
    };
    for (const Anillo a : {Anillo{"fxpuntos2.png", 191, 198}, Anillo{"fxpuntos.png", 260, 260},
                           Anillo{"fxpuntosb.png", 260, 260}}) {
      auto img = d.newImageRect(*grupo_, a.archivo, a.w, a.h);
      img->x = kColumnaX[k];
      img->y = 74;
      img->xScale = img->yScale = 0.3;
      img->alpha = 0;
      // Each ring goes below everything already in grupo_, so within a column the last one listed
      // ends up lowest.
      img->toBack();
      mover(img, {.time = 350, .delay = kEntradaColumna[k], .alpha = 1.0});
      anillos.push_back(img);
    }
  }
  timer(1300, [this] {
    brillito();
    timer(500, [this] { brillito(); }, 0);
  });
  timer(
      50,
      [anillos] {
        // The rings were stored three to a column, so i % 3 gives the kind of ring. Index 7 is the
        // second ring of the third column and turns 25 degrees a tick.
        static constexpr double kGiro[3] = {50, 25, -25};
        for (std::size_t i = 0; i < anillos.size(); ++i) {
          if (auto a = anillos[i].lock()) a->rotation += kGiro[i % 3];
        }
      },
      0);
}

// A sparkle grows in 260 ms, rests until 500 and is removed at 1560. With a new one every 500 ms,
// about three or four are on screen at a time.
void Tally::brillito() {
  auto& rng = c_.app.random();
  auto b = c_.app.display().newImageRect(*grupo_, rng.range(0, 1) ? "brillito2.png" : "brillito.png", 96, 106);
  b->name = "tally sparkle";
  b->x = rng.range(20, 90) * game_.RATIOX;
  b->y = rng.range(270, 340);
  b->xScale = b->yScale = 0.01;
  b->alpha = 0;
  mover(b, {.time = 260, .xScale = 0.25, .yScale = 0.25, .rotation = double(rng.range(0, 10)), .alpha = 1.0});
  mover(b, {.time = 1060, .delay = 500, .xScale = 0.01, .yScale = 0.01, .alpha = 0.5, .onComplete = [b] { b->removeSelf(); }});
}

// Cancels from newest to oldest. Clearing the lists makes a second call harmless, as when a
// replaced tally is stopped again.
void Tally::stop() {
  auto& tw = c_.app.tweens();
  for (auto it = TIMERS.rbegin(); it != TIMERS.rend(); ++it) tw.cancel(*it);
  for (auto it = TRANSITIONS.rbegin(); it != TRANSITIONS.rend(); ++it) tw.cancel(*it);
  TIMERS.clear();
  TRANSITIONS.clear();
}

// Runs inside the button's own touch handler. Timers and transitions stop before the groups go, so
// no callback works on a removed layer, and the flag set first turns a second tap into nothing.
void Tally::salir() {
  if (saliendo_) return;
  saliendo_ = true;
  stop();
  for (const auto& g : {grupo_, grupo2_, grupo3_, grupo4_}) {
    if (g) g->removeSelf();
  }
  shell::calculoobjetivos::LIMPIA(c_);
  for (auto& [nombre, s] : sonidos_) {
    if (s) c_.audio.dispose(s);
  }
  sonidos_.clear();
  for (auto id : pedidos_) c_.http.cancel(id);  // a pending post earns nothing
  pedidos_.clear();
  // The result of the credit decides; the value computed at the start serves only if no credit was
  // made.
  const bool pasado = credito_ ? credito_->pasado : pasado_;
  const shell::SceneArg valor = credito_ && credito_->valor ? shell::SceneArg(*credito_->valor) : shell::SceneArg();
  // Language 2 opens `frases2`, any other language `frases1`.
  const std::string frases = "frases" + std::to_string(game_.idioma == 2 ? 2 : 1);
  auto& m = c_.master;
  // Module `001` is discarded: the next time-up builds the tally afresh.
  auto yo = retirar(c_.master);
  // The posted function holds the last reference, so the tally outlives this method and the
  // listener that called it, and is destroyed when the event runs.
  c_.app.events().post([yo] {});
  m.QUITAESCENA("001", "fade");
  m.NUEVAESCENA(frases, "fade", {}, false, pasado, valor);
}

// The old tally is stopped at once, so two never animate together, but it is released through the
// event queue. The master's reference keeps the new one alive; the returned group does not own it.
std::shared_ptr<engine::Group> efectoscierre(shell::AppContext& context, const play::ResultadoRonda& ronda) {
  if (auto viejo = retirar(context.master)) {
    viejo->stop();
    context.app.events().post([viejo] {});
  }
  auto tally = std::make_shared<Tally>(context, ronda);
  context.master.tally = tally;
  return tally->construir();
}

// Gives up the master's reference directly, without the event queue, so it must not be called from
// one of the tally's own handlers. With no tally held it does nothing.
void descartar(shell::Master& master) { retirar(master).reset(); }

void instalar() {
  play::registraCierre(efectoscierre, false);
  play::registraDescarte([](shell::AppContext& c) { descartar(c.master); });
}

namespace {
// The play scene hands over to this tally in every program that links the game.
const bool instalado = [] {
  // Initialising this constant is what makes the call, at program start; no other code here calls
  // instalar().
  instalar();
  return true;
}();
}  // namespace

}  // namespace tovik::flow::tally

