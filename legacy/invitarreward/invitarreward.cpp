/*
 * Builds the popup and runs it until it closes, with its state in one shared Popup that the
 * listeners reach. Each list entry becomes a tile whose touch changes the selection and the
 * button's count, and the button joins the chosen ids into one request dialog address. The web
 * view's events then come back to the same state: a return address that says the dialog was sent
 * goes to enviada before quitar takes the popup down, and a closed or failed page drops only the
 * web view. Only the invite button's listener holds the state strongly; the other callbacks hold
 * it weakly and do nothing once it has gone.
 */
#include "legacy/invitarreward/invitarreward.hpp"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/app/app.hpp"
#include "engine/files/files.hpp"
#include "engine/log.hpp"
#include "engine/platform/web_view.hpp"
#include "engine/settings/settings.hpp"
#include "engine/ui/scroll_view.hpp"
#include "flow/lienzo.hpp"
#include "legacy/popup_papas.hpp"
#include "legacy/rejilla_amigos.hpp"
#include "legacy/rules/invitaciones.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"
#include "shell/servicios/amigos_facebook.hpp"
#include "shell/servicios/descarga_validada.hpp"
#include "shell/table_files.hpp"

namespace tovik::legacy::invitarreward {
namespace {

namespace lz = flow::lienzo;
namespace iv = invitaciones;
constexpr double kEscalaBoton = 0.75;

// An invitation id names a picture file: letters, digits, "-" and "_" only.
bool idDeArchivo(const std::string& id) {
  // The id becomes part of a path under fbpic, so dots and slashes are refused, as are empty ids
  // and ids over 128 characters. The lambda takes unsigned char because std::isalnum is undefined
  // for negative values.
  return !id.empty() && id.size() <= 128 && std::all_of(id.begin(), id.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_';
  });
}

// Reads a field as text whether it was stored as a string or as an integer: {"id": 42} and {"id":
// "42"} both give "42". A missing key, a non-object or a value of another type gives an empty
// string.
std::string texto(const nlohmann::json& o, const char* clave) {
  if (!o.is_object() || !o.contains(clave)) return {};
  const auto& v = o[clave];
  return v.is_string() ? v.get<std::string>() : v.is_number_integer() ? v.dump() : std::string();
}

// State of one open popup. fichas and ids grow together, one entry for each tile, so the tile at
// place n is index n - 1 in both.
struct Popup {
  explicit Popup(shell::AppContext& c) : context(c), descargas(c) {}
  shell::AppContext& context;
  shell::servicios::DescargasCompartidas descargas;
  std::shared_ptr<nlohmann::json> lista;
  engine::Handle<engine::Group> grupo;
  engine::Handle<engine::Text> etiqueta;
  std::vector<Ficha> fichas;
  std::vector<std::string> ids;  // by place - 1
  // Count behind the button's label. It has to move with each tile's elegida flag, because invitar
  // reads the flags and not this number.
  int elegidos = 0;
  // Set while the request dialog is open; invitar refuses to start another until cerrarWeb clears
  // it.
  std::shared_ptr<engine::WebView> web;
};

void cerrarWeb(Popup& p) {
  if (p.web) p.web->close();
  p.web.reset();
  p.context.master.WEBVIEW = false;
}

// The web view is closed separately because removing the display group does not go through
// cerrarWeb. Removing the group can also release the listener that owns the state, so callers keep
// a locked shared_ptr across this call.
void quitar(Popup& p) {
  cerrarWeb(p);
  if (auto g = p.grupo.lock()) g->removeSelf();
}

void rotular(Popup& p) {
  if (auto t = p.etiqueta.lock()) t->setText(iv::textoBotonInvitar(p.context.game.idioma, p.elegidos));
}

// The dialog came back sent: pay for the friends it names, take them off the list.
void enviada(Popup& p, const std::string& direccion) {
  shell::AppContext& c = p.context;
  Game& g = c.game;
  const auto devueltos = iv::invitados(direccion);
  // The record may not have an invitation counter yet; it has to exist before its total is read
  // for the payment.
  if (!g.totalinvitacionesfb) g.totalinvitacionesfb = InvitacionesFb{};
  const iv::Pago pago = iv::pagar(devueltos.size(), g.totalinvitacionesfb->total);
  g.totalfortuna += pago.billetes;
  g.coins += pago.monedas;
  g.totalinvitacionesfb->total = pago.total;
  // The rewards are already on the record in memory, so a failed save is only logged and the rest
  // of the steps go on.
  if (!c.tables.saveGame(g)) log::warn("invitarreward: the record could not be saved");
  if (p.lista && p.lista->is_array()) {
    auto& l = *p.lista;
    // Erases in place, on the array shared with the caller, and compares ids through texto so that
    // numeric and string ids match alike.
    l.erase(std::remove_if(l.begin(), l.end(),
                           [&](const nlohmann::json& e) {
                             const std::string id = texto(e, "id");
                             return std::find(devueltos.begin(), devueltos.end(), id) != devueltos.end();
                           }),
            l.end());
    if (auto archivo = shell::servicios::archivoInvitables(g.idfacebook)) {
      if (!c.tables.saveTable(l, *archivo)) log::warn("invitarreward: the invitable friends could not be saved");
    } else {
      log::warn("invitarreward: the Facebook id is not a number; the invitable friends are not saved");
    }
  }
  c.master.aviso(std::string(iv::kGraciasTitulo(g.idioma)), iv::textoGracias(g.idioma, pago),
                 std::string(iv::kGraciasBoton(g.idioma)));
}

// Joins the chosen ids with a comma after each, so "100" and "200" give "100,200,". With nothing
// chosen the text is empty, and a length of 3 or less sends nothing: a lone "12," stops here too.
// An open dialog also stops it, so a second tap cannot start another.
void invitar(const std::shared_ptr<Popup>& p) {
  std::string to;
  for (std::size_t i = 0; i < p->fichas.size(); ++i)
    if (p->fichas[i].elegida) to += p->ids[i] + ",";
  if (to.size() <= 3 || p->web) return;
  shell::AppContext& c = p->context;
  if (!c.paginasWeb) {
    log::warn("invitarreward: no web pop-up in this run");
    return;
  }
  const Game& g = c.game;
  const std::string pagina = c.settings.redirectPageAddress();
  engine::HttpRequest dialogo;
  dialogo.url = c.settings.facebookGraphBase() + "v2.0/dialog/apprequests";
  dialogo.query.add("app_id", c.settings.facebookAppId)
      .addEncoded("message", iv::kDialogoMensaje(g.idioma))
      .add("redirect_uri", pagina)
      .addEncoded("title", iv::kDialogoTitulo(g.idioma))
      .add("to", to)
      .add("frictionless", "1")
      .add("display", "touch");
  // The popup owns the web view and the web view keeps this callback, so a strong pointer here
  // would form a cycle and neither would be released.
  std::weak_ptr<Popup> debil = p;
  engine::WebViewOptions opciones{.kind = engine::WebKind::Popup, .x = 10, .y = 40,
                                  .width = c.app.display().contentWidth() - 20,
                                  .height = c.app.display().contentHeight() - 80};
  p->web = engine::WebView::open(*c.paginasWeb, c.capaWeb, opciones,
                                 [debil, pagina](const engine::WebEvent& e) -> bool {
                                   auto p = debil.lock();
                                   if (!p) return false;
                                   // An error or a closed page drops only the web view. The popup
                                   // stays with its selection, and the button can open the dialog
                                   // again.
                                   if (e.type == engine::WebEventType::Error || e.type == engine::WebEventType::Closed) {
                                     cerrarWeb(*p);
                                     return true;
                                   }
                                   if (e.type != engine::WebEventType::Request) return true;
                                   // Requests for other addresses go through untouched while the
                                   // dialog loads its own pages. Only the redirect page ends the
                                   // popup, and payment depends on that address reading as sent.
                                   const auto r = iv::regreso(e.url, pagina);
                                   if (r == iv::Regreso::Otra) return true;
                                   if (r == iv::Regreso::Enviada) enviada(*p, e.url);
                                   quitar(*p);
                                   return false;
                                 });
  c.master.WEBVIEW = true;
  // Loading starts after p->web is assigned and WEBVIEW is set, so an event raised by the load
  // finds both in place.
  p->web->load(dialogo.fullUrl());
}

// Adds the tile for one entry. lugar counts from 1, and the id and the tile are pushed before
// anything can return early, which keeps index lugar - 1 right for both vectors.
void ficha(const std::shared_ptr<Popup>& p, engine::Group& contenido, int lugar, const nlohmann::json& entrada) {
  shell::AppContext& c = p->context;
  auto& d = c.app.display();
  const std::string id = texto(entrada, "id");
  p->ids.push_back(id);
  p->fichas.push_back(nuevaFicha(d, contenido, {.lugar = lugar, .arriba = 80, .nombre = texto(entrada, "first_name"),
                                                .alfaFoto = 0.65, .fuente = c.master.fuente}));
  std::weak_ptr<Popup> debil = p;
  if (auto fondo = p->fichas.back().fondo.lock()) {
    fondo->addTouchListener([debil, lugar](const engine::TouchEvent& e) {
      if (e.phase != engine::TouchPhase::Began) return true;
      auto p = debil.lock();
      if (!p) return true;
      // Looked up by place at touch time: fichas grows while the tiles are being built, and a
      // reference captured then would dangle once the vector reallocated.
      Ficha& f = p->fichas[std::size_t(lugar - 1)];
      alternar(p->context.app, f);
      // elegida is read after alternar has run, so the count follows the tile's new state.
      p->elegidos += f.elegida ? 1 : -1;
      rotular(*p);
      return true;
    });
  }
  // The picture is fetched at every opening, over whatever file is there.
  std::string url;
  // value() throws on anything but an object, so picture is checked first. When data is missing,
  // the empty object leads texto to an empty url.
  if (entrada.is_object() && entrada.contains("picture") && entrada["picture"].is_object())
    url = texto(entrada["picture"].value("data", nlohmann::json::object()), "url");
  // Without a usable id or url only the picture is skipped; the tile is already in place and can
  // still be chosen.
  if (!idDeArchivo(id) || url.empty()) return;
  const std::string archivo = "fbpic/" + id + ".png";
  c.files.createFolder("fbpic");
  engine::HttpRequest pedido;
  pedido.url = url;
  p->descargas.pedir(std::move(pedido), archivo, shell::servicios::imagenValida,
                     [debil, lugar, archivo](const shell::servicios::ResultadoDescarga& r) {
                       auto p = debil.lock();
                       // The download can end after the popup has closed, so both the state and
                       // its group must still be there before the picture is placed.
                       if (!p || !r.ok || !p->grupo.lock()) return;
                       p->context.files.excludeFromBackup(archivo);
                       ponerFoto(p->context.app.display(), p->fichas[std::size_t(lugar - 1)], archivo,
                                 engine::ImageFolder::Documents, 0.65);
                     });
}

}  // namespace

