// The desktop program: sets up folders, logging, the engine and the start scene,
// runs the frame loop and shuts down. main() only parses flags and calls Run.
#pragma once
#include "app/CommandLine.h"
#include "engine/app/App.h"

namespace Desktop {

// The scene the program opens first.
inline constexpr const char* START_SCENE = "Start";

// Who the program is: the data folder is ORGANISATION/APPLICATION_NAME under the
// platform's data folder, the window is titled WINDOW_TITLE.
inline constexpr const char* ORGANISATION = "BlockVornix";
inline constexpr const char* APPLICATION_NAME = "Quillet";
inline constexpr const char* WINDOW_TITLE = "Quillet";

// The engine's configuration for these flags.
Engine::AppConfig MakeAppConfig(const CommandLine& commandLine);

int RunProgram(const CommandLine& commandLine);

// Registers every component type of the engine and the game by name.
void RegisterAllTypes();

}  // namespace Desktop
