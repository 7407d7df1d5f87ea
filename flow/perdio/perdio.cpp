/*
 * Builds the lost screen around panel_, then fills its ranking from one of two sources: a scores
 * file that is polled for, or a scores request sent once a Facebook token turns up. Both lead to
 * dibujarLista, which expects the same reply shape from each and draws the rows. The two polls
 * share sondeo_, so its id belongs to whichever is in use, and a source cancels its poll before it
 * draws or requests anything. The buttons and the guest notice leave through salirA, which lets
 * one exit through.
 */
#include "flow/perdio/perdio.hpp"

#include <algorithm>
#include <utility>

#include "engine/files/files.hpp"
#include "engine/log.hpp"
#include "engine/portable/json.hpp"
#include "engine/settings/settings.hpp"
#include "flow/lienzo.hpp"
#include "flow/rules/resultado.hpp"
#include "flow/transjugar/boton.hpp"
#include "flow/transjugar/escenario.hpp"
#include "menu/aviso_invitado.hpp"
#include "shell/data/estatus.hpp"
#include "shell/data/formato.hpp"
#include "shell/data/game.hpp"
#include "shell/servicios/fotos_amigos.hpp"
#include "shell/data/tablas.hpp"
#include "shell/scene_registry.hpp"
#include "shell/servicios/vinculo_facebook.hpp"
#include "shell/table_files.hpp"
#include "shop/sugerencia/sugerencia.hpp"

