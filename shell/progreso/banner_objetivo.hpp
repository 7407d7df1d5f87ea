#pragma once
// One objective banner: a strip with the objective's picture and title, a sweep and a
// burst of stars, a turning light, two sounds and a close button. Its animations run on
// the game's manager, so a screen that cancels them all stills the banner but leaves it.
#include <functional>

#include "engine/time/tween_manager.hpp"
#include "shell/data/objetivos.hpp"
#include "shell/progreso/entorno.hpp"

namespace tovik::shell::progreso {

struct BannerEnPantalla {
  int id = 0;
  engine::Handle<engine::Group> grupo;  // every object of the banner
  engine::TweenId luz = 0;              // the timer that turns its light
};

// Banners stand 100 units apart, by their place in the banner count.
inline constexpr double kSeparacionBanners = 100;

// Builds the banner inside `capa` (the group of its call). `alCerrar` hears the banner's
// id when its close button is released on.
BannerEnPantalla construirBanner(Entorno& entorno, engine::Group& capa, const objetivos::Banner& banner,
                                 std::function<void(int)> alCerrar);

}  // namespace tovik::shell::progreso
