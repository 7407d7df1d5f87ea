/*
 * Builds the invitation panel and answers its touches. nuevo reads the stored friends, makes one
 * tile for each it may offer and returns a handle to the group; enviarPedidos turns the picked
 * tiles into a database update and a server request. Both work on one Panel, kept alive by the
 * button's listener and reached only weakly by the tiles and the photos. A tile's place, counted
 * from 1, ties together its entry in ids, its entry in fichas and its callbacks.
 */
#include "legacy/elinvi/elinvi.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/app/app.hpp"
#include "engine/files/files.hpp"
#include "engine/db/database.hpp"
#include "engine/log.hpp"
#include "engine/portable/json.hpp"
#include "engine/settings/settings.hpp"
#include "flow/lienzo.hpp"
#include "legacy/modulos.hpp"
#include "legacy/rejilla_amigos.hpp"
#include "legacy/rules/invitaciones.hpp"
#include "shell/data/api.hpp"
#include "shell/data/game.hpp"
#include "shell/data/tablas.hpp"
#include "shell/master.hpp"
#include "shell/servicios/fotos_amigos.hpp"

namespace tovik::legacy::elinvi {
namespace {

namespace lz = flow::lienzo;
namespace iv = invitaciones;

constexpr int kMaxFilas = 25;
constexpr double kArriba = 200;  // row 1 stands 44 below, at y 244

// What the listeners need once nuevo has returned. ids and fichas grow together, so one index
// serves both. The group is held by a handle: it owns the button whose listener owns this Panel,
// and a strong pointer here would close a cycle.
struct Panel {
  explicit Panel(shell::AppContext& c) : context(c), fotos(c) {}
  shell::AppContext& context;
  shell::servicios::FotosAmigos fotos;
  engine::SqlDatabase db;
  engine::Handle<engine::Group> grupo;
  std::vector<std::string> ids;  // by place - 1
  std::vector<Ficha> fichas;
  bool cerrado = false;
};

// ENVIARPEDIDOS: the picked friends are invited and the panel goes.
void enviarPedidos(const std::shared_ptr<Panel>& p) {
  // A second touch on the button finds the panel closed and sends nothing.
  if (p->cerrado) return;
  p->cerrado = true;
  shell::AppContext& c = p->context;
  std::string lista;
  std::vector<std::string> elegidos;
  for (std::size_t i = 0; i < p->fichas.size(); ++i) {
    if (!p->fichas[i].elegida) continue;
    elegidos.push_back(p->ids[i]);
    // Each id is followed by a comma, the last one too: 12 and 34 give "12,34,".
    lista += p->ids[i] + ",";
  }
  if (!elegidos.empty()) {
    for (const auto& id : elegidos) p->db.run("UPDATE fbinvitaciones SET posible = 'false' WHERE idfacebook = ?1", {id});
    const auto& cuenta = c.settings.apiAccount;
    const std::vector<std::string> valores{cuenta.usuario, cuenta.password, c.game.idfacebook, c.game.nombre, lista};
    auto consulta = api::consulta(api::kInvitaciones, valores);
    if (consulta) {
      engine::HttpRequest pedido;
      pedido.method = engine::HttpMethod::Post;
      pedido.url = c.settings.address(api::kInvitaciones.ruta) + "?" + *consulta;
      // The run's record outlives the panel; the count grows once the server took them.
      Game* game = &c.game;
      const int cuantos = int(elegidos.size());
      c.http.request(std::move(pedido), [game, cuantos](const engine::HttpReply& r) {
        // Taken means a 2xx status and a JSON object without an "error" key; a body that does not
        // decode leaves the count alone.
        auto cuerpo = !r.isError && r.status >= 200 && r.status < 300 ? json::decode(r.body) : std::nullopt;
        if (!cuerpo || !cuerpo->is_object() || cuerpo->contains("error")) {
          log::warn("elinvi: invitaciones.php did not take the invitations");
          return;
        }
        game->invitaciones += cuantos;
      });
    }
  }
  if (auto g = p->grupo.lock()) g->removeSelf();
}

}  // namespace

engine::Handle<engine::Group> nuevo(shell::AppContext& context) {
  if (context.legados) context.legados->feibu();
  auto& d = context.app.display();
  const Game& g = context.game;
  const int idioma = g.idioma;
  const std::string& fuente = context.master.fuente;
  const double cx = d.contentWidth() / 2;

  auto p = std::make_shared<Panel>(context);
  auto grupo = d.newGroup();
  grupo->name = "elinvi";
  p->grupo = grupo;

  // The button starts as Done and becomes the invitation's.
  auto boton = d.newGroup(*grupo);
  boton->name = "enviar";
  boton->x = cx;
  boton->y = d.contentHeight() - 40;
  boton->xScale = boton->yScale = 0.75;
  d.newImageRect(*boton, "unlockstore9.png", 200, 56);
  auto etiqueta = lz::texto(d, *boton, std::string(iv::kListo(idioma)), {.tamano = 22, .color = lz::rgb(255, 255, 255)});
  etiqueta->setText(std::string(iv::kInvitarlos(idioma)));
  boton->addTouchListener([p](const engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Ended) enviarPedidos(p);
    return true;
  });
  auto texto = lz::texto(d, *grupo, std::string(iv::kTextoInvitar(idioma)),
                         {.tamano = 16, .x = cx, .y = 20, .color = lz::rgb(255, 255, 255), .caja = 300, .alto = 320});
  texto->anchorY = 0;
  texto->name = "textoinvi";

