// The friends band's social entries: the Facebook connect button, the ask-for-food icon,
// and the fries requests (the gift counter and the fries dialog, where gifts are taken
// and asks answered through Facebook's send dialog).
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/http/http_client.hpp"
#include "engine/log.hpp"
#include "engine/portable/json.hpp"
#include "engine/settings/settings.hpp"
#include "engine/ui/scroll_view.hpp"
#include "flow/lienzo.hpp"
#include "flow/rules/hambre.hpp"
#include "flow/transjugar/transjugar.hpp"
#include "menu/aviso_invitado.hpp"
#include "shell/data/api.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"
#include "shell/servicios/dialogo_solicitudes.hpp"
#include "shell/servicios/fotos_amigos.hpp"
#include "shell/servicios/vinculo_facebook.hpp"
#include "shop/pidecomida/pidecomida.hpp"

namespace tovik::flow {

namespace {

namespace sv = shell::servicios;

std::string s(std::string_view v) { return std::string(v); }

// Both tests are needed: a transport error is refused whatever its status, and an answer such as
// 404 or 302 is refused even though the exchange itself worked.
bool bien(const engine::HttpReply& r) { return !r.isError && r.status >= 200 && r.status < 300; }

constexpr double kAltoFilaPapas = 48;

// A bookkeeping call to the game server; the reply is not read.
void avisarServidor(shell::AppContext& c, const api::Script& script, const std::vector<std::string>& valores) {
  auto consulta = api::consulta(script, valores);
  // When no query can be built from the script and values, the call is dropped without a log line.
  if (!consulta) return;
  engine::HttpRequest pedido;
  pedido.method = engine::HttpMethod::Post;
  pedido.url = c.settings.address(script.ruta) + "?" + *consulta;
  // The route is copied into a std::string owned by the callback, which may run long after this
  // function has returned.
  c.http.request(std::move(pedido), [ruta = std::string(script.ruta)](const engine::HttpReply& r) {
    if (!bien(r)) log::warn(ruta + " not answered well");
  });
}

// Reports a list of ids to the server under one of two forms: "enviar" for gifts taken, "pedir"
// for asks that have been answered. Account, password and the player's Facebook id are read at the
// moment of the call.
void recibido(shell::AppContext& c, const std::vector<std::string>& ids, const char* forma) {
  const auto& cuenta = c.settings.apiAccount;
  avisarServidor(c, api::kRequestsRecibido,
                 {cuenta.usuario, cuenta.password, papas::listaComas(ids), "papitas", forma, c.game.idfacebook});
}

// A DELETE runs to its end: a gift's ration is kept, and an answered ask goes, even after
// the card has gone; only what the card shows (`enPantalla`, guarded by the card) needs it.
void borrarPeticion(shell::AppContext& c, const std::string& id, bool regalo, std::function<void()> enPantalla) {
  const auto& token = c.game.access_token;
  // The id becomes part of the URL path below, so one that fails the check is never sent. Without
  // an access token nothing is sent either, and enPantalla does not run.
  if (!token || !papas::idSolicitudValido(id)) return;
  engine::HttpRequest pedido;
  pedido.method = engine::HttpMethod::Delete;
  pedido.url = c.settings.facebookGraphBase() + "v2.0/" + id;
  pedido.query.add("access_token", *token);
  // The callback holds the game record by reference and nothing of the card, so the record must
  // outlive the request. The request also goes through the context's http client instead of the
  // card's own request().
  Game& g = c.game;
  c.http.request(std::move(pedido), [&g, regalo, id, enPantalla = std::move(enPantalla)](const engine::HttpReply& r) {
    // An empty body counts as a failure even with status 200. The ration is then not credited and
    // the screen is not updated, so the request still counts as pending.
    if (!bien(r) || r.body.empty()) {
      log::warn("fries request " + id + " not deleted; it stays for the next fetch");
      return;
    }
    // The ration is added only once the deletion is confirmed, because a gift that is still listed
    // could be taken again. It comes before enPantalla, which rereads sustento to draw the hunger
    // text.
    if (regalo) g.sustento += 1;
    if (enPantalla) enPantalla();
  });
}

}  // namespace

// Places the button in the given band and keeps a handle to its group, which conectar() uses to
// take the button away once the link succeeds.
void Transjugar::botonConectar(engine::Group& banda) {
  auto& d = display();
  const int idioma = game().idioma;
  auto boton = crearBoton(d, banda, {.imagen = "unlockstore9.png", .ancho = 226, .alto = 40, .x = 156, .y = 102,
                                     .id = "connect", .etiqueta = s(papas::kConectar(idioma)), .tamanoEtiqueta = 10,
                                     .colorEtiqueta = lienzo::rgb(255, 255, 255), .escalaPulsado = 1.05},
                          [this] { conectar(); });
  auto logo = d.newImageRect(*boton.grupo, "fblogo.png", 34, 34);
  // Relative to the button's centre: the 226-wide image reaches from -113 to 113 and the 34-wide
  // logo from -149 to -115, so it sits just left of the image. As a child of the group it grows
  // with the button when pressed.
  logo->x = -132;
  conectar_ = boton.grupo;
}

void Transjugar::conectar() {
  if (saliendo_) return;
  clic();
  // Guests never reach the link service. They get the guest notice instead, whose chosen
  // destination is passed to salirA() only while the card is still there.
  if (esInvitado(game())) {
    menu::avisoInvitado(master(), game().idioma, menu::PantallaInvitado::Transjugar,
                        guard([this](const std::string& destino) { salirA(destino); }));
    return;
  }
  auto* vinculo = context().vinculoFacebook;
  if (!vinculo) return;
  // The steps run later, as the link service reports them. Each is wrapped in guard() because the
  // player may have left the card by then.
  sv::OyentesVinculo pasos;
  // The button goes first, then the pending requests are fetched without opening the dialog, so
  // only the gift counter can appear.
  pasos.alFicha = guard([this] {
    if (auto c = conectar_.lock()) c->removeSelf();
    pedirSolicitudes(false);
  });
  // The level ranking is asked for two seconds after this step, not at once.
  pasos.alAmigos = guard([this] { after(2000, [this] { pedirRankingNivel(); }); });
  pasos.alDesvincular = guard([this] { iconoComida(); });
  vinculo->nuevo(std::move(pasos), sv::Copia::Tarjeta);
}

// Adds the pulsing food icon to the title group. The handle kept at the end makes a second call do
// nothing while an icon is still on screen.
void Transjugar::iconoComida() {
  if (iconoComida_.lock()) return;
  auto& d = display();
  auto grupo = d.newGroup(*titulo_);
  grupo->name = "ask for food";
  grupo->x = 88;
  grupo->y = 150;
  auto comida = d.newImageRect(*grupo, "comida/comida021.png", 34, 34);
  auto insignia = d.newImageRect(*grupo, "+F.png", 16, 16);
  insignia->x = 14;
  insignia->y = -10;
  engine::Handle<engine::Group> h(grupo);
  // Flips the scale between 1.0 and 1.05 ten times a second. The test value 1.02 lies between the
  // two, so it tells them apart without comparing doubles for equality. The handle lets the timer
  // do nothing once the icon is gone.
  every(100, [h] {
    if (auto g = h.lock()) g->xScale = g->yScale = g->xScale > 1.02 ? 1.0 : 1.05;
  });
  // Half a second later the icon is raised above whatever else was added to the title group in the
  // meantime.
  after(500, [h] {
    if (auto g = h.lock()) g->toFront();
  });
  lienzo::alSoltar(*comida, [this] {
    if (saliendo_) return;
    clic();
    ownLayer(shop::pidecomida::abrir(context(), guard([this] {
      master().aviso("Error", s(papas::kErrorPosibles), "Ok");
    })));
  });
  iconoComida_ = grupo;
}

// Fetches the player's pending requests from Facebook. With abrirDespues the dialog opens once a
// usable reply has been stored; without it, only the counter may change. No access token means no
// request.
void Transjugar::pedirSolicitudes(bool abrirDespues) {
  const auto& token = game().access_token;
  if (!token) return;
  engine::HttpRequest pedido;
  pedido.url = context().settings.facebookGraphBase() + "v2.0/me/apprequests";
  pedido.query.add("access_token", *token);
  // The visit number is taken when the request is sent and compared when the reply comes, so a
  // reply meant for an earlier visit cannot overwrite this one's rows.
  const int visita = visita_;
  request(std::move(pedido), [this, visita, abrirDespues](const engine::HttpReply& r) {
    if (!turnoTarjeta().esActual(visita) || master().actual != "transjugar") return;
    conSolicitudes(r, abrirDespues);
  });
}

// Replaces the stored rows and the pending count together. A failed, empty or unreadable reply
// returns before that, leaving the earlier values in place and the dialog closed.
void Transjugar::conSolicitudes(const engine::HttpReply& r, bool abrirDespues) {
  if (!bien(r) || r.body.empty()) return;
  auto respuesta = json::decode(r.body);
  if (!respuesta) {
    log::warn("me/apprequests: the reply is not JSON");
    return;
  }
  auto leidas = papas::leerSolicitudes(*respuesta);
  solicitudes_ = std::move(leidas.filas);
  pendientes_ = leidas.pendientes;
  // Once the player has tapped the gift icon this no longer touches the counter; dialogoPapas()
  // refreshes its number when it opens.
  if (pendientes_ > 0 && !papasAbierto_) contadorRegalos();
  // Must follow the storing of the rows, since the dialog is built from solicitudes_ and refuses
  // to open when that is empty.
  if (abrirDespues) dialogoPapas();
}

// The first call builds the box, the number and the gift icon. While the number is still on
// screen, later calls only rewrite it, so counters do not pile up.
void Transjugar::contadorRegalos() {
  if (auto c = cuentaRegalos_.lock()) {
    c->setText(std::to_string(pendientes_));
    return;
  }
  auto& d = display();
  auto grupo = d.newGroup(*titulo_);
  grupo->name = "gift counter";
  auto caja = d.newImageRect(*grupo, "cajilla.png", 30, 26);
  caja->x = 296;
  caja->y = 124;
  auto cuenta = lienzo::texto(d, *grupo, std::to_string(pendientes_), {.tamano = 14, .x = 296, .y = 124});
  cuenta->name = "gift count";
  cuentaRegalos_ = cuenta;
  auto icono = d.newImageRect(*grupo, "btnregalo.png", 30, 30);
  icono->name = "gift icon";
  icono->x = 268;
  icono->y = 122;
  // Acts as soon as the finger goes down, and takes the other phases too so that they do not reach
  // what lies below.
  icono->addTouchListener([this](const engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Began) tocarRegalo();
    return true;
  });
  contador_ = grupo;
}

