#pragma once
// The advice overlay: the adviser beside a light bulb speaks one topic, page by page,
// and one button turns the pages and finally dismisses it. A layer of its own on top of
// the stage (above the scenes and the dialog layer) that takes every touch while it
// stands and removes itself when its closing slide ends.
#include <string_view>

#include "shell/progreso/ayuda_temas.hpp"
#include "shell/progreso/entorno.hpp"

namespace tovik::shell::ayuda {

// Builds the overlay for `tema`; a key the topics do not hold makes nothing (logged).
// Two calls stack two overlays, the later on top. Callers need not keep the result.
engine::Handle<engine::Group> nuevo(progreso::Entorno entorno, std::string_view tema);
inline engine::Handle<engine::Group> nuevo(AppContext& context, std::string_view tema) {
  return nuevo(progreso::Entorno::de(context), tema);
}

}  // namespace tovik::shell::ayuda
