/*
 * Works in two halves joined by a saved list: one logs in and stores the friends who play, the
 * other asks the server for their rows and ranks them. rankFACEBOOK chooses between them, going to
 * traer when nothing is saved or when it is given a value. After a log-in, alEvento starts the
 * friends request and the player's own lookup side by side, and the counters that intentar checks
 * bring them together before it calls rankFACEBOOK again. Server replies collect in fb_, and the
 * last one of the current call runs clasificar.
 */
#include "legacy/leaderboard/leaderboard.hpp"

#include "engine/files/files.hpp"
#include "engine/http/http_client.hpp"
#include "engine/log.hpp"
#include "engine/platform/facebook_plugin.hpp"
#include "engine/portable/json.hpp"
#include "engine/settings/settings.hpp"
#include "legacy/rules/amigosfb.hpp"
#include "legacy/rules/rankings.hpp"
#include "shell/data/game.hpp"
#include "shell/table_files.hpp"

namespace tovik::legacy {
namespace {

namespace rk = rankings;
using Kind = engine::FacebookEvent::Kind;
constexpr const char* kAmigos = "amigosfb.json";
constexpr const char* kGuardado = "leaderboardfb.json";

// A reply counts only with a 2xx status and a body; an empty 200 is treated as a failure.
bool conCuerpo(const engine::HttpReply& r) {
  return !r.isError && r.status >= 200 && r.status < 300 && !r.body.empty();
}

}  // namespace

Leaderboard::Leaderboard(shell::AppContext& context) : context_(context), fotos_(context) {}
// Guarded callbacks capture this, so the lifetime is ended before the members go.
Leaderboard::~Leaderboard() { lifetime_.end(); }

void Leaderboard::rankFACEBOOK(const nlohmann::json& valor) {
  auto lista = context_.tables.loadTable(kAmigos, context_.game.usuario);
  if (!lista || !lista->is_array() || lista->empty()) {
    log::info("No hay amigos de facebook");
    traer();
    return;
  }
  // Only null against non-null matters, not the value itself: passing false fetches the friends
  // anew just as true does.
  if (!valor.is_null()) {
    traer();
    return;
  }
  fb_.nueva(context_.files);
  std::vector<std::string> ids;
  for (const auto& e : *lista) ids.push_back(rk::textoDe(e, "id"));
  const auto trozos = rk::trozos(context_.game.idfacebook, ids, rk::kLeaderboardPorPedido);
  // Each ranking takes a new number. If a second call starts while the first still waits, replies
  // carrying 1 find llamada_ at 2 and neither insert rows nor count.
  const int llamada = ++llamada_;
  // Shared by this call's callbacks, so that whichever reply comes last sees the full count.
  auto hechas = std::make_shared<std::size_t>(0);
  const std::size_t total = trozos.size();
  const auto& cuenta = context_.settings.apiAccount;
  for (const auto& trozo : trozos) {
    engine::HttpRequest pedido;
    pedido.url = context_.settings.script("datosamigos.php");
    pedido.query.add("usuario", cuenta.usuario).add("password", cuenta.password).add("jugador", "123");
    for (const auto& [k, v] : trozo) pedido.query.add(k, v);
    context_.http.request(std::move(pedido),
                          lifetime_.guard([this, llamada, hechas, total](const engine::HttpReply& r) {
                            if (llamada != llamada_) return;
                            if (conCuerpo(r))
                              if (auto filas = json::decode(r.body); filas && filas->is_array()) fb_.insertar(*filas);
                            // A failed or unreadable reply still counts as done. Otherwise one
                            // lost chunk would keep the ranking from ever running; as it is, that
                            // chunk's friends are simply absent.
                            if (++*hechas == total) clasificar();
                          }));
  }
}

void Leaderboard::clasificar() {
  const Game& g = context_.game;
  const auto entradas = rk::leaderboard(fb_.porFortuna(), g.idfacebook, g.nombre, g.totalfortuna);
  if (!context_.tables.saveTable(rk::comoTabla(entradas), kGuardado))
    log::warn("leaderboard: " + std::string(kGuardado) + " could not be saved");
}

void Leaderboard::traer() {
  auto* facebook = context_.facebook;
  if (!facebook) {
    log::warn("leaderboard: no Facebook plug-in on this platform");
    return;
  }
  facebook->login(context_.settings.facebookAppId,
                  lifetime_.guard([this](const engine::FacebookEvent& e) { alEvento(e); }), {});
}

// The one listener given to login handles both kinds of event: the session, which starts the two
// lookups, and the answer to the me/friends request.
void Leaderboard::alEvento(const engine::FacebookEvent& e) {
  if (e.kind == Kind::Session) {
    if (e.phase != "login" || e.isError) return;
    if (auto* facebook = context_.facebook)
      facebook->request("me/friends", engine::HttpMethod::Get, {{"fields", "installed,id,first_name"}});
    engine::HttpRequest me;
    me.url = context_.settings.facebookGraphBase() + "v2.0/me";
    me.query.add("access_token", e.token);
    context_.http.request(std::move(me), lifetime_.guard([this](const engine::HttpReply& r) {
      auto cuerpo = conCuerpo(r) ? json::decode(r.body) : std::nullopt;
      const std::string id = cuerpo ? rk::textoDe(*cuerpo, "id") : std::string();
      if (id.empty()) {
        log::warn("leaderboard: Graph me did not answer; the record keeps its Facebook id");
        return;
      }
      Game& g = context_.game;
      // Changes the record in memory only. The ranking needs the id, both to build the chunks and
      // to find the player's own place.
      g.idfacebook = id;
      if (cuerpo->contains("first_name") && (*cuerpo)["first_name"].is_string())
        g.nombre = (*cuerpo)["first_name"].get<std::string>();
      // One stage once the player's own picture download has ended, fetched or not.
      auto hecha = lifetime_.guard([this] { etapaHecha(); });
      auto foto = fotos_.facebook(id, false, [hecha](const shell::servicios::Foto&) mutable { hecha(); }, hecha);
      if (foto.cacheada) etapaHecha();  // else the fetch's end, heard above, even at once
    }));
    return;
  }
  if (e.kind != Kind::Request || e.isError) return;
  auto respuesta = json::decode(e.response);
  auto lista = respuesta ? amigosfb::amigosDe(*respuesta) : std::nullopt;
  if (!lista) return;
  for (const auto& a : *lista) {
    // Friends who have not installed the game are left out of the saved list, and no picture is
    // awaited for them.
    if (!a.installed) continue;
    const std::string& id = a.id;
    amigos_.push_back({{"nombre", a.nombre}, {"id", id}, {"fortuna", 0}});
    // Counted before the fetch starts, because the fetch may end at once and the arrivals must not
    // run ahead of what is expected.
    ++fotosEsperadas_;
    auto llegada = lifetime_.guard([this] { fotoLlegada(); });
    auto foto = fotos_.facebook(id, false, [llegada](const shell::servicios::Foto&) mutable { llegada(); }, llegada);
    // A cached picture is counted here by hand. intentar is not needed at this point, since
    // etapaHecha calls it after the loop.
    if (foto.cacheada) ++fotosLlegadas_;
  }
  if (!context_.tables.saveTable(amigos_, kAmigos, context_.game.usuario))
    log::warn("leaderboard: the Facebook friends could not be saved");
  // This stage is counted after the save because intentar reads the list back from the file.
  etapaHecha();
}

// The ranking runs once the list is saved, the player's picture download has ended and
// every friend's has, in whatever order.
void Leaderboard::etapaHecha() {
  ++etapas_;
  intentar();
}

void Leaderboard::fotoLlegada() {
  ++fotosLlegadas_;
  intentar();
}

void Leaderboard::intentar() {
  // Needs two stages, the list and the player's picture, and as many arrivals as expected: with 3
  // friends and 2 pictures in, it waits. Clearing etapas_ then keeps a later call from ranking
  // again on the same stages.
  if (etapas_ < 2 || fotosLlegadas_ < fotosEsperadas_) return;
  etapas_ = 0;
  // No friend plays: the empty list is saved and nothing further happens (no new log-in).
  auto lista = context_.tables.loadTable(kAmigos, context_.game.usuario);
  if (lista && lista->is_array() && !lista->empty()) rankFACEBOOK();
}

}  // namespace tovik::legacy
