#pragma once
// The tweet's picture: the screen as it stands, written as a JPEG.
#include <filesystem>

#include "engine/app/app.hpp"

namespace tovik::flow {

// Renders the app now and writes `destino` (a .jpg) through a PNG beside it; false
// when either step fails (logged).
bool capturaJpg(engine::App& app, const std::filesystem::path& destino);

}  // namespace tovik::flow
