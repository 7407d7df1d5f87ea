/*
 * Hooks the tween manager to the system events: suspend pauses every tween, resume lets them run
 * on.
 */
#include "shell/ciclo_de_vida.hpp"

#include "engine/app/app.hpp"

namespace tovik::shell {

void engancharCicloDeVida(AppContext& context) {
  // The listener keeps this pointer, so the app must outlive it.
  engine::App* app = &context.app;
  app->input().addSystemListener([app](const engine::SystemEvent& event) {
    if (event.type == engine::SystemEventType::ApplicationSuspend) app->tweens().pauseAll();
    if (event.type == engine::SystemEventType::ApplicationResume) app->tweens().resumeAll();
  });
}

}  // namespace tovik::shell
