// The Twitter tab: the player's Twitter friends who play, ranked by a small database of
// the server's rows ("twitter.sqlite", made anew at every drawing), the ten richest in
// the two-column grid and the player's own place marked. Without a saved friends list it
// links first: the profile, the server's binding with its warning, a save and an upload,
// the own picture, then the friends pages with their pictures, and draws from the list.
#include <optional>

#include "engine/app/app.hpp"
#include "engine/db/database.hpp"
#include "engine/device/device.hpp"
#include "engine/files/files.hpp"
#include "engine/http/http_client.hpp"
#include "engine/log.hpp"
#include "engine/platform/twitter_client.hpp"
#include "engine/portable/json.hpp"
#include "engine/settings/settings.hpp"
#include "flow/lienzo.hpp"
#include "menu/tableros/rejilla_amigos.hpp"
#include "menu/tableros/tablero.hpp"
#include "shell/data/api.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"
#include "shell/servicios/fotos_amigos.hpp"
#include "shell/sync/sincronizacion.hpp"
#include "shell/table_files.hpp"

namespace tovik::menu {
namespace {

using flow::lienzo::rgb;

constexpr const char* kBase = "twitter.sqlite";
// Saved and loaded under the player's user name, so each user has a separate list.
constexpr const char* kLista = "amigostw.json";
// The columns without a type keep text as text and numbers as numbers, as SQLite does no
// conversion for them. fortuna is declared INTEGER, as the ranking compares and sorts by it.
constexpr const char* kTabla =
    "CREATE TABLE IF NOT EXISTS tw (id INTEGER PRIMARY KEY autoincrement, nombre,idtwitter,coins,lujosB,lujosM,record,"
    "lacasa,nivel,negocios,fortuna INTEGER);";
// The order must match the first nine columns of the INSERT in guardarFilas(), which binds them by
// position. filaDeBase() reads the rows back by the same names.
constexpr const char* kColumnasTw[] = {"nombre", "idtwitter", "coins",  "lujosB",  "lujosM",
                                       "record", "lacasa",    "nivel", "negocios"};

// A reply value as the database keeps it: texts and numbers as they came.
engine::SqlValue valorSql(const nlohmann::json& fila, const char* clave) {
  // A missing key and a JSON null both become SQL NULL. The integer test must come before the
  // general number test, which integers pass too: 5 would otherwise be stored as 5.0. Anything
  // else, such as a boolean or an array, is kept as its JSON text.
  auto it = fila.find(clave);
  if (it == fila.end() || it->is_null()) return nullptr;
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return it->get<std::int64_t>();
  if (it->is_number()) return it->get<double>();
  return it->dump();
}

// Serves both the link and the later request for the own picture; only the label differs.
engine::TwitterRequest perfil(const char* etiqueta) {
  return {etiqueta, "users/show.json", engine::HttpMethod::Get,
          {{"screen_name", "SELF"}, {"skip_status", "true"}, {"include_entities", "false"}}};
}

// The server takes the id from any other account; `alCompletar` hears every completion
// without a network error (the warning follows each one).
void desvincularOtras(shell::AppContext& ctx, std::function<void()> alCompletar) {
  const auto& cuenta = ctx.settings.apiAccount;
  auto pedido = shell::sync::pedidoServidor(ctx, api::kDesvinculaTw,
                                            {cuenta.usuario, cuenta.password, ctx.game.idtwitter, ctx.game.usuario});
  if (!pedido) return;
  ctx.http.request(std::move(*pedido), [alCompletar = std::move(alCompletar)](const engine::HttpReply& r) {
    if (!r.isError) alCompletar();
  });
}

// ocupado_ spans a whole chain: profile, own picture, friends pages, or the ranking requests. The
// link ends by calling traer() again, which then finds the saved list and ranks it.
class TableroTwitter : public Tablero {
 public:
  explicit TableroTwitter(AnfitrionTablero a) : a_(std::move(a)) {
    auto g = a_.contexto.app.display().newGroup(a_.grupo);
    g->name = "filas twitter";
    grupo_ = g;
  }
  ~TableroTwitter() override { db_.close(); }

