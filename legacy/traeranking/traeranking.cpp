/*
 * Draws four fortune boards from server replies into one shared group. The world and country
 * boards each come from a single request and are drawn straight from its reply. The friends boards
 * start from a saved friend list, or fetch one when there is none, ask for the friends' rows in
 * chunks, gather them in a `TablaRanking` and draw the sorted result. Callbacks of requests go
 * through `lifetime_`, and a call number per network makes replies to an earlier friends call drop
 * out. Drawing only adds to the group; `limpiaranking` is what empties it.
 */
#include "legacy/traeranking/traeranking.hpp"

#include "engine/app/app.hpp"
#include "engine/device/device.hpp"
#include "engine/files/files.hpp"
#include "engine/http/http_client.hpp"
#include "engine/log.hpp"
#include "engine/platform/facebook_plugin.hpp"
#include "engine/platform/twitter_client.hpp"
#include "engine/portable/json.hpp"
#include "engine/settings/settings.hpp"
#include "flow/lienzo.hpp"
#include "legacy/rules/amigosfb.hpp"
#include "legacy/rules/rankings.hpp"
#include "shell/data/formato.hpp"
#include "shell/data/game.hpp"
#include "shell/table_files.hpp"

namespace tovik::legacy {
namespace {

namespace lz = flow::lienzo;
namespace rk = rankings;
using Kind = engine::FacebookEvent::Kind;

constexpr const char* kFuente = "Aller-BoldItalic";
// Each list is written after its friends are fetched and read back at the start of a friends
// board, with the player's `usuario` passed both times.
constexpr const char* kAmigosTw = "amigostw.json";
constexpr const char* kAmigosFb = "amigosfb.json";

// A reply counts only with no error, a status from 200 to 299 and some body; an empty 200 is
// treated like a failure.
bool conCuerpo(const engine::HttpReply& r) {
  return !r.isError && r.status >= 200 && r.status < 300 && !r.body.empty();
}

// Anything that is not an array gives no ids.
std::vector<std::string> idsDe(const nlohmann::json& lista) {
  std::vector<std::string> ids;
  if (lista.is_array())
    for (const auto& e : lista) ids.push_back(rk::textoDe(e, "id"));
  return ids;
}

}  // namespace

Traeranking::Traeranking(shell::AppContext& context) : context_(context), fotos_(context) {
  lib_.FB_App_ID = context.settings.facebookAppId;
  if (context.device.platformName() == "simulator" && !context.settings.facebookUserToken.empty())
    lib_.FB_Access_Token = context.settings.facebookUserToken;
  lib_.isDebug = true;

  auto& d = context.app.display();
  auto grupo = d.newGroup();
  grupo->name = "traeranking";
  grupo->y = 50;
  grupo_ = grupo;
  // The close area sits in a group of its own, so emptying `grupo_` does not take it away.
  auto cierre = d.newRect(*d.newGroup(), d.contentWidth() - 26, d.contentHeight() - 20, 40, 40);
  cierre->name = "traeranking cierre";
  cierre->setFillColor(0, 0, 0);
  // Alpha doubles as the switch of the close area: 0.01 can hardly be seen and answers touches,
  // while 0 makes the listener below decline them.
  cierre->alpha = 0.01;
  cierre_ = cierre;
  // The listener belongs to the rectangle, so it holds a handle to it; an owning pointer there
  // would keep the rectangle alive through itself.
  engine::Handle<engine::Rect> h(cierre);
  cierre->addTouchListener([this, h](const engine::TouchEvent& e) {
    auto c = h.lock();
    if (!c || c->alpha == 0) return false;  // inert until preparasalida
    if (e.phase == engine::TouchPhase::Ended) {
      limpiaranking();
      c->alpha = 0;
    }
    return true;
  });
}

Traeranking::~Traeranking() {
  // The lifetime ends first, so that no guarded reply runs on a half-destroyed object. The group
  // and the close area hang on the stage and have to be removed by hand.
  lifetime_.end();
  if (auto g = grupo_.lock()) g->removeSelf();
  if (auto c = cierre_.lock()) c->removeSelf();
}

void Traeranking::enciende() {
  if (auto g = grupo_.lock()) g->alpha = 1;
}

// Removes the drawn rows and titles but keeps the group, which later boards are drawn into.
void Traeranking::limpiaranking() {
  if (auto g = grupo_.lock(); g && g->numChildren() > 0) g->removeAll();
}

// Switches the close area on again after a touch on it has set its alpha to 0.
void Traeranking::preparasalida() {
  if (auto c = cierre_.lock()) c->alpha = 0.01;
}

// Builds a request without sending it: the account's two fields come first, then `claves` in the
// order given.
engine::HttpRequest Traeranking::pedido(const std::string& script,
                                        const std::vector<std::pair<std::string, std::string>>& claves) {
  const auto& cuenta = context_.settings.olderApiAccount;
  engine::HttpRequest p;
  p.url = context_.settings.script(script);
  p.query.add("usuario", cuenta.usuario).add("password", cuenta.password);
  for (const auto& [k, v] : claves) p.query.add(k, v);
  return p;
}

// --- world and country ---

void Traeranking::rankMUNDIAL() { pedirTabla(true); }
void Traeranking::rankPAIS() { pedirTabla(false); }
// The two requests are independent and may be answered in either order, since each board draws in
// its own column.
void Traeranking::rankDOS() {
  rankPAIS();
  rankMUNDIAL();
}

void Traeranking::pedirTabla(bool mundo) {
  const Game& g = context_.game;
  const std::string fortuna = std::to_string(g.totalfortuna);
  auto p = mundo ? pedido("datosamigosmundial.php",
                          {{"jugador", "123"}, {"am[0]", g.usuario}, {"mifortuna", fortuna}})
                 : pedido("datosamigospais.php", {{"jugador", "123"},
                                                  {"am[0]", "12345678"},
                                                  {"nacionalidad", g.nacionalidad},
                                                  {"mifortuna", fortuna}});
  context_.http.request(std::move(p), lifetime_.guard([this, mundo](const engine::HttpReply& r) {
    dibujarTabla(mundo, r);
  }));
}

// Draws the text twice, black and then gold one unit higher, which leaves a one-unit shadow. The
// gold copy must come second to lie on top, and it is the one that carries the name.
void Traeranking::titulo(double x, const std::string& texto) {
  auto g = grupo_.lock();
  if (!g) return;
  auto& d = context_.app.display();
  lz::texto(d, *g, texto, {.tamano = 16, .x = x, .y = -24, .color = lz::rgb(0, 0, 0), .fuente = kFuente});
  lz::texto(d, *g, texto, {.tamano = 16, .x = x, .y = -25, .color = lz::rgb(220, 180, 30), .fuente = kFuente})
      ->name = "ranking titulo";
}

void Traeranking::dibujarTabla(bool mundo, const engine::HttpReply& r) {
  auto grupo = grupo_.lock();
  if (!grupo || !conCuerpo(r)) return;
  const Game& g = context_.game;
  const double x = mundo ? 160 : 0;
  // A body that cannot be decoded becomes a discarded value and goes through the same check as any
  // other reply.
  const auto cuerpo = json::decode(r.body).value_or(nlohmann::json::value_t::discarded);
  // The world heading needs nothing from the reply, so it is drawn even when the rows turn out
  // unusable. The country heading is read from the first row and so waits until `posiciones` has
  // accepted the reply.
  if (mundo) titulo(x + 80, std::string(rk::kMundial(g.idioma)));
  auto puestos = rk::posiciones(cuerpo, g.nombre, g.totalfortuna);
  if (!puestos) {
    log::warn(std::string(mundo ? "datosamigosmundial.php" : "datosamigospais.php") + ": no usable ranking rows");
    return;
  }
  if (!mundo) titulo(x + 80, rk::textoDe(cuerpo[0], "nacionalidad"));
  auto& d = context_.app.display();
  for (std::size_t i = 0; i < puestos->size(); ++i) {
    const auto& p = (*puestos)[i];
    // A position without a row leaves a gap, so the rows after it keep their height.
    if (!p) continue;
    // Rows are 30 apart: the first lies at y = 10, the second at 40, the third at 70.
    const double y = 30.0 * double(i + 1) - 20;
    auto caja = d.newRect(*grupo, x + 91, y, 136, 28);
    // The player's own row gets a stronger orange, a border and, below, a blue fortune instead of
    // a green one.
    caja->fill = p->propia ? lz::rgb(252, 163, 63) : lz::rgb(252, 193, 153);
    if (p->propia) {
      caja->strokeWidth = 2;
      caja->stroke = lz::rgb(255, 198, 63);
      caja->name = mundo ? "propia mundo" : "propia pais";
    }
    // The number shown is the row's own `numero`, while the object names count places on the
    // board, so the two can differ.
    lz::texto(d, *grupo, std::to_string(p->numero) + ".",
              {.tamano = 11, .x = x + 2, .y = y - 2, .color = lz::rgb(220, 200, 150), .alinear = engine::TextAlign::Left,
               .fuente = kFuente})
        ->name = (mundo ? "numero mundo " : "numero pais ") + std::to_string(i + 1);
    lz::texto(d, *grupo, p->nombre,
              {.tamano = 11, .x = x + 40, .y = y - 7, .color = lz::rgb(60, 60, 60), .alinear = engine::TextAlign::Left,
               .fuente = kFuente})
        ->name = (mundo ? "mundo " : "pais ") + std::to_string(i + 1);
    lz::texto(d, *grupo, " $" + formato(p->fortuna),
              {.tamano = 11, .x = x + 36, .y = y + 7, .color = p->propia ? lz::rgb(30, 60, 220) : lz::rgb(60, 140, 0),
               .alinear = engine::TextAlign::Left, .fuente = kFuente});
  }
}

// --- Twitter friends ---

void Traeranking::rankTWITTER() {
  const Game& g = context_.game;
  auto lista = context_.tables.loadTable(kAmigosTw, g.usuario);
  // The table is emptied before the list is looked at, so rows of the last board are gone
  // whichever way this call goes.
  tw_.nueva(context_.files);
  // Without a saved list this call only fetches and saves one and draws nothing; the board takes
  // another call once the list is there.
  if (!lista || !lista->is_array() || lista->empty()) {
    log::info("No hay amigos de twitter");
    traerTwitter({});
    return;
  }
  // The player's id is wrapped in a small object so that `textoDe` turns it into text just as it
  // does the friends' ids. `dibujarAmigos` does the same before comparing.
  const auto trozos = rk::trozos(rk::textoDe(nlohmann::json{{"id", g.idtwitter}}, "id"), idsDe(*lista),
                                 rk::kTwitterPorPedido);
  const int llamada = ++llamadaTw_;
  // All chunks are sent at once and their callbacks outlive this function, so they share one
  // counter on the heap. With three chunks `total` is 3, and whichever reply finishes third draws
  // the board.
  auto hechas = std::make_shared<std::size_t>(0);
  const std::size_t total = trozos.size();
  for (const auto& trozo : trozos) {
    std::vector<std::pair<std::string, std::string>> claves{{"jugador", "123"}};
    claves.insert(claves.end(), trozo.begin(), trozo.end());
    context_.http.request(pedido("datosamigostw.php", claves),
                          lifetime_.guard([this, llamada, hechas, total](const engine::HttpReply& r) {
                            // A later call has emptied the table and counts for itself, so a reply
                            // to an earlier one must neither insert rows nor count.
                            if (llamada != llamadaTw_) return;
                            if (conCuerpo(r))
                              if (auto filas = json::decode(r.body)) tw_.insertar(*filas);
                            // A failed or unreadable reply counts too: its rows are missing, but
                            // the board is still drawn.
                            if (++*hechas == total) dibujarAmigos(true, tw_);
                          }));
  }
}

// Fetches one page of friends, then calls itself with the next cursor; an empty cursor asks for
// the first page.
void Traeranking::traerTwitter(const std::string& cursor) {
  auto* twitter = context_.twitter;
  if (!twitter) {
    log::warn("traeranking: no Twitter client in this run");
    return;
  }
  // This local `pedido` hides the method of the same name: the request goes to the Twitter client
  // and does not carry the older API account.
  engine::TwitterRequest pedido{.tag = "amigos", .path = "friends/list.json",
                                .params = {{"skip_status", "true"}, {"count", "20"}}};
  if (!cursor.empty()) pedido.params.emplace_back("cursor", cursor);
  engine::TwitterDelegate delegado;
  delegado.success = lifetime_.guard([this](const std::string&, const std::string&, const nlohmann::json& r) {
    if (!r.is_object() || !r.contains("users") || !r["users"].is_array()) return;
    for (const auto& u : r["users"]) {
      const std::string id = rk::textoDe(u, "id");
      // The list grows from page to page, so two full pages of 20 leave 40 entries. The fortune of
      // 0 is a filler; the board takes its figures from the server's rows.
      amigosTw_.push_back({{"id", id}, {"nombre", rk::textoDe(u, "screen_name")}, {"fortuna", 0}});
      const std::string foto = rk::textoDe(u, "profile_image_url");
      if (!foto.empty()) fotos_.twitter(id, foto);
    }
    const std::string siguiente = rk::textoDe(r, "next_cursor_str");
    // Twitter sends "0" as the next cursor on the last page. A cursor that does not read as a
    // number above 0 ends the walk as well.
    if (rk::fortunaDe(nlohmann::json(siguiente)).value_or(0) > 0) traerTwitter(siguiente);
    // Each page saves everything gathered so far, so a failure on a later page does not lose the
    // earlier ones.
    if (!context_.tables.saveTable(amigosTw_, kAmigosTw, context_.game.usuario))
      log::warn("traeranking: the Twitter friends could not be saved");
  });
  twitter->request(std::move(pedido), std::move(delegado));
}

// --- Facebook friends ---

void Traeranking::rankFACEBOOK(int modo) {
  auto lista = context_.tables.loadTable(kAmigosFb, context_.game.usuario);
  // Without a saved list `modo` is not looked at: the log-in runs in any case.
  if (!lista || !lista->is_array() || lista->empty()) {
    log::info("No hay amigos de facebook");
    entrarFacebook();
    return;
  }
  // Modes 1 and 2 log in and fetch the friends again, 5 draws from the saved list, and other
  // values do nothing.
  if (modo == 1 || modo == 2) {
    entrarFacebook();
  } else if (modo == 5) {
    tablaFacebook();
  }
}

void Traeranking::tablaFacebook() {
  auto lista = context_.tables.loadTable(kAmigosFb, context_.game.usuario);
  fb_.nueva(context_.files);
  if (!lista || !lista->is_array() || lista->empty()) return;
  // The chunks are kept in a member because they are sent one by one, each from the callback of
  // the one before.
  trozosFb_ = rk::trozos(context_.game.idfacebook, idsDe(*lista), rk::kFacebookPorPedido);
  pedirFacebook(0, ++llamadaFb_);
}

// One chunk after another: the next leaves when this one has finished, failed or not.
void Traeranking::pedirFacebook(std::size_t trozo, int llamada) {
  // With three chunks, calls 0, 1 and 2 send a request and call 3 draws the board. No chunks at
  // all means drawing at once.
  if (trozo == trozosFb_.size()) {
    dibujarAmigos(false, fb_);
    return;
  }
  std::vector<std::pair<std::string, std::string>> claves{{"jugador", "123"}};
  claves.insert(claves.end(), trozosFb_[trozo].begin(), trozosFb_[trozo].end());
  context_.http.request(pedido("datosamigos.php", claves),
                        lifetime_.guard([this, trozo, llamada](const engine::HttpReply& r) {
                          // This comes before any use of `trozo`: a newer call has replaced
                          // `trozosFb_`, and the old index need not fit it.
                          if (llamada != llamadaFb_) return;
                          if (conCuerpo(r))
                            if (auto filas = json::decode(r.body); filas && filas->is_array()) fb_.insertar(*filas);
                          pedirFacebook(trozo + 1, llamada);
                        }));
}

void Traeranking::entrarFacebook() {
  auto* facebook = context_.facebook;
  if (!facebook) {
    log::warn("traeranking: no Facebook plug-in on this platform");
    return;
  }
  // The same listener serves the session event and the friends reply; `alEventoFacebook` tells
  // them apart by their kind.
  facebook->login(context_.settings.facebookAppId,
                  lifetime_.guard([this](const engine::FacebookEvent& e) { alEventoFacebook(e); }),
                  {"user_games_activity", "friends_games_activity"});
}

void Traeranking::alEventoFacebook(const engine::FacebookEvent& e) {
  if (e.kind == Kind::Session) {
    // First step: a successful log-in only asks for the friends, whose reply comes back here as a
    // Request event.
    if (e.phase == "login" && !e.isError && context_.facebook)
      context_.facebook->request("me/friends?fields=id,first_name,installed");
    return;
  }
  if (e.kind != Kind::Request || e.isError) return;
  auto respuesta = json::decode(e.response);
  auto lista = respuesta ? amigosfb::amigosDe(*respuesta) : std::nullopt;
  if (!lista) return;
  for (const auto& a : *lista) {
    // Only friends who have the app installed are kept and have their pictures asked for.
    if (!a.installed) continue;
    const std::string& id = a.id;
    amigosFb_.push_back({{"nombre", a.nombre}, {"id", id}, {"fortuna", 0}});
    fotos_.facebook(id);
  }
  if (!context_.tables.saveTable(amigosFb_, kAmigosFb, context_.game.usuario))
    log::warn("traeranking: the Facebook friends could not be saved");
  // `tablaFacebook` reads the friends back from the saved file, so the save has to come before it.
  // Unlike the Twitter fetch, this path goes on to draw the board.
  if (!amigosFb_.empty()) tablaFacebook();
}

void Traeranking::dibujarAmigos(bool twitter, TablaRanking& tabla) {
  auto grupo = grupo_.lock();
  if (!grupo) return;
  auto& d = context_.app.display();
  const Game& g = context_.game;
  const std::string propio = twitter ? rk::textoDe(nlohmann::json{{"id", g.idtwitter}}, "id") : g.idfacebook;
  const auto filas = tabla.porFortuna(rk::kPosiciones);
  for (std::size_t i = 0; i < filas.size(); ++i) {
    const auto& f = filas[i];
    // Two columns of five: places 1 to 5 stand at x = 0 with y from 54 to 270, and place 6 starts
    // again at x = 160, y = 54. An eleventh row would land on the sixth, so `kPosiciones` must not
    // go above 10.
    const double x = i < 5 ? 0 : 160;
    const double y = 54.0 * double(i % 5 + 1);
    auto fila = d.newGroup(*grupo);
    fila->name = std::string(twitter ? "tw " : "fb ") + std::to_string(i + 1);
    fila->x = x;
    fila->y = y;
    lz::texto(d, *fila, std::to_string(i + 1), {.tamano = 14, .x = 12, .y = 0, .color = lz::rgb(40, 30, 20),
                                                 .fuente = kFuente});
    lz::texto(d, *fila, f.nombre, {.tamano = 12, .x = 82, .y = -8, .color = lz::rgb(60, 60, 60),
                                   .alinear = engine::TextAlign::Left, .fuente = kFuente})
        ->name = "nombre";
    lz::texto(d, *fila, "$" + formato(f.fortuna), {.tamano = 12, .x = 82, .y = 8, .color = lz::rgb(60, 140, 0),
                                                   .alinear = engine::TextAlign::Left, .fuente = kFuente});
    // Despite its name, `idfacebook` holds the id of whichever network the table is for, as
    // `porFortuna` fills it from the table's id column.
    const bool mio = f.idfacebook == propio;
    const double lado = twitter ? 48 : 50;
    auto ranura = d.newGroup(*fila);
    ranura->x = 50;
    engine::Handle<engine::Group> hRanura(ranura);
    auto poner = [&d, hRanura, lado](const std::string& archivo, engine::ImageFolder carpeta) {
      auto r = hRanura.lock();
      if (!r) return;
      d.newImageRect(*r, archivo, lado, lado, carpeta);
    };
    // Twitter pictures are drawn only from files already in the documents folder; without one the
    // slot stays empty.
    if (twitter) {
      const std::string archivo = mio ? "twpic/mifoto.png" : "twpic/" + f.idfacebook + ".png";
      auto nombre = mio ? std::optional<std::string>(archivo) : shell::servicios::archivoFoto(shell::servicios::Red::Twitter, f.idfacebook);
      if (nombre && context_.files.exists(*nombre)) poner(*nombre, engine::ImageFolder::Documents);
      continue;
    }
    // The player's own stored picture is used when it exists; otherwise the row gets its slot from
    // `ranuraFacebook` like a friend's.
    if (mio && context_.files.exists("fbpic/mifoto.png")) {
      poner("fbpic/mifoto.png", engine::ImageFolder::Documents);
      continue;
    }
    shell::servicios::ranuraFacebook(d, *ranura, &fotos_, f.idfacebook, lado);
  }
}

}  // namespace tovik::legacy
