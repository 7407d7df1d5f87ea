#include "legacy/request/request.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/app/app.hpp"
#include "engine/log.hpp"
#include "engine/platform/facebook_plugin.hpp"
#include "engine/settings/settings.hpp"
#include "flow/lienzo.hpp"
#include "legacy/popup_papas.hpp"
#include "legacy/rules/peticiones.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"
#include "shell/servicios/fotos_amigos.hpp"

namespace tovik::legacy::request {
namespace {

namespace lz = flow::lienzo;
namespace pt = peticiones;
using Kind = engine::FacebookEvent::Kind;

// What outlives the popup with the plug-in's listener: the answered asks wait for a
// later dialog result, and the accepted gifts for their deletion, after the popup has gone.
struct Oyente {
  bool listaLeida = false;
  int dialogos = 0;
  std::vector<std::string> respondidas;
  std::vector<std::string> regalos;  // deletions asked for, credited once Facebook confirms one
};

// A gift is paid when its request is gone from Facebook, so a failed deletion cannot
// pay the same fries again next time.
void alBorrarse(shell::AppContext& c, Oyente& oyente, const engine::FacebookEvent& e) {
  if (e.method != engine::HttpMethod::Delete) return;
  auto it = std::find(oyente.regalos.begin(), oyente.regalos.end(), e.path);
  if (it == oyente.regalos.end()) return;
  oyente.regalos.erase(it);
  const auto cuerpo = nlohmann::json::parse(e.response, nullptr, false);
  const bool borrada = !e.isError && !(cuerpo.is_boolean() && !cuerpo.get<bool>()) &&
                       !(cuerpo.is_object() && cuerpo.value("success", true) == false);
  if (borrada) {
    ++c.game.papas;
  } else {
    log::warn("REQUEST: a gift's request was not deleted; its fries are not credited");
  }
}

// The popup while it stands.
struct Popup {
  explicit Popup(shell::AppContext& c) : context(c), fotos(c) {}
  shell::AppContext& context;
  shell::servicios::FotosAmigos fotos;
  PopupPapas vista;
  std::vector<pt::Entrada> entradas;
  std::vector<bool> marcadas;
};

void cerrar(Popup& p) {
  if (auto g = p.vista.grupo.lock()) g->removeSelf();
}

void fila(const std::shared_ptr<Popup>& p, std::size_t i) {
  const int idioma = p->context.game.idioma;
  const pt::Entrada& e = p->entradas[i];
  // A downloaded picture replaces the placeholder, unless the popup has gone by then.
  const FilaPapas f = armarFilaPapas(p->context, p->vista, i,
                                     e.nombre + std::string(e.pide ? pt::kPedido(idioma) : pt::kEnvio(idioma)), e.pide,
                                     &p->fotos, e.id);
  auto boton = f.boton.lock();
  if (!boton) return;
  engine::Handle<engine::Group> hBoton(boton);
  std::weak_ptr<Popup> debil = p;
  boton->addTouchListener([debil, hBoton, i](const engine::TouchEvent& t) {
    if (t.phase != engine::TouchPhase::Began) return true;
    auto p = debil.lock();
    auto b = hBoton.lock();
    if (!p || !b) return true;
    const bool marcada = !p->marcadas[i];
    p->marcadas[i] = marcada;
    b->alpha = marcada ? 1 : 0.5;
    b->xScale = b->yScale = 1.05;
    p->context.app.tweens().performWithDelay(180, [hBoton] {
      if (auto b = hBoton.lock()) b->xScale = b->yScale = 1;
    }, 1, engine::Owner(b));
    return true;
  });
}

// The rows of the first Graph reply of the popup's life.
void llenar(const std::shared_ptr<Popup>& p, const engine::FacebookEvent& e) {
  if (e.isError) {
    log::warn("REQUEST: the app requests could not be read");
    return;
  }
  auto respuesta = nlohmann::json::parse(e.response, nullptr, false);
  p->entradas = pt::filas(respuesta, p->context.game.idfacebook);
  p->marcadas.assign(p->entradas.size(), false);
  for (std::size_t i = 0; i < p->entradas.size(); ++i) fila(p, i);
}

void listo(const std::shared_ptr<Popup>& p, Oyente& oyente) {
  auto& c = p->context;
  const pt::Listo l = pt::alPulsarListo(p->entradas, p->marcadas);
  oyente.respondidas.insert(oyente.respondidas.end(), l.respondidas.begin(), l.respondidas.end());
  if (pt::hayEnvio(l.destinatarios) && c.facebook) {
    const std::string& objeto = c.game.idioma == 2 ? c.settings.friesObjectEn : c.settings.friesObjectEs;
    c.facebook->showDialog("apprequests", pt::dialogoEnvio(l.destinatarios, c.game.idioma, objeto));
  }
  // Each accepted gift is credited when its deletion succeeds.
  for (const auto& id : l.regalos) {
    if (!c.facebook) break;
    oyente.regalos.push_back(id);
    c.facebook->request(id, engine::HttpMethod::Delete);
  }
  cerrar(*p);
}

}  // namespace

engine::Handle<engine::Group> nuevo(shell::AppContext& context) {
  auto p = std::make_shared<Popup>(context);
  p->vista = armarPopupPapas(context, "REQUEST");
  auto grupo = p->vista.grupo.lock();
  auto oyente = std::make_shared<Oyente>();
  std::weak_ptr<Popup> debil = p;
  // The popup's state lives as long as its Done button's listener, that is the popup.
  if (auto boton = p->vista.listo.lock()) {
    boton->addTouchListener([p, oyente](const engine::TouchEvent& t) {
      if (t.phase == engine::TouchPhase::Began && p->vista.grupo) listo(p, *oyente);
      return true;
    });
  }
  if (auto cerrarBoton = p->vista.cerrar.lock()) {
    lz::alSoltar(*cerrarBoton, [debil] {
      if (auto p = debil.lock()) cerrar(*p);
    });
  }

  if (!context.facebook) {
    log::warn("REQUEST: no Facebook plug-in on this platform");
    return grupo;
  }
  auto* facebook = context.facebook;
  auto* c = &context;  // the run's context outlives every listener
  facebook->login(
      context.settings.facebookAppId,
      [debil, oyente, facebook, c](const engine::FacebookEvent& e) {
        if (e.kind == Kind::Session) {
          if (e.phase == "login" && !e.isError) facebook->request("me/apprequests");
        } else if (e.kind == Kind::Request) {
          if (oyente->listaLeida) return alBorrarse(*c, *oyente, e);
          oyente->listaLeida = true;
          if (auto p = debil.lock()) llenar(p, e);
        } else if (e.kind == Kind::Dialog) {
          // The first result is not the send's; from the second on a completed one is.
          if (++oyente->dialogos > 1 && e.didComplete) {
            for (const auto& id : oyente->respondidas) facebook->request(id, engine::HttpMethod::Delete);
          }
        }
      },
      {});
  return grupo;
}

}  // namespace tovik::legacy::request
