#pragma once
// `VIDEOGRATIS`: rewarded videos. This build has no advertising service, so every
// request ends at once as a video that was not watched; the listener still hears it.
#include "shell/app_context.hpp"

namespace tovik::shell {

void instalarVideos(AppContext& context);

}  // namespace tovik::shell
