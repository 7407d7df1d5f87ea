#pragma once
// Every shell service of this folder, with the platform pieces they speak to, behind one
// call per start-up step. The start-up makes one Servicios at its step 6 and keeps it
// for the run; tests hand in their own platform doubles.
#include <memory>

#include "engine/platform/local_notifications.hpp"
#include "engine/platform/push.hpp"
#include "engine/platform/rewarded_video.hpp"
#include "engine/ui/system_layer.hpp"
#include "shell/app_context.hpp"
#include "shell/servicios/amigos_facebook.hpp"
#include "shell/servicios/ciclo_de_vida.hpp"
#include "shell/servicios/concesiones_push.hpp"
#include "shell/servicios/descargas_iniciales.hpp"
#include "shell/servicios/fotos_amigos.hpp"
#include "shell/servicios/lluvia.hpp"
#include "shell/servicios/tecla_atras.hpp"
#include "shell/servicios/videos_recompensa.hpp"

namespace tovik::shell {
class AnimacionLata;
class Splash;
}  // namespace tovik::shell

namespace tovik::shell::servicios {

// Platform pieces; empty ones become the desktop stand-ins (the video drawn on the
// system layer, push notifications from an inbox folder, reminders kept in a file).
struct Plataforma {
  std::unique_ptr<engine::RewardedVideo> video;
  std::unique_ptr<engine::PushService> push;
  std::unique_ptr<engine::LocalNotifications> avisos;
};

class Servicios {
 public:
  Servicios(AppContext& context, Splash& splash, Plataforma plataforma = {});
  ~Servicios();
  Servicios(const Servicios&) = delete;
  Servicios& operator=(const Servicios&) = delete;

  // Step 6: `VIDEOGRATIS` through the advertising service.
  void instalarVideos();
  // Step 9 (after a successful probe): the level file.
  void archivoDeNiveles() { descargas_.archivoDeNiveles(); }
  // Step 19: the HD images and the poll that opens the story.
  void imagenes(std::function<void()> alAbrirHistoria = {}) { descargas_.imagenes(std::move(alAbrirHistoria)); }
  // Step 20: the texts under the splash.
  void textos(bool online) { descargas_.textos(online); }
  // Steps 21-22: web views, the back key, the rain.
  void instalarTeclaAtrasYLluvia(AnimacionLata* lata);
  // Step 23: the lifecycle listener.
  void instalarCicloDeVida(AnimacionLata* lata);
  // Step 24: the push service and its grants.
  void instalarPush() { push_.instalar(); }
  // Step 25: the friend registration (it probes itself).
  void registrarAmigos() { amigos_.registrar(); }
  // Step 26: the invitable friends, 2500 ms later.
  void invitablesMasTarde() { amigos_.invitablesMasTarde(); }

  // The picture cache every screen shares.
  FotosAmigos& fotos() { return fotos_; }
  AmigosFacebook& amigos() { return amigos_; }
  engine::LocalNotifications& avisos() { return *avisos_; }

 private:
  AppContext& context_;
  std::unique_ptr<engine::SystemLayer> capa_;  // only for the drawn video stand-in
  std::unique_ptr<engine::RewardedVideo> video_;
  std::unique_ptr<engine::PushService> pushServicio_;
  std::unique_ptr<engine::LocalNotifications> avisos_;
  DescargasIniciales descargas_;
  VideosRecompensa videos_;
  Lluvia lluvia_;
  ConcesionesPush push_;
  AmigosFacebook amigos_;
  FotosAmigos fotos_;
  std::unique_ptr<TeclaAtras> tecla_;
  std::unique_ptr<CicloDeVida> ciclo_;
};

}  // namespace tovik::shell::servicios
