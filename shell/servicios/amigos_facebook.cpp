/*
 * Reads a linked player's friends from the Graph API, passes their ids to the game server and
 * separately obtains a list of invitable friends. registrar chains its steps in the reply handler:
 * check the reply, pull out the ids, store them in the game record, send one request per batch,
 * then call back. invitables tries a saved table first and goes to the network only without one;
 * both routes end in master.lista. A bad reply is logged and ends the step.
 */
#include "shell/servicios/amigos_facebook.hpp"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/app/app.hpp"
#include "engine/http/http_client.hpp"
#include "engine/log.hpp"
#include "engine/portable/json.hpp"
#include "engine/settings/settings.hpp"
#include "shell/data/api.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"
#include "shell/table_files.hpp"

namespace tovik::shell::servicios {
namespace {

constexpr std::size_t kLargoMaximoId = 32;

// An empty body fails even with a 2xx status, since the callers go on to decode JSON from it.
bool correcta(const engine::HttpReply& reply) {
  return !reply.isError && reply.status >= 200 && reply.status < 300 && !reply.body.empty();
}

}  // namespace

bool idValido(std::string_view id) {
  if (id.empty() || id.size() > kLargoMaximoId) return false;
  if (!std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  // Refuses zeros of any length: "0" and "000" fail, "007" passes.
  return std::any_of(id.begin(), id.end(), [](char c) { return c != '0'; });
}

std::vector<std::string> lotesDeIds(const std::vector<std::string>& ids, std::size_t porLote) {
  std::vector<std::string> lotes;
  std::string lote;
  std::size_t enLote = 0;
  for (const auto& id : ids) {
    lote += id;
    lote += ',';
    // A full batch is closed here and a remainder after the loop. With porLote 2, the ids 1, 2 and
    // 3 give "1,2," and "3,"; an empty list gives no batch.
    if (++enLote == porLote) {
      lotes.push_back(std::move(lote));
      // A moved-from string has unspecified content, so it is cleared before reuse.
      lote.clear();
      enLote = 0;
    }
  }
  if (enLote > 0) lotes.push_back(std::move(lote));
  return lotes;
}

std::vector<std::string> idsDe(const nlohmann::json& data) {
  std::vector<std::string> ids;
  for (const auto& amigo : data) {
    if (!amigo.is_object() || !amigo.contains("id")) continue;
    const auto& id = amigo["id"];
    // An integer is written out in decimal, so 123 and "123" give the same id. Other types, such
    // as 1.5 or null, are passed over.
    if (id.is_string())
      ids.push_back(id.get<std::string>());
    else if (id.is_number_integer())
      ids.push_back(id.dump());
  }
  return ids;
}

std::optional<std::string> archivoInvitables(std::string_view idfacebook) {
  if (!idValido(idfacebook)) return std::nullopt;
  return std::string(idfacebook) + "ni.json";
}

bool AmigosFacebook::vinculado() const {
  const Game& g = context_.game;
  return g.access_token && !g.access_token->empty() && !g.idfacebook.empty() && g.idfacebook != "0";
}

// alRecibir is not called when the player is not linked, is offline or gets an unusable reply, so
// a caller must not depend on hearing back.
void AmigosFacebook::registrar(std::function<void()> alRecibir) {
  if (!vinculado() || !context_.master.internet()) return;
  engine::HttpRequest request;
  request.url = context_.settings.facebookGraphBase() + "v2.0/me/friends";
  request.query.add("fields", "id,first_name").add("access_token", *context_.game.access_token);
  context_.http.request(std::move(request), lifetime_.guard([this, alRecibir = std::move(alRecibir)](
                                                                const engine::HttpReply& reply) {
    if (!correcta(reply)) {
      log::warn("Facebook friends not read: " + (reply.isError ? reply.errorMessage : std::to_string(reply.status)));
      return;
    }
    auto respuesta = json::decode(reply.body);
    // The object test comes first because looking up a key in a JSON array or text throws. A
    // missing "data" reads as null and fails the array test.
    if (!respuesta || !respuesta->is_object() || !(*respuesta)["data"].is_array()) {
      log::warn("Facebook friends: the reply holds no data list");
      return;
    }
    auto ids = idsDe((*respuesta)["data"]);
    // The stored list is replaced, not extended. An empty list sends no batch but still reaches
    // alRecibir.
    context_.game.amigosaexluir = ids;
    for (const auto& lote : lotesDeIds(ids)) enviarLote(lote);
    if (alRecibir) alRecibir();
  }));
}

// The reply handler captures nothing of this object, so it needs no lifetime guard.
void AmigosFacebook::enviarLote(const std::string& lote) {
  const auto& api = context_.settings.apiAccount;
  std::vector<std::string> valores{api.usuario, api.password, context_.game.idfacebook, lote};
  auto consulta = api::consulta(api::kInscribirAmigos, valores);
  if (!consulta) return;
  engine::HttpRequest request;
  request.url = context_.settings.script("inscribiramigos.php") + "?" + *consulta;
  request.timeout = std::chrono::seconds(kLimiteInscribirSegundos);
  // The reply says nothing the game uses; a failed batch is not sent again.
  context_.http.request(std::move(request), [](const engine::HttpReply& reply) {
    if (reply.isError) log::warn("friend batch not registered: " + reply.errorMessage);
  });
}

void AmigosFacebook::invitablesMasTarde() {
  context_.app.engineTimers().performWithDelay(kEsperaInvitablesMs, [this] { invitables(); }, 1, lifetime_);
}

// Does not ask internet() as registrar does: a saved list serves offline too, and while it can be
// read it is not fetched again.
void AmigosFacebook::invitables() {
  const Game& g = context_.game;
  if (!g.access_token || g.access_token->empty()) return;
  auto archivo = archivoInvitables(g.idfacebook);
  if (!archivo) {
    log::warn("invitable friends: the Facebook id is not a number; no file is kept");
    return;
  }
  // A file that holds something other than an array counts as absent, and a successful fetch then
  // replaces it.
  if (auto guardada = context_.tables.loadTable(*archivo); guardada && guardada->is_array()) {
    context_.master.lista = std::move(*guardada);
    return;
  }
  engine::HttpRequest request;
  request.url = context_.settings.facebookGraphBase() + "v2.0/me/invitable_friends";
  request.query.add("limit", "500").add("fields", "id").add("access_token", *g.access_token);
  // The file name is copied into the handler, so the reply is saved under the id that asked for it
  // even if idfacebook changes meanwhile.
  context_.http.request(std::move(request), lifetime_.guard([this, archivo = *archivo](const engine::HttpReply& reply) {
    if (!correcta(reply)) {
      log::warn("invitable friends not read: " + (reply.isError ? reply.errorMessage : std::to_string(reply.status)));
      return;
    }
    auto respuesta = json::decode(reply.body);
    if (!respuesta || !respuesta->is_object() || !(*respuesta)["data"].is_array()) {
      log::warn("invitable friends: the reply holds no data list");
      return;
    }
    nlohmann::json lista = nlohmann::json::array();
    for (const auto& amigo : (*respuesta)["data"]) {
      // The limit in the request is only asked for; this keeps the first 500 entries of a longer
      // reply.
      if (lista.size() == kMaximoInvitables) break;
      lista.push_back(amigo);
    }
    // Saved before the move below empties lista. If saving fails, the list still serves this
    // session.
    if (!context_.tables.saveTable(lista, archivo)) log::warn("invitable friends could not be saved");
    context_.master.lista = std::move(lista);
  }));
}

}  // namespace tovik::shell::servicios
