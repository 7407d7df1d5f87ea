#pragma once
// The guest prompt: features that need a game account stop a guest with one dialog
// offering to create an account, to log in, or to cancel. Each showing screen passes
// its own row (the log-in button's label) and its way out, which cancels what the
// screen keeps and leaves it under its own name, so the account screens come back to it.
#include <functional>
#include <string>

#include "menu/rules/cuentas.hpp"
#include "shell/master.hpp"

namespace tovik::menu {

// `salir` hears "usuarioexistente" (button 1) or "registrarse" (button 2); "Cancelar"
// leaves the screen as it was. The caller guards `salir` with its lifetime.
void avisoInvitado(shell::Master& master, int idioma, PantallaInvitado pantalla,
                   std::function<void(const std::string& destino)> salir);

}  // namespace tovik::menu
