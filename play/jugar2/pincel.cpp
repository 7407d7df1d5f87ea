/*
 * Creates the layers, pictures, sprites and texts of the round screen and starts its timers and
 * transitions. Callers get a layer from capa() and hand it to the drawing methods. What is started
 * goes to the tween manager tied to the scene's lifetime and then through anota(), which keeps the
 * id so that corta() can cancel the lot while that lifetime still runs.
 */
#include "play/jugar2/pincel.hpp"

#include <algorithm>

#include "engine/app/app.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"

namespace tovik::play {

namespace {
constexpr engine::Color kTinte[8] = {{1, 1, 1, 1},
                                     {250 / 255.f, 250 / 255.f, 250 / 255.f, 1},
                                     {1, 128 / 255.f, 0, 1},
                                     {1, 1, 0, 1},
                                     {250 / 255.f, 0, 0, 1},
                                     {76 / 255.f, 0, 153 / 255.f, 1},
                                     {0, 128 / 255.f, 1, 1},
                                     {0, 1, 0, 1}};
}  // namespace

// A number outside 1..7 gives the white of entry 0, so tinte(8) or tinte(-1) leaves a picture
// uncoloured.
engine::Color tinte(int color) { return color >= 1 && color <= 7 ? kTinte[color] : kTinte[0]; }

engine::Display& Pincel::display() { return c_.app.display(); }
engine::TweenManager& Pincel::tweens() { return c_.app.tweens(); }
int Pincel::idioma() const { return c_.game.idioma == 2 ? 2 : 1; }
double Pincel::W() { return display().contentWidth(); }
double Pincel::H() { return display().contentHeight(); }

engine::TweenId Pincel::after(double ms, std::function<void()> fn) {
  return anota(tweens().performWithDelay(ms, std::move(fn), 1, vida_));
}

engine::TweenId Pincel::every(double ms, std::function<void()> fn, int iterations) {
  return anota(tweens().performWithDelay(ms, std::move(fn), iterations, vida_));
}

engine::TweenId Pincel::transition(const std::shared_ptr<engine::DisplayObject>& o, engine::TweenParams p) {
  p.owner = vida_;
  // An empty callback stays empty; a real one is wrapped so it does not run once the lifetime is
  // over.
  if (p.onComplete) p.onComplete = vida_.guard(std::move(p.onComplete));
  return anota(tweens().to(o, std::move(p)));
}

engine::TweenId Pincel::anota(engine::TweenId id) {
  ids_.push_back(id);
  // Finished ids go once the list reaches repaso_. With 50 of 64 still live the next sweep waits
  // for 100 ids, with 10 live for 64, so a busy screen does not sweep on every call.
  if (ids_.size() >= repaso_) {
    std::erase_if(ids_, [this](engine::TweenId i) { return !tweens().isLive(i); });
    repaso_ = std::max<std::size_t>(64, 2 * ids_.size());
  }
  return id;
}

void Pincel::corta() {
  // The list is taken out first, so the loop never walks a vector that a new anota() could grow.
  auto ids = std::move(ids_);
  ids_.clear();
  for (auto id : ids) tweens().cancel(id);
}

Grp Pincel::capa(const std::string& nombre, bool centrada) {
  auto g = display().newGroup(raiz_);
  g->name = nombre;
  if (centrada) {
    // On a display 360 wide the layer starts at 20, so its local 160 falls on the middle, 180.
    g->x = (W() - 320) / 2;
    g->y = (H() - 480) / 2;
  }
  return g;
}

Txt Pincel::texto(engine::Group& g, const std::string& s, double x, double y, double size, engine::Color color,
                  engine::TextAlign align) {
  return display().newText(g, {.text = s, .font = c_.master.fuente, .fontSize = size, .x = x, .y = y,
                               .align = align, .color = color});
}

Obj Pincel::imagen(engine::Group& g, const std::string& file, double w, double h, double x, double y,
                   engine::ImageFolder folder) {
  auto i = display().newImageRect(g, file, w, h, folder);
  i->x = x;
  i->y = y;
  return i;
}

std::shared_ptr<engine::Sprite> Pincel::sprite(engine::Group& g, const Hoja& hoja,
                                               std::vector<engine::SpriteSequence> seqs, double w, double h, double x,
                                               double y) {
  auto s = display().newSprite(g, {.path = hoja.file, .frameWidth = hoja.frameW, .frameHeight = hoja.frameH,
                                   .numFrames = hoja.frames},
                               std::move(seqs));
  s->width = w;
  s->height = h;
  s->x = x;
  s->y = y;
  s->play();
  return s;
}

Obj Pincel::tiempoFuera(engine::Group& g) {
  const bool en = idioma() == 2;
  auto t = imagen(g, en ? "time s up.png" : "se acabo el tiempo 01.png", 160, en ? 55.5 : 91, W() / 2,
                  470 * game().RATIOY);
  t->name = "tiempofuera";
  // The picture's centre climbs 30 design units, 470 to 440, in 400 ms.
  transition(t, {.time = 400, .delay = 10, .y = 440 * game().RATIOY});
  return t;
}

}  // namespace tovik::play