// The first tap shows the rows that are already loaded. Later taps fetch again and open the dialog
// on the reply, because the earlier round may have used up some of those rows. Nothing happens
// while a dialog is up or the card is leaving.
void Transjugar::tocarRegalo() {
  if (saliendo_ || dialogoPapas_.lock()) return;
  if (!master().internet()) {
    const int idioma = game().idioma;
    master().aviso(s(papas::kSinConexionTitulo(idioma)), s(papas::kSinConexion(idioma)), "OK");
    return;
  }
  if (!papasAbierto_) {
    papasAbierto_ = true;
    dialogoPapas();
  } else {
    pedirSolicitudes(true);
  }
}

// Builds the dialog from solicitudes_ as it stands, one row per request. Choices are only
// collected here; nothing is taken or sent until the done button passes them to listoPapas().
void Transjugar::dialogoPapas() {
  if (solicitudes_.empty() || dialogoPapas_.lock()) return;
  if (auto c = cuentaRegalos_.lock()) c->setText(std::to_string(pendientes_));
  auto& d = display();
  const int idioma = game().idioma;
  auto capa = d.newGroup(group());
  capa->name = "fries dialog";
  velo(d, *capa, 0.7);
  auto g = d.newGroup(*capa);
  const double w = contentWidth(), h = contentHeight();
  // The dialog is laid out on a 320 by 480 page, shrunk to 0.9 and centred by hand. On a 320 by
  // 480 screen that gives x = (320 - 288) / 2 = 16 and y = (480 - 432) / 2 = 24.
  g->xScale = g->yScale = 0.9;
  g->x = (w - 320 * 0.9) / 2;
  g->y = (h - 480 * 0.9) / 2;
  auto fondo = d.newRoundedRect(*g, 160, 250, 310, 420, 14);
  fondo->fill = lienzo::rgb(245, 240, 225);
  fondo->strokeWidth = 3;
  fondo->stroke = lienzo::rgb(90, 60, 20);
  auto banner = d.newImageRect(*g, "papitasfritasbanner.png", 320, 64);
  banner->x = 160;
  banner->y = 50;
  auto regalo = d.newImageRect(*g, "btnregalo.png", 40, 40);
  regalo->x = 30;
  regalo->y = 46;
  // The ribbon is pale: the white title sits on a dark plate of its own.
  auto placa = d.newRoundedRect(*g, 160, 76, 262, 30, 8);
  placa->fill = lienzo::rgb(95, 40, 20);
  placa->alpha = 0.9;
  const std::string titulo = s(papas::kTitulo(idioma));
  // Drawn one unit right and down and before the white copy, so it shows as a golden edge behind
  // the title.
  lienzo::texto(d, *g, titulo, {.tamano = 18, .x = 161, .y = 77, .color = lienzo::rgb(250, 210, 0)});
  lienzo::texto(d, *g, titulo, {.tamano = 18, .x = 160, .y = 76, .color = lienzo::rgb(255, 255, 255)})->name = "fries title";
  lienzo::texto(d, *g, s(papas::kLinea(idioma)), {.tamano = 13, .x = 160, .y = 104, .color = lienzo::rgb(20, 60, 190)});

  auto lista = engine::ScrollView::create(app(), *g, {.left = 12, .top = 120, .width = 296, .height = 272,
                                                     .horizontalScrollDisabled = true, .hideScrollBar = true,
                                                     .hideBackground = true, .maskPicture = "mascararanqueo.png"});
  lista->name = "fries list";
  // One flag per row, all starting as not chosen. The rows' toggles and the done button share this
  // vector, so it has to outlive this function.
  auto elegidos = std::make_shared<std::vector<bool>>(solicitudes_.size(), false);
  for (std::size_t i = 0; i < solicitudes_.size(); ++i) filaPapas(lista->content(), i, elegidos);

  engine::Handle<engine::Group> hCapa(capa);
  crearBoton(d, *g, {.imagen = "bntcerrar.png", .ancho = 34, .alto = 34, .x = 304, .y = 30, .id = "fries close"},
             [hCapa] {
               // Nothing taken or sent: the requests come back at the next fetch.
               if (auto c = hCapa.lock()) c->removeSelf();
             });
  crearBoton(d, *g, {.imagen = "unlockstore9.png", .ancho = 150, .alto = 44, .x = 160, .y = 430, .id = "fries done",
                     .etiqueta = s(papas::kListo(idioma)), .tamanoEtiqueta = 18,
                     .colorEtiqueta = lienzo::rgb(255, 255, 255)},
             [this, hCapa, elegidos] {
               if (auto c = hCapa.lock()) c->removeSelf();
               listoPapas(*elegidos);
             });
  // While this handle still locks, tocarRegalo() and this method both refuse to put up a second
  // dialog.
  dialogoPapas_ = capa;
}

