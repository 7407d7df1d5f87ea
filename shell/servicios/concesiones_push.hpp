#pragma once
// Goods granted by push notifications from the game's operators. Each key of the
// additional data adds to one field of the record; a value counts only as a finite
// whole number from 1 to its key's limit (numbers or text), `regalo` only as a
// power-up kind 2 to 8. Anything else is skipped with a log line. A notification
// delivered twice grants once: by its "id" when it carries one, else by its content
// within an hour. The record is saved after every notification with additional data.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/lifetime.hpp"
#include "engine/platform/push.hpp"
#include "shell/app_context.hpp"

namespace tovik::shell::servicios {

struct Concesion {
  std::string_view clave;
  std::int64_t maximo;
};
inline constexpr Concesion kConcesiones[] = {
    {"incrementosustento", 100},
    {"incrementomonedas", 1000000},
    {"incrementofortuna", 1000000000},
    {"incrementobombaspausa", 100},
};
inline constexpr int kRegaloMinimo = 2;
inline constexpr int kRegaloMaximo = 8;

// A push value as a whole number from `minimo` to `maximo`; nothing otherwise.
std::optional<std::int64_t> valorPush(const nlohmann::json& valor, std::int64_t minimo, std::int64_t maximo);

// The file that remembers the notifications already granted.
inline constexpr const char* kArchivoRecibidos = "pushrecibidos.json";
inline constexpr std::size_t kRecibidosGuardados = 100;
inline constexpr std::int64_t kVentanaSinId = 3600;

class ConcesionesPush {
 public:
  ConcesionesPush(AppContext& context, engine::PushService& servicio) : context_(context), servicio_(servicio) {}

  // Start-up step 24: initialises the service and stores the device ids it reports.
  void instalar();
  // The push handler; true when something was granted.
  bool recibir(const engine::PushNotification& notificacion);

 private:
  struct Recibido {
    std::string clave;
    std::int64_t hora = 0;
    bool conId = false;
  };
  void cargarRecibidos();
  void guardarRecibidos();
  bool yaRecibido(const Recibido& r) const;

  AppContext& context_;
  engine::PushService& servicio_;
  std::deque<Recibido> recibidos_;
  bool cargados_ = false;
  engine::Lifetime lifetime_;
};

}  // namespace tovik::shell::servicios
