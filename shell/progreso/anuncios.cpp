/*
 * Runs the objectives' rules and turns the group they return into banners and pop-ups on the
 * stage. The rules keep which banners are open, while a map here keeps their groups and light
 * timers by id, so a close has to reach both. Free functions find the object through a registry
 * keyed by the app's address, which construction and destruction keep up to date.
 */
#include "shell/progreso/anuncios.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "shell/progreso/popups.hpp"

namespace tovik::shell {

namespace {
// Every Anuncios alive, by app, the latest last (the event thread only).
std::map<const engine::App*, std::vector<Anuncios*>>& vivos() {
  static std::map<const engine::App*, std::vector<Anuncios*>> porApp;
  return porApp;
}
}  // namespace

Anuncios::Anuncios(progreso::Entorno entorno) : entorno_(entorno) { vivos()[&entorno_.app].push_back(this); }

Anuncios::~Anuncios() {
  auto it = vivos().find(&entorno_.app);
  if (it == vivos().end()) return;
  std::erase(it->second, this);
  // An empty list is dropped with its key, so `de` can call back() on whatever list it finds.
  if (it->second.empty()) vivos().erase(it);
}

Anuncios* Anuncios::de(const engine::App& app) {
  auto it = vivos().find(&app);
  return it == vivos().end() ? nullptr : it->second.back();
}

objetivos::GrupoDeBanners Anuncios::calculo(const objetivos::Llamada& llamada) {
  auto grupo = reglas_.calculo(entorno_.game, llamada);
  mostrar(grupo);
  return grupo;
}

void Anuncios::mostrar(const objetivos::GrupoDeBanners& grupo) {
  auto& d = entorno_.display();
  if (!grupo.banners.empty()) {
    // Placed on the design's corner, not centred in the letterbox.
    auto capa = d.newGroup();
    capa->name = "banners";
    capa->x = entorno_.enX(20);
    capa->y = entorno_.enY(20);
    for (const auto& b : grupo.banners) {
      auto hecho = progreso::construirBanner(entorno_, *capa, b, lifetime_.guard([this](int id) { cerrar(id); }));
      luces_.push_back(hecho.luz);
      banners_[b.id] = hecho;
    }
  }
  // Above the banners of the same call.
  for (const auto& p : grupo.popups) progreso::mostrarPopUp(entorno_, p);
}

// Takes the banner off the screen without telling the rules; cerrar does that itself, and LIMPIA
// gets its ids from them. An id with no entry is ignored.
void Anuncios::quitar(int id) {
  auto it = banners_.find(id);
  if (it == banners_.end()) return;
  entorno_.app.tweens().cancel(it->second.luz);
  if (auto g = it->second.grupo.lock()) {
    // Read before the removal, which detaches the group from its parent.
    engine::Group* capa = g->parent();
    g->removeSelf();
    // A call's layer goes with its last banner.
    if (capa && capa->numChildren() == 0) capa->removeSelf();
  }
  banners_.erase(it);
}

void Anuncios::cerrar(int id) {
  quitar(id);
  reglas_.cerrado(id);
}

void Anuncios::LIMPIA() {
  // The list also holds lights of older banners, which stay on screen but stop turning.
  for (auto luz : luces_) entorno_.app.tweens().cancel(luz);
  luces_.clear();
  for (int id : reglas_.LIMPIA()) quitar(id);
}

namespace calculoobjetivos {

objetivos::GrupoDeBanners calculo(AppContext& context, const objetivos::Llamada& llamada) {
  if (Anuncios* a = Anuncios::de(context.app)) return a->calculo(llamada);
  log::error("objectives evaluated before the banners exist: awards go unannounced");
  // These rules last for this one call, so their banner rows and open ids go with them.
  objetivos::CalculoObjetivos reglas;
  return reglas.calculo(context.game, llamada);
}

void LIMPIA(AppContext& context) {
  if (Anuncios* a = Anuncios::de(context.app)) a->LIMPIA();
}

}  // namespace calculoobjetivos

}  // namespace tovik::shell