  void traer() override {
    // quizaListo() clears this flag before it calls in here, or the drawing after a link would
    // never start.
    if (ocupado_) return;
    if (auto t = a_.esperando.lock()) {
      t->isVisible = true;
      t->toFront();
    }
    const Game& g = a_.contexto.game;
    std::vector<std::string> amigos;
    // No saved table, or one that is not an array, leaves amigos empty and so leads to the link
    // below.
    if (auto lista = a_.contexto.tables.loadTable(kLista, g.usuario); lista && lista->is_array()) {
      for (const auto& e : *lista) {
        const std::string id = e.is_object() ? e.value("id", std::string()) : std::string();
        // The picture file name doubles as a check of the id: an entry that yields none is left
        // out of the ranking request. Entries that are not objects give an empty id.
        if (shell::servicios::archivoFoto(shell::servicios::Red::Twitter, id)) amigos.push_back(id);
      }
    }
    // Made anew before the requests go out, because their replies only add rows; old rows left in
    // it would be ranked twice.
    if (!basNueva()) return;
    if (amigos.empty()) return vincular();
    ocupado_ = true;
    // The friends are split into pieces, one request each. A player without an id is sent as "0".
    const auto piezas = piezasRanking(g.idtwitter.empty() ? "0" : g.idtwitter, amigos);
    // Set to the full count before the first request, so a quick reply cannot bring it to zero
    // while others have yet to be sent.
    pendientes_ = piezas.size();
    const auto& cuenta = a_.contexto.settings.apiAccount;
    for (const auto& pieza : piezas) {
      auto pedido = shell::sync::pedidoServidor(a_.contexto, api::kDatosAmigosTw, {cuenta.usuario, cuenta.password, "123"});
      if (!pedido) return;
      pedido->url += api::listaRanking(pieza);
      a_.pedir(std::move(*pedido), vida_.guard([this](const engine::HttpReply& r) {
        // A failed piece adds no rows but is still counted off, so the board is drawn from the
        // pieces that did arrive. With three pieces, the third reply draws, in whatever order they
        // come.
        if (!r.isError && !r.body.empty()) guardarFilas(r.body);
        if (--pendientes_ == 0) dibujar();
      }));
    }
  }
  bool lleno() const override { return lleno_; }

 private:
  // The database deleted and made anew, with its one table.
  bool basNueva() {
    // Closed first, so the file is not removed under an open connection.
    db_.close();
    auto& files = a_.contexto.files;
    files.remove(kBase);
    auto ruta = files.pathFor(kBase);
    if (!ruta || !db_.open(*ruta) || !db_.exec(kTabla)) {
      log::error("Twitter board: its database could not be made");
      return false;
    }
    return true;
  }

  void guardarFilas(const std::string& cuerpo) {
    auto filas = json::decode(cuerpo);
    if (!filas || !filas->is_array()) return log::warn("datosamigostw.php: the reply is not a list");
    // One transaction for the whole reply. The commit is reached only after the last row; a
    // statement that cannot be prepared returns before it.
    auto t = db_.transaction();
    for (const auto& fila : *filas) {
      auto leida = filaAmigo(fila, RedAmigos::Twitter);
      if (!leida) continue;  // no numeric fortune: nothing to rank it by
      auto st = db_.prepare(
          "INSERT INTO tw (nombre,idtwitter,coins,lujosB,lujosM,record,lacasa,nivel,negocios,fortuna) "
          "VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10)");
      if (!st) return;
      int i = 1;
      for (const char* clave : kColumnasTw) st->bind(i++, valorSql(fila, clave));
      // The tenth value is the fortune as filaAmigo() read it, not the raw field, so the column
      // ranks by the number the rows will show.
      st->bind(10, leida->fortuna);
      st->step();
    }
    t.commit();
  }

