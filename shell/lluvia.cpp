/*
 * Gives both rain hooks a body, so callers have something to run; starting rain just logs.
 */
#include "shell/lluvia.hpp"

#include "engine/log.hpp"
#include "shell/master.hpp"

namespace tovik::shell {

void instalarLluvia(AppContext& context) {
  Master& m = context.master;
  m.DEJADELLOVER = [] {};
  m.animaciondelluvia = [] { log::once("no-rain", "rain effect not in this build"); };
}

}  // namespace tovik::shell
