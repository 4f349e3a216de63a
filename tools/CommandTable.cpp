#include "tools/ToolCommand.h"

namespace Tools {

int TableEncode(const Args& args);
int TableDecode(const Args& args);

// One line per command; the command's code lives in its own file.
const std::vector<ToolCommand>& AllCommands() {
  static const std::vector<ToolCommand> commands = {
      {"table", "encode", "FILE [--out PATH]", TableEncode},
      {"table", "decode", "FILE", TableDecode},
  };
  return commands;
}

}  // namespace Tools
