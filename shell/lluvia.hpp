#pragma once
// The rain's two operations on `MASTER` (`animaciondelluvia`, `DEJADELLOVER`). Until the
// rain effect is built they do nothing, so the level card and the switcher may call them.
#include "shell/app_context.hpp"

namespace tovik::shell {

void instalarLluvia(AppContext& context);

}  // namespace tovik::shell
