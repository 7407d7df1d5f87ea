#pragma once
// What `tovik` shows until the game's start-up is plugged in: a title and a placeholder
// image that follows taps, enough to see that the window and screenshots work.
#include "engine/app/app.hpp"

namespace tovik::app {

void showEngineScreen(engine::App& app);

}  // namespace tovik::app
