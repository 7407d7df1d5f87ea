/*
 * Puts up the shop's tips pop-up, which shows up to two tips taken from the player's record: a
 * booster, and a business, house or luxury. Each tip is drawn as a block, and a tip the player can
 * afford also gets a buy button. The button handlers share one Estado, which holds the advice and
 * the pieces they change later. A purchase goes through Economia; once it is done, the objectives
 * are told, a notice appears and the button goes. The switch changes the record in memory, and the
 * close button saves it before taking the layer down.
 */
#include "shop/sugerencia/sugerencia.hpp"

#include <memory>
#include <string>

#include "engine/app/app.hpp"
#include "engine/log.hpp"
#include "flow/lienzo.hpp"
#include "flow/transjugar/boton.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"
#include "shell/progreso/anuncios.hpp"
#include "shell/table_files.hpp"
#include "shop/rules/catalogo.hpp"
#include "shop/rules/consejo.hpp"
#include "shop/rules/economia.hpp"

namespace tovik::shop::sugerencia {

namespace {

namespace lz = flow::lienzo;

const engine::Color kAzul = lz::rgb(30, 80, 200), kNaranja = lz::rgb(240, 120, 0), kBlanco = lz::rgb(255, 255, 255);

std::string s(std::string_view v) { return std::string(v); }

// One opening's pieces; the listeners share it.
struct Estado {
  // A reference, so the context must outlive the pop-up's handlers, which keep this state alive.
  shell::AppContext& c;
  // Worked out once at opening; a purchase does not refresh it or the texts already drawn.
  Consejo consejo;
  // The handlers own this state and sit on buttons inside the layer, so it refers back through
  // handles, locked and tested at each use, rather than owning pointers.
  engine::Handle<engine::Group> capa;
  engine::Handle<engine::Group> interruptor;
  engine::Handle<engine::Image> interruptorFondo;
  engine::Handle<engine::Text> interruptorTexto;
};

// An unset nuncamas counts as off. On is drawn stronger (0.8 and 1), off fainter (0.3 and 0.7).
void pintarInterruptor(Estado& e) {
  const bool apagado = e.c.game.nuncamas.value_or(false);
  if (auto f = e.interruptorFondo.lock()) f->alpha = apagado ? 0.8 : 0.3;
  if (auto t = e.interruptorTexto.lock()) t->alpha = apagado ? 1 : 0.7;
}

void avisar(shell::AppContext& c, const AvisoCompra& a) {
  const int idioma = c.game.idioma;
  c.master.aviso(s(a.titulo(idioma)), s(a.texto(idioma)), "OK");
}

// Call it only after a purchase is done: whatever did not buy a business is reported as an unlock.
void anunciar(shell::AppContext& c, const Efecto& e) {
  objetivos::Llamada llamada;
  llamada.negocio = e.negocioComprado;
  llamada.desbloqueo = !e.negocioComprado;
  shell::calculoobjetivos::calculo(c, llamada);
}

// The buy button of a block: it goes once bought.
void botonCompra(const std::shared_ptr<Estado>& e, engine::Group& g, double y, const flow::Par& etiqueta,
                 const char* nombre, std::function<bool()> comprar) {
  auto& d = e->c.app.display();
  // The click handler is built before crearBoton returns the group it must remove, so it captures
  // this shared handle, filled in afterwards.
  auto propio = std::make_shared<engine::Handle<engine::Group>>();
  auto boton = flow::crearBoton(d, g, {.imagen = "unlockstore9.png", .ancho = 110, .alto = 34, .x = 230, .y = y,
                                       .id = nombre, .etiqueta = s(etiqueta(e->c.game.idioma)), .tamanoEtiqueta = 12,
                                       .colorEtiqueta = kBlanco, .fuente = e->c.master.fuente, .escalaPulsado = 1.05},
                                [propio, comprar = std::move(comprar)] {
                                  // A refused purchase leaves the button in place for another try.
                                  if (!comprar()) return;
                                  if (auto b = propio->lock()) b->removeSelf();
                                });
  *propio = boton.grupo;
}

void bloqueVentaja(const std::shared_ptr<Estado>& e, engine::Group& g, const ConsejoVentaja& v) {
  auto& d = e->c.app.display();
  const int idioma = e->c.game.idioma;
  // Boosters are numbered from 1 and the table from 0: k = 3 reads kVentajas[2].
  auto foto = d.newImageRect(g, "especial " + s(kVentajas[std::size_t(v.k - 1)].imagen), 60, 60);
  foto->x = 70;
  foto->y = 150;
  auto mas = d.newImageRect(g, "mas.png", 22, 22);
  mas->x = 112;
  mas->y = 150;
  const auto& lineas = lineasVentaja(v.k);
  for (int i = 0; i < 3; ++i) {
    // The rows fall at y 132, 150 and 168, centred on the picture at 150.
    lz::texto(d, g, s(lineas[std::size_t(i)](idioma)), {.tamano = 10, .x = 128, .y = 132.0 + 18 * i,
                                                        .color = lz::rgb(40, 40, 40),
                                                        .alinear = engine::TextAlign::Left,
                                                        .fuente = e->c.master.fuente});
  }
  auto texto = lz::texto(d, g, textoVentaja(v, e->c.game.coins, idioma),
                         {.tamano = 12, .x = 160, .y = v.alcanza ? 215.0 : 210.0, .color = v.alcanza ? kAzul : kNaranja,
                          .caja = 250, .fuente = e->c.master.fuente});
  texto->name = "tips booster text";
  if (!v.alcanza) return;
  const int k = v.k;
  botonCompra(e, g, 255, kMejorarPregunta, "tips upgrade", [e, k] {
    Economia eco(e->c.game);
    // The result decides, not the tip's alcanza, which dates from the opening.
    const Efecto ef = eco.ventaja(k);
    if (!ef.hecho()) return false;
    anunciar(e->c, ef);
    avisar(e->c, kAvisoVentaja);
    return true;
  });
}

void bloqueCompra(const std::shared_ptr<Estado>& e, engine::Group& g, const ConsejoCompra& c, double arriba) {
  auto& d = e->c.app.display();
  const int idioma = e->c.game.idioma;
  // Businesses and houses use their number as it is, luxuries count from zero: numero 3 gives
  // propiedad3.png or casa3.png, but lujos/02.png.
  std::string foto;
  switch (c.tipo) {
    case Bloque::Negocio: foto = "propiedad" + std::to_string(c.numero) + ".png"; break;
    case Bloque::Casa: foto = "casa" + std::to_string(c.numero) + ".png"; break;
    case Bloque::Lujo: foto = "lujos/0" + std::to_string(c.numero - 1) + ".png"; break;
  }
  auto imagen = d.newImageRect(g, foto, 80, c.tipo == Bloque::Casa ? 65 : 80);
  imagen->name = "tips picture";
  imagen->x = 70;
  // Everything in the block hangs from arriba: at 290 the picture is centred at 330, the text at
  // 325 and the button at 390.
  imagen->y = arriba + 40;
  auto texto = lz::texto(d, g, textoCompra(c, e->c.game.totalfortuna, idioma),
                         {.tamano = 12, .x = 210, .y = arriba + 35, .color = c.alcanza ? kAzul : kNaranja,
                          .caja = 160, .fuente = e->c.master.fuente});
  texto->name = "tips purchase text";
  if (!c.alcanza) return;
  const Bloque tipo = c.tipo;
  const int numero = c.numero;
  botonCompra(e, g, arriba + 100, kComprarPregunta, "tips buy", [e, tipo, numero] {
    Economia eco(e->c.game);
    Efecto ef;
    // Each case that reaches the end sets both ef and aviso, so the dereference below has a
    // target.
    const AvisoCompra* aviso = nullptr;
    switch (tipo) {
      case Bloque::Negocio: ef = eco.comprarNegocio(numero), aviso = &kAvisoNegocio; break;
      // comprarCasa takes no number, so the tip is checked against the record first: a tip for
      // house 3 goes through only while lacasa is 2.
      case Bloque::Casa:
        // Only ever the next house.
        if (e->c.game.lacasa + 1 != numero) return false;
        ef = eco.comprarCasa(), aviso = &kAvisoCasa;
        break;
      case Bloque::Lujo: ef = eco.comprarLujo(numero), aviso = &kAvisoLujo; break;
    }
    if (!ef.hecho()) return false;
    anunciar(e->c, ef);
    avisar(e->c, *aviso);
    return true;
  });
}

}  // namespace

engine::Handle<engine::Group> nuevo(shell::AppContext& c) {
  auto& d = c.app.display();
  const int idioma = c.game.idioma;
  // The handles start empty and are filled as the pieces are created.
  auto e = std::make_shared<Estado>(Estado{c, aconsejar(c.game), {}, {}, {}, {}});
  auto capa = d.newGroup();  // on the stage, above the scenes and the dialog layer
  capa->name = "sugerencia";
  e->capa = capa;
  const double w = d.contentWidth(), h = d.contentHeight();
  lz::velo(d, *capa, lz::rgb(90, 90, 90));
  auto g = d.newGroup(*capa);
  // Centres a 320 by 480 layout: a content width of 360 gives x = 20.
  g->x = (w - 320) / 2;
  g->y = (h - 480) / 2;

  auto tablero = d.newImageRect(*g, "cuadroregalo.png", 300, 430);
  tablero->tint = {0.8f, 0.9f, 1, 1};
  tablero->x = 160;
  tablero->y = 240;
  auto tendero = d.newImageRect(*g, "raton_shop.png", 70, 90);
  tendero->xScale = -1;
  tendero->x = 50;
  tendero->y = 60;
  // The title is drawn twice: this dark copy, one unit right and down, lies under the orange one
  // as its shadow.
  lz::texto(d, *g, s(kConsejoTitulo(idioma)), {.tamano = 20, .x = 171, .y = 71, .color = lz::rgb(90, 40, 0),
                                               .fuente = c.master.fuente});
  lz::texto(d, *g, s(kConsejoTitulo(idioma)), {.tamano = 20, .x = 170, .y = 70, .color = kNaranja,
                                               .fuente = c.master.fuente});

  if (e->consejo.ventaja) bloqueVentaja(e, *g, *e->consejo.ventaja);
  // Below a booster block the purchase starts at 290, clear of its button at 255; alone it moves
  // up to 190.
  if (e->consejo.compra) bloqueCompra(e, *g, *e->consejo.compra, e->consejo.ventaja ? 290 : 190);

  auto interruptor = flow::crearBoton(d, *g, {.imagen = "btngenerico.png", .ancho = 120, .alto = 30, .x = 100,
                                              .y = 430, .id = "tips switch", .etiqueta = s(kNoMostrar(idioma)),
                                              .tamanoEtiqueta = 11, .colorEtiqueta = kBlanco,
                                              .fuente = c.master.fuente},
                                      [e] {
                                        // The first press on an unset value turns it on.
                                        e->c.game.nuncamas = !e->c.game.nuncamas.value_or(false);
                                        pintarInterruptor(*e);
                                      });
  // These must be set before the first pintarInterruptor, which skips empty handles.
  e->interruptorFondo = interruptor.imagen;
  e->interruptorTexto = interruptor.etiqueta;
  pintarInterruptor(*e);

  // A failed save is logged and the layer closes all the same.
  flow::crearBoton(d, *g, {.imagen = "no.png", .ancho = 36, .alto = 36, .x = 288, .y = 48, .id = "tips close"}, [e] {
    if (!e->c.tables.saveGame(e->c.game)) log::error("shop tips: the record could not be saved");
    if (auto l = e->capa.lock()) l->removeSelf();
  });
  return capa;
}

}  // namespace tovik::shop::sugerencia
