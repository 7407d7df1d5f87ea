/*
 * Runs one request dialog in a pop-up and turns the way it ends into a single result for the
 * caller. abrir() stores the listener, opens the pop-up and loads the address from direccion().
 * The pop-up's events then lead to terminar(), with leerFinDialogo() reading the outcome when the
 * redirect page is asked for. The stored listener is the shared state: it is taken out before the
 * pop-up closes, so a second ending finds nobody to tell.
 */
#include "shell/servicios/dialogo_solicitudes.hpp"

#include <utility>

#include "engine/http/http_client.hpp"
#include "engine/log.hpp"
#include "engine/platform/web_view.hpp"
#include "engine/settings/settings.hpp"
#include "shell/data/api.hpp"
#include "shell/data/game.hpp"
#include "shell/servicios/amigos_facebook.hpp"

namespace tovik::shell::servicios {

// Pairs are split before they are decoded, so an encoded `&` or `=` stays inside its value. For
// "?request=1&to%5B0%5D=2" the second key decodes to "to[0]", giving request "1" and recipient
// "2". An address without a `?` keeps the default, Cancelado.
ResultadoDialogo leerFinDialogo(std::string_view direccion) {
  ResultadoDialogo r;
  auto q = direccion.find('?');
  if (q == std::string_view::npos) return r;
  std::string_view resto = direccion.substr(q + 1);
  resto = resto.substr(0, resto.find('#'));
  bool error = false;
  while (!resto.empty()) {
    const auto fin = resto.find('&');
    std::string_view par = resto.substr(0, fin);
    resto = fin == std::string_view::npos ? std::string_view{} : resto.substr(fin + 1);
    const auto igual = par.find('=');
    auto clave = api::decodificar(par.substr(0, igual));
    auto valor = api::decodificar(igual == std::string_view::npos ? std::string_view{} : par.substr(igual + 1));
    // A pair that does not decode is skipped, and the rest still count.
    if (!clave || !valor) continue;
    if (*clave == "error_code" || *clave == "error") error = true;
    if (*clave == "request") r.solicitud = *valor;
    // Recipients become query lists later: digits only.
    if (clave->starts_with("to[") && idValido(*valor)) r.para.push_back(*valor);
  }
  // An error key wins wherever it stands: "?request=1&error=x" ends as Cancelado, with the id and
  // the recipients cleared.
  if (!error && !r.solicitud.empty()) {
    r.fin = FinDialogo::Enviado;
  } else {
    r.solicitud.clear();
    r.para.clear();
  }
  return r;
}

DialogoSolicitudes::DialogoSolicitudes(AppContext& context, engine::PageFetcher& paginas, engine::SystemLayer* capa)
    : context_(context), paginas_(paginas), capa_(capa) {}

DialogoSolicitudes::~DialogoSolicitudes() { cerrar(); }

bool DialogoSolicitudes::abierto() const { return web_ && web_->isOpen(); }

void DialogoSolicitudes::cerrar() {
  // Dropped before close(), so that a Closed event raised by closing reaches no listener.
  alTerminar_ = nullptr;
  if (web_) web_->close();
  web_.reset();
}

std::string DialogoSolicitudes::direccion(const PedidoDialogo& pedido) const {
  const auto& ajustes = context_.settings;
  std::string to;
  // Joins the ids with commas: "12" and "34" become "12,34".
  for (const auto& id : pedido.para) to += (to.empty() ? "" : ",") + id;
  engine::HttpRequest dialogo;
  dialogo.url = ajustes.facebookGraphBase() + "v2.0/dialog/apprequests";
  dialogo.query.add("app_id", ajustes.facebookAppId)
      .add("message", pedido.mensaje)
      .add("redirect_uri", ajustes.redirectPageAddress())
      .add("action_type", pedido.accion)
      .add("data", pedido.datos)
      .add("title", pedido.titulo)
      .add("to", to)
      .add("object_id", pedido.idioma == 2 ? ajustes.friesObjectEn : ajustes.friesObjectEs)
      .add("frictionless", "1")
      .add("display", "touch");
  return dialogo.fullUrl();
}

bool DialogoSolicitudes::abrir(const PedidoDialogo& pedido, std::function<void(const ResultadoDialogo&)> alTerminar) {
  if (abierto() || pedido.para.empty()) return false;
  alTerminar_ = std::move(alTerminar);
  const Game& g = context_.game;
  engine::WebViewOptions opciones{.kind = engine::WebKind::Popup,
                                  .x = 10 * g.RATIOX,
                                  .y = 40 * g.RATIOY,
                                  .width = 300 * g.RATIOX,
                                  .height = 400 * g.RATIOY,
                                  .closeButton = true};
  // The pop-up is closed before this object goes, so its listener never outlives it.
  web_ = engine::WebView::open(paginas_, capa_, opciones, [this](const engine::WebEvent& e) -> bool {
    switch (e.type) {
      case engine::WebEventType::Request: {
        const std::string pagina = context_.settings.redirectPageAddress();
        // Every address starts with an empty string, so without the first test an unset page would
        // end the dialog at its first request. The match is by prefix because the outcome follows
        // in the query.
        if (pagina.empty() || !e.url.starts_with(pagina)) return true;
        auto resultado = leerFinDialogo(e.url);
        if (resultado.fin == FinDialogo::Cancelado) log::info("request dialog: nothing was sent");
        terminar(resultado);
        return false;
      }
      case engine::WebEventType::Error:
        log::warn("request dialog: the page could not load: " + e.errorMessage);
        terminar({FinDialogo::Error, {}, {}});
        return true;
      case engine::WebEventType::Closed:
        terminar({FinDialogo::Cancelado, {}, {}});
        return true;
      case engine::WebEventType::Loaded:
        return true;
    }
    return true;
  });
  web_->load(direccion(pedido));
  return true;
}

// The listener is moved to a local and called last, when web_ is already empty, so it may open
// another dialog from inside the call. The explicit null matters because a moved-from
// std::function has no guaranteed state.
void DialogoSolicitudes::terminar(const ResultadoDialogo& resultado) {
  auto oyente = std::move(alTerminar_);
  alTerminar_ = nullptr;
  if (web_) web_->close();
  web_.reset();
  if (oyente) oyente(resultado);
}

}  // namespace tovik::shell::servicios
