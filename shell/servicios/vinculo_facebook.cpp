/*
 * Links the player's account to Facebook through a chain of asynchronous steps. nuevo() opens the
 * dialog, leerRedireccion() reads each address it requests, intercambiar() trades the code for a
 * token and pedirJugador() reads and saves the identity. Every way out of the chain goes through
 * terminar(), which frees the link for the next caller and tells those waiting. On success the
 * friend registration and desvincular() start after that, so they may still be running when
 * another link begins.
 */
#include "shell/servicios/vinculo_facebook.hpp"

#include <utility>

#include "engine/app/app.hpp"
#include "engine/http/http_client.hpp"
#include "engine/log.hpp"
#include "engine/platform/alert.hpp"
#include "engine/platform/web_view.hpp"
#include "engine/portable/json.hpp"
#include "engine/settings/settings.hpp"
#include "shell/data/api.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"
#include "shell/progreso/boton.hpp"
#include "shell/table_files.hpp"

namespace tovik::shell::servicios {
namespace {

constexpr std::string_view kPrefijoFicha = "access_token=";

// An empty body counts as a failure even with status 200, since the callers have to parse it.
bool correcta(const engine::HttpReply& reply) {
  return !reply.isError && reply.status >= 200 && reply.status < 300 && !reply.body.empty();
}

// Also used when the status was fine but the content was not, so a log line may read "HTTP 200".
std::string motivo(const engine::HttpReply& reply) {
  return reply.isError ? reply.errorMessage : "HTTP " + std::to_string(reply.status);
}

}  // namespace

// The first `error` or `code` parameter decides. With page P, "P?x=1&code=a%2Fb#z" loses "#z",
// skips "x=1" and gives the code "a/b"; with neither parameter the address is Otra and the dialog
// goes on.
Redireccion leerRedireccion(std::string_view direccion, std::string_view pagina) {
  if (pagina.empty() || !direccion.starts_with(pagina)) return {};
  std::string_view resto = direccion.substr(pagina.size());
  // Refuses an address that merely begins like the page, such as a longer path, and the page
  // without a query.
  if (!resto.starts_with('?')) return {};
  resto.remove_prefix(1);
  resto = resto.substr(0, resto.find('#'));
  while (!resto.empty()) {
    const std::size_t fin = resto.find('&');
    std::string_view par = resto.substr(0, fin);
    resto = fin == std::string_view::npos ? std::string_view{} : resto.substr(fin + 1);
    if (par.starts_with("error=")) return {Regreso::Error, {}};
    if (par.starts_with("code=")) {
      auto codigo = api::decodificar(par.substr(5));
      // A code that cannot be decoded, or is empty, ends the link here and saves a useless
      // exchange.
      if (!codigo || codigo->empty()) return {Regreso::Error, {}};
      return {Regreso::Codigo, std::move(*codigo)};
    }
  }
  return {};
}

// "access_token=abc&expires=60" gives "abc". A reply in any other shape, JSON included, gives
// nothing, and so does an empty token.
std::optional<std::string> fichaDe(std::string_view respuesta) {
  if (!respuesta.starts_with(kPrefijoFicha)) return std::nullopt;
  respuesta.remove_prefix(kPrefijoFicha.size());
  respuesta = respuesta.substr(0, respuesta.find('&'));
  while (!respuesta.empty() && (respuesta.back() == '\n' || respuesta.back() == '\r')) respuesta.remove_suffix(1);
  if (respuesta.empty()) return std::nullopt;
  return std::string(respuesta);
}

// Only the integer 403 and the text "403" hold the warning back: {"result":200} and {} both ask
// for it, while an array or a bare number does not.
bool pideAviso(const nlohmann::json& respuesta) {
  if (!respuesta.is_object()) return false;
  auto r = respuesta.find("result");
  if (r == respuesta.end()) return true;
  if (r->is_number_integer()) return r->get<long long>() != 403;
  if (r->is_string()) return r->get<std::string>() != "403";
  return true;
}

// English has one wording for all three origins. The Spanish ones differ just in accents: Tarjeta
// writes "algun", "sesion" and "aplicacion", Maquina drops the accent in "sesion" alone, and
// General keeps them all.
TextosAvisoDesvinculo textosAvisoDesvinculo(int idioma, Copia copia) {
  if (idioma == 2)
    return {"WARNING!",
            "We have disconected another Tovik account that was synchronized with this Facebook User, you can only "
            "have one at time. If you want to use another Facebook Account then need to close Facebook sesion and "
            "relaunch the aplication.",
            "Understood!"};
  switch (copia) {
    case Copia::Tarjeta:
      return {"AVISO!",
              "Hemos desvinculado otra cuenta Tovik que estaba sincronizada con este usuario de Facebook, solo puedes "
              "tener una a la vez. Si en algun momento deseas usar otra cuenta de Facebook entonces solo cierra tu "
              "sesion de Facebook e inicia nuevamente la aplicacion.",
              "Entendido"};
    case Copia::Maquina:
      return {"AVISO!",
              "Hemos desvinculado otra cuenta Tovik que estaba sincronizada con este usuario de Facebook, solo puedes "
              "tener una a la vez. Si en algún momento deseas usar otra cuenta de Facebook entonces solo cierra tu "
              "sesion de Facebook e inicia nuevamente la aplicación.",
              "Entendido"};
    case Copia::General:
      break;
  }
  return {"AVISO!",
          "Hemos desvinculado otra cuenta Tovik que estaba sincronizada con este usuario de Facebook, solo puedes "
          "tener una a la vez. Si en algún momento deseas usar otra cuenta de Facebook entonces solo cierra tu sesión "
          "de Facebook e inicia nuevamente la aplicación.",
          "Entendido"};
}

VinculoFacebook::VinculoFacebook(AppContext& context, engine::PageFetcher& paginas, engine::SystemLayer* capa)
    : context_(context), paginas_(paginas), capa_(capa), amigos_(context) {}

VinculoFacebook::~VinculoFacebook() {
  if (web_) web_->close();
  // The box hangs from the display and its handle does not own it, so it has to be removed by
  // hand.
  if (auto a = aviso_.lock()) a->removeSelf();
}

bool VinculoFacebook::webAbierta() const { return web_ && web_->isOpen(); }

Inicio VinculoFacebook::nuevo(std::function<void()> alTerminar) {
  return nuevo(OyentesVinculo{.alTerminar = std::move(alTerminar)}, Copia::General);
}

Inicio VinculoFacebook::nuevo(OyentesVinculo oyentes, Copia copia) {
  // Tested before anything is stored, so a guest's `alTerminar` is neither kept nor called; the
  // return value is the whole answer.
  if (esInvitado(context_.game)) {
    log::info("Facebook link: a guest cannot link");
    return Inicio::Invitado;
  }
  // Stored before the busy test, which is how a second caller joins the running link. Its other
  // listeners are dropped at the return below, and the running link keeps its own `pasos_` and
  // `copia_`.
  if (oyentes.alTerminar) alTerminar_.push_back(std::move(oyentes.alTerminar));
  if (enCurso_) return Inicio::EnCurso;
  enCurso_ = true;
  pasos_ = std::move(oyentes);
  copia_ = copia;

  const Game& g = context_.game;
  const auto& ajustes = context_.settings;
  // Covers the 320 by 480 layout scaled to the screen: a `RATIOX` of 1.5 makes it 480 wide.
  engine::WebViewOptions opciones{.kind = engine::WebKind::View,
                                  .x = 0,
                                  .y = 0,
                                  .width = 320 * g.RATIOX,
                                  .height = 480 * g.RATIOY,
                                  .closeButton = true};
  // The view is closed before this object goes, so its listener never outlives it.
  web_ = engine::WebView::open(paginas_, capa_, opciones, [this](const engine::WebEvent& e) -> bool {
    switch (e.type) {
      case engine::WebEventType::Request: {
        auto r = leerRedireccion(e.url, context_.settings.redirectPageAddress());
        // Pages of the dialog itself pass through here untouched; the link moves on when the
        // redirect page is reached.
        if (r.tipo == Regreso::Otra) return true;
        cerrarWeb();
        if (r.tipo == Regreso::Codigo) {
          intercambiar(r.codigo);
        } else {
          log::info("Facebook link: the dialog was refused");
          terminar();
        }
        return false;
      }
      case engine::WebEventType::Error:
        cerrarWeb();
        log::warn("Facebook link: the dialog could not load: " + e.errorMessage);
        // The level card shows a fixed text in the game's dialog. The other origins show the
        // engine's own message in a system alert, or nothing when `alertas` is null.
        if (copia_ == Copia::Tarjeta) {
          context_.master.aviso("Error!",
                                context_.game.idioma == 2
                                    ? "There was an error trying to connect with server, please try again later!"
                                    : "Tuvimos un error al conectarnos con el servidor, inténtalo más tarde!",
                                "OK");
        } else if (context_.master.alertas) {
          context_.master.alertas->show("Error!", e.errorMessage, {"OK"});
        }
        terminar();
        return true;
      case engine::WebEventType::Closed:
        cerrarWeb();
        terminar();
        return true;
      case engine::WebEventType::Loaded:
        return true;
    }
    return true;
  });
  Master& m = context_.master;
  // Gives the back key its way out: TeclaAtras calls this closer while `WEBVIEW` is true, and the
  // link then ends without a token.
  if (m.preparaquitarwebview) {
    m.preparaquitarwebview(lifetime_.guard([this] {
      cerrarWeb();
      terminar();
    }));
  }
  m.WEBVIEW = true;

  engine::HttpRequest dialogo;
  dialogo.url = ajustes.facebookGraphBase() + "v2.0/dialog/oauth";
  dialogo.query.add("client_id", ajustes.facebookAppId)
      .add("redirect_uri", ajustes.redirectPageAddress())
      .add("display", "touch")
      .add("scope", "user_games_activity,friends_games_activity");
  // Loading comes last, so an event raised during the call already finds `web_`, the closer and
  // `WEBVIEW` in place.
  web_->load(dialogo.fullUrl());
  return Inicio::Abierto;
}

// Closes the view but leaves `enCurso_` set: the caller must go on to intercambiar() or
// terminar(), or no further link could start. Calling it with no view open is harmless.
void VinculoFacebook::cerrarWeb() {
  if (web_) web_->close();
  web_.reset();
  // `QW` stays: it may be the very closer running now; with `WEBVIEW` false it is not called.
  context_.master.WEBVIEW = false;
}

void VinculoFacebook::intercambiar(const std::string& codigo) {
  const auto& ajustes = context_.settings;
  engine::HttpRequest pedido;
  pedido.url = ajustes.facebookGraphBase() + "v2.0/oauth/access_token";
  pedido.query.add("client_id", ajustes.facebookAppId)
      .add("redirect_uri", ajustes.redirectPageAddress())
      .add("client_secret", ajustes.facebookClientSecret)
      .add("code", codigo);
  context_.http.request(std::move(pedido), lifetime_.guard([this](const engine::HttpReply& reply) {
    // A failed request and a reply without a token take the same way out.
    auto ficha = correcta(reply) ? fichaDe(reply.body) : std::nullopt;
    if (!ficha) {
      log::warn("Facebook link: the code exchange gave no token (" + motivo(reply) + ")");
      return terminar();
    }
    // Stored before `alFicha` runs, so that listener can already use it. It also stays in the
    // record if the identity request then fails.
    context_.game.access_token = std::move(*ficha);
    // Moved out of `pasos_`, so it cannot be called a second time.
    if (auto alFicha = std::move(pasos_.alFicha)) alFicha();
    pedirJugador();
  }));
}

void VinculoFacebook::pedirJugador() {
  engine::HttpRequest pedido;
  pedido.url = context_.settings.facebookGraphBase() + "v2.0/me";
  pedido.query.add("fields", "id,first_name").add("access_token", context_.game.access_token.value_or(""));
  context_.http.request(std::move(pedido), lifetime_.guard([this](const engine::HttpReply& reply) {
    auto yo = correcta(reply) ? json::decode(reply.body) : std::nullopt;
    std::vector<std::string> id;
    // idsDe() reads a list, so the single player is wrapped in an array of one.
    if (yo && yo->is_object()) id = idsDe(nlohmann::json::array({*yo}));
    if (id.empty() || !idValido(id.front())) {
      log::warn("Facebook link: the player's id was not read (" + motivo(reply) + ")");
      return terminar();
    }
    Game& g = context_.game;
    g.idfacebook = id.front();
    // The name is optional: without it the link still succeeds and the earlier name stays.
    if (auto nombre = yo->find("first_name"); nombre != yo->end() && nombre->is_string())
      g.nombre = nombre->get<std::string>();
    // A failed save is logged and the link goes on with the record in memory.
    if (!context_.tables.saveGame(g)) log::warn("Facebook link: the record could not be saved");
    log::info("Facebook link: linked as " + g.idfacebook);
    // Taken out before terminar(), which empties `pasos_` and whose listeners may start another
    // link that overwrites both `pasos_` and `copia_`.
    auto pasos = std::move(pasos_);
    const Copia copia = copia_;
    terminar();
    amigos_.registrar(std::move(pasos.alAmigos));
    desvincular(copia, std::move(pasos.alDesvincular));
  }));
}

void VinculoFacebook::desvincular(Copia copia, std::function<void()> alResponder) {
  const auto& api = context_.settings.apiAccount;
  // The values carry no names, so their order matters: the API account's user and password, the
  // Facebook id, then the game user.
  std::vector<std::string> valores{api.usuario, api.password, context_.game.idfacebook, context_.game.usuario};
  auto consulta = api::consulta(api::kDesvinculaFb, valores);
  // If the query cannot be built nothing is sent, and `alResponder` is not called.
  if (!consulta) return;
  engine::HttpRequest pedido;
  pedido.method = engine::HttpMethod::Post;
  pedido.url = context_.settings.script("desvinculafb.php") + "?" + *consulta;
  // `copia` travels with the request because `copia_` may belong to a newer link by the time the
  // reply comes.
  context_.http.request(std::move(pedido), lifetime_.guard([this, copia, alResponder = std::move(alResponder)](
                                                              const engine::HttpReply& reply) {
    if (!correcta(reply)) {
      log::warn("Facebook unlink not answered: " + motivo(reply));
      return;
    }
    auto respuesta = json::decode(reply.body);
    // The box goes up before the listener is told. A successful reply that is not readable JSON
    // shows no box but still reaches the listener.
    if (respuesta && pideAviso(*respuesta)) mostrarAviso(copia);
    if (alResponder) alResponder();
  }));
}

void VinculoFacebook::mostrarAviso(Copia copia) {
  // One box at a time: a second warning is dropped while the first is still up.
  if (aviso_.lock()) return;
  auto& app = context_.app;
  auto& d = app.display();
  const auto textos = textosAvisoDesvinculo(context_.game.idioma, copia);
  const std::string& fuente = context_.master.fuente;
  const double w = d.contentWidth(), h = d.contentHeight(), cx = w / 2, cy = h / 2;

  auto grupo = d.newGroup();
  grupo->name = "aviso desvinculo";
  // Three times the content size, centred: with a width of 320 it runs from -320 to 640, so the
  // edges outside the content area are dimmed and blocked too.
  auto fondo = d.newRect(*grupo, cx, cy, w * 3, h * 3);
  fondo->setFillColor(0, 0, 0);
  fondo->alpha = 0.7;
  fondo->addTouchListener([](const engine::TouchEvent&) { return true; });
  auto caja = d.newImageRect(*grupo, "cuadroregalo.png", 240, 300);
  caja->x = cx;
  caja->y = cy;
  auto titulo = d.newText(*grupo, {.text = std::string(textos.titulo), .font = fuente, .fontSize = 18,
                                   .x = cx, .y = cy - 115, .color = {0.6f, 0.05f, 0.05f, 1}});
  titulo->name = "titulo";
  auto texto = d.newText(*grupo, {.text = std::string(textos.texto), .font = fuente, .fontSize = 14, .x = cx,
                                  .y = cy - 95, .boxWidth = 218, .align = engine::TextAlign::Center,
                                  .color = {0.05f, 0.1f, 0.45f, 1}});
  texto->anchorY = 0;
  texto->name = "texto";
  // The button lives inside the box, so its action holds a handle; a shared pointer there would
  // keep the box alive through its own child.
  engine::Handle<engine::Group> propio(grupo);
  auto boton = progreso::nuevoBoton(
      app, *grupo,
      {.imagen = "unlockstore9.png", .ancho = 130, .alto = 40, .etiqueta = std::string(textos.boton),
       .fuente = fuente, .tamano = 14, .colorEtiqueta = {1, 1, 1, 1}, .colorEtiquetaPulsada = {0.8f, 0.8f, 0.8f, 1}},
      [propio] {
        if (auto g = propio.lock()) g->removeSelf();
      },
      [] { return true; });
  boton->name = "entendido";
  boton->x = cx;
  boton->y = cy + 115;
  aviso_ = grupo;
}

// The state is reset before anyone is told, so a listener may call nuevo() at once and get a fresh
// link. The list is moved out first: a listener added meanwhile waits for that new link and does
// not disturb this loop.
void VinculoFacebook::terminar() {
  enCurso_ = false;
  pasos_ = {};
  auto oyentes = std::move(alTerminar_);
  alTerminar_.clear();
  for (auto& oyente : oyentes) oyente();
}

}  // namespace tovik::shell::servicios