  void dibujar() {
    // Freed before the group is checked, so the flag does not stay set when there is nothing left
    // to draw on.
    ocupado_ = false;
    if (auto t = a_.esperando.lock()) t->isVisible = false;
    auto grupo = grupo_.lock();
    if (!grupo) return;
    grupo->removeAll();
    Game& g = a_.contexto.game;
    const int idioma = g.idioma;
    // The rank counts the richer rows, the player's own stored one left out.
    std::int64_t rango = 1;
    // Rank is one plus the number of strictly richer rows: three richer friends give 4, and equal
    // fortunes do not push him down. coalesce turns a missing id into an empty text, as a NULL in
    // the comparison would drop that row from the count. If the query fails the rank stays 1.
    if (auto c = db_.query("SELECT count(*) AS n FROM tw WHERE fortuna > ?1 AND coalesce(idtwitter, '') <> ?2",
                           {g.totalfortuna, g.idtwitter})) {
      if (!c->empty()) rango += c->front().integer("n");
    }
    if (g.nombre.empty()) g.nombre = std::string(kYo(idioma));
    // A failed query is treated as no rows, which leaves the player's own entry to be drawn alone.
    auto filas = db_.query("SELECT * from tw ORDER BY fortuna DESC limit 10").value_or(std::vector<engine::SqlRow>{});
    auto& d = a_.contexto.app.display();
    const std::string& fuente = a_.contexto.master.fuente;
    std::vector<FilaAmigo> leidas;
    for (const engine::SqlRow& fila : filas) leidas.push_back(filaDeBase(fila));
    bool propiaVista = false;
    for (const FilaAmigo& f : leidas) propiaVista = propiaVista || mismoNumero(f.id, g.idtwitter);
    // Ten rows without his: his entry takes the tenth slot.
    if (!propiaVista && leidas.size() == std::size_t(kCasillas)) leidas.pop_back();
    int k = 0;
    for (const FilaAmigo& f : leidas) {
      // The query already sorted by fortune, so the running number serves as both slot and rank.
      ++k;
      EntradaRejilla e;
      e.casilla = k;
      e.rango = k;
      e.fila = f;
      e.nombre = f.nombre;
      e.fortuna = f.fortuna;
      e.verMas = true;
      e.propia = mismoNumero(f.id, g.idtwitter);
      e.foto = e.propia ? fotoPropia() : fotoEnArchivo(a_.contexto.files, shell::servicios::Red::Twitter, f.id);
      dibujarCasilla(d, *grupo, e, kEstiloTwitter, fuente, idioma,
                     [this](const FilaAmigo& amigo) { abrirDetalle(amigo); });
    }
    // His entry is built from the local record, with the user name and the current fortune. It has
    // no stored row behind it, so it gets no detail callback.
    if (!propiaVista) {
      const PuestoPropio puesto = puestoPropio(int(filas.size()), rango);
      EntradaRejilla e;
      e.casilla = puesto.casilla;
      e.rango = puesto.rango;
      e.nombre = g.usuario;
      e.fortuna = g.totalfortuna;
      e.propia = e.rangoAzul = e.propiaSuelta = true;
      e.foto = fotoPropia();
      dibujarCasilla(d, *grupo, e, kEstiloTwitter, fuente, idioma, {});
    }
    lleno_ = true;
  }

  // Turns a stored row back into JSON so that filaAmigo() reads it by the same rules as a server
  // row. NULL matches none of the three types and is simply left out. A row that cannot be read
  // becomes a default one, so the number of rows stays the same.
  FilaAmigo filaDeBase(const engine::SqlRow& fila) const {
    nlohmann::json j = nlohmann::json::object();
    for (const char* clave : kColumnasTw) {
      const engine::SqlValue* v = fila.find(clave);
      if (!v) continue;
      if (auto* s = std::get_if<std::string>(v)) j[clave] = *s;
      if (auto* n = std::get_if<std::int64_t>(v)) j[clave] = *n;
      if (auto* r = std::get_if<double>(v)) j[clave] = *r;
    }
    j["fortuna"] = fila.integer("fortuna");
    return filaAmigo(j, RedAmigos::Twitter).value_or(FilaAmigo{});
  }

  // The player's own picture, or the placeholder while the own-picture request runs.
  shell::servicios::Foto fotoPropia() {
    auto foto = fotoEnArchivo(a_.contexto.files, shell::servicios::Red::Twitter, a_.contexto.game.idtwitter);
    if (!foto.cacheada) pedirFotoPropia();
    return foto;
  }

  void abrirDetalle(const FilaAmigo& amigo) {
    auto& d = a_.contexto.app.display();
    menu::abrirDetalle(d, a_.escena, d.contentWidth(), amigo, a_.contexto.master.fuente, a_.contexto.game.idioma);
  }

  // --- The link and the friends fetch -------------------------------------------------

  void vincular() {
    auto* twitter = a_.contexto.twitter;
    if (!twitter) return log::warn("Twitter board: no Twitter client in this run");
    ocupado_ = true;
    auto& ctx = a_.contexto;
    auto vivo = vida_.token();
    twitter->request(perfil("users"),
                     {.success =
                          [this, &ctx, vivo](const std::string&, const std::string&, const nlohmann::json& r) {
                            auto p = perfilTwitter(r);
                            if (!p) {
                              log::warn("Twitter link: the profile has no id");
                              if (!vivo.expired()) ocupado_ = false;
                              return;
                            }
                            // What the link writes to the record is written even with the panel gone.
                            ctx.game.idtwitter = p->id;
                            desvincularOtras(ctx, [this, vivo] {
                              if (!vivo.expired()) mostrarAviso();
                            });
                            // Stamped before the save, so that the saved record carries the new
                            // time. The upload follows even if the save failed.
                            ctx.game.fecha = ctx.device.epochSeconds();
                            if (!ctx.tables.saveGame(ctx.game)) log::error("Twitter link: the record could not be saved");
                            shell::sync::update(ctx);
                            // Everything after this line uses the board itself. ocupado_ stays
                            // set, as the chain goes on with the pictures and the friends.
                            if (vivo.expired()) return;
                            bajarFotoPropiaYAmigos(p->id, p->imagen);
                          },
                      .failure = vida_.guard([this](const std::string&, const std::string& m) {
                        log::warn("Twitter link failed: " + m);
                        // Failure and cancel both free the board, so the next press can link
                        // again.
                        ocupado_ = false;
                      }),
                      .cancel = vida_.guard([this](const std::string&) { ocupado_ = false; })});
  }

