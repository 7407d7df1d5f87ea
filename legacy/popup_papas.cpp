/*
 * Builds the fries popup and its rows from display objects and hands back handles to the parts a
 * caller needs to reach. `armarPopupPapas` comes first, since `armarFilaPapas` and `textoEnLista`
 * draw into the scroll list it leaves in `PopupPapas`. The handles do not own what they point to:
 * each use locks them, and once the list has gone the row and text calls draw nothing. Objects are
 * stacked in the order they are made, so the order of the calls is also the layering.
 */
#include "legacy/popup_papas.hpp"

#include "engine/app/app.hpp"
#include "flow/lienzo.hpp"
#include "legacy/rules/peticiones.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"

namespace tovik::legacy {
namespace {

namespace lz = flow::lienzo;
namespace pt = peticiones;

// The pitch from row to row. The row picture is 48 high, which leaves a gap of 4 between rows.
constexpr double kAltoFila = 52;
constexpr double kEscalaListo = 0.75;

}  // namespace

PopupPapas armarPopupPapas(shell::AppContext& context, const std::string& nombre) {
  auto& d = context.app.display();
  const int idioma = context.game.idioma;
  const std::string& fuente = context.master.fuente;
  const double w = d.contentWidth(), h = d.contentHeight(), cx = w / 2, cy = h / 2;
  // Top edge of the 480-high frame centred on `cy`; the other heights are measured down from it.
  const double arriba = cy - 240;
  PopupPapas p;

  auto grupo = d.newGroup();
  grupo->name = nombre;
  p.grupo = grupo;
  // The dim layer goes in first so that the frame and the buttons lie over it.
  lz::velo(d, *grupo);
  auto marco = d.newImageRect(*grupo, "cuadroregalo.png", 330, 480);
  marco->x = cx;
  marco->y = cy;

  auto banner = d.newImageRect(*grupo, "papitasfritasbanner.png", 300, 70);
  banner->x = cx;
  banner->y = arriba + 55;
  auto regalo = d.newImageRect(*grupo, "btnregalo.png", 44, 44);
  regalo->x = cx - 125;
  regalo->y = arriba + 40;
  // The title is drawn twice: a dark copy at `arriba` + 111, then a yellow one a unit higher on
  // top of it, which makes the dark one its shadow. Only the upper copy gets the name.
  lz::Letra titulo{.tamano = 20, .x = cx, .y = arriba + 111, .color = lz::rgb(40, 30, 20), .fuente = fuente};
  lz::texto(d, *grupo, std::string(pt::kTitulo(idioma)), titulo);
  titulo.y -= 1;
  titulo.color = lz::rgb(255, 200, 40);
  lz::texto(d, *grupo, std::string(pt::kTitulo(idioma)), titulo)->name = "request title";
  lz::texto(d, *grupo, std::string(pt::kSubtitulo(idioma)),
            {.tamano = 12, .x = cx, .y = arriba + 135, .color = lz::rgb(60, 45, 30), .fuente = fuente});

  auto lista = engine::ScrollView::create(context.app, *grupo,
                                          {.left = cx - 135, .top = arriba + 150, .width = 270, .height = 250,
                                           .horizontalScrollDisabled = true, .isBounceEnabled = false,
                                           .hideScrollBar = true, .hideBackground = true,
                                           .maskPicture = "mascararanqueo.png"});
  lista->name = "request list";
  p.lista = lista;

  // Picture and label share a group, so the pulse scales them together about the button's centre.
  auto boton = d.newGroup(*grupo);
  boton->name = "done";
  boton->x = cx;
  boton->y = arriba + 430;
  // Must be the same value that is given to `latir`, which compares the button's scale with it.
  boton->xScale = boton->yScale = kEscalaListo;
  d.newImageRect(*boton, "unlockstore9.png", 150, 50);
  p.etiquetaListo = lz::texto(d, *boton, std::string(pt::kListo(idioma)),
                              {.tamano = 22, .color = lz::rgb(255, 255, 255), .fuente = fuente});
  p.listo = boton;
  latir(context.app, boton, kEscalaListo, grupo);

  auto cerrar = d.newImageRect(*grupo, "bntcerrar.png", 40, 40);
  cerrar->name = "close";
  cerrar->x = cx + 140;
  cerrar->y = arriba + 25;
  p.cerrar = cerrar;
  return p;
}

void latir(engine::App& app, engine::Handle<engine::Group> boton, double escala,
           const std::shared_ptr<engine::Group>& dueno) {
  // The 500 ms tween is over before the next tick at 850 ms, so each tick finds the button at
  // rest. With `escala` 0.75, the tick at 850 ms starts it towards 0.73 and the one at 1700 ms
  // sees 0.73 and sends it back to 0.75. A tween longer than the tick would be read halfway.
  auto& tweens = app.tweens();
  tweens.performWithDelay(
      850,
      [&tweens, boton, escala] {
        auto b = boton.lock();
        if (!b) return;
        const double a = b->xScale == escala ? 0.73 : escala;
        tweens.to(b, {.time = 500, .xScale = a, .yScale = a});
      },
      0, engine::Owner(dueno));
}

FilaPapas armarFilaPapas(shell::AppContext& context, PopupPapas& popup, std::size_t i, const std::string& texto,
                         bool pide, shell::servicios::FotosAmigos* fotos, std::string_view idfacebook) {
  FilaPapas f;
  auto lista = popup.lista.lock();
  // Without a list the returned handles are empty, so a caller has to lock `boton` before using
  // it.
  if (!lista) return f;
  auto& d = context.app.display();
  const int idioma = context.game.idioma;
  // Centre of row i in list coordinates: 26 for row 0, 78 for row 1, 130 for row 2. The row's
  // group stays at the origin and its parts carry the y.
  const double y = kAltoFila / 2 + double(i) * kAltoFila;
  auto g = d.newGroup(lista->content());
  g->name = "request row " + std::to_string(i + 1);
  f.grupo = g;
  auto fondo = d.newImageRect(*g, "btnpapitas3.png", 270, 48);
  fondo->x = 135;
  fondo->y = y;
  // The 36-unit picture slot is made before the 40-unit frame so that the frame covers its edges.
  auto ranura = shell::servicios::ranuraFacebook(d, *g, fotos, idfacebook, 36, true);
  ranura->x = 26;
  ranura->y = y;
  auto marco = d.newImageRect(*g, "carillafotos.png", 40, 40);
  marco->x = 26;
  marco->y = y;
  lz::texto(d, *g, texto,
            {.tamano = 10, .x = 52, .y = y, .color = lz::rgb(60, 45, 30), .alinear = engine::TextAlign::Left,
             .caja = 130, .fuente = context.master.fuente});
  auto boton = d.newGroup(*g);
  boton->name = "row button";
  boton->x = 228;
  boton->y = y;
  // Half alpha is the unmarked look; a caller that lets rows be marked raises it to 1.
  boton->alpha = 0.5;
  d.newImageRect(*boton, pide ? "unlockstore99.png" : "unlockstore9.png", 70, 28);
  lz::texto(d, *boton, std::string(pide ? pt::kEnviar(idioma) : pt::kAceptar(idioma)),
            {.tamano = 11, .color = lz::rgb(255, 255, 255), .fuente = context.master.fuente});
  f.boton = boton;
  return f;
}

void textoEnLista(shell::AppContext& context, PopupPapas& popup, const std::string& texto) {
  auto lista = popup.lista.lock();
  if (!lista) return;
  // `anchorY` 0 makes y 20 the top of the text, so a longer message grows downwards instead of up
  // out of the list.
  lz::texto(context.app.display(), lista->content(), texto,
            {.tamano = 15, .x = 135, .y = 20, .color = lz::rgb(60, 45, 30), .caja = 250,
             .fuente = context.master.fuente})
      ->anchorY = 0;
}

}  // namespace tovik::legacy
