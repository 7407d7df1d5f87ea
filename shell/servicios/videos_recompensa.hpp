#pragma once
// `VIDEOGRATIS`: rewarded videos through the advertising service. A video watched to
// the end pays 120 TCoins, its call to action 280 more; each payment is thanked in the
// dialog. The offering screen's listener hears the first outcome only: nothing (watched),
// "incompleto" (closed early), "error" (could not start) or "nitido" (call to action
// before any other outcome).
#include <string>

#include "engine/core/lifetime.hpp"
#include "engine/platform/rewarded_video.hpp"
#include "shell/app_context.hpp"

namespace tovik::shell::servicios {

inline constexpr int kMonedasVideoCompleto = 120;
inline constexpr int kMonedasDescarga = 280;

class VideosRecompensa {
 public:
  VideosRecompensa(AppContext& context, engine::RewardedVideo& servicio) : context_(context), servicio_(servicio) {}

  // Start-up step 6: initialises the service with the app's id and fills `VIDEOGRATIS`.
  void instalar(const std::string& appId);
  // The service's listener (public so a test can play events one by one).
  void evento(const engine::VideoEvent& event);

 private:
  void avisarYPagar(const std::string& titulo, const std::string& texto, int monedas);
  void llamar(const char* resultado);

  AppContext& context_;
  engine::RewardedVideo& servicio_;
  engine::Lifetime lifetime_;
};

}  // namespace tovik::shell::servicios