namespace tovik::flow {

namespace {

constexpr double kTituloCadaMs = 180;
constexpr double kLeerCacheCadaMs = 1000;
constexpr int kLecturasCache = 7;
constexpr double kBuscarTokenCadaMs = 2000;
// With a search every 2000 ms, the wait for a token lasts about 42 seconds at the most.
constexpr int kBusquedasToken = 21;
constexpr double kAltoFila = 54;
constexpr double kArribaLista = 125;  // the list's top offset; it never scrolls above it
// Tall enough, with rows from kCimaFila, that each of the scrolls the ranking makes (to 125,
// 286 or 420) shows the highlighted row whole: 125 puts row 1 at the list's top, 420 row 10
// at its foot.
constexpr double kAltoLista = 244;
// Centre of the first row: half of the 52-high highlight band, so that band's top falls exactly on
// the content's 0. Row 10 is centred at 26 + 54 * 9 = 512 and ends at 538; scrolled by 420 - 125 =
// 295, the view ends at 539.
constexpr double kCimaFila = 26;

}  // namespace

void Perdio::build(const shell::SceneParams&) {
  if (pasoConsejos(game(), master().numjugadas)) {
    // The shop tips: a layer of its own above everything, closed by the player.
    trace::emit("sugerencia", "perdio");
    shop::sugerencia::nuevo(context());
  }

  auto& d = display();
  const double w = contentWidth(), h = contentHeight();
  group().alpha = 0;
  transition(groupPtr(), {.time = 2000, .alpha = 1});

  // Read from the Documents folder, while the other pictures here name no folder.
  auto fondo = d.newImageRect(group(), fondoDelEscenario(game()), w, h, engine::ImageFolder::Documents);
  fondo->x = w / 2;
  fondo->y = h / 2;
  auto gris = d.newRect(group(), w / 2, h / 2, w, h);
  gris->fill = lienzo::rgb(180, 180, 180);
  gris->alpha = 0.5;

  // Has to exist before estatusJugador, ranking and botones run, since they draw into it. Its
  // children use 320 by 480 coordinates, and the offset centres that area: 20 and 80 on a 360 by
  // 640 screen.
  panel_ = d.newGroup(group());
  panel_->x = (w - 320) / 2;
  panel_->y = (h - 480) / 2;
  auto& g = *panel_;

  const int s = estatus::estatus(game().levelcompleto);
  auto arte = d.newImageRect(g, std::string(estatus::imagenDeArte(estatus::nivelDeArte(s), estatus::Pantalla::Perdio)),
                             150, 230);
  arte->name = "status art";
  arte->x = 75;
  arte->y = 270;

  auto cuadro = d.newImageRect(g, "cuadroGO.png", 190, 440);
  cuadro->x = centroPanel_;
  cuadro->y = 245;
  auto titulo = d.newImageRect(g, std::string(kTituloPerdio(game().idioma)), 170, 50);
  titulo->name = "lost title";
  titulo->x = centroPanel_;
  titulo->y = 60;
  titulo->alpha = 0;
  transition(titulo, {.time = 900, .delay = 500, .alpha = 1});

  estatusJugador();
  ranking();
  botones();
}

void Perdio::estatusJugador() {
  auto& d = display();
  auto& g = *panel_;
  auto marco = d.newImageRect(g, "carillastatusrect.png", 170, 44);
  marco->x = centroPanel_;
  marco->y = 118;
  const auto barra = barraEstatus(game(), PantallaFinal::Perdio);
  // banda takes the bottom colour first and the top colour second. The bar gets its full width at
  // once, and the left anchor set below turns the x given here into its left edge.
  auto relleno = lienzo::banda(d, g, centroPanel_ - 72, 126, barra.ancho, 8, lienzo::rgb(230, 90, 0), lienzo::rgb(255, 180, 0));
  relleno->anchorX = 0;
  relleno->name = "status bar";

  const auto titulos = titulosEstatus(game());
  // front() needs at least one title in the list.
  auto titulo = lienzo::texto(d, g, std::string(titulos.front()), {.tamano = 12, .x = centroPanel_, .y = 110});
  titulo->name = "status title";
  // The first title is already showing, so three titles take two ticks and a single one needs no
  // timer.
  const int pasos = int(titulos.size()) - 1;
  if (pasos <= 0) return;
  engine::Handle<engine::Text> h(titulo);
  // Shared so that the count lives on between ticks; the lambda could not change a plain captured
  // copy.
  auto siguiente = std::make_shared<int>(0);
  every(
      kTituloCadaMs,
      [h, titulos, siguiente] {
        auto t = h.lock();
        if (!t || *siguiente + 1 >= int(titulos.size())) return;
        ++*siguiente;
        t->setText(std::string(titulos[std::size_t(*siguiente)]));
      },
      pasos);
}

void Perdio::ranking() {
  auto& d = display();
  auto& g = *panel_;
  lista_ = d.newGroup(g);
  lista_->name = "ranking";
  lista_->x = centroPanel_;
  lista_->y = 265;
  // The mask is centred on the group, so the view runs from -122 to 122. Starting the content at
  // -122 lets row positions count down from the view's top edge.
  lista_->mask = engine::MaskRect{176, kAltoLista, 0, 0, "mascararanqueo.png"};
  contenido_ = d.newGroup(*lista_);
  contenido_->name = "ranking rows";
  contenido_->y = -kAltoLista / 2;

  const int idioma = game().idioma;
  // Captures by reference, so it may be used only during this call. mensaje_ keeps a handle to the
  // text, which later steps reword or remove.
  auto nota = [&](const Par& texto_, engine::Color color) {
    auto t = lienzo::texto(d, g, std::string(texto_(idioma)),
                   {.tamano = 12, .x = centroPanel_, .y = 235, .color = color, .caja = 160});
    t->name = "ranking note";
    mensaje_ = t;
  };
  switch (fuenteRanking(game(), master().internet(), PantallaFinal::Perdio)) {
    case FuenteRanking::SinConexion:
      nota(kSinConexionRanking, lienzo::rgb(250, 120, 0));
      return;
    case FuenteRanking::SinVincular:
      nota(kSinVincular, lienzo::rgb(255, 255, 255));
      sinVincular();
      return;
    case FuenteRanking::Cache:
      nota(kComparando, lienzo::rgb(255, 255, 255));
      // The sole case that starts polling straight away; an unlinked player's poll waits for the
      // button.
      sondeo_ = every(kLeerCacheCadaMs, [this] { leerCache(); }, kLecturasCache);
      return;
  }
}

void Perdio::sinVincular() {
  auto boton = crearBoton(display(), *panel_,
                          {.imagen = "fblogo.png", .ancho = 120, .alto = 40, .x = centroPanel_, .y = 300, .id = "facebook"},
                          [this] {
                            if (saliendo_) return;
                            const int idioma = game().idioma;
                            if (esInvitado(game())) {
                              menu::avisoInvitado(master(), idioma, menu::PantallaInvitado::Perdio,
                                                  guard([this](const std::string& destino) { salirA(destino); }));
                              return;
                            }
                            // The link runs on its own; the screen waits for its token.
                            log::info("Facebook link requested by the lost screen");
                            trace::emit("fbnew", "perdio");
                            // Started before the link, so that a link ending at once finds a poll
                            // to cancel.
                            esperarToken();
                            // A link that ended without a token stops the wait at once.
                            if (auto* fb = context().vinculoFacebook) fb->nuevo(guard([this] {
                              // With a token present the poll is left running, and its next tick
                              // picks the token up.
                              if (game().access_token) return;
                              tweens().cancel(sondeo_);
                              // Lets a later press start a new wait, since esperarToken does
                              // nothing while an id is set.
                              sondeo_ = 0;
                            }));
                          });
  botonFacebook_ = boton.grupo;
}

void Perdio::esperarToken() {
  // A second press during the wait keeps the running poll instead of adding another, which could
  // send the scores request twice.
  if (sondeo_) return;
  sondeo_ = every(
      kBuscarTokenCadaMs,
      [this] {
        if (!game().access_token) return;
        // Cancelled first, so the remaining ticks cannot request the scores again.
        tweens().cancel(sondeo_);
        if (auto b = botonFacebook_.lock()) b->removeSelf();
        if (auto m = mensaje_.lock()) m->setText(std::string(kComparando(game().idioma)));
        pedirPuntajes();
      },
      kBusquedasToken);
}

void Perdio::pedirPuntajes() {
  const auto& ajustes = context().settings;
  engine::HttpRequest pedido;
  pedido.url = ajustes.facebookGraphBase() + ajustes.facebookAppId + "/scores";
  pedido.query.add("access_token", game().access_token.value_or(""));
  request(std::move(pedido), [this](const engine::HttpReply& r) {
    if (r.isError || r.status != 200 || r.body.empty()) return;  // the waiting text stays
    // Text that fails to decode becomes a discarded value. dibujarLista then removes the waiting
    // text and draws no rows, whereas a failed request returns above and leaves the text up.
    const auto cuerpo = json::decode(r.body).value_or(nlohmann::json::value_t::discarded);
    if (cuerpo.is_discarded()) log::warn("app scores: the reply is not JSON");
    dibujarLista(cuerpo);
  });
}

void Perdio::leerCache() {
  if (++lecturas_ > kLecturasCache) return;
  const std::string& usuario = game().usuario;
  // The name becomes part of a file name, so an invalid one ends the poll: further reads could not
  // succeed.
  if (!tablas::usuarioValido(usuario)) {
    log::warn("scores cache: the user name cannot name a file");
    tweens().cancel(sondeo_);
    return;
  }
  auto cache = context().tables.loadTable("leaderboard" + usuario + ".json");
  // No table yet: the note stays and the next tick tries again, up to the seventh read.
  if (!cache) return;
  tweens().cancel(sondeo_);
  dibujarLista(*cache);
}

// Takes the whole reply and looks for the array under "data" itself. It adds rows and a touch
// surface without clearing earlier ones, so it must reach the drawing part once per screen.
void Perdio::dibujarLista(const nlohmann::json& respuesta) {
  if (auto m = mensaje_.lock()) m->removeSelf();
  if (!respuesta.is_object() || !respuesta.contains("data") || !respuesta["data"].is_array()) return;
  const auto r = flow::ranking(respuesta["data"], game(), PantallaFinal::Perdio);
  for (std::size_t i = 0; i < r.filas.size(); ++i) fila(int(i), r.filas[i], r.resaltada == int(i));
  if (r.desplazamiento) {
    // Turns a scroll offset into the content's y: 125 gives -122, the resting place, 286 gives
    // -283 and 420 gives -417. The delay leaves the first rows in view for a second.
    transition(contenido_, {.time = 2000, .delay = 1000,
                            .y = -kAltoLista / 2 - (*r.desplazamiento - kArribaLista)});
  }

  // The list follows a vertical drag but never goes above its top.
  engine::Handle<engine::Group> h(contenido_);
  auto tope = -kAltoLista / 2;
  auto inicio = std::make_shared<double>(0);
  // An almost invisible target the size of the view, kept behind the content, which receives the
  // drag.
  auto superficie = display().newRect(*lista_, 0, 0, 176, kAltoLista);
  superficie->alpha = 0.01;
  superficie->toBack();
  superficie->addTouchListener([h, tope, inicio](const engine::TouchEvent& e) {
    auto c = h.lock();
    if (!c) return true;
    // Remembers the distance between content and finger, so the list does not jump when touched.
    // With the content at -122 and a touch at 300 it is -422; moving to 280 gives -142, while
    // moving to 320 would give -102 and is held at -122.
    if (e.phase == engine::TouchPhase::Began) *inicio = c->y - e.y;
    if (e.phase == engine::TouchPhase::Moved) c->y = std::min(tope, *inicio + e.y);
    return true;
  });
}

void Perdio::fila(int indice, const FilaRanking& f, bool resaltada) {
  auto& d = display();
  auto& c = *contenido_;
  // indice counts from 0, giving centres at 26, 80, 134 and so on. Bands are 52 or 50 high in a
  // pitch of 54, which leaves a gap between rows.
  const double y = kCimaFila + kAltoFila * indice;
  if (resaltada) {
    lienzo::banda(d, c, 0, y, 176, 52, lienzo::rgb(230, 110, 0), lienzo::rgb(255, 170, 40))->name = "ranking highlight";
  } else {
    lienzo::banda(d, c, 0, y, 170, 50, lienzo::rgb(250, 200, 140), lienzo::rgb(255, 230, 190));
  }
  lienzo::texto(d, c, std::to_string(f.puesto) + ".-", {.tamano = 12, .x = -78, .y = y, .color = lienzo::rgb(40, 40, 40),
                                                .alinear = engine::TextAlign::Left});
  lienzo::texto(d, c, f.nombre, {.tamano = 12, .x = 20, .y = y - 10, .color = lienzo::rgb(40, 40, 40)})->name = "ranking name";
  lienzo::texto(d, c, "$" + formato(f.score), {.tamano = 12, .x = 20, .y = y + 10, .color = lienzo::rgb(0, 110, 0)});

  // Through the shared cache, swapped in on arrival; the player's own row past the tenth
  // place uses the placeholder without a download.
  const double lado = f.propia ? 34 : 40;
  auto foto = shell::servicios::ranuraFacebook(d, c, f.propia && f.puesto >= 10 ? nullptr : context().fotos, f.id, lado);
  foto->x = -40;
  foto->y = y;
  auto marco = d.newImageRect(c, "carillafotos.png", 44, 44);
  marco->x = -40;
  marco->y = y;
  marco->tint = lienzo::rgb(0, 200, 0);
}

void Perdio::botones() {
  auto& d = display();
  // destino is a function so that the scene is chosen at the press, not while building; "play
  // again" then follows the game's state at that moment.
  auto boton = [&](const char* imagen, double x, const char* id, std::function<std::string()> destino) {
    crearBoton(d, *panel_, {.imagen = imagen, .ancho = 44, .alto = 44, .x = x, .y = 440, .id = id},
               [this, destino = std::move(destino)] { salirA(destino()); });
  };
  boton("btnmenu.png", centroPanel_ - 60, "menu", [] { return std::string("menu"); });
  boton("btnbuy.png", centroPanel_, "store", [] { return std::string("STORE"); });
  boton("btnrestart.png", centroPanel_ + 60, "play again", [this] { return std::string(destinoJugar(game())); });
}

void Perdio::salirA(const std::string& escena) {
  // An unknown scene is refused before saliendo_ is set, so the screen stays usable and another
  // button can still leave it.
  if (saliendo_ || !master().hayEscena(escena)) return;
  saliendo_ = true;
  leaveTo(escena);
}

TOVIK_SCENE("perdio", Perdio)

}  // namespace tovik::flow
