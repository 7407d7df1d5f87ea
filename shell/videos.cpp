/*
 * Installs a `VIDEOGRATIS` that stores the listener and answers it before returning, so a caller
 * must be ready for the result inside its own call.
 */
#include "shell/videos.hpp"

#include "engine/log.hpp"
#include "shell/master.hpp"

namespace tovik::shell {

void instalarVideos(AppContext& context) {
  Master& m = context.master;
  m.rewarded = 0;
  m.VIDEOGRATIS = [&m](VideoListener listener) {
    log::once("no-video-service", "rewarded videos: no advertising service in this build");
    m.CALLBACKVIDEO = listener;
    if (listener) listener(VideoResult{false, false, "failed"});
  };
}

}  // namespace tovik::shell
