// The desktop program's flags.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/app/App.h"

namespace Desktop {

struct CommandLine {
  std::string contentDir;   // --content DIR
  std::string dataDir;      // --data-dir DIR
  std::string hostConfig;   // --host-config FILE
  std::string scene;        // --scene NAME (instead of the start scene)
  std::string level;        // --level Levels/... (puzzle lab)
  std::string screenshot;   // --screenshot FILE.png, written after the last frame
  std::string script;       // --script FILE
  bool headless = false;    // --headless
  bool sound = false;       // --sound: a headless run opens the sound device too
  int frames = 0;           // --frames N (0: until the window closes)
  int windowWidth = Engine::DEFAULT_WINDOW_WIDTH;  // --window WxH
  int windowHeight = Engine::DEFAULT_WINDOW_HEIGHT;
  bool windowGiven = false;  // --window was on the command line
};

// Parses argv (without the program name). On a bad flag returns nullopt and sets error.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
const char* CommandLineUsage();

}  // namespace Desktop
