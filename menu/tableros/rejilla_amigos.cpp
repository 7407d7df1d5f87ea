/*
 * Draws the slots of the friends boards and the popup with a friend's details. `dibujarCasilla`
 * places one entry at the position `casilla` gives, takes offsets and sizes from an
 * `EstiloRejilla`, and hands the entry's row to a callback when "See More" is released;
 * `abrirDetalle` builds the popup from such a row in a group of its own. `fotoEnArchivo` picks the
 * picture an entry can carry. What changes after drawing lives in the display objects, which the
 * listeners reach through Handles.
 */
#include "menu/tableros/rejilla_amigos.hpp"

#include "flow/lienzo.hpp"
#include "shell/data/formato.hpp"

namespace tovik::menu {
namespace {

using flow::lienzo::rgb;

constexpr double kAnchoNombre = 86;  // from the name's start to the slot's right edge

// Returning true marks the touch as handled, so it does not go on to what lies beneath.
void tragarToques(engine::DisplayObject& o) {
  o.addTouchListener([](const engine::TouchEvent&) { return true; });
}

}  // namespace

// The rank sits inside the slot, left of the picture (a two-digit rank too); Twitter's
// name and fortune sit 12 apart, so the two lines do not touch and the name stays on its slot.
const EstiloRejilla kEstiloTwitter{0.7, 18, 0, 70, -9, 3, rgb(60, 60, 60), true};
// A blue dark enough to read on the slot and on the player's own orange one.
const EstiloRejilla kEstiloFacebook{0.8, 18, -8, 72, -10, 4, rgb(0, 90, 170), false};

void dibujarCasilla(engine::Display& d, engine::Group& grupo, const EntradaRejilla& e, const EstiloRejilla& estilo,
                    const std::string& fuente, int idioma, std::function<void(const FilaAmigo&)> alVerMas) {
  // `casilla` clamps the number, but the object names below use it as given, so an entry outside 1
  // to 10 would sit on an end slot under a different name.
  const Casilla c = casilla(e.casilla);
  const double X = c.x, Y = c.y;
  const std::string k = std::to_string(e.casilla);
  // The columns are 152 apart and the rows 60, so slots of 150 by 54 leave gaps of 2 and 6.
  auto fondo = d.newRect(grupo, 86 + X, Y + 12, 150, 54);
  fondo->name = "casilla " + k;
  fondo->fill = e.propia ? rgb(252, 163, 63) : rgb(252, 193, 153);
  if (e.propia) {
    fondo->strokeWidth = 2;
    fondo->stroke = rgb(60, 60, 60);
  }
  auto foto = d.newImageRect(grupo, e.foto.archivo, 48, 48, e.foto.carpeta);
  foto->name = "foto " + k;
  foto->x = 48 + X;
  foto->y = Y + 12;
  // The frame below copies this position and scale and must keep doing so to stay around the
  // picture: at 0.7 the picture is 33.6 wide and the frame 37.8.
  foto->xScale = foto->yScale = estilo.escalaFoto;
  auto marco = d.newImageRect(grupo, "carillafotos.png", 54, 54);
  marco->x = foto->x;
  marco->y = foto->y;
  marco->xScale = marco->yScale = estilo.escalaFoto;
  marco->tint = rgb(52, 193, 153);

  const std::string rango = std::to_string(e.rango);
  // A white rank needs its shadow on the light slot; the blue one reads on the orange as it is.
  if (!e.rangoAzul)
    flow::lienzo::texto(d, grupo, rango, {.tamano = 14, .x = estilo.rangoX + X, .y = estilo.rangoY + Y + 1,
                                          .color = rgb(0, 0, 0), .fuente = fuente});
  auto r = flow::lienzo::texto(d, grupo, rango, {.tamano = 14, .x = estilo.rangoX + X, .y = estilo.rangoY + Y,
                                                 .color = e.rangoAzul ? rgb(0, 70, 180) : rgb(255, 255, 255),
                                                 .fuente = fuente});
  r->name = "rango " + k;
  auto nombre = flow::lienzo::texto(d, grupo, e.nombre,
                                    {.tamano = e.propiaSuelta ? 14.0 : 13.0, .x = estilo.nombreX + X, .y = Y + estilo.nombreY,
                                     .color = estilo.colorNombre, .alinear = engine::TextAlign::Left, .fuente = fuente,
                                     .anchoMax = kAnchoNombre});  // a long name shrinks to stay on its slot
  nombre->name = "nombre " + k;
  auto fortuna = flow::lienzo::texto(d, grupo, "$" + formato(e.fortuna),
                                     {.tamano = 12, .x = estilo.nombreX + X, .y = Y + estilo.fortunaY,
                                      .color = e.propiaSuelta ? rgb(0, 105, 0) : rgb(10, 100, 30),
                                      .alinear = engine::TextAlign::Left, .fuente = fuente});
  fortuna->name = "fortuna " + k;
  // Entries without the control end here, and `alVerMas` is dropped unused.
  if (!e.verMas) return;

  // Right of the picture, the label centred on its box.
  const bool grande = estilo.verMasGrande;
  const double xVerMas = (grande ? 120 : 114) + X;
  auto caja = d.newRect(grupo, xVerMas, Y + (grande ? 18 : 23), grande ? 66 : 46, grande ? 18 : 16);
  caja->name = "ver mas " + k;
  caja->fill = grande ? rgb(220, 220, 220, 0.5f) : rgb(20, 20, 20);
  auto etiqueta = flow::lienzo::texto(d, grupo, std::string(kVerMas(idioma)),
                                      {.tamano = grande ? 12.0 : 10.0, .x = xVerMas,
                                       .y = Y + (grande ? 18 : 22), .color = grande ? rgb(40, 40, 40) : rgb(250, 250, 250),
                                       .fuente = fuente});
  engine::Handle<engine::Rect> hc(caja);
  engine::Handle<engine::Text> he(etiqueta);
  // The row is captured by value because `e` is only a reference and the touch comes after this
  // call has returned. The box and label are held as Handles and locked on each touch, so a touch
  // that finds one gone skips its change.
  caja->addTouchListener([hc, he, grande, fila = e.fila, alVerMas = std::move(alVerMas)](const engine::TouchEvent& t) {
    if (grande) {
      // Any phase other than Began or Moved restores the normal look, so a touch that ends without
      // a release does not leave the control enlarged. Facebook's small control has no pressed
      // look.
      const bool pulsado = t.phase == engine::TouchPhase::Began || t.phase == engine::TouchPhase::Moved;
      if (auto c = hc.lock()) c->xScale = c->yScale = pulsado ? 1.1 : 1.0;
      if (auto l = he.lock()) {
        if (pulsado) {
          l->setFillColor(100 / 255.0f, 200 / 255.0f, 40 / 255.0f);
        } else {
          l->setFillColor(40 / 255.0f, 40 / 255.0f, 40 / 255.0f);
        }
      }
    }
    // Runs after the look is restored, so the control is already back to normal when the callback
    // opens something. An empty callback is allowed.
    if (t.phase == engine::TouchPhase::Ended && alVerMas) alVerMas(fila);
    return true;
  });
}

shell::servicios::Foto fotoEnArchivo(const engine::Files& files, shell::servicios::Red red, const std::string& id) {
  auto archivo = shell::servicios::archivoFoto(red, id);
  // Both tests are needed: an id may yield no file name at all, and a valid name may have no file
  // yet. The folder goes with the name, since cached pictures are in Documents and the placeholder
  // is in Resource.
  if (archivo && files.exists(*archivo)) return {*archivo, engine::ImageFolder::Documents, true};
  return {shell::servicios::kPlaceholder, engine::ImageFolder::Resource, false};
}

void abrirDetalle(engine::Display& d, engine::Group& escena, double w, const FilaAmigo& fila,
                  const std::string& fuente, int idioma) {
  // Everything the popup shows goes into this one group, so removing it closes the popup and takes
  // the dim layer with it.
  auto g = d.newGroup(escena);
  g->name = "detalle amigo";
  // Twice the content width and 960 high, so that it also covers the screen beyond the content
  // area.
  auto velo = d.newRect(*g, w / 2, 240, w * 2, 960);
  velo->fill = rgb(0, 0, 0, 0.6f);
  tragarToques(*velo);
  // Six units larger than the box in both directions, which leaves a rim of 3 on each side.
  auto borde = d.newRoundedRect(*g, w / 2, 232, 300, 306, 12);
  borde->fill = rgb(60, 60, 60, 0.7f);
  auto caja = d.newRoundedRect(*g, w / 2, 232, 294, 300, 12);
  caja->fill = rgb(230, 237, 238);
  const double cx = w / 2;
  auto titulo = flow::lienzo::texto(d, *g, std::string(kMiAmigo(idioma)) + fila.nombre,
                                    {.tamano = 16, .x = cx, .y = 100, .color = rgb(160, 110, 0), .caja = 240,
                                     .fuente = fuente});
  titulo->name = "detalle titulo";
  // `lacasa` also picks the picture: 3 loads "casa3.png".
  if (fila.lacasa > 0) {
    auto casa = d.newImageRect(*g, "casa" + std::to_string(fila.lacasa) + ".png", 300, 243);
    casa->name = "detalle casa";
    casa->x = cx;
    casa->y = 240;
    casa->xScale = casa->yScale = 0.9;
    // Matches the scaled picture exactly (300 and 243 times 0.9), darkening it so the yellow lines
    // can be read.
    auto sombra = d.newRect(*g, cx, 240, 270, 218.7);
    sombra->fill = rgb(0, 0, 0, 0.6f);
  } else {
    // The grey panel, dark enough for the yellow lines to read on the light box.
    auto panel = d.newRect(*g, cx, 240, 270, 218.7);
    panel->fill = rgb(50, 50, 50, 0.85f);
  }
  const auto lineas = lineasDetalle(fila, idioma);
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    // The eleven lines run from y 138 to 318, within the panel's height.
    auto t = flow::lienzo::texto(d, *g, lineas[i], {.tamano = 12, .x = cx - 130, .y = 120 + 18.0 * double(i + 1),
                                                    .color = rgb(228, 243, 14), .alinear = engine::TextAlign::Left,
                                                    .fuente = fuente});
    t->name = "detalle linea " + std::to_string(i + 1);
  }
  auto cerrar = d.newImageRect(*g, "no.png", 28, 28);
  cerrar->name = "detalle cerrar";
  cerrar->x = cx + 120;
  cerrar->y = 100;
  engine::Handle<engine::Group> hg(g);
  // The callback keeps a Handle and locks it on release, so a release after the popup has gone
  // does nothing.
  flow::lienzo::alSoltar(*cerrar, [hg] {
    if (auto x = hg.lock()) x->removeSelf();
  });
}

}  // namespace tovik::menu
