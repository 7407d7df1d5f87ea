#pragma once
// `sugerencia`, the shop tips: the shopkeeper recommends a booster upgrade and a
// business, house or luxury, sells them in place through the shop's own purchases, and
// can be switched off for good. A layer of its own above everything, the dialog layer
// included; it saves the record when closed and removes itself.
#include "engine/display/display_object.hpp"
#include "shell/app_context.hpp"

namespace tovik::shop::sugerencia {

// Builds the overlay at once; callers need not keep the result.
engine::Handle<engine::Group> nuevo(shell::AppContext& context);

}  // namespace tovik::shop::sugerencia
