/*
 * Keeps the player's Facebook friends in an SQLite table per account and answers questions from
 * it. The first call to nuevo opens the database and logs in; the session event leads to pedirMe,
 * alMe and then alAmigos, which stores the list. Queries such as leaderboard begin with
 * amigos(false), which starts that chain if need be and holds them back until the list has been
 * committed. Network callbacks that touch this object go through lifetime_.guard, so they end with
 * it. errorConexion_ and desvinculado_ carry results from those replies to later calls.
 */
#include "legacy/feibu/feibu.hpp"

#include <cstdint>

#include "engine/app/app.hpp"
#include "engine/files/files.hpp"
#include "engine/log.hpp"
#include "engine/platform/facebook_plugin.hpp"
#include "engine/portable/json.hpp"
#include "engine/settings/settings.hpp"
#include "flow/lienzo.hpp"
#include "legacy/rules/rankings.hpp"
#include "shell/data/game.hpp"
#include "shell/data/tablas.hpp"
#include "shell/master.hpp"
#include "shell/progreso/boton.hpp"

namespace tovik::legacy {
namespace {

namespace af = amigosfb;
namespace lz = flow::lienzo;
using Kind = engine::FacebookEvent::Kind;

// Apart from id and fortuna the columns have no declared type, so SQLite compares their values as
// stored, without converting them: the flags have to be written and tested as the texts 'true' and
// 'false', and an id has to be bound as text to match.
constexpr const char* kTabla =
    "CREATE TABLE IF NOT EXISTS fb (id INTEGER PRIMARY KEY autoincrement, nombre, idfacebook, installed, mande, "
    "recibi, invitado, fortuna INTEGER)";

// An empty body counts as no answer, since the callers go on to decode it.
bool respondio(const engine::HttpReply& r) {
  return !r.isError && r.status >= 200 && r.status < 300 && !r.body.empty();
}

// A game-server reply that says it failed: no reply, an HTTP error, or an "error" key.
bool fallo(const engine::HttpReply& r) {
  if (r.isError || r.status == 0 || r.status >= 400) return true;
  auto cuerpo = json::decode(r.body);
  return cuerpo && cuerpo->is_object() && cuerpo->contains("error");
}

// A row's id or fortune as the server gives it (texts or numbers).
std::string textoDe(const nlohmann::json& v) { return rankings::textoDe(nlohmann::json{{"v", v}}, "v"); }
std::int64_t fortunaDe(const nlohmann::json& v) { return rankings::fortunaDe(v).value_or(0); }

}  // namespace

Feibu::Feibu(shell::AppContext& context, bool& desvinculado)
    : context_(context), desvinculado_(desvinculado), fotos_(context) {
  calcularArchivo();
  // Closes this loading's database when the app exits; a later loading's listener is
  // its own, and this one goes with this loading.
  context_.app.input().addSystemListener(
      [this](const engine::SystemEvent& e) {
        if (e.type == engine::SystemEventType::ApplicationExit) cerrarBase();
      },
      engine::Owner(lifetime_));
}

Feibu::~Feibu() {
  lifetime_.end();
  cerrarEspera();
  cerrarBase();
}

// The name follows the account in the record at the time of the call, so abrir and hayamigos work
// it out anew. The warning comes only when a name already held is dropped; further calls with the
// same bad account stay silent.
bool Feibu::calcularArchivo() {
  const std::string& usuario = context_.game.usuario;
  if (!tablas::usuarioValido(usuario)) {
    if (!archivo_.empty()) log::warn("feibu: the account name cannot name a file; no friends cache");
    archivo_.clear();
    return false;
  }
  archivo_ = "fb" + usuario + ".sqlite";
  return true;
}

bool Feibu::abrir() {
  if (!calcularArchivo()) return false;
  auto ruta = context_.files.pathFor(archivo_);
  if (!ruta) return false;
  if (db_.isOpen()) return true;
  if (!db_.open(*ruta)) {
    log::warn("feibu: " + archivo_ + " could not be opened");
    return false;
  }
  return true;
}

void Feibu::cerrarBase() {
  if (!db_.isOpen()) return;
  db_.close();
  log::info("feibu: " + archivo_ + " closed");
}

void Feibu::crearTabla() {
  if (db_.isOpen()) db_.exec(kTabla);
}

// Only the first call starts anything: nuevos_ is set before the log-in, and later calls return at
// once. True says only that an earlier call did the work, not that the player is logged in.
std::optional<bool> Feibu::nuevo() {
  if (nuevos_ > 0) return true;
  nuevos_ = 1;
  if (abrir()) crearTabla();
  mostrarEspera();
  auto* facebook = context_.facebook;
  if (!facebook) {
    log::warn("feibu: no Facebook plug-in on this platform");
    return std::nullopt;
  }
  facebook->login(context_.settings.facebookAppId,
                  lifetime_.guard([this](const engine::FacebookEvent& e) { alEventoSesion(e); }), {});
  return std::nullopt;
}

// True once guardarAmigos has committed a list and while the database is open; until then callers
// get no data and must ask again later. recargar_ takes the value of the latest call, and alAmigos
// reads it when the friends arrive.
bool Feibu::amigos(bool recargar) {
  recargar_ = recargar;
  nuevo();
  return db_.isOpen() && listaGuardada_;
}

// --- the session ---

void Feibu::alEventoSesion(const engine::FacebookEvent& e) {
  // A failed or cancelled log-in keeps the record's idfacebook: it is the player's
  // Facebook link, which the next save would otherwise drop.
  if (e.isError) {
    cerrarEspera();
    sesion_ = false;
    return;
  }
  if (e.kind == Kind::Session) {
    sesion_ = true;
    if (e.phase == "loginCancelled") {
      cerrarEspera();
      sesion_ = false;
    } else if (e.phase == "logout") {
      cerrarEspera();
      context_.game.idfacebook = "0";
      sesion_ = false;
    } else if (e.phase == "login") {
      // The window stays up from here: pedirMe closes it if Graph does not answer, alAmigos when
      // the list has been handled.
      pedirMe(e.token);
    }
    return;
  }
  if (e.kind == Kind::Request && e.path.rfind("me/friends", 0) == 0) alAmigos(e);
}

void Feibu::pedirMe(const std::string& token) {
  engine::HttpRequest pedido;
  pedido.url = context_.settings.facebookGraphBase() + "me";
  pedido.query.add("access_token", token);
  context_.http.request(std::move(pedido), lifetime_.guard([this](const engine::HttpReply& r) {
    auto me = respondio(r) ? json::decode(r.body) : std::nullopt;
    // An object without an id must stop here, since alMe indexes "id" on a const object, where
    // nlohmann's operator[] requires the key to exist.
    if (!me || !me->is_object() || textoDe(me->value("id", nlohmann::json())).empty()) {
      log::warn("feibu: Graph me did not answer");
      cerrarEspera();
      return;
    }
    alMe(*me);
  }));
}

void Feibu::post(const api::Script& script, const std::vector<std::string>& valores,
                 std::function<void(const engine::HttpReply&)> alResponder) {
  auto consulta = api::consulta(script, valores);
  if (!consulta) return;
  engine::HttpRequest pedido;
  pedido.method = engine::HttpMethod::Post;
  pedido.url = context_.settings.address(script.ruta) + "?" + *consulta;
  context_.http.request(std::move(pedido), lifetime_.guard(std::move(alResponder)));
}

void Feibu::alMe(const nlohmann::json& me) {
  Game& g = context_.game;
  // Set before the requests below, which send it, and before alAmigos, whose batches carry it to
  // the server.
  g.idfacebook = textoDe(me["id"]);
  if (me.contains("first_name") && me["first_name"].is_string()) g.nombre = me["first_name"].get<std::string>();
  const auto& api = context_.settings.apiAccount;
  if (g.idfacebook.size() > 2) {
    post(api::kMarcarInvitacion, {api.usuario, api.password, g.idfacebook}, [this](const engine::HttpReply& r) {
      if (fallo(r)) errorConexion_ = true;
    });
  }
  if (auto* facebook = context_.facebook)
    facebook->request("me/friends", engine::HttpMethod::Get, {{"fields", "installed,id,first_name"}});
  post(api::kDesvinculaFb, {api.usuario, api.password, g.idfacebook, g.usuario}, [this](const engine::HttpReply& r) {
    auto cuerpo = respondio(r) ? json::decode(r.body) : std::nullopt;
    if (!cuerpo || !cuerpo->is_object() || !cuerpo->contains("result")) {
      errorConexion_ = true;
      return;
    }
    // The result "403" leaves the flag alone, and any other value raises it. The flag is a
    // reference handed to the constructor, so its owner sees the change.
    if (textoDe((*cuerpo)["result"]) != "403") desvinculado_ = true;
  });
}

void Feibu::alAmigos(const engine::FacebookEvent& e) {
  auto respuesta = e.isError ? std::nullopt : json::decode(e.response);
  auto amigos = respuesta ? af::amigosDe(*respuesta) : std::nullopt;
  if (!amigos) {
    log::warn("feibu: the friends list could not be read");
    cerrarEspera();
    return;
  }
  // Stored before anything else, so that a card reloaded below finds the list ready. One set of
  // batches goes out before the window closes and the other after it.
  guardarAmigos(*amigos);
  for (const auto& lote : af::lotesInscripcion(*amigos, true)) inscribir(lote);
  for (const auto& a : *amigos)
    if (a.installed) fotos_.facebook(a.id);
  cerrarEspera();
  if (desvinculado_) mostrarAviso();
  for (const auto& lote : af::lotesInscripcion(*amigos, false)) inscribir(lote);
  if (recargar_) context_.master.cambiaEscena("transjugar", "fade", "transjugar");
}

// One row per friend: new friends start not sent fries and not invited, known ones keep
// what the screens marked and only their name and play state change. The player has no
// row of his own, so "friends who play" counts friends only.
void Feibu::guardarAmigos(const std::vector<af::Amigo>& amigos) {
  if (!db_.isOpen()) return;
  auto t = db_.transaction();
  auto poner = [this](const std::string& nombre, const std::string& id, bool installed) {
    const char* juega = installed ? "true" : "false";
    auto hay = db_.query("SELECT id FROM fb WHERE idfacebook = ?1", {id});
    // The id decides between update and insert. Should a list name the same friend twice, the
    // second pass finds the row just inserted in this transaction and updates it, so no double row
    // appears.
    if (hay && !hay->empty()) {
      db_.run("UPDATE fb SET nombre = ?1, installed = ?2 WHERE idfacebook = ?3", {nombre, std::string(juega), id});
    } else {
      db_.run("INSERT INTO fb (nombre, idfacebook, installed, mande, invitado, fortuna) VALUES (?1, ?2, ?3, "
              "'false', 'false', 0)",
              {nombre, id, std::string(juega)});
    }
  };
  for (const auto& a : amigos) poner(a.nombre, a.id, a.installed);
  // Raised only by a successful commit; this flag is what opens amigos() to the queries.
  if (t.commit()) listaGuardada_ = true;
}

void Feibu::inscribir(const std::string& lote) {
  const auto& api = context_.settings.apiAccount;
  const std::vector<std::string> valores{api.usuario, api.password, context_.game.idfacebook, lote};
  auto consulta = api::consulta(api::kInscribirAmigos, valores);
  if (!consulta) return;
  engine::HttpRequest pedido;
  pedido.url = context_.settings.address(api::kInscribirAmigos.ruta) + "?" + *consulta;
  pedido.timeout = std::chrono::seconds(af::kLimiteInscribirSegundos);
  // The reply is not used and the callback captures nothing, so this request needs no guard and
  // may outlast the object.
  context_.http.request(std::move(pedido), [](const engine::HttpReply&) {});
}

// --- the overlays ---

void Feibu::mostrarEspera() {
  auto& d = context_.app.display();
  const Game& g = context_.game;
  const std::string& fuente = context_.master.fuente;
  // A ratio of zero or less counts as 1. The positions are scaled by it, the sizes are not: with
  // RATIOX 1.5 the box centre moves from 160 to 240 and its width stays 300.
  const double rx = g.RATIOX > 0 ? g.RATIOX : 1, ry = g.RATIOY > 0 ? g.RATIOY : 1;
  auto grupo = d.newGroup();
  grupo->name = "feibu espera";
  lz::velo(d, *grupo);
  auto caja = d.newImageRect(*grupo, "cuadroregalo.png", 300, 260);
  caja->x = 160 * rx;
  caja->y = 240 * ry;
  lz::texto(d, *grupo, std::string(af::kEsperaTitulo(g.idioma)),
            {.tamano = 24, .x = 160 * rx, .y = 134 * ry, .color = lz::rgb(255, 230, 90), .fuente = fuente})
      ->name = "espera titulo";
  lz::texto(d, *grupo, std::string(af::kEsperaTexto(g.idioma)),
            {.tamano = 15, .x = 160 * rx, .y = 250 * ry, .color = lz::rgb(20, 40, 110), .caja = 240, .fuente = fuente})
      ->name = "espera texto";
  grupo_ = grupo;
}

void Feibu::cerrarEspera() {
  // Reached from several replies and from the destructor; the flag lets only the first call act,
  // and the handle covers a group already gone.
  if (esperaCerrada_) return;
  esperaCerrada_ = true;
  if (auto g = grupo_.lock()) g->removeSelf();
}

void Feibu::remueve() {
  auto g = grupo_.lock();
  if (g && g->numChildren() > 0) {
    esperaCerrada_ = true;
    g->removeSelf();
  }
}

void Feibu::mostrarAviso() {
  auto& app = context_.app;
  auto& d = app.display();
  const int idioma = context_.game.idioma;
  const std::string& fuente = context_.master.fuente;
  const double w = d.contentWidth(), h = d.contentHeight(), cx = w / 2, cy = h / 2;
  auto grupo = d.newGroup();
  grupo->name = "feibu aviso";
  lz::velo(d, *grupo);
  auto caja = d.newImageRect(*grupo, "cuadroregalo.png", 270, 360);
  caja->x = cx;
  caja->y = cy;
  lz::texto(d, *grupo, std::string(af::kAvisoTitulo(idioma)),
            {.tamano = 18, .x = cx, .y = cy - 155, .color = lz::rgb(255, 230, 90), .fuente = fuente});
  auto texto = lz::texto(d, *grupo, std::string(af::kAvisoTexto(idioma)),
                         {.tamano = 14, .x = cx, .y = cy - 105, .color = lz::rgb(12, 25, 115), .caja = 240,
                          .fuente = fuente});
  texto->anchorY = 0;
  // The button lives inside this group, so its handler holds a handle; a strong pointer would keep
  // the group alive through its own child.
  engine::Handle<engine::Group> propio(grupo);
  auto boton = shell::progreso::nuevoBoton(
      app, *grupo,
      {.imagen = "unlockstore9.png", .ancho = 130, .alto = 40, .etiqueta = std::string(af::kAvisoBoton(idioma)),
       .fuente = fuente, .tamano = 14, .colorEtiqueta = {1, 1, 1, 1}, .colorEtiquetaPulsada = {0.8f, 0.8f, 0.8f, 1}},
      [propio] {
        if (auto g = propio.lock()) g->removeSelf();
      },
      [] { return true; });
  boton->name = "entendido";
  boton->x = cx;
  boton->y = cy + 140;
}

// --- the questions ---

std::optional<std::vector<af::Puesto>> Feibu::leaderboard() {
  if (!amigos(false)) return std::nullopt;
  crearTabla();
  auto dos = db_.query("SELECT id FROM fb LIMIT 2");
  if (!dos || dos->empty()) {
    amigos(false);
    return std::nullopt;
  }
  auto filas = db_.query("SELECT nombre, idfacebook, fortuna FROM fb ORDER BY fortuna DESC");
  if (!filas) return std::nullopt;
  std::vector<af::Puesto> todas;
  for (const auto& f : *filas) todas.push_back({f.text("nombre"), f.integer("fortuna"), f.text("idfacebook"), 0});
  const Game& g = context_.game;
  return af::ranking(todas, g.totalfortuna, {g.nombre, g.totalfortuna, g.idfacebook, 0});
}

void Feibu::actualizafortunas() {
  if (!amigos(false)) return;
  auto filas = db_.query("SELECT idfacebook FROM fb WHERE installed = 'true' ORDER BY id");
  if (!filas || filas->empty()) return;
  std::vector<std::string> ids;
  for (const auto& f : *filas) ids.push_back(f.text("idfacebook"));
  const auto& api = context_.settings.apiAccount;
  for (const auto& lote : af::lotesFortunas(ids)) {
    engine::HttpRequest pedido;
    pedido.url = context_.settings.script("datosamigos.php");
    pedido.query.add("usuario", api.usuario).add("password", api.password).add("jugador", "123");
    // The index runs on across batches: in a batch whose desde is 50, the first two ids go as
    // am[50] and am[51].
    for (std::size_t i = 0; i < lote.ids.size(); ++i)
      pedido.query.add("am[" + std::to_string(lote.desde + i) + "]", lote.ids[i]);
    context_.http.request(std::move(pedido), lifetime_.guard([this](const engine::HttpReply& r) {
      auto cuerpo = respondio(r) ? json::decode(r.body) : std::nullopt;
      // The database is tested again because it may have closed, at the app's exit for one,
      // between the request and this reply.
      if (!cuerpo || !cuerpo->is_array() || !db_.isOpen()) return;
      auto t = db_.transaction();
      for (const auto& fila : *cuerpo) {
        // A row without an id is skipped, an unreadable fortune is stored as 0, and an id not in
        // the table changes nothing.
        if (!fila.is_object() || !fila.contains("idfacebook")) continue;
        db_.run("UPDATE fb SET fortuna = ?1 WHERE idfacebook = ?2",
                {fortunaDe(fila.value("fortuna", nlohmann::json())), textoDe(fila["idfacebook"])});
      }
      t.commit();
    }));
  }
}

void Feibu::actualizaMIFORTUNA() {
  if (!amigos(false)) return;
  db_.run("UPDATE fb SET fortuna = ?1 WHERE idfacebook = ?2", {context_.game.totalfortuna, context_.game.idfacebook});
}

std::optional<std::string> Feibu::AMIGOSJUEGAN() {
  if (!amigos(false)) return std::nullopt;
  auto filas = db_.query("SELECT idfacebook FROM fb WHERE installed = 'true' AND idfacebook != ?1 ORDER BY id LIMIT ?2",
                         {context_.game.idfacebook, std::int64_t(af::kMaxJuegan)});
  // With ids 10 and 20 the text becomes "10,20,". An empty text means no rows were read, while no
  // value at all means the list is not ready yet.
  std::string ids;
  if (filas)
    for (const auto& f : *filas) ids += f.text("idfacebook") + ",";
  return ids;
}

std::optional<std::vector<AmigoFb>> Feibu::posiblesinvitaciones() {
  if (!amigos(false)) return std::nullopt;
  std::vector<AmigoFb> out;
  if (auto filas = db_.query("SELECT nombre, idfacebook FROM fb WHERE installed = 'false' AND invitado = 'false' "
                             "ORDER BY id"))
    for (const auto& f : *filas) out.push_back({f.text("idfacebook"), f.text("nombre")});
  return out;
}

void Feibu::INVITACIONHECHA(const std::vector<std::string>& ids) {
  // Works on the open database without starting a log-in; a marked friend no longer comes out of
  // posiblesinvitaciones.
  if (!db_.isOpen()) return;
  for (const auto& id : ids) db_.run("UPDATE fb SET invitado = 'true' WHERE idfacebook = ?1", {id});
}

std::optional<SinPedirPapas> Feibu::sinpedirpapas() {
  if (!amigos(false)) {
    // Before the list is ready, a failed server call is reported apart, so that the caller can
    // tell it from a list still on its way.
    if (errorConexion_) return SinPedirPapas{{}, true};
    return std::nullopt;
  }
  SinPedirPapas out;
  if (auto filas = db_.query("SELECT nombre, idfacebook FROM fb WHERE mande = 'false' AND installed = 'true' AND "
                             "idfacebook != ?1 ORDER BY id",
                             {context_.game.idfacebook}))
    for (const auto& f : *filas) out.amigos.push_back({f.text("idfacebook"), f.text("nombre")});
  return out;
}

void Feibu::actualizamandeinstalled(int tipo, const std::string& id, const nlohmann::json& enviado) {
  if (!amigos(false)) return;
  if (!db_.isOpen() && !abrir()) return;
  if (tipo == 0) {
    db_.run("UPDATE fb SET installed = 'true' WHERE idfacebook = ?1", {id});
    return;
  }
  // enviado has three outcomes: true stores 'true'; null or false changes nothing; any other
  // value, such as 0 or "no", stores 'false'.
  if (enviado.is_null() || (enviado.is_boolean() && !enviado.get<bool>())) return;
  const bool verdad = enviado.is_boolean() && enviado.get<bool>();
  db_.run("UPDATE fb SET mande = ?1 WHERE idfacebook = ?2", {std::string(verdad ? "true" : "false"), id});
}

void Feibu::nuevosjugadores() {
  if (!amigos(false)) return;
  auto* facebook = context_.facebook;
  if (!facebook) return;
  facebook->login(context_.settings.facebookAppId,
                  lifetime_.guard([this, facebook](const engine::FacebookEvent& e) {
                    // The log-in is asked for again with a listener of its own, which fetches the
                    // list and only ever raises installed to 'true'; names and new friends are
                    // left to guardarAmigos.
                    if (e.kind == Kind::Session && e.phase == "login" && !e.isError) {
                      facebook->request("me/friends", engine::HttpMethod::Get, {{"fields", "installed,id,first_name"}});
                    } else if (e.kind == Kind::Request && !e.isError) {
                      auto respuesta = json::decode(e.response);
                      auto lista = respuesta ? af::amigosDe(*respuesta) : std::nullopt;
                      if (!lista) return;
                      for (const auto& a : *lista)
                        if (a.installed) actualizamandeinstalled(0, a.id, nlohmann::json());
                    }
                  }),
                  {});
}

// Answers from the stored file without a log-in: no value after a connection error, false without
// a usable account name or file, otherwise whether the table has a row.
std::optional<bool> Feibu::hayamigos() {
  if (errorConexion_) return std::nullopt;
  if (!calcularArchivo()) return false;
  auto ruta = context_.files.pathFor(archivo_);
  if (!ruta || !context_.files.exists(archivo_)) return false;
  // Closed and opened again so that the answer comes from the file of the account now in the
  // record; it stays open afterwards.
  cerrarBase();
  if (!db_.open(*ruta)) return false;
  crearTabla();
  auto filas = db_.query("SELECT id FROM fb LIMIT 1");
  return filas && !filas->empty();
}

}  // namespace tovik::legacy
