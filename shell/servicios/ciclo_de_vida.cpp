/*
 * Turns system events into saves, reminders and pauses. Exit and suspend both go through alSalir,
 * while suspend and resume are joined by lataPausada_, which carries over whether the can
 * animation was playing.
 */
#include "shell/servicios/ciclo_de_vida.hpp"

#include "engine/device/device.hpp"
#include "engine/log.hpp"
#include "shell/animacion_lata.hpp"
#include "shell/data/game.hpp"
#include "shell/servicios/recordatorios.hpp"
#include "shell/table_files.hpp"

namespace tovik::shell::servicios {

CicloDeVida::~CicloDeVida() {
  // A listener_ of 0 means nothing was installed.
  if (listener_) context_.app.input().removeListener(listener_);
}

void CicloDeVida::instalar() {
  listener_ =
      context_.app.input().addSystemListener([this](const engine::SystemEvent& e) { evento(e); }, lifetime_);
}

void CicloDeVida::alSalir(bool programar) {
  if (programar) programarRecordatorios(context_.game, avisos_, context_.device.epochSeconds());
  // The save does not depend on programar, so a suspend on Android still writes the record.
  if (!context_.tables.saveGame(context_.game)) log::error("the record could not be saved on leaving the app");
}

void CicloDeVida::evento(const engine::SystemEvent& e) {
  switch (e.type) {
    case engine::SystemEventType::ApplicationStart:
      if (aplicarRecarga(context_.game, context_.device.epochSeconds())) log::info("food top-up: 3 rations added");
      return;
    case engine::SystemEventType::ApplicationExit:
      alSalir(true);
      return;
    case engine::SystemEventType::ApplicationSuspend: {
      alSalir(context_.device.platformName() != "android");
      context_.app.tweens().pauseAll();
      engine::Sprite* sprite = lata_ ? lata_->sprite() : nullptr;
      // Remembers a sprite that was really playing, so resume does not start one that had already
      // stopped.
      lataPausada_ = sprite && sprite->isPlaying();
      if (lataPausada_) sprite->pause();
      return;
    }
    case engine::SystemEventType::ApplicationResume: {
      engine::Sprite* sprite = lata_ ? lata_->sprite() : nullptr;
      if (lataPausada_ && sprite) sprite->play();
      // Cleared so that a second resume without a suspend in between leaves the sprite alone.
      lataPausada_ = false;
      context_.app.tweens().resumeAll();
      return;
    }
  }
}

}  // namespace tovik::shell::servicios
