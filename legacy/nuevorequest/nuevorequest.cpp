/*
 * Shows the requests stored in the game table as rows, gathers the ones the player marks and asks
 * the server to delete them when Done is pressed. Marks live in the popup, while the result goes
 * to the module table, because the server's reply normally comes after the popup has closed. nuevo
 * therefore resets the totals and takes a new opening number before anything else can report. A
 * caller sees cerrado as soon as the popup closes, but the counts only once the deletion is
 * confirmed, so the two can change at different moments.
 */
#include "legacy/nuevorequest/nuevorequest.hpp"

#include <memory>
#include <vector>

#include "engine/app/app.hpp"
#include "engine/log.hpp"
#include "engine/portable/json.hpp"
#include "engine/settings/settings.hpp"
#include "legacy/popup_papas.hpp"
#include "legacy/rules/invitaciones.hpp"
#include "legacy/rules/peticiones.hpp"
#include "shell/data/api.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"
#include "shell/table_files.hpp"

namespace tovik::legacy::nuevorequest {
namespace {

namespace pt = peticiones;
namespace iv = invitaciones;

// What Done does: Listo deletes the marked requests and closes, Invitar only closes, and Oculto
// ignores the touch because the button is hidden.
enum class Listo { Listo, Invitar, Oculto };

// State of one open popup. Row listeners refer to filas by index, so the vector must not change
// once the rows are built.
struct Popup {
  explicit Popup(shell::AppContext& c) : context(c), fotos(c) {}
  shell::AppContext& context;
  shell::servicios::FotosAmigos fotos;
  PopupPapas vista;
  std::vector<pt::Guardada> filas;
  pt::Marcadas marcadas;
  Listo listo = Listo::Listo;
  int apertura = 0;
};

// Uses legados without a check; nuevo returns before building a popup when there is no module
// table.
void cerrar(Popup& p) {
  if (auto g = p.vista.grupo.lock()) g->removeSelf();
  p.context.legados->totales.cerrado = true;
}

// The marked requests go; the counts are kept once the server answers that they went,
// so a caller pays only for requests that cannot come back.
void borrar(Popup& p) {
  shell::AppContext& c = p.context;
  const auto& cuenta = c.settings.apiAccount;
  const std::vector<std::string> valores{cuenta.usuario, cuenta.password, p.marcadas.ids};
  auto consulta = api::consulta(api::kBorrarSolicitudesLista, valores);
  // If the query cannot be built, nothing is sent and the counts stay at zero.
  if (!consulta) return;
  engine::HttpRequest pedido;
  pedido.method = engine::HttpMethod::Post;
  pedido.url = c.settings.address(api::kBorrarSolicitudesLista.ruta) + "?" + *consulta;
  Modulos* legados = c.legados;
  const int apertura = p.apertura;
  // The reply outlives the popup, which alListo closes right after this, so the callback takes
  // copies of the counts and the opening number instead of the popup.
  const Modulos::Totales cuentas{p.marcadas.filas, p.marcadas.regalos, true};
  c.http.request(std::move(pedido), [legados, apertura, cuentas](const engine::HttpReply& r) {
    // Deletion counts as confirmed only with a 2xx status and a JSON body that is not an object
    // holding "error". An empty or unreadable body counts as a failure.
    auto cuerpo = !r.isError && r.status >= 200 && r.status < 300 ? json::decode(r.body) : std::nullopt;
    if (!cuerpo || (cuerpo->is_object() && cuerpo->contains("error"))) {
      log::warn("nuevorequest: deleterequests.php did not delete the requests; nothing is counted");
      return;
    }
    // For example, a reply for opening 3 that arrives when the counter stands at 4 is dropped, and
    // opening 4 keeps its own totals.
    if (legados->aperturasNuevoRequest != apertura) return;  // a later opening reset the counts
    legados->totales.mensajes = cuentas.mensajes;
    legados->totales.papas = cuentas.papas;
  });
}

void alListo(Popup& p) {
  // With no row marked there is nothing to delete, so Done just closes and leaves the counts at
  // zero.
  if (p.listo == Listo::Listo && p.marcadas.filas > 0) borrar(p);
  cerrar(p);
}

void fila(const std::shared_ptr<Popup>& p, std::size_t i) {
  const int idioma = p->context.game.idioma;
  const pt::Guardada& g = p->filas[i];
  std::weak_ptr<Popup> debil = p;
  // A short sender id fetches nothing; a picture that lands after the popup is dropped.
  const FilaPapas f = armarFilaPapas(p->context, p->vista, i,
                                     g.nombre + std::string(g.pide ? pt::kPedido(idioma) : pt::kEnvio(idioma)), g.pide,
                                     &p->fotos, g.idfacebook.size() > 3 ? std::string_view(g.idfacebook) : "0");
  auto boton = f.boton.lock();
  if (!boton) return;
  engine::Handle<engine::Group> hBoton(boton);
  boton->addTouchListener([debil, hBoton, i](const engine::TouchEvent& t) {
    if (t.phase != engine::TouchPhase::Began) return true;
    auto p = debil.lock();
    auto b = hBoton.lock();
    // The visibility check keeps a row from being marked twice, which would count it twice in the
    // totals.
    if (!p || !b || !b->isVisible) return true;
    p->marcadas.marcar(p->filas[i]);
    b->xScale = b->yScale = 1.05;
    b->isVisible = false;  // marked for good: it takes no further touch
    return true;
  });
}

}  // namespace

engine::Handle<engine::Group> nuevo(shell::AppContext& context) {
  Modulos* legados = context.legados;
  if (!legados) {
    log::warn("nuevorequest: no module table in this run");
    return {};
  }
  legados->totales = {};
  ++legados->aperturasNuevoRequest;
  // Replaces the loaded feibu, so a reference taken before this popup opened must not be used
  // afterwards.
  legados->recargaFeibu();

  auto p = std::make_shared<Popup>(context);
  p->apertura = legados->aperturasNuevoRequest;
  p->vista = armarPopupPapas(context, "nuevorequest");
  auto grupo = p->vista.grupo.lock();
  const int idioma = context.game.idioma;

  std::optional<nlohmann::json> res;
  if (auto guardado = context.tables.loadTable("game.json"); guardado && guardado->is_object() &&
                                                               guardado->contains("res"))
    res = (*guardado)["res"];
  // Two cases without rows differ: no readable list leaves the popup blank with a Done that only
  // closes, while an empty list goes on to the invitation text.
  auto filas = res ? pt::guardadas(*res) : std::nullopt;
  if (filas && !filas->empty()) {
    p->filas = std::move(*filas);
    for (std::size_t i = 0; i < p->filas.size(); ++i) fila(p, i);
  } else if (filas) {
    // At 199 invitations the text still invites; at 200 it says there are no gifts and the button
    // is hidden.
    const bool quedan = context.game.invitaciones < 200;
    textoEnLista(context, p->vista, std::string(quedan ? iv::kTextoInvitar(idioma) : iv::kSinRegalos(idioma)));
    p->listo = quedan ? Listo::Invitar : Listo::Oculto;
    if (auto t = p->vista.etiquetaListo.lock()) t->setText(std::string(iv::kInvitarlos(idioma)));
    if (auto b = p->vista.listo.lock(); b && !quedan) b->isVisible = false;
  }

  // The popup's state lives as long as its Done button's listener, that is the popup.
  if (auto boton = p->vista.listo.lock()) {
    boton->addTouchListener([p](const engine::TouchEvent& t) {
      // Once the popup is closed its group handle is empty, so a further touch cannot send the
      // deletion again.
      if (t.phase == engine::TouchPhase::Began && p->vista.grupo && p->listo != Listo::Oculto) alListo(*p);
      return true;
    });
  }
  if (auto cerrarBoton = p->vista.cerrar.lock()) {
    // Weak, because the Done listener is the owner and the close button needs the state only while
    // it exists.
    std::weak_ptr<Popup> debil = p;
    cerrarBoton->addTouchListener([debil](const engine::TouchEvent& t) {
      if (t.phase == engine::TouchPhase::Began)
        if (auto p = debil.lock()) cerrar(*p);
      return true;
    });
  }
  return grupo;
}

// Without a module table the answer is zero counts and cerrado false, the same as for a popup that
// has just opened.
Modulos::Totales TOTALES(const shell::AppContext& context) {
  return context.legados ? context.legados->totales : Modulos::Totales{};
}

}  // namespace tovik::legacy::nuevorequest