// Builds one request's row: photo, text and a toggle that flips slot i of elegidos. That slot
// stands for solicitudes_[i], so the index must mean the same request in both when listoPapas()
// reads them.
void Transjugar::filaPapas(engine::Group& lista, std::size_t i, const std::shared_ptr<std::vector<bool>>& elegidos) {
  auto& d = display();
  const int idioma = game().idioma;
  const papas::Solicitud& f = solicitudes_[i];
  auto fila = d.newGroup(lista);
  fila->name = "fries row " + std::to_string(i + 1);
  // Rows are placed by their centres: with a height of 48 the first is at 24, the second at 72 and
  // the third at 120.
  fila->y = kAltoFilaPapas / 2 + double(i) * kAltoFilaPapas;

  // Swapped in when it arrives while the dialog is up.
  auto ranura = sv::ranuraFacebook(d, *fila, context().fotos, f.deId, 34);
  ranura->x = 22;
  auto marco = d.newImageRect(*fila, "carillafotos.png", 38, 38);
  marco->x = 22;

  const std::string linea = f.nombre + std::string(f.regalo() ? papas::kEnvio(idioma) : papas::kPedido(idioma));
  lienzo::texto(d, *fila, linea, {.tamano = 11, .x = 46, .y = 0,
                                  .color = f.regalo() ? lienzo::rgb(200, 150, 0) : lienzo::rgb(40, 40, 60),
                                  .alinear = engine::TextAlign::Left, .caja = 170});

  auto boton = d.newGroup(*fila);
  boton->name = "fries toggle";
  boton->x = 254;
  // Half transparent means not chosen, which matches the false that each slot starts with.
  boton->alpha = 0.5;
  d.newImageRect(*boton, f.regalo() ? "unlockstore9.png" : "unlockstore99.png", 76, 32);
  lienzo::texto(d, *boton, s(f.regalo() ? papas::kAceptar(idioma) : papas::kEnviar(idioma)),
                {.tamano = 12, .color = lienzo::rgb(255, 255, 255)});
  engine::Handle<engine::Group> hBoton(boton);
  boton->addTouchListener([this, i, elegidos, hBoton](const engine::TouchEvent& e) {
    // Only the start of a touch toggles. Acting on later phases as well would flip the choice more
    // than once per tap.
    if (e.phase != engine::TouchPhase::Began) return true;
    auto b = hBoton.lock();
    if (!b) return true;
    (*elegidos)[i] = !(*elegidos)[i];
    b->alpha = (*elegidos)[i] ? 1.0 : 0.5;
    b->xScale = b->yScale = 1.05;
    // Ends the short swell after 180 ms. The handle is locked again because the dialog may have
    // been closed by then.
    after(180, [hBoton] {
      if (auto bb = hBoton.lock()) bb->xScale = bb->yScale = 1.0;
    });
    return true;
  });
}

