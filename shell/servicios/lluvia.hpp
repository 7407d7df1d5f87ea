#pragma once
// The rain that announces a water level: bursts of drops that grow denser every tick
// of 100 ms until a burst of 30 drops falls every 200 ms, puddles gathering in the
// current scene (at most 100), and the rain sound looping on channel 31. The tick and
// the drops run on the engine's own timers, so neither a screen's cancel-all nor a
// suspend stops them. One rain at a time: starting again stops the running one first.
#include <memory>

#include "engine/app/app.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/lifetime.hpp"
#include "shell/app_context.hpp"

namespace tovik::shell::servicios {

inline constexpr double kTickLluviaMs = 100;
inline constexpr int kUmbralRafaga = 30;
inline constexpr int kRitmoMaximo = 30;
inline constexpr int kMaximoCharcos = 100;
inline constexpr double kCaidaGotaMs = 1400;
inline constexpr const char* kSonidoLluvia = "toviksounds/lluvia1.mp3";

class Lluvia {
 public:
  explicit Lluvia(AppContext& context) : context_(context) {}
  ~Lluvia();
  Lluvia(const Lluvia&) = delete;
  Lluvia& operator=(const Lluvia&) = delete;

  // Start-up steps 21-22: fills `animaciondelluvia` and `DEJADELLOVER`.
  void instalar();
  void empezar();
  // Stops a running rain; does nothing otherwise (channel 31 keeps playing then).
  void parar();

  bool lloviendo() const { return estado_ != nullptr; }
  int charcos() const { return estado_ ? estado_->charcos : 0; }
  int gotasPorRafaga() const { return estado_ ? estado_->gotas : 0; }

 private:
  struct Estado {
    int acumulado = 0;
    int ritmo = 1;
    int gotas = 0;
    int charcos = 0;
    engine::TweenId tick = 0;
    engine::SoundHandle sonido;
  };
  void tick();
  void rafaga();
  void gota(double x, double y);
  bool charco();  // false when there is no scene to hold it

  AppContext& context_;
  std::unique_ptr<Estado> estado_;
  engine::Lifetime lifetime_;
};

}  // namespace tovik::shell::servicios
