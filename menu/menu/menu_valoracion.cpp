// The rating prompt, asked at the start of the menu's build, and the review page it may
// open in a web pop-up over the menu.
#include "engine/device/device.hpp"
#include "engine/log.hpp"
#include "engine/platform/web_view.hpp"
#include "engine/settings/settings.hpp"
#include "menu/menu/menu.hpp"
#include "menu/rules/valoracion.hpp"
#include "shell/data/game.hpp"

namespace tovik::menu {

void Menu::valoracion() {
  if (!pedirValoracion(game())) return;
  const int i = game().idioma;
  Game* g = &game();
  auto abrir = guard([this] { abrirResena(); });
  // The answer is the record's even if the menu is gone by then; the page opens only
  // over the menu that asked.
  master().aviso(std::string(kValoraTitulo(i)), std::string(kValoraTexto(i)), std::string(kValoraNunca(i)),
                 std::string(kValoraClaro(i)), std::string(kValoraLuego(i)),
                 [g, abrir](const shell::DialogResult& r) mutable {
                   if (r.action == "clicked" && responderValoracion(*g, r.index)) abrir();
                 });
}

void Menu::abrirResena() {
  auto& ctx = context();
  if (!ctx.paginasWeb) {
    log::warn("rating: no web pop-up on this platform");
    return;
  }
  const auto& ajustes = ctx.settings;
  const std::string pagina =
      paginaResena(ctx.device.platformName(), game().idioma, ajustes.storePageAndroid, ajustes.storePageIos);
  const std::string propio = ajustes.redirectPageAddress();
  Game* g = &game();
  // The pop-up closes itself on a refused address; the menu closes it when it goes.
  resena_ = engine::WebView::open(*ctx.paginasWeb, ctx.capaWeb, {.kind = engine::WebKind::Popup, .closeButton = true},
                                  [this, g, propio](const engine::WebEvent& e) {
                                    if (e.type == engine::WebEventType::Request && esSitioPropio(e.url, propio)) {
                                      g->rate = true;
                                      return false;
                                    }
                                    if (e.type == engine::WebEventType::Error) {
                                      log::warn("rating: the review page could not load: " + e.errorMessage);
                                      if (resena_) resena_->close();
                                    }
                                    return true;
                                  });
  resena_->load(pagina);
}

}  // namespace tovik::menu
