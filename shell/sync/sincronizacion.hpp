#pragma once
// The record's exchanges with the game server: the upload `update` (updatedatos2.php)
// and the download `descarga` (login2.php). Each asks the probe first and does nothing
// offline. Their replies are handled whenever they come, whatever screen is shown: a
// download writes into the one record object.
#include <functional>
#include <string>

#include "shell/app_context.hpp"

namespace tovik::shell::sync {

// `update(callback)`: recounts `negocios`, sends the record, clears `fecha` and saves at
// once. The callback runs once the request ends, with or without a reply body, so a
// caller that waits for it is never left waiting. False when offline (nothing sent).
bool update(AppContext& context, std::function<void()> callback = {});

// `update(email)` of account creation: sends the record once to inscribir.php; the reply
// is not read and nothing is saved here. `done` (optional) hears whether the server took it.
bool inscribir(AppContext& context, const std::string& email, std::function<void(bool accepted)> done = {});

// `descarga(user, password, force)`: the server's copy replaces the record when its level
// is higher than the record's level at the call, or always when forced; then saves.
// `done` (optional) hears whether the copy was applied. False when offline.
bool descarga(AppContext& context, const std::string& usuario, const std::string& contrasena, bool forzar = false,
              std::function<void(bool applied)> done = {});

}  // namespace tovik::shell::sync
