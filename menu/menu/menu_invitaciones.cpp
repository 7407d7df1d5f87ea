// Facebook invitations: a second after the menu is built, a linked player online has his
// stored requests cleared on the server and, while fewer than 250 friends were invited,
// sees the invitation banner for five seconds. A touch on it opens Facebook's request
// dialog with up to 50 suggested friends; each newly invited friend pays 1,000 TBills.
// The banner and the dialog belong to the menu: they go when the menu is left.
#include "engine/files/files.hpp"
#include "engine/http/http_client.hpp"
#include "engine/log.hpp"
#include "engine/platform/web_view.hpp"
#include "engine/settings/settings.hpp"
#include "menu/menu/menu.hpp"
#include "menu/rules/invitaciones.hpp"
#include "shell/data/api.hpp"
#include "shell/data/game.hpp"
#include "shell/servicios/amigos_facebook.hpp"
#include "shell/sync/sincronizacion.hpp"
#include "shell/table_files.hpp"

namespace tovik::menu {

void Menu::revisarInvitaciones() {
  Game& g = game();
  const bool vinculado = g.access_token && !g.access_token->empty() && !g.idfacebook.empty() && g.idfacebook != "0";
  if (!vinculado || !master().internet()) return;
  // Not the menu's request: leaving the menu does not cancel it, and its reply is not read.
  const auto& cuenta = context().settings.apiAccount;
  if (auto pedido = shell::sync::pedidoServidor(context(), api::kBorrarSolicitudes,
                                                {cuenta.usuario, cuenta.password, g.idfacebook}))
    context().http.request(std::move(*pedido), [](const engine::HttpReply&) {});
  auto tabla = context().tables.loadTable(archivoInvitaciones(g.idfacebook));
  auto registro = tabla ? leerRegistroInvitaciones(*tabla) : std::nullopt;
  if (!registro) registro = InvitacionesFb{0, g.amigosaexluir.value_or(std::vector<std::string>{})};
  g.totalinvitacionesfb = *registro;
  if (registro->total < kMaxInvitaciones && master().lista) bannerInvitacion();
}

void Menu::bannerInvitacion() {
  auto& d = display();
  const double w = contentWidth();
  // Above every scene and the dialog layer, for as long as the menu shows.
  auto capa = d.newGroup(d.stage());
  capa->name = "banner invitacion";
  ownLayer(capa);
  bannerInvitacion_ = capa;
  auto banner = d.newImageRect(*capa, "invitafb" + std::to_string(game().idioma == 2 ? 2 : 1) + ".png", 275, 49.5);
  banner->name = "invitafb";
  banner->x = w / 2;
  banner->y = -60;
  banner->alpha = 0;
  transition(banner, {.time = 500, .y = 18.0, .alpha = 1.0});
  engine::Handle<engine::Image> hb(banner);
  subidaBanner_ = after(kBannerInvitacionMs, [this, hb] {
    auto b = hb.lock();
    if (!b) return;
    transition(b, {.time = 500, .y = -68.0, .alpha = 0.0, .onComplete = [this] {
                     if (auto c = bannerInvitacion_.lock()) c->removeSelf();
                   }});
  });
  banner->addTouchListener([this](const engine::TouchEvent& e) {
    if (e.phase != engine::TouchPhase::Began) return true;
    tweens().cancel(subidaBanner_);
    if (auto c = bannerInvitacion_.lock()) c->removeSelf();
    abrirInvitacion();
    return true;
  });
}

void Menu::abrirInvitacion() {
  auto& ctx = context();
  if (!ctx.paginasWeb || invitacion_) return;
  Game& g = game();
  const int idioma = g.idioma;
  const std::int64_t total = g.totalinvitacionesfb ? g.totalinvitacionesfb->total : 0;
  const std::vector<std::string> sugeridas = sugerencias(master().lista.value_or(nlohmann::json::array()));
  engine::HttpRequest dialogo;
  dialogo.url = ctx.settings.facebookGraphBase() + "v2.0/dialog/apprequests";
  dialogo.query.add("app_id", ctx.settings.facebookAppId)
      .add("message", std::string(kInvitacionMensaje(idioma)))
      .add("redirect_uri", ctx.settings.redirectPageAddress())
      .add("title", std::string(kInvitacionTitulo(idioma)))
      .add("frictionless", "1")
      .add("display", "touch")
      .add("max_recipients", std::to_string(kMaxInvitaciones - total));
  if (!sugeridas.empty()) dialogo.query.add("suggestions", sugerenciasJson(sugeridas));
  engine::WebViewOptions opciones{.kind = engine::WebKind::Popup, .width = contentWidth(), .height = contentHeight()};
  // The pop-up is closed as the menu is left (alSalir), so its listener never outlives it.
  invitacion_ = engine::WebView::open(*ctx.paginasWeb, ctx.capaWeb, opciones, [this, sugeridas](const engine::WebEvent& e) -> bool {
    const std::string pagina = context().settings.redirectPageAddress();
    switch (e.type) {
      case engine::WebEventType::Request:
        // The redirect page ends the dialog (here Facebook's pages may share its host).
        if (!e.url.starts_with(pagina)) return true;
        terminarInvitacion(e.url, sugeridas);
        return false;
      case engine::WebEventType::Error:
        log::warn("invitations: the dialog could not load: " + e.errorMessage);
        [[fallthrough]];
      case engine::WebEventType::Closed:
        if (invitacion_) invitacion_->close();
        invitacion_.reset();
        return true;
      case engine::WebEventType::Loaded:
        return true;
    }
    return true;
  });
  if (invitacion_) invitacion_->load(dialogo.fullUrl());
}

void Menu::terminarInvitacion(const std::string& direccion, const std::vector<std::string>& sugeridas) {
  if (invitacion_) invitacion_->close();
  invitacion_.reset();
  auto& ctx = context();
  Game& g = ctx.game;
  auto fin = leerFinInvitacion(direccion, ctx.settings.redirectPageAddress());
  if (!fin || fin->cancelada) return;
  // The suggested friends leave the invitable list, which is kept without them.
  if (auto& lista = master().lista; lista && lista->is_array()) {
    auto& a = *lista;
    a.erase(a.begin(), a.begin() + std::ptrdiff_t(std::min(sugeridas.size(), a.size())));
    auto archivo = shell::servicios::archivoInvitables(g.idfacebook);
    if (!archivo || !ctx.tables.saveTable(a, *archivo)) log::warn("invitations: the invitable friends were not saved");
  }
  InvitacionesFb registro = g.totalinvitacionesfb.value_or(InvitacionesFb{});
  const std::int64_t pagadas = pagarInvitaciones(registro, fin->invitados);
  if (pagadas == 0) return;
  g.totalinvitacionesfb = registro;
  g.totalfortuna += pagadas * kPremioInvitacion;
  // The invitation file and the record are saved together: a reward the file counts is
  // never missing from the record, nor paid again.
  if (!ctx.tables.saveTable(tablaInvitaciones(registro), archivoInvitaciones(g.idfacebook)))
    log::error("invitations: the invitation file could not be saved");
  if (!ctx.tables.saveGame(g)) log::error("invitations: the record could not be saved");
  const int idioma = g.idioma;
  master().aviso(std::string(kGraciasTitulo(idioma)), textoGracias(idioma, pagadas, registro.total),
                 std::string(kGraciasBoton(idioma)));
}

}  // namespace tovik::menu
