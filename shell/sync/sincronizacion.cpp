/*
 * Moves the game record between the device and the game server, with each upload, sign-up and
 * download asking the connectivity probe first. An upload saves the record, then goes out at once
 * or takes the single waiting slot, and the end of one upload starts the waiting one. Downloads
 * collect in a list that is drained when a reply lands and again at each frame end, but not while
 * a round is on screen. Replies, posted events and the frame hook are tied to one lifetime that
 * ends with the object, and outcomes known without a request are posted as later events.
 */
#include "shell/sync/sincronizacion.hpp"

#include <iterator>
#include <utility>
#include <vector>

#include "engine/app/app.hpp"
#include "engine/device/device.hpp"
#include "engine/log.hpp"
#include "engine/portable/json.hpp"
#include "engine/settings/settings.hpp"
#include "shell/data/api.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"
#include "shell/scene.hpp"
#include "shell/sync/registro_servidor.hpp"
#include "shell/table_files.hpp"

namespace tovik::shell::sync {
namespace {

// `isError` is tested first because a failed exchange has no status worth reading; 204 passes, 304
// does not.
bool dos_cientos(const engine::HttpReply& reply) { return !reply.isError && reply.status >= 200 && reply.status < 300; }

std::string porque(const engine::HttpReply& reply) {
  return reply.isError ? reply.errorMessage : "HTTP " + std::to_string(reply.status);
}

}  // namespace

std::optional<engine::HttpRequest> pedidoServidor(const AppContext& context, const api::Script& script,
                                                  const std::vector<std::string>& valores) {
  auto query = api::consulta(script, valores);
  if (!query) return std::nullopt;
  engine::HttpRequest request;
  request.method = script.metodo == api::Metodo::Post ? engine::HttpMethod::Post : engine::HttpMethod::Get;
  // The query is appended for POST as well, so the body stays empty and `ruta` must not bring a
  // "?" of its own.
  request.url = context.settings.address(script.ruta) + "?" + *query;
  request.timeout = Sincronizacion::kLimite;
  return request;
}


Sincronizacion::Sincronizacion(AppContext& context) : context_(context) {
  // The safe point after every frame: a download held back during a round lands once
  // the round's scene is gone.
  context_.app.onFrameEnd([this](double) { aplicarRecibidas(); }, lifetime_);
}

// The guarded callbacks capture `this`, so they must be cut off before the members they use go
// away.
Sincronizacion::~Sincronizacion() { lifetime_.end(); }

// Posting keeps a caller's callback from running while the caller is still inside its own call.
void Sincronizacion::despues(std::function<void()> fn) { context_.app.events().post(lifetime_.guard(std::move(fn))); }

void Sincronizacion::update(AlTerminarSubida alTerminar) {
  Game& game = context_.game;
  game.negocios = negociosContados(game);
  game.fecha.reset();
  // Saved first, whatever the connectivity: an offline round must not live only in memory.
  context_.tables.saveGame(game);
  if (!context_.master.internet()) {
    // Nothing is queued for a retry here; the saved record travels with the next `update` that
    // finds a connection.
    if (alTerminar) despues([fn = std::move(alTerminar)] { fn(Subida::SinConexion); });
    return;
  }
  const auto& api = context_.settings.apiAccount;
  // The values are fixed at this moment, so a change made to the record while this waits needs
  // another `update` to travel.
  Envio envio{valoresActualizar(game, api.usuario, api.password), {}};
  if (alTerminar) envio.avisar.push_back(std::move(alTerminar));
  if (enCurso_ == 0) {
    enviar(std::move(envio));
    return;
  }
  // One upload at a time; the newest record waits, and it carries every older one.
  if (espera_) {
    // With A travelling and B waiting, a call C drops B's values but keeps its callbacks ahead of
    // C's, so both hear the result of C's upload.
    envio.avisar.insert(envio.avisar.begin(), std::make_move_iterator(espera_->avisar.begin()),
                        std::make_move_iterator(espera_->avisar.end()));
  }
  espera_ = std::move(envio);
}

void Sincronizacion::enviar(Envio envio) {
  auto request = pedidoServidor(context_, api::kActualizar, envio.valores);
  avisarEnCurso_ = std::move(envio.avisar);
  if (!request) {
    log::error("record upload: the values do not match the script");
    // Posted because `enviar` can run inside `update`, whose callback must not fire before it
    // returns.
    despues([this] { terminarSubida(Subida::Error); });
    enCurso_ = 0;
    return;
  }
  enCurso_ = context_.http.request(std::move(*request), lifetime_.guard([this](const engine::HttpReply& reply) {
    // Cleared before `terminarSubida`, so a callback that calls `update` with nothing waiting
    // sends at once instead of queueing behind a finished request.
    enCurso_ = 0;
    if (!dos_cientos(reply)) log::warn("record upload failed: " + porque(reply));
    terminarSubida(dos_cientos(reply) ? Subida::Enviada : Subida::Error);
  }));
}

void Sincronizacion::terminarSubida(Subida resultado) {
  // Taken out first because `enviar` below refills `avisarEnCurso_` with the next upload's
  // callbacks. They run last, so an `update` made from one of them finds the next upload already
  // under way and waits its turn.
  auto avisar = std::move(avisarEnCurso_);
  avisarEnCurso_.clear();
  if (espera_) {
    Envio siguiente = std::move(*espera_);
    espera_.reset();
    enviar(std::move(siguiente));
  }
  for (auto& fn : avisar) fn(resultado);
}

void Sincronizacion::inscribir(const std::string& email, std::function<void(bool)> alTerminar) {
  if (!context_.master.internet()) {
    if (alTerminar) despues([fn = std::move(alTerminar)] { fn(false); });
    return;
  }
  const auto& api = context_.settings.apiAccount;
  const Game& game = context_.game;
  std::string dispositivo = game.cliente.empty() ? context_.device.platformName() : game.cliente;
  auto request = pedidoServidor(context_, api::kInscribir,
                        valoresInscribir(game, api.usuario, api.password, email, context_.device.epochSeconds(),
                                         dispositivo));
  if (!request) {
    log::error("first record upload: the values do not match the script");
    if (alTerminar) despues([fn = std::move(alTerminar)] { fn(false); });
    return;
  }
  // Kept apart from the upload queue: `enCurso_` is not touched, so `subiendo()` does not report
  // this request.
  context_.http.request(std::move(*request), lifetime_.guard([fn = std::move(alTerminar)](const engine::HttpReply& reply) {
    bool ok = dos_cientos(reply);
    if (!ok) log::warn("first record upload refused: " + porque(reply));
    if (fn) fn(ok);
  }));
}

void Sincronizacion::descarga(const std::string& usuario, const std::string& contrasena, bool forzar,
                              AlTerminarDescarga alTerminar) {
  if (!context_.master.internet()) {
    if (alTerminar) despues([fn = std::move(alTerminar)] { fn(Descarga::SinConexion); });
    return;
  }
  const auto& api = context_.settings.apiAccount;
  auto request = pedidoServidor(context_, api::kDescarga, {api.usuario, api.password, usuario, contrasena});
  if (!request) {
    if (alTerminar) despues([fn = std::move(alTerminar)] { fn(Descarga::Error); });
    return;
  }
  context_.http.request(std::move(*request),
                        lifetime_.guard([this, forzar, fn = std::move(alTerminar)](const engine::HttpReply& reply) mutable {
                          std::optional<nlohmann::json> registro;
                          if (!dos_cientos(reply) || reply.body.empty()) {
                            // An empty 200 would otherwise be logged as "HTTP 200", which tells
                            // nothing about the failure.
                            log::warn("record download failed: " +
                                      (reply.body.empty() && !reply.isError ? "empty reply" : porque(reply)));
                          } else if (registro = json::decode(reply.body); !registro || !nivelDescargado(*registro)) {
                            log::warn("record download: the reply is no record; nothing changes");
                            // Valid JSON without a usable level is dropped too, so the one test
                            // below covers every failed download.
                            registro.reset();
                          }
                          if (!registro) {
                            if (fn) fn(Descarga::Error);
                            return;
                          }
                          // The reply is queued even when it can be applied right away, so there
                          // is a single path that writes over the record. If a round is on screen
                          // it stays here and the frame-end hook tries again.
                          recibidas_.push_back({std::move(*registro), forzar, std::move(fn)});
                          aplicarRecibidas();
                        }));
}

bool Sincronizacion::rondaEnPantalla() const {
  const Master& m = context_.master;
  return m.tally || (m.requerido && m.requerido->guardaRonda());
}

void Sincronizacion::aplicarRecibidas() {
  if (recibidas_.empty() || rondaEnPantalla()) return;
  // The list is emptied before the loop because a callback may lead to new entries, and growing
  // the vector being walked would invalidate the iteration.
  auto recibidas = std::move(recibidas_);
  recibidas_.clear();
  for (auto& r : recibidas) {
    // The level rule against the record as it is now, not as it was when asked.
    bool aplicada = aplicarDescarga(context_.game, r.respuesta, r.forzar);
    if (aplicada) {
      context_.tables.saveGame(context_.game);
      log::info("datos actualizados y descargados");
    }
    // Unforced, a reply of level 11 asked for at level 10 gives SinCambios if the record has
    // reached 12 by now.
    if (r.alTerminar) r.alTerminar(aplicada ? Descarga::Aplicada : Descarga::SinCambios);
  }
}

Sincronizacion& sincronizacion(AppContext& context) {
  auto& m = context.master;
  // The object keeps a reference to `context`, which must therefore outlive it.
  if (!m.sincronizacion) m.sincronizacion = std::make_shared<Sincronizacion>(context);
  return *m.sincronizacion;
}

}  // namespace tovik::shell::sync
