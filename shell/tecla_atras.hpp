#pragma once
// The back key and the web view's closer. Until the first scene switch the back key is
// swallowed whole (nothing may leave the splash); the per-screen actions come with the
// back key handler.
#include "shell/app_context.hpp"

namespace tovik::shell {

class SceneSwitcher;

void engancharTeclaAtras(AppContext& context, const SceneSwitcher& switcher);

}  // namespace tovik::shell
