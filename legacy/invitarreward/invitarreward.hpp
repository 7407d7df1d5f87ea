#pragma once
// `invitarreward`: the invite-for-reward popup. Up to 50 of the player's invitable
// Facebook friends in a grid of toggles; its button invites the picked ones through
// Facebook's request dialog in a web pop-up. A sent dialog pays 1,000 TBilletes and 20
// TMonedas for every friend its return address names, up to 250 invitations in all;
// the invited friends leave the list (saved as the invitable-friends file) and a
// thank-you dialog opens. A cancelled dialog pays nothing and keeps the list.
// An overlay above everything that swallows every touch until it closes.
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/display/display.hpp"
#include "shell/app_context.hpp"

namespace tovik::legacy::invitarreward {

// `lista`: entries {id, first_name, picture: {data: {url}}}, shared with the caller, who
// sees the invited friends leave it. Null or empty: a popup without tiles.
engine::Handle<engine::Group> nuevo(shell::AppContext& context, std::shared_ptr<nlohmann::json> lista);

}  // namespace tovik::legacy::invitarreward