  std::vector<std::pair<std::string, std::string>> filas;  // id, nombre
  // Whatever fails here, be it the name, the path, the opening or the query, leaves filas empty,
  // and the test for two rows below then gives up.
  if (!tablas::usuarioValido(g.usuario)) {
    log::warn("elinvi: the account name cannot name a file");
  } else if (auto ruta = context.files.pathFor("fbinvita" + g.usuario + ".sqlite"); ruta && p->db.open(*ruta)) {
    p->db.exec("CREATE TABLE IF NOT EXISTS fbinvitaciones (id INTEGER PRIMARY KEY autoincrement, nombre, idfacebook, "
               "installed, posible)");
    if (auto leidas = p->db.query("SELECT nombre, idfacebook FROM fbinvitaciones WHERE posible != 'false' ORDER BY id "
                                  "LIMIT ?1",
                                  {std::int64_t(kMaxFilas)}))
      for (const auto& f : *leidas) filas.emplace_back(f.text("idfacebook"), f.text("nombre"));
  }
  if (filas.size() < 2) {
    grupo->removeSelf();
    return {};
  }

  // The allowance left over, held between 0 and the rows read: with 8 rows and 3 invitations left
  // there are 3 tiles, with 20 left there are 8. Past the limit the difference is negative and
  // becomes 0; the panel then has no tiles and its button only removes it.
  const int fichas = std::clamp(iv::kMaxFichas - g.invitaciones, 0, int(filas.size()));
  for (int i = 1; i <= fichas; ++i) {
    const auto& [id, nombre] = filas[std::size_t(i - 1)];
    p->ids.push_back(id);
    p->fichas.push_back(
        nuevaFicha(d, *grupo, {.lugar = i, .arriba = kArriba, .nombre = nombre, .alfaFoto = 0.7, .fuente = fuente}));
    // This reference is good for this turn only, since the next push_back may move the tiles; the
    // callbacks therefore keep the place i and look the tile up.
    Ficha& f = p->fichas.back();
    std::weak_ptr<Panel> debilFoto = p;
    auto foto = p->fotos.facebook(id, true, [debilFoto, i, dp = &d](const shell::servicios::Foto& llegada) {
      auto p = debilFoto.lock();
      if (!p || p->cerrado || !p->grupo.lock()) return;
      ponerFoto(*dp, p->fichas[std::size_t(i - 1)], llegada.archivo, llegada.carpeta, 0.7);
    });
    ponerFoto(d, f, foto.archivo, foto.carpeta, 0.7);
    // ACEPTAR: picks and unpicks.
    if (auto fondo = f.fondo.lock()) {
      std::weak_ptr<Panel> debil = p;
      fondo->addTouchListener([debil, i](const engine::TouchEvent& e) {
        if (e.phase != engine::TouchPhase::Began) return true;
        if (auto p = debil.lock()) alternar(p->context.app, p->fichas[std::size_t(i - 1)]);
        return true;
      });
    }
  }
  return grupo;
}

}  // namespace tovik::legacy::elinvi
