/*
 * Draws the splash and later fades it out, keeping only weak handles to the two images, so
 * `ocultar()` skips an image that is already gone or was not shown.
 */
#include "shell/startup/splash.hpp"

namespace tovik::shell {

void Splash::mostrar() {
  auto& d = app_.display();
  const double x = 160 * game_.RATIOX, y = 240 * game_.RATIOY;
  auto fondo = d.newImageRect(d.stage(), "cuadroinicial.png", 1000, 1000);
  fondo->name = "splash";
  fondo->x = x;
  fondo->y = y;
  auto logo = d.newImageRect(d.stage(), "kessa.png", 300, 247);
  logo->name = "splash logo";
  logo->x = x;
  logo->y = y;
  logo->alpha = 0;
  engine::TweenParams in;
  in.time = 1000;
  in.alpha = 1;
  app_.tweens().to(logo, in);
  fondo_ = fondo;
  logo_ = logo;
}

void Splash::ocultar() {
  auto fade = [this](const engine::Handle<engine::Image>& handle, double delay, double time) {
    auto image = handle.lock();
    if (!image) return;
    engine::TweenParams out;
    out.delay = delay;
    out.time = time;
    out.alpha = 0;
    std::weak_ptr<engine::Image> weak = image;
    out.onComplete = [weak] {
      if (auto i = weak.lock()) i->removeSelf();
    };
    app_.tweens().to(image, out);
  };
  // The logo is gone at 1500 ms and the background fades from 1400 to 1900 ms, so the two overlap
  // by 100 ms.
  fade(logo_, 500, 1000);
  fade(fondo_, 1400, 500);
}

}  // namespace tovik::shell