  // Built in its own group on the scene, not in the board's, so a redrawing of the rows does not
  // remove it.
  void mostrarAviso() {
    auto& d = a_.contexto.app.display();
    const int idioma = a_.contexto.game.idioma;
    const std::string& fuente = a_.contexto.master.fuente;
    const double w = d.contentWidth(), h = d.contentHeight();
    auto g = d.newGroup(a_.escena);
    g->name = "aviso twitter";
    auto velo = d.newRect(*g, w / 2, h / 2, w, h);
    velo->fill = rgb(0, 0, 0, 0.7f);
    // Returning true marks the touch as handled, so nothing under the veil reacts while the notice
    // is up.
    velo->addTouchListener([](const engine::TouchEvent&) { return true; });
    auto caja = d.newImageRect(*g, "cuadroregalo.png", 240, 300);
    caja->x = w / 2;
    caja->y = 200;
    // The box's header is deep green: the title's dark red is its shadow, so it reads.
    flow::lienzo::texto(d, *g, std::string(kAvisoTwTitulo(idioma)),
                        {.tamano = 18, .x = w / 2 + 1, .y = 91, .color = rgb(100, 0, 40), .fuente = fuente});
    flow::lienzo::texto(d, *g, std::string(kAvisoTwTitulo(idioma)),
                        {.tamano = 18, .x = w / 2, .y = 90, .color = rgb(255, 255, 255), .fuente = fuente});
    auto texto = flow::lienzo::texto(d, *g, std::string(kAvisoTwTexto(idioma)),
                                     {.tamano = 14, .x = w / 2 - 106, .y = 120, .color = rgb(0, 0, 140),
                                      .alinear = engine::TextAlign::Left, .caja = 218, .alto = 200, .fuente = fuente});
    // Makes y = 120 the top edge of the text, so a longer translation grows downwards from the
    // same place.
    texto->anchorY = 0;
    auto boton = d.newImageRect(*g, "unlockstore9.png", 130, 40);
    boton->name = "aviso twitter boton";
    boton->x = w / 2;
    boton->y = 320;
    flow::lienzo::texto(d, *g, std::string(kAvisoTwBoton(idioma)),
                        {.tamano = 14, .x = w / 2, .y = 320, .color = rgb(60, 40, 20), .fuente = fuente});
    // A handle and not an owning pointer: the listener belongs to a button inside this very group,
    // and owning the group from there would keep both alive.
    engine::Handle<engine::Group> hg(g);
    boton->addTouchListener([hg](const engine::TouchEvent&) {
      // Takes away the veil, the box and the button together, since all are in the one group.
      if (auto x = hg.lock()) x->removeSelf();
      return true;
    });
  }

  void pedirFotoPropia() {
    auto* twitter = a_.contexto.twitter;
    // After a successful profile reply the flag is never cleared, so a board gets past this point
    // again only after a failure, a cancel or a profile without an id. That keeps drawing,
    // fetching and drawing again from going round without end when the picture still is not on
    // file.
    if (!twitter || pidiendoFoto_) return;
    pidiendoFoto_ = true;
    twitter->request(perfil("foto"),
                     {.success = vida_.guard([this](const std::string&, const std::string&, const nlohmann::json& r) {
                        auto p = perfilTwitter(r);
                        if (!p) {
                          pidiendoFoto_ = false;
                          return;
                        }
                        bajarFotoPropiaYAmigos(a_.contexto.game.idtwitter, p->imagen);
                      }),
                      .failure = vida_.guard([this](const std::string&, const std::string&) { pidiendoFoto_ = false; }),
                      .cancel = vida_.guard([this](const std::string&) { pidiendoFoto_ = false; })});
  }

