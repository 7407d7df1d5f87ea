#include "legacy/request/request.hpp"

#include <memory>
#include <vector>

#include "engine/app/app.hpp"
#include "engine/log.hpp"
#include "engine/platform/facebook_plugin.hpp"
#include "engine/settings/settings.hpp"
#include "engine/ui/scroll_view.hpp"
#include "flow/lienzo.hpp"
#include "legacy/rules/peticiones.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"
#include "shell/servicios/fotos_amigos.hpp"

namespace tovik::legacy::request {
namespace {

namespace lz = flow::lienzo;
namespace pt = peticiones;
using Kind = engine::FacebookEvent::Kind;

constexpr double kAltoFila = 52;
constexpr double kEscalaListo = 0.75;

// What outlives the popup with the plug-in's listener: the answered asks wait for a
// later dialog result, after the popup has gone.
struct Oyente {
  bool listaLeida = false;
  int dialogos = 0;
  std::vector<std::string> respondidas;
};

// The popup while it stands.
struct Popup {
  explicit Popup(shell::AppContext& c) : context(c), fotos(c) {}
  shell::AppContext& context;
  shell::servicios::FotosAmigos fotos;
  engine::Handle<engine::Group> grupo;
  engine::Handle<engine::ScrollView> lista;
  std::vector<pt::Entrada> entradas;
  std::vector<bool> marcadas;
};

void cerrar(Popup& p) {
  if (auto g = p.grupo.lock()) g->removeSelf();
}

void fila(const std::shared_ptr<Popup>& p, std::size_t i) {
  auto lista = p->lista.lock();
  if (!lista) return;
  auto& contenido = lista->content();
  auto& d = p->context.app.display();
  const int idioma = p->context.game.idioma;
  const pt::Entrada& e = p->entradas[i];
  const double y = kAltoFila / 2 + double(i) * kAltoFila;
  auto g = d.newGroup(contenido);
  g->name = "request row " + std::to_string(i + 1);
  auto fondo = d.newImageRect(*g, "btnpapitas3.png", 270, 48);
  fondo->x = 135;
  fondo->y = y;

  // The picture sits in a slot under its frame; a downloaded one replaces the
  // placeholder there, unless the popup has gone by then.
  auto ranura = d.newGroup(*g);
  ranura->name = "picture";
  engine::Handle<engine::Group> hRanura(ranura);
  engine::Display* dp = &d;
  auto foto = p->fotos.facebook(e.id, true, [hRanura, dp, y](const shell::servicios::Foto& f) {
    auto r = hRanura.lock();
    if (!r) return;
    r->removeAll();
    auto imagen = dp->newImageRect(*r, f.archivo, 36, 36, f.carpeta);
    imagen->x = 26;
    imagen->y = y;
  });
  auto imagen = d.newImageRect(*ranura, foto.archivo, 36, 36, foto.carpeta);
  imagen->x = 26;
  imagen->y = y;
  auto marco = d.newImageRect(*g, "carillafotos.png", 40, 40);
  marco->x = 26;
  marco->y = y;

  lz::texto(d, *g, e.nombre + std::string(e.pide ? pt::kPedido(idioma) : pt::kEnvio(idioma)),
            {.tamano = 10, .x = 52, .y = y, .color = lz::rgb(60, 45, 30), .alinear = engine::TextAlign::Left,
             .caja = 130, .fuente = p->context.master.fuente});

  auto boton = d.newGroup(*g);
  boton->name = "row button";
  boton->x = 228;
  boton->y = y;
  boton->alpha = 0.5;
  d.newImageRect(*boton, e.pide ? "unlockstore99.png" : "unlockstore9.png", 70, 28);
  lz::texto(d, *boton, std::string(e.pide ? pt::kEnviar(idioma) : pt::kAceptar(idioma)),
            {.tamano = 11, .color = lz::rgb(255, 255, 255), .fuente = p->context.master.fuente});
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
  // Each accepted gift is credited at once; its deletion is not waited for.
  for (const auto& id : l.regalos) {
    ++c.game.papas;
    if (c.facebook) c.facebook->request(id, engine::HttpMethod::Delete);
  }
  cerrar(*p);
}

}  // namespace

engine::Handle<engine::Group> nuevo(shell::AppContext& context) {
  auto& d = context.app.display();
  const int idioma = context.game.idioma;
  const std::string& fuente = context.master.fuente;
  const double w = d.contentWidth(), h = d.contentHeight(), cx = w / 2, cy = h / 2;
  const double arriba = cy - 240;

  auto p = std::make_shared<Popup>(context);
  auto grupo = d.newGroup();
  grupo->name = "REQUEST";
  p->grupo = grupo;
  auto dim = d.newRect(*grupo, cx, cy, w * 3, h * 3);
  dim->setFillColor(0, 0, 0);
  dim->alpha = 0.7;
  dim->addTouchListener([](const engine::TouchEvent&) { return true; });
  auto marco = d.newImageRect(*grupo, "cuadroregalo.png", 330, 480);
  marco->x = cx;
  marco->y = cy;

  auto banner = d.newImageRect(*grupo, "papitasfritasbanner.png", 300, 70);
  banner->x = cx;
  banner->y = arriba + 55;
  auto regalo = d.newImageRect(*grupo, "btnregalo.png", 44, 44);
  regalo->x = cx - 125;
  regalo->y = arriba + 40;
  lz::Letra titulo{.tamano = 20, .x = cx, .y = arriba + 111, .color = lz::rgb(40, 30, 20), .fuente = fuente};
  lz::texto(d, *grupo, std::string(pt::kTitulo(idioma)), titulo);
  titulo.y -= 1;
  titulo.color = lz::rgb(255, 200, 40);
  lz::texto(d, *grupo, std::string(pt::kTitulo(idioma)), titulo)->name = "request title";
  lz::texto(d, *grupo, std::string(pt::kSubtitulo(idioma)),
            {.tamano = 12, .x = cx, .y = arriba + 135, .color = lz::rgb(60, 45, 30), .fuente = fuente});

  // The scroll view clips the list to its own box, as the ranking mask did.
  auto lista = engine::ScrollView::create(context.app, *grupo,
                                          {.left = cx - 135, .top = arriba + 150, .width = 270, .height = 250,
                                           .horizontalScrollDisabled = true, .isBounceEnabled = false,
                                           .hideScrollBar = true, .hideBackground = true});
  lista->name = "request list";
  p->lista = lista;

  auto oyente = std::make_shared<Oyente>();
  auto boton = d.newGroup(*grupo);
  boton->name = "done";
  boton->x = cx;
  boton->y = arriba + 430;
  boton->xScale = boton->yScale = kEscalaListo;
  d.newImageRect(*boton, "unlockstore9.png", 150, 50);
  lz::texto(d, *boton, std::string(pt::kListo(idioma)),
            {.tamano = 22, .color = lz::rgb(255, 255, 255), .fuente = fuente});
  std::weak_ptr<Popup> debil = p;
  std::weak_ptr<Oyente> debilOyente = oyente;
  // The popup's state lives as long as its Done button's listener, that is the popup.
  boton->addTouchListener([p, oyente](const engine::TouchEvent& t) {
    if (t.phase == engine::TouchPhase::Began && p->grupo) listo(p, *oyente);
    return true;
  });
  engine::Handle<engine::Group> hBoton(boton);
  auto& tweens = context.app.tweens();
  tweens.performWithDelay(
      850,
      [&tweens, hBoton] {
        auto b = hBoton.lock();
        if (!b) return;
        const double a = b->xScale == kEscalaListo ? 0.73 : kEscalaListo;
        tweens.to(b, {.time = 500, .xScale = a, .yScale = a});
      },
      0, engine::Owner(grupo));

  auto cerrarBoton = d.newImageRect(*grupo, "bntcerrar.png", 40, 40);
  cerrarBoton->name = "close";
  cerrarBoton->x = cx + 140;
  cerrarBoton->y = arriba + 25;
  lz::alSoltar(*cerrarBoton, [debil] {
    if (auto p = debil.lock()) cerrar(*p);
  });

  if (!context.facebook) {
    log::warn("REQUEST: no Facebook plug-in on this platform");
    return grupo;
  }
  auto* facebook = context.facebook;
  facebook->login(
      context.settings.facebookAppId,
      [debil, oyente, facebook](const engine::FacebookEvent& e) {
        if (e.kind == Kind::Session) {
          if (e.phase == "login" && !e.isError) facebook->request("me/apprequests");
        } else if (e.kind == Kind::Request) {
          if (oyente->listaLeida) return;  // the answers to deletions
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
