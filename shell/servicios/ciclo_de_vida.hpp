#pragma once
// The app's lifecycle: at start an armed food top-up is granted; at exit, and at
// suspend except on Android, the reminders are scheduled; exit and suspend also save
// the record, so offline rounds and video coins survive the app being closed. Suspend
// pauses the screens' timers and transitions and the can animation; resume restarts them.
#include "engine/app/app.hpp"
#include "engine/core/lifetime.hpp"
#include "engine/platform/local_notifications.hpp"
#include "shell/app_context.hpp"

namespace tovik::shell {
class AnimacionLata;
}

namespace tovik::shell::servicios {

class CicloDeVida {
 public:
  CicloDeVida(AppContext& context, engine::LocalNotifications& avisos, AnimacionLata* lata)
      : context_(context), avisos_(avisos), lata_(lata) {}
  ~CicloDeVida();
  CicloDeVida(const CicloDeVida&) = delete;
  CicloDeVida& operator=(const CicloDeVida&) = delete;

  // Start-up step 23.
  void instalar();
  void evento(const engine::SystemEvent& event);

 private:
  void alSalir(bool programar);

  AppContext& context_;
  engine::LocalNotifications& avisos_;
  AnimacionLata* lata_;
  bool lataPausada_ = false;
  engine::ListenerId listener_ = 0;
  engine::Lifetime lifetime_;
};

}  // namespace tovik::shell::servicios
