/*
 * Fetches the friends who may be asked into a file named after the player, and runs the overlay
 * that reads that file. `abrir` starts the request and builds the overlay without waiting, so
 * `sondear` reads the file in timed steps until `siguienteSondeo` decides to show the friends or
 * give up. The display listeners and the dialog's answer share one `Estado` per opening. When the
 * dialog reports the ask as sent, the file is rewritten, the record's count rises, the server is
 * told and the overlay closes.
 */
#include "shop/pidecomida/pidecomida.hpp"

#include <memory>
#include <string>
#include <utility>

#include "engine/app/app.hpp"
#include "engine/device/device.hpp"
#include "engine/http/http_client.hpp"
#include "engine/log.hpp"
#include "engine/portable/json.hpp"
#include "engine/settings/settings.hpp"
#include "engine/ui/scroll_view.hpp"
#include "flow/lienzo.hpp"
#include "flow/transjugar/boton.hpp"
#include "shell/data/api.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"
#include "shell/servicios/dialogo_solicitudes.hpp"
#include "shell/servicios/fotos_amigos.hpp"
#include "shell/table_files.hpp"

namespace tovik::shop::pidecomida {
namespace {

namespace lz = flow::lienzo;

const engine::Color kAzul = lz::rgb(20, 60, 190), kGris = lz::rgb(140, 140, 140), kBlanco = lz::rgb(255, 255, 255),
                    kVerdeOscuro = lz::rgb(10, 80, 20), kPalido = lz::rgb(220, 240, 220),
                    kAmarillo = lz::rgb(250, 210, 0), kVerde = lz::rgb(60, 200, 60);

constexpr double kEscala = 0.9;
// The scroll view's box in the overlay, and the friend grid inside it.
constexpr double kListaArriba = 66, kListaAncho = 320, kListaAlto = 284;
// The columns are 160 apart and a tile is 140 wide, which leaves a gap of 20 between them.
constexpr double kColumnas[] = {82, 242};
// A tile is 42 high, so rows have 2 units between them.
constexpr double kAltoFila = 44;
constexpr double kEscalaPedir = 0.75;

std::string s(std::string_view v) { return std::string(v); }

// One opening's state; the listeners share it.
struct Estado {
  explicit Estado(shell::AppContext& c) : c(c) {}
  shell::AppContext& c;
  // No value means that no list has been read yet, which is not the same as a list without
  // friends.
  std::optional<std::vector<Amigo>> lista;
  // The head of `lista` that has tiles. `elegidos` runs parallel to it: flag i belongs to friend
  // i, so the two are always filled together.
  std::vector<Amigo> mostrados;
  std::vector<bool> elegidos;
  // Reads of the file made so far, whether or not they found a list; `siguienteSondeo` decides
  // with it.
  int cargas = 0;
  bool cerrado = false;
  bool preguntando = false;  // the askfor dialog is open: the ask button waits
  // Display objects are held by handle because their listeners own this state: strong pointers
  // here would close a ring and keep both alive.
  engine::Handle<engine::Group> capa;
  engine::Handle<engine::Group> lienzo;  // the overlay's content, at its scale
  engine::Handle<engine::Group> espera;
  engine::Handle<engine::ScrollView> grilla;
  engine::Handle<engine::Text> etiqueta;
  engine::Handle<engine::Group> boton;

