#pragma once
// `REQUEST`: the fries gift popup. It logs in through the Facebook plug-in, lists the
// fries friends sent (accepted: the request deleted, `papas` + 1 once it is gone) and the fries
// friends asked for (sent through the plug-in's request dialog; the asks are deleted when
// a later dialog result reports the send). An overlay above everything that swallows
// every touch until Done or its close button removes it. No screen opens it.
#include "engine/display/display.hpp"
#include "shell/app_context.hpp"

namespace tovik::legacy::request {

engine::Handle<engine::Group> nuevo(shell::AppContext& context);

}  // namespace tovik::legacy::request