// Sorts the chosen rows into gifts to take and asks to answer. Gifts are deleted straight away,
// each crediting a ration when confirmed, while asks wait for the send dialog. With two gifts and
// one ask chosen and the dialog cancelled, two deletions go out and the ask stays.
void Transjugar::listoPapas(const std::vector<bool>& elegidos) {
  const auto listo = papas::alPulsarListo(solicitudes_, elegidos);
  for (const auto& id : listo.borrarRegalos) borrarSolicitud(id, true);
  auto* dialogo = context().dialogoSolicitudes;
  // With no ask chosen, or no dialog service, there is nothing to send, so only the gifts are
  // reported.
  if (listo.pedidores.empty() || !dialogo) {
    recibido(context(), listo.regalos, "enviar");
    return;
  }
  const int idioma = game().idioma;
  sv::PedidoDialogo pedido{.accion = "send",
                           .datos = "enviapapas",
                           .titulo = s(papas::kDialogoTitulo(idioma)),
                           .mensaje = s(papas::kDialogoMensaje(idioma)),
                           .para = listo.pedidores,
                           .idioma = idioma};
  // What the server is told and which asks go depends on the fries having gone out; the
  // gifts were taken either way. It runs to its end after the card has gone too.
  shell::AppContext& c = context();
  // The callback owns a copy of listo and refers to the app context, not the card. Only the
  // counter update is wrapped in guard().
  const bool abierto = dialogo->abrir(pedido, [&c, listo, enPantalla = guard([this] { bajarPendientes(); })](
                                                  const sv::ResultadoDialogo& r) {
    recibido(c, listo.regalos, "enviar");
    // Any ending other than Enviado stops here, so asks that got no fries are neither reported as
    // answered nor deleted.
    if (r.fin != sv::FinDialogo::Enviado) return;
    const auto& cuenta = c.settings.apiAccount;
    avisarServidor(c, api::kEnviarRequests, {cuenta.usuario, cuenta.password, "enviar", "papitas",
                                             papas::listaComas(listo.pedidores), c.game.nombre, c.game.idfacebook});
    recibido(c, listo.pedidores, "pedir");
    // The false matters: answering an ask must not add a ration to the player's own store.
    for (const auto& id : listo.borrarPedidos) borrarPeticion(c, id, false, enPantalla);
  });
  // With no dialog on screen, the gifts' report is made here instead of in the callback.
  if (!abierto) recibido(context(), listo.regalos, "enviar");
}

