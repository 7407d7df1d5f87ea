#include "shell/sync/sincronizacion.hpp"

#include <utility>
#include <vector>

#include "engine/http/http_client.hpp"
#include "engine/log.hpp"
#include "engine/portable/json.hpp"
#include "engine/device/device.hpp"
#include "engine/settings/settings.hpp"
#include "shell/data/api.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"
#include "shell/sync/registro_servidor.hpp"
#include "shell/table_files.hpp"

namespace tovik::shell::sync {
namespace {

std::optional<engine::HttpRequest> pedido(const AppContext& context, const api::Script& script,
                                          const std::vector<std::string>& valores) {
  auto query = api::consulta(script, valores);
  if (!query) return std::nullopt;
  engine::HttpRequest request;
  request.method = script.metodo == api::Metodo::Post ? engine::HttpMethod::Post : engine::HttpMethod::Get;
  request.url = context.settings.address(script.ruta) + "?" + *query;
  return request;
}

}  // namespace

bool update(AppContext& context, std::function<void()> callback) {
  if (!context.master.internet()) return false;
  Game& game = context.game;
  game.negocios = negociosContados(game);
  const auto& api = context.settings.apiAccount;
  auto request = pedido(context, api::kActualizar, valoresActualizar(game, api.usuario, api.password));
  if (!request) {
    log::error("record upload: the values do not match the script");
    return false;
  }
  context.http.request(std::move(*request), [callback = std::move(callback)](const engine::HttpReply& reply) {
    if (reply.isError) log::warn("record upload failed: " + reply.errorMessage);
    if (callback) callback();
  });
  game.fecha.reset();
  context.tables.saveGame(game);
  return true;
}

bool inscribir(AppContext& context, const std::string& email, std::function<void(bool)> done) {
  if (!context.master.internet()) return false;
  const auto& api = context.settings.apiAccount;
  const Game& game = context.game;
  std::string dispositivo = game.cliente.empty() ? context.device.platformName() : game.cliente;
  auto request = pedido(context, api::kInscribir,
                        valoresInscribir(game, api.usuario, api.password, email, context.device.epochSeconds(), dispositivo));
  if (!request) return false;
  context.http.request(std::move(*request), [done = std::move(done)](const engine::HttpReply& reply) {
    bool ok = !reply.isError && reply.status >= 200 && reply.status < 300;
    if (!ok) log::warn("first record upload refused: " + std::to_string(reply.status));
    if (done) done(ok);
  });
  return true;
}

bool descarga(AppContext& context, const std::string& usuario, const std::string& contrasena, bool forzar,
              std::function<void(bool)> done) {
  const int nivelLocal = context.game.levelcompleto;
  if (!context.master.internet()) return false;
  const auto& api = context.settings.apiAccount;
  auto request = pedido(context, api::kDescarga, {api.usuario, api.password, usuario, contrasena});
  if (!request) return false;
  AppContext* ctx = &context;  // the context lives for the whole run
  context.http.request(std::move(*request), [ctx, nivelLocal, forzar, done = std::move(done)](const engine::HttpReply& reply) {
    bool applied = false;
    if (reply.isError || reply.body.empty()) {
      log::warn("record download failed: " + (reply.isError ? reply.errorMessage : std::string("empty reply")));
    } else if (auto json = json::decode(reply.body); !json || !json->is_object()) {
      log::warn("record download: the reply is not a table");
    } else if (aplicarDescarga(ctx->game, *json, nivelLocal, forzar)) {
      ctx->tables.saveGame(ctx->game);
      log::info("datos actualizados y descargados");
      applied = true;
    }
    if (done) done(applied);
  });
  return true;
}

}  // namespace tovik::shell::sync
