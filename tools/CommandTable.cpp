#include "tools/LevelCommands.h"
#include "tools/ToolCommand.h"

namespace Tools {

// One line per command; the command's code lives in its own file.
const std::vector<ToolCommand>& AllCommands() {
  static const std::vector<ToolCommand> commands = {
      {"level", "dump", "FILE", RunLevelDump},
      {"level", "validate", "PATH...", RunLevelValidate},
      {"level", "generate", "RECIPE --out DIR [--pack ID]... [--check]", RunLevelGenerate},
      {"level", "solve", "FILE [--limit N]", RunLevelSolve},
      {"board", "cover", "FILE --shape I --at X,Y", RunBoardCover},
  };
  return commands;
}

}  // namespace Tools