  // Shared by the link and the own-picture request. The picture's result is ignored: the friends
  // are fetched whether it came or not, and at once when there is no picture service.
  void bajarFotoPropiaYAmigos(const std::string& id, const std::string& imagen) {
    auto* fotos = a_.contexto.fotos;
    if (!fotos) return traerAmigos();
    fotos->twitterHastaElFin(id, imagen, vida_.guard([this](const shell::servicios::Foto&) { traerAmigos(); }));
  }

  // Every page from the first; the gathered list starts empty at each fetch.
  void traerAmigos() {
    // Set again here because the own-picture path arrives with the board free.
    ocupado_ = true;
    reunidos_ = nlohmann::json::array();
    fotosPendientes_ = 0;
    ultimaPagina_ = false;
    pedirPagina({});
  }

  // Asks for one page and is called again from pagina() for the next. The first call has no cursor
  // and sends none. At 20 a page, 45 friends need at least three requests.
  void pedirPagina(const std::optional<std::string>& cursor) {
    auto* twitter = a_.contexto.twitter;
    if (!twitter) return;
    engine::TwitterRequest pedido{"friends", "friends/list.json", engine::HttpMethod::Get,
                                  {{"skip_status", "true"}, {"count", "20"}}};
    if (cursor) pedido.params.emplace_back("cursor", *cursor);
    // A failed or cancelled page closes the fetch as if it had been the last, so the friends
    // gathered so far are still used.
    auto fallo = vida_.guard([this] {
      ultimaPagina_ = true;
      quizaListo();
    });
    twitter->request(std::move(pedido),
                     {.success = vida_.guard([this](const std::string&, const std::string&, const nlohmann::json& r) {
                        pagina(r);
                      }),
                      .failure = [fallo](const std::string&, const std::string&) mutable { fallo(); },
                      .cancel = [fallo](const std::string&) mutable { fallo(); }});
  }

  void pagina(const nlohmann::json& respuesta) {
    auto leida = paginaAmigos(respuesta);
    if (!leida) {
      ultimaPagina_ = true;
      return quizaListo();
    }
    auto* fotos = a_.contexto.fotos;
    for (const AmigoTwitter& a : leida->amigos) {
      // The zero is only a filler: traer() takes nothing but the id from this list, and fortunes
      // come from the ranking replies.
      reunidos_.push_back({{"id", a.id}, {"nombre", a.nombre}, {"fortuna", 0}});
      if (!fotos) continue;
      // Raised before the request, so a picture that is answered at once cannot bring the count
      // below zero.
      ++fotosPendientes_;
      fotos->twitterHastaElFin(a.id, a.imagen, vida_.guard([this](const shell::servicios::Foto&) {
        --fotosPendientes_;
        quizaListo();
      }));
    }
    // The whole list so far is saved after each page with friends in it, so a later page that
    // fails does not cost the earlier ones. A page without friends leaves the file as it is.
    if (!leida->amigos.empty()) {
      const Game& g = a_.contexto.game;
      if (!a_.contexto.tables.saveTable(reunidos_, kLista, g.usuario))
        log::error("Twitter board: the friends list could not be saved");
    }
    // The next page does not wait for this one's pictures; they are counted across all pages.
    if (leida->siguiente) return pedirPagina(leida->siguiente);
    ultimaPagina_ = true;
    quizaListo();
  }

  // Drawn once the last page and its pictures are in (or a page failed), from the saved list.
  void quizaListo() {
    if (!ultimaPagina_ || fotosPendientes_ > 0) return;
    // Cleared so that one fetch leads to one drawing only.
    ultimaPagina_ = false;
    // Must precede traer(), which does nothing while the board is busy.
    ocupado_ = false;
    if (reunidos_.empty()) return;  // follows nobody: the waiting text stays
    traer();
  }

  AnfitrionTablero a_;
  engine::Handle<engine::Group> grupo_;  // the rows, inside the panel's group
  // Stays open between drawings, until the next basNueva() or the destructor closes it.
  engine::SqlDatabase db_;
  // Ranking replies still to come; the one that brings it to zero draws.
  std::size_t pendientes_ = 0;
  bool ocupado_ = false, lleno_ = false, pidiendoFoto_ = false, ultimaPagina_ = false;
  nlohmann::json reunidos_ = nlohmann::json::array();
  // Pictures asked for and not yet answered, over all the pages of the current fetch.
  int fotosPendientes_ = 0;
  // Declared last and so destroyed first, before the fields its callbacks use.
  engine::Lifetime vida_;
};

}  // namespace

std::unique_ptr<Tablero> crearTableroTwitter(AnfitrionTablero anfitrion) {
  return std::make_unique<TableroTwitter>(std::move(anfitrion));
}

}  // namespace tovik::menu