  // The flag covers closing through `quitar`, the handle a layer that went away by another route.
  bool abierto() const { return !cerrado && capa.lock() != nullptr; }
  int cuantos() const {
    int n = 0;
    for (bool e : elegidos) n += e ? 1 : 0;
    return n;
  }
};

// A poll already scheduled, or a late press on the ask button, stops at its `abierto` check once
// the flag is set.
void quitar(Estado& e) {
  e.cerrado = true;
  if (auto c = e.capa.lock()) c->removeSelf();
}

// A user name that cannot name a file, a missing file and an undecodable one all give no value, so
// the poll treats them alike.
std::optional<std::vector<Amigo>> cargarArchivo(shell::AppContext& c) {
  auto nombre = archivoPosibles(c.game.usuario);
  if (!nombre) return std::nullopt;
  nlohmann::json tabla;
  if (c.tables.readTable(*nombre, {}, engine::Folder::Documents, tabla) != shell::TableRead::Ok) return std::nullopt;
  return desdeArchivo(tabla);
}

// Replaces the player's whole list. A failure is only logged and not reported back, so callers
// carry on either way.
void guardarArchivo(shell::AppContext& c, const std::vector<Amigo>& amigos) {
  auto nombre = archivoPosibles(c.game.usuario);
  if (!nombre) {
    log::warn("possible givers not kept: the user name cannot name a file");
    return;
  }
  if (!c.tables.saveTable(comoArchivo(amigos), *nombre)) log::warn("possible givers file not written");
}

void sinAmigos(Estado& e) {
  auto l = e.lienzo.lock();
  if (!l) return;
  // The waiting text is centred on the same spot, 162 by 200, and would show through the new one.
  if (auto t = e.espera.lock()) t->removeSelf();
  auto& d = e.c.app.display();
  const std::string texto = s(kSinAmigos(e.c.game.idioma));
  // The grey copy goes in first, one unit right and down, and so becomes the shadow of the blue
  // text; the other doubled texts here work the same way.
  lz::texto(d, *l, texto, {.tamano = 15, .x = 163, .y = 201, .color = kGris, .caja = 270});
  lz::texto(d, *l, texto, {.tamano = 15, .x = 162, .y = 200, .color = kAzul, .caja = 270})->name = "no friends";
}

void pintarBoton(Estado& e) {
  if (auto t = e.etiqueta.lock()) t->setText(etiquetaPedir(e.cuantos(), e.c.game.idioma));
}

// Builds the tile of friend `i`. Its listener keeps the index, not the friend, so `mostrados` and
// `elegidos` must be filled before the call and keep their order while the tiles are up.
void amigo(const std::shared_ptr<Estado>& e, std::size_t i) {
  auto grilla = e->grilla.lock();
  if (!grilla) return;
  auto& d = e->c.app.display();
  const Amigo& a = e->mostrados[i];
  auto g = d.newGroup(grilla->content());
  g->name = "friend " + std::to_string(i + 1);
  // Two tiles per row, filled left to right: i = 3 goes to column 1 and row 1, at x 242 and y 26 +
  // 44 = 70.
  g->x = kColumnas[i % 2];
  g->y = 26 + double(i / 2) * kAltoFila;
  auto fondo = d.newImageRect(*g, "btnpapitas.png", 140, 42);
  fondo->alpha = 0.5;
  auto marca = d.newImageRect(*g, "flechatutorial.png", 22, 16);
  marca->x = 62;
  marca->y = -16;
  marca->rotation = -45;
  marca->isVisible = false;

  // Swapped in when it arrives while the overlay is up.
  auto ranura = shell::servicios::ranuraFacebook(d, *g, e->c.fotos, a.idfacebook, 30, true);
  ranura->x = -48;
  auto marco = d.newImageRect(*g, "carillafotos.png", 34, 34);
  marco->x = -48;
  marco->tint = kVerde;
  lz::texto(d, *g, a.nombre, {.tamano = 12, .x = -27, .y = 1, .color = kPalido, .alinear = engine::TextAlign::Left});
  lz::texto(d, *g, a.nombre, {.tamano = 12, .x = -28, .color = kVerdeOscuro, .alinear = engine::TextAlign::Left})
      ->name = "friend name";

  // The listener below is stored on `fondo` itself; a strong pointer to it in the capture would
  // keep the picture alive through its own listener.
  engine::Handle<engine::Image> hFondo(fondo), hMarca(marca);
  engine::Handle<engine::Group> hGrupo(g);
  fondo->addTouchListener([e, i, hFondo, hMarca, hGrupo](const engine::TouchEvent& t) {
    // Only the start of a touch toggles the choice, so one tap counts once; later phases are still
    // answered as handled.
    if (t.phase != engine::TouchPhase::Began) return true;
    e->elegidos[i] = !e->elegidos[i];
    if (auto f = hFondo.lock()) f->alpha = e->elegidos[i] ? 1.0 : 0.5;
    if (auto m = hMarca.lock()) m->isVisible = e->elegidos[i];
    if (auto grupo = hGrupo.lock()) {
      grupo->xScale = grupo->yScale = 1.05;
      // Ends the short swell of the tap after 180 ms. The tile may be gone by then, hence the
      // handle.
      e->c.app.tweens().performWithDelay(180, [hGrupo] {
        if (auto gg = hGrupo.lock()) gg->xScale = gg->yScale = 1.0;
      }, 1, grupo);
    }
    pintarBoton(*e);
    return true;
  });
}

// Needs `lista` to hold a value, since it is dereferenced unchecked.
void mostrarAmigos(const std::shared_ptr<Estado>& e) {
  if (auto t = e->espera.lock()) t->removeSelf();
  const auto& lista = *e->lista;
  // With 45 friends and a limit of 30, tiles are made for the first 30; the other 15 stay in
  // `lista` and are put back when the file is rewritten after an ask.
  e->mostrados.assign(lista.begin(), lista.begin() + std::ptrdiff_t(std::min(lista.size(), kMaxMostrados)));
  e->elegidos.assign(e->mostrados.size(), false);
  for (std::size_t i = 0; i < e->mostrados.size(); ++i) amigo(e, i);
}

// One step of the poll: it shows the list, gives up, or reads the file and schedules the next
// step. The two final outcomes schedule nothing, which ends the chain.
void sondear(const std::shared_ptr<Estado>& e) {
  if (!e->abierto()) return;
  switch (siguienteSondeo(e->lista, e->cargas)) {
    case Sondeo::Mostrar:
      return mostrarAmigos(e);
    case Sondeo::SinAmigos:
      return sinAmigos(*e);
    case Sondeo::Cargar:
      break;
  }
  // The result is judged by the next step, so even a list found at the first read appears only
  // after `kEsperaCargaMs`.
  e->lista = cargarArchivo(e->c);
  ++e->cargas;
  // Weak, so that a waiting timer does not keep the state of a closed overlay alive.
  std::weak_ptr<Estado> debil = e;
  e->c.app.tweens().performWithDelay(kEsperaCargaMs, [debil] {
    if (auto vivo = debil.lock()) sondear(vivo);
  }, 1, e->capa.lock());
}

// Tells the game server who was asked. It runs after the file and the count have changed, and a
// bad reply is only logged, so neither is rolled back.
void anotarPedido(shell::AppContext& c, const std::vector<std::string>& para) {
  const auto& cuenta = c.settings.apiAccount;
  const std::vector<std::string> valores{cuenta.usuario, cuenta.password, "pedir", "papitas",
                                         listaComas(para), c.game.nombre, c.game.idfacebook};
  auto consulta = api::consulta(api::kEnviarRequests, valores);
  if (!consulta) return;
  engine::HttpRequest pedido;
  pedido.method = engine::HttpMethod::Post;
  pedido.url = c.settings.address(api::kEnviarRequests.ruta) + "?" + *consulta;
  c.http.request(std::move(pedido), [](const engine::HttpReply& r) {
    if (r.isError || r.status >= 300) log::warn("enviarrequests.php (pedir) not answered well");
  });
}

// Opens the dialog for the chosen friends. `preguntando` blocks a second press while one is open,
// and the dialog's answer lifts the block again.
void pedirAmigos(const std::shared_ptr<Estado>& e) {
  if (e->preguntando || !e->abierto()) return;
  auto pedido = pedir(e->mostrados, e->elegidos);
  if (pedido.para.empty()) return;  // nobody chosen: nothing to ask
  auto* dialogo = e->c.dialogoSolicitudes;
  if (!dialogo) {
    log::warn("fries ask: no request dialog in this run");
    return;
  }
  const int idioma = e->c.game.idioma;
  shell::servicios::PedidoDialogo d{.accion = "askfor",
                                    .datos = "pidepapas",
                                    .titulo = s(kDialogoTitulo(idioma)),
                                    .mensaje = s(kDialogoMensaje(idioma)),
                                    .para = pedido.para,
                                    .idioma = idioma};
  // The list, the count and the server change only once Facebook says the ask went out.
  const bool abierto = dialogo->abrir(d, [e](const shell::servicios::ResultadoDialogo& r) {
    e->preguntando = false;
    if (auto b = e->boton.lock()) b->alpha = 1;
    // After any other ending the overlay stays up with its choices and its button restored, so the
    // player can ask again.
    if (r.fin != shell::servicios::FinDialogo::Enviado) return;
    const auto pedidos = pedir(e->mostrados, e->elegidos);
    // Those asked leave the whole list, the ones past the first thirty stay.
    std::vector<Amigo> quedan = pedidos.quedan;
    // With 45 friends, 30 of them shown and 3 asked, 27 remain from the tiles and 15 are appended
    // from the tail, so 42 are saved.
    if (e->lista) quedan.insert(quedan.end(), e->lista->begin() + std::ptrdiff_t(e->mostrados.size()), e->lista->end());
    guardarArchivo(e->c, quedan);
    e->c.game.papaspedidas += int(pedidos.para.size());
    anotarPedido(e->c, pedidos.para);
    log::info("fries asked of " + std::to_string(pedidos.para.size()) + " friends");
    quitar(*e);
  });
  // With no dialog open no answer will come to clear the flag, so the button must stay usable.
  if (!abierto) return;
  e->preguntando = true;
  if (auto b = e->boton.lock()) b->alpha = 0.6;
}

void botonPedir(const std::shared_ptr<Estado>& e, engine::Group& l) {
  auto& d = e->c.app.display();
  auto boton = flow::crearBoton(d, l, {.imagen = "unlockstore9.png", .ancho = 178, .alto = 54, .x = 162, .y = 372,
                                       .id = "ask", .etiqueta = etiquetaPedir(0, e->c.game.idioma),
                                       .tamanoEtiqueta = 17, .colorEtiqueta = kBlanco, .fuente = e->c.master.fuente,
                                       .escalaPulsado = 1, .escala = kEscalaPedir},
                                [e] { pedirAmigos(e); });
  e->etiqueta = boton.etiqueta;
  e->boton = boton.grupo;
  engine::Handle<engine::Group> h(boton.grupo);
  auto& tweens = e->c.app.tweens();
  // The 500 ms tween is over before the next 850 ms tick, so each tick reads a scale at rest.
  tweens.performWithDelay(850, [h, &tweens] {
    auto b = h.lock();
    if (!b) return;
    // The midpoint 0.74 tells the two ends apart: from 0.75 the button shrinks to 0.73, from 0.73
    // it grows back. Comparing with the middle also tolerates a scale that is not exactly at an
    // end.
    const double hacia = b->xScale > (kEscalaPedir + 0.73) / 2 ? 0.73 : kEscalaPedir;
    tweens.to(b, {.time = 500, .xScale = hacia, .yScale = hacia});
  }, 0, boton.grupo);
}

}  // namespace

void pedirPosibles(shell::AppContext& c, std::function<void()> alFallar) {
  const auto& cuenta = c.settings.apiAccount;
  const std::vector<std::string> valores{cuenta.usuario, cuenta.password, c.game.idfacebook, "pedir", "papitas"};
  auto consulta = api::consulta(api::kPosibleRequests, valores);
  // Without a query nothing is sent, and `alFallar` is not called either.
  if (!consulta) return;
  engine::HttpRequest pedido;
  pedido.url = c.settings.address(api::kPosibleRequests.ruta) + "?" + *consulta;
  // No handle is kept: the answer serves the next opening whatever screen is up then.
  const std::string usuario = c.game.usuario;
  // The context is captured by reference and must outlive the request. The user name is copied, to
  // be compared with whoever is playing when the answer arrives.
  c.http.request(std::move(pedido), [&c, usuario, alFallar = std::move(alFallar)](const engine::HttpReply& r) {
    if (r.isError || r.status >= 300) {
      log::warn("posiblerequests.php failed: " + (r.isError ? r.errorMessage : "HTTP " + std::to_string(r.status)));
      // Heard for a failed transfer or a status of 300 and above; a body that cannot be used is
      // only logged.
      if (alFallar) alFallar();
      return;
    }
    auto respuesta = json::decode(r.body);
    auto amigos = respuesta ? posiblesDeRespuesta(*respuesta) : std::nullopt;
    if (!amigos) {
      log::warn("posiblerequests.php: the reply is not a list of friends; the file stays");
      return;
    }
    // A log-out meanwhile must not write another player's file.
    if (c.game.usuario != usuario) return;
    guardarArchivo(c, *amigos);
  });
}

engine::Handle<engine::Group> nuevo(shell::AppContext& c, std::optional<std::vector<Amigo>> lista) {
  auto& d = c.app.display();
  // The listeners added below share ownership, which keeps the state alive after this function
  // returns.
  auto e = std::make_shared<Estado>(c);
  e->lista = std::move(lista);
  Game& g = c.game;
  // Checked at each opening, so while the count stays at or above the threshold every opening
  // stamps the time anew.
  if (g.papaspedidas >= kPapasParaFecha) g.ultimafecha = c.device.epochSeconds();
  const int idioma = g.idioma;
  const double w = d.contentWidth(), h = d.contentHeight();

  auto capa = d.newGroup();  // on the stage, above the scenes and the dialog layer
  capa->name = "pidecomida";
  e->capa = capa;
  // Well past the screen, and every touch stops here.
  lz::velo(d, *capa);
  auto l = d.newGroup(*capa);
  // Centres a 320 by 480 layout on the real content area: at 360 by 570 the origin is x 14 + 20 =
  // 34 and y 70 + 45 = 115. The 14 makes up for the scale, as 14 + 162 * 0.9 is about 160, the
  // middle of 320.
  l->x = 14 + (w - 320) / 2;
  l->y = 70 + (h - 480) / 2;
  l->xScale = l->yScale = kEscala;
  e->lienzo = l;

  auto panel = d.newImageRect(*l, "cuadroregalo.png", 340, 480);
  panel->x = 162;
  panel->y = 200;
  panel->tint = lz::rgb(225, 210, 250);
  auto banner = d.newImageRect(*l, "papitasfritasbanner.png", 330, 64);
  banner->x = 162;
  banner->y = 0;
  auto papas = d.newImageRect(*l, "comida/comida021.png", 56, 56);
  papas->x = 22;
  papas->y = -8;
  // The ribbon is pale: the white title sits on a dark plate of its own.
  auto placa = d.newRoundedRect(*l, 162, 24, 262, 30, 8);
  placa->fill = lz::rgb(95, 40, 20);
  placa->alpha = 0.9;
  lz::texto(d, *l, s(kTitulo(idioma)), {.tamano = 18, .x = 163, .y = 25, .color = kAmarillo, .fuente = c.master.fuente});
  lz::texto(d, *l, s(kTitulo(idioma)), {.tamano = 18, .x = 162, .y = 24, .color = kBlanco, .fuente = c.master.fuente})
      ->name = "title";
  lz::texto(d, *l, s(kLinea(idioma)), {.tamano = 14, .x = 162, .y = 54, .color = kAzul});
  lz::texto(d, *l, s(kPie(idioma)), {.tamano = 10, .x = 162, .y = 404, .color = kAzul, .caja = 290});

  e->grilla = engine::ScrollView::create(c.app, *l,
                                         {.left = 2, .top = kListaArriba, .width = kListaAncho, .height = kListaAlto,
                                          .horizontalScrollDisabled = true, .isBounceEnabled = false,
                                          .hideScrollBar = true, .hideBackground = true,
                                          .maskPicture = "mascararanqueo.png"});
  if (auto grilla = e->grilla.lock()) grilla->name = "friends";

  const std::string espera = s(kEspera(idioma));
  // Text and shadow share a group, so a single removal clears both.
  auto grupoEspera = d.newGroup(*l);
  grupoEspera->name = "waiting";
  lz::texto(d, *grupoEspera, espera, {.tamano = 14, .x = 163, .y = 201, .color = kGris, .caja = 270});
  lz::texto(d, *grupoEspera, espera, {.tamano = 14, .x = 162, .y = 200, .color = kAzul, .caja = 270});
  e->espera = grupoEspera;
  botonPedir(e, *l);
  flow::crearBoton(d, *l, {.imagen = "bntcerrar.png", .ancho = 34, .alto = 34, .x = 312, .y = -14, .id = "close"},
                   [e] { quitar(*e); });
  trace::emit("pidecomida", "abierto");
  // Comes last because the poll needs `capa` to count as open and `grilla` to hold tiles; a list
  // passed in may be drawn within this very call.
  sondear(e);
  return capa;
}

// The first read takes whatever file is there, perhaps from an earlier fetch; when there is none
// yet, a later poll can still pick up this answer.
engine::Handle<engine::Group> abrir(shell::AppContext& c, std::function<void()> alFallar) {
  pedirPosibles(c, std::move(alFallar));
  return nuevo(c);
}

}  // namespace tovik::shop::pidecomida
