// The board drawn from the model's events: one picture per cell, moved as the events
// say, and touches on the board turned into the model's touches.
#include "engine/app/app.hpp"
#include "play/jugar2/jugar2.hpp"
#include "shell/data/game.hpp"

namespace tovik::play {

namespace {
using G = GeometriaTablero;

// The colour tint table, colours 1..7.
constexpr engine::Color kTinte[8] = {{1, 1, 1, 1},
                                     {250 / 255.f, 250 / 255.f, 250 / 255.f, 1},
                                     {1, 128 / 255.f, 0, 1},
                                     {1, 1, 0, 1},
                                     {250 / 255.f, 0, 0, 1},
                                     {76 / 255.f, 0, 153 / 255.f, 1},
                                     {0, 128 / 255.f, 1, 1},
                                     {0, 1, 0, 1}};

// Maps a special's number straight to its sheet; entry 0 only fills the place so that numbers 1 to
// 7 can serve as the index.
const char* hojaEspecial(int k) {
  static const char* const hojas[8] = {"",
                                       "monedasHD/sheet raton hi res.png",
                                       "monedasHD/sheet bomba hi res.png",
                                       "monedasHD/sheet misil hi res.png",
                                       "monedasHD/sheet tiempo hi res.png",
                                       "monedasHD/sheet binoculares hi res.png",
                                       "monedasHD/sheet pistola.png",
                                       "monedasHD/sheet rolo hi res.png"};
  // Any number outside 1 to 7, such as -1 or 8, falls back to entry 0 instead of reading outside
  // the array.
  return k >= 1 && k <= 7 ? hojas[k] : hojas[0];
}
}  // namespace

// Makes the picture but doesn't store it: the caller must put it in celdas_. The height is passed
// separately from the row because new coins start above the board and replaced ones start where
// the old picture was.
Jugar2::Obj Jugar2::creaMoneda(int c, int r, int tipo, int look, double y) {
  const Moneda& m = partida_->ronda().tablero().at(c, r);
  std::string hoja = "monedasHD/monedas de colores efectos.png";
  // The tests run from weakest to strongest and a later match overwrites an earlier one, so a coin
  // of type kPolicia gets the police sheet even with the block look. The special look counts only
  // if the model's coin has a special number above 0.
  if (Look(look) == Look::Bloque || tipo == kBloque) hoja = "monedasHD/sheet block.png";
  if (Look(look) == Look::Policia || tipo == kPolicia) hoja = "monedasHD/monedas policia.png";
  if (Look(look) == Look::Especial && m.especial > 0) hoja = hojaEspecial(m.especial);
  auto o = display().newImageRect(*tablero_, hoja, G::kCelda - 2, G::kCelda - 2);
  o->name = "moneda";
  o->x = G::x(c);
  o->y = y;
  pintaMoneda(*o, tipo, look);
  return o;
}

void Jugar2::pintaMoneda(engine::DisplayObject& o, int tipo, int /*look*/) {
  // White leaves the picture's own colours as they are, which is what types outside 1 to 7 get.
  // The range test also keeps the index inside kTinte.
  o.tint = tipo >= 1 && tipo <= 7 ? kTinte[tipo] : engine::Color{1, 1, 1, 1};
}

// celdas_ has to follow the model: an event that moves, adds or removes a coin changes both the
// grid entry and the picture. Model data read here is the board as it stands when the events are
// drawn, not as it was when each one was recorded.
void Jugar2::dibujaEventos(const std::vector<Event>& eventos) {
  auto& celdas = celdas_;
  // Returns a reference, so assigning to en(c, r) changes the grid itself. Columns and rows count
  // from 1.
  auto en = [&](int c, int r) -> Obj& { return celdas[std::size_t(c)][std::size_t(r)]; };
  auto mueve = [&](const Obj& o, int c, int r, int ms, int delay = 0) {
    if (!o) return;
    // An earlier move may still be running; left alone it would pull the coin towards its old cell
    // while the new one pulls it elsewhere.
    tweens().cancelTweensOf(*o);
    transition(o, {.time = double(ms), .delay = double(delay), .x = G::x(c), .y = G::y(r)});
  };
  for (const Event& e : eventos) {
    switch (e.kind) {
      case EventKind::CoinPlaced:
        // The old picture goes first, since overwriting the entry alone would leave it on the
        // board with nothing pointing to it. The new coin waits 480 above its cell until DropIn
        // brings it down.
        if (Obj& o = en(e.c, e.r)) o->removeSelf();
        en(e.c, e.r) = creaMoneda(e.c, e.r, e.a, e.b, G::y(e.r) - 480);
        break;
      case EventKind::Rerolled:
        // Only the tint changes; the sheet chosen when the coin was made stays.
        if (Obj& o = en(e.c, e.r)) pintaMoneda(*o, e.a, 0);
        break;
      case EventKind::DropIn:
        for (int c = 1; c <= 7; ++c)
          for (int r = 1; r <= 7; ++r) mueve(en(c, r), c, r, e.ms);
        barra_->isVisible = true;
        transition(barra_, {.time = 600, .delay = 100, .y = (H() - 480) / 2});
        break;
      case EventKind::MarkerShown:
        // Made on first use, then kept and only shown or hidden. It is brought to the front each
        // time because coins created since would otherwise cover it.
        if (!marcador_) {
          auto m = display().newRoundedRect(*tablero_, 0, 0, G::kCelda, G::kCelda, 6);
          m->setFillColor(1, 1, 1, 0);
          m->setStrokeColor(1, 1, 0.3f, 1);
          m->strokeWidth = 3;
          m->name = "seleccion";
          marcador_ = m;
        }
        marcador_->x = G::x(e.c);
        marcador_->y = G::y(e.r);
        marcador_->isVisible = true;
        marcador_->toFront();
        break;
      case EventKind::MarkerParked:
        if (marcador_) marcador_->isVisible = false;
        break;
      case EventKind::SwapOut: {
        sonidos_.suena("FX Swip.mp3");
        // Both coins meet halfway: centres at x 100 and 140 would meet at 120. The grid isn't
        // touched yet; SwapExchange does that.
        const double mx = (G::x(e.c) + G::x(e.c2)) / 2, my = (G::y(e.r) + G::y(e.r2)) / 2;
        for (const Obj& o : {en(e.c, e.r), en(e.c2, e.r2)})
          if (o) transition(o, {.time = double(e.ms), .x = mx, .y = my});
        break;
      }
      case EventKind::SwapExchange:
      case EventKind::ShuffleMoved:
      case EventKind::ShuffleRepaired:
        // The grid entries are exchanged first, so each cell already names its new coin when
        // mueve() sends that coin to the cell's centre. A time of 0 becomes 100 ms.
        std::swap(en(e.c, e.r), en(e.c2, e.r2));
        mueve(en(e.c, e.r), e.c, e.r, e.ms > 0 ? e.ms : 100);
        mueve(en(e.c2, e.r2), e.c2, e.r2, e.ms > 0 ? e.ms : 100);
        break;
      case EventKind::LookChanged:
        if (Obj& o = en(e.c, e.r)) {
          // a new picture where the old one is, going on to the cell as the old one was
          const Moneda& m = partida_->ronda().tablero().at(e.c, e.r);
          // Read before the old picture is removed and o is overwritten; o refers to the grid
          // entry, so the assignment also stores the new picture.
          const double x = o->x, y = o->y;
          o->removeSelf();
          o = creaMoneda(e.c, e.r, m.tipo, e.a, y);
          o->x = x;
          // The old picture's move ended with it, so a coin caught on its way gets a new one of 70
          // ms.
          if (x != G::x(e.c) || y != G::y(e.r)) mueve(o, e.c, e.r, 70);
        }
        break;
      case EventKind::PoliceDimmed:
        if (Obj& o = en(e.c, e.r)) {
          o->alpha = 0.3;
          // With a time of 0 the transition works as a timer: the coin stays at 0.3 and jumps back
          // to full after e.delay.
          transition(o, {.time = 0, .delay = double(e.delay), .alpha = 1.0});
        }
        break;
      case EventKind::CoinCleared:
        // A copy, not a reference: the next line empties the entry, and the picture is still
        // needed for its flight. Emptying it at once frees the cell for the coin that falls in.
        if (Obj o = en(e.c, e.r)) {
          en(e.c, e.r) = nullptr;
          escombros(G::x(e.c), G::y(e.r), 3);
          vuelaALata(o);
        }
        break;
      case EventKind::CoinSlid: {
        Obj o = en(e.c, e.r);
        // Emptied before the target is looked at, so even with r2 equal to r the coin would not
        // remove itself. Slides stay within one column.
        en(e.c, e.r) = nullptr;
        if (Obj& destino = en(e.c, e.r2)) destino->removeSelf();
        en(e.c, e.r2) = o;
        mueve(o, e.c, e.r2, e.ms, e.delay);
        break;
      }
      case EventKind::CoinSpawned: {
        // As with CoinPlaced, but the fall starts straight away with the event's own time and
        // delay.
        if (Obj& o = en(e.c, e.r)) o->removeSelf();
        en(e.c, e.r) = creaMoneda(e.c, e.r, e.a, e.b, G::y(e.r) - 480);
        mueve(en(e.c, e.r), e.c, e.r, e.ms, e.delay);
        break;
      }
      case EventKind::Counters:
        escribeContadores();
        break;
      case EventKind::StreakPaid:
      case EventKind::ComboX2:
        if (!e.texto.empty()) popup(e.texto, 240);
        break;
      case EventKind::TargetText:
        meta_->setText(e.texto);
        // The colour is packed as red, green and blue bytes: 0xFF8000 gives 255, 128 and 0, that
        // is 1, 0.5 and 0.
        meta_->setFillColor(float((e.a >> 16) & 255) / 255.f, float((e.a >> 8) & 255) / 255.f,
                            float(e.a & 255) / 255.f);
        break;
      case EventKind::GoalReached:
        efectoRayo();
        break;
      case EventKind::HintShown: {
        auto mira = display().newRoundedRect(*tablero_, G::x(e.c), G::y(e.r), G::kCelda + 4, G::kCelda + 4, 10);
        mira->setFillColor(1, 1, 1, 0);
        mira->setStrokeColor(0.2f, 1, 0.2f, 1);
        mira->strokeWidth = 2;
        mira->name = "mira";
        // The timer holds only a handle, so if the frame has gone before the time is up, lock()
        // gives null and nothing is done.
        after(e.ms > 0 ? e.ms : 1000, [m = engine::Handle<engine::Rect>(mira)] {
          if (auto x = m.lock()) x->removeSelf();
        });
        break;
      }
      case EventKind::ShuffleStarted:
        sonidos_.suena("FX6 - Board Monedas.mp3");
        break;
      case EventKind::ShuffleButtonGone:
        transition(barajarBoton_, {.time = double(e.ms), .x = 420.0});
        transition(barajar_, {.time = double(e.ms), .x = 420.0});
        break;
      default:
        break;
    }
  }
}

// A collected coin flies to the can and is gone; the can's sound says how full it is.
void Jugar2::vuelaALata(const Obj& moneda) {
  // The caller has already taken the coin out of celdas_, so later board events no longer reach
  // this picture.
  moneda->toFront();
  moneda->xScale = moneda->yScale = 0.5;
  // The coin remains a child of the board, so the can's place on screen has to be converted to
  // board coordinates.
  const engine::Point destino = tablero_->contentToLocal({lata_->x, H() * 0.96});
  transition(moneda, {.time = 300,
                      .delay = 100,
                      .x = destino.x,
                      .y = destino.y,
                      .rotation = 360.0,
                      .alpha = 0.6,
                      .onComplete = [this, m = engine::Handle<engine::DisplayObject>(moneda)] {
                        if (auto o = m.lock()) o->removeSelf();
                        // Read on landing, 400 ms after the flight was ordered, so coins counted
                        // meanwhile are included. 69 still sounds empty, 70 to 149 half full, 150
                        // and above full.
                        const auto n = partida_->estado().monedasronda;
                        sonidos_.suena(n < 70 ? sonido::kLataVacia : n < 150 ? sonido::kLataMedia : sonido::kLataFull,
                                       6);
                      }});
}

void Jugar2::popup(const std::string& s, double y) {
  auto t = texto(*tablero_, s, 160, y, 22, {1, 1, 0.2f, 1});
  t->name = "popup";
  // Stands still for 400 ms, then rises 60 while fading, and is removed at 1300 ms.
  transition(t, {.time = 900, .delay = 400, .y = y - 60, .alpha = 0.0, .onComplete = [h = engine::Handle<engine::Text>(t)] {
                   if (auto x = h.lock()) x->removeSelf();
                 }});
}

bool Jugar2::tocaTablero(const engine::TouchEvent& e) {
  // Every path returns true, so a touch that gets here is consumed even when there is no round or
  // it is over.
  if (!partida_ || saliendo_) return true;
  const EstadoRonda& st = partida_->estado();
  if (st.finronda) return true;
  const engine::Point p = tablero_->contentToLocal({e.x, e.y});
  // Only the start of a touch is tested against the water; a drag begun above the surface may go
  // on below it.
  if (e.phase == engine::TouchPhase::Began && partida_->aguaVisible()) {
    // The water rises from the board's lower edge: at a scale of 0.5 its surface is 152 above
    // kAbajo. Since y grows downwards, a larger p.y lies under water.
    const double superficie = G::kAbajo - 304 * partida_->aguaEscalaY();
    if (p.y >= superficie) {
      sonidos_.suena(sonido::kAguaTocada, 11);
      return true;
    }
  }
  const auto celda = G::celda(p.x, p.y);
  // A point that falls on no cell is swallowed without telling the model, whatever its phase.
  if (!celda) return true;
  Fase fase = Fase::moved;
  switch (e.phase) {
    case engine::TouchPhase::Began:
      fase = Fase::began;
      break;
    case engine::TouchPhase::Moved:
      fase = Fase::moved;
      break;
    case engine::TouchPhase::Ended:
      fase = Fase::ended;
      break;
    default:
      fase = Fase::cancelled;
      break;
  }
  partida_->ronda().tocaMoneda(celda->c, celda->r, fase);
  return true;
}

}  // namespace tovik::play