// Lays the popup out from the screen's centre and hands back a handle to its group. The caller
// does not have to keep the handle for the popup to go on working.
engine::Handle<engine::Group> nuevo(shell::AppContext& context, std::shared_ptr<nlohmann::json> lista) {
  auto& d = context.app.display();
  const int idioma = context.game.idioma;
  const std::string& fuente = context.master.fuente;
  const double w = d.contentWidth(), h = d.contentHeight(), cx = w / 2, cy = h / 2;
  // Top edge of the 480-high box, from which the vertical offsets count: on a content height of
  // 568, cy is 284 and arriba is 44.
  const double arriba = cy - 240;

  auto p = std::make_shared<Popup>(context);
  p->lista = std::move(lista);
  auto grupo = d.newGroup();
  grupo->name = "invitarreward";
  // Scaled to 0.9 and moved by 5% of the screen, the group stays centred: at a width of 320 it
  // covers 288, with 16 free on each side.
  grupo->xScale = grupo->yScale = 0.9;
  grupo->x = w * 0.05;
  grupo->y = h * 0.05;
  p->grupo = grupo;
  lz::velo(d, *grupo);
  auto caja = d.newImageRect(*grupo, "cuadroregalo.png", 330, 480);
  caja->x = cx;
  caja->y = cy;
  auto banner = d.newImageRect(*grupo, "papitasfritasbanner.png", 150, 35);
  banner->x = cx;
  banner->y = arriba + 30;
  banner->tint = {0.4f, 0.9f, 0.4f, 1};
  auto fortuna = d.newImageRect(*grupo, "fortuna.png", 60, 50.7);
  fortuna->x = cx - 125;
  fortuna->y = arriba + 25;

  // The title is drawn twice, yellow and then white one unit higher, so a yellow edge shows under
  // the white letters.
  lz::Letra titulo{.tamano = 22, .x = cx, .y = arriba + 71, .color = lz::rgb(255, 220, 40), .fuente = fuente};
  lz::texto(d, *grupo, std::string(iv::kGanaTitulo(idioma)), titulo);
  titulo.y -= 1;
  titulo.color = lz::rgb(255, 255, 255);
  lz::texto(d, *grupo, std::string(iv::kGanaTitulo(idioma)), titulo)->name = "invitar titulo";
  lz::texto(d, *grupo, std::string(iv::kGanaTexto(idioma)),
            {.tamano = 12, .x = cx, .y = arriba + 112, .color = lz::rgb(60, 45, 30), .caja = 270, .fuente = fuente});
  lz::texto(d, *grupo, std::string(iv::kGanaPie(idioma)),
            {.tamano = 12, .x = cx, .y = arriba + 395, .color = lz::rgb(40, 110, 40), .fuente = fuente});

  auto rejilla = engine::ScrollView::create(context.app, *grupo,
                                            {.left = 0, .top = arriba + 150, .width = w, .height = 230,
                                             .horizontalScrollDisabled = true, .friction = 0.9,
                                             .isBounceEnabled = false, .hideScrollBar = true,
                                             .hideBackground = true});
  rejilla->name = "invitar rejilla";
  if (p->lista && p->lista->is_array()) {
    int lugar = 0;
    for (const auto& entrada : *p->lista) {
      // Entries past the cap get no tile but stay in the list, so they are kept when it is saved.
      if (lugar == iv::kMaxFichas) break;
      ficha(p, rejilla->content(), ++lugar, entrada);
    }
  }
  rejilla->scrollToPosition(std::nullopt, -210, 1000);

  auto boton = d.newGroup(*grupo);
  boton->name = "invitar";
  boton->x = cx;
  boton->y = arriba + 430;
  boton->xScale = boton->yScale = kEscalaBoton;
  d.newImageRect(*boton, "unlockstore9.png", 220, 56);
  p->etiqueta = lz::texto(d, *boton, iv::textoBotonInvitar(idioma, 0),
                          {.tamano = 20, .color = lz::rgb(255, 255, 255), .fuente = fuente});
  // The popup's state lives as long as its button's listener, that is the popup.
  boton->addTouchListener([p](const engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Ended) invitar(p);
    return true;
  });
  latir(context.app, boton, kEscalaBoton, grupo);

  auto cerrar = d.newImageRect(*grupo, "bntcerrar.png", 40, 40);
  cerrar->name = "close";
  cerrar->x = cx + 140;
  cerrar->y = arriba + 15;
  // Weak, so that the close button does not become a second owner of the state.
  std::weak_ptr<Popup> debil = p;
  lz::boton(*cerrar, 1.1, [debil] {
    if (auto p = debil.lock()) quitar(*p);
  });
  return grupo;
}

}  // namespace tovik::legacy::invitarreward
