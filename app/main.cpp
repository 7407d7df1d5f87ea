// `tovik`: the engine's main loop with the game's startup plugged in.
#include "shell/startup/shell.hpp"
#include "engine/app/main_loop.hpp"

int main(int argc, char** argv) { return tovik::engine::runMain(argc, argv, tovik::shell::startup); }
