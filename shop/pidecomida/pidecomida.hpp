#pragma once
// `pidecomida`, asking Facebook friends for fries: the food giver fetch, which asks the
// game server who may be asked and keeps the answer in the possible-givers file, and the
// overlay, a layer of its own above everything, where the player picks friends and sends
// them Facebook's askfor dialog. The vending machine's fries entry and the level card's
// food icon both open it through `abrir`, after their own checks.
#include <functional>
#include <optional>
#include <vector>

#include "engine/display/display_object.hpp"
#include "shell/app_context.hpp"
#include "shop/rules/pidecomida.hpp"

namespace tovik::shop::pidecomida {

// GET `posiblerequests.php`; the reply, whenever it comes (also after the caller's screen
// has gone), replaces the possible-givers file. `alFallar` hears an error reply; the
// caller guards it with its own lifetime.
void pedirPosibles(shell::AppContext& context, std::function<void()> alFallar = {});

// The overlay, placed where both callers place it. Without a list it reads the file.
engine::Handle<engine::Group> nuevo(shell::AppContext& context, std::optional<std::vector<Amigo>> lista = {});

// The fetch, then at once the overlay.
engine::Handle<engine::Group> abrir(shell::AppContext& context, std::function<void()> alFallar = {});

}  // namespace tovik::shop::pidecomida
