/*
 * Makes the tiles of the friend grid and changes them afterwards through the handles kept in each
 * `Ficha`. `nuevaFicha` leaves the picture slot empty; `ponerFoto` fills it whenever a picture is
 * at hand, and `alternar` flips the picked state and the look that goes with it.
 */
#include "legacy/rejilla_amigos.hpp"

#include "engine/app/app.hpp"
#include "flow/lienzo.hpp"

namespace tovik::legacy {
namespace {

namespace lz = flow::lienzo;
constexpr double kAncho = 140, kAlto = 42;
constexpr double kFotoX = -kAncho / 2 + 24;

}  // namespace

Ficha nuevaFicha(engine::Display& d, engine::Group& padre, const OpcionesFicha& o) {
  Ficha f;
  auto g = d.newGroup(padre);
  g->name = "ficha " + std::to_string(o.lugar);
  g->x = o.lugar % 2 == 1 ? 76 : 236;
  // The integer division puts two entries on each row: places 1 and 2 give row 1, place 3 gives
  // row 2. With `arriba` 124 those are y 168 and 212.
  g->y = o.arriba + 44.0 * ((o.lugar + 1) / 2);
  auto fondo = d.newImageRect(*g, "btnpapitas.png", kAncho, kAlto);
  fondo->alpha = 0.5;
  auto flecha = d.newImageRect(*g, "flechatutorial.png", 30, 30);
  flecha->x = kAncho / 2 - 4;
  flecha->y = -10;
  flecha->rotation = -45;
  flecha->isVisible = false;
  flecha->name = "flecha";
  // The slot is made before the frame, so a picture put in later still lies under it.
  auto foto = d.newGroup(*g);
  foto->name = "foto";
  auto marco = d.newImageRect(*g, "carillafotos.png", 52 * o.alfaFoto, 52 * o.alfaFoto);
  marco->x = kFotoX;
  marco->tint = {0.4f, 0.9f, 0.4f, 1};
  const double xTexto = kFotoX + 30;
  lz::texto(d, *g, o.nombre, {.tamano = 12, .x = xTexto, .y = 1, .color = lz::rgb(255, 255, 255, 0.6f),
                              .alinear = engine::TextAlign::Left, .caja = 80, .fuente = o.fuente});
  lz::texto(d, *g, o.nombre, {.tamano = 12, .x = xTexto, .y = 0, .color = lz::rgb(40, 70, 30),
                              .alinear = engine::TextAlign::Left, .caja = 80, .fuente = o.fuente})
      ->name = "nombre";
  f.grupo = g;
  f.fondo = fondo;
  f.flecha = flecha;
  f.foto = foto;
  return f;
}

void ponerFoto(engine::Display& d, Ficha& f, const std::string& archivo, engine::ImageFolder carpeta, double alfa) {
  auto ranura = f.foto.lock();
  if (!ranura) return;
  // Emptied first, so a new picture replaces the old one instead of piling up. `alfa` is a size
  // factor here, and should match the tile's `alfaFoto`: at 0.65 the picture is 31.2 wide inside a
  // frame of 33.8.
  ranura->removeAll();
  auto imagen = d.newImageRect(*ranura, archivo, 48 * alfa, 48 * alfa, carpeta);
  imagen->x = kFotoX;
}

void alternar(engine::App& app, Ficha& f) {
  f.elegida = !f.elegida;
  if (auto fondo = f.fondo.lock()) fondo->alpha = f.elegida ? 1 : 0.5;
  if (auto flecha = f.flecha.lock()) flecha->isVisible = f.elegida;
  auto g = f.grupo.lock();
  if (!g) return;
  // The scale is set, not multiplied, so quick repeated taps do not add up.
  g->xScale = g->yScale = 1.05;
  engine::Handle<engine::Group> h(g);
  app.tweens().performWithDelay(180, [h] {
    if (auto g = h.lock()) g->xScale = g->yScale = 1;
  }, 1, engine::Owner(g));
}

}  // namespace tovik::legacy
