// The desktop program: sets up folders, logging, the engine and the start scene,
// runs the frame loop and shuts down. main() only parses flags and calls Run.
#pragma once
#include "app/CommandLine.h"

namespace Desktop {

// The scene the program opens first.
inline constexpr const char* START_SCENE = "Start";

int RunProgram(const CommandLine& commandLine);

// Registers every component type of the engine and the game by name.
void RegisterAllTypes();

}  // namespace Desktop
