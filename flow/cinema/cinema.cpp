/*
 * Plays a film from timers and tweens, then leaves the scene. build() picks the film, makes the
 * centred 320 by 480 frame that holds it and hands over to fija(), tres() or final(), which set
 * out their timeline at once as delays in milliseconds. Timers, the menu button and the back key
 * all end in salir(), where saliendo_ lets just the first through. Display objects stack in the
 * order they are made, so the order of the creation calls decides what covers what. The repeating
 * callbacks that move objects lock a handle first and skip an object already removed.
 */
#include "flow/cinema/cinema.hpp"

#include <array>
#include <utility>

#include "engine/app/app.hpp"
#include "engine/random.hpp"
#include "flow/lienzo.hpp"
#include "shell/data/game.hpp"
#include "shell/scene_registry.hpp"

namespace tovik::flow {
namespace {

using lienzo::rgb;
constexpr const char* kFuente = "Aller";

}  // namespace

void Cinema::build(const shell::SceneParams& params) {
  auto& d = display();
  w_ = contentWidth();
  h_ = contentHeight();
  pelicula_ = d.newGroup(group());
  pelicula_->name = "film";
  // Splits the spare room evenly: a content area of 360 by 570 puts the frame at 20, 45.
  pelicula_->x = (w_ - 320) / 2;
  pelicula_->y = (h_ - 480) / 2;

  // A scene argument of any value asks for the ending; without one the completed level chooses the
  // film.
  const cinema::Pelicula p =
      params.argument.is_null() ? cinema::peliculaPara(game().levelcompleto) : cinema::Pelicula{cinema::Final{}};
  if (const auto* f = std::get_if<cinema::Fija>(&p)) {
    fija(*f);
  } else if (const auto* t = std::get_if<cinema::Tres>(&p)) {
    tres(*t);
  } else if (std::holds_alternative<cinema::Final>(p)) {
    final();
  } else {
    // No film at this level: the won screen follows all the same.
    after(cinema::kFinSinPelicula, [this] { salir("002"); });
  }
}

// The still comes back transparent and centred in the frame, so the caller has to fade it in.
std::shared_ptr<engine::Image> Cinema::still(int n) {
  auto img = display().newImageRect(*pelicula_, "cinemas/Cinema " + std::to_string(n) + ".png", 320 * game().RATIOX,
                                    480 * game().RATIOY);
  img->name = "still " + std::to_string(n);
  img->x = 160;
  img->y = 240;
  img->alpha = 0;
  return img;
}

// The dimming starts at 6000 and takes 2000, so it ends at 8000, just as kFinFija leaves.
void Cinema::fija(const cinema::Fija& f) {
  auto& d = display();
  auto img = still(f.imagen);
  transition(img, {.time = 1000, .alpha = 1.0});
  // Captions count from 1 and the table from 0: caption 5 reads entry 4, and a 0 would index out
  // of range.
  const std::string leyenda(cinema::kLeyendas[std::size_t(f.leyenda - 1)](game().idioma));
  auto& g = *pelicula_;
  std::shared_ptr<engine::Text> t;
  switch (f.leyenda) {
    // The dark copy goes in first, one unit left and down, so the light line lies over it and
    // leaves it showing as a shadow.
    case 1:
      lienzo::texto(d, g, leyenda, {.tamano = 14, .x = 9, .y = 451, .color = rgb(30, 30, 30),
                                    .alinear = engine::TextAlign::Left, .fuente = kFuente});
      t = lienzo::texto(d, g, leyenda, {.tamano = 14, .x = 10, .y = 450, .color = rgb(245, 245, 245),
                                        .alinear = engine::TextAlign::Left, .fuente = kFuente});
      break;
    case 2:
    case 4:
      // Both copies hang from their top edge, so a caption that wraps in the 100-wide box grows
      // downwards from the same height.
      lienzo::texto(d, g, leyenda, {.tamano = 14, .x = 211, .y = 383, .color = rgb(60, 60, 60),
                                    .alinear = engine::TextAlign::Left, .caja = 100, .alto = 80, .fuente = kFuente})
          ->anchorY = 0;
      t = lienzo::texto(d, g, leyenda, {.tamano = 14, .x = 210, .y = 384, .color = rgb(200, 150, 0),
                                        .alinear = engine::TextAlign::Left, .caja = 100, .alto = 80, .fuente = kFuente});
      t->anchorY = 0;
      break;
    default:
      t = lienzo::texto(d, g, leyenda, {.tamano = 14, .x = 180, .y = 455, .color = rgb(200, 200, 200),
                                        .alinear = engine::TextAlign::Left, .fuente = kFuente});
      break;
  }
  t->name = "caption";
  atenuar(6000);
  after(cinema::kFinFija, [this] { salir("002"); });
}

// For level 50 the first still fades out from 5000 to 7000, the second comes in from 6000 to 8000,
// the flash starts at 12050, the third still follows at 14150, and the dimming runs from 19050 to
// 21050, when finDeTres() leaves.
void Cinema::tres(const cinema::Tres& t) {
  auto a = still(t.imagenes[0]);
  auto b = still(t.imagenes[1]);
  auto c = still(t.imagenes[2]);
  // This raises it over the third as well, so the third can show only once the second has been
  // hidden or faded.
  b->toFront();  // the second above the first
  auto mascara = display().newImageRect(*pelicula_, "historiamascara.png", 1000, 1520);
  mascara->name = "film mask";
  mascara->x = 160;
  mascara->y = 240;
  // At 0.35 the mask measures 350 by 532, just larger than the frame; at 4.5 it is 4500 by 6840.
  // Being made after toFront() keeps it above the stills.
  mascara->xScale = mascara->yScale = 0.35;
  transition(mascara, {.time = 1500, .delay = 100, .xScale = 4.5, .yScale = 4.5});

  transition(a, {.time = 2000, .alpha = 1.0});
  // The fade-in ends at 2000 and the earliest primeraSale in the table is 3500, so the two alpha
  // tweens on this still do not overlap.
  transition(a, {.time = t.primeraSaleMs, .delay = t.primeraSale, .alpha = 0.0});
  transition(b, {.time = t.segundaEntraMs, .delay = t.segundaEntra, .alpha = 1.0});
  if (t.segundaSeDesvanece) {
    // Ends at 12500; with the flash at 12050, the still is gone before the white is full at 13650.
    transition(b, {.time = 2000, .delay = 10500, .alpha = 0.0});
  } else {
    engine::Handle<engine::Image> hb(b);
    after(t.destello, [hb] {
      if (auto s = hb.lock()) s->isVisible = false;
    });
  }
  // The flash is fading from 2100 to 3100 after its start, and the table's 2100 and 2500 fall
  // inside that, so the third still emerges from under the white.
  transition(c, {.time = 500, .delay = t.destello + t.terceraTrasDestello, .alpha = 1.0});
  after(t.destello, [this, f = t.destello] { destello(f); });
  atenuar(t.destello + 7000);
  after(cinema::finDeTres(t), [this] { salir("002"); });
}

// The rectangle goes into the scene's group, not the film frame, so it covers the whole content
// area. Blinks run from 150 to 1000, then the white builds from 1100 to 1600, holds until 2100 and
// is gone at 3100.
void Cinema::destello(double f) {
  auto flash = display().newRect(group(), w_ / 2, h_ / 2, w_, h_);
  flash->name = "flash";
  flash->alpha = 0;
  engine::Handle<engine::Rect> h(flash);
  // Resets the alpha after a blink; otherwise the next tween would start from full white and show
  // no change.
  auto apagar = [h] {
    if (auto r = h.lock()) r->alpha = 0;
  };
  (void)f;  // times below are from the start of the flash
  for (double t : {150.0, 300.0, 450.0, 600.0, 750.0, 900.0}) {
    transition(flash, {.time = 100, .delay = t, .alpha = 1.0, .onComplete = apagar});
  }
  transition(flash, {.time = 200, .delay = 800, .alpha = 1.0, .onComplete = apagar});
  transition(flash, {.time = 500, .delay = 1100, .alpha = 1.0});
  transition(flash, {.time = 1000, .delay = 2100, .alpha = 0.0});
}

// Works on the scene's whole group, so the film and the flash go down to half together.
void Cinema::atenuar(double desde) { transition(groupPtr(), {.time = 2000, .delay = desde, .alpha = 0.5}); }

// The layers from back to front are street, sky, balloon, sea, coconuts, road and car; moving a
// call here changes what passes behind what.
void Cinema::final() {
  auto& d = display();
  auto& g = *pelicula_;
  const double rx = game().RATIOX, ry = game().RATIOY;
  auto blanco = d.newRect(g, 160, 240, w_, h_);
  blanco->name = "ending";
  auto calle2 = d.newImageRect(g, "cinemas/calle2_ending.png", 479, 961);
  calle2->xScale = -0.55;
  calle2->yScale = 0.6;
  calle2->x = -50 - 0.3 * (w_ - 320);
  calle2->y = 200 * ry;
  auto franja = d.newRect(g, 180, 260, 60, 680);
  franja->fill = rgb(8, 214, 246);
  auto cielo = d.newImageRect(g, "cinemas/cielo_ending.png", 340, 959);
  cielo->xScale = 0.5;
  cielo->yScale = 0.7;
  cielo->x = 240 * rx;
  cielo->y = 240 + (h_ - 480) / 2;
  globo();
  struct Mar {
    double y, sy;
  };
  std::shared_ptr<engine::Image> ultimoMar;
  // The strip listed last stays in ultimoMar, so of the three just the one at y 240 is moved by
  // the timer below.
  for (const Mar m : {Mar{540, 0.7}, Mar{-180, 0.5}, Mar{240, 0.5}}) {
    auto mar = d.newImageRect(g, "cinemas/mar_ending.png", 170, 962);
    mar->x = 200;
    mar->y = m.y;
    mar->xScale = 0.5;
    mar->yScale = m.sy;
    ultimoMar = mar;
  }
  ultimoMar->name = "sea";
  // Made empty here to reserve the layer: coconuts added later still fall in front of the sea and
  // behind the road and the car. coco() finds the group by this name.
  auto cocos = d.newGroup(g);
  cocos->name = "coconuts";
  carretera();

  std::array<std::shared_ptr<engine::Image>, 3> coche;
  for (int i = 0; i < 3; ++i) {
    auto c = d.newImageRect(g, "cinemas/Tcar_0" + std::to_string(i + 1) + ".png", 355, 481);
    c->name = "car " + std::to_string(i + 1);
    c->xScale = c->yScale = 0.5;
    c->x = 110 + (i == 1 ? 1 : i == 2 ? -1 : 0);
    c->y = 359 + i;
    c->isVisible = i == 0;
    coche[std::size_t(i)] = c;
  }
  engine::Handle<engine::Image> hm(ultimoMar);
  std::array<engine::Handle<engine::Image>, 3> hc{coche[0], coche[1], coche[2]};
  // The callback's own captures are const, so the step counter is shared through a pointer that
  // the callback keeps alive.
  auto paso = std::make_shared<int>(0);
  every(140, [hc, hm, paso] {
    static constexpr int kOrden[4] = {1, 2, 3, 2};
    // Four steps of 140 ms make a 560 ms cycle showing frames 1, 2, 3, 2. Per cycle the sea gains
    // 0.1 in x and 1.2 in y, about 96 in y over the 45 s ending.
    const int s = (*paso)++ % 4;
    for (int i = 0; i < 3; ++i) {
      if (auto c = hc[std::size_t(i)].lock()) c->isVisible = kOrden[s] == i + 1;
    }
    if (auto m = hm.lock()) {
      static constexpr double kMarX[4] = {0.1, 0.1, -0.1, 0};
      m->x += kMarX[s];
      if (s == 3) m->y += 1.2;
    }
  });

  coco(true);
  // Drawn once, so the interval stays the same for the whole ending; the uneven spacing comes from
  // the random delay in coco().
  const double cada = double(app().random().range(1000, 2500));
  every(cada, [this] { coco(false); });
  creditos();

  auto menu = d.newImageRect(group(), "btnmenu.png", 80, 80);
  menu->name = "menu button";
  menu->xScale = menu->yScale = 0.4;
  menu->alpha = 0.5;
  menu->x = 294 * rx;
  menu->y = 435 + (h_ - 480) / 2;
  lienzo::alSoltar(*menu, [this] { salir("menu"); });
  after(cinema::kFinDelFinal, [this] { salir("menu"); });
}

// Two strips, one mirrored so that like edges meet, chase each other downwards. Scaled, each is
// about 673 tall, while their centres stay 619.5 to 661.5 apart as they wrap from 880 to -400, so
// they overlap and no gap opens.
void Cinema::carretera() {
  auto& d = display();
  std::array<engine::Handle<engine::Image>, 2> tiras;
  for (int i = 0; i < 2; ++i) {
    auto t = d.newImageRect(*pelicula_, "cinemas/calle_ending.png", 222, 961);
    t->name = "road";
    t->x = 125;
    t->y = i == 0 ? -400 : 220;
    t->xScale = 0.5;
    t->yScale = i == 0 ? -0.7 : 0.7;
    tiras[std::size_t(i)] = t;
  }
  every(10, [tiras] {
    for (const auto& h : tiras) {
      if (auto t = h.lock()) {
        t->y += 3.5;
        if (t->y >= 880) t->y = -400;
      }
    }
  });
}

// The first coconut is drawn upright; for later ones a number above 5 turns the picture upside
// down.
void Cinema::coco(bool primero) {
  auto capa = std::dynamic_pointer_cast<engine::Group>(display().findByName("coconuts"));
  if (!capa) return;
  auto& rng = app().random();
  const int n = primero ? 1 : int(rng.range(1, 10));
  auto c = display().newImageRect(*capa, "cinemas/coco.png", 479, 961);
  c->name = "coconut";
  c->xScale = 0.5;
  c->yScale = n > 5 ? -0.5 : 0.5;
  c->x = 200;
  c->y = -300;
  // The callback holds the coconut until its fall ends and then removes it; without that they
  // would pile up in the group.
  transition(c, {.time = 9000, .delay = double(rng.range(100, 1200)), .y = 600.0, .onComplete = [c] { c->removeSelf(); }});
}

void Cinema::globo() {
  auto g = display().newImageRect(*pelicula_, "globo_ending.png", 150, 192);
  g->name = "balloon";
  g->rotation = 120;
  g->x = 200;
  g->y = -500;
  engine::Handle<engine::Image> h(g);
  engine::App* a = &app();
  every(200, [h, a] {
    if (auto b = h.lock()) b->x += a->random().below(2) == 0 ? -0.3 : 0.3;
  });
  // The descent runs from 3000 to 19000. The climb that follows needs 30 s more, to 49000, so the
  // ending leaves at 45000 before it finishes.
  transition(g, {.time = 16000, .delay = 3000, .x = 320.0, .y = 500.0, .xScale = 0.5, .yScale = 0.5,
                 .rotation = 90.0, .onComplete = [this, h, a] {
                   auto b = h.lock();
                   if (!b) return;
                   b->x = 260;
                   transition(b, {.time = 30000, .x = 270.0, .y = -450.0, .xScale = 0.6, .yScale = 0.6});
                   // The climb's tween leaves rotation alone, so these small turns add up instead
                   // of being overwritten.
                   every(600, [h, a] {
                     if (auto o = h.lock()) o->rotation += a->random().below(2) == 0 ? -0.5 : 0.5;
                   });
                 }});
}

// The header appears on tick 3, changes to the outside studio on tick 23 and fades away from tick
// 27. Once it is removed the lock fails and the remaining ticks do nothing.
void Cinema::creditos() {
  auto& d = display();
  auto cabecera = lienzo::texto(d, *pelicula_, std::string(cinema::kEquipo(game().idioma)),
                                {.tamano = 18, .x = 100, .y = 120, .color = rgb(100, 200, 0), .fuente = kFuente});
  cabecera->name = "credits header";
  cabecera->rotation = 90;
  cabecera->isVisible = false;
  cabecera->alpha = 0;
  engine::Handle<engine::Text> h(cabecera);
  auto tick = std::make_shared<int>(0);
  every(
      1000,
      [this, h, tick] {
        auto c = h.lock();
        if (!c) return;
        ++*tick;
        if (*tick == 3) {
          c->isVisible = true;
          transition(c, {.time = 600, .alpha = 1.0});
        } else if (*tick == 23) {
          c->alpha = 0;
          c->setText(std::string(cinema::kEstudioExterno));
          c->setFillColor(0, 0, 0);
          transition(c, {.time = 600, .alpha = 1.0});
        } else if (*tick == 27) {
          transition(c, {.time = 600, .alpha = 0.0, .onComplete = [c] { c->removeSelf(); }});
        }
      },
      30);
  entrada(1);
  // Steps of 4000 fit entrada(), whose texts are gone after 3800. The eleventh entry arrives at
  // 40000, 5 s before the ending leaves.
  for (int k = 2; k <= 11; ++k) after(4000.0 * (k - 1), [this, k] { entrada(k); });
}

// The name slides in by 500, the role shows from 1200 to 2200, and both leave in opposite
// directions from 2800 to 3800. k counts from 1 and must not pass 11, the size of the table.
void Cinema::entrada(int k) {
  auto& d = display();
  auto& g = *pelicula_;
  const auto& c = cinema::kCreditos[std::size_t(k - 1)];
  const bool ultima = k == 11;
  if (ultima) {
    auto orgullo = lienzo::texto(d, g, std::string(cinema::kOrgullo),
                                 {.tamano = 18, .x = 91, .y = 70, .color = rgb(0, 0, 240), .fuente = kFuente});
    orgullo->rotation = 90;
  }
  auto nombre = lienzo::texto(d, g, std::string(c.nombre),
                              {.tamano = 18, .x = 70, .y = -100,
                               .color = ultima ? rgb(220, 0, 0) : rgb(200, 140, 0), .fuente = kFuente});
  nombre->name = "credit name";
  nombre->rotation = 90;
  auto papel = lienzo::texto(d, g, std::string(c.papel),
                             {.tamano = 16, .x = 40, .y = 130, .color = rgb(255, 255, 255), .fuente = kFuente});
  papel->name = "credit role";
  papel->rotation = 90;
  papel->alpha = 0;
  transition(nombre, {.time = 500, .y = 130.0});
  transition(papel, {.time = 1000, .delay = 1200, .y = 160.0, .alpha = 1.0});
  // The closing entry has no exit and stays on screen until the scene leaves.
  if (ultima) return;
  transition(nombre, {.time = 1000, .delay = 2800, .y = 400.0, .alpha = 0.0, .onComplete = [nombre] { nombre->removeSelf(); }});
  transition(papel, {.time = 1000, .delay = 2800, .y = 0.0, .alpha = 0.0, .onComplete = [papel] { papel->removeSelf(); }});
}

void Cinema::salir(const std::string& destino) {
  // A button press and the end timer can both arrive; the second must not ask for another change
  // of scene.
  if (saliendo_ || left()) return;
  saliendo_ = true;
  leaveTo(destino);
}

TOVIK_SCENE("CINEMA", Cinema)

}  // namespace tovik::flow
