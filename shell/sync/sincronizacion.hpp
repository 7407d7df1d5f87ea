#pragma once
// The record's exchanges with the game server: the upload `update` (updatedatos2.php),
// the first upload of a new account (inscribir.php) and the download `descarga`
// (login2.php). Each asks the probe first. One Sincronizacion lives for the run (held
// by MASTER, made at its first use), so its replies are handled whatever screen is
// shown and a download writes into the one record object.
//
// Uploads go one at a time: while one travels, a newer call waits, and a still newer
// one takes the waiting one's place (the server must never be left with an older
// record than the device's). A download is checked when its reply arrives, and written
// over the record only when no round is on screen: a reply that arrives during a round
// or its tally waits for the next scene, and the level rule is applied then.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/lifetime.hpp"
#include "engine/http/http_client.hpp"
#include "shell/app_context.hpp"
#include "shell/data/api.hpp"

namespace tovik::shell::sync {

enum class Subida {
  Enviada,      // sent and answered 2xx
  SinConexion,  // the probe said no: kept on the device only
  Error,        // refused, failed or timed out
};
using AlTerminarSubida = std::function<void(Subida)>;

enum class Descarga {
  Aplicada,     // the server's copy replaced the record, which was saved
  SinCambios,   // the level rule kept the record as it was
  SinConexion,  // nothing was asked
  Error,        // no reply, an error, or a reply that is no record
};
using AlTerminarDescarga = std::function<void(Descarga)>;

class Sincronizacion {
 public:
  // Time limit of every exchange: after it the caller hears Error.
  static constexpr std::chrono::milliseconds kLimite{15000};

  explicit Sincronizacion(AppContext& context);
  ~Sincronizacion();
  Sincronizacion(const Sincronizacion&) = delete;
  Sincronizacion& operator=(const Sincronizacion&) = delete;

  // `update(callback)`: recounts `negocios`, clears `fecha` and saves the record at once,
  // online or not;
  // then sends it when the probe answers. The callback always runs, once, on a later
  // event (never inside this call).
  void update(AlTerminarSubida alTerminar = {});
  // `update(email)` of account creation: the record once to inscribir.php; nothing is
  // saved here. `alTerminar` (optional) hears whether the server took it.
  void inscribir(const std::string& email, std::function<void(bool aceptada)> alTerminar = {});
  // `descarga(user, password, force)`: the server's copy replaces the record when its
  // level is higher than the record's level when it is applied, or always when forced;
  // then saves. The callback always runs, once, on a later event.
  void descarga(const std::string& usuario, const std::string& contrasena, bool forzar = false,
                AlTerminarDescarga alTerminar = {});

  bool subiendo() const { return enCurso_ != 0; }
  bool subidaEnEspera() const { return bool(espera_); }
  std::size_t descargasEnEspera() const { return recibidas_.size(); }

 private:
  struct Envio {
    std::vector<std::string> valores;
    std::vector<AlTerminarSubida> avisar;
  };
  struct Recibida {
    nlohmann::json respuesta;
    bool forzar = false;
    AlTerminarDescarga alTerminar;
  };
  void enviar(Envio envio);
  void terminarSubida(Subida resultado);
  // Writes the waiting downloads over the record unless a round is on screen.
  void aplicarRecibidas();
  bool rondaEnPantalla() const;
  void despues(std::function<void()> fn);

  AppContext& context_;
  engine::RequestId enCurso_ = 0;
  std::vector<AlTerminarSubida> avisarEnCurso_;
  std::optional<Envio> espera_;
  std::vector<Recibida> recibidas_;
  engine::Lifetime lifetime_;
};

// A request to one of the game server's scripts, its values in the script's key order
// (percent-encoded, every value in the query), with the exchanges' time limit. Nothing
// when the values do not fit the script.
std::optional<engine::HttpRequest> pedidoServidor(const AppContext& context, const api::Script& script,
                                                  const std::vector<std::string>& valores);

// The run's Sincronizacion (made at the first call).
Sincronizacion& sincronizacion(AppContext& context);

// The callers' short forms.
inline void update(AppContext& context, AlTerminarSubida alTerminar = {}) {
  sincronizacion(context).update(std::move(alTerminar));
}
inline void descarga(AppContext& context, const std::string& usuario, const std::string& contrasena,
                     bool forzar = false, AlTerminarDescarga alTerminar = {}) {
  sincronizacion(context).descarga(usuario, contrasena, forzar, std::move(alTerminar));
}

}  // namespace tovik::shell::sync