// The card's way to delete a request: it adds the screen work, which is skipped if the card has
// gone, while the deletion and its ration go ahead regardless.
void Transjugar::borrarSolicitud(const std::string& id, bool regalo) {
  borrarPeticion(context(), id, regalo, guard([this, regalo] {
                   if (regalo) racionRecibida();
                   bajarPendientes();
                 }));
}

// Redraws the hunger text from the updated sustento. When porcentajeHambre() yields nothing to
// show, the text is made invisible and the swell is skipped.
void Transjugar::racionRecibida() {
  auto h = hambre_.lock();
  if (!h) return;
  h->setText(textoHambre(game().sustento, game().idioma));
  h->alpha = porcentajeHambre(game().sustento) ? 1.0 : 0.0;
  if (h->alpha == 0) return;
  // The two transitions form one swell through their delays: growing runs from 100 to 500 ms, and
  // shrinking starts at 500 and ends at 900.
  transition(h, {.time = 400, .delay = 100, .xScale = 1.2, .yScale = 1.2});
  transition(h, {.time = 400, .delay = 500, .xScale = 1.0, .yScale = 1.0});
}

// Runs once for each confirmed deletion. From 2 it goes to 1 and only the number changes; from 1
// it goes to 0 and the counter is taken down. The count never drops below zero.
void Transjugar::bajarPendientes() {
  if (pendientes_ > 0) --pendientes_;
  if (auto c = cuentaRegalos_.lock()) c->setText(std::to_string(pendientes_));
  if (pendientes_ > 0) return;
  // Everything handled: the counter goes and the dialog cannot be opened again here.
  if (auto c = contador_.lock()) c->removeSelf();
  solicitudes_.clear();
}

}  // namespace tovik::flow
