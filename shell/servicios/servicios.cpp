#include "shell/servicios/servicios.hpp"

#include "engine/device/device.hpp"
#include "engine/files/files.hpp"
#include "engine/settings/settings.hpp"

namespace tovik::shell::servicios {
namespace {

std::unique_ptr<engine::SystemLayer> capaSiHaceFalta(AppContext& context, const Plataforma& p) {
  // Must run before `video_` moves `p.video` out: both tests then see the same pointer, and
  // `*capa_` is read only when a layer was made.
  return p.video ? nullptr : std::make_unique<engine::SystemLayer>(context.app);
}

}  // namespace

Servicios::Servicios(AppContext& context, Splash& splash, Plataforma p)
    : context_(context),
      capa_(capaSiHaceFalta(context, p)),
      video_(p.video ? std::move(p.video) : std::make_unique<engine::VideoStandIn>(*capa_)),
      pushServicio_(p.push ? std::move(p.push)
                           : std::make_unique<engine::FolderPush>(context.app, context.files.paths().caches / "push")),
      avisos_(p.avisos ? std::move(p.avisos)
                       : std::make_unique<engine::FileLocalNotifications>(context.files.paths().caches /
                                                                          "notificaciones.json")),
      descargas_(context, splash),
      videos_(context, *video_),
      lluvia_(context),
      push_(context, *pushServicio_),
      amigos_(context),
      fotos_(context) {}

Servicios::~Servicios() = default;

void Servicios::instalarVideos() {
  const auto& s = context_.settings;
  // Any platform name other than "android" gets the iOS id.
  videos_.instalar(context_.device.platformName() == "android" ? s.advertisingAppIdAndroid : s.advertisingAppIdIos);
}

void Servicios::instalarTeclaAtrasYLluvia(AnimacionLata* lata) {
  tecla_ = std::make_unique<TeclaAtras>(context_, lata);
  tecla_->instalar();
  lluvia_.instalar();
}

void Servicios::instalarCicloDeVida(AnimacionLata* lata) {
  ciclo_ = std::make_unique<CicloDeVida>(context_, *avisos_, lata);
  ciclo_->instalar();
}

}  // namespace tovik::shell::servicios
